/*
 * Shows a chart model on screen or draws it on any painter. zetgrafiek stores the model and
 * vernieuw picks one of two stacked widgets: a model with pies goes to a plain widget painted by
 * tekentaartgrafiek, any other to a chart view that gets a fresh QChart from bouwgrafiekchart.
 * While building, that function also records in the view's plekken where each series landed. At
 * paint time the view reads these back to put the mark boxes over bars and lines, and adds the
 * foot text. teken repeats the build in a temporary view, so pictures and pages follow the same
 * path as the screen.
 */
#include "charts/ui/grafiekbeeld.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QStackedBarSeries>
#include <QStackedLayout>
#include <QValueAxis>

#include <cmath>
#include <set>

#include "charts/taarttekenen.h"
#include "core/vars.h"

QFont grafiekqtfont(const TFont& f)
{
    QFont q(QString::fromStdString(f.Name));
    // Qt refuses a point size of zero or less, so such a Size becomes 1.
    q.setPointSize(std::max(1, f.Size));
    q.setBold(f.Style & fsBold);
    q.setItalic(f.Style & fsItalic);
    q.setUnderline(f.Style & fsUnderline);
    q.setStrikeOut(f.Style & fsStrikeOut);
    return q;
}

TFont grafiektfont(const QFont& q, TColor kleur)
{
    TFont f;
    f.Name = q.family().toStdString();
    // pointSize is -1 for a font whose size was set in pixels; such a font comes back as 8 points.
    f.Size = q.pointSize() > 0 ? q.pointSize() : 8;
    f.Style = (q.bold() ? fsBold : 0u) | (q.italic() ? fsItalic : 0u) | (q.underline() ? fsUnderline : 0u) |
              (q.strikeOut() ? fsStrikeOut : 0u);
    // A QFont carries no colour, so the caller supplies it.
    f.Color = kleur;
    return f;
}

namespace {
// The share of a category's width that its bars take together. tekenover computes the middle of a
// bar from the same number, so bars and marks move together when it changes.
constexpr qreal grafiekbalkbreedte = 0.7;
constexpr TColor grafiekmerkachtergrond = 0xE1FFFF;  // pale yellow, BGR
} // namespace

// Where the marks of one model series stand in the Qt chart.
struct tgrafiekplek {
    // Index into grafiek->reeksen, counted over all series and not over the bars or lines alone.
    int reeks = 0;
    QAbstractSeries* serie = nullptr;          // bars; the first line piece
    std::vector<QAbstractSeries*> lijnstukken;  // lines: one series per run without gaps
    bool balk = false;
    bool stapel = false;  // one set per point
    // Rank of the bar within its group, from 0, and the size of the group; lines and the stacked
    // case keep 0 and 1.
    int set = 0, sets = 1;
};

// The Qt chart view with the program's marks and foot text drawn over it.
class tgrafiekchartview : public QChartView {
public:
    tgrafiekchartview() { setRenderHint(QPainter::Antialiasing); }
    // Borrowed, and read again at each repaint, so the model must live as long as it is set here.
    const tgrafiek* grafiek = nullptr;
    // The series pointers in it belong to the chart now set, so this list and the chart must be
    // renewed together.
    std::vector<tgrafiekplek> plekken;
    // Model index of the first point on the page; a point's place in the chart is its model index
    // minus this.
    int eerste = 0;
    bool liggend = false;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override
    {
        // The chart items are already painted at this point, so what tekenover adds lies on top.
        // The painter works in scene coordinates here, which is why tekenover maps its points to
        // the scene.
        QChartView::drawForeground(painter, rect);
        if (grafiek && chart())
            tekenover(*painter);
    }

private:
    void tekenover(QPainter& p) const;
    void tekenmerk(QPainter& p, QPointF punt, const std::string& tekst, TColor pijl, bool negatief) const;
};

class tgrafiektaartvlak : public QWidget {
public:
    tgrafiek* grafiek = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TCanvas c(p);
        // The pies are laid out in the widget's current size at each paint, so a resize needs no
        // rebuild.
        if (grafiek)
            tekentaartgrafiek(c, *grafiek, {0, 0, width(), height()});
    }
};

// Draws a pointer of 8 units from the point and a text box at its end, leading away from the bar:
// up or right for values from zero, down or left for negative ones. In an upright chart, punt
// (100, 50) with a box of 40 by 16 gives a pointer ending at y 42 and a box over x 80 to 120 and y
// 26 to 42.
void tgrafiekchartview::tekenmerk(QPainter& p, QPointF punt, const std::string& tekst, TColor pijl, bool negatief) const
{
    // The marks have no font of their own: a change of the legend's font changes them too.
    const QFont f = grafiekqtfont(grafiek->legenda.font);
    p.setFont(f);
    const QFontMetrics fm(f);
    const QString t = QString::fromStdString(tekst);
    // Leaves three units of air on either side of the text and one above and below, as the text is
    // centred in the box.
    const int w = fm.horizontalAdvance(t) + 6, h = fm.height() + 2;
    QPointF eind = punt;
    QRectF vak;
    if (liggend) {
        eind += QPointF(negatief ? -8 : 8, 0);
        vak = QRectF(negatief ? eind.x() - w : eind.x(), eind.y() - h / 2.0, w, h);
    } else {
        eind += QPointF(0, negatief ? 8 : -8);
        vak = QRectF(eind.x() - w / 2.0, negatief ? eind.y() : eind.y() - h, w, h);
    }
    p.setPen(QPen(kleurvanbgr(pijl), 1));
    p.drawLine(punt, eind);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kleurvanbgr(grafiekmerkachtergrond));
    p.drawRect(vak);
    p.drawText(vak, Qt::AlignCenter, t);
}

void tgrafiekchartview::tekenover(QPainter& p) const
{
    p.save();
    QChart* c = chart();
    for (const tgrafiekplek& plek : plekken) {
        const tgrafiekreeks& r = grafiek->reeksen[static_cast<size_t>(plek.reeks)];
        if (!r.merkenzichtbaar)
            continue;
        const auto [van, voorbij] = grafiek->paginabereik();
        // Series may differ in length, so the loop ends at the page's end or at the last point,
        // whichever comes first.
        for (int i = van; i < voorbij && i < static_cast<int>(r.punten.size()); ++i) {
            const tgrafiekpunt& pt = r.punten[static_cast<size_t>(i)];
            const std::string tekst = grafiek->merktekst(plek.reeks, i);
            if (pt.leeg || tekst.empty())
                continue;
            // Qt numbers the categories from 0 at the first one on the page: point 12 on a page
            // that starts at 10 stands at 2.
            const qreal k = i - eerste;
            QAbstractSeries* serie = plek.serie;
            qreal plaats = k;
            // Grouped bars share the 0.7 around the category's middle evenly. With two sets in
            // category 2 the first bar's middle is 2 - 0.35 + 0.5 * 0.35 = 1.825 and the second's
            // 2.175. A stacked bar has the full width to itself and keeps the category's middle.
            if (plek.balk && !plek.stapel)
                plaats = k - grafiekbalkbreedte / 2 + (plek.set + 0.5) * grafiekbalkbreedte / plek.sets;
            if (!plek.balk) {
                // The piece of the line that holds the point.
                for (QAbstractSeries* s : plek.lijnstukken) {
                    // The cast holds because bouwgrafiekchart puts nothing but QLineSeries in
                    // lijnstukken. Points are appended with rising x, so the first and last bound
                    // a run, and runs never overlap because an empty point lies between them.
                    const auto* l = static_cast<QLineSeries*>(s);
                    if (l->count() > 0 && l->at(0).x() <= k && l->at(l->count() - 1).x() >= k)
                        serie = s;
                }
            }
            if (!serie)
                continue;
            const qreal w = static_cast<qreal>(pt.waarde);
            // In a horizontal chart the value is the x coordinate and the category the y, so the
            // pair is swapped.
            const QPointF punt = liggend ? c->mapToPosition(QPointF(w, plaats), serie)
                                         : c->mapToPosition(QPointF(plaats, w), serie);
            // Points outside the axis range get no mark. The two units of slack keep a point right
            // on the edge, such as a value equal to the axis maximum, from being lost to rounding.
            if (!c->plotArea().adjusted(-2, -2, 2, 2).contains(punt))
                continue;
            tekenmerk(p, c->mapToScene(punt), tekst, r.pijlkleur, pt.waarde < 0);
        }
    }
    if (grafiek->voet.zichtbaar && !grafiek->voet.regels.empty()) {
        const QFont f = grafiekqtfont(grafiek->voet.font);
        p.setFont(f);
        p.setPen(kleurvanbgr(grafiek->voet.font.Color));
        const QFontMetrics fm(f);
        const QRectF g = c->mapRectToScene(c->rect());
        const int h = fm.height() * static_cast<int>(grafiek->voet.regels.size());
        // The text ends 6 units above the lower edge of the chart. bouwgrafiekchart reserves the
        // same height plus 6 in the bottom margin, so the two calculations must change together.
        const QRectF vak(g.left(), g.bottom() - h - 6, g.width(), h);
        p.drawText(vak, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(grafiek->voet.tekst()));
    }
    p.restore();
}

namespace {

QString grafiekhtml(const std::vector<std::string>& regels)
{
    // The chart title is read as rich text, so each line is escaped before the joining breaks go
    // in; a title with a < in it would otherwise be taken for markup.
    QStringList l;
    for (const std::string& r : regels)
        l << QString::fromStdString(r).toHtmlEscaped();
    return l.join(QStringLiteral("<br>"));
}

// The decimals that write every tick of the step exactly: 2.5 needs one,
// 0.25 two, 5 none (rounding 2.5 to "3" mislabels every other tick).
int grafiekdecimalen(ext stap)
{
    // Written as !(stap > 0) so that NaN is caught along with zero and negative steps.
    if (!(stap > 0) || !std::isfinite(static_cast<double>(stap)))
        return 0;
    // For 0.25 the loop sees 0.25, 2.5 and 25 and stops with d at 2. The tolerance grows with x,
    // so the rounding error of the repeated multiplication does not count as a decimal; the search
    // ends at 10 at the latest.
    int d = 0;
    for (long double x = stap; d < 10; ++d, x *= 10)
        if (fabsl(x - nearbyintl(x)) <= 1e-9L * x)
            break;
    return d;
}

void grafiekzetas(QAbstractAxis* as, const tgrafiekas& a, bool assenzichtbaar)
{
    // An axis shows only when both the chart's switch for its axes and its own switch are on.
    as->setVisible(assenzichtbaar && a.zichtbaar);
    as->setLabelsVisible(a.labelszichtbaar);
    as->setLabelsFont(grafiekqtfont(a.labelfont));
    as->setLabelsColor(kleurvanbgr(a.labelfont.Color));
    // Qt turns labels clockwise for a positive angle, so a positive labelhoek comes out
    // counter-clockwise.
    as->setLabelsAngle(-a.labelhoek);
    as->setTitleText(QString::fromStdString(a.titel));
    as->setTitleFont(grafiekqtfont(a.titelfont));
    as->setTitleBrush(kleurvanbgr(a.titelfont.Color));
    as->setReverse(a.omgekeerd);
}

// The categories of the points shown: the first label any series gives a
// point, its place (from 1) when none does. Equal texts are told apart by
// invisible characters, since the axis keeps each text once.
QStringList grafiekcategorieen(const tgrafiek& g, int eerste, int voorbij)
{
    QStringList uit;
    std::set<QString> gezien;
    // Series that are not visible are asked for a label too, so hiding one leaves the category
    // texts as they are.
    for (int i = eerste; i < voorbij; ++i) {
        std::string label;
        for (const tgrafiekreeks& r : g.reeksen)
            if (i < static_cast<int>(r.punten.size()) && !r.punten[static_cast<size_t>(i)].label.empty()) {
                label = r.punten[static_cast<size_t>(i)].label;
                break;
            }
        // Counts from the start of the model and not of the page: without labels, a page that
        // starts at index 10 begins with "11".
        QString t = label.empty() ? QString::number(i + 1) : QString::fromStdString(label);
        // Adds one zero-width space per pass until the text is new, so a third equal label gets
        // two. If the axis dropped a repeated text, each later category would shift one place
        // against its bar.
        while (gezien.count(t))
            t += QChar(0x200B);
        gezien.insert(t);
        uit << t;
    }
    return uit;
}

// Builds the Qt chart of a model without pies.
QChart* bouwgrafiekchart(const tgrafiek& g, tgrafiekchartview& view)
{
    // Made without a parent: the caller hands it to a view and must delete the chart it replaces.
    auto* c = new QChart;
    c->setBackgroundBrush(kleurvanbgr(g.kleur));
    c->setBackgroundRoundness(0);
    c->setPlotAreaBackgroundVisible(g.wandzichtbaar);
    c->setPlotAreaBackgroundBrush(kleurvanbgr(g.wandkleur));
    // With localized numbers the axis labels follow the locale set next, so the ticks use the
    // program's own decimal sign.
    c->setLocalizeNumbers(true);
    c->setLocale(systeemdecimaalteken == ',' ? QLocale(QLocale::Dutch, QLocale::Netherlands) : QLocale::c());
    c->setAnimationOptions(QChart::NoAnimation);
    if (g.titel.zichtbaar && !g.titel.regels.empty()) {
        c->setTitle(grafiekhtml(g.titel.regels));
        c->setTitleFont(grafiekqtfont(g.titel.font));
        c->setTitleBrush(kleurvanbgr(g.titel.font.Color));
    }
    // Room for the foot text that tekenover draws: three lines of 15 units need 51, which makes
    // the bottom margin 59.
    int voet = 0;
    if (g.voet.zichtbaar && !g.voet.regels.empty())
        voet = QFontMetrics(grafiekqtfont(g.voet.font)).height() * static_cast<int>(g.voet.regels.size()) + 6;
    c->setMargins(QMargins(8, 8, 8, 8 + voet));
    QLegend* legenda = c->legend();
    legenda->setVisible(g.legenda.zichtbaar);
    legenda->setFont(grafiekqtfont(g.legenda.font));
    switch (g.legenda.plek) {
    case tlegendaplek::rechts: legenda->setAlignment(Qt::AlignRight); break;
    case tlegendaplek::links: legenda->setAlignment(Qt::AlignLeft); break;
    case tlegendaplek::boven: legenda->setAlignment(Qt::AlignTop); break;
    case tlegendaplek::onder: legenda->setAlignment(Qt::AlignBottom); break;
    }

    const bool liggend = g.liggend();
    view.liggend = liggend;
    view.plekken.clear();
    // The page is half-open: eerste 10 with voorbij 20 stands for the points 10 to 19.
    const auto [eerste, voorbij] = g.paginabereik();
    view.eerste = eerste;
    // Both hold indexes into g.reeksen, so that plekken can point back into the model. Any visible
    // series that is neither line nor pie counts as a bar; whether bars lie or stand is settled
    // for the whole chart by liggend.
    std::vector<int> balken, lijnen;
    for (int i = 0; i < static_cast<int>(g.reeksen.size()); ++i) {
        const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(i)];
        if (!r.zichtbaar || r.soort == tgrafieksoort::taart)
            continue;
        (r.soort == tgrafieksoort::lijn ? lijnen : balken).push_back(i);
    }
    // Without a series to show, the chart keeps its title, legend and foot margin but gets no
    // axes.
    if (balken.empty() && lijnen.empty())
        return c;

    // The model names its axes by side, so a horizontal chart finds its categories on the left and
    // its values below.
    const tasplek catplek = liggend ? tasplek::links : tasplek::onder;
    const tasplek waardeplek = liggend ? tasplek::onder : tasplek::links;
    auto* catas = new QBarCategoryAxis;
    catas->append(grafiekcategorieen(g, eerste, voorbij));
    grafiekzetas(catas, g.as(catplek), g.assenzichtbaar);
    const tgrafiek::tasbereik cb = g.bepaalasbereik(catplek);
    // The model gives this range in point indexes, the axis wants category texts. On a page that
    // starts at 10, a minimum of 12 picks category 2; the clamp keeps an index outside the page on
    // the first or last category. An empty axis has no text to pick, hence the check.
    if (catas->count() > 0)
        catas->setRange(catas->at(std::clamp(static_cast<int>(cb.minimum) - eerste, 0, catas->count() - 1)),
                        catas->at(std::clamp(static_cast<int>(cb.maximum) - eerste, 0, catas->count() - 1)));
    const tgrafiekas& wa = g.as(waardeplek);
    const tgrafiek::tasbereik wb = g.bepaalasbereik(waardeplek);
    QAbstractAxis* waardeas = nullptr;
    if (wa.logaritmisch) {
        auto* l = new QLogValueAxis;
        l->setBase(10);
        l->setLabelFormat(QStringLiteral("%g"));
        l->setRange(static_cast<qreal>(wb.minimum), static_cast<qreal>(wb.maximum));
        waardeas = l;
    } else {
        auto* v = new QValueAxis;
        v->setRange(static_cast<qreal>(wb.minimum), static_cast<qreal>(wb.maximum));
        const ext stappen = wb.toename > 0 ? (wb.maximum - wb.minimum) / wb.toename : 0;
        // Ticks run from the minimum at the model's step, for at most 100 steps: 0 to 50 by 5
        // makes 10. A tiny step on a wide range would flood the axis with ticks, so Qt's own
        // division stays in place then.
        if (stappen > 0 && stappen <= 100) {
            v->setTickType(QValueAxis::TicksDynamic);
            v->setTickAnchor(static_cast<qreal>(wb.minimum));
            v->setTickInterval(static_cast<qreal>(wb.toename));
        }
        // Builds a printf format from the number of decimals: a step of 0.25 gives "%.2f".
        v->setLabelFormat(QStringLiteral("%.%1f").arg(grafiekdecimalen(wb.toename)));
        waardeas = v;
    }
    grafiekzetas(waardeas, wa, g.assenzichtbaar);
    c->addAxis(catas, liggend ? Qt::AlignLeft : Qt::AlignBottom);
    c->addAxis(waardeas, liggend ? Qt::AlignBottom : Qt::AlignLeft);

    // The order matters: attachAxis works only for a series and an axis that are both in the chart
    // already, so the axes were added above and addSeries comes first here.
    auto voegserietoe = [&](QAbstractSeries* s) {
        c->addSeries(s);
        s->attachAxis(catas);
        s->attachAxis(waardeas);
    };
    if (!balken.empty()) {
        const tgrafiekreeks& eerstebalk = g.reeksen[static_cast<size_t>(balken.front())];
        // One series with a colour per point: a set per point, each with
        // its bar in its own category only.
        const bool stapel = balken.size() == 1 && eerstebalk.kleurelk;
        QAbstractBarSeries* serie = nullptr;
        if (stapel)
            serie = liggend ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries)
                            : new QStackedBarSeries;
        else
            serie = liggend ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries) : new QBarSeries;
        serie->setBarWidth(grafiekbalkbreedte);
        const int n = voorbij - eerste;
        if (stapel) {
            for (int i = eerste; i < voorbij; ++i) {
                // A point past the end of the series still gets a set, without a title and with
                // zeros, so that set and category numbers keep in step.
                const tgrafiekpunt* pt =
                    i < static_cast<int>(eerstebalk.punten.size()) ? &eerstebalk.punten[static_cast<size_t>(i)] : nullptr;
                auto* set = new QBarSet(pt ? QString::fromStdString(pt->label) : QString());
                // On a page of three points the second set holds 0, its value, 0. Stacking then
                // adds nothing to the bar, which stands alone at full width.
                for (int k = 0; k < n; ++k)
                    set->append(k == i - eerste && pt && !pt->leeg ? static_cast<qreal>(pt->waarde) : 0.0);
                const QColor kleur = kleurvanbgr(eerstebalk.puntkleur(i));
                set->setColor(kleur);
                set->setBorderColor(kleur.darker(150));
                serie->append(set);
            }
            view.plekken.push_back({balken.front(), serie, {}, true, true, 0, 1});
        } else {
            int j = 0;
            for (int b : balken) {
                const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(b)];
                auto* set = new QBarSet(QString::fromStdString(r.titel));
                for (int i = eerste; i < voorbij; ++i) {
                    // A set needs a value for each category, or later bars would slide to an
                    // earlier one. A gap or missing point therefore becomes 0, and tekenover gives
                    // it no mark.
                    const bool heeft = i < static_cast<int>(r.punten.size()) && !r.punten[static_cast<size_t>(i)].leeg;
                    set->append(heeft ? static_cast<qreal>(r.punten[static_cast<size_t>(i)].waarde) : 0.0);
                }
                const QColor kleur = kleurvanbgr(r.kleur);
                set->setColor(kleur);
                set->setBorderColor(kleur.darker(150));
                serie->append(set);
                // j follows the order in which the sets are appended, which is the order in which
                // Qt lays out the bars of a group.
                view.plekken.push_back({b, serie, {}, true, false, j++, static_cast<int>(balken.size())});
            }
        }
        voegserietoe(serie);
    }
    for (int l : lijnen) {
        const tgrafiekreeks& r = g.reeksen[static_cast<size_t>(l)];
        tgrafiekplek plek{l, nullptr, {}, false, false, 0, 1};
        // The piece now being filled; null means that the next filled point starts a new one. The
        // values 4, 5, empty, 7 give a piece of two points and a piece of one.
        QLineSeries* stuk = nullptr;
        bool eerstestuk = true;
        for (int i = eerste; i < voorbij && i < static_cast<int>(r.punten.size()); ++i) {
            const tgrafiekpunt& pt = r.punten[static_cast<size_t>(i)];
            if (pt.leeg) {
                // Only ends the run; the piece itself stays in the chart.
                stuk = nullptr;
                continue;
            }
            if (!stuk) {
                stuk = new QLineSeries;
                stuk->setName(QString::fromStdString(r.titel));
                stuk->setPen(QPen(kleurvanbgr(r.kleur), 2));
                // Must come before the marker loop below, since the legend has no marker for a
                // series that is not in the chart.
                voegserietoe(stuk);
                // A line with gaps is one entry in the legend.
                if (!eerstestuk)
                    for (QLegendMarker* m : legenda->markers(stuk))
                        m->setVisible(false);
                eerstestuk = false;
                plek.lijnstukken.push_back(stuk);
                if (!plek.serie)
                    plek.serie = stuk;
            }
            stuk->append(i - eerste, static_cast<qreal>(pt.waarde));
            if (r.kleurelk) {
                stuk->setPointsVisible(true);
                stuk->setMarkerSize(8);
                QHash<QXYSeries::PointConfiguration, QVariant> conf;
                conf[QXYSeries::PointConfiguration::Color] = kleurvanbgr(r.puntkleur(i));
                // The configuration goes by the index within the piece, not within the model, so
                // it is set right after the append, when the point is the last one.
                stuk->setPointConfiguration(stuk->count() - 1, conf);
            }
        }
        // A line with no filled point on this page is recorded too, with a null serie.
        view.plekken.push_back(plek);
    }
    return c;
}

} // namespace

Tgrafiekbeeld::Tgrafiekbeeld(QWidget* ouder) : QWidget(ouder)
{
    stapel_ = new QStackedLayout(this);
    view_ = new tgrafiekchartview;
    view_->setObjectName(QStringLiteral("Chart1"));
    taart_ = new tgrafiektaartvlak;
    taart_->setObjectName(QStringLiteral("taartvlak"));
    stapel_->addWidget(view_);
    stapel_->addWidget(taart_);
}

// Both pages became children of this widget through the layout and go with it; the model is left
// alone.
Tgrafiekbeeld::~Tgrafiekbeeld() = default;

void Tgrafiekbeeld::zetgrafiek(tgrafiek* g)
{
    grafiek_ = g;
    vernieuw();
}

bool Tgrafiekbeeld::taartmodus() const { return grafiek_ && grafiek_->heefttaart(); }

// The pointer lasts until a vernieuw that builds a new chart, so callers should fetch it again
// after that.
QChart* Tgrafiekbeeld::chart() const { return taartmodus() ? nullptr : view_->chart(); }

void Tgrafiekbeeld::vernieuw()
{
    // Both pages get the pointer, null included, before anything else; their paint code tests it
    // and then leaves out pies, marks and foot.
    taart_->grafiek = grafiek_;
    view_->grafiek = grafiek_;
    if (!grafiek_)
        return;
    if (taartmodus()) {
        stapel_->setCurrentWidget(taart_);
        taart_->update();
        return;
    }
    // Kept until the new chart is set, so that the view is never left holding a deleted one.
    QChart* oud = view_->chart();
    view_->plekken.clear();
    view_->setChart(bouwgrafiekchart(*grafiek_, *view_));
    // The view does not free a chart it lets go of.
    delete oud;
    stapel_->setCurrentWidget(view_);
    view_->viewport()->update();
}

QImage Tgrafiekbeeld::plaatje(QSize grootte) const
{
    // teken draws nothing below 2 by 2, so a smaller or empty size is raised to that.
    QImage beeld(grootte.expandedTo(QSize(2, 2)), QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    teken(p, QRect(QPoint(0, 0), beeld.size()));
    p.end();
    return beeld;
}

void Tgrafiekbeeld::teken(QPainter& p, const QRect& vak) const
{
    if (!grafiek_ || vak.width() < 2 || vak.height() < 2)
        return;
    if (taartmodus()) {
        p.save();
        // The pies are laid out from 0, 0, so the painter moves to the corner of vak instead.
        p.translate(vak.topLeft());
        TCanvas c(p);
        tekentaartgrafiek(c, *grafiek_, {0, 0, vak.width(), vak.height()});
        p.restore();
        return;
    }
    // A view of its own at the size asked for, drawn once.
    tgrafiekchartview v;
    // Needed before rendering, as the marks and the foot are drawn only when the view has a model.
    v.grafiek = grafiek_;
    QChart* leeg = v.chart();
    v.setChart(bouwgrafiekchart(*grafiek_, v));
    // The view lets go of the chart it was made with without freeing it.
    delete leeg;
    v.resize(vak.size());
    // Showing the view lets it take its size without a window appearing on screen. Activating the
    // layout then places axes and plot area at once rather than at a later event, so the marks are
    // mapped with final coordinates.
    v.setAttribute(Qt::WA_DontShowOnScreen);
    v.show();
    v.chart()->layout()->activate();
    // QGraphicsView has a render of its own that hides the one of QWidget. The cast picks the
    // latter, which draws the widget and its children, here the viewport, at the corner of vak.
    static_cast<QWidget&>(v).render(&p, vak.topLeft(), QRegion(), QWidget::DrawChildren);
    v.hide();
}
