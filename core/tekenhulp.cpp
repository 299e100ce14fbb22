/*
 * Turns captions with markup such as {\sup 2} into drawn or plain Unicode text, and draws frames,
 * clipped lines, titles and an urn filled with balls. Captions take one path: ontleedsymbooltekst
 * cuts the string into parts, and symbooltekstalsunicode and tekensymbooltekst each walk that
 * list, so a new kind of part needs a case in both. What carries over between drawing calls is the
 * state of the canvas: some routines put font, pen or brush back, others leave their own settings
 * behind, which matters when calls are chained. Finished bitmaps leave through kopieerplaatje, to
 * the clipboard or to a file.
 */
#include "core/tekenhulp.h"

#include <QClipboard>
#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "core/base/codepage.h"
#include "core/numbertext.h"
#include "core/base/errors.h"
#include "core/fileio.h"
#include "core/toeval.h"
#include "platform/fonts.h"
#include "platform/jpeg.h"

namespace {

constexpr int pixelgrens = 16000;
// Least advance in pixels for an ordinary character, so that very narrow ones do not run together.
constexpr int minstetekenbreedte = 4;
constexpr int aantalballen = 1000;
// Half the box of a ball: a circle fills 8 by 8 pixels, a square is drawn one pixel smaller on
// each side, 6 by 6.
constexpr int balstraal = 4;
constexpr int jpegkwaliteit = 90;
constexpr int maxpunten = 1000;  // bounds the dots of `tekstinpassen`

// Code-page bytes with a meaning of their own in captions.
constexpr int cppijllinks = 128;
constexpr int cppijlrechts = 129;
constexpr int cpwortel = 130;
constexpr int cpstreepboven = 131;
constexpr int cpphoed = 132;
constexpr int cpstreeptop = 174;

// The letters of the symbol font that the words name, as Unicode.
struct griekswoord {
    const char32_t* woord;
    char32_t letter;
};
constexpr griekswoord griekswoorden[] = {
    {U"mu", U'\u03BC'},  {U"sigma", U'\u03C3'}, {U"alfa", U'\u03B1'}, {U"pi", U'\u03C0'},
    {U"beta", U'\u03B2'}, {U"gamma", U'\u03C7'}, {U"teta", U'\u03B8'}, {U"som", U'\u03A3'},
    {U"rho", U'\u03C1'}, {U"eps", U'\u03B5'},
};

// Characters of a SYMBOL field by their number in the symbol font.
struct symboolnummer {
    // Kept as text because it is searched for inside the raw text of the field, not compared as a
    // number.
    const char32_t* nummer;
    char32_t teken;
};
constexpr symboolnummer symboolnummers[] = {
    {U"172", U'\u2190'},
    {U"174", U'\u2192'},
    {U"214", U'\u221A'},
};

// Gives whole code points, so that an index or a pop_back in the callers handles one code point
// and never part of a UTF-8 sequence.
std::u32string naarucs4(const std::string& utf8)
{
    const QList<uint> c = QString::fromStdString(utf8).toUcs4();
    return std::u32string(c.begin(), c.end());
}

std::string naarutf8(const std::u32string& s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size())).toStdString();
}

std::string naarutf8(char32_t c) { return naarutf8(std::u32string(1, c)); }

// Captions arrive as UTF-8, so a marker byte has already become some Unicode character; mapping it
// back to the code page lets it be compared with the cp constants.
int cpbyte(char32_t c) { return unicodenaarcp(c); }

} // namespace

// ---- Formula captions ----

std::vector<tsymbooldeel> ontleedsymbooltekst(const std::string& tekst)
{
    const std::u32string u = naarucs4(tekst);
    const size_t n = u.size();
    std::vector<tsymbooldeel> delen;
    size_t i = 0;
    while (i < n) {
        const char32_t c = u[i];
        if (c == U'{' && i + 1 < n && u[i + 1] == U'\\') {
            // A word ends at a blank or "}", which goes with it.
            size_t j = i + 2;
            while (j < n && u[j] != U' ' && u[j] != U'}')
                ++j;
            const std::u32string woord = u.substr(i + 2, j - i - 2);
            i = std::min(n, j + 1);
            if (woord == U"sup") {
                delen.push_back({tsymbooldeel::superschrift});
            } else if (woord == U"sub") {
                delen.push_back({tsymbooldeel::subschrift});
            } else if (woord == U"bar") {
                // The barred character is taken here together with its brace, so "{\bar x}" gives
                // one part and no groepeinde. With nothing after the word, no part is made.
                if (i < n) {
                    delen.push_back({tsymbooldeel::metstreep, u[i]});
                    i = std::min(n, i + 2);  // the closing brace goes with it
                }
            } else {
                // An unknown word matches no entry and adds nothing, but its text has been
                // skipped, so unsupported markup does not show up in the caption.
                for (const griekswoord& g : griekswoorden)
                    if (woord == g.woord)
                        delen.push_back({tsymbooldeel::grieks, g.letter});
            }
        } else if (c == U'{' && i + 1 < n && u[i + 1] == U'{') {
            // A field runs up to and including its third closing brace.
            size_t j = i;
            int sluit = 0;
            // Braces are counted by closings only, whatever the nesting; a field with fewer than
            // three closings takes the rest of the text with it.
            while (j < n && sluit < 3)
                if (u[j++] == U'}')
                    ++sluit;
            const std::u32string veld = u.substr(i, j - i);
            i = j;
            // The first number of the table found anywhere in the field wins, hence the break: one
            // field gives at most one sign. A field without a listed number disappears.
            for (const symboolnummer& s : symboolnummers)
                if (veld.find(s.nummer) != std::u32string::npos) {
                    delen.push_back({tsymbooldeel::symboolteken, s.teken});
                    break;
                }
        } else if (c == U'{' && i + 1 < n && cpbyte(u[i + 1]) == cpphoed) {
            delen.push_back({tsymbooldeel::phoed, U'p'});
            // Skips three characters: the opening brace, the hat marker and the character after
            // it, which is where the closing brace stands.
            i = std::min(n, i + 3);
        } else if (c == U'}') {
            delen.push_back({tsymbooldeel::groepeinde});
            ++i;
        } else {
            // An opening brace that starts none of the forms above also ends up here and is kept
            // as an ordinary character.
            switch (cpbyte(c)) {
            case cppijllinks: delen.push_back({tsymbooldeel::pijllinks}); break;
            case cppijlrechts: delen.push_back({tsymbooldeel::pijlrechts}); break;
            case cpwortel: delen.push_back({tsymbooldeel::wortel}); break;
            case cpstreepboven: delen.push_back({tsymbooldeel::streepboven}); break;
            case cpstreeptop: delen.push_back({tsymbooldeel::streeptop}); break;
            default: delen.push_back({tsymbooldeel::gewoon, c}); break;
            }
            ++i;
        }
    }
    return delen;
}

namespace {

// The characters that have a sub- or superscript form, and those forms.
constexpr std::u32string_view kleinvan = U"0123456789+-=()n";
// One form fewer than kleinvan has characters: "n", at index 15, has a superscript but no
// subscript. The order must match kleinvan, because the index is shared.
constexpr std::u32string_view subschriften =
    U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089\u208A\u208B\u208C\u208D\u208E";
constexpr std::u32string_view superschriften =
    U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B\u207C\u207D\u207E\u207F";

// c in the form of `vormen`, or c where it has none.
char32_t alsklein(char32_t c, std::u32string_view vormen)
{
    const size_t i = kleinvan.find(c);
    // Testing against the size of vormen covers two cases at once: a character not in kleinvan
    // (npos is larger than any size) and "n" as a subscript, where 15 is not below 15. Both come
    // back unchanged.
    return i < vormen.size() ? vormen[i] : c;
}

// A combining mark, which in Unicode follows the character it sits on; it is therefore added after
// the letter.
constexpr char32_t overline = U'\u0305';

} // namespace

std::string symbooltekstalsunicode(const std::string& tekst)
{
    // The modes and the pending bar work as flags set by one part and used by later ones. A root
    // followed by x gives the root sign, x and then the overline, the flag being cleared once an
    // ordinary character has taken it.
    std::u32string uit;
    enum { geen, sub, sup } modus = geen;
    bool streepvolgt = false;
    auto voegtoe = [&](char32_t c) {
        uit += modus == sub ? alsklein(c, subschriften) : modus == sup ? alsklein(c, superschriften) : c;
        if (streepvolgt) {
            uit += overline;
            streepvolgt = false;
        }
    };
    for (const tsymbooldeel& d : ontleedsymbooltekst(tekst)) {
        switch (d.s) {
        case tsymbooldeel::gewoon: voegtoe(d.teken); break;
        case tsymbooldeel::grieks:
        case tsymbooldeel::symboolteken: uit += d.teken; break;
        case tsymbooldeel::metstreep: uit += d.teken; uit += overline; break;
        case tsymbooldeel::phoed: uit += U"p\u0302"; break;
        case tsymbooldeel::pijllinks: uit += U'\u2190'; break;
        case tsymbooldeel::pijlrechts: uit += U'\u2192'; break;
        case tsymbooldeel::wortel: uit += U'\u221A'; streepvolgt = true; break;
        case tsymbooldeel::streepboven:
        case tsymbooldeel::streeptop: streepvolgt = true; break;
        case tsymbooldeel::superschrift: modus = sup; break;
        case tsymbooldeel::subschrift: modus = sub; break;
        case tsymbooldeel::groepeinde: modus = geen; break;
        }
    }
    return naarutf8(uit);
}

void tekensymbooltekst(int x, int y, TCanvas& canvas, int& eindx, const std::string& tekst)
{
    // Putting this back at the end also repairs the size when a sub- or superscript is never
    // closed.
    const TFont bewaard = canvas.Font;
    // Measured once, in the starting font. The shift h3 must not be recomputed after the size
    // drops, or the way back would differ from the way out: with hh = 16 the text moves 5 pixels
    // up and later exactly 5 down.
    const int hh = canvas.TextHeight("h");
    const int h2 = hh / 2, h3 = hh / 3;
    const int w = canvas.TextWidth("w");
    enum { geen, sub, sup } modus = geen;
    auto lijn = [&](int ax, int ay, int bx, int by) {
        canvas.MoveTo(ax, ay);
        canvas.LineTo(bx, by);
    };
    // Marks over the next character are drawn after it, so that the
    // character's background cannot wipe them out.
    std::vector<std::vector<QPoint>> straks;
    auto tekenstraks = [&] {
        for (const std::vector<QPoint>& p : straks)
            canvas.Polyline(p);
        straks.clear();
    };
    for (const tsymbooldeel& d : ontleedsymbooltekst(tekst)) {
        // Only parts that put down a character release the waiting marks. A change of mode or an
        // arrow leaves them waiting, so a bar can still reach the character behind it.
        const bool teken = d.s == tsymbooldeel::gewoon || d.s == tsymbooldeel::grieks ||
                           d.s == tsymbooldeel::symboolteken || d.s == tsymbooldeel::metstreep ||
                           d.s == tsymbooldeel::phoed;
        switch (d.s) {
        case tsymbooldeel::gewoon: {
            const std::string t = naarutf8(d.teken);
            canvas.TextOut(x, y, t);
            x += std::max(canvas.TextWidth(t), minstetekenbreedte);
            break;
        }
        case tsymbooldeel::superschrift:
            y -= h3;
            canvas.Font.Size -= 1;
            modus = sup;
            break;
        case tsymbooldeel::subschrift:
            y += h3;
            canvas.Font.Size -= 1;
            modus = sub;
            break;
        case tsymbooldeel::groepeinde:
            // Reverses the shift of the current mode only; a brace without an open mode leaves
            // position and size alone. That matters because a Greek word closed by a blank and a
            // brace also yields a groepeinde.
            if (modus == sub)
                y -= h3;
            else if (modus == sup)
                y += h3;
            if (modus != geen)
                canvas.Font.Size += 1;
            modus = geen;
            break;
        case tsymbooldeel::grieks: {
            // The letter stands on the baseline of the text around it.
            const TFont tekstfont = canvas.Font;
            const int stijging = canvas.TextMetrics().Ascent;
            canvas.Font = symboolfont();
            canvas.Font.Color = tekstfont.Color;
            const std::string t = naarutf8(d.teken);
            canvas.TextOut(x, y + stijging - canvas.TextMetrics().Ascent, t);
            x += canvas.TextWidth(t);
            canvas.Font = tekstfont;
            break;
        }
        case tsymbooldeel::symboolteken: {
            const std::string t = naarutf8(d.teken);
            canvas.TextOut(x, y, t);
            x += canvas.TextWidth(t);
            break;
        }
        case tsymbooldeel::metstreep: {
            const std::string t = naarutf8(d.teken);
            canvas.TextOut(x, y, t);
            const int b = canvas.TextWidth(t);
            // The bar needs a thicker pen; the old width goes back at once because later arrows
            // and marks use the same pen.
            const int dikte = canvas.Pen.Width;
            canvas.Pen.Width = 2;
            lijn(x - 1, y, x + b + 1, y);
            canvas.Pen.Width = dikte;
            x += b;
            break;
        }
        case tsymbooldeel::phoed: {
            const int wp = canvas.TextWidth("p");
            canvas.TextOut(x, y, "p");
            canvas.MoveTo(x, y + 2);
            canvas.LineTo(x + wp / 2, y);
            canvas.LineTo(x + wp, y + 2);
            x += wp;
            break;
        }
        case tsymbooldeel::pijllinks:
            lijn(x, y + h2, x + 5, y);
            lijn(x, y + h2, x + 5, y + 2 * h2);
            lijn(x, y + h2, x + 2 * w, y + h2);
            x += 2 * w + 2;
            break;
        case tsymbooldeel::pijlrechts:
            // Moves to the tip first and draws back from there. Both arrows advance 2 * w + 2 in
            // total.
            x += 2 * w;
            lijn(x, y + h2, x - 5, y);
            lijn(x, y + h2, x - 5, y + 2 * h2);
            lijn(x, y + h2, x - 2 * w, y + h2);
            x += 2;
            break;
        case tsymbooldeel::wortel:
            // The roof of the root spans from x + w to x + 2 * w. Moving x by only w puts the next
            // character under it.
            straks.push_back({{x, y + 3}, {x + w / 2, y + 2 * h2}, {x + w, y - 1}, {x + 2 * w, y - 1}});
            x += w;
            break;
        case tsymbooldeel::streepboven: straks.push_back({{x, y - 1}, {x + w, y - 1}}); break;
        case tsymbooldeel::streeptop: straks.push_back({{x - 1, y + 2}, {x + w, y + 2}}); break;
        }
        if (teken)
            tekenstraks();
    }
    // Marks at the end of the caption have no character after them and would otherwise be lost.
    tekenstraks();
    canvas.Font = bewaard;
    eindx = x;
}

// ---- Frames and lines ----

void tekenkader(const TRect& r, TCanvas& canvas)
{
    // Only the pen colour is put back; the width stays at 1 for the caller.
    const TColor pen = canvas.Pen.Color;
    canvas.Pen.Width = 1;
    if (canvas.Brush.Color != clWhite) {
        canvas.Pen.Color = clBtnShadow;
        canvas.MoveTo(r.Left, r.Bottom);
        canvas.LineTo(r.Left, r.Top);
        canvas.LineTo(r.Right, r.Top);
        canvas.LineTo(r.Right, r.Bottom);
        // The last side continues from the pen position left by the previous LineTo, so the colour
        // must change here and not earlier: three sides get the shadow colour and the bottom one
        // black.
        canvas.Pen.Color = clBlack;
        canvas.LineTo(r.Left, r.Bottom);
    } else {
        canvas.Pen.Color = clBlack;
        tekenrechthoek(r.Left, r.Top, r.Right, r.Bottom, canvas);
    }
    canvas.Pen.Color = pen;
}

void tekenrechthoek(int x1, int y1, int x2, int y2, TCanvas& canvas)
{
    // The first point is repeated because a polyline does not close itself.
    canvas.Polyline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// Clips in y only; x is not limited. The band includes both limits, which may be given in either
// order. Example: (0,0) to (100,50) in the band 10 to 30 first starts at (20,10), then ends at x =
// 20 + 20 * 80 / 40 = 60, y = 30.
void tekenlijnbinnen(int x1, int y1, int x2, int y2, int laagste, int hoogste, TCanvas& canvas)
{
    if (laagste > hoogste)
        std::swap(laagste, hoogste);
    if ((y1 < laagste && y2 < laagste) || (y1 > hoogste && y2 > hoogste))
        return;
    // With y1 the smaller, only the start can lie below the band and only the end above it, so one
    // test for each is enough.
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Whole-pixel interpolation along the segment; the ends differ in y
    // whenever one lies outside the band and the other not.
    if (y1 < laagste) {
        // The product is taken in 64 bits, as a long segment far outside the band could overflow
        // an int. A horizontal line never gets here, so the divisor is not zero.
        x1 += int(int64_t(laagste - y1) * (x2 - x1) / (y2 - y1));
        y1 = laagste;
    }
    if (y2 > hoogste) {
        x2 = x1 + int(int64_t(hoogste - y1) * (x2 - x1) / (y2 - y1));
        y2 = hoogste;
    }
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void verwissel(int& a, int& b) { std::swap(a, b); }

int32_t begrensint(ext x)
{
    // Written as a negation so that NaN, for which every comparison is false, also lands on the
    // lower limit instead of reaching rondaf.
    if (!(x >= -pixelgrens))
        return -pixelgrens;
    if (x >= pixelgrens)
        return pixelgrens;
    return rondaf(x);
}

// ---- Titles and text ----

void tekentitel(TBitmap& bitmap, const std::string& tekst, int& hoogte)
{
    if (tekst.empty()) {
        // The caller reads the height to place what comes below, so an empty title must set it to
        // zero.
        hoogte = 0;
        return;
    }
    TCanvas& c = bitmap.Canvas();
    const TFont bewaard = c.Font;
    // The font must be set before measuring, or height and centring would belong to another font.
    // A title wider than the bitmap gets a negative start and loses text on both sides.
    c.Font = grootfont();
    hoogte = c.TextHeight(tekst);
    c.TextOut((bitmap.Width() - c.TextWidth(tekst)) / 2, 0, tekst);
    c.Font = bewaard;
}

void tekenkoptekst(TCanvas& doel, int breedte, int hoogte, TBitmap& bitmap, const std::string& tekst)
{
    constexpr int koptekstgrootte = 17;
    bitmap.SetSize(breedte, hoogte);
    TCanvas& c = bitmap.Canvas();
    // Font and brush go back afterwards, so the bitmap keeps the picture but not the red bold
    // style.
    const TFont font = c.Font;
    const TBrush penseel = c.Brush;
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, breedte, hoogte});
    c.Font.Style |= fsBold;
    c.Font.Color = clRed;
    c.Font.Size = koptekstgrootte;
    c.TextOut((breedte - c.TextWidth(tekst)) / 2, hoogte / 3, tekst);
    c.Font = font;
    c.Brush = penseel;
    doel.Draw(0, 0, bitmap.Image());
}

void wisbitmap(int breedte, int hoogte, TBitmap& bitmap)
{
    bitmap.SetSize(breedte, hoogte);
    TCanvas& c = bitmap.Canvas();
    // The white solid brush stays set on the canvas after the call.
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, breedte, hoogte});
}

void tekenschuinetekst(TCanvas& canvas, int x, int y, const std::string& tekst, int hoek)
{
    const TFont font = canvas.Font;
    const TBrushStyle stijl = canvas.Brush.Style;
    // Orientation counts tenths of a degree: hoek = 90 becomes 900.
    canvas.Font.Orientation = hoek * 10;
    // A clear brush keeps the text from painting a background box over what is already there.
    canvas.Brush.Style = bsClear;
    canvas.TextOut(x, y, tekst);
    canvas.Font = font;
    canvas.Brush.Style = stijl;
}

// The width is measured in the current font of the canvas, so that must be set first. With letters
// 10 wide, dots 4 and breedte 45, "abcdefgh" is cut to "abcd", loses one more to make room, and
// gets dots up to 42 pixels: "abc...". The result is written last, so it may be the same string as
// tekst.
void tekstinpassen(const std::string& tekst, TCanvas& canvas, int breedte, std::string& resultaat)
{
    if (canvas.TextWidth(tekst) <= breedte) {
        resultaat = tekst;
        return;
    }
    // Whole characters come off, never half a UTF-8 sequence.
    std::u32string u = naarucs4(tekst);
    while (!u.empty() && canvas.TextWidth(naarutf8(u)) > breedte)
        u.pop_back();
    if (!u.empty())
        u.pop_back();
    std::string t = naarutf8(u);
    // The limit on the count ends the loop even if a dot has no width in this font.
    for (int i = 0; i < maxpunten && canvas.TextWidth(t + ".") < breedte; ++i)
        t += '.';
    resultaat = t;
}

// ---- Pictures ----

void tekenballenvaas(int bovenmarge, const std::string& titel, TBitmap& bitmap, ext p, int breedte,
                     int hoogte, TColor anderekleur, TColor kanskleur, TColor randkleur, bool rond)
{
    constexpr int titelgrootte = 11;
    constexpr int titelmarge = 10;
    constexpr int randdikte = 5;
    bitmap.SetSize(breedte, hoogte);
    TCanvas& c = bitmap.Canvas();
    const TFont font = c.Font;
    c.Brush = {clWhite, bsSolid};
    c.FillRect({0, 0, breedte, hoogte});
    // Zero means no margin of its own and gives a tenth of the height.
    int boven = bovenmarge != 0 ? bovenmarge : hoogte / 10;
    if (!titel.empty()) {
        c.Font.Size = titelgrootte;
        c.Font.Style |= fsBold;
        c.Font.Color = clBlue;
        c.TextOut(breedte - c.TextWidth(titel) - titelmarge, titelmarge, titel);
        // Measured while the title font is still set. The title starts 10 pixels down, so 15
        // leaves 5 free below it, and a larger margin from the caller still wins.
        boven = std::max(boven, c.TextHeight("H") + 15);
    }
    const int links = breedte / 20, rechts = 19 * breedte / 20, onder = 9 * hoogte / 10;
    c.Pen = {randkleur, randdikte, psSolid};
    c.Polyline({{links, onder}, {links, boven}, {rechts, boven}, {rechts, onder}, {links, onder}});

    c.Pen = {clBlack, 1, psSolid};
    // At the left and top, 9 is the frame thickness of 5 plus the ball radius of 4: for breedte
    // 400 the frame line is at 20 and the leftmost ball edge at 25.
    const int xlaag = links + 9, xhoog = rechts - 4;
    const int ylaag = boven + 9, yhoog = onder - 4;
    // An urn too small to hold a ball stays empty.
    if (xhoog > xlaag && yhoog > ylaag) {
        for (int i = 0; i < aantalballen; ++i) {
            // The test above makes both differences positive; a negative one would turn into a
            // huge unsigned number here.
            const int x = xlaag + int(trekgeheel(uint32_t(xhoog - xlaag)));
            const int y = ylaag + int(trekgeheel(uint32_t(yhoog - ylaag)));
            const ext u = trekuniform();
            // Each ball makes its own draw, so the number in kanskleur varies from picture to
            // picture instead of being a fixed share.
            c.Brush.Color = p >= u ? kanskleur : anderekleur;
            if (rond)
                c.Ellipse(x - balstraal, y - balstraal, x + balstraal, y + balstraal);
            else
                c.Rectangle(x - balstraal + 1, y - balstraal + 1, x + balstraal - 1, y + balstraal - 1);
        }
    }
    // The canvas is left with a thin black pen, a white brush and black text, not with the
    // settings it had; only the other font properties return.
    c.Pen = {clBlack, 1, psSolid};
    c.Font = font;
    c.Font.Color = clBlack;
    c.Brush = {clWhite, bsSolid};
}

bool kopieerplaatje(TBitmap& bron, int breedte, int hoogte, const std::string& bestandsnaam, bool jpeg)
{
    breedte = std::max(0, breedte);
    hoogte = std::max(0, hoogte);
    // A negative size was raised to zero above, so it ends here as a failure too.
    if (breedte == 0 || hoogte == 0)
        return false;
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    if (beeld.isNull())
        return false;
    // Filled first, so that parts the source does not cover come out white rather than with
    // undefined content.
    beeld.fill(Qt::white);
    {
        // The inner block ends the painter before the image is copied or saved.
        QPainter p(&beeld);
        p.drawImage(QPoint(0, 0), bron.Image(), QRect(0, 0, breedte, hoogte));
    }
    // An empty name selects the clipboard, and then jpeg plays no part.
    if (bestandsnaam.empty()) {
        QClipboard* klembord = QGuiApplication::clipboard();
        if (!klembord)
            return false;
        klembord->setImage(beeld);
        return true;
    }
    std::vector<uint8_t> data;
    if (jpeg) {
        data = schrijfjpeg(beeld, jpegkwaliteit);
    } else {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        if (buffer.open(QIODevice::WriteOnly) && beeld.save(&buffer, "BMP"))
            data.assign(bmp.begin(), bmp.end());
    }
    // An empty buffer is the sign of failure for both formats. Encoding is finished in memory
    // before the file is touched, so a failed encoding leaves an existing file as it was.
    if (data.empty())
        return false;
    try {
        MemoryStream s;
        s.write(data.data(), data.size());
        schrijfbestand(bestandsnaam, s);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

// ---- Fruit machine records ----

tschijf::tschijf(std::string naam, int32_t aantal1, int32_t aantal2, int32_t aantal3)
    : naam(std::move(naam)), aantal1(aantal1), aantal2(aantal2), aantal3(aantal3), plaatje(64, 20)
{
}
