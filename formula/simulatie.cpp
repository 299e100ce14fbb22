// The ".sim" file: one layout, written in version 6, read in every version
// from 1. Later versions only append fields; a field an older file lacks
// gets the default the version gates give it.
#include "formula/simulatie.h"

#include <cmath>

#include "core/documentbewaren.h"
#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "platform/taal.h"

std::unique_ptr<tsimulatie> toevalsimulatie;

namespace {
constexpr tdocumentsoort simulatiesoort{"toevalsexperiment", tnieuwereversie::waarschuwing, simulatieversie};

// Only the first four bytes of the number of trials are stored; the other
// six keep what the field held.
void leeseerstevier(MemoryStream& s, ext& veld)
{
    uint8_t b[Ext80Size];
    putExt80(b, veld);
    s.read(b, 4);
    veld = getExt80(b);
}

void schrijfeerstevier(MemoryStream& s, ext veld)
{
    uint8_t b[Ext80Size];
    putExt80(b, veld);
    s.write(b, 4);
}

// Reads the fields in file order. A field lies behind its group's version
// gate; a file of an older version gets the field's default instead.
class tveldlezer {
public:
    explicit tveldlezer(MemoryStream& s) : s_(s), versie_(s.readI32()) {}

    void vanaf(int32_t versie) { aanwezig_ = versie_ >= versie; }
    // Early version-5 files end before the fields that follow.
    void staart() { aanwezig_ = aanwezig_ && s_.remaining() > 0; }

    void i32(int32_t& x, int32_t standaard = 0) { x = aanwezig_ ? s_.readI32() : standaard; }
    void u8(uint8_t& x, uint8_t standaard = 0) { x = aanwezig_ ? s_.readU8() : standaard; }
    // A stored real that is no finite number can only come from damage.
    void reeel(ext& x, ext standaard = 0) { x = aanwezig_ ? s_.leeseindig() : standaard; }
    void eerstevier(ext& x) { leeseerstevier(s_, x); }
    void formules(tstrings& l) { l = leesstringlist(s_); }
    // Version 6 stores the number lists with long lengths.
    void lijsten(tstrings& l, const tstrings& standaard)
    {
        l.clear();
        if (!aanwezig_)
            l = standaard;
        else if (versie_ >= 6)
            leesstrings(s_, l);
        else
            leesstringsshort(s_, l);
    }

private:
    MemoryStream& s_;
    const int32_t versie_;
    bool aanwezig_ = true;
};

// Writes every field in the current version.
class tveldschrijver {
public:
    explicit tveldschrijver(MemoryStream& s) : s_(s) { s_.writeI32(simulatieversie); }

    void vanaf(int32_t) {}
    void staart() {}

    void i32(int32_t x, int32_t = 0) { s_.writeI32(x); }
    void u8(uint8_t x, uint8_t = 0) { s_.writeU8(x); }
    void reeel(ext x, ext = 0) { s_.writeExt(x); }
    void eerstevier(ext x) { schrijfeerstevier(s_, x); }
    void formules(const tstrings& l) { schrijfstringlist(s_, l); }
    void lijsten(const tstrings& l, const tstrings&) { schrijfstrings(l, s_); }

private:
    MemoryStream& s_;
};

// The one list of the fields, in file order with the versions that added
// them and the defaults an older file gets: reading and writing both follow it.
template <class V, class S>
void simulatievelden(V& v, S& d)
{
    v.i32(d.model);
    v.formules(d.formules);
    v.reeel(d.kansbernoulli);
    v.i32(d.vangeheel);
    v.i32(d.totgeheel);
    v.reeel(d.vanreeel);
    v.reeel(d.totreeel);
    v.reeel(d.mu);
    v.reeel(d.sigma);
    v.reeel(d.kansbinomiaal);
    v.eerstevier(d.aantalbinomiaal);
    v.reeel(d.gemexponentieel);
    v.reeel(d.lambda);
    v.i32(d.pertrekking);
    v.u8(d.toonsom);
    v.u8(d.toongemiddelde);
    v.u8(d.toonspreiding);
    v.i32(d.weergave);
    v.i32(d.aantalkeer);
    v.vanaf(2);
    v.i32(d.getoondevariabele);
    v.i32(d.intervallen);
    v.u8(d.normalebenadering);
    v.u8(d.reservebyte1);
    v.u8(d.reservebyte2);
    v.vanaf(3);
    v.i32(d.gooivan, 1);
    v.i32(d.gooitot, 1);
    v.i32(d.gooikeer, 6);
    v.i32(d.lootjesmax, 10);
    v.i32(d.lootjesmin, 1);
    v.lijsten(d.lijst, {"73;85;89.2"});
    v.vanaf(5);
    v.i32(d.uniekvan, 1);
    v.i32(d.uniektot, 6);
    v.i32(d.uniekaantal, 6);
    v.i32(d.gooigetal, 1);
    v.reeel(d.reserve1);
    v.reeel(d.reserve3, 1);
    v.reeel(d.reserve2);
    v.reeel(d.reserve4, 10);
    v.reeel(d.kanswild, 0.9L);
    v.staart();
    v.reeel(d.driehoekmin, 1);
    v.reeel(d.driehoektop, 3);
    v.reeel(d.driehoekmax, 4);
    v.i32(d.hyperpopulatie, 40);
    v.i32(d.hyperdeelgroep, 10);
    v.i32(d.hypersteekproef, 15);
}

// Reads every field into `d`. The stream's bounded reads turn a short or
// inconsistent file into an exception; the caller then drops `d`.
void leesvelden(MemoryStream& s, tsimulatie& d)
{
    tveldlezer lezer(s);
    simulatievelden(lezer, d);
}

// Reads `s` into a zeroed definition; on failure shows why and gives null.
std::unique_ptr<tsimulatie> leesdefinitie(MemoryStream& s, const std::string& naam)
{
    std::string fout;
    auto d = tsimulatie::leesdocument(s, naam, fout);
    if (!d && !fout.empty())
        TaalMessageDlg(fout, "", mtError, mbOK);
    return d;
}
} // namespace

tsimulatie::tsimulatie()
{
    model = 1;
    kansbernoulli = 0.5L;
    vangeheel = 1;
    totgeheel = 6;
    vanreeel = 0;
    totreeel = 1;
    mu = 0;
    sigma = 1;
    reserve1 = 0;
    reserve2 = 0;
    reserve3 = 1;
    reserve4 = 10;
    kanswild = 0.9L;
    kansbinomiaal = 0;
    aantalbinomiaal = 4;
    gemexponentieel = 6;
    lambda = 1;
    pertrekking = 1;
    aantalkeer = 0;
    toonsom = 1;
    toongemiddelde = 1;
    toonspreiding = 0;
    weergave = 2;
    gooigetal = 1;
    uniekvan = 1;
    uniektot = 6;
    uniekaantal = 6;
    lootjesmax = 10;
    lootjesmin = 1;
    lijst = {"65;78;65.2"};
}

std::unique_ptr<tsimulatie> tsimulatie::laad(const std::string& naam)
{
    if (naam.empty())
        return nullptr;
    std::string adres = naam;
    if (isurl(adres))
        return laadurl(adres);
    MemoryStream s;
    try {
        s = leesbestand(naam);
    } catch (const std::exception& e) {
        TaalMessageDlg(e.what(), "", mtError, mbOK);
        return nullptr;
    }
    auto d = leesdefinitie(s, naam);
    if (d)
        d->bestandsnaam = naam;
    return d;
}

std::unique_ptr<tsimulatie> tsimulatie::laadurl(const std::string& adres)
{
    MemoryStream s;
    std::string fout;
    if (!downloadurl(adres, s, &fout)) {
        TaalMessageDlg(fout.empty() ? "Het adres " + adres + " kan niet gelezen worden" : fout, "", mtError, mbOK);
        return nullptr;
    }
    return leesdefinitie(s, adres);
}

std::unique_ptr<tsimulatie> tsimulatie::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    return leesdocumentvolgens(simulatiesoort, s, naam, fout, std::make_unique<tsimulatie>(tsimulatie::leeg_t{}),
                               leesvelden);
}

bool tsimulatie::leesstream(MemoryStream& s)
{
    // A damaged stream is dropped without a message.
    std::string fout;
    auto d = leesdocumentvolgens(simulatiesoort, s, "", fout, std::make_unique<tsimulatie>(*this), leesvelden);
    if (!d)
        return false;
    *this = std::move(*d);
    return true;
}

void tsimulatie::schrijfstream(MemoryStream& s) const
{
    tveldschrijver schrijver(s);
    simulatievelden(schrijver, *this);
}

bool tsimulatie::bewaar(const std::string& naam) const
{
    return bewaardocument(naam, [this](MemoryStream& s) { schrijfstream(s); });
}
