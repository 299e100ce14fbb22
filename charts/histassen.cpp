#include "charts/histassen.h"

#include <algorithm>
#include <cmath>

#include "charts/indelingstekst.h"
#include "core/indeling.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

constexpr int histtickkort = 5;    // tick of an ordinary label
constexpr int histticklang = 15;   // tick of a dropped label
constexpr int histlabelruimte = 10;
constexpr ext histmaxlabel = 1e15L;  // beyond this a count is no count

// A whole number as decimal digits; a number no 64-bit integer holds is
// written by the fixed-point writer instead of overflowing.
std::string histgeheeltekst(ext x)
{
    if (!std::isfinite(x))
        return vastetekst(0, x);
    const ext r = nearbyintl(x);
    if (fabsl(r) < histmaxlabel)
        return std::to_string(static_cast<int64_t>(r));
    return vastetekst(0, r);
}

int32_t histbegrens(int64_t x) { return begrensint(static_cast<ext>(x)); }

} // namespace

bool isvrijeindeling(const tindeling& indeling)
{
    const tvariabele* v = indeling.variabele;
    return indeling.keuze == 1 && v && (v->soort == soortgeheel || v->soort == soortreal);
}

// ---- t_xas ----

void t_xas::bepaalmaten(tdiagrammaat& maat, int32_t links, int32_t rechts, int32_t onder, tindeling& indeling)
{
    const tasfontregel regel(maat.font);
    teksten.clear();
    verspringen = false;
    midden = false;
    xbegin = histbegrens(int64_t(links) + 10);
    xeind = histbegrens(int64_t(rechts) - 5);

    // Label texts; bound values only for a free division.
    std::vector<std::string> labels;
    std::vector<ext> vrijegrenzen;
    bool vrij = false;
    const tvariabele* v = indeling.variabele;
    const uint16_t soort = v ? v->soort : 0;
    if (soort == soortmultipunt || soort == soortcategorie) {
        midden = true;
        labels.assign(indeling.titels.begin(), indeling.titels.end());
    } else if ((soort == soortgeheel || soort == soortreal) && indeling.keuze == 1 && indeling.vrij) {
        tfreeindeling& f = *indeling.vrij;
        f.maakobjects();
        bool bruikbaregrenzen = f.Count() >= 2;
        for (int i = 0; i < f.Count() && bruikbaregrenzen; ++i) {
            const trealobject* o = f.Objects(i);
            bruikbaregrenzen = o && bruikbaar(o->getal);
            if (bruikbaregrenzen)
                vrijegrenzen.push_back(o->getal);
        }
        // Bounds that give no width lay out no labels.
        if (bruikbaregrenzen && vrijegrenzen.back() != vrijegrenzen.front() &&
            std::isfinite(vrijegrenzen.back() - vrijegrenzen.front())) {
            vrij = true;
            for (int i = 0; i < f.Count(); ++i)
                labels.push_back(f.Strings(i));
        }
    } else if ((soort == soortgeheel || soort == soortreal) && indeling.vast) {
        const tfixedIndeling& f = *indeling.vast;
        const int klassen = std::min<int>(f.klassen, maxgrenzen - 1);
        if (klassen >= 1 && bruikbaar(f.start) && bruikbaar(f.breedte) && f.breedte > 0) {
            // The labels name the bounds the values are counted by: a class
            // of one unit holds one whole value, named in its middle; bounds
            // between whole numbers are written with their decimals.
            const bool geheel = soort == soortgeheel;
            midden = (geheel || v->allesgeheel) && f.breedte == 1;
            const bool heleGrenzen = f.start == nearbyintl(f.start) && f.breedte == nearbyintl(f.breedte);
            if (midden) {
                const ext begin = ceill(f.start);
                for (int i = 0; i < klassen; ++i)
                    labels.push_back(histgeheeltekst(begin + i));
            } else if (geheel && heleGrenzen) {
                for (int i = 0; i <= klassen; ++i)
                    labels.push_back(histgeheeltekst(i * f.breedte + f.start));
            } else {
                const int d = klassengrensdecimalen(geheel ? 0 : v->bepaaldecimalen(f.start, f.breedte), f.start,
                                                    f.breedte);
                for (int i = 0; i <= klassen; ++i)
                    labels.push_back(vastetekst(d, i * f.breedte + f.start) + " ");
            }
        }
    }

    std::vector<int> breedtes;
    breedtes.reserve(labels.size());
    for (const auto& t : labels)
        breedtes.push_back(maat.breedte(t));
    const int laatstebreedte = breedtes.empty() ? 0 : breedtes.back();

    if (vrij) {
        xeind = histbegrens(int64_t(rechts) - laatstebreedte / 2);
        const ext span = ext(xeind) - xbegin;
        const ext b0 = vrijegrenzen.front();
        const ext bereik = vrijegrenzen.back() - b0;
        std::vector<int32_t> x;
        for (const ext b : vrijegrenzen)
            x.push_back(begrensint((b - b0) * span / bereik + xbegin));
        const size_t n = labels.size();
        for (size_t k = 0; k < n; ++k) {
            const int32_t l = x[k], r = k + 1 < n ? x[k + 1] : x[k];
            if (k + 1 < n && breedtes[k] > r - l)
                verspringen = true;
            teksten.push_back({labels[k], l, r});
        }
        aantalintervallen = static_cast<int32_t>(n) - 1;
    } else {
        const int64_t aantal = static_cast<int64_t>(labels.size());
        const int64_t n = std::max<int64_t>(1, midden ? aantal : aantal - 1);
        aantalintervallen = static_cast<int32_t>(n);
        if (!midden)
            xeind = histbegrens(int64_t(rechts) - laatstebreedte / 2 - 5);
        const int64_t span = int64_t(xeind) - xbegin;
        for (int64_t k = 0; k < aantal; ++k) {
            teksten.push_back({labels[size_t(k)], histbegrens(k * span / n + xbegin),
                               histbegrens((k + 1) * span / n + xbegin)});
            if (breedtes[size_t(k)] > span / n)
                verspringen = true;
        }
    }

    const int64_t regels = verspringen ? 6 : 5;
    ybegin = yeind = histbegrens(int64_t(onder) - regels * regelhoogte);
}

void t_xas::teken(TCanvas& canvas, int32_t dx, int32_t dy, bool labels) const
{
    const tasfontregel regel(canvas.Font);
    canvas.MoveTo(dx + xbegin, dy + ybegin);
    canvas.LineTo(dx + xeind, dy + yeind);
    for (size_t k = 0; k < teksten.size(); ++k) {
        const txaslabel& l = teksten[k];
        const int32_t x = midden ? int32_t((int64_t(l.links) + l.rechts) / 2) : l.links;
        const bool laag = verspringen && k % 2 == 1;
        canvas.MoveTo(dx + x, dy + ybegin);
        canvas.LineTo(dx + x, dy + ybegin + (laag ? histticklang : histtickkort));
        if (labels)
            canvas.TextOut(dx + x - canvas.TextWidth(l.tekst) / 2, dy + ybegin + (laag ? 2 : 1) * regelhoogte,
                           l.tekst);
    }
    if (pijl) {
        canvas.Brush = {clBlack, bsSolid};
        canvas.Polygon({{dx + xeind, dy + yeind - regelhoogte / 3},
                        {dx + xeind + regelhoogte, dy + yeind},
                        {dx + xeind, dy + yeind + regelhoogte / 3}});
        canvas.Brush.Color = clWhite;
    }
}

int32_t t_xas::geefx(ext waarde) const
{
    const ext bereik = maxwaarde - minwaarde;
    if (!bruikbaar(waarde) || !bruikbaar(minwaarde) || !bruikbaar(maxwaarde) || !std::isfinite(bereik) || bereik == 0)
        return xbegin;
    return begrensint((waarde - minwaarde) / bereik * (ext(xeind) - xbegin) + xbegin);
}

// ---- t_yas ----

void t_yas::bepaalmaten(tdiagrammaat& maat, ext maximum)
{
    const tasfontregel regel(maat.font);
    teksten.clear();
    int breedst = 0;
    ext m = std::isfinite(maximum) ? nearbyintl(maximum) : 0;
    m = std::clamp(m, -histmaxlabel, histmaxlabel);
    const int64_t M = static_cast<int64_t>(m);
    for (int i = 0; i <= 5; ++i) {
        std::string t = std::to_string(M * (5 - i) / 5);
        if (procent)
            t += "%";
        breedst = std::max(breedst, maat.breedte(t));
        teksten.push_back(std::move(t));
    }
    breedte = breedst + histlabelruimte;
    aspositie = breedte;
    boven = histbegrens(int64_t(pijlgrootte) + 10);
}

int32_t t_yas::geefy(int i) const { return histbegrens((int64_t(onder) - boven) * i / 5 + boven); }

void t_yas::teken(TCanvas& canvas, int32_t dx, int32_t dy, int32_t rechts, const tindeling& indeling) const
{
    teken(canvas, dx, dy, rechts, !isvrijeindeling(indeling));
}

void t_yas::teken(TCanvas& canvas, int32_t dx, int32_t dy, int32_t rechts, bool labels) const
{
    const tasfontregel regel(canvas.Font);
    const int32_t as = dx + breedte;
    canvas.Rectangle(as, dy + boven, rechts, dy + onder);
    const int teksthoogte = canvas.TextHeight("h");
    for (int i = 0; i <= 5; ++i) {
        const int32_t y = geefy(i) + dy;
        canvas.MoveTo(as - 5, y);
        canvas.LineTo(as + 5, y);
        if (i > 0 && i < 5) {
            const TColor pen = canvas.Pen.Color;
            canvas.Pen.Color = clSilver;
            canvas.LineTo(rechts, y);
            canvas.Pen.Color = pen;
        }
        if (labels && size_t(i) < teksten.size()) {
            const std::string& t = teksten[size_t(i)];
            canvas.TextOut(as - canvas.TextWidth(t) - histlabelruimte, y - teksthoogte / 2, t);
        }
    }
    canvas.Brush = {clBlack, bsSolid};
    canvas.Polygon({{as - pijlgrootte / 3, dy + boven + pijlgrootte},
                    {as, dy + boven},
                    {as + pijlgrootte / 3, dy + boven + pijlgrootte}});
    canvas.Brush = {clWhite, bsSolid};
}
