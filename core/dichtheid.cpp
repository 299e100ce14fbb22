#include "core/dichtheid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>

#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "core/verdeling.h"

namespace {

// Stands in for a uniform draw of exactly 0, whose logarithm does not
// exist: half the generator's smallest step, 2^-33.
constexpr ext kleinsteuniform = 1.0L / 8589934592.0L;


// The density at x, or nothing where it does not exist or cannot be computed.
std::optional<ext> hoogte(const tverdeling& verdeling, ext x)
{
    ext y;
    try {
        y = verdeling.dichtheid(x);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (!bruikbaar(y))
        return std::nullopt;
    return y;
}

bool heeftbereik(const t_as& as)
{
    return bruikbaar(as.minimum) && bruikbaar(as.maximum) && as.maximum != as.minimum &&
           std::isfinite(as.maximum - as.minimum);
}

// Collects the points of a curve, starting a new piece after a gap.
class krommebouwer {
public:
    void voegtoe(int x, std::optional<ext> y, ext schaal, int basis)
    {
        if (!y) {
            nieuwstuk_ = true;
            return;
        }
        if (nieuwstuk_ || stukken_.empty())
            stukken_.emplace_back();
        nieuwstuk_ = false;
        stukken_.back().emplace_back(x, begrensint(*y * schaal + basis));
    }
    tkrommepunten klaar() { return std::move(stukken_); }

private:
    tkrommepunten stukken_;
    bool nieuwstuk_ = true;
};

// From the density at the axis minimum, `krommestukken` equal steps across
// the horizontal axis.
tkrommepunten overhelebreedte(const t_assen& a, const tverdeling& verdeling, ext schaal)
{
    const ext waardestap = (a.xas.maximum - a.xas.minimum) / krommestukken;
    const ext pixelstap = ext(a.xas.x2 - a.xas.x1) / krommestukken;
    const int basis = a.xas.y2;
    krommebouwer k;
    k.voegtoe(a.xas.x1, hoogte(verdeling, a.xas.minimum), schaal, basis);
    for (int i = 1; i <= krommestukken; ++i)
        k.voegtoe(begrensint(i * pixelstap + a.xas.x1), hoogte(verdeling, a.xas.minimum + i * waardestap), schaal,
                  basis);
    return k.klaar();
}

// The curve inside the plot; a thick pen may reach half its width beyond.
void tekenstukken(TCanvas& c, const t_assen& a, const tkrommepunten& stukken)
{
    if (stukken.empty())
        return;
    const int rand = std::max(0, c.Pen.Width / 2);
    TRect binnen{std::min(a.xas.x1, a.xas.x2), std::min(a.yas.y1, a.yas.y2) - rand - 1,
                 std::max(a.xas.x1, a.xas.x2) + 1, std::max(a.yas.y1, a.yas.y2) + rand + 1};
    const std::optional<TRect> clip = c.ClipRect();
    if (clip)
        binnen = {std::max(binnen.Left, clip->Left), std::max(binnen.Top, clip->Top),
                  std::min(binnen.Right, clip->Right), std::min(binnen.Bottom, clip->Bottom)};
    c.SetClipRect(binnen);
    for (const auto& stuk : stukken) {
        if (stuk.size() == 1) {
            c.MoveTo(stuk[0].x(), stuk[0].y());
            c.LineTo(stuk[0].x() + 1, stuk[0].y());
        } else {
            c.Polyline(stuk);
        }
    }
    if (clip)
        c.SetClipRect(*clip);
    else
        c.ResetClip();
    c.PenPos = stukken.back().back();
}

// The distribution's peak: its mode's height, or else its highest density
// on the horizontal range; nothing when neither is a positive number.
std::optional<ext> piek(const tverdeling& verdeling, const t_as& xas)
{
    ext m = ontbrekend;
    try {
        verdeling.maxdichtheid(m);
    } catch (const std::runtime_error&) {
        m = ontbrekend;
    }
    if (bruikbaar(m) && m > 0)
        return m;
    ext ymin = 0, ymax = ontbrekend;
    try {
        verdeling.maxdichtheidtussen(xas.minimum, xas.maximum, ymin, ymax);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    if (bruikbaar(ymax) && ymax > 0)
        return ymax;
    return std::nullopt;
}

} // namespace

tkrommepunten berekenkromme(const t_assen& assen, const tverdeling& verdeling)
{
    const ext m = assen.yas.maximum;
    if (!heeftbereik(assen.xas) || !bruikbaar(m) || !(m > 0))
        return {};
    return overhelebreedte(assen, verdeling, ext(assen.yas.y1 - assen.yas.y2) / m);
}

void tekenkromme(t_assen& assen, const tverdeling& verdeling, TColor kleur)
{
    if (!assen.canvas)
        return;
    const tkrommepunten stukken = berekenkromme(assen, verdeling);
    TCanvas& c = *assen.canvas;
    const TColor bewaard = c.Pen.Color;
    c.Pen.Color = kleur;
    tekenstukken(c, assen, stukken);
    c.Pen.Color = bewaard;
}

tkrommepunten berekenverdelingskromme(t_assen& assen, const tverdeling& verdeling)
{
    const t_as& x = assen.xas;
    if (!heeftbereik(x))
        return {};
    const std::optional<ext> m = piek(verdeling, x);
    if (!m)
        return {};
    assen.yas.maximum = *m;
    const ext schaal = ext(assen.yas.y1 - assen.yas.y2) / *m;
    const bool vanafnul = verdeling.soort == verdelingChikwadraat || verdeling.soort == verdelingF;
    if (!(vanafnul && x.minimum <= 0 && 0 < x.maximum))
        return overhelebreedte(assen, verdeling, schaal);

    // No density left of 0: the curve rises from the base line at 0.
    const int x0 = begrensint(x.x1 - x.minimum / (x.maximum - x.minimum) * (x.x2 - x.x1));
    const ext waardestap = x.maximum / krommestukken;
    const ext pixelstap = ext(x.x2 - x0) / krommestukken;
    const int basis = x.y2;
    krommebouwer k;
    k.voegtoe(x0, ext(0), schaal, basis);
    for (int i = 0; i <= krommestukken; ++i)
        k.voegtoe(begrensint(i * pixelstap + x0), hoogte(verdeling, i * waardestap), schaal, basis);
    return k.klaar();
}

void tekenverdelingskromme(t_assen& assen, const tverdeling& verdeling, TColor kleur)
{
    const tkrommepunten stukken = berekenverdelingskromme(assen, verdeling);
    if (!assen.canvas)
        return;
    TCanvas& c = *assen.canvas;
    c.Pen.Color = kleur;
    tekenstukken(c, assen, stukken);
}

// Box, G. E. P. and Muller, M. E. (1958), "A note on the generation of random
// normal deviates", Ann. Math. Statist. 29, 610-611: with u1, u2 uniform on
// (0, 1), cos(2 pi u2) sqrt(-2 ln u1) is standard normal. u1 is drawn first;
// the second deviate of the pair is not kept, so every call takes two draws.
ext randomnormaal(ext mu, ext sigma, bool& ok)
{
    if (!(sigma > 0) || !bruikbaar(sigma) || !bruikbaar(mu)) {
        ok = false;
        return ontbrekend;
    }
    ext u1 = trekuniform();
    const ext u2 = trekuniform();
    if (u1 == 0)
        u1 = kleinsteuniform;
    const ext r = mu + sigma * cosl(2 * std::numbers::pi_v<ext> * u2) * sqrtl(-2 * logl(u1));
    if (!bruikbaar(r)) {
        ok = false;
        return ontbrekend;
    }
    return r;
}
