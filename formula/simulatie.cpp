// The ".sim" file: one layout, written in version 6, read in every version
// from 1. Later versions only append fields; a field an older file lacks
// gets the default the version gates give it.
#include "formula/simulatie.h"

#include <cmath>

#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "platform/taal.h"

std::unique_ptr<tsimulatie> toevalsimulatie;

namespace {
constexpr tdocumentsoort simulatiesoort{"toevalsexperiment", tnieuwereversie::waarschuwing, simulatieversie};

// A stored real that is no finite number can only come from damage.
ext leesreeel(MemoryStream& s)
{
    const ext x = s.readExt();
    if (!std::isfinite(x))
        throw ReadError("geen geldig getal");
    return x;
}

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

void zetdriehoekenhyper(tsimulatie& d)
{
    d.driehoekmin = 1;
    d.driehoektop = 3;
    d.driehoekmax = 4;
    d.hyperpopulatie = 40;
    d.hyperdeelgroep = 10;
    d.hypersteekproef = 15;
}

// Reads every field into `d`. The stream's bounded reads turn a short or
// inconsistent file into an exception; the caller then drops `d`.
void leesvelden(MemoryStream& s, tsimulatie& d)
{
    const int32_t versie = s.readI32();
    d.model = s.readI32();
    d.formules = leesstringlist(s);
    d.kansbernoulli = leesreeel(s);
    d.vangeheel = s.readI32();
    d.totgeheel = s.readI32();
    d.vanreeel = leesreeel(s);
    d.totreeel = leesreeel(s);
    d.mu = leesreeel(s);
    d.sigma = leesreeel(s);
    d.kansbinomiaal = leesreeel(s);
    leeseerstevier(s, d.aantalbinomiaal);
    d.gemexponentieel = leesreeel(s);
    d.lambda = leesreeel(s);
    d.pertrekking = s.readI32();
    d.toonsom = s.readU8();
    d.toongemiddelde = s.readU8();
    d.toonspreiding = s.readU8();
    d.weergave = s.readI32();
    d.aantalkeer = s.readI32();
    if (versie >= 2) {
        d.getoondevariabele = s.readI32();
        d.intervallen = s.readI32();
        d.normalebenadering = s.readU8();
        d.reservebyte1 = s.readU8();
        d.reservebyte2 = s.readU8();
    } else {
        d.getoondevariabele = 0;
        d.intervallen = 0;
        d.normalebenadering = 0;
        d.reservebyte1 = 0;
        d.reservebyte2 = 0;
    }
    if (versie >= 3) {
        d.gooivan = s.readI32();
        d.gooitot = s.readI32();
        d.gooikeer = s.readI32();
    } else {
        d.gooivan = 1;
        d.gooitot = 1;
        d.gooikeer = 6;
    }
    d.lijst.clear();
    if (versie >= 3) {
        d.lootjesmax = s.readI32();
        d.lootjesmin = s.readI32();
        if (versie >= 6)
            leesstrings(s, d.lijst);
        else
            leesstringsshort(s, d.lijst);
    } else {
        d.lootjesmax = 10;
        d.lootjesmin = 1;
        d.lijst = {"73;85;89.2"};
    }
    if (versie >= 5) {
        d.uniekvan = s.readI32();
        d.uniektot = s.readI32();
        d.uniekaantal = s.readI32();
        d.gooigetal = s.readI32();
        d.reserve1 = leesreeel(s);
        d.reserve3 = leesreeel(s);
        d.reserve2 = leesreeel(s);
        d.reserve4 = leesreeel(s);
        d.kanswild = leesreeel(s);
        // Early version-5 files end here.
        if (s.remaining() > 0) {
            d.driehoekmin = leesreeel(s);
            d.driehoektop = leesreeel(s);
            d.driehoekmax = leesreeel(s);
            d.hyperpopulatie = s.readI32();
            d.hyperdeelgroep = s.readI32();
            d.hypersteekproef = s.readI32();
        } else {
            zetdriehoekenhyper(d);
        }
    } else {
        d.uniekvan = 1;
        d.uniektot = 6;
        d.uniekaantal = 6;
        d.gooigetal = 1;
        d.reserve1 = 0;
        d.reserve3 = 1;
        d.reserve2 = 0;
        d.reserve4 = 10;
        d.kanswild = 0.9L;
        zetdriehoekenhyper(d);
    }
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
    s.writeI32(simulatieversie);
    s.writeI32(model);
    schrijfstringlist(s, formules);
    s.writeExt(kansbernoulli);
    s.writeI32(vangeheel);
    s.writeI32(totgeheel);
    s.writeExt(vanreeel);
    s.writeExt(totreeel);
    s.writeExt(mu);
    s.writeExt(sigma);
    s.writeExt(kansbinomiaal);
    schrijfeerstevier(s, aantalbinomiaal);
    s.writeExt(gemexponentieel);
    s.writeExt(lambda);
    s.writeI32(pertrekking);
    s.writeU8(toonsom);
    s.writeU8(toongemiddelde);
    s.writeU8(toonspreiding);
    s.writeI32(weergave);
    s.writeI32(aantalkeer);
    s.writeI32(getoondevariabele);
    s.writeI32(intervallen);
    s.writeU8(normalebenadering);
    s.writeU8(reservebyte1);
    s.writeU8(reservebyte2);
    s.writeI32(gooivan);
    s.writeI32(gooitot);
    s.writeI32(gooikeer);
    s.writeI32(lootjesmax);
    s.writeI32(lootjesmin);
    schrijfstrings(lijst, s);
    s.writeI32(uniekvan);
    s.writeI32(uniektot);
    s.writeI32(uniekaantal);
    s.writeI32(gooigetal);
    s.writeExt(reserve1);
    s.writeExt(reserve3);
    s.writeExt(reserve2);
    s.writeExt(reserve4);
    s.writeExt(kanswild);
    s.writeExt(driehoekmin);
    s.writeExt(driehoektop);
    s.writeExt(driehoekmax);
    s.writeI32(hyperpopulatie);
    s.writeI32(hyperdeelgroep);
    s.writeI32(hypersteekproef);
}

bool tsimulatie::bewaar(const std::string& naam) const
{
    try {
        MemoryStream s;
        schrijfstream(s);
        schrijfbestand(naam, s);
        return true;
    } catch (const std::exception& e) {
        TaalMessageDlg("Het bestand " + naam + " is niet bewaard: " + e.what(), "", mtError, mbOK);
        return false;
    }
}
