#pragma once
// A paint surface that keeps what is drawn on it instead of pixels: every
// text with its place, line, rectangle, ellipse, polygon, path, point and
// image, in device pixels with the clip that was in force. A test draws a
// picture through TCanvas (or a bare QPainter) on it and checks the items.
#include <gtest/gtest.h>

#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.h"

enum class topnamesoort { lijn, rechthoek, ellips, veelhoek, pad, punt, tekst, beeld };

struct topnamestuk {
    topnamesoort soort = topnamesoort::lijn;
    // Where the item lies on the surface, clip not applied; a pen wider than
    // one pixel widens it by half its width.
    QRectF omtrek;
    // The clip in force, in device pixels.
    std::optional<QRectF> clip;
    std::string tekst;               // texts: UTF-8
    qreal daling = 0;                // texts: the font's descent below the baseline
    bool gedraaid = false;           // texts: turned
    std::vector<QPointF> punten;     // lines: both ends; polygons: corners
    QColor pen, penseel;             // invalid for no pen / no brush
    // The part that can reach a pixel: `omtrek` within the clip; nothing
    // when the clip hides it all.
    std::optional<QRectF> zichtbaar() const;
};

class topnametoestel : public QPaintDevice {
public:
    topnametoestel(int breedte, int hoogte);
    ~topnametoestel() override;
    topnametoestel(const topnametoestel&) = delete;
    topnametoestel& operator=(const topnametoestel&) = delete;

    QPaintEngine* paintEngine() const override;
    const std::vector<topnamestuk>& stukken() const { return stukken_; }
    void wis() { stukken_.clear(); }

private:
    friend class topnamemotor;
    int metric(PaintDeviceMetric m) const override;

    int breedte_, hoogte_;
    std::vector<topnamestuk> stukken_;
    std::unique_ptr<QPaintEngine> motor_;
};

// A recording surface with its painter and the program's canvas on it.
class topnamedoek {
public:
    topnamedoek(int breedte, int hoogte);
    ~topnamedoek();
    TCanvas& canvas() { return *canvas_; }
    QPainter& painter() { return *painter_; }
    const std::vector<topnamestuk>& stukken() const { return toestel_.stukken(); }
    void wis() { toestel_.wis(); }
    // The texts drawn, in drawing order.
    std::vector<std::string> teksten() const;
    // The visible items that reach past `vlak` widened by `marge` pixels (a
    // frame drawn on the picture's own edge is allowed by the default).
    std::vector<topnamestuk> buiten(const QRectF& vlak, double marge = 1) const;
    QRectF vlak() const { return QRectF(0, 0, toestel_.width(), toestel_.height()); }

private:
    topnametoestel toestel_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<TCanvas> canvas_;
};

// One line about an item, for a test's failure message.
std::string beschrijfstuk(const topnamestuk& s);
std::string beschrijfstukken(const std::vector<topnamestuk>& s, size_t hoogstens = 8);

// Pairs of texts that cover each other by more than a pixel both ways.
std::vector<std::pair<topnamestuk, topnamestuk>> overlappendeteksten(const topnamedoek& d);

// For a picture sweep: everything within the picture, and no text over another.
inline ::testing::AssertionResult netjesbinnen(const topnamedoek& d, const QRectF& vlak)
{
    const std::vector<topnamestuk> b = d.buiten(vlak);
    const auto over = overlappendeteksten(d);
    if (b.empty() && over.empty())
        return ::testing::AssertionSuccess();
    auto fout = ::testing::AssertionFailure();
    if (!b.empty())
        fout << "buiten het vlak:\n" << beschrijfstukken(b);
    for (size_t i = 0; i < over.size() && i < 4; ++i)
        fout << "over elkaar: " << beschrijfstuk(over[i].first) << " / " << beschrijfstuk(over[i].second) << "\n";
    return fout;
}
inline ::testing::AssertionResult netjesbinnen(const topnamedoek& d) { return netjesbinnen(d, d.vlak()); }
