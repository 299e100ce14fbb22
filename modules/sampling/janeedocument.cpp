// The ".prop" file: little-endian, no padding, 10-byte reals, one-byte
// flags and two short texts. Nothing from the file is taken unless all of
// it reads and every value lies in the range of its control.
#include "modules/sampling/janeedocument.h"

#include <cmath>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "core/streamtext.h"
#include "core/toeval.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/sampling/samplinglezer.h"
#include "platform/taal.h"

// Moves a tprop between memory and its stored form and refuses stored values the window cannot
// show. Reading runs from laad through leesdocument, which hands leespropvelden a blank object to
// fill and range-check; writing runs from bewaren through schrijfstream. leespropvelden and
// schrijfstream name the same fields in the same order, so a change to one needs the matching
// change in the other.
std::unique_ptr<tprop> propwachtend;

namespace {

constexpr tdocumentsoort propsoort{"ja-nee steekproevenbestand", tnieuwereversie::waarschuwing, propversie};

bool propbinnen(int32_t x, int32_t lo, int32_t hi) { return x >= lo && x <= hi; }
bool propfractie(ext x) { return x >= 0 && x <= 1; }
// The ends are excluded because 0 and 1 have no finite normal quantile. NaN fails here too, since
// each comparison with it is false.
bool propopen(ext x) { return x > 0 && x < 1; }

// Runs after the last field is read. The lower bound of 1 on the sample size matters most, because
// the model divides by it.
bool proptoonbaar(const tprop& d)
{
    return propbinnen(d.steekproefomvang, 1, propmaxsteekproef) &&
           propbinnen(d.populatieomvang, 0, propmaxpopulatie) &&
           propbinnen(d.clustering, 0, propmaxclustering) && propbinnen(d.tabblad, 0, 2) &&
           propbinnen(d.toets, 0, 1) && propbinnen(d.kental, 0, 2) && propfractie(d.proportie) &&
           propfractie(d.nulhypothese) && propopen(d.betrouwbaarheid) && propopen(d.alfa) &&
           std::isfinite(d.zbetrouwbaarheid);
}

// A short text of this layout has a count (length + 1) of at most 250: the
// writer cuts longer texts so that what it writes reads back.
constexpr int32_t propmaxtelling = 250;

void schrijfpropshort(MemoryStream& s, const std::string& tekst)
{
    // The limit counts code-page bytes, so the text is measured and cut in that form and then
    // turned back into UTF-8. A text of 300 bytes keeps 249, whose count of 250 leespropshort
    // still accepts.
    std::string cp = utf8naarcp(tekst);
    if (cp.size() > static_cast<size_t>(propmaxtelling - 1)) {
        cp.resize(static_cast<size_t>(propmaxtelling - 1));
        schrijfshortstring(s, cpnaarutf8(cp));
        return;
    }
    schrijfshortstring(s, tekst);
}

void leespropshort(MemoryStream& s, std::string& tekst)
{
    // Peeks at the count and steps back, because leesshortstring has to read that same count
    // itself.
    const size_t begin = s.position();
    if (s.readI32() > propmaxtelling)
        throw ReadError("korte tekst te lang");
    s.seek(begin);
    leesshortstring(s, tekst);
}

bool leespropvelden(MemoryStream& s, tprop& d)
{
    tsamplinglezer l{s};
    const int32_t versie = l.geheel();
    d.proportie = l.reeel();
    d.reserve = l.geheel();
    d.toonpopulatie = l.vlag();
    d.toonsteekproef = l.vlag();
    d.toonverdeling = l.vlag();
    d.steekproefomvang = l.geheel();
    d.populatieomvang = l.geheel();
    d.clustering = l.geheel();
    d.zbetrouwbaarheid = l.reeel();
    d.betrouwbaarheid = l.reeel();
    d.alfa = l.reeel();
    leespropshort(s, d.betrouwbaarheidstekst);
    leespropshort(s, d.significantietekst);
    d.nulhypothese = l.reeel();
    d.tabblad = l.geheel();
    d.toonkritiekgebied = l.vlag();
    d.toets = l.geheel();
    d.kental = l.geheel();
    // The flag is read only from version 3 on; asking an older file for it would run past its last
    // field.
    d.metterugleggen = versie >= 3 ? l.vlag() : true;
    return proptoonbaar(d);
}

} // namespace

tprop::tprop()
{
    // Rounds to whole hundredths: a draw of 0.52 gives 0.508, then 50.8, 51 and finally 0.51.
    proportie = std::rint((0.3L + 0.4L * trekuniform()) * 100) / 100;
}

// Makes no random draw, unlike the default constructor. Fields absent from this list keep the
// initial values of the class, such as kritiekonder at -1.
tprop::tprop(leeg_t)
    : toonpopulatie(false), toonsteekproef(false), toonverdeling(false), steekproefomvang(0), populatieomvang(0),
      clustering(0), betrouwbaarheidstekst(), significantietekst(), betrouwbaarheid(0), alfa(0), nulhypothese(0),
      toonkritiekgebied(false), metterugleggen(false)
{
}

std::unique_ptr<tprop> tprop::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    return leesdocumentvolgens(propsoort, s, naam, fout, std::make_unique<tprop>(tprop::leeg_t{}), leespropvelden);
}

std::unique_ptr<tprop> tprop::laad(const std::string& naam, std::string& fout)
{
    fout.clear();
    // An empty name gives null with an empty `fout`, so null alone does not mean there is a
    // message to show.
    if (naam.empty())
        return nullptr;
    if (ishttpadres(naam)) {
        MemoryStream s;
        if (!downloadurl(naam, s, &fout)) {
            if (fout.empty())
                fout = "Het adres " + naam + " kan niet gelezen worden";
            return nullptr;
        }
        return leesdocument(s, naam, fout);
    }
    MemoryStream s;
    try {
        s = leesbestand(naam);
    } catch (const std::exception& e) {
        fout = e.what();
        return nullptr;
    }
    auto d = leesdocument(s, naam, fout);
    // Set only after a successful read of a local file; a document from a web address keeps an
    // empty name.
    if (d)
        d->bestandsnaam = naam;
    return d;
}

void tprop::schrijfstream(MemoryStream& s) const
{
    // Fixed fields take 87 bytes: eight integers, five reals and five flags. The texts "95%" and
    // "5%" add 8 and 7, which makes 102.
    s.writeI32(propversie);
    s.writeExt(proportie);
    s.writeI32(reserve);
    s.writeU8(toonpopulatie ? 1 : 0);
    s.writeU8(toonsteekproef ? 1 : 0);
    s.writeU8(toonverdeling ? 1 : 0);
    s.writeI32(steekproefomvang);
    s.writeI32(populatieomvang);
    s.writeI32(clustering);
    s.writeExt(zbetrouwbaarheid);
    s.writeExt(betrouwbaarheid);
    s.writeExt(alfa);
    schrijfpropshort(s, betrouwbaarheidstekst);
    schrijfpropshort(s, significantietekst);
    s.writeExt(nulhypothese);
    s.writeI32(tabblad);
    s.writeU8(toonkritiekgebied ? 1 : 0);
    s.writeI32(toets);
    s.writeI32(kental);
    s.writeU8(metterugleggen ? 1 : 0);
}

bool tprop::bewaren(const std::string& naam) const
{
    MemoryStream s;
    schrijfstream(s);
    return bewaardocumentbytes(naam, s);
}

bool tprop::zelfdeinhoud(const tprop& b) const
{
    // Reals are compared exactly. zbetrouwbaarheid counts as content although the model
    // recalculates it, so a recalculation can make two documents differ. A new stored field
    // belongs here too.
    return proportie == b.proportie && reserve == b.reserve && toonpopulatie == b.toonpopulatie &&
           toonsteekproef == b.toonsteekproef && toonverdeling == b.toonverdeling &&
           steekproefomvang == b.steekproefomvang && populatieomvang == b.populatieomvang &&
           clustering == b.clustering && zbetrouwbaarheid == b.zbetrouwbaarheid &&
           betrouwbaarheidstekst == b.betrouwbaarheidstekst && significantietekst == b.significantietekst &&
           betrouwbaarheid == b.betrouwbaarheid && alfa == b.alfa && nulhypothese == b.nulhypothese &&
           tabblad == b.tabblad && toonkritiekgebied == b.toonkritiekgebied && toets == b.toets &&
           kental == b.kental && metterugleggen == b.metterugleggen;
}
