/*
 * Draws on off-screen bitmaps with the helpers under test, then reads pixels, ink bounds and the
 * canvas state back. Symbol text is checked in three layers: the split into parts, the plain
 * Unicode form, and the drawing with the x position where it ends. Expected widths are measured at
 * run time with the font and size the helper should use, so they don't depend on fixed glyph
 * sizes. The urn test depends on the global randseed and sets it before the pictures it compares.
 */
#include "core/tekenhulp.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "core/toeval.h"
#include "platform/fonts.h"
#include "tests/platform/beeldhulp.h"

namespace {

using D = tsymbooldeel;

// Scans for one pixel that equals the colour exactly. A blended edge pixel does not count, so a
// hit means that at least one pixel has the full colour.
bool heeftkleur(const QImage& beeld, TColor kleur)
{
    const QRgb gezocht = kleurvanbgr(kleur).rgb();
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) == gezocht)
                return true;
    return false;
}

// A bitmap that shows only ink: white, no text background.
struct tekenvel {
    TBitmap b;
    explicit tekenvel(int w = 200, int h = 60) : b(w, h)
    {
        b.Canvas().Brush.Style = bsClear;
        b.Canvas().Font.Name = "Arial";
        b.Canvas().Font.Size = 10;
    }
    // The reference points into b, so the tekenvel must outlive every use of it.
    TCanvas& c() { return b.Canvas(); }
};

// Measures on a canvas of its own, so a font left behind by the drawing under test cannot change
// the expected width.
int breedte(const std::string& t, int grootte, const char* naam = "Arial")
{
    TCanvas m;
    m.Font.Name = naam;
    m.Font.Size = grootte;
    return m.TextWidth(t);
}

// With the C++ escapes removed this holds four opening and four closing braces. Tests append "25"
// to see that normal text resumes after the field.
const std::string veld214 = "{{\\field{\\*\\fldinst SYMBOL 214 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";

} // namespace

// The result is a flat list of parts, not a tree: a subscript stays in force until a groepeinde
// part, and a group left open simply has none.
TEST(SymboolTekst, MarkUpSplitsIntoWhatIsDrawn)
{
    struct geval {
        std::string tekst;
        std::vector<D> delen;
    };
    // Words need a brace and a backslash, but some single characters are instructions too: € and
    // U+0081 are arrows, ‚ a root, ® and ƒ bars, „ a p with a hat. The word gamma yields χ. An
    // unknown word vanishes together with its brace, while a brace without a backslash, as in
    // "b{", is ordinary text.
    const std::vector<geval> gevallen = {
        {"X{\\sub 1}+X{\\sub 2}",
         {{D::gewoon, 'X'}, {D::subschrift}, {D::gewoon, '1'}, {D::groepeinde}, {D::gewoon, '+'}, {D::gewoon, 'X'},
          {D::subschrift}, {D::gewoon, '2'}, {D::groepeinde}}},
        {"{\\sigma}", {{D::grieks, U'σ'}}},
        // The blank ends the word; the brace after it ends no group.
        {"{\\sigma }", {{D::grieks, U'σ'}, {D::groepeinde}}},
        {"{\\gamma}{\\sup 2}", {{D::grieks, U'χ'}, {D::superschrift}, {D::gewoon, '2'}, {D::groepeinde}}},
        {"{\\mu}{\\alfa}{\\pi}{\\beta}{\\teta}{\\som}{\\rho}{\\eps}",
         {{D::grieks, U'μ'}, {D::grieks, U'α'}, {D::grieks, U'π'}, {D::grieks, U'β'}, {D::grieks, U'θ'},
          {D::grieks, U'Σ'}, {D::grieks, U'ρ'}, {D::grieks, U'ε'}}},
        {"( ®x - 3)",
         {{D::gewoon, '('}, {D::gewoon, ' '}, {D::streeptop}, {D::gewoon, 'x'}, {D::gewoon, ' '}, {D::gewoon, '-'},
          {D::gewoon, ' '}, {D::gewoon, '3'}, {D::gewoon, ')'}}},
        // The field ends at its third closing brace; the fourth ends no group.
        {veld214 + "25", {{D::symboolteken, U'√'}, {D::groepeinde}, {D::gewoon, '2'}, {D::gewoon, '5'}}},
        {"{{\\field{\\*\\fldinst SYMBOL 172 }}}{{x 174}}}", {{D::symboolteken, U'←'}, {D::symboolteken, U'→'}}},
        {"{{geen nummer}}}a", {{D::gewoon, 'a'}}},
        {"{\\bar X}y", {{D::metstreep, 'X'}, {D::gewoon, 'y'}}},
        {"{„}q", {{D::phoed, 'p'}, {D::gewoon, 'q'}}},
        {"{\\onbekend}a{b", {{D::gewoon, 'a'}, {D::gewoon, '{'}, {D::gewoon, 'b'}}},
        {"€a\u0081b‚cƒd", {{D::pijllinks}, {D::gewoon, 'a'}, {D::pijlrechts}, {D::gewoon, 'b'}, {D::wortel},
                          {D::gewoon, 'c'}, {D::streepboven}, {D::gewoon, 'd'}}},
        // Text that ends inside a word or a field.
        {"{\\sub", {{D::subschrift}}},
        {"{\\bar ", {}},
        {"{{\\field SYMBOL 214", {{D::symboolteken, U'√'}}},
    };
    for (const geval& g : gevallen)
        EXPECT_EQ(ontleedsymbooltekst(g.tekst), g.delen) << g.tekst;
}

// The bar and the hat become combining marks, which in Unicode follow their letter. So ® stands
// before the x in the source, but U+0305 comes after it in the result. A group end that closes
// nothing leaves no trace: "{\mu } <> 0" keeps only the blank that follows the brace.
TEST(SymboolTekst, PlainUnicodeForm)
{
    const std::pair<std::string, std::string> gevallen[] = {
        {"X{\\sub 1}+X{\\sub 2}", "X₁+X₂"},
        {"{\\gamma}{\\sup 2}", "χ²"},
        {"H{\\sub 0} : {\\mu } <> 0", "H₀ : μ <> 0"},
        {"{\\bar x}", "x\u0305"},
        {"( ®x - 3)", "( x\u0305 - 3)"},
        {"‚n", "√n\u0305"},
        {veld214 + "25", "√25"},
        {"{„}", "p\u0302"},
        {"€ \u0081", "← →"},
    };
    for (const auto& [tekst, unicode] : gevallen)
        EXPECT_EQ(symbooltekstalsunicode(tekst), unicode) << tekst;
}

TEST(SymboolTekst, SubscriptsAreSmallerAndLoweredAndEndXFollowsTheText)
{
    tekenvel v;
    int eind = 0;
    tekensymbooltekst(10, 20, v.c(), eind, "X{\\sub 1}+X{\\sub 2}");
    // Each character advances by its own width, with a minimum of 4 pixels. A subscript is
    // measured one point smaller, at 9 instead of 10.
    auto w = [](const std::string& t, int grootte) { return std::max(breedte(t, grootte), 4); };
    // The sum is taken character by character because the width of the whole string in one font
    // would miss the change of size.
    EXPECT_EQ(eind, 10 + w("X", 10) + w("1", 9) + w("+", 10) + w("X", 10) + w("2", 9));
    EXPECT_EQ(v.c().Font.Size, 10);

    // The same digit plain and as a subscript: lowered by a third of the height of "h".
    const int h3 = v.c().TextHeight("h") / 3;
    // Each digit gets a bitmap of its own, so that the ink bounds cover that digit alone.
    tekenvel gewoon, sub, sup;
    gewoon.c().TextOut(10, 20, "1");
    tekensymbooltekst(10, 20, sub.c(), eind, "{\\sub 1}");
    tekensymbooltekst(10, 20, sup.c(), eind, "{\\sup 1}");
    const QRect g = inkt(gewoon.b.Image()), s = inkt(sub.b.Image()), p = inkt(sup.b.Image());
    // One pixel of play, because a smaller glyph may start on a slightly different row within its
    // cell.
    EXPECT_NEAR(s.top() - g.top(), h3, 1);
    EXPECT_NEAR(g.top() - p.top(), h3, 1);
    // Less than height + 1 means at most as tall: one point less in size need not cost a whole row
    // of ink.
    EXPECT_LT(s.height(), g.height() + 1);
}

// Restoring the font may not depend on reaching a group end. The second text stops inside two
// nested superscripts and a Greek letter, so the text runs out with several font changes pending.
// The whole TFont is compared, not just the size.
TEST(SymboolTekst, FontIsKeptEvenWhenAGroupIsLeftOpen)
{
    tekenvel v;
    const TFont voor = v.c().Font;
    int eind = 0;
    tekensymbooltekst(0, 0, v.c(), eind, "X{\\sub 1");
    EXPECT_EQ(v.c().Font, voor);
    tekensymbooltekst(0, 0, v.c(), eind, "{\\sup {\\sup {\\sigma ");
    EXPECT_EQ(v.c().Font, voor);
}

TEST(SymboolTekst, GreekLettersBarsArrowsAndRoots)
{
    int eind = 0;
    {
        tekenvel v;
        tekensymbooltekst(10, 20, v.c(), eind, "{\\sigma}");
        // Greek letters use the Symbol font at 12 points, although the text around them is Arial
        // 10.
        EXPECT_EQ(eind, 10 + breedte("σ", 12, "Symbol"));
        EXPECT_FALSE(inkt(v.b.Image()).isEmpty());
    }
    {
        // The bar lies on the top row of the character, one pixel wider on each side.
        tekenvel v;
        tekensymbooltekst(10, 20, v.c(), eind, "{\\bar X}");
        const int wx = breedte("X", 10);
        // The overhang of the bar does not count in the advance, so the next character starts
        // where it would without a bar.
        EXPECT_EQ(eind, 10 + wx);
        // The X covers columns 10 up to 10 + wx - 1, so columns 9 and 10 + wx can only be black
        // through the overhang.
        EXPECT_EQ(pixel(v.b, 9, 20), clBlack);
        EXPECT_EQ(pixel(v.b, 10 + wx, 20), clBlack);
    }
    {
        tekenvel v;
        tekensymbooltekst(10, 20, v.c(), eind, "€");
        const int w = v.c().TextWidth("w"), h2 = v.c().TextHeight("h") / 2;
        // The arrow is drawn with lines and not as a glyph: it advances by two widths of "w" plus
        // 2 pixels, and its shaft lies at half the height of "h".
        EXPECT_EQ(eind, 10 + 2 * w + 2);
        EXPECT_EQ(pixel(v.b, 12, 20 + h2), clBlack);  // the shaft
        const QRect r = inkt(v.b.Image());
        EXPECT_EQ(r.left(), 10);
        EXPECT_EQ(r.top(), 20);
    }
    {
        // The root sign covers the next character: its bar runs over it and
        // survives the character's opaque background, as does a bar (®).
        tekenvel v;
        // With a solid brush, text paints its background. A bar drawn before its character would
        // be wiped out, so this setting tests the order of drawing.
        v.c().Brush.Style = bsSolid;
        tekensymbooltekst(10, 20, v.c(), eind, "‚n");
        const int w = v.c().TextWidth("w");
        EXPECT_EQ(eind, 10 + w + std::max(breedte("n", 10), 4));
        // The bar of the root lies one row above the text top of 20. The ® bar below lies inside
        // the character cell, two rows under its top of 40.
        EXPECT_EQ(pixel(v.b, 10 + w + 2, 19), clBlack);
        tekensymbooltekst(10, 40, v.c(), eind, "®x");
        EXPECT_EQ(pixel(v.b, 12, 42), clBlack);
    }
    {
        tekenvel v;
        tekensymbooltekst(10, 20, v.c(), eind, veld214 + "25");
        // The root from a field is a character in the text font, measured in Arial 10, unlike the
        // drawn sign for ‚. The stray group end after it leaves the digits at full size.
        EXPECT_EQ(eind, 10 + breedte("√", 10) + breedte("2", 10) + breedte("5", 10));
    }
}

// Results stay within -16000 to 16000. Converting 1e30, an infinity or NaN straight to int32_t is
// undefined in C++, so these need an answer before the conversion; NaN gets the lower limit.
TEST(TekenHulp, BegrensintRoundsHalfToEvenAndClamps)
{
    const std::pair<ext, int32_t> gevallen[] = {
        {16000, 16000}, {-20000, -16000}, {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-0.4L, 0}, {15999.6L, 16000},
        {-16000, -16000}, {1e30L, 16000}, {std::numeric_limits<ext>::infinity(), 16000},
        {-std::numeric_limits<ext>::infinity(), -16000}, {std::numeric_limits<ext>::quiet_NaN(), -16000},
    };
    for (const auto& [x, i] : gevallen)
        EXPECT_EQ(begrensint(x), i) << double(x);
}

// The band runs from row 10 up to but not including row 30. Direction matters: a line from 30 up
// to 10 without its last pixel would cover rows 11 to 30, yet the upward case must give the same
// rows 10 to 29 as the downward one.
TEST(TekenHulp, LineInsideBandIsCutToIt)
{
    struct geval {
        int x1, y1, x2, y2;
        QRect inkt;  // empty: nothing drawn
    };
    const geval gevallen[] = {
        {2, 20, 30, 20, QRect(2, 20, 28, 1)},     // inside: whole, less the last pixel
        {5, 0, 5, 45, QRect(5, 10, 1, 20)},       // crossing: only rows 10..29
        {5, 45, 5, 0, QRect(5, 10, 1, 20)},       // the same, given the other way round
        {0, 0, 20, 5, QRect()},                   // wholly above
        {0, 35, 20, 48, QRect()},                 // wholly below
    };
    for (const geval& g : gevallen) {
        TBitmap b(40, 50);
        tekenlijnbinnen(g.x1, g.y1, g.x2, g.y2, 10, 30, b.Canvas());
        EXPECT_EQ(inkt(b.Image()), g.inkt) << g.x1 << "," << g.y1 << " " << g.x2 << "," << g.y2;
    }
    // A slanted line: (0,0)-(20,40) enters the band at (5,10) and leaves at (15,30).
    TBitmap b(40, 50);
    tekenlijnbinnen(0, 0, 20, 40, 10, 30, b.Canvas());
    const QRect r = inkt(b.Image());
    EXPECT_EQ(r.topLeft(), QPoint(5, 10));
    EXPECT_EQ(r.bottom(), 29);
    // On row 29, the last one drawn, the line is at x = 14.5, so either neighbouring column is
    // right.
    EXPECT_NEAR(r.right(), 15, 1);
}

TEST(TekenHulp, FrameIsBevelledOnColourAndPlainOnWhite)
{
    for (const TColor penseel : {clWhite, clYellow}) {
        TBitmap b(30, 30);
        TCanvas& c = b.Canvas();
        // An unusual pen shows what the helper leaves behind: the colour comes back, the width
        // ends at 1.
        c.Pen.Color = clRed;
        c.Pen.Width = 3;
        c.Brush.Color = penseel;
        tekenkader({5, 5, 20, 20}, c);
        EXPECT_EQ(c.Pen.Color, clRed);
        EXPECT_EQ(c.Pen.Width, 1);
        // The shadow colour goes through kleurvanbgr and back to bring it into the same form as a
        // colour read from a pixel.
        const TColor zijkant = penseel == clWhite ? clBlack : bgrvankleur(kleurvanbgr(clBtnShadow));
        EXPECT_EQ(pixel(b, 5, 12), zijkant);
        EXPECT_EQ(pixel(b, 12, 5), zijkant);
        // The right and bottom edges lie on 20 itself, so the rectangle's far corner is inclusive
        // here.
        EXPECT_EQ(pixel(b, 20, 12), zijkant);
        EXPECT_EQ(pixel(b, 12, 20), clBlack);
        EXPECT_EQ(pixel(b, 12, 12), clWhite);  // nothing filled
    }
}

TEST(TekenHulp, TextIsFittedIntoAWidthWithDots)
{
    TCanvas c;
    c.Font = kleinfont();
    const std::string tekst = "Gemiddelde waarde van de steekproef";
    std::string uit;
    tekstinpassen(tekst, c, c.TextWidth(tekst), uit);
    EXPECT_EQ(uit, tekst);

    const int w = c.TextWidth(tekst) / 2;
    tekstinpassen(tekst, c, w, uit);
    // For "Gem..." the last character that is no dot has index 2, which gives 6 - 2 - 1 = 3 dots.
    const size_t punten = uit.size() - uit.find_last_not_of('.') - 1;
    const std::string kern = uit.substr(0, uit.size() - punten);
    ASSERT_GT(punten, 0u);
    EXPECT_EQ(tekst.compare(0, kern.size(), kern), 0);
    EXPECT_LE(c.TextWidth(uit), w);
    // The dots fill the room that is left: one more would reach or pass the width.
    EXPECT_GE(c.TextWidth(uit + "."), w);
    // One character less than would fit.
    EXPECT_LE(c.TextWidth(tekst.substr(0, kern.size() + 1)), w);
    EXPECT_GT(c.TextWidth(tekst.substr(0, kern.size() + 2)), w);

    // Whole UTF-8 characters only, and no width at all gives an empty text.
    tekstinpassen("ëëëëëëëëëëëëëëëë", c, c.TextWidth("ëëëë"), uit);
    // QString replaces invalid UTF-8 on the way in, so a ë cut in half would not survive the round
    // trip.
    EXPECT_EQ(QString::fromStdString(uit).toStdString(), uit);
    EXPECT_EQ(uit.rfind("ëë", 0), 0u);
    tekstinpassen(tekst, c, 0, uit);
    EXPECT_EQ(uit, "");
}

TEST(TekenHulp, TitleIsCentredInTheLargeFontAndKeepsTheCanvasFont)
{
    TBitmap b(300, 80);
    b.Canvas().Font = kleinfont();
    // Starts at -1 to prove that h is written, even when there is no title to draw.
    int h = -1;
    tekentitel(b, "", h);
    EXPECT_EQ(h, 0);
    EXPECT_TRUE(inkt(b.Image()).isEmpty());

    tekentitel(b, "Histogram", h);
    TCanvas m;
    m.Font = grootfont();
    EXPECT_EQ(h, m.TextHeight("Histogram"));
    EXPECT_EQ(b.Canvas().Font, kleinfont());
    const QRect r = inkt(b.Image());
    // Centring goes by the text width, which includes blank columns beside the letters; hence 4
    // pixels of play on the ink.
    EXPECT_NEAR(r.center().x(), 150, 4);
    EXPECT_GE(r.top(), 0);
}

TEST(TekenHulp, HeadingAndWipe)
{
    TBitmap doel(200, 100), b;
    b.Canvas().Font = kleinfont();
    b.Canvas().Brush.Color = clAqua;
    // b is the work bitmap: it takes the width of the target, and the heading ends up on doel.
    tekenkoptekst(doel.Canvas(), 200, 100, b, "Welkom");
    EXPECT_EQ(b.Width(), 200);
    EXPECT_TRUE(heeftkleur(doel.Image(), clRed));
    EXPECT_EQ(b.Canvas().Font, kleinfont());
    EXPECT_EQ(b.Canvas().Brush.Color, clAqua);
    const QRect r = inkt(doel.Image());
    EXPECT_GE(r.top(), 100 / 3);
    // The text starts at row 33, and the 12 rows of play cover the blank space above the letters.
    EXPECT_LT(r.top(), 100 / 3 + 12);
    EXPECT_NEAR(r.center().x(), 100, 4);

    wisbitmap(50, 40, b);
    EXPECT_EQ(b.Width(), 50);
    EXPECT_TRUE(inkt(b.Image()).isEmpty());
}

TEST(TekenHulp, TurnedTextLeavesTheCanvasAsItWas)
{
    TBitmap b(60, 120);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clYellow;
    const TFont voor = c.Font;
    // At 90 degrees the text runs upwards from y = 100, so its ink stays above that row and is
    // taller than wide.
    tekenschuinetekst(c, 20, 100, "Frequentie", 90);
    EXPECT_EQ(c.Font, voor);
    EXPECT_EQ(c.Brush.Style, bsSolid);
    EXPECT_FALSE(heeftkleur(b.Image(), clYellow));  // transparent background
    const QRect r = inkt(b.Image());
    EXPECT_LE(r.bottom(), 100);
    EXPECT_GT(r.height(), r.width());
}

TEST(TekenHulp, UrnBallsTakeTheColourOfTheirProbability)
{
    TBitmap b;
    randseed = 2024;
    tekenballenvaas(0, "", b, 1, 300, 200, clLime, clRed, clBlack, true);
    // QImage shares its data until one side writes, so eerste keeps the first picture while b is
    // redrawn.
    const QImage eerste = b.Image();
    // The probability of 1 or 0 fixes every ball's colour, so these checks hold for any seed.
    EXPECT_TRUE(heeftkleur(eerste, clRed));
    EXPECT_FALSE(heeftkleur(eerste, clLime));
    EXPECT_EQ(b.Canvas().Pen, (TPen{clBlack, 1, psSolid}));

    tekenballenvaas(0, "Vaas", b, 0, 300, 200, clLime, clRed, clBlack, false);
    EXPECT_FALSE(heeftkleur(b.Image(), clRed));
    EXPECT_TRUE(heeftkleur(b.Image(), clLime));
    EXPECT_TRUE(heeftkleur(b.Image(), clBlue));  // the title

    // One generator, so one seed gives one picture.
    randseed = 2024;
    tekenballenvaas(0, "", b, 1, 300, 200, clLime, clRed, clBlack, true);
    // b held a titled urn in between, so equality also shows that nothing of an earlier picture
    // remains.
    EXPECT_EQ(b.Image(), eerste);

    // An urn without room for a ball draws its frame only.
    tekenballenvaas(0, "", b, 0.5L, 12, 12, clLime, clRed, clBlack, true);
    EXPECT_FALSE(heeftkleur(b.Image(), clRed));
    EXPECT_FALSE(heeftkleur(b.Image(), clLime));
}

TEST(TekenHulp, PictureIsCopiedToFileOrClipboard)
{
    TBitmap b(50, 40);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().FillRect({0, 0, 50, 40});
    // The directory and its files are removed when map goes out of scope.
    QTemporaryDir map;
    const std::string bmp = map.filePath("plaatje.bmp").toStdString();
    const std::string jpg = map.filePath("plaatje.jpg").toStdString();

    ASSERT_TRUE(kopieerplaatje(b, 30, 20, bmp, false));
    QImage terug(QString::fromStdString(bmp));
    ASSERT_EQ(terug.size(), QSize(30, 20));
    // The whole rectangle, up to its last row and column.
    EXPECT_EQ(terug.pixelColor(29, 19), QColor(255, 0, 0));

    ASSERT_TRUE(kopieerplaatje(b, 30, 20, jpg, true));
    // JPEG is lossy, so only the size is compared and not the colour.
    EXPECT_EQ(QImage(QString::fromStdString(jpg)).size(), QSize(30, 20));

    // A missing directory is not created, and a size of zero is refused; both are reported through
    // the return value.
    EXPECT_FALSE(kopieerplaatje(b, 30, 20, map.filePath("geen/map/plaatje.bmp").toStdString(), false));
    EXPECT_FALSE(kopieerplaatje(b, 0, 20, bmp, false));

    ASSERT_TRUE(kopieerplaatje(b, 30, 20, "", false));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(30, 20));
}

TEST(TekenHulp, FruitMachineSymbolHasItsPicture)
{
    tschijf bel("bell", 3, 2, 1);
    EXPECT_EQ(bel.plaatje.Width(), 64);
    EXPECT_EQ(bel.plaatje.Height(), 20);
    // The prize keeps pointers to the symbols and no copies, so the symbols must outlive it.
    tprijs prijs(&bel, &bel, &bel, 18);
    EXPECT_EQ(prijs.schijf2, &bel);
    EXPECT_EQ(prijs.uitbetaling, 18);
}

// Writes a sample picture into the source tree for people to look at. The checks only require that
// each line draws something and ends within the bitmap.
TEST(SymboolTekst, PictureOfCaptions)
{
    TBitmap b(420, 230);
    TCanvas& c = b.Canvas();
    c.Font.Name = "Arial";
    c.Font.Size = 12;
    const std::string regels[] = {
        "H{\\sub 0} : {\\mu } = 0   H{\\sub 1} : {\\mu } <> 0",
        "{\\bar x} = 12,4   s{\\sup 2} = 3,1   {\\sigma } = 1,76",
        "{\\gamma}{\\sup 2} = {\\som } (O - E){\\sup 2} / E",
        "( ®x - {\\mu }) / (s / ‚n)",
        veld214 + "25 = 5    a € b    a \u0081 b",
        "{„} = 0,35    {\\rho } = 0,8   {\\alfa } = 0,05",
    };
    // Six lines at steps of 36 put the last one at y = 190, inside the height of 230.
    int y = 10;
    for (const std::string& r : regels) {
        int eind = 0;
        tekensymbooltekst(12, y, c, eind, r);
        EXPECT_GT(eind, 12);
        EXPECT_LT(eind, 420);
        y += 36;
    }
    const QString map = QStringLiteral(QBX_TESTDATA "/../../docs/screenshots");
    // mkpath also succeeds when the directory already exists, so the test can be repeated.
    ASSERT_TRUE(QDir().mkpath(map));
    EXPECT_TRUE(b.Image().save(map + "/symbooltekst.png"));
}
