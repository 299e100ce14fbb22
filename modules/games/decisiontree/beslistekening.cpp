// Drawing a decision tree on a canvas: branches under their labels, then
// the node symbols and values; the step display shows only what has been
// reached.
#include <algorithm>
#include <cmath>

#include "modules/games/decisiontree/beslisboom.h"

namespace {

// Paints a tree in one recursive walk from the root, turning tree coordinates into canvas ones by
// adding an offset. teken clears the surface, sets pen, brush and font and works out the visible
// window; bt_teken relies on those settings and puts back the colours and widths it changes. In
// step mode the walk also picks other colours and texts and keeps the current node's value
// rectangle in knipperrect.
int32_t bt_rond(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The surface in tree coordinates, widened by a line of text: what lies
// wholly outside it is not drawn, which keeps a large tree's redraw short.
struct bt_zicht {
    int32_t l, t, r, b;
    bool raakt(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
    {
        return std::min(x1, x2) <= r && std::max(x1, x2) >= l && std::min(y1, y2) <= b && std::max(y1, y2) >= t;
    }
    bool raakt(const TRect& k) const { return raakt(k.Left, k.Top, k.Right, k.Bottom); }
};

void bt_teken(tbeslisboom& b, TCanvas& c, tbeslistak& t, int32_t ox, int32_t oy, const bt_zicht& z)
{
    c.Pen.Color = clBlack;
    for (size_t i = 0; i < t.takken.size(); ++i) {
        tbeslistak& k = *t.takken[i];
        bt_teken(b, c, k, ox, oy, z);
        // The child's own sub-tree has been walked already, so skipping a branch here does not
        // hide deeper nodes that are in view.
        if (!z.raakt(t.x2, t.y, k.x, k.y) && !z.raakt(k.naamrect) && !z.raakt(k.kansrect) && !z.raakt(k.kostenrect))
            continue;
        c.Pen.Color = t.geldig ? t.kleur : clRed;
        // In step mode a revealed decision node that is no longer the current one greys its
        // branches, except the one numbered beste.
        if (b.stappen && t.onthuld && !t.isevent() && &t != b.huidige && static_cast<int32_t>(i) != t.beste)
            c.Pen.Color = clSilver;
        const int32_t breedte = c.Pen.Width;
        if (k.dik)
            c.Pen.Width = breedte * 3;
        c.MoveTo(t.x2 + ox, t.y + oy);
        // The branch slants over the first tenth of the distance and then runs level: from 100 to
        // 200 the bend lies at 110.
        c.LineTo(bt_rond(0.9 * t.x2 + 0.1 * k.x) + ox, k.y + oy);
        c.LineTo(k.x + ox, k.y + oy);
        c.Pen.Color = clBlack;
        c.Pen.Width = breedte;
        if (b.toonnamen)
            c.TextOut(k.naamrect.Left + 2 + ox, k.naamrect.Top + 1 + oy, k.naam);
        if (t.isevent()) {
            c.Font.Color = t.geldig ? clBlack : clRed;
            if (b.toonkansen)
                c.TextOut(k.kansrect.Left + 2 + ox, k.kansrect.Top + 1 + oy, k.kanstekst);
            c.Font.Color = clBlack;
        }
        if (b.toonkosten && !b.alleenpayoff)
            c.TextOut(k.kostenrect.Left + 2 + ox, k.kostenrect.Top + 1 + oy, k.kostentekst);
    }
    const TRect& s = t.symboolrect;
    if (!z.raakt(s) && !z.raakt(t.emvrect)) {
        // Set even when nothing is drawn, or knipperrect would keep what an earlier drawing left
        // in it.
        if (&t == b.huidige)
            b.knipperrect = t.emvrect;
        return;
    }
    c.Pen.Color = t.geldig ? clBlack : clRed;
    if (!t.iseind()) {
        c.Brush.Color = clYellow;
        if (t.isevent())
            c.Ellipse(s.Left + ox, s.Top + oy, s.Right + ox, s.Bottom + oy);
        else
            c.Rectangle(s.Left + ox, s.Top + oy, s.Right + ox, s.Bottom + oy);
        c.Brush.Color = clWhite;
    } else {
        c.MoveTo(t.x + ox, bt_rond(0.8 * s.Top + 0.2 * s.Bottom) + oy);
        c.LineTo(t.x + ox, bt_rond(0.2 * s.Top + 0.8 * s.Bottom) + oy);
    }
    c.Pen.Color = clBlack;
    if (!b.toonemv)
        return;
    const int32_t ex = t.emvrect.Left + 4 + ox, ey = t.emvrect.Top + 1 + oy;
    if (!b.stappen)
        c.TextOut(ex, ey, t.emvtekst);
    else if (&t != b.huidige)
        c.TextOut(ex, ey, t.onthuld ? t.emvtekst : std::string("emv"));
    else {
        b.knipperrect = t.emvrect;
        if (t.onthuld) {
            c.Font.Color = clRed;
            c.TextOut(ex, ey, "???");
            c.Font.Color = clBlack;
        }
    }
}

} // namespace

void tbeslisboom::teken(TCanvas& c, int32_t ox, int32_t oy, int32_t breedte, int32_t hoogte, int32_t lijndikte)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect(TRect{0, 0, breedte, hoogte});
    c.Pen.Width = std::max(1, lijndikte);
    c.Pen.Color = clBlack;
    if (&c != &doek())
        c.Font = doek().Font;  // the font the layout was measured with
    c.Font.Color = clBlack;
    if (!stappen || !huidige)
        knipperrect = TRect{-100, -100, -10, -10};
    const int32_t rand = 2 * std::max(1, halfhoogte) + 4 * std::max(1, lijndikte);
    // The offset is taken off because the tests use tree coordinates: with ox -300, breedte 800
    // and rand 20 the window runs from 280 to 1120.
    const bt_zicht z{-ox - rand, -oy - rand, breedte - ox + rand, hoogte - oy + rand};
    if (wortel)
        bt_teken(*this, c, *wortel, ox, oy, z);
}
