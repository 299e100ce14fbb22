#pragma once
// The drawing surface every chart of the program paints on: pen, brush and
// font as plain fields, Windows-style primitives, all on a QPainter, so one
// piece of drawing code serves a widget, an image and a printer.
//
// Coordinates are device pixels with y growing downwards. Like the platform
// the charts were designed for, a line leaves out its last pixel and a
// rectangle covers Left..Right-1 and Top..Bottom-1.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPainter;

// A Windows colour value 0x00BBGGRR (255 is red). A high byte of 0x80 names a
// system colour by its index in the low byte.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = 0x80000005;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clBtnShadow = 0x80000010;
inline constexpr TColor clBtnText = 0x80000012;
inline constexpr TColor clNone = 0x1FFFFFFF;
// What `TCanvas::Pixel` gives where there is no pixel to read.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

// The one conversion between Windows colour values and Qt colours.
QColor kleurvanbgr(TColor kleur);
TColor bgrvankleur(const QColor& kleur);

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };
enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };
using TFontStyles = unsigned;

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
    TPenStyle Style = psSolid;
    bool operator==(const TPen&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

struct TFont {
    std::string Name = "MS Sans Serif";  // Windows names; the Liberation fonts stand in
    int Size = 8;                        // points
    TFontStyles Style = 0;
    TColor Color = clBlack;
    int Orientation = 0;                 // tenths of a degree, counter-clockwise
    bool operator==(const TFont&) const = default;
};

// Left/Top inclusive, Right/Bottom exclusive, as the platform's rectangles.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TTextMetric {
    int Height = 0;  // ascent + descent
    int Ascent = 0;
    int Descent = 0;
    int ExternalLeading = 0;
};

class TCanvas {
public:
    // Without a painter the canvas draws nothing but measures text as a
    // 96-dpi screen would, so layouts can be computed without a surface.
    TCanvas() = default;
    explicit TCanvas(QPainter& painter) : painter_(&painter) {}
    virtual ~TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    QPoint PenPos;
    // Smooth edges for curves; off, as the charts were designed without it.
    bool Antialias = false;

    void MoveTo(int x, int y) { PenPos = QPoint(x, y); }
    void LineTo(int x, int y);
    void Polyline(const std::vector<QPoint>& punten);
    // Filled with the brush, outlined with the pen.
    void Polygon(const std::vector<QPoint>& punten);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    void Ellipse(int x1, int y1, int x2, int y2);
    // A rectangle whose corners are quarters of an ellipse breedte x hoogte.
    void RoundRect(int x1, int y1, int x2, int y2, int breedte, int hoogte);
    // The brush only, no outline.
    void FillRect(const TRect& r);
    // A one-pixel border in the brush colour.
    void FrameRect(const TRect& r);
    // Text with its top-left corner at (x, y), turned by Font.Orientation
    // about that corner; the brush fills the text cell unless it is bsClear.
    // The pen position moves to the end of the text.
    void TextOut(int x, int y, const std::string& tekst);
    int TextWidth(const std::string& tekst);
    int TextHeight(const std::string& tekst);
    TTextMetric TextMetrics();
    // Pixels can be read back where the surface is an image; elsewhere, and
    // outside the image, `clInvalid`.
    TColor Pixel(int x, int y);
    void SetPixel(int x, int y, TColor kleur);
    void SetClipRect(const TRect& r);
    void ResetClip();
    const std::optional<TRect>& ClipRect() const { return clip_; }
    void Draw(int x, int y, const QImage& beeld);
    void StretchDraw(const TRect& r, const QImage& beeld);

    // Thin lines set in one go. While a bundle is open, LineTo keeps each
    // line it would set pixel by pixel itself and sets them all when the
    // bundle closes, a strip of columns at a time, so the rows the lines
    // cross stay in the cache: thousands of lines across a large picture
    // cost a fraction of the memory traffic. The picture is the one the
    // lines drawn one by one give, which holds for one opaque pen on its
    // own: between the two calls only MoveTo and LineTo with that pen.
    void BeginBundel();
    void EindBundel();

    // The painter in use, or nullptr when the canvas only measures.
    QPainter* Painter() { return actief(); }
    // Dots per inch of the surface; font points are converted with it.
    int Dpi();

protected:
    virtual QPainter* actief() { return painter_; }
    // A painter that a subclass has just begun takes up the clip again.
    void neemclipover(QPainter& p) const;

private:
    QPainter* tekenklaar(bool metpen, bool metpenseel);
    bool rasterlijn(QPainter& p, QPoint van, QPoint naar);
    // A line a bundle keeps: along x from t0 to t1, the 16.16 row at t0 and
    // its step.
    struct bundellijn {
        int t0, t1;
        int64_t s0, stap;
    };
    QFont geeffont();

    QPainter* painter_ = nullptr;
    std::optional<TRect> clip_;
    bool bundelen_ = false;
    uint32_t bundelpixel_ = 0;
    std::vector<bundellijn> bundel_;
    struct fontcache {
        TFont font;
        int dpi = 0;
        QFont qfont;
        bool geldig = false;
    } fontcache_;
};

// An off-screen picture with its own canvas. New pixels are white.
class TBitmap {
public:
    TBitmap();
    TBitmap(int breedte, int hoogte);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const { return beeld_.width(); }
    int Height() const { return beeld_.height(); }
    // Keeps what fits of the old picture at the top left.
    void SetSize(int breedte, int hoogte);
    TCanvas& Canvas() { return *canvas_; }
    // The finished picture, for reading, copying or saving; drawing on the
    // canvas afterwards goes on where it left off.
    const QImage& Image();

private:
    class bitmapcanvas;
    friend class bitmapcanvas;
    QPainter* beginteken();
    void eindteken();

    QImage beeld_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TCanvas> canvas_;
};
