#include "platform/canvas.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace {

constexpr uint32_t systeemkleurvlag = 0x80000000u;
constexpr int schermdpi = 96;
constexpr int puntenperinch = 72;

// The platform's default system colours (0x00RRGGBB), by index.
constexpr std::array<uint32_t, 25> systeemkleuren = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000,
    0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D,
    0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1,
};

Qt::PenStyle qtpenstijl(TPenStyle s)
{
    switch (s) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psSolid: break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle qtpenseelstijl(TBrushStyle s)
{
    switch (s) {
    case bsClear: return Qt::NoBrush;
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;
    case bsBDiagonal: return Qt::BDiagPattern;
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsSolid: break;
    }
    return Qt::SolidPattern;
}

QRect qtrect(const TRect& r)
{
    const int l = std::min(r.Left, r.Right), t = std::min(r.Top, r.Bottom);
    return QRect(l, t, std::abs(r.Right - r.Left), std::abs(r.Bottom - r.Top));
}

// The outline rectangle that covers x1..x2-1 and y1..y2-1.
QRect omtrek(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    return QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

} // namespace

QColor kleurvanbgr(TColor kleur)
{
    if (kleur == clNone)
        return QColor(Qt::transparent);
    uint32_t bgr = kleur & 0x00FFFFFFu;
    if ((kleur & 0xFF000000u) == systeemkleurvlag) {
        const uint32_t index = kleur & 0xFFu;
        const uint32_t rgb = index < systeemkleuren.size() ? systeemkleuren[index] : 0;
        return QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
    }
    return QColor(int(bgr & 0xFF), int(bgr >> 8) & 0xFF, int(bgr >> 16) & 0xFF);
}

TColor bgrvankleur(const QColor& kleur)
{
    const QColor c = kleur.toRgb();
    return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

// ---- TCanvas ----

int TCanvas::Dpi()
{
    QPainter* p = actief();
    if (p && p->device())
        return std::max(1, p->device()->logicalDpiY());
    return schermdpi;
}

QFont TCanvas::geeffont()
{
    const int dpi = Dpi();
    if (fontcache_.geldig && fontcache_.dpi == dpi && fontcache_.font == Font)
        return fontcache_.qfont;
    QFont f(QString::fromStdString(Font.Name));
    // Points to whole pixels as the platform does, so text measures alike on
    // screen and printer, only scaled.
    f.setPixelSize(std::max(1, int(std::lround(double(Font.Size) * dpi / puntenperinch))));
    f.setBold(Font.Style & fsBold);
    f.setItalic(Font.Style & fsItalic);
    f.setUnderline(Font.Style & fsUnderline);
    f.setStrikeOut(Font.Style & fsStrikeOut);
    fontcache_ = {Font, dpi, f, true};
    return f;
}

QPainter* TCanvas::tekenklaar(bool metpen, bool metpenseel)
{
    QPainter* p = actief();
    if (!p)
        return nullptr;
    p->setRenderHint(QPainter::Antialiasing, Antialias);
    if (metpen && Pen.Style != psClear) {
        QPen pen(kleurvanbgr(Pen.Color));
        pen.setStyle(qtpenstijl(Pen.Style));
        if (Pen.Width <= 1) {
            // A flat cap leaves out the last pixel of a thin line.
            pen.setWidth(0);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
        } else {
            pen.setWidth(Pen.Width);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        p->setPen(pen);
    } else {
        p->setPen(Qt::NoPen);
    }
    if (metpenseel)
        p->setBrush(QBrush(kleurvanbgr(Brush.Color), qtpenseelstijl(Brush.Style)));
    else
        p->setBrush(Qt::NoBrush);
    return p;
}

void TCanvas::LineTo(int x, int y)
{
    QPainter* p = actief();
    if (p && !rasterlijn(*p, PenPos, QPoint(x, y)) && tekenklaar(true, false))
        p->drawLine(PenPos, QPoint(x, y));
    PenPos = QPoint(x, y);
}

namespace {

// One thin line along its long axis t from t0 to t1 (t1 left out), set only
// at t in [tmin, tmax); across it the 16.16 position s0 at t0 and its step.
// The steps before tmin are skipped, not taken one by one.
void zetlijnstuk(uchar* bits, qsizetype regel, bool liggend, unsigned sgrens, uint32_t pixel, int t0, int t1,
                 int64_t s0, int64_t stap, int tmin, int tmax)
{
    const int tvan = std::max(t0, tmin), tot = std::min(t1, tmax);
    int64_t s = s0 + stap * (tvan - t0);
    if (tvan >= tot)
        return;
    // The walk across is monotone: with both ends inside, every step is.
    if (unsigned(int(s >> 16)) < sgrens && unsigned(int((s + stap * (tot - 1 - tvan)) >> 16)) < sgrens) {
        if (liggend)
            for (int t = tvan; t < tot; ++t, s += stap)
                reinterpret_cast<uint32_t*>(bits + int(s >> 16) * regel)[t] = pixel;
        else
            for (int t = tvan; t < tot; ++t, s += stap)
                reinterpret_cast<uint32_t*>(bits + t * regel)[int(s >> 16)] = pixel;
        return;
    }
    if (liggend) {
        for (int t = tvan; t < tot; ++t, s += stap) {
            const int si = int(s >> 16);
            if (unsigned(si) < sgrens)
                reinterpret_cast<uint32_t*>(bits + si * regel)[t] = pixel;
        }
    } else {
        for (int t = tvan; t < tot; ++t, s += stap) {
            const int si = int(s >> 16);
            if (unsigned(si) < sgrens)
                reinterpret_cast<uint32_t*>(bits + t * regel)[si] = pixel;
        }
    }
}

// Columns a bundle sets at a time: 32 pixels are two cache lines of a row,
// and the rows a strip of lines crosses then fit the first-level cache.
constexpr int bundelstrook = 32;

} // namespace

// Qt's own stroker costs several nanoseconds a pixel; the simulations draw
// thousands of thin lines across a picture. A thin solid line on a plain
// picture is therefore set here, pixel for pixel as Qt sets it: the long
// axis from its lower to its higher end, that end left out, the short one
// a 16.16 walk that starts half a step in when it grows. Anything else
// (clip, transform, wide or dashed pen, smoothing) goes to Qt.
bool TCanvas::rasterlijn(QPainter& p, QPoint van, QPoint naar)
{
    if (Pen.Style != psSolid || Pen.Width > 1 || Antialias)
        return false;
    QPaintDevice* apparaat = p.device();
    if (!apparaat || apparaat->devType() != QInternal::Image || p.hasClipping() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0 ||
        p.combinedTransform().type() != QTransform::TxNone)
        return false;
    auto* beeld = static_cast<QImage*>(apparaat);
    if ((beeld->format() != QImage::Format_RGB32 && beeld->format() != QImage::Format_ARGB32_Premultiplied) ||
        beeld->devicePixelRatio() != 1.0)
        return false;
    const QColor kleur = kleurvanbgr(Pen.Color);
    if (kleur.alpha() != 255)
        return false;
    const int w = beeld->width(), h = beeld->height();
    // Qt moves an end that lies more than a pixel off the picture, which
    // changes the rounding; leave those to it.
    const auto binnen = [w, h](QPoint q) { return q.x() >= -1 && q.x() <= w + 1 && q.y() >= -1 && q.y() <= h + 1; };
    if (!binnen(van) || !binnen(naar))
        return false;

    const uint32_t pixel = kleur.rgba();
    uchar* const bits = beeld->bits();
    const qsizetype regel = beeld->bytesPerLine();
    const int dx = std::abs(naar.x() - van.x()), dy = std::abs(naar.y() - van.y());
    if (dx == 0 && dy == 0) {
        if (van.x() >= 0 && van.x() < w && van.y() >= 0 && van.y() < h)
            reinterpret_cast<uint32_t*>(bits + van.y() * regel)[van.x()] = pixel;
        return true;
    }
    const bool liggend = dx >= dy;
    QPoint a = van, b = naar;
    if (liggend ? a.x() > b.x() : a.y() > b.y())
        std::swap(a, b);
    // Along the long axis `t`, across it `s`, which starts half a step in
    // when it grows.
    const int t0 = liggend ? a.x() : a.y(), t1 = liggend ? b.x() : b.y();
    const int s0 = liggend ? a.y() : a.x(), s1 = liggend ? b.y() : b.x();
    const int64_t stap = (int64_t(s1 - s0) * 65536) / (t1 - t0);
    const int64_t s = int64_t(s0) * 65536 + (stap > 0 ? stap / 2 : 0);
    if (bundelen_ && liggend) {
        bundelpixel_ = pixel;
        bundel_.push_back({t0, t1, s, stap});
        return true;
    }
    zetlijnstuk(bits, regel, liggend, unsigned(liggend ? h : w), pixel, t0, t1, s, stap, 0, liggend ? w : h);
    return true;
}

void TCanvas::BeginBundel() { bundelen_ = true; }

void TCanvas::EindBundel()
{
    bundelen_ = false;
    if (bundel_.empty())
        return;
    // The lines were kept on this painter's picture, which nothing else
    // drew on since.
    QPainter* p = actief();
    auto* beeld = p ? static_cast<QImage*>(p->device()) : nullptr;
    if (beeld) {
        uchar* const bits = beeld->bits();
        const qsizetype regel = beeld->bytesPerLine();
        const int w = beeld->width();
        const unsigned h = unsigned(beeld->height());
        for (int x = 0; x < w; x += bundelstrook)
            for (const bundellijn& l : bundel_)
                if (l.t0 < x + bundelstrook && l.t1 > x)
                    zetlijnstuk(bits, regel, true, h, bundelpixel_, l.t0, l.t1, l.s0, l.stap, x,
                                std::min(w, x + bundelstrook));
    }
    bundel_.clear();
}

void TCanvas::Polyline(const std::vector<QPoint>& punten)
{
    if (punten.size() < 2)
        return;
    if (QPainter* p = tekenklaar(true, false))
        p->drawPolyline(punten.data(), int(punten.size()));
}

void TCanvas::Polygon(const std::vector<QPoint>& punten)
{
    if (punten.size() < 2)
        return;
    if (QPainter* p = tekenklaar(true, true))
        p->drawPolygon(punten.data(), int(punten.size()), Qt::OddEvenFill);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    QPainter* p = tekenklaar(true, true);
    if (!p)
        return;
    if (Pen.Style == psClear)
        p->fillRect(qtrect({x1, y1, x2, y2}), p->brush());
    else
        p->drawRect(omtrek(x1, y1, x2, y2));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (QPainter* p = tekenklaar(true, true))
        p->drawEllipse(omtrek(x1, y1, x2, y2));
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int breedte, int hoogte)
{
    QPainter* p = tekenklaar(true, true);
    if (!p)
        return;
    const QRect r = omtrek(x1, y1, x2, y2);
    // A corner can be no larger than the box.
    const qreal rx = std::min<qreal>(std::max(0, breedte) / 2.0, r.width() / 2.0);
    const qreal ry = std::min<qreal>(std::max(0, hoogte) / 2.0, r.height() / 2.0);
    p->drawRoundedRect(r, rx, ry, Qt::AbsoluteSize);
}

void TCanvas::FillRect(const TRect& r)
{
    if (Brush.Style == bsClear)
        return;
    if (QPainter* p = tekenklaar(false, true))
        p->fillRect(qtrect(r), p->brush());
}

void TCanvas::FrameRect(const TRect& r)
{
    QPainter* p = tekenklaar(false, false);
    if (!p)
        return;
    const QRect q = qtrect(r);
    if (q.isEmpty())
        return;
    const QColor c = kleurvanbgr(Brush.Color);
    p->fillRect(QRect(q.left(), q.top(), q.width(), 1), c);
    p->fillRect(QRect(q.left(), q.bottom(), q.width(), 1), c);
    p->fillRect(QRect(q.left(), q.top(), 1, q.height()), c);
    p->fillRect(QRect(q.right(), q.top(), 1, q.height()), c);
}

namespace {

// Texts this long are measured once per font and surface, and drawn only as
// far as the surface shows them: a stem-and-leaf display has leaf rows of
// many thousands of digits, measured and drawn again on every paint.
constexpr size_t langetekst = 256;
// The measured texts kept, in characters, before the store starts afresh.
constexpr size_t breedtegeheugen = size_t(16) << 20;

struct tbreedtesleutel {
    QString font;
    int oppervlak;
    std::string tekst;
    bool operator==(const tbreedtesleutel&) const = default;
};

struct tbreedtehash {
    size_t operator()(const tbreedtesleutel& k) const
    {
        return std::hash<std::string>()(k.tekst) ^ (qHash(k.font) * 31 + size_t(k.oppervlak));
    }
};

class tbreedteopslag {
public:
    std::optional<int> zoek(const tbreedtesleutel& k)
    {
        const std::lock_guard<std::mutex> slot(slot_);
        const auto it = breedtes_.find(k);
        return it == breedtes_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    void bewaar(tbreedtesleutel k, int breedte)
    {
        const std::lock_guard<std::mutex> slot(slot_);
        if (tekens_ + k.tekst.size() > breedtegeheugen) {
            breedtes_.clear();
            tekens_ = 0;
        }
        tekens_ += k.tekst.size();
        breedtes_.emplace(std::move(k), breedte);
    }

private:
    std::mutex slot_;
    std::unordered_map<tbreedtesleutel, int, tbreedtehash> breedtes_;
    size_t tekens_ = 0;
};

tbreedteopslag& breedteopslag()
{
    static tbreedteopslag opslag;
    return opslag;
}

// The font as it resolves now, and the kind and resolution of the surface:
// what a text's width depends on.
tbreedtesleutel breedtesleutel(const QFont& f, const QPaintDevice* d, const std::string& tekst)
{
    QString font = f.key() + QLatin1Char('|') + QFontInfo(f).family();
    const int oppervlak = d ? (d->devType() << 24) ^ (d->logicalDpiX() << 12) ^ d->logicalDpiY() : -1;
    return {std::move(font), oppervlak, tekst};
}

// Surfaces of pixels, whose edges are those of what shows.
bool ispixeloppervlak(const QPaintDevice* d)
{
    const int t = d->devType();
    return t == QInternal::Widget || t == QInternal::Image || t == QInternal::Pixmap;
}

// The part of a long ASCII text laid out from x in device pixels that
// reaches the right edge `rand` (margin included): its first characters,
// enough that the rest begins beyond the edge. Glyphs are placed from the
// start of the text, so those of the part stand where they stand in the
// whole text.
QString zichtbaarbegin(const QString& s, const QFontMetrics& fm, const QFontMetricsF& fmf, int x, int rand)
{
    const int afstand = rand - x;
    if (afstand <= 0)
        return {};
    // Half the narrowest character's advance: kerning never takes more.
    std::array<bool, 128> gezien{};
    qreal smalst = 0;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u >= 0x7f)
            return s;
        if (!gezien[u]) {
            gezien[u] = true;
            const qreal a = fmf.horizontalAdvance(c);
            smalst = smalst == 0 ? a : std::min(smalst, a);
        }
    }
    if (smalst < 1)
        return s;
    qsizetype n = qsizetype(std::ceil(afstand / (smalst / 2))) + 2;
    while (n < s.size()) {
        QString deel = s.left(n);
        if (fm.horizontalAdvance(deel) >= afstand)
            return deel;
        n *= 2;
    }
    return s;
}

} // namespace

void TCanvas::TextOut(int x, int y, const std::string& tekst)
{
    const int breedte = TextWidth(tekst);
    if (QPainter* p = tekenklaar(false, false)) {
        const QFont f = geeffont();
        const QFontMetrics fm(f, p->device());
        QString s = QString::fromStdString(tekst);
        // In the coordinates of the surface that receives the pixels: a
        // widget paints into its window's store, offset and clipped there.
        QPaintEngine* motor = p->paintEngine();
        const QPaintDevice* oppervlak = motor ? motor->paintDevice() : nullptr;
        const QTransform t = p->deviceTransform();
        if (tekst.size() >= langetekst && Font.Orientation == 0 && t.type() <= QTransform::TxTranslate && oppervlak &&
            ispixeloppervlak(oppervlak)) {
            QRect zicht(0, 0, oppervlak->width(), oppervlak->height());
            if (const QRegion systeem = motor->systemClip(); !systeem.isEmpty())
                zicht &= systeem.boundingRect();
            if (p->hasClipping())
                zicht &= t.mapRect(p->clipBoundingRect()).toAlignedRect();
            // Ink may reach past a glyph's cell; a margin of two lines covers it.
            zicht.adjust(-2 * fm.height(), -2 * fm.height(), 2 * fm.height(), 2 * fm.height());
            const int dx = x + int(t.dx()), dy = y + int(t.dy());
            if (dy + fm.height() <= zicht.top() || dy > zicht.bottom() || dx + breedte <= zicht.left())
                s.clear();
            else
                s = zichtbaarbegin(s, fm, QFontMetricsF(f, p->device()), dx, zicht.right() + 1);
        }
        p->save();
        p->translate(x, y);
        if (Font.Orientation != 0)
            p->rotate(-Font.Orientation / 10.0);
        if (Brush.Style != bsClear)
            p->fillRect(QRect(0, 0, breedte, fm.height()), kleurvanbgr(Brush.Color));
        if (!s.isEmpty()) {
            p->setRenderHint(QPainter::TextAntialiasing, true);
            p->setFont(f);
            p->setPen(kleurvanbgr(Font.Color));
            p->drawText(QPoint(0, fm.ascent()), s);
        }
        p->restore();
    }
    PenPos = QPoint(x + breedte, y);
}

int TCanvas::TextWidth(const std::string& tekst)
{
    QPainter* p = actief();
    const QFont f = geeffont();
    QPaintDevice* d = p ? p->device() : nullptr;
    const auto meet = [&] {
        const QString s = QString::fromStdString(tekst);
        return d ? QFontMetrics(f, d).horizontalAdvance(s) : QFontMetrics(f).horizontalAdvance(s);
    };
    if (tekst.size() < langetekst)
        return meet();
    tbreedtesleutel sleutel = breedtesleutel(f, d, tekst);
    if (const std::optional<int> b = breedteopslag().zoek(sleutel))
        return *b;
    const int b = meet();
    breedteopslag().bewaar(std::move(sleutel), b);
    return b;
}

int TCanvas::TextHeight(const std::string&) { return TextMetrics().Height; }

TTextMetric TCanvas::TextMetrics()
{
    QPainter* p = actief();
    const QFont f = geeffont();
    const QFontMetrics fm = p ? QFontMetrics(f, p->device()) : QFontMetrics(f);
    return {fm.height(), fm.ascent(), fm.descent(), std::max(0, fm.leading())};
}

TColor TCanvas::Pixel(int x, int y)
{
    QPainter* p = actief();
    if (!p || !p->device() || p->device()->devType() != QInternal::Image)
        return clInvalid;
    const QImage* beeld = static_cast<const QImage*>(p->device());
    const QPoint d = p->worldTransform().map(QPoint(x, y));
    if (!beeld->valid(d))
        return clInvalid;
    return bgrvankleur(beeld->pixelColor(d));
}

void TCanvas::SetPixel(int x, int y, TColor kleur)
{
    if (QPainter* p = tekenklaar(false, false))
        p->fillRect(QRect(x, y, 1, 1), kleurvanbgr(kleur));
}

void TCanvas::neemclipover(QPainter& p) const
{
    if (clip_)
        p.setClipRect(qtrect(*clip_));
    else
        p.setClipping(false);
}

void TCanvas::SetClipRect(const TRect& r)
{
    clip_ = r;
    if (QPainter* p = actief())
        neemclipover(*p);
}

void TCanvas::ResetClip()
{
    clip_.reset();
    if (QPainter* p = actief())
        neemclipover(*p);
}

void TCanvas::Draw(int x, int y, const QImage& beeld)
{
    if (QPainter* p = actief())
        p->drawImage(QPoint(x, y), beeld);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& beeld)
{
    if (QPainter* p = actief())
        p->drawImage(qtrect(r), beeld);
}

// ---- TBitmap ----

class TBitmap::bitmapcanvas : public TCanvas {
public:
    explicit bitmapcanvas(TBitmap& b) : bitmap_(b) {}

protected:
    QPainter* actief() override
    {
        const bool nieuw = !bitmap_.painter_;
        QPainter* p = bitmap_.beginteken();
        if (p && nieuw)
            neemclipover(*p);
        return p;
    }

private:
    TBitmap& bitmap_;
};

TBitmap::TBitmap() : canvas_(std::make_unique<bitmapcanvas>(*this)) {}

TBitmap::TBitmap(int breedte, int hoogte) : TBitmap() { SetSize(breedte, hoogte); }

TBitmap::~TBitmap() { eindteken(); }

QPainter* TBitmap::beginteken()
{
    if (painter_)
        return painter_.get();
    if (beeld_.isNull())
        return nullptr;
    auto p = std::make_unique<QPainter>();
    if (!p->begin(&beeld_))
        return nullptr;
    painter_ = std::move(p);
    return painter_.get();
}

void TBitmap::eindteken()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void TBitmap::SetSize(int breedte, int hoogte)
{
    breedte = std::max(0, breedte);
    hoogte = std::max(0, hoogte);
    if (breedte == Width() && hoogte == Height())
        return;
    eindteken();
    if (breedte == 0 || hoogte == 0) {
        beeld_ = QImage();
        return;
    }
    QImage nieuw(breedte, hoogte, QImage::Format_RGB32);
    if (nieuw.isNull()) {
        // Too large to hold: an empty picture rather than a failed one.
        beeld_ = QImage();
        return;
    }
    nieuw.fill(Qt::white);
    if (!beeld_.isNull()) {
        QPainter p(&nieuw);
        p.drawImage(QPoint(0, 0), beeld_);
    }
    beeld_ = std::move(nieuw);
}

const QImage& TBitmap::Image()
{
    eindteken();
    return beeld_;
}
