// The ".tree" document of a free tree, little-endian: a version (i32, 2);
// the root's node record, which holds the tree; seven switches (u8: counts,
// probabilities, no probabilities, percentages, a stored flag, names,
// table); the zoom (10 bytes); the root's x and y (i32); from version 2 the
// stage names (i32 count, short strings); and, missing in older files, the
// root's count (10 bytes).
//
// Node record: x, y, dx, dy (i32); name, probability text and count text
// (short strings); the band (2 x i32); probability and path probability
// (10 bytes each); numerator and denominator (i32); fraction and percent
// flags (u8); the name and node rectangles (2 x 4 x i32); the number of
// children (i32) and the children's records.
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/gedeeld/tekentak.h"
#include "modules/gedeeld/tekeningbytes.h"
#include "modules/trees/documentnaam.h"
#include "core/streamtext.h"
#include "modules/trees/vrijeboom.h"

namespace {

constexpr int32_t vrijbestand_versie = 2;
// The smallest node record: every text empty, no children.
constexpr size_t vrijbestand_minknoop = 16 + 3 * 4 + 8 + 2 * Ext80Size + 8 + 2 + 32 + 4;

std::unique_ptr<tfreetak> vrijbestand_leesknoop(MemoryStream& s, int32_t niveau)
{
    auto t = leestak<tfreetak>(s, niveau, vrijeboommaxdiepte);
    leesshortstring(s, t->aantaltekst);
    leestakkans(s, *t);
    t->naamkader = leesrechthoek(s);
    t->knoopkader = leesrechthoek(s);
    leestakkinderen(s, vrijbestand_minknoop, t->kinderen, [&] { return vrijbestand_leesknoop(s, niveau + 1); });
    return t;
}

void vrijbestand_schrijfknoop(MemoryStream& s, const tfreetak& t)
{
    schrijftakbegin(s, t);
    schrijfshortstring(s, t.aantaltekst);
    schrijftakkans(s, t);
    schrijfrechthoek(s, t.naamkader);
    schrijfrechthoek(s, t.knoopkader);
    schrijftakkinderen(s, t.kinderen, [&](const tfreetak& k) { vrijbestand_schrijfknoop(s, k); });
}

} // namespace

void tfreeboom::lees(MemoryStream& s)
{
    const int32_t versie = s.readI32();
    auto t = std::make_unique<tfreeboom>();
    t->canvas = canvas;
    t->wortel = vrijbestand_leesknoop(s, 1);
    t->toonaantallen = s.readU8() != 0;
    t->toonkansen = s.readU8() != 0;
    t->geenkansen = s.readU8() != 0;
    t->procenten = s.readU8() != 0;
    t->extravlag = s.readU8() != 0;
    t->toonnamen = s.readU8() != 0;
    t->toontabel = s.readU8() != 0;
    t->schaal = s.leeseindig();
    // The zoom divides every position; only 100 is ever written.
    if (t->schaal < 1 || t->schaal > 10000)
        throw ReadError("onmogelijke schaal");
    t->wortel->x = leestekeningpositie(s);
    t->wortel->y = leestekeningpositie(s);
    if (versie >= 2) {
        const int32_t n = s.leesaantal(4, INT32_MAX, "stapnamen");
        t->stapnamen.assign(static_cast<size_t>(n), {});
        for (auto& naam : t->stapnamen)
            leesshortstring(s, naam);
    } else
        t->stapnamen = standaardstapnamen();
    if (s.remaining() >= Ext80Size)
        t->wortel->aantal = s.leeseindig();
    else {
        // Without the root's count every count is 0, the root's text too.
        t->wortel->aantal = 0;
        t->wortel->aantaltekst = vrijeboomaantaltekst(0);
    }
    t->toonteksten = true;
    t->zeteigenaar();
    t->bereken();
    t->bestandsnaam = bestandsnaam;
    canvas = t->canvas;
    *this = std::move(*t);
    zeteigenaar();
}

MemoryStream tfreeboom::alsstream() const
{
    MemoryStream s;
    s.writeI32(vrijbestand_versie);
    vrijbestand_schrijfknoop(s, *wortel);
    for (const bool b : {toonaantallen, toonkansen, geenkansen, procenten, extravlag, toonnamen, toontabel})
        s.writeU8(b ? 1 : 0);
    s.writeExt(schaal);
    s.writeI32(wortel->x);
    s.writeI32(wortel->y);
    s.writeI32(static_cast<int32_t>(stapnamen.size()));
    for (const auto& naam : stapnamen)
        schrijfshortstring(s, naam);
    schrijfeindiggetal(s, wortel->aantal);
    return s;
}

bool tfreeboom::bewaar(const std::string& naam)
{
    return bewaarbenoemd(*this, naam);
}

std::unique_ptr<tfreeboom> tfreeboom::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    // A newer version reads as the current one.
    static constexpr tdocumentsoort soort{"vrij boomdiagram", tnieuwereversie::alshuidig, vrijbestand_versie,
                                          INT32_MIN};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tfreeboom>(),
                               [](MemoryStream& s, tfreeboom& d) { d.lees(s); });
}

std::unique_ptr<tfreeboom> tfreeboom::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tfreeboom>(naam, fout);
}
