#include "platform/canvas.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <optional>

#include "platform/fonts.h"
#include "tests/platform/beeldhulp.h"

namespace {

// The same colour in every pixel; the unused byte of RGB32 aside.
bool zelfdepixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) ^ b.pixel(x, y)) & 0xffffffu)
                return false;
    return true;
}

} // namespace

TEST(Canvas, ColoursConvertFromWindowsValues)
{
    struct geval {
        TColor bgr;
        QColor qt;
    };
    const geval gevallen[] = {
        {255, QColor(255, 0, 0)},         {0xFF0000, QColor(0, 0, 255)},  {0x00FF00, QColor(0, 255, 0)},
        {0x123456, QColor(0x56, 0x34, 0x12)}, {clBtnFace, QColor(0xF0, 0xF0, 0xF0)},
        {clBtnShadow, QColor(0xA0, 0xA0, 0xA0)}, {clWindow, QColor(255, 255, 255)},
    };
    for (const geval& g : gevallen) {
        EXPECT_EQ(kleurvanbgr(g.bgr), g.qt) << std::hex << g.bgr;
        if ((g.bgr & 0xFF000000u) == 0) {
            EXPECT_EQ(bgrvankleur(g.qt), g.bgr);
        }
    }
    EXPECT_EQ(kleurvanbgr(clNone).alpha(), 0);
}

// Thin lines are set by the canvas itself on a picture; they must give
// exactly the pixels Qt's painter gives, in every direction and at the edges.
TEST(Canvas, ThinLinesOnAPictureMatchQtPixelForPixel)
{
    constexpr int w = 37, h = 23;
    std::vector<std::array<int, 4>> lijnen = {
        {0, 0, 10, 3}, {10, 3, 0, 0}, {0, 5, 10, 0}, {0, 0, 3, 10}, {3, 10, 0, 0}, {2, 2, 12, 2},
        {12, 2, 2, 2}, {5, 1, 5, 20}, {5, 20, 5, 1}, {0, 0, 20, 20}, {20, 0, 0, 20}, {7, 7, 7, 7},
        {-1, -1, w + 1, h + 1}, {w + 1, 0, -1, h}, {-5, 3, w + 9, 17}, {0, h, w, 0}, {36, 22, 36, 22},
    };
    uint32_t zaad = 7;
    for (int i = 0; i < 400; ++i) {
        std::array<int, 4> l{};
        for (int& v : l) {
            zaad = zaad * 1103515245u + 12345u;
            v = int((zaad >> 16) % 45) - 4;
        }
        lijnen.push_back(l);
    }
    for (const auto& l : lijnen) {
        for (const TColor kleur : {clBlack, clGray, TColor(0x123456)}) {
            QImage verwacht(w, h, QImage::Format_RGB32);
            verwacht.fill(Qt::white);
            {
                QPainter p(&verwacht);
                QPen pen(kleurvanbgr(kleur));
                pen.setWidth(0);
                pen.setCapStyle(Qt::FlatCap);
                p.setPen(pen);
                p.drawLine(l[0], l[1], l[2], l[3]);
            }
            TBitmap b(w, h);
            b.Canvas().Pen.Color = kleur;
            b.Canvas().MoveTo(l[0], l[1]);
            b.Canvas().LineTo(l[2], l[3]);
            ASSERT_EQ(b.Image(), verwacht) << l[0] << "," << l[1] << " - " << l[2] << "," << l[3];
        }
    }
}

// A bundle sets its lines a strip of columns at a time; the picture must be
// the one the lines give drawn one by one: lines that cross strips or stop
// inside one, steep ones, single points and ends just off the picture, over
// lines drawn before in another colour.
TEST(Canvas, BundledThinLinesGiveThePictureOfTheLinesOneByOne)
{
    constexpr int w = 150, h = 70;
    std::vector<std::array<int, 4>> lijnen = {
        {-1, 3, w + 1, 60}, {0, h, w, 0},   {31, 5, 32, 5}, {32, 9, 64, 40}, {40, 0, 45, h}, {70, 20, 70, 20},
        {w, 10, 0, 11},     {10, -1, 10, h + 1}, {63, 1, 96, 1},
    };
    uint32_t zaad = 11;
    for (int i = 0; i < 600; ++i) {
        std::array<int, 4> l{};
        for (int k = 0; k < 4; ++k) {
            zaad = zaad * 1103515245u + 12345u;
            l[k] = int((zaad >> 16) % ((k % 2 ? h : w) + 3)) - 1;
        }
        lijnen.push_back(l);
    }
    TBitmap los(w, h), bundel(w, h);
    for (size_t i = 0; i < lijnen.size(); ++i) {
        if (i == 300)
            bundel.Canvas().BeginBundel();
        for (TBitmap* b : {&los, &bundel}) {
            b->Canvas().Pen.Color = i < 300 ? clRed : clGray;
            b->Canvas().MoveTo(lijnen[i][0], lijnen[i][1]);
            b->Canvas().LineTo(lijnen[i][2], lijnen[i][3]);
        }
    }
    bundel.Canvas().EindBundel();
    EXPECT_EQ(bundel.Image(), los.Image());
}

TEST(Canvas, ShapesCoverTheirPixelsLikeThePlatform)
{
    TBitmap b(20, 20);
    TCanvas& c = b.Canvas();
    // A line leaves out its last pixel.
    c.MoveTo(2, 1);
    c.LineTo(8, 1);
    EXPECT_EQ(c.PenPos, QPoint(8, 1));
    EXPECT_EQ(pixel(b, 2, 1), clBlack);
    EXPECT_EQ(pixel(b, 7, 1), clBlack);
    EXPECT_EQ(pixel(b, 8, 1), clWhite);

    // A rectangle covers Left..Right-1: outline in the pen, inside in the brush.
    c.Brush.Color = clRed;
    c.Rectangle(2, 4, 8, 10);
    EXPECT_EQ(pixel(b, 2, 4), clBlack);
    EXPECT_EQ(pixel(b, 7, 9), clBlack);
    EXPECT_EQ(pixel(b, 8, 9), clWhite);
    EXPECT_EQ(pixel(b, 4, 6), clRed);

    c.Brush.Color = clBlue;
    c.FillRect({10, 4, 14, 8});
    EXPECT_EQ(pixel(b, 10, 4), clBlue);
    EXPECT_EQ(pixel(b, 13, 7), clBlue);
    EXPECT_EQ(pixel(b, 14, 7), clWhite);

    c.Brush.Color = clLime;
    c.FrameRect({10, 10, 16, 16});
    EXPECT_EQ(pixel(b, 10, 10), clLime);
    EXPECT_EQ(pixel(b, 15, 15), clLime);
    EXPECT_EQ(pixel(b, 12, 12), clWhite);

    // A clear brush leaves the inside alone; a clear pen draws no outline.
    c.Brush.Style = bsClear;
    c.Pen.Color = clRed;
    c.Rectangle(1, 12, 8, 19);
    EXPECT_EQ(pixel(b, 1, 12), clRed);
    EXPECT_EQ(pixel(b, 4, 15), clWhite);
    c.SetPixel(18, 18, clFuchsia);
    EXPECT_EQ(c.Pixel(18, 18), clFuchsia);
    EXPECT_EQ(c.Pixel(-1, 3), clInvalid);
    EXPECT_EQ(c.Pixel(20, 3), clInvalid);
}

TEST(Canvas, PolygonFillsAndEllipseKeepsToItsBox)
{
    TBitmap b(30, 30);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clRed;
    c.Pen.Style = psClear;
    c.Polygon({{0, 0}, {20, 0}, {0, 20}});
    EXPECT_EQ(pixel(b, 3, 3), clRed);
    EXPECT_EQ(pixel(b, 18, 18), clWhite);

    TBitmap e(30, 30);
    e.Canvas().Ellipse(5, 5, 15, 25);
    EXPECT_EQ(inkt(e.Image()), QRect(5, 5, 10, 20));
}

TEST(Canvas, RoundRectCutsItsCornersAndKeepsToItsBox)
{
    TBitmap b(60, 40);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clGray;
    c.RoundRect(10, 5, 50, 35, 20, 20);
    EXPECT_EQ(inkt(b.Image()), QRect(10, 5, 40, 30));
    EXPECT_EQ(pixel(b, 10, 5), clWhite);
    EXPECT_EQ(pixel(b, 49, 34), clWhite);
    EXPECT_EQ(pixel(b, 30, 20), clGray);
    EXPECT_EQ(pixel(b, 30, 5), clBlack);
    EXPECT_EQ(pixel(b, 10, 20), clBlack);
}

TEST(Canvas, TextSitsBelowItsTopLeftCornerAndFillsItsCell)
{
    TBitmap b(200, 60);
    TCanvas& c = b.Canvas();
    c.Font = kleinfont();
    const std::string t = "Hallo";
    const int w = c.TextWidth(t), h = c.TextHeight(t);
    EXPECT_GT(w, 10);
    EXPECT_GT(h, 8);
    EXPECT_EQ(c.TextHeight("x"), h);

    c.Brush.Color = clYellow;
    c.TextOut(10, 20, t);
    EXPECT_EQ(c.PenPos, QPoint(10 + w, 20));
    // The cell is filled with the brush; the ink lies inside it.
    EXPECT_EQ(pixel(b, 10, 20), clYellow);
    EXPECT_EQ(pixel(b, 10 + w - 1, 20 + h - 1), clYellow);
    EXPECT_EQ(pixel(b, 10 + w, 20), clWhite);
    EXPECT_EQ(pixel(b, 10, 19), clWhite);

    TBitmap leeg(200, 60);
    leeg.Canvas().Brush.Style = bsClear;
    leeg.Canvas().Font.Color = clRed;
    leeg.Canvas().TextOut(10, 20, t);
    const QRect r = inkt(leeg.Image());
    EXPECT_GE(r.top(), 20);
    EXPECT_LT(r.bottom(), 20 + h);
    EXPECT_GE(r.left(), 10);
    EXPECT_LE(r.right(), 10 + w);
}

TEST(Canvas, TurnedTextRunsUpwardFromItsCorner)
{
    TBitmap b(60, 120);
    TCanvas& c = b.Canvas();
    c.Brush.Style = bsClear;
    c.Font.Orientation = 900;
    const std::string t = "Dichtheid";
    const int w = c.TextWidth(t), h = c.TextHeight(t);
    c.TextOut(20, 100, t);
    const QRect r = inkt(b.Image());
    ASSERT_FALSE(r.isEmpty());
    EXPECT_GE(r.left(), 20);
    EXPECT_LE(r.right(), 20 + h);
    EXPECT_LE(r.bottom(), 100);
    EXPECT_GE(r.top(), 100 - w - 1);
    EXPECT_GT(r.height(), r.width());
}

TEST(Canvas, ClipRectKeepsDrawingInside)
{
    TBitmap b(20, 20);
    TCanvas& c = b.Canvas();
    c.SetClipRect({5, 5, 10, 10});
    c.Brush.Color = clRed;
    c.FillRect({0, 0, 20, 20});
    EXPECT_EQ(inkt(b.Image()), QRect(5, 5, 5, 5));
    // The clip survives the end of painting that reading the image causes.
    c.FillRect({0, 0, 20, 20});
    EXPECT_EQ(inkt(b.Image()), QRect(5, 5, 5, 5));
    c.ResetClip();
    c.FillRect({0, 0, 20, 20});
    EXPECT_EQ(inkt(b.Image()), QRect(0, 0, 20, 20));
}

TEST(Canvas, BitmapResizesKeepingItsPictureAndDrawsOnAfterReading)
{
    TBitmap b(10, 10);
    b.Canvas().SetPixel(2, 3, clRed);
    EXPECT_EQ(b.Image().pixelColor(2, 3), QColor(255, 0, 0));
    b.Canvas().SetPixel(4, 4, clBlue);
    b.SetSize(30, 5);
    EXPECT_EQ(b.Width(), 30);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(pixel(b, 2, 3), clRed);
    EXPECT_EQ(pixel(b, 4, 4), clBlue);
    EXPECT_EQ(pixel(b, 25, 2), clWhite);

    // Empty and negative sizes draw nothing and do not fail.
    b.SetSize(-3, 0);
    EXPECT_TRUE(b.Image().isNull());
    b.Canvas().Rectangle(0, 0, 5, 5);
    b.Canvas().TextOut(0, 0, "x");
    EXPECT_EQ(b.Canvas().Pixel(0, 0), clInvalid);
}

TEST(Canvas, WithoutPainterItMeasuresAndDrawsNothing)
{
    TCanvas meten;
    meten.Font = kleinfont();
    TBitmap b(100, 40);
    b.Canvas().Font = kleinfont();
    EXPECT_EQ(meten.TextWidth("12345"), b.Canvas().TextWidth("12345"));
    EXPECT_EQ(meten.TextHeight("h"), b.Canvas().TextHeight("h"));
    meten.LineTo(10, 10);
    meten.TextOut(0, 0, "x");
    EXPECT_EQ(meten.PenPos, QPoint(meten.TextWidth("x"), 0));
    EXPECT_EQ(meten.Pixel(0, 0), clInvalid);
}

TEST(Canvas, FontPointsScaleWithTheSurface)
{
    QFontInfo arial(QFont(QStringLiteral("Arial")));
    EXPECT_EQ(arial.family(), QStringLiteral("Liberation Sans"));

    TCanvas scherm;
    scherm.Font = kleinfont();
    const int h96 = scherm.TextHeight("h"), w96 = scherm.TextWidth("Gemiddelde");

    QTemporaryDir map;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(map.filePath("proef.pdf"));
    printer.setResolution(600);
    QPainter p(&printer);
    TCanvas papier(p);
    papier.Font = kleinfont();
    EXPECT_EQ(papier.Dpi(), 600);
    // 8 points is 11 pixels at 96 dpi and 67 at 600: the ratio of whole pixels.
    const double factor = 67.0 / 11.0;
    EXPECT_NEAR(papier.TextHeight("h") / double(h96), factor, 0.15 * factor);
    EXPECT_NEAR(papier.TextWidth("Gemiddelde") / double(w96), factor, 0.15 * factor);
    papier.TextOut(100, 100, "Gemiddelde");
    papier.Rectangle(50, 50, 500, 300);
    p.end();
    EXPECT_GT(QFileInfo(map.filePath("proef.pdf")).size(), 0);
}

// A long row of digits, as a stem-and-leaf display writes its leaves.
static std::string lange_cijferrij(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += char('0' + (i * 7 / n) % 10);
    return s;
}

// Long texts are measured once per font and surface; each measure is the
// font's own.
TEST(Canvas, LongTextsMeasureAsTheirFont)
{
    const std::string rij = lange_cijferrij(3000);
    TCanvas scherm;
    for (const int grootte : {8, 12, 8}) {
        scherm.Font.Size = grootte;
        QFont f(QString::fromStdString(scherm.Font.Name));
        f.setPixelSize(int(std::lround(grootte * 96.0 / 72)));
        EXPECT_EQ(scherm.TextWidth(rij), QFontMetrics(f).horizontalAdvance(QString::fromStdString(rij))) << grootte;
    }
    QImage fijn(10, 10, QImage::Format_RGB32);
    fijn.setDotsPerMeterX(11811);  // 300 dpi
    fijn.setDotsPerMeterY(11811);
    QPainter p(&fijn);
    TCanvas papier(p);
    EXPECT_EQ(papier.Dpi(), 300);
    EXPECT_GT(papier.TextWidth(rij), 3 * scherm.TextWidth(rij) - 3000);
}

// A text far wider than the surface is drawn only as far as it shows; what
// shows is what the whole text draws, also begun left of the surface,
// scrolled, or clipped.
TEST(Canvas, LongTextDrawsWhatShowsAsTheWholeText)
{
    const std::string rij = lange_cijferrij(4000);
    const int breed = TCanvas().TextWidth(rij) + 40;
    ASSERT_GT(breed, 20000);
    auto teken = [&](int breedte, int verschuiving, std::optional<TRect> clip) {
        QImage beeld(breedte, 40, QImage::Format_RGB32);
        beeld.fill(Qt::white);
        QPainter p(&beeld);
        p.translate(-verschuiving, 0);
        TCanvas c(p);
        c.Brush = {clYellow, bsSolid};
        if (clip)
            c.SetClipRect(*clip);
        c.TextOut(10, 5, rij);
        c.TextOut(-3490, 20, rij);
        return beeld;
    };
    const QImage geheel = teken(breed, 0, std::nullopt);
    for (const int verschuiving : {0, 7000, 21000}) {
        SCOPED_TRACE(verschuiving);
        EXPECT_TRUE(zelfdepixels(teken(600, verschuiving, std::nullopt), geheel.copy(verschuiving, 0, 600, 40)));
    }
    // Clipped to a strip: the strip as drawn whole, white around it.
    QImage verwacht(breed, 40, QImage::Format_RGB32);
    verwacht.fill(Qt::white);
    {
        QPainter p(&verwacht);
        p.drawImage(QPoint(300, 0), geheel.copy(300, 0, 500, 40));
    }
    const QImage strook = teken(breed, 0, TRect{300, 0, 800, 40});
    EXPECT_TRUE(zelfdepixels(strook, verwacht));
}

// A widget in a scroll box paints into its window's store, offset there:
// scrolled far along a long text it shows what the whole text draws.
TEST(Canvas, LongTextInAScrolledWidgetShowsAsTheWholeText)
{
    const std::string rij = lange_cijferrij(4000);
    const int breed = TCanvas().TextWidth(rij) + 40;
    class tvlak : public QWidget {
    public:
        const std::string* tekst = nullptr;
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            TCanvas c(p);
            c.Brush = {clWhite, bsSolid};
            c.FillRect({0, 0, width(), height()});
            c.TextOut(10, 5, *tekst);
        }
    };
    QScrollArea doos;
    auto* vlak = new tvlak;
    vlak->tekst = &rij;
    vlak->resize(breed, 30);
    doos.setWidget(vlak);
    doos.resize(600, 80);
    doos.show();
    for (const int verschuiving : {0, 9000}) {
        SCOPED_TRACE(verschuiving);
        doos.horizontalScrollBar()->setValue(verschuiving);
        QApplication::processEvents();
        const QImage scherm = doos.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage verwacht(scherm.size(), QImage::Format_RGB32);
        verwacht.fill(Qt::white);
        {
            QPainter p(&verwacht);
            QImage geheel(breed, 30, QImage::Format_RGB32);
            geheel.fill(Qt::white);
            QPainter q(&geheel);
            TCanvas c(q);
            c.TextOut(10, 5, rij);
            q.end();
            p.drawImage(QPoint(0, 0), geheel.copy(verschuiving, 0, scherm.width(), 30));
        }
        EXPECT_TRUE(zelfdepixels(scherm.copy(0, 0, scherm.width(), 30), verwacht.copy(0, 0, scherm.width(), 30)));
    }
}
