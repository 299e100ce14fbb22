// The ".dt" document, little-endian: a version (i32, 2); the root's node
// record, which holds the tree; two reserved bytes; the percentages switch
// (u8); 10 reserved bytes (the real 100); the root's x and y (i32) and its
// reach (10 bytes); from version 2 the "Alleen Payoff" switch (u8).
//
// Node record: x, y, dx, dy (i32); name, probability, cost and value texts
// (short strings); the band (2 x i32); probability and path probability (10
// bytes each); numerator and denominator (i32); fraction and percent flags
// (u8); the name and symbol rectangles (2 x 4 x i32); the kind (u8); cost
// and value (10 bytes each); colour (i32); the number of children (i32) and
// the children's records.
#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/gedeeld/tekeningbytes.h"
#include "core/numbertext.h"
#include "core/streamtext.h"
#include "modules/games/decisiontree/beslisboom.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/tekentak.h"

namespace {

constexpr int32_t bb_versie = 2;
// The smallest node record: every text empty, no children.
constexpr size_t bb_minknoop = 16 + 4 * 4 + 8 + 2 * Ext80Size + 8 + 2 + 32 + 1 + 2 * Ext80Size + 4 + 4;

std::unique_ptr<tbeslistak> bb_leesknoop(MemoryStream& s, int32_t niveau)
{
    auto t = leestak<tbeslistak>(s, niveau, beslismaxdiepte);
    leesshortstring(s, t->kostentekst);
    leesshortstring(s, t->emvtekst);
    leestakkans(s, *t);
    t->naamrect = leesrechthoek(s);
    t->symboolrect = leesrechthoek(s);
    t->soort = s.readU8();
    t->kosten = s.leeseindig();
    t->emv = s.leeseindig();
    t->kleur = static_cast<TColor>(s.readI32());
    // The cost is what its text says; a text that is no number keeps the
    // stored value, an empty one is missing.
    ext v = 0;
    std::string melding;
    if (leesgetal(t->kostentekst, v, melding) || t->kostentekst.empty())
        t->kosten = v;
    leestakkinderen(s, bb_minknoop, t->takken, [&] { return bb_leesknoop(s, niveau + 1); });
    return t;
}

void bb_schrijfknoop(MemoryStream& s, const tbeslistak& t)
{
    schrijftakbegin(s, t);
    schrijfshortstring(s, t.kostentekst);
    schrijfshortstring(s, t.emvtekst);
    schrijftakkans(s, t);
    schrijfrechthoek(s, t.naamrect);
    schrijfrechthoek(s, t.symboolrect);
    s.writeU8(t.soort);
    schrijfeindiggetal(s, t.kosten);
    schrijfeindiggetal(s, t.emv);
    s.writeI32(static_cast<int32_t>(t.kleur));
    schrijftakkinderen(s, t.takken, [&](const tbeslistak& k) { bb_schrijfknoop(s, k); });
}

} // namespace

void tbeslisboom::lees(MemoryStream& s)
{
    const int32_t versie = s.readI32();
    auto t = std::make_unique<tbeslisboom>();
    t->wortel = bb_leesknoop(s, 1);
    t->reserve1 = s.readU8();
    t->reserve2 = s.readU8();
    t->procenten = s.readU8() != 0;
    s.take(Ext80Size);
    t->wortel->x = leestekeningpositie(s);
    t->wortel->y = leestekeningpositie(s);
    t->wortel->bereik = s.leeseindig();
    t->alleenpayoff = versie == 2 ? s.readU8() != 0 : false;
    // All read: only now does the tree change.
    wortel = std::move(t->wortel);
    reserve1 = t->reserve1;
    reserve2 = t->reserve2;
    procenten = t->procenten;
    alleenpayoff = t->alleenpayoff;
    toonnamen = toonkosten = toonkansen = toonemv = true;
    zeteigenaar();
    bereken();
    stappen = false;
    huidige = eerste = raakknoop = nullptr;
    hpos = vpos = 0;
    gewijzigd = true;
    controleer();
}

MemoryStream tbeslisboom::alsstream() const
{
    MemoryStream s;
    s.writeI32(bb_versie);
    bb_schrijfknoop(s, *wortel);
    s.writeU8(reserve1);
    s.writeU8(reserve2);
    s.writeU8(procenten ? 1 : 0);
    s.writeExt(100);
    s.writeI32(wortel->x);
    s.writeI32(wortel->y);
    schrijfeindiggetal(s, wortel->bereik);
    s.writeU8(alleenpayoff ? 1 : 0);
    return s;
}

std::string tbeslisboom::inhoud() const
{
    MemoryStream s;
    for (const bool v : {procenten, alleenpayoff})
        s.writeU8(v ? 1 : 0);
    s.writeU8(reserve1);
    s.writeU8(reserve2);
    const auto knoop = [&](auto& zelf, const tbeslistak& t) -> void {
        s.writeI32(t.dx);
        s.writeI32(t.dy);
        schrijfshortstring(s, t.naam);
        schrijfshortstring(s, t.kanstekst);
        schrijfshortstring(s, t.kostentekst);
        schrijfeindiggetal(s, t.kans);
        s.writeI32(t.teller);
        s.writeI32(t.noemer);
        s.writeU8(t.isbreuk ? 1 : 0);
        s.writeU8(t.isprocent ? 1 : 0);
        s.writeU8(t.soort);
        schrijfeindiggetal(s, t.kosten);
        s.writeI32(static_cast<int32_t>(t.kleur));
        // An end node's value is typed; the others are computed.
        if (t.iseind()) {
            schrijfshortstring(s, t.emvtekst);
            schrijfeindiggetal(s, t.emv);
        }
        s.writeI32(static_cast<int32_t>(t.takken.size()));
        for (const auto& k : t.takken)
            zelf(zelf, *k);
    };
    if (wortel)
        knoop(knoop, *wortel);
    const auto& b = s.bytes();
    return std::string(b.begin(), b.end());
}

bool tbeslisboom::bewaar(const std::string& naam)
{
    return wortel && bewaarbenoemd(*this, naam);
}

std::unique_ptr<tbeslisboom> tbeslisboom::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    // The body reads the version word and does not check it.
    static constexpr tdocumentsoort soort{"beslisboom"};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tbeslisboom>(),
                               [](MemoryStream& s, tbeslisboom& d) { d.lees(s); });
}

std::unique_ptr<tbeslisboom> tbeslisboom::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tbeslisboom>(naam, fout);
}
