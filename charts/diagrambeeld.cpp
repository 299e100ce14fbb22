// Layout of the diagram picture: the frequency axes, the cells of the grid,
// bars, polygons, stacked bands, the normal curve and the markers, all as
// plain positions.
#include "charts/diagrambeeld.h"

#include <QString>

#include <algorithm>
#include <cmath>

#include "charts/diagrammaat.h"
#include "core/assen.h"
#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/specfun.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "platform/fonts.h"

namespace {

// The curve is drawn as 100 straight pieces, so it has 101 points, both ends included.
constexpr int beeldkrommestappen = 100;

// With more groups than colours the palette starts again from its first entry.
TColor beeldgroepkleur(int g) { return groepkleuren[size_t(g) % groepkleuren.size()]; }

int32_t beeldrond(ext x) { return begrensint(x); }
// Callers multiply in 64 bits and narrow to a pixel position here, as a count times a height can
// exceed 32 bits.
int32_t beeldint(int64_t x) { return begrensint(static_cast<ext>(x)); }

// With 12 in the class, 30 up to and including it and 48 in total, the label shows 12, 30, 25
// percent or 62.5 percent, depending on the two switches. With percentages the total must not be
// 0; the callers skip such a column before they get here.
std::string beeldlabeltekst(bool procenten, bool cumulatief, int32_t aantal, int32_t cum, int32_t totaal)
{
    if (procenten && cumulatief)
        return vastetekst(1, ext(100) * cum / totaal) + " %";
    if (procenten)
        return vastetekst(1, ext(100) * aantal / totaal) + "%";
    return std::to_string(cumulatief ? cum : aantal);
}

// The grid of small diagrams: 2 columns up to 4 groups, 3 up to 9, 4 up to 16, else 5.
int32_t beeldkolommen(int g) { return g < 5 ? 2 : g < 10 ? 3 : g < 17 ? 4 : 5; }

int beeldaantalslots(const tdiagrambeeld& b, const tfrekcolumn& k)
{
    // The smallest of the three lengths, so one index is valid in the axis texts as well as in the
    // column's cells.
    return std::max(0, std::min({b.xas.aantalintervallen, int32_t(b.xas.teksten.size()), k.aantal}));
}

// Adds bars, lines, bands, texts and markers to the picture it is given. It reads the axes, the
// scale and the title height from that same picture, so these have to be final before a drawing
// method is called. It keeps references, so picture, diagram and measurer must outlive it.
class diagrambeeldbouwer {
public:
    diagrambeeldbouwer(tdiagrambeeld& b, const tdiagram& d, tdiagrammaat& maat)
        : b_(b), d_(d), maat_(maat), vrij_(isvrijeindeling(*d.indeling))
    {
    }

    // One group at an offset: bars with their labels, or a polygon with its points.
    void staven(int32_t dx, int32_t dy, const tfrekcolumn& k, TColor a, TColor achtergrond)
    {
        const t_xas& x = b_.xas;
        // An empty group has no percentages; going on would divide by its total of 0.
        if (d_.procenten && k.totaal <= 0)
            return;
        const ext noemer = d_.procenten ? b_.schaal.maxprocent : ext(b_.schaal.ymax);
        // Pixels per unit, and negative because y grows downwards. With the top at 20, the bottom
        // at 220 and an axis up to 50, it is -4, so 25 percent ends 100 pixels above the base.
        const ext yschaal = (ext(b_.yas.boven) - b_.yas.onder) / noemer;
        const int n = beeldaantalslots(b_, k);
        tdiagramlijn lijn;
        for (int i = 0; i < n; ++i) {
            const int32_t l = x.teksten[size_t(i)].links, r = x.teksten[size_t(i)].rechts;
            const int32_t f = k.frek[size_t(i)], c = k.cumfrek[size_t(i)];
            ext v;
            int32_t y;
            if (d_.procenten) {
                if (d_.cumulatief) {
                    v = ext(c) / k.totaal;
                    y = beeldrond(v * 100 * yschaal + x.ybegin);
                } else if (vrij_) {
                    // In a free division the area of a bar stands for its share, so its height is
                    // the share divided by the class width. A class without a usable width is left
                    // out.
                    const ext w = d_.klassebreedte(i);
                    if (w <= 0)
                        continue;
                    v = ext(f) / k.totaal / w;
                    // dichtheidsschaal is negative like yschaal, so adding the product moves
                    // upwards.
                    y = beeldrond(v * x.dichtheidsschaal + x.ybegin);
                } else {
                    v = ext(f) / k.totaal;
                    y = beeldrond(v * 100 * yschaal + x.ybegin);
                }
            } else if (d_.cumulatief) {
                // v is the value that goes with the point in posities, while y is its place on the
                // canvas; both are set in each branch.
                v = c;
                y = beeldint(x.ybegin - int64_t(c) * x.hoogte / b_.schaal.ymax);
            } else if (vrij_) {
                const ext w = d_.klassebreedte(i);
                if (w <= 0)
                    continue;
                v = f / w;
                y = beeldrond(v * x.dichtheidsschaal) + x.ybegin;
            } else {
                v = f;
                y = beeldint(x.ybegin - int64_t(f) * x.hoogte / b_.schaal.ymax);
            }
            TColor kleur = a;
            // White as the group colour means that the classes choose: a colour per class, or the
            // one colour of the profile, cut to its 24 colour bits.
            if (a == clWhite)
                kleur = actiefprofiel->showallcolor ? beeldgroepkleur(i) : TColor(actiefprofiel->clkleur) & 0xFFFFFFu;
            if (d_.staaf) {
                if (x.midden) {
                    // l - r is negative, so g is too, and the bar shrinks by a tenth on both
                    // sides. For l = 100 and r = 145, g is -4 and the bar runs from 104 to 141.
                    const int32_t g = int32_t(truncl((ext(l) - r) * 0.1L));
                    b_.staven.push_back({l - g + dx, x.ybegin + dy, r + g + dx, y + dy, kleur});
                } else {
                    b_.staven.push_back({l + 1 + dx, x.ybegin + dy, r + dx, y + dy, kleur});
                }
                const std::string t = beeldlabeltekst(d_.procenten, d_.cumulatief, f, c, k.totaal);
                const int tw = maat_.breedte(t);
                // A label as wide as the slot or wider is dropped, so that neighbouring labels do
                // not run into each other.
                if (tw < r - l)
                    b_.staaflabels.push_back({(l + r) / 2 - tw / 2 + dx, y + dy - x.regelhoogte, t, achtergrond});
                continue;
            }
            lijn.kleur = clBlack;
            if (d_.cumulatief) {
                if (lijn.punten.empty()) {
                    // The line starts on the axis, where nothing has been counted yet.
                    const QPoint start(l + dx, x.ybegin + dy);
                    lijn.punten.push_back(start);
                    lijn.cirkels.push_back(start);
                    lijn.cirkelkleuren.push_back(kleur);
                    b_.posities.push_back({start.x(), start.y(), 0});
                }
                // By the right edge of a class all its values have been counted, so a cumulative
                // point stands there and not in the middle.
                const QPoint p(r + dx, y + dy);
                lijn.punten.push_back(p);
                lijn.cirkels.push_back(p);
                lijn.cirkelkleuren.push_back(kleur);
                b_.posities.push_back({p.x(), p.y() - 5, v});
            } else {
                const QPoint p((l + r) / 2 + dx, y + dy);
                lijn.punten.push_back(p);
                lijn.cirkels.push_back(p);
                lijn.cirkelkleuren.push_back(kleur);
                b_.posities.push_back({p.x(), p.y(), v});
            }
        }
        // When no class gave a point there is no line to add, and the picture never gets an empty
        // one from here.
        if (!d_.staaf && !lijn.punten.empty())
            b_.lijnen.push_back(std::move(lijn));
    }

    // All groups side by side in each slot.
    void naastelkaar()
    {
        const t_xas& x = b_.xas;
        const int G = d_.frekwenties.Count();
        // The title height is part of the base here, whereas staven receives it through dy.
        const int32_t yb = x.ybegin + b_.titelhoogte;
        for (int g = 0; g < G; ++g) {
            const tfrekcolumn& k = *d_.frekwenties.Items(g);
            const TColor c = beeldgroepkleur(g);
            tdiagramlijn lijn;
            lijn.kleur = c;
            // A line starts in the corner of the axes in both modes, but that start gets a circle
            // and a readable position with cumulative counts alone, where 0 is a real value.
            if (!d_.staaf) {
                const QPoint start(x.xbegin, yb);
                lijn.punten.push_back(start);
                if (d_.cumulatief) {
                    lijn.cirkels.push_back(start);
                    lijn.cirkelkleuren.push_back(c);
                    b_.posities.push_back({start.x(), start.y(), 0});
                }
            }
            // A group without records gets no slots when percentages are shown, which avoids the
            // division by its total; its colour still appears in the legend.
            const int n = (d_.procenten && k.totaal <= 0) ? 0 : beeldaantalslots(b_, k);
            for (int i = 0; i < n; ++i) {
                const int32_t l = x.teksten[size_t(i)].links, r = x.teksten[size_t(i)].rechts;
                const int32_t f = k.frek[size_t(i)], cum = k.cumfrek[size_t(i)];
                ext v;
                int32_t y;
                if (d_.procenten) {
                    if (d_.cumulatief) {
                        v = ext(cum) / k.totaal;
                        // The full height stands for 100 percent here, in line with the cumulative
                        // scale, whose top is always 100 in this arrangement.
                        y = yb - beeldrond(v * x.hoogte);
                    } else {
                        v = ext(f) / k.totaal;
                        y = yb - beeldrond(v * x.hoogte * 100 / b_.schaal.maxprocent);
                    }
                } else {
                    const int32_t w = d_.cumulatief ? cum : f;
                    v = w;
                    y = beeldint(yb - int64_t(w) * x.hoogte / b_.schaal.ymax);
                }
                // The slot less 2 pixels is shared among the groups. For l = 100, r = 142 and G =
                // 4, group 1 runs from 110 to 120 and the last one ends at 140. Each right edge
                // uses the same formula as the next left edge, so rounding leaves no gaps.
                const int32_t xl = beeldint((int64_t(r) - l - 2) * g / G + l);
                const int32_t xr = beeldint((int64_t(r) - l - 2) * (g + 1) / G + l);
                if (d_.staaf) {
                    b_.staven.push_back({xl, yb, xr, y, c});
                    const std::string t = beeldlabeltekst(d_.procenten, d_.cumulatief, f, cum, k.totaal);
                    const int tw = maat_.breedte(t);
                    if (tw < xr - xl)
                        b_.staaflabels.push_back({(xl + xr) / 2 - tw / 2, y - x.regelhoogte, t, clWhite});
                } else {
                    const QPoint p(d_.cumulatief ? r : (l + r) / 2, y);
                    lijn.punten.push_back(p);
                    lijn.cirkels.push_back(p);
                    lijn.cirkelkleuren.push_back(c);
                    b_.posities.push_back({p.x(), p.y(), v});
                }
            }
            if (!d_.staaf)
                b_.lijnen.push_back(std::move(lijn));
        }
    }

    // The top of the stack of groups 0..g in class i, from the base line;
    // the base itself for g < 0 or a class without a share to show.
    int32_t stapeltop(int g, int i, int32_t basis) const
    {
        // g = -1 asks for the bottom of the first group. The sums must have been made by
        // maakstapelsommen; a class beyond them also yields the base.
        if (g < 0 || i < 0 || size_t(i) >= stapelsommen_.size())
            return basis;
        const int64_t som = stapelsommen_[size_t(i)][size_t(g)];
        const t_xas& x = b_.xas;
        if (d_.procenten) {
            const int64_t totaal = klassetotaal(i);
            if (totaal <= 0)
                return basis;
            // The share is taken of the class and not of the group. With running sums 3, 7 and 10
            // and a height of 200, the second group's top lies 140 above the base and the last one
            // reaches the full height.
            return beeldint(basis - int64_t(beeldrond(ext(som) / totaal * x.hoogte)));
        }
        if (vrij_ && !d_.cumulatief) {
            const ext w = d_.klassebreedte(i);
            if (w <= 0)
                return basis;
            // Added, not subtracted, because dichtheidsschaal is already negative.
            return beeldint(basis + int64_t(beeldrond(som / w * x.dichtheidsschaal)));
        }
        return beeldint(basis - som * x.hoogte / b_.schaal.ymax);
    }

    // Running sums over the groups of each class, so a stack of many
    // groups costs one pass.
    void maakstapelsommen(int n)
    {
        const int G = d_.frekwenties.Count();
        // Assigned anew for the current number of classes and groups, so nothing of an earlier
        // call remains.
        stapelsommen_.assign(size_t(n), std::vector<int64_t>(size_t(G), 0));
        for (int i = 0; i < n; ++i) {
            int64_t som = 0;
            for (int g = 0; g < G; ++g) {
                const tfrekcolumn& k = *d_.frekwenties.Items(g);
                // A column with fewer cells adds nothing, but the running sum is still stored for
                // it, so its top equals that of the group below.
                if (i < k.aantal)
                    som += d_.cumulatief ? k.cumfrek[size_t(i)] : k.frek[size_t(i)];
                stapelsommen_[size_t(i)][size_t(g)] = som;
            }
        }
    }

    int64_t klassetotaal(int i) const
    {
        // Without a split there is no total column, and the first column is itself the total.
        const tfrekcolumn* s = d_.totaal ? d_.totaal.get() : d_.frekwenties.Items(0);
        if (i < 0 || i >= s->aantal)
            return 0;
        return d_.cumulatief ? s->cumfrek[size_t(i)] : s->frek[size_t(i)];
    }

    void gestapeld()
    {
        const t_xas& x = b_.xas;
        const int G = d_.frekwenties.Count();
        const int32_t basis = x.ybegin + b_.titelhoogte;
        const int n = beeldaantalslots(b_, *d_.frekwenties.Items(0));
        // Must come before the first stapeltop call, which reads these sums.
        maakstapelsommen(n);
        if (d_.staaf) {
            for (int i = 0; i < n; ++i) {
                // A class without records has no shares to stack.
                if (d_.procenten && klassetotaal(i) <= 0)
                    continue;
                const int32_t l = x.teksten[size_t(i)].links, r = x.teksten[size_t(i)].rechts;
                for (int g = 0; g < G; ++g) {
                    // The bottom of a group comes from the same calculation as the top of the
                    // group below it, so the bars join exactly.
                    const int32_t onder = stapeltop(g - 1, i, basis), boven = stapeltop(g, i, basis);
                    // A group that adds no height would give an empty bar.
                    if (onder != boven)
                        b_.staven.push_back({l + 1, onder, r - 1, boven, beeldgroepkleur(g)});
                }
            }
            return;
        }
        auto middenvan = [&](int i) {
            return int32_t((int64_t(x.teksten[size_t(i)].links) + x.teksten[size_t(i)].rechts) / 2);
        };
        // A band piece joins two classes. Between midpoints the first piece can start at class 1,
        // but a cumulative piece spans its own class from left to right edge, so it starts at
        // class 0.
        for (int i = d_.cumulatief ? 0 : 1; i < n; ++i) {
            const int32_t vorigex = d_.cumulatief ? x.teksten[size_t(i)].links : middenvan(i - 1);
            const int32_t huidigex = d_.cumulatief ? x.teksten[size_t(i)].rechts : middenvan(i);
            for (int g = 0; g < G; ++g) {
                // Before the first class of a cumulative band nothing is counted.
                const bool begin = d_.cumulatief && i == 0;
                const int32_t vo = begin ? basis : stapeltop(g - 1, i - 1, basis);
                const int32_t vb = begin ? basis : stapeltop(g, i - 1, basis);
                const int32_t ho = stapeltop(g - 1, i, basis), hb = stapeltop(g, i, basis);
                // The corners go round the outline: lower and upper on the left, then upper and
                // lower on the right. Another order would make the shape cross itself.
                b_.banden.push_back({beeldgroepkleur(g), {{vorigex, vo}, {vorigex, vb}, {huidigex, hb}, {huidigex, ho}}});
            }
        }
    }

    // The colour and name of each group, from `boven` down, on as many
    // lines as the picture's width needs (as `legendaregels` counts them).
    void legenda(int32_t boven)
    {
        // The start, the gaps and the wrapping test must stay equal to those in legendaregels,
        // which reserves the room before anything is laid out.
        const int32_t begin = b_.yas.breedte + 10, lh = b_.regelhoogte;
        int32_t x = begin, y = boven;
        for (int g = 0; g < d_.frekwenties.Count(); ++g) {
            const std::string& naam = size_t(g) < d_.groepnamen.size() ? d_.groepnamen[size_t(g)] : std::string();
            const int32_t w = maat_.breedte(naam);
            // The first entry on a line stays there even when it is too wide; moving it would only
            // leave an empty line.
            if (x > begin && int64_t(x) + lh + 5 + w > b_.breedte - 5) {
                x = begin;
                y += lh;
            }
            b_.kleurvlakken.push_back({x, y, x + lh, y + lh, beeldgroepkleur(g)});
            // x moves past the colour square here, so the 25 added below is the gap after the
            // name.
            x += lh + 5;
            b_.groepteksten.push_back({x, y, naam, b_.achtergrond});
            x = beeldint(int64_t(x) + w + 25);
        }
    }

    void markeringen(int g, int32_t dx, int32_t dy)
    {
        // Without statistics for this group there is nothing to mark, which is not an error.
        if (size_t(g) >= d_.groepstatistieken.size() || !d_.groepstatistieken[size_t(g)].blok)
            return;
        const tbesstat& s = *d_.groepstatistieken[size_t(g)].blok;
        if (s.aantal <= 0)
            return;
        const int32_t ya = b_.xas.ybegin + dy;
        // A mean or median outside the classes has no place on the axis.
        auto opas = [this](ext w) { return bruikbaar(w) && w >= b_.xas.minwaarde && w <= b_.xas.maxwaarde; };
        // The last field tells the two markers apart: false for the mean, true for the median.
        if (d_.gemiddelde && opas(s.gemiddelde))
            b_.markeringen.push_back({b_.xas.geefx(s.gemiddelde) + dx, ya, false});
        if (d_.mediaan && opas(s.mediaan))
            b_.markeringen.push_back({b_.xas.geefx(s.mediaan) + dx, ya, true});
    }

    // The normal curve of the first group over the whole x axis; false when
    // it is left out with the markers and the highlight.
    bool normaalkromme()
    {
        const tfrekcolumn& kolom = *d_.frekwenties.Items(0);
        const int32_t t = kolom.totaal;
        // The one case that gives false. With missing or unusable statistics the curve is also
        // left out, but the result is true and the markers stay.
        if (d_.procenten && !d_.cumulatief && t <= 0)
            return false;
        if (d_.groepstatistieken.empty() || !d_.groepstatistieken.front().blok)
            return true;
        const tbesstat& s = *d_.groepstatistieken.front().blok;
        const ext n = s.aantal, sd = s.sdkeuze, m = s.gemiddelde;
        if (s.aantal <= 0 || !bruikbaar(sd) || !(sd > 0) || !bruikbaar(m))
            return true;
        const t_xas& x = b_.xas;
        const t_yas& y = b_.yas;
        const ext wortel2pi = sqrtl(2 * pi_ext);
        const ext plot = ext(y.onder) - y.boven;
        ext k;
        if (d_.cumulatief) {
            // The height below is t times a share, so dividing by t here leaves the share itself,
            // scaled to the percentage axis. NAN marks a case without a scale and is caught by the
            // finiteness test further on.
            if (d_.procenten)
                k = t > 0 ? -plot * 100 / (b_.schaal.maxprocent * t) : NAN;
            else
                k = -plot / b_.schaal.ymax;
        } else if (vrij_) {
            // No minus sign, unlike the other branches, because dichtheidsschaal already points
            // upwards.
            k = n / (sd * wortel2pi) * x.dichtheidsschaal;
            if (d_.procenten)
                k /= t;
        } else {
            const ext w = d_.klassebreedte(0);
            // Pixels per record. Together with n * w / (sd * sqrt(2 pi)) this gives the same peak
            // for which bepaalschaal made room, so the two formulas have to change together.
            const ext h = d_.procenten ? x.hoogte * ext(100) / (b_.schaal.maxprocent * t) : ext(x.hoogte) / b_.schaal.ymax;
            k = w > 0 ? -n * w * h / (sd * wortel2pi) : NAN;
        }
        // Pixels and values are divided into the same number of steps, so point i has matching x
        // and z.
        const ext px = (ext(x.xeind) - x.xbegin) / beeldkrommestappen;
        const ext stap = (x.maxwaarde - x.minwaarde) / beeldkrommestappen;
        // Any missing scale or axis limit drops the whole curve, before a point with a meaningless
        // position is added.
        if (!std::isfinite(k) || !std::isfinite(px) || !bruikbaar(x.minwaarde) || !std::isfinite(stap))
            return true;
        // The axis positions do not include the title, so its height is added once here.
        const ext y0 = ext(y.onder) + b_.titelhoogte;
        for (int i = 0; i <= beeldkrommestappen; ++i) {
            // The distance from the mean, starting at the left end of the axis.
            const ext z = x.minwaarde - m + i * stap;
            const ext hoogte = d_.cumulatief ? t * normverdeling(z / sd) : expl(-z * z / (2 * sd * sd));
            b_.normaalkromme.emplace_back(beeldrond(i * px + x.xbegin), beeldrond(y0 + k * hoogte));
        }
        return true;
    }

private:
    tdiagrambeeld& b_;
    const tdiagram& d_;
    tdiagrammaat& maat_;
    bool vrij_;
    std::vector<std::vector<int64_t>> stapelsommen_;
};

// The text as it fits in `breedte`: whole, or cut to end in "...".
std::string pasinbreedte(tdiagrammaat& maat, const std::string& tekst, int32_t breedte)
{
    // Measures with the font that is set in maat at that moment, so the caller has to set the
    // right one first.
    if (maat.breedte(tekst) <= breedte)
        return tekst;
    // Shortened as a QString, since cutting the UTF-8 bytes could split an accented letter.
    QString t = QString::fromStdString(tekst);
    while (!t.isEmpty()) {
        t.chop(1);
        // Trimming removes a space before the dots, so "Leeftijd in" cut after the first word
        // gives "Leeftijd...". The last attempt is the dots alone.
        const std::string kort = t.trimmed().toStdString() + "...";
        if (maat.breedte(kort) <= breedte)
            return kort;
    }
    // Not even the dots fit, so nothing is shown.
    return std::string();
}

// The lines the legend of the groups takes from x `begin` on a picture of
// `breedte`, as `legenda` lays them.
int legendaregels(const tdiagram& d, tdiagrammaat& maat, int32_t begin, int32_t breedte, int32_t lh)
{
    // Starts at 1, so the caller's subtraction of one line never goes below zero.
    int regels = 1;
    int64_t x = begin;
    for (int g = 0; g < d.frekwenties.Count(); ++g) {
        const std::string naam = size_t(g) < d.groepnamen.size() ? d.groepnamen[size_t(g)] : std::string();
        const int32_t w = maat.breedte(naam);
        if (x > begin && x + lh + 5 + w > breedte - 5) {
            x = begin;
            ++regels;
        }
        // Square, gap, name and space in one step; legenda takes the same total in two steps.
        x += lh + 5 + w + 25;
    }
    return regels;
}

} // namespace

tdiagrambeeld maakdiagrambeeld(const tdiagram& d, tdiagrammaat& maat, int32_t breedte, int32_t hoogte,
                               TColor achtergrond)
{
    tdiagrambeeld b;
    b.breedte = std::max(0, breedte);
    b.hoogte = std::max(0, hoogte);
    b.achtergrond = achtergrond;
    b.font = d.lettertype;
    b.procenten = d.procenten;
    b.gesplitst = d.gesplitst;
    b.titel = d.titel;
    if (!d.titel.empty()) {
        // The title has a font of its own, so the measurer is switched for this one height and set
        // back before the line height is measured.
        maat.font = grootfont();
        b.titelhoogte = maat.hoogte();
    }
    maat.font = d.lettertype;
    const int32_t lh = maat.regelhoogte();
    b.regelhoogte = lh;
    b.markeringsgrootte = lh / 4 + 2;
    tvariabele* v = d.variabele();
    const int G = d.frekwenties.Count();
    // Beyond this point there is a division and at least one column, on which the builder and its
    // uses of column 0 rely. What is returned here still has its size, font and title.
    if (!v || G == 0) {
        b.keuzepuntmogelijk = false;
        return b;
    }
    tindeling& indeling = *d.indeling;
    // Values the classes leave out are said, on a line of its own.
    if (const std::string buiten = d.buitenklassentekst(); !buiten.empty()) {
        // Placed at the old title height, which is raised only afterwards, so the plot moves down
        // below this line.
        b.buitenklassen = {std::max(0, (b.breedte - maat.breedte(buiten)) / 2), b.titelhoogte, buiten, achtergrond};
        b.titelhoogte += lh;
    }
    // Scale, drawing area and axes.
    b.schaal = d.bepaalschaal();
    b.xas.regelhoogte = lh;
    b.yas.pijlgrootte = lh;
    b.yas.procent = d.procenten;
    // Needs the scale first, as the top value of the axis is passed in for the measuring.
    b.yas.bepaalmaten(maat, d.procenten ? b.schaal.maxprocent : ext(b.schaal.ymax));
    // A legend of more lines than one moves the plot down by the others.
    const int32_t legendaboven = b.titelhoogte;
    // A legend of 3 lines with a line height of 16 moves the plot down by 32. The legend itself
    // starts at legendaboven, the height kept from before this shift.
    if (d.gesplitst == diagramnaastelkaar || d.gesplitst == diagramgestapeld)
        b.titelhoogte += (legendaregels(d, maat, b.yas.breedte + 10, b.breedte, lh) - 1) * lh;
    const int32_t th = b.titelhoogte;

    int32_t W = b.breedte;
    int32_t H = beeldint(int64_t(b.hoogte) - 2 * lh - th);
    if (d.gesplitst == diagramrooster) {
        b.kolommen = beeldkolommen(G);
        // Division rounded up: 7 groups in 3 columns need 3 rows.
        b.rijen = (G + b.kolommen - 1) / b.kolommen;
        b.celbreedte = W / b.kolommen;
        b.celhoogte = H / b.rijen;
        W = b.celbreedte;
        H = b.celhoogte;
    }
    b.xas.pijl = v->soort == soortgeheel || v->soort == soortreal;
    if (d.gesplitst == diagramenkel) {
        // The y axis moves 10 pixels to the right and the width gives up the same 10, so the right
        // edge stays where it was.
        b.yas.breedte += 10;
        b.yas.aspositie += 10;
        W -= 10;
    }
    // The order is fixed: the x axis needs the width of the y axis, and the y axis then gets its
    // bottom from the x axis, after which the plot height is known.
    b.xas.bepaalmaten(maat, b.yas.breedte, W, H, indeling);
    b.yas.onder = b.xas.yeind;
    b.xas.hoogte = b.yas.onder - b.yas.boven;
    const bool vrij = isvrijeindeling(indeling);
    b.ylabels = !vrij;
    if (vrij && !d.cumulatief)
        b.xas.dichtheidsschaal = (ext(b.yas.boven) - b.yas.onder) / b.schaal.dichtheidmax;
    if (!indeling.grenzen.empty()) {
        b.xas.minwaarde = indeling.grenzen.front();
        b.xas.maxwaarde = indeling.grenzen.back();
        if ((v->soort == soortgeheel || v->allesgeheel) && b.xas.midden) {
            // A whole value stands in the middle of its unit-wide class.
            b.xas.minwaarde -= 0.5L;
            b.xas.maxwaarde -= 0.5L;
        }
    }

    // Made after the last change to axes, scale and title height, since the drawing methods read
    // these from b.
    diagrambeeldbouwer bouw(b, d, maat);
    const bool markeren = d.toontmarkeringen();
    switch (d.gesplitst) {
    case diagramrooster:
        for (int g = 0; g < G; ++g) {
            const int32_t rij = g / b.kolommen, kolom = g % b.kolommen;
            // Taken from the full width and not from celbreedte, which spreads the pixels left
            // over by the division: 500 in 3 columns gives 0, 166 and 333.
            const int32_t dx = beeldint(int64_t(kolom) * b.breedte / b.kolommen);
            const int32_t dy = beeldint(int64_t(rij) * b.celhoogte + th);
            b.cellen.push_back({dx, dy, g});
            const int32_t x = b.yas.breedte + dx;
            b.kleurvlakken.push_back({x, dy + 3, x + lh, dy + 3 + lh, beeldgroepkleur(g)});
            const tfrekcolumn& k = *d.frekwenties.Items(g);
            const std::string naam = size_t(g) < d.groepnamen.size() ? d.groepnamen[size_t(g)] : std::string();
            // The number behind the name is the group's total of counted records.
            b.groepteksten.push_back({x + lh + 5, dy + 3, naam + "(" + std::to_string(k.totaal) + ")", achtergrond});
            bouw.staven(dx, dy, k, beeldgroepkleur(g), achtergrond);
            if (markeren)
                bouw.markeringen(g, dx, dy);
        }
        break;
    case diagramnaastelkaar:
        b.cellen.push_back({0, th, 0});
        bouw.naastelkaar();
        bouw.legenda(legendaboven);
        break;
    case diagramgestapeld:
        b.cellen.push_back({0, th, 0});
        bouw.gestapeld();
        bouw.legenda(legendaboven);
        break;
    default:
        b.cellen.push_back({0, th, 0});
        // The background serves as the bar colour; when it is white, staven replaces it by class
        // or profile colours.
        bouw.staven(0, th, *d.frekwenties.Items(0), achtergrond, achtergrond);
        break;
    }

    // The variable's name (3/2 as large) and its comment under the picture;
    // a name too wide for it goes smaller, down to the picture's font, and
    // then, as a comment too wide, ends in "...".
    {
        const int32_t ruimte = std::max(0, b.breedte - 10);
        TFont groot = d.lettertype;
        groot.Size = groot.Size * 3 / 2;
        maat.font = groot;
        // Measured before the name is made smaller, so its vertical place does not depend on how
        // long it is.
        const int32_t nh = maat.hoogte();
        // With a drawing font of 12 the name starts at 18 and goes down one at a time, to 12 at
        // the lowest.
        while (groot.Size > d.lettertype.Size && maat.breedte(v->naam) > ruimte) {
            --groot.Size;
            maat.font = groot;
        }
        const std::string naam = pasinbreedte(maat, v->naam, ruimte);
        // Measured while the name's own font is still set; after the switch below, the width would
        // be wrong for centring.
        const int32_t nw = maat.breedte(naam);
        b.naamgrootte = groot.Size;
        maat.font = d.lettertype;
        const std::string commentaar = pasinbreedte(maat, v->geefcommentaar(), ruimte);
        if (commentaar.empty()) {
            b.naam = {(b.breedte - nw) / 2, b.hoogte - nh - 5, naam, achtergrond};
        } else {
            // With a comment the name moves up to make room. For a name height of 24 it starts 46
            // pixels above the bottom edge instead of 29.
            b.naam = {(b.breedte - nw) / 2, b.hoogte - 3 * nh / 2 - 10, naam, achtergrond};
            b.commentaar = {(b.breedte - maat.breedte(commentaar)) / 2, b.hoogte - maat.hoogte() - 5, commentaar,
                            achtergrond};
        }
    }

    // Stays true when no curve is asked for, so markers and highlight do not depend on the switch
    // for the curve.
    bool markeringen = true;
    if (d.toontnormaal())
        markeringen = bouw.normaalkromme();
    b.keuzepuntmogelijk = markeringen;
    // The grid has already placed its markers per cell, so this covers the single diagram, and it
    // comes after the curve because the curve's result decides.
    if (markeren && markeringen && d.gesplitst == diagramenkel)
        bouw.markeringen(0, 0, th);
    return b;
}
