// The survey file (".poll"): the version, the item tree, the survey's
// settings, its letters and its responses. Nothing in a file is trusted:
// every length and count is checked against the bytes that remain (and a
// cap) before anything is made, the tree may not nest deeper than any real
// survey, and a short or impossible file leaves the survey as it was.
#include <string>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "core/streamtext.h"
#include "platform/taal.h"
#include "survey/document/enquete.h"

namespace enq {

namespace {

const char* const lateremelding = "Dit bestand is aangemaakt met latere versie van Quibex.\r\nKan bestand niet laden.";

constexpr int diepstenesting = 200;
// Longest text and font name a survey can sensibly hold, in bytes.
constexpr int32_t langstetekst = 1 << 20;
constexpr int32_t langstefontnaam = 255;

// Fewest bytes of an item record: first variable, kind, page, name, colour,
// required item, option count, title, sub-item count, count, required, and
// from version 13 the two question numbers.
constexpr size_t kleinsteitem(int32_t versie) { return 4 + 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4 + 1 + (versie >= 13 ? 8 : 0); }

class tlezer {
public:
    tlezer(MemoryStream& s, int32_t versie) : s_(s), enqversie_(versie) {}

    // int32 length and the code-page bytes; below 1 an empty text.
    std::string tekst(int32_t langste = langstetekst)
    {
        const size_t begin = s_.position();
        const int32_t n = s_.readI32();
        if (n > langste)
            throw ReadError("onmogelijk lange tekst");
        s_.seek(begin);
        std::string t;
        leesstring(s_, t);
        return t;
    }

    tenqfont font()
    {
        tenqfont f;
        f.naam = tekst(langstefontnaam);
        f.stijl = s_.readI32();
        f.hoogte = s_.readI32();
        f.pitch = s_.readI32();
        f.kleur = s_.readI32();
        return f;
    }

    // One item record and, below it, its sub-items.
    void item(tquestion& q, int diepte)
    {
        if (diepte > diepstenesting)
            throw ReadError("onderdelen te diep genest");
        q.eerstevariabele = s_.readI32();
        q.soort = s_.readU8();
        q.pagina.lees(s_);
        q.naam = tekst();
        q.kleur = s_.readI32();
        q.verplichtitem = s_.readU8();
        // The count is one more than the number of options; 0 means no list.
        const int32_t n = s_.readI32();
        if (n != 0) {
            s_.toetsaantal(int64_t(n) - 1, 4, INT32_MAX, "opties");
            q.opties.emplace();
            for (int32_t i = 1; i < n; ++i)
                q.opties->push_back(tekst());
        }
        q.titel = tekst();
        const int32_t kinderen = s_.readI32();
        q.aantal = s_.readI32();
        if (enqversie_ < 9)
            q.aantal = 0;
        q.verplicht = s_.readU8();
        if (enqversie_ >= 13) {
            q.vraagvan = s_.readI32();
            q.vraagtot = s_.readI32();
        }
        s_.toetsaantal(kinderen, kleinsteitem(enqversie_), INT32_MAX, "onderdelen");
        q.kinderen.reserve(static_cast<size_t>(kinderen));
        for (int32_t i = 0; i < kinderen; ++i) {
            auto kind = std::make_unique<tquestion>();
            item(*kind, diepte + 1);
            q.kinderen.push_back(std::move(kind));
        }
        if (q.naam.empty())
            q.naam = q.titel;
    }

    // Everything after the version.
    void document(tenquete& e)
    {
        item(*e.startvraag, 0);
        e.startvraag->titel = "Startvraag";
        // A root without name or title: the name, too, is that title (as it
        // would be when read again).
        if (e.startvraag->naam.empty())
            e.startvraag->naam = e.startvraag->titel;
        e.controlfont = font();
        e.boomfont = font();
        e.reservekleur = s_.readI32();
        e.controlkleur = s_.readI32();
        for (auto& maat : e.controlmaten)
            for (int32_t& m : maat)
                m = s_.readI32();
        for (int32_t& m : e.reservemaat)
            m = s_.readI32();
        e.kleurtekst = s_.readI32();
        e.reserveoptie = s_.readU8();
        e.reserve2 = s_.readI32();
        e.reserve1 = s_.readI32();
        e.reserve3 = s_.readI32();
        e.kleurtekst = s_.readI32(); // the second copy is the one kept
        e.boombreedte = s_.readI32();
        if (e.boombreedte < 10)
            e.boombreedte = 185;
        e.kleurrand = s_.readI32();
        const bool metdata = s_.readU8() == 1;
        if (enqversie_ >= 10)
            e.webmap = tekst();
        e.datumvariabele = enqversie_ >= 11 ? s_.readU8() : 1;
        if (enqversie_ >= 16) {
            e.menutonen = s_.readU8();
            e.heenenterug = s_.readU8();
        } else {
            e.menutonen = e.heenenterug = 1;
        }
        if (enqversie_ >= 12)
            e.identifier = tekst();
        else
            e.identifier = metdata ? maakidentifier() : std::string();
        if (enqversie_ >= 14) {
            e.sleutel = s_.readU8();
            e.uitnodiging = brief();
            e.bedankbrief = brief();
        }
        if (enqversie_ >= 15)
            e.webadres = tekst();
        if (metdata) {
            tleesuitkomst u;
            e.data = tsetup::Createuitstream(s_, &u);
            if (!u.gelukt)
                throw ReadError(u.melding);
            e.nietbewaard = 0;
        } else {
            e.data.reset();
            e.nietbewaard = 1;
        }
    }

private:
    // A byte 1 and the letter, or a byte 0.
    std::optional<tRVF> brief()
    {
        if (s_.readU8() != 1)
            return std::nullopt;
        tRVF b;
        b.lees(s_);
        return b;
    }

    MemoryStream& s_;
    int32_t enqversie_;
};

void schrijffont(MemoryStream& s, const tenqfont& f)
{
    schrijfstring(s, f.naam);
    s.writeI32(f.stijl);
    s.writeI32(f.hoogte);
    s.writeI32(f.pitch);
    s.writeI32(f.kleur);
}

void schrijfitem(MemoryStream& s, const tquestion& q)
{
    s.writeI32(q.eerstevariabele);
    s.writeU8(q.soort);
    q.pagina.schrijf(s);
    schrijfstring(s, q.naam);
    s.writeI32(q.kleur);
    s.writeU8(q.verplichtitem);
    if (q.opties) {
        s.writeI32(static_cast<int32_t>(q.opties->size() + 1));
        for (const std::string& o : *q.opties)
            schrijfstring(s, o);
    } else {
        s.writeI32(0);
    }
    schrijfstring(s, q.titel);
    s.writeI32(static_cast<int32_t>(q.kinderen.size()));
    s.writeI32(q.aantal);
    s.writeU8(q.verplicht);
    s.writeI32(q.vraagvan);
    s.writeI32(q.vraagtot);
    for (const auto& k : q.kinderen)
        schrijfitem(s, *k);
}

void schrijfbrief(MemoryStream& s, const std::optional<tRVF>& b)
{
    s.writeU8(b ? 1 : 0);
    if (b)
        b->schrijf(s);
}

// Names the pages that cannot be shown, in one warning.
void meldonleesbarepaginas(const tenquete& e)
{
    const std::vector<const tquestion*> pag = e.onleesbarepaginas();
    if (pag.empty())
        return;
    constexpr size_t genoemd = 10;
    std::string namen;
    for (size_t i = 0; i < pag.size() && i < genoemd; ++i)
        namen += (i ? ", \"" : "\"") + pag[i]->naam + "\"";
    if (pag.size() > genoemd)
        namen += " en nog " + std::to_string(pag.size() - genoemd) + " andere";
    const std::string tekst =
        pag.size() == 1
            ? "De pagina " + namen + " van de enquête is beschadigd of niet in het formaat van Quibex.\r\n"
                  "Ze wordt onveranderd bewaard, maar toont niets en telt geen antwoorden."
            : "De pagina's " + namen + " van de enquête zijn beschadigd of niet in het formaat van Quibex.\r\n"
                  "Ze worden onveranderd bewaard, maar tonen niets en tellen geen antwoorden.";
    TaalMessageDlg(tekst, "", mtWarning, mbOK);
}

} // namespace

void tRVF::lees(MemoryStream& s)
{
    const int32_t n = s.readI32();
    if (n < 1) {
        inhoud.clear();
        return;
    }
    const uint8_t* p = s.take(static_cast<size_t>(n));
    inhoud = QByteArray(reinterpret_cast<const char*>(p), n);
}

void tRVF::schrijf(MemoryStream& s) const
{
    s.writeI32(static_cast<int32_t>(inhoud.size()));
    s.write(inhoud.constData(), static_cast<size_t>(inhoud.size()));
}

bool tenquete::lees(MemoryStream& s, std::string& fout)
{
    try {
        const int32_t versie = s.readI32();
        // Refused like a damaged file: the warning is all the caller shows,
        // and what was open stays open.
        if (versie > enqbestandsversie) {
            TaalMessageDlg(lateremelding, "", mtWarning, mbOK);
            fout.clear();
            return false;
        }
        if (versie < 1)
            throw ReadError("onbekende versie " + std::to_string(versie));
        tenquete gelezen;
        gelezen.startvraag = std::make_unique<tquestion>();
        tlezer(s, versie).document(gelezen);
        const std::string naam = bestandsnaam;
        *this = std::move(gelezen);
        bestandsnaam = naam;
        gewijzigd = false;
        return true;
    } catch (const std::bad_alloc&) {
        fout = "te weinig geheugen";
    } catch (const std::exception& e) {
        fout = e.what();
    }
    return false;
}

void tenquete::schrijf(MemoryStream& s)
{
    s.writeI32(enqbestandsversie);
    schrijfitem(s, *startvraag);
    schrijffont(s, controlfont);
    schrijffont(s, boomfont);
    s.writeI32(reservekleur);
    s.writeI32(controlkleur);
    for (const auto& maat : controlmaten)
        for (int32_t m : maat)
            s.writeI32(m);
    for (int32_t m : reservemaat)
        s.writeI32(m);
    s.writeI32(kleurtekst);
    s.writeU8(reserveoptie);
    s.writeI32(reserve2);
    s.writeI32(reserve1);
    s.writeI32(reserve3);
    s.writeI32(kleurtekst);
    s.writeI32(boombreedte);
    s.writeI32(kleurrand);
    s.writeU8(data ? 1 : 0);
    schrijfstring(s, webmap);
    s.writeU8(datumvariabele);
    s.writeU8(menutonen);
    s.writeU8(heenenterug);
    schrijfstring(s, identifier);
    s.writeU8(sleutel);
    schrijfbrief(s, uitnodiging);
    schrijfbrief(s, bedankbrief);
    schrijfstring(s, webadres);
    if (data)
        data->schrijf(s);
}

bool tenquete::bewaar(const std::string& naam, std::string& fout)
{
    if (ishttpadres(naam)) {
        fout = "Een enquête kan niet op een webadres worden bewaard: " + naam;
        return false;
    }
    try {
        MemoryStream s;
        schrijf(s);
        schrijfbestand(naam, s);
    } catch (const std::exception& e) {
        fout = std::string("De enquête is niet bewaard: ") + e.what();
        return false;
    }
    bestandsnaam = naam;
    gewijzigd = false;
    if (data)
        nietbewaard = 0;
    return true;
}

std::unique_ptr<tenquete> tenquete::laad(MemoryStream& s, const std::string& naam, std::string& fout)
{
    // `lees` refuses a version below 1 itself, with its reason.
    static const tdocumentsoort soort{
        .soort = "enquête",
        .nieuwer = tnieuwereversie::waarschuwing,
        .versie = enqbestandsversie,
        .oudste = INT32_MIN,
        .nieuwertekst = lateremelding,
        .beschadigdtekst = [](const std::string& naam, const std::string& reden) {
            return "Het enquêtebestand " + naam + " is beschadigd en kan niet worden geladen (" + reden + ").";
        }};
    auto e = std::make_unique<tenquete>();
    e->bestandsnaam = naam;
    e = leesdocumentvolgens(soort, s, naam, fout, std::move(e), [](MemoryStream& s, tenquete& e) {
        std::string reden;
        if (!e.lees(s, reden))
            throw ReadError(reden);
    });
    if (!e)
        return nullptr;
    e->ongebruikt = 0;
    e->gewijzigd = false;
    meldonleesbarepaginas(*e);
    return e;
}

std::unique_ptr<tenquete> tenquete::laad(const std::string& naam, std::string& fout)
{
    std::string adres = naam;
    MemoryStream s;
    if (isurl(adres)) {
        if (!downloadurl(adres, s, &fout)) {
            if (fout.empty())
                fout = "Het adres " + adres + " kan niet gelezen worden";
            return nullptr;
        }
        return laad(s, adres, fout);
    }
    try {
        s = leesbestand(naam);
    } catch (const std::exception& e) {
        fout = e.what();
        return nullptr;
    }
    return laad(s, naam, fout);
}

} // namespace enq
