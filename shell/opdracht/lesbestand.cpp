// The lesson file reader. Nothing in the file is trusted: every length and
// count is checked against the bytes that remain before anything is made,
// and the question tree may not nest deeper than any real lesson does.
#include <string>

#include "core/base/codepage.h"
#include "core/base/errors.h"
#include "core/base/memorystream.h"
#include "platform/taal.h"
#include "shell/opdracht/les.h"

namespace {

const char* const lateremelding =
    "Dit bestand is aangemaakt met latere versie van Vazuve.\r\nKan bestand niet laden.";
const char* const beschadigdmelding = "Het lesbestand is beschadigd en kan niet worden geladen.";

// Fewest bytes a question record can take: soort, page size, title, colour,
// checkable, word count, name, child count, extra.
constexpr size_t kleinstevraag = 1 + 4 + 4 + 4 + 1 + 4 + 4 + 4 + 4;
constexpr int diepstenesting = 200;

class tlezer {
public:
    tlezer(MemoryStream& s, int32_t versie) : s_(s), versie_(versie) {}

    // int32 length and that many bytes; below 1 an empty text.
    std::string tekst()
    {
        const int32_t n = s_.readI32();
        if (n < 1)
            return {};
        const uint8_t* p = s_.take(static_cast<size_t>(n));
        return cpnaarutf8(p, static_cast<size_t>(n));
    }

    tlettertype lettertype()
    {
        tlettertype l;
        l.naam = tekst();
        l.stijl = s_.readI32();
        l.hoogte = s_.readI32();
        l.pitch = s_.readI32();
        l.kleur = s_.readI32();
        return l;
    }

    // One question record and, below it, its children.
    void vraag(tquestion& q, int diepte)
    {
        if (diepte > diepstenesting)
            throw ReadError("vragen te diep genest");
        q.soort = s_.readU8();
        const int32_t n = s_.readI32();
        if (n > 0) {
            const uint8_t* p = s_.take(static_cast<size_t>(n));
            q.pagina.inhoud = QByteArray(reinterpret_cast<const char*>(p), n);
        }
        q.origineel = q.pagina;
        q.titel = tekst();
        q.kleur = s_.readI32();
        q.controleerbaar = s_.readU8() != 0;
        woorden(q);
        q.naam = tekst();
        const int32_t c = s_.leesaantal(kleinstevraag, INT32_MAX, "vragen");
        q.extra = s_.readI32();
        if (versie_ < 9)
            q.extra = 0;
        for (int32_t i = 0; i < c; ++i) {
            auto kind = std::make_unique<tquestion>();
            vraag(*kind, diepte + 1);
            q.kinderen.push_back(std::move(kind));
        }
        if (q.titel.empty())
            q.titel = q.naam;
    }

    void instellingen(tlesinstellingen& in)
    {
        in.letter1 = lettertype();
        in.letter2 = lettertype();
        for (int32_t& g : in.getallen)
            g = s_.readI32();
        in.vlag = s_.readU8();
        for (int32_t& g : in.drietal)
            g = s_.readI32();
        in.getallen[12] = s_.readI32();
        in.maat = s_.readI32();
        if (in.maat < 10)
            in.maat = 185;
        in.slotgetal = s_.readI32();
        in.slotbyte = versie_ >= 11 ? s_.readU8() : 1;
    }

private:
    // The count is one more than the number of words; 0 means no list.
    void woorden(tquestion& q)
    {
        const int32_t k = s_.readI32();
        if (k == 0)
            return;
        s_.toetsaantal(int64_t(k) - 1, 4, INT32_MAX, "woorden");
        q.woorden.emplace();
        for (int32_t i = 1; i < k; ++i)
            q.woorden->push_back(tekst());
    }

    MemoryStream& s_;
    int32_t versie_;
};

} // namespace

bool tles::leesstream(MemoryStream& s)
{
    maakleeg();
    try {
        const int32_t v = s.readI32();
        if (v > hoogsteleesversie) {
            TaalMessageDlg(lateremelding, "", mtWarning, mbOK);
            return false;
        }
        tlezer lezer(s, v);
        auto start = std::make_unique<tquestion>();
        lezer.vraag(*start, 0);
        start->naam = "Startvraag";
        tlesinstellingen in;
        lezer.instellingen(in);
        versie = v;
        startvraag = std::move(start);
        instellingen = std::move(in);
    } catch (const ReadError&) {
        maakleeg();
        TaalMessageDlg(beschadigdmelding, "", mtError, mbOK);
        return false;
    }
    maakindex();
    goedeantwoorden = fouteantwoorden = 0;
    return true;
}
