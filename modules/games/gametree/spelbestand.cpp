// The ".games" file, little-endian: a version (i32, 3 when written); from
// version 3 a tree count (i32); that many tree records (one below version 3).
//
// Tree record: node count and player count (i32); per player its name (short
// string) and colour (i32); the root's node record, which holds the tree
// depth first; a reserved byte; the zoom (10 bytes); the explanation (rich
// text block); the title and, from version 3, the tree name (short strings).
//
// Node record: number (i32), x, y, dx, dy (i32); branch, node and set names
// (short strings); the probability (fraction record); the band (2 x i32);
// the name and symbol rectangles (2 x 4 x i32); a reserved i32; the player
// (i32, -1 for none); link count and the linked nodes' numbers (i32); payoff
// count and the payoffs (fraction records); the outcome (10 bytes); from
// version 2 the mixed flag (u8) and, when set, the mixing count and
// probabilities; the child count (i32) and the children's records.
#include <algorithm>
#include <unordered_map>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/bestandsnamen.h"
#include "core/streamtext.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/benoemddocument.h"
#include "modules/gedeeld/tekeningbytes.h"

namespace {

constexpr int32_t sf_versie = 3;
// The smallest records: every text empty, no links, payoffs or children.
constexpr size_t sf_minbreuk = 4 + 4 + 4 + Ext80Size + 1 + 1 + 3 + 1;
constexpr size_t sf_minknoop = 4 + 16 + 12 + sf_minbreuk + 8 + 32 + 4 + 4 + 4 + 4 + Ext80Size + 4;
constexpr size_t sf_minspeler = 4 + 4;
constexpr size_t sf_minboom = 8 + sf_minspeler + sf_minknoop + 1 + Ext80Size + 4 + 4;

std::string sf_leestekst(MemoryStream& s)
{
    std::string t;
    leesshortstring(s, t);
    return speltekst(t);
}

struct sf_lezer {
    MemoryStream& s;
    int32_t versie;
    int32_t aantalknopen;
    std::vector<tgamestak*> opnummer;
    std::vector<std::vector<int32_t>> linknummers;
    int32_t gelezen = 0;

    std::unique_ptr<tgamestak> knoop(int32_t niveau)
    {
        if (niveau > spelmaxdiepte)
            throw ReadError("boom te diep");
        if (++gelezen > aantalknopen)
            throw ReadError("meer knopen dan opgegeven");
        auto n = std::make_unique<tgamestak>();
        n->nummer = s.leesbereik(0, aantalknopen - 1, "knoopnummer");
        if (opnummer[n->nummer])
            throw ReadError("knoopnummer dubbel");
        opnummer[n->nummer] = n.get();
        n->niveau = niveau;
        n->x = leestekeningpositie(s);
        n->y = leestekeningpositie(s);
        n->dx = leestekeningpositie(s);
        n->dy = leestekeningpositie(s);
        n->naam = sf_leestekst(s);
        n->knoopnaam = sf_leestekst(s);
        n->infosetnaam = sf_leestekst(s);
        n->kans = tbreuk::leesuitstream(s);
        n->boven = s.readI32();
        n->onder = s.readI32();
        n->naamrect = leesrechthoek(s);
        n->knooprect = leesrechthoek(s);
        n->bewaargetal = s.readI32();
        n->spelernr = s.readI32();
        const int32_t l = s.leesaantal(4, aantalknopen, "links");
        auto& nrs = linknummers[n->nummer];
        for (int32_t i = 0; i < l; ++i) {
            nrs.push_back(s.leesbereik(0, aantalknopen - 1, "link"));
        }
        const int32_t u = s.leesaantal(sf_minbreuk, spelmaxspelers, "uitbetalingen");
        for (int32_t i = 0; i < u; ++i)
            n->uitbetaling.push_back(tbreuk::leesuitstream(s));
        n->uitkomst = s.leeseindig();
        if (versie >= 2) {
            n->mixed = s.readU8() != 0;
            if (n->mixed) {
                const int32_t m = s.leesaantal(sf_minbreuk, spelmaxknopen, "mengkansen");
                for (int32_t i = 0; i < m; ++i)
                    n->mixedkansen.push_back(tbreuk::leesuitstream(s));
            }
        }
        const int32_t k = s.leesaantal(sf_minknoop, aantalknopen, "takken");
        for (int32_t i = 0; i < k; ++i) {
            auto c = knoop(niveau + 1);
            c->ouder = n.get();
            n->kinderen.push_back(std::move(c));
        }
        return n;
    }
};

void sf_schrijfknoop(MemoryStream& s, const tgamestak& n)
{
    s.writeI32(n.nummer);
    s.writeI32(n.x);
    s.writeI32(n.y);
    s.writeI32(n.dx);
    s.writeI32(n.dy);
    schrijfshortstring(s, n.naam);
    schrijfshortstring(s, n.knoopnaam);
    schrijfshortstring(s, n.infosetnaam);
    n.kans.schrijfnaarstream(s);
    s.writeI32(n.boven);
    s.writeI32(n.onder);
    schrijfrechthoek(s, n.naamrect);
    schrijfrechthoek(s, n.knooprect);
    s.writeI32(n.bewaargetal);
    s.writeI32(n.speler ? n.speler->nummer : (n.kinderen.empty() ? -1 : n.spelernr));
    s.writeI32(static_cast<int32_t>(n.links.size()));
    for (const tgamestak* l : n.links)
        s.writeI32(l->nummer);
    s.writeI32(static_cast<int32_t>(n.uitbetaling.size()));
    for (const tbreuk& u : n.uitbetaling)
        u.schrijfnaarstream(s);
    schrijfeindiggetal(s, n.uitkomst);
    s.writeU8(n.mixed ? 1 : 0);
    if (n.mixed) {
        s.writeI32(static_cast<int32_t>(n.mixedkansen.size()));
        for (const tbreuk& m : n.mixedkansen)
            m.schrijfnaarstream(s);
    }
    s.writeI32(static_cast<int32_t>(n.kinderen.size()));
    for (const auto& k : n.kinderen)
        sf_schrijfknoop(s, *k);
}

} // namespace

std::unique_ptr<tgamesboom> tgamesboom::leesstream(MemoryStream& s, int32_t versie)
{
    auto b = std::make_unique<tgamesboom>(true);
    b->spelers.clear();
    b->herschikken = true;
    b->normaalvorm = false;
    const int32_t knopen = s.leesaantal(sf_minknoop, spelmaxknopen, "knopen");
    // The chance player always comes first.
    const int32_t spelers = s.leesaantal(sf_minspeler, spelmaxspelers, "spelers");
    if (spelers < 1 || knopen < 1)
        throw ReadError("boom zonder spelers of knopen");
    for (int32_t i = 0; i < spelers; ++i) {
        const std::string n = sf_leestekst(s);
        b->voegspelertoe(n, s.readI32());
    }
    sf_lezer l{s, versie, knopen, std::vector<tgamestak*>(knopen, nullptr),
               std::vector<std::vector<int32_t>>(knopen)};
    b->wortel = l.knoop(0);
    for (int32_t i = 0; i < knopen; ++i) {
        tgamestak* n = l.opnummer[i];
        for (int32_t nr : l.linknummers[i]) {
            tgamestak* doel = l.opnummer[nr];
            if (!doel || doel == n)
                throw ReadError("link naar een ontbrekende knoop");
            // A node linked twice: written again, the list could be longer
            // than the tree's node count and not read back.
            if (std::find(n->links.begin(), n->links.end(), doel) != n->links.end())
                throw ReadError("dubbele link");
            n->links.push_back(doel);
        }
    }
    b->bewaarvlag = s.readU8();
    b->zoom = s.leeseindig();
    b->toelichting.leesstream(s);
    b->titel = sf_leestekst(s);
    if (versie >= 3)
        b->naam = sf_leestekst(s);
    std::vector<tgamestak*> alle;
    b->wortel->knopen(alle);
    for (tgamestak* n : alle)
        b->heeftmixed = b->heeftmixed || n->mixed;
    b->wortel->zetboom(b.get());
    b->wortel->zetouders();
    b->wortel->zetspelers();
    return b;
}

void tgamesboom::schrijfstream(MemoryStream& s)
{
    for (size_t i = 0; i < spelers.size(); ++i)
        spelers[i]->nummer = static_cast<int32_t>(i);
    maakvolgorde();
    s.writeI32(nummerknopen());
    s.writeI32(static_cast<int32_t>(spelers.size()));
    for (const auto& p : spelers) {
        schrijfshortstring(s, p->naam);
        s.writeI32(p->kleur);
    }
    sf_schrijfknoop(s, *wortel);
    s.writeU8(bewaarvlag);
    schrijfeindiggetal(s, zoom);
    toelichting.schrijfstream(s);
    schrijfshortstring(s, titel);
    schrijfshortstring(s, naam);
}

std::string tgamesboom::inhoud() const
{
    MemoryStream s;
    for (const auto& p : spelers) {
        schrijfshortstring(s, p->naam);
        s.writeI32(p->kleur);
    }
    schrijfshortstring(s, titel);
    toelichting.schrijfstream(s);
    // Links by their node's place in the walk, so copies compare equal.
    std::unordered_map<const tgamestak*, int32_t> plaats;
    const auto nummer = [&](auto& zelf, const tgamestak& n) -> void {
        plaats.emplace(&n, static_cast<int32_t>(plaats.size()));
        for (const auto& k : n.kinderen)
            zelf(zelf, *k);
    };
    const auto knoop = [&](auto& zelf, const tgamestak& n) -> void {
        schrijfshortstring(s, n.naam);
        schrijfshortstring(s, n.knoopnaam);
        schrijfshortstring(s, n.infosetnaam);
        n.kans.schrijfnaarstream(s);
        s.writeI32(n.spelernr);
        s.writeI32(static_cast<int32_t>(n.links.size()));
        for (const tgamestak* l : n.links) {
            const auto i = plaats.find(l);
            s.writeI32(i == plaats.end() ? -1 : i->second);
        }
        // An end node's payoffs are typed; solving gives the others theirs.
        if (n.kinderen.empty()) {
            s.writeI32(static_cast<int32_t>(n.uitbetaling.size()));
            for (const tbreuk& u : n.uitbetaling)
                u.schrijfnaarstream(s);
        }
        s.writeU8(n.mixed ? 1 : 0);
        if (n.mixed) {
            s.writeI32(static_cast<int32_t>(n.mixedkansen.size()));
            for (const tbreuk& m : n.mixedkansen)
                m.schrijfnaarstream(s);
        }
        s.writeI32(static_cast<int32_t>(n.kinderen.size()));
        for (const auto& k : n.kinderen)
            zelf(zelf, *k);
    };
    if (wortel) {
        nummer(nummer, *wortel);
        knoop(knoop, *wortel);
    }
    const auto& b = s.bytes();
    return std::string(b.begin(), b.end());
}

std::string tgamesarray::inhoud() const
{
    std::string t;
    for (const auto& b : bomen) {
        const std::string naam = b->naam, boom = b->inhoud();
        t += std::to_string(naam.size()) + ":" + naam + std::to_string(boom.size()) + ":" + boom;
    }
    return t;
}

void tgamesarray::leesstream(MemoryStream& s)
{
    const int32_t versie = s.readI32();
    std::vector<std::unique_ptr<tgamesboom>> nieuw;
    if (versie >= 3) {
        const int32_t n = s.leesaantal(sf_minboom, spelmaxknopen, "bomen");
        if (n < 1)
            throw ReadError("geen bomen");
        for (int32_t i = 0; i < n; ++i)
            nieuw.push_back(tgamesboom::leesstream(s, sf_versie));
    } else {
        nieuw.push_back(tgamesboom::leesstream(s, versie));
        const std::string kort = bestandsnaamvan(bestandsnaam);
        nieuw.back()->naam = kort.substr(0, kort.find('.'));
    }
    gelezenversie = versie;
    for (auto& b : nieuw)
        b->nashlijst.clear();
    bomen = std::move(nieuw);
}

MemoryStream tgamesarray::alsstream()
{
    MemoryStream s;
    s.writeI32(sf_versie);
    s.writeI32(static_cast<int32_t>(bomen.size()));
    for (auto& b : bomen)
        b->schrijfstream(s);
    return s;
}

bool tgamesarray::bewaar(const std::string& naam)
{
    return bewaarbenoemd(*this, naam);
}

std::unique_ptr<tgamesarray> tgamesarray::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    // A newer version reads as the current one; below 3 a file holds one tree.
    static constexpr tdocumentsoort soort{"spelboom", tnieuwereversie::alshuidig, sf_versie, INT32_MIN};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tgamesarray>(),
                               [](MemoryStream& s, tgamesarray& d) { d.leesstream(s); });
}

std::unique_ptr<tgamesarray> tgamesarray::laad(const std::string& naam, std::string& fout)
{
    return haaldocument<tgamesarray>(naam, fout);
}
