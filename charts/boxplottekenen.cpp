// Painting the laid-out box plot.
#include "charts/boxplot.h"
#include "core/tekenhulp.h"
#include "platform/fonts.h"

namespace {

constexpr int boxkruishalf = 5;     // a cross is 10 x 10 pixels
constexpr int boxmediaanhalf = 3;   // the median's circle is 6 pixels across

// Turns positions along and across the value axis into x and y, so each shape is written once for
// both orientations. It draws with whatever pen and brush the canvas holds at that moment.
class boxpen {
public:
    boxpen(TCanvas& c, bool horizontaal) : c_(c), horizontaal_(horizontaal) {}
    // A line between two points given along and across the axis.
    void lijn(int32_t langs1, int32_t dwars1, int32_t langs2, int32_t dwars2)
    {
        c_.MoveTo(x(langs1, dwars1), y(langs1, dwars1));
        c_.LineTo(x(langs2, dwars2), y(langs2, dwars2));
    }
    void rechthoek(int32_t langs1, int32_t dwars1, int32_t langs2, int32_t dwars2)
    {
        // In a vertical plot the first quartile has the larger y, so the corners arrive bottom
        // first; they are passed on unsorted.
        c_.Rectangle(x(langs1, dwars1), y(langs1, dwars1), x(langs2, dwars2), y(langs2, dwars2));
    }
    void cirkel(int32_t langs, int32_t dwars, int r)
    {
        c_.Ellipse(x(langs, dwars) - r, y(langs, dwars) - r, x(langs, dwars) + r, y(langs, dwars) + r);
    }
    void kruis(int32_t langs, int32_t dwars)
    {
        const int32_t px = x(langs, dwars), py = y(langs, dwars);
        c_.MoveTo(px - boxkruishalf, py - boxkruishalf);
        c_.LineTo(px + boxkruishalf, py + boxkruishalf);
        c_.MoveTo(px - boxkruishalf, py + boxkruishalf);
        c_.LineTo(px + boxkruishalf, py - boxkruishalf);
    }

private:
    // Along is x in a horizontal plot and y in a vertical one: along 100, across 20 becomes (100,
    // 20) or (20, 100).
    int32_t x(int32_t langs, int32_t dwars) const { return horizontaal_ ? langs : dwars; }
    int32_t y(int32_t langs, int32_t dwars) const { return horizontaal_ ? dwars : langs; }
    TCanvas& c_;
    bool horizontaal_;
};

// Order matters: the box fill would hide a median line drawn before it, and the circle comes last
// to lie over that line and the crosses. With too few values for a box, just the label and the
// crosses appear.
void boxtekendoos(TCanvas& c, const tboxplotbeeld& b, const tboxplotdoos& d, TColor achtergrond)
{
    // Set again for each box, because the previous one leaves the brush white.
    c.Brush = {achtergrond, bsSolid};
    if (b.horizontaal)
        c.TextOut(d.labelx, d.labely, d.label);
    else
        tekenschuinetekst(c, d.labelx, d.labely, d.label, 90);
    boxpen p(c, b.horizontaal);
    if (d.getallen.metdoos()) {
        c.Brush = {clYellow, bsSolid};
        p.rechthoek(d.kwartiel1, d.doosbegin, d.kwartiel3, d.dooseind);
        p.lijn(d.mediaan, d.doosbegin, d.mediaan, d.dooseind);
        // The lines do not use the brush; this white fills the median's circle at the end.
        c.Brush = {clWhite, bsSolid};
        p.lijn(d.onderwhisker, d.doosbegin, d.onderwhisker, d.dooseind);
        p.lijn(d.bovenwhisker, d.doosbegin, d.bovenwhisker, d.dooseind);
        // Two pieces that stop at the quartiles, so no whisker line runs through the box.
        p.lijn(d.onderwhisker, d.midden, d.kwartiel1, d.midden);
        p.lijn(d.kwartiel3, d.midden, d.bovenwhisker, d.midden);
    }
    for (const int32_t k : d.kruisen)
        p.kruis(k, d.midden);
    if (d.getallen.metdoos())
        p.cirkel(d.mediaan, d.midden, boxmediaanhalf);
}

} // namespace

void tekenboxplotbeeld(TCanvas& c, const tboxplotbeeld& b, TColor achtergrond)
{
    c.Font = b.font;
    c.Font.Color = clBlack;
    c.Brush = {achtergrond, bsSolid};
    c.FillRect({0, 0, b.breedte, b.hoogte});
    c.Pen = {clBlack, 1, psSolid};
    if (!b.titel.empty()) {
        c.Font = grootfont();
        c.TextOut((b.breedte - c.TextWidth(b.titel)) / 2, 0, b.titel);
        c.Font = b.font;
    }
    if (!b.variabeleregel.empty()) {
        c.Font.Style |= fsBold;
        c.TextOut(b.variabelex, b.variabeley, b.variabeleregel);
        // Assigning the whole font back also drops the bold style.
        c.Font = b.font;
    }
    // A copy, so drawing the axis leaves the const layout unchanged.
    t_as as = b.as;
    as.teken(c, true, true, "");
    c.Font = b.font;
    // A plain black frame, whatever the background.
    c.Brush = {clWhite, bsSolid};
    tekenkader(b.kader, c);
    // Grid lines go before the boxes, which then cover them.
    c.Pen.Color = clSilver;
    for (const int32_t r : b.rasterlijnen) {
        if (b.horizontaal) {
            c.MoveTo(r, b.kader.Top);
            c.LineTo(r, b.kader.Bottom);
        } else {
            c.MoveTo(b.kader.Left, r);
            c.LineTo(b.kader.Right, r);
        }
    }
    c.Pen.Color = clBlack;
    for (const tboxplotdoos& d : b.dozen)
        boxtekendoos(c, b, d, achtergrond);
    c.Brush = {achtergrond, bsSolid};
}

// The layout reaches `beeld` after painting has succeeded; on false it keeps its old contents,
// though the canvas may be partly painted.
bool drawboxplot(TCanvas& c, const tboxplot& bp, int32_t vakbreedte, int32_t vakhoogte, TColor achtergrond,
                 tboxplotbeeld* beeld)
{
    if (bp.gesloten)
        return false;
    try {
        tcanvasmaat maat(c);
        tboxplotbeeld b = maakboxplotbeeld(bp, maat, vakbreedte, vakhoogte);
        tekenboxplotbeeld(c, b, achtergrond);
        if (beeld)
            *beeld = std::move(b);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
