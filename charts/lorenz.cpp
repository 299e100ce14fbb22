#include "charts/lorenz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "charts/grafiektitel.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/fonts.h"

namespace {

constexpr ext lorenzhonderd = 100;
// Shares that are whole pixels in exact arithmetic must not fall a pixel
// short by rounding, or equal values would miss the diagonal.
constexpr ext lorenzpixelmarge = 1e-9L;
constexpr int lorenzlabelruimte = 10;
constexpr int lorenztussenextra = 4;

// Reals from 0 up to this are floored by their bits (see lorenzpixel).
constexpr ext lorenzheelgrens = 4611686018427387904.0L;  // 2^62
constexpr ext lorenztweemacht63 = 9223372036854775808.0L;

int32_t lorenzpixel(int32_t begin, int32_t lengte, ext procent, int richting)
{
    const ext a = procent / lorenzhonderd * lengte + lorenzpixelmarge;
    if (!(a >= 0 && a < lorenzheelgrens)) {
        const ext p = begin + richting * std::clamp(floorl(a), ext(0), ext(std::max(0, lengte)));
        return int32_t(p);
    }
    // floorl without switching the rounding mode, for the curve's hundred
    // thousand points: above 2^63 the reals are the whole numbers, so adding
    // 2^63 rounds a to the nearest one, which the mantissa then holds; a
    // step down where that lies above a.
    const ext boven = a + lorenztweemacht63;
    uint64_t mantisse;
    std::memcpy(&mantisse, &boven, sizeof mantisse);
    int64_t afstand = int64_t(mantisse - (uint64_t(1) << 63));
    if (ext(afstand) > a)
        --afstand;
    return int32_t(begin + richting * std::clamp<int64_t>(afstand, 0, std::max(0, lengte)));
}

} // namespace

tkeuzelijst lorenzkandidaten(tsetup& setup)
{
    tkeuzelijst lijst;
    setup.vulvariabelenlijst(lijst, true, 2, soortgeheel | soortreal | soortcategorie);
    for (size_t i = lijst.size(); i-- > 0;)
        if (lijst[i].variabele->geefmin() < 0)
            lijst.erase(lijst.begin() + std::ptrdiff_t(i));
    return lijst;
}

tlorenzstaat berekenlorenzpunten(const std::vector<ext>& oplopend, std::vector<tlorenzpunt>& punten)
{
    punten.clear();
    if (oplopend.empty())
        return tlorenzstaat::leeg;
    ext som = 0;
    for (const ext x : oplopend) {
        if (x < 0)
            return tlorenzstaat::negatief;
        som += x;
    }
    if (!(som > 0) || !std::isfinite(som))
        return tlorenzstaat::somnul;
    const size_t n = oplopend.size();
    punten.reserve(n + 1);
    punten.push_back({0, 0});
    // Summed in the same order as the total, so the last share is exactly 1
    // and no share exceeds it.
    ext cumulatief = 0;
    for (size_t k = 1; k <= n; ++k) {
        cumulatief += oplopend[k - 1];
        punten.push_back({lorenzhonderd * ext(k) / ext(n), lorenzhonderd * (cumulatief / som)});
    }
    return tlorenzstaat::goed;
}

std::string lorenzmelding(tlorenzstaat staat)
{
    switch (staat) {
    case tlorenzstaat::goed:
        return {};
    case tlorenzstaat::leeg:
        return "Geen waarden";
    case tlorenzstaat::somnul:
        return "Alle waarden zijn 0: geen Lorenz kromme";
    case tlorenzstaat::negatief:
        return "Negatieve waarden: geen Lorenz kromme";
    }
    return {};
}

void tlorenz::maakuitvoer()
{
    statlijst_.clear();
    sorteerlijst_.clear();
    if (!setup || !variabele)
        return;
    const std::vector<tvariabele*> varlijst{variabele};
    ext laagste = 0, hoogste = 0;
    setup->maakbesstatlijst(statlijst_, varlijst, variabele, laagste, hoogste, sorteerlijst_);
}

std::vector<ext> tlorenz::waarden(int32_t groep) const
{
    std::vector<ext> uit;
    if (groep < 0 || size_t(groep) >= statlijst_.size() || !statlijst_[size_t(groep)].blok)
        return uit;
    const tbesstat& b = *statlijst_[size_t(groep)].blok;
    const std::vector<tsort>& items = b.items ? *b.items : sorteerlijst_;
    if (b.eerste < 0 || b.laatste < b.eerste || size_t(b.laatste) >= items.size())
        return uit;
    uit.reserve(size_t(b.laatste - b.eerste + 1));
    for (int32_t i = b.eerste; i <= b.laatste; ++i)
        uit.push_back(items[size_t(i)].waarde);
    return uit;
}

void tlorenz::prepareform(TCanvas& canvas, int breedte, int hoogte)
{
    breedte_ = std::max(0, breedte);
    hoogte_ = std::max(0, hoogte);
    const TFont basis = canvas.Font;
    titelhoogte_ = meetgrafiektitel(canvas, titel);

    assen_ = t_assen();
    assen_.canvas = &canvas;
    assen_.breedte = breedte_;
    assen_.hoogte = hoogte_;
    for (t_as* as : {&assen_.xas, &assen_.yas}) {
        as->minimum = 0;
        as->maximum = lorenzhonderd;
        as->aantalstrepen = 5;
        as->gelijkeverdeling = true;
    }
    assen_.bepaalregelhoogte();
    const int lh = assen_.regelhoogte;
    const bool gesplitst = setup && setup->gesplitst;
    const int32_t groepen = std::max<int32_t>(1, aantalgroepen());
    assen_.aantalpanelen = groepen;
    assen_.bovenmarge = titelhoogte_;
    assen_.linkermarge = 2 * lh;
    assen_.ondermarge = groepen > 1 || !gesplitst ? 2 * lh : 3 * lh;
    // Rows of panels keep apart the x labels and title of one row and the
    // panel names of the next.
    assen_.tussenruimte = lh + (groepen > 2 ? lh / 2 : 0) + lorenztussenextra;
    assen_.labelbreedte = assen_.yas.geeflabelbreedte(canvas) + lorenzlabelruimte;
    assen_.verdeelpanelen();

    canvas.Font = basis;
    panelen_.clear();
    for (int32_t g = 0; g < groepen; ++g) {
        tlorenzpaneel p;
        p.groep = g;
        p.paneel = gesplitst ? g : -1;
        if (size_t(g) < statlijst_.size())
            p.naam = statlijst_[size_t(g)].titel;
        p.staat = berekenlorenzpunten(waarden(g), p.punten);
        plaatspaneel(canvas, p);
        panelen_.push_back(std::move(p));
    }
    assen_.canvas = nullptr;
}

void tlorenz::plaatspaneel(TCanvas& canvas, tlorenzpaneel& p)
{
    assen_.plaatsassen(p.paneel);
    const t_as& x = assen_.xas;
    const t_as& y = assen_.yas;
    p.lijn.clear();
    p.lijn.reserve(p.punten.size());
    for (const tlorenzpunt& q : p.punten)
        p.lijn.emplace_back(lorenzpixel(x.x1, x.x2 - x.x1, q.x, 1), lorenzpixel(y.y2, y.y2 - y.y1, q.y, -1));
    // Many values share a pixel; a solid thin line through a point it is
    // already at draws nothing more. Two points stay, so a line is drawn.
    p.tekenlijn.clear();
    for (const QPoint& q : p.lijn)
        if (p.tekenlijn.empty() || p.tekenlijn.back() != q)
            p.tekenlijn.push_back(q);
    if (p.tekenlijn.size() == 1 && p.lijn.size() > 1)
        p.tekenlijn.push_back(p.tekenlijn.front());
    const std::string melding = lorenzmelding(p.staat);
    p.meldingx = (x.x1 + x.x2 - canvas.TextWidth(melding)) / 2;
    p.meldingy = (y.y1 + y.y2 - canvas.TextHeight(melding.empty() ? "h" : melding)) / 2;
}

void tlorenz::tekenlorentz(TCanvas& canvas, TColor achtergrond)
{
    const TFont basis = canvas.Font;
    canvas.Brush = {achtergrond, bsSolid};
    canvas.Pen = {clBlack, 1, psSolid};
    canvas.Font.Color = clBlack;
    canvas.FillRect({0, 0, breedte_, hoogte_});
    int t = 0;
    tekengrafiektitel(canvas, breedte_, titel, t);

    const bool gesplitst = setup && setup->gesplitst;
    std::vector<std::string> namen;
    for (const tlorenzpaneel& p : panelen_)
        namen.push_back(p.naam);
    assen_.canvas = &canvas;
    for (const tlorenzpaneel& p : panelen_) {
        canvas.Brush = {achtergrond, bsSolid};
        canvas.Pen = {clBlack, 1, psSolid};
        assen_.teken(p.paneel, gesplitst, false, true, true, "%", "%", namen);
        canvas.Font = basis;
        if (p.staat == tlorenzstaat::goed) {
            canvas.Polyline(p.tekenlijn);
        } else {
            canvas.Brush = {achtergrond, bsSolid};
            canvas.TextOut(p.meldingx, p.meldingy, lorenzmelding(p.staat));
        }
    }
    assen_.canvas = nullptr;
    canvas.Font = basis;
    canvas.Brush = {achtergrond, bsSolid};
}
