// The test page's formula displays: layouts and drawing.
#include "modules/sampling/samplingformules.h"

#include <algorithm>

#include "core/numbertext.h"
#include "core/tekenhulp.h"

namespace {

// Mark-up bytes of the code page: 130 a root sign, 131 a bar over the next character.
const char* const sfwortel = "\u201A";
const char* const sfstreep = "\u0192";

// Measures as it lays out, on a scratch bitmap nobody sees.
class sfmeter {
public:
    // The parts copy the font that is current on this canvas, so a caller can change c().Font
    // between two calls and only the later parts take the new one.
    explicit sfmeter(const TFont& f)
    {
        kladje_.SetSize(1, 1);
        kladje_.Canvas().Font = f;
    }
    TCanvas& c() { return kladje_.Canvas(); }
    int32_t th() { return c().TextHeight("h"); }
    int32_t tw() { return c().TextWidth("h"); }
    // A mark-up text at (x, y); gives its right end.
    int32_t symbool(tformule& f, int32_t x, int32_t y, const std::string& t)
    {
        // tekensymbooltekst sets eind while it draws, so the scratch drawing is also the
        // measurement. The font is kept with the part because tekenformule must repeat the call
        // with the same font for eind to hold.
        int eind = x;
        tekensymbooltekst(x, y, c(), eind, t);
        tformuledeel d;
        d.x = x;
        d.y = y;
        d.inhoud = t;
        d.font = c().Font;
        d.eind = eind;
        f.delen.push_back(d);
        return eind;
    }
    int32_t tekst(tformule& f, int32_t x, int32_t y, const std::string& t)
    {
        tformuledeel d;
        d.soort = tformuledeel::tekst;
        d.x = x;
        d.y = y;
        d.inhoud = t;
        d.font = c().Font;
        d.eind = x + c().TextWidth(t);
        f.delen.push_back(d);
        return d.eind;
    }
    // A mark-up text centred between a and b.
    int32_t gecentreerd(tformule& f, int32_t a, int32_t b, int32_t y, const std::string& t)
    {
        // Laid out once at x = 0, the end equals the width. Between 40 and 100 a text 20 wide then
        // starts at (140 - 20) / 2 = 60 and ends at 80.
        int eind = 0;
        tekensymbooltekst(0, y, c(), eind, t);
        return symbool(f, (a + b - eind) / 2, y, t);
    }
    static void lijn(tformule& f, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        tformuledeel d;
        d.soort = tformuledeel::lijn;
        d.x = x1;
        d.y = y1;
        d.x2 = x2;
        d.y2 = y2;
        f.delen.push_back(d);
    }

private:
    TBitmap kladje_;
};

std::string sfgetal(ext x) { return getalkort(-1, x); }

// The fraction of the z and t displays under "Z = " or "t = ".
void sfbreuk(sfmeter& m, tformule& f, int32_t y, int32_t th, const std::string& links, const std::string& teller,
             const std::string& noemer)
{
    // y is the fraction bar: the left text straddles it, the numerator starts one line above and
    // the denominator 4 pixels below. The bar's length follows the numerator only, ending 10
    // pixels past it.
    const int32_t x1 = m.symbool(f, 5, y - th / 2, links);
    const int32_t e = m.symbool(f, x1, y - th, teller);
    sfmeter::lijn(f, x1, y, e + 10, y);
    m.symbool(f, x1, y + 4, noemer);
}

} // namespace

const tformuledeel* tformule::deel(const std::string& inhoud) const
{
    // Lines and the root sign carry no text, so an empty `inhoud` finds the first of those. The
    // pointer goes into `delen` and is lost when that vector grows.
    for (const tformuledeel& d : delen)
        if (d.inhoud == inhoud)
            return &d;
    return nullptr;
}

TFont formulefont()
{
    TFont f;
    f.Size = 10;
    f.Style = fsBold;
    return f;
}

tformule formulez(const TFont& font, ext mu0, int32_t n)
{
    tformule f;
    sfmeter m(font);
    const int32_t th = m.th();
    // The edit starts where its text ends and 2 pixels higher, here 3 against 5; the next row
    // keeps the same offset.
    f.edits.push_back({m.symbool(f, 5, 5, "{\\sigma} = "), 3});
    f.edits.push_back({m.symbool(f, 5, th + 20, "H{\\sub 0} = "), th + 18});
    sfbreuk(m, f, 4 * th + 20, th, "Z = ", std::string(sfstreep) + "x - " + sfgetal(mu0),
            std::string("{\\sigma}/ ") + sfwortel + " " + std::to_string(n));
    return f;
}

tformule formulet(const TFont& font, ext mu0, int32_t n)
{
    tformule f;
    sfmeter m(font);
    // Measured before the switch to Arial, so the fraction's height on the display follows the
    // caller's font, though its text does not.
    const int32_t th = m.th();
    f.edits.push_back({m.symbool(f, 5, 5, "H{\\sub 0} : {\\mu} = "), 3});
    m.c().Font.Name = "Arial";
    m.c().Font.Size = 10;
    sfbreuk(m, f, 4 * th, th, "t = ", std::string(sfstreep) + "x - " + sfgetal(mu0),
            std::string("s / ") + sfwortel + " " + std::to_string(n));
    return f;
}

tformule formulechi(const TFont& font, int32_t n)
{
    tformule f;
    sfmeter m(font);
    const int32_t th = m.th();
    f.edits.push_back({m.symbool(f, 5, 5, "H{\\sub 0} : {\\sigma } = ") + 5, 5});
    const int32_t y = 3 * th;
    const int32_t xl = m.symbool(f, 5, y - th / 2, "{\\gamma }{\\sup 2} = ");
    const int32_t en = m.symbool(f, xl + 5, y - th, "(" + std::to_string(n) + "- 1)*s {\\sup 2}");
    // The denominator starts halfway along the numerator, and its end decides how far the bar
    // runs.
    const int32_t ed = m.symbool(f, (xl + en) / 2, y + 4, "{\\sigma }{\\sup 2} ");
    sfmeter::lijn(f, xl, y, ed + 10, y);
    return f;
}

tformule formulebin(const TFont& font, ext p0, int32_t n)
{
    tformule f;
    sfmeter m(font);
    // H0 : π = [p0]: the subscript and the Greek letter placed by hand.
    m.c().Font.Size = 10;
    // Less the starting x of 5, w is the width of the text alone.
    const int32_t w = m.tekst(f, 5, 15, "H  :") - 5;
    // Must be measured while the size is still 10. H ends at hb + 5, so the small 0 at hb + 8
    // falls in the two spaces before the colon.
    const int32_t hb = m.c().TextWidth("H");
    m.c().Font.Size = 8;
    m.tekst(f, hb + 8, 20, "0");
    m.c().Font.Size = 12;
    const std::string pi = " \u03C0 = ";
    m.tekst(f, w + 5, 10, pi);
    // Ten pixels past the end of the Greek text, measured before the size changes again.
    f.edits.push_back({w + m.c().TextWidth(pi) + 15, 5});

    m.c().Font.Name = "Arial";
    m.c().Font.Size = 10;
    // Measured again because the fraction is placed entirely in Arial 10. With th = 16 the main
    // bar y lies at 64 and the foot of the root, yb, at 112.
    const int32_t th = m.th(), tw = m.tw();
    const int32_t y = 4 * th, yb = y + 3 * th;
    const std::string p = getalmetdecimalen(-1, p0);
    const int32_t x1 = m.symbool(f, 5, y - th / 2, "Z = ");
    // Three letter widths stay free for the root sign, whose slanted strokes use the first two.
    const int32_t xr = x1 + 3 * tw;
    const int32_t x2 = m.symbool(f, xr, y + 5, p + "( 1 - " + p + ")");
    sfmeter::lijn(f, xr, y + 7 + th, x2, y + 7 + th);
    m.gecentreerd(f, xr, x2, yb - th - 2, std::to_string(n));
    tformuledeel wortel;
    wortel.soort = tformuledeel::wortellijn;
    // From half height down to the foot, up to 3 pixels under the main bar, then across the inner
    // fraction. With x1 = 40, tw = 8 and th = 16 the points are (40,88), (48,112), (56,67) and (x2
    // + 10,67).
    wortel.punten = {{x1, (y + yb) / 2}, {x1 + tw, yb}, {x1 + 2 * tw, y + 3}, {x2 + 10, y + 3}};
    f.delen.push_back(wortel);
    sfmeter::lijn(f, x1 + 10, y, x2, y);
    m.gecentreerd(f, x1, x2, y - th - 2, "p - " + p);
    return f;
}

void tekenformule(TBitmap& b, int32_t breedte, int32_t hoogte, const tformule& f)
{
    b.SetSize(std::max(breedte, 1), std::max(hoogte, 1));
    TCanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    c.FillRect(TRect{0, 0, b.Width(), b.Height()});
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    // Without a clear brush the background of one text could wipe out a neighbouring part or line.
    c.Brush.Style = bsClear;
    for (const tformuledeel& d : f.delen) {
        switch (d.soort) {
        case tformuledeel::symbool: {
            c.Font = d.font;
            int eind = 0;
            tekensymbooltekst(d.x, d.y, c, eind, d.inhoud);
            break;
        }
        case tformuledeel::tekst:
            c.Font = d.font;
            c.TextOut(d.x, d.y, d.inhoud);
            break;
        case tformuledeel::lijn:
            c.MoveTo(d.x, d.y);
            c.LineTo(d.x2, d.y2);
            break;
        case tformuledeel::wortellijn:
            c.Polyline(d.punten);
            break;
        }
    }
    // The canvas belongs to the caller's bitmap, so its brush is left solid for later drawing.
    c.Brush.Style = bsSolid;
}
