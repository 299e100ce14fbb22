// Geometry of a decision tree: metrics from the drawing font, the tidy
// layout, node positions with their label rectangles, the bounds, keeping
// the tree inside the view's margins, and the hit test.
#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "modules/games/decisiontree/beslisboom.h"

namespace {

// Half to even, as every pixel position of the drawing.
int32_t bl_rond(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool bl_binnen(const TRect& r, int32_t x, int32_t y)
{
    return r.Left < x && x < r.Right && r.Top < y && y < r.Bottom;
}

// Text widths: the same texts (probabilities, costs, values) recur all over
// a tree, and most stay the same from one layout to the next.
struct bl_meter {
    TCanvas& c;
    std::unordered_map<std::string, int32_t>& breedtes;
    int32_t operator()(const std::string& tekst)
    {
        const auto [plek, nieuw] = breedtes.try_emplace(tekst, 0);
        if (nieuw)
            plek->second = c.TextWidth(tekst);
        return plek->second;
    }
};

// Bounded, so a long session of edits does not keep every text it saw.
constexpr size_t bl_meestebreedtes = 200000;

void bl_verticaal(tbeslistak& t, int32_t hstap, int32_t vstap, int32_t& cursor)
{
    t.bandboven = cursor;
    if (!t.iseind()) {
        for (auto& k : t.takken) {
            k->dx = hstap;
            bl_verticaal(*k, hstap, vstap, cursor);
        }
        t.bandonder = cursor;
    } else {
        t.bandonder = cursor + vstap;
        cursor = t.bandonder;
    }
    t.y = (t.bandboven + t.bandonder) / 2;
    for (auto& k : t.takken)
        k->dy = k->y - t.y;
}

void bl_plaats(tbeslisboom& b, bl_meter& tw, tbeslistak& t, int32_t px, int32_t py, const tbeslistak* ouder)
{
    const int32_t h = b.halfhoogte, m = b.marge;
    t.x = px + t.dx;
    t.y = py + t.dy;
    if (!ouder) {
        t.x = px;
        t.y = py;
    }
    t.x2 = t.x + (t.iseind() ? tw(t.emvtekst) : tw("100")) + 2 * m;
    t.symboolrect = TRect{t.x, t.y - h, t.x2, t.y + h + 1};
    if (ouder) {
        const int32_t tn = tw(t.naam);
        const int32_t lx = ouder->isevent() ? bl_rond(0.9 * px + 0.1 * t.x)
                                            : bl_rond((t.x + px) / 2.0 - tn / 2.0 - m);
        t.naamrect = TRect{lx, t.y - 2 * h, lx + tn + 2 * m, t.y + 1};
        t.takrect = TRect{lx, t.y - 5, t.x, t.y + 5};
        if (ouder->isevent()) {
            const int32_t ts = tw(t.kanstekst + " ");
            const int32_t lx2 = t.x - ts - m;
            t.kansrect = TRect{lx2, t.y - 2 * h, lx2 + ts + 2 * m, t.y + 1};
        } else {
            t.kansrect = TRect{};
            t.kanstekst = "0";
        }
    } else {
        t.naamrect = t.takrect = t.kansrect = TRect{};
    }
    const int32_t tk = tw(t.kostentekst);
    const int32_t lx3 = bl_rond(px / 2.0 + t.x / 2.0 - tk / 2.0 - m);
    t.kostenrect = TRect{lx3, t.y + 2, lx3 + tk + 2 * m, t.y + 2 * h + 3};
    if (!t.iseind()) {
        // A value wider than its node can reach back over the name or the
        // probability of the branch into it: then it stands higher, clear
        // of them.
        const int32_t ew = tw(t.emvtekst);
        const bool botst = ouder && t.x2 - ew - 2 < std::max(t.naamrect.Right, t.kansrect.Right);
        const int32_t top = botst ? std::min(t.symboolrect.Top - 2 * h, t.y - 2 * h - tw.c.TextHeight("H") - 1)
                                  : t.symboolrect.Top - 2 * h;
        t.emvrect = TRect{t.x2 - ew - 2, top, t.x2, top + 2 * h + 1};
        t.merkrect = TRect{};
    } else {
        t.emvrect = t.symboolrect;
        t.merkrect = TRect{t.x - tw("100"), t.y, t.x, t.y + 3 * h};
    }
    for (auto& k : t.takken)
        bl_plaats(b, tw, *k, t.x2, t.y, &t);
}

void bl_grenzen(const tbeslistak& t, TRect& r)
{
    r.Left = std::min(r.Left, t.x);
    r.Top = std::min(r.Top, t.symboolrect.Top);
    r.Right = std::max(r.Right, t.x2);
    r.Bottom = std::max(r.Bottom, t.symboolrect.Bottom);
    for (const auto& k : t.takken)
        bl_grenzen(*k, r);
}

void bl_uitvoer(const tbeslistak& t, int32_t& minx, int32_t& miny, int32_t& maxy, int32_t& maxx)
{
    minx = std::min(minx, t.x);
    miny = std::min(miny, t.y);
    maxx = std::max(maxx, t.x);
    maxy = std::max(maxy, t.y);
    if (t.iseind())
        maxx = std::max(maxx, t.symboolrect.Right);
    for (const auto& k : t.takken)
        bl_uitvoer(*k, minx, miny, maxy, maxx);
}

} // namespace

void tbeslisboom::fontmaten()
{
    TCanvas& c = doek();
    halfhoogte = (c.TextHeight("H") + 1) / 2 + 2;
    marge = halfhoogte / 2;
    tussenruimte = c.TextWidth("WWWWWWWWWWWWWWWW");
    stap = 6 * halfhoogte;
}

void tbeslisboom::netteboom()
{
    fontmaten();
    if (!wortel)
        return;
    TCanvas& c = doek();
    int32_t w = 0;
    for (tbeslistak* t : knopen())
        w = std::max(w, t->isevent() ? c.TextWidth(t->naam) + c.TextWidth(t->kanstekst) : c.TextWidth(t->naam));
    tussenruimte = std::max(c.TextWidth("WWWWWWWWW") + bl_rond(w * 10.0 / 9.0), c.TextWidth("WWWWWWWWWWWWWWWW"));
    maakteksten();
    niveaus();
    // A branch into a chance node carries its name from a tenth of its
    // length and its probability up to its end, one into a decision node
    // its name centred, and every branch its cost centred below: long
    // texts lengthen the branches until they hold them.
    int32_t lijn = 0;
    for (tbeslistak* t : knopen()) {
        if (!t->ouder)
            continue;
        const int32_t naam = c.TextWidth(t->naam);
        const int32_t nodig = t->ouder->isevent() ? bl_rond((naam + c.TextWidth(t->kanstekst + " ") + marge) / 0.9) + 1
                                                  : naam + 2 * marge;
        lijn = std::max({lijn, nodig, c.TextWidth(t->kostentekst) + 2 * marge});
    }
    tussenruimte = std::max(tussenruimte, (3 * lijn + 1) / 2);
    int32_t cursor = 0;
    bl_verticaal(*wortel, (2 * tussenruimte) / 3, stap, cursor);
    gewijzigd = true;
    hpos = vpos = 0;
}

void tbeslisboom::posities()
{
    if (!wortel)
        return;
    maakteksten();
    grenzen = TRect{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    TCanvas& c = doek();
    const int dpi = c.Dpi();
    if (!(tekstbreedtes.font == c.Font) || tekstbreedtes.dpi != dpi || tekstbreedtes.doek != &c ||
        tekstbreedtes.breedte.size() > bl_meestebreedtes) {
        tekstbreedtes.breedte.clear();
        tekstbreedtes.font = c.Font;
        tekstbreedtes.dpi = dpi;
        tekstbreedtes.doek = &c;
    }
    bl_meter tw{c, tekstbreedtes.breedte};
    bl_plaats(*this, tw, *wortel, wortel->x, wortel->y, nullptr);
    bl_grenzen(*wortel, grenzen);
    TCanvas& v = *vakdoek_;
    v.Font = vakfont;
    grenzen.Top -= v.TextHeight("h");
    grenzen.Bottom += v.TextHeight("h");
    grenzen.Left -= 2 * v.TextWidth("W");
    maakrij();
}

void tbeslisboom::verschuif(int32_t dx, int32_t dy)
{
    for (tbeslistak* t : knopen()) {
        t->x += dx;
        t->y += dy;
    }
    posities();
}

void tbeslisboom::pasaan()
{
    const int32_t h = hpos, v = vpos;
    posities();
    if (!wortel)
        return;
    const int32_t dx = grenzen.Left < randx ? 2 * randx - grenzen.Left : 0;
    const int32_t dy = grenzen.Top < randy ? 2 * randy - grenzen.Top : 0;
    if (dx != 0 || dy != 0)
        verschuif(dx, dy);
    // The tree was shifted to the margins: its right and bottom ends, not
    // its size, must lie within the paint box.
    if (std::max(grenzen.Width(), grenzen.Right) > vlakbreedte - 100)
        vlakbreedte = grenzen.Right + 200;
    if (std::max(grenzen.Height(), grenzen.Bottom) > vlakhoogte - 100)
        vlakhoogte = grenzen.Bottom + 200;
    hpos = h;
    vpos = v;
}

bool tbeslisboom::zichtbaardeel(int32_t h, int32_t v, int32_t& originy, int32_t& originx)
{
    originx = std::max(h, grenzen.Left);
    originy = std::max(v, grenzen.Top);
    const int32_t breedte = h + zichtbreedte <= grenzen.Right ? h + zichtbreedte - originx : grenzen.Right - originx;
    const int32_t hoogte = v + zichthoogte <= grenzen.Bottom ? v + zichthoogte - originy : grenzen.Bottom - originy;
    if (breedte <= 0 || hoogte <= 0)
        return false;
    bronrect = TRect{0, 0, bitmapbreedte, bitmaphoogte};
    doelrect = TRect{originx, originy, originx + bitmapbreedte, originy + bitmaphoogte};
    return true;
}

TRect tbeslisboom::uitvoervlak(int32_t marge) const
{
    int32_t minx = 1000, miny = 0, maxx = 0, maxy = 0;
    if (wortel)
        bl_uitvoer(*wortel, minx, miny, maxy, maxx);
    maxx += marge;
    maxy += marge;
    minx -= marge;
    return {minx, miny, minx + std::max(1, maxx - minx), miny + std::max(1, maxy - miny)};
}

bool tbeslisboom::raak(int32_t x, int32_t y, bool dikkelijnen)
{
    raakknoop = nullptr;
    raaksoort = -1;
    for (tbeslistak* t : knopen()) {
        int32_t soort = -1;
        if (bl_binnen(t->naamrect, x, y))
            soort = raaknaam;
        else if (bl_binnen(t->symboolrect, x, y) && (!alleenpayoff || t->iseind()))
            soort = alleenpayoff ? raakwaarde : raakknoopsoort;
        else if (alleenpayoff && t->emvrect.Left < x && x < t->emvrect.Right && t->emvrect.Top < y
                 && y < t->symboolrect.Bottom)
            soort = raakknoopsoort;
        else if (toonkansen && bl_binnen(t->kansrect, x, y))
            soort = raakkans;
        else if (toonkosten && !alleenpayoff && bl_binnen(t->kostenrect, x, y))
            soort = raakkosten;
        else if (dikkelijnen && bl_binnen(t->takrect, x, y))
            soort = raaktak;
        else if (bl_binnen(t->merkrect, x, y))
            soort = raakknoopsoort;
        if (soort >= 0) {
            raakknoop = t;
            raaksoort = soort;
            return true;
        }
    }
    return false;
}
