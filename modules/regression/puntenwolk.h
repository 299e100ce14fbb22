#pragma once
// What the scatter-plot window ("Puntenwolk") computes and draws, apart
// from its controls: the pairs of X and Y that count with their subgroup,
// one least-squares model for the whole data set and one per subgroup, the
// subgroup names, the chart (point cloud or residuals, one plot or one
// panel per subgroup, curves and bands), the line the pupil moves on the
// page "Zoek passende lijn", and the point nearest to a press.
//
// The screen positions and residuals of the drawn points live in arrays
// indexed by record, so the records' own work fields stay free for other
// windows; the data set is only read.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/assen.h"
#include "core/setup.h"
#include "core/base/ext80.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "modules/regression/regressie.h"
#include "platform/canvas.h"


// Display choices of the window that last for the program run.
struct tpuntenwolkstand {
    std::string bandenniveau = "0.95";
    bool bandenaan = false;
    bool krommeaan = true;
};
tpuntenwolkstand& puntenwolkstand();
// Back to the values at program start (for tests).
void herstelpuntenwolkstand();

// One pair that counts: the record's index in the data set, its subgroup
// (0 without a split) and its values.
struct tpuntenpaar {
    int32_t record = 0;
    int32_t groep = 0;
    ext x = 0, y = 0;
};

// Reads the cells of one variable as tsetup::geefgetal does: a real cell
// that lies in the record's block straight from its bits, every other cell
// through geefgetal. The checks of the variable are made once, not per cell.
class tgetallezer {
public:
    tgetallezer(const tsetup& setup, const tvariabele& v)
        : setup_(setup), v_(v), plek_(v.positie - 1),
          reeel_(v.soort == soortreal && plek_ >= 0 && plek_ < maxwaardepositie)
    {
        const ext o = ontbrekend;
        std::memcpy(&ontbrekendmantisse_, &o, 8);
        std::memcpy(&ontbrekendexponent_, reinterpret_cast<const unsigned char*>(&o) + 8, 2);
    }
    bool lees(const tpersoon& p, ext& x) const
    {
        if (reeel_ && plek_ + Ext80Size <= p.grootte) {
            uint64_t mantisse;
            uint16_t exponent;
            std::memcpy(&mantisse, p.waarden + plek_, 8);
            std::memcpy(&exponent, p.waarden + plek_ + 8, 2);
            // No finite number counts as missing: infinities and NaNs, and
            // the unnormals that getExt80 reads as NaN. A normal real has one
            // encoding, so equal bits are the one test of the missing value.
            const unsigned e = exponent & 0x7fffu;
            if (e == 0x7fffu || (e != 0 && !(mantisse >> 63)) ||
                (mantisse == ontbrekendmantisse_ && exponent == ontbrekendexponent_)) {
                x = ontbrekend;
                return false;
            }
            auto* doel = reinterpret_cast<unsigned char*>(&x);
            std::memcpy(doel, &mantisse, 8);
            std::memcpy(doel + 8, &exponent, 2);
            return true;
        }
        return setup_.geefgetal(v_, &p, x);
    }

private:
    const tsetup& setup_;
    const tvariabele& v_;
    int plek_;
    bool reeel_;
    uint64_t ontbrekendmantisse_ = 0;
    uint16_t ontbrekendexponent_ = 0;
};

// What the window's controls say about the chart.
struct tpuntenwolkbeeld {
    bool residu = false;     // "Residu" chosen instead of "Puntenwolk"
    bool panelen = false;    // one panel per subgroup (split data set only)
    bool zoeken = false;     // the tab "Zoek passende lijn"
    bool bestelijn = false;  // "Toon beste lijn"
    bool kwadraten = false;  // "Kwadraten"
    bool kromme = true;      // "Regressiekromme" checked
};

// The pupil's line on the search page. Scroll-bar positions run 0..100.
struct tzoeklijn {
    ext constante = 0;
    ext helling = 0;
    int32_t niveaunul = 0;   // "Constante" position where the line passes the pivot
    int32_t hellingnul = 0;  // "Helling" position of the best slope
    ext spil = 0;            // height of the best line above the mean of X
    ext bestehelling = 0;
    ext niveaustap = 0;      // height change per scroll-bar unit
    ext hellingstap = 0;     // slope change per scroll-bar unit
    ext xgem = 0, ygem = 0;  // the point the red dot marks
};

// The four numbers that map values to pixels: x * sx + ox, y * sy + oy.
struct tschalen {
    ext sx = 0, ox = 0, sy = 0, oy = 0;
    int px(ext x) const;
    int py(ext y) const;
};

class tpuntenwolk {
public:
    tpuntenwolk();

    tsetup* setup = nullptr;    // not owned
    tvariabele* X = nullptr;    // not owned
    tvariabele* Y = nullptr;    // not owned
    tregression geheel;         // the whole data set
    std::vector<std::unique_ptr<tregression>> groepen;  // one per subgroup, in subgroup order
    std::vector<std::string> groepnamen;
    ext minX = 0, maxX = 0, minY = 0, maxY = 0;
    int32_t model = modellineair;
    std::string titel;
    int32_t titelhoogte = 0;
    t_assen assen;
    tpuntenwolkbeeld beeld;
    tzoeklijn zoek;
    // The sum of squared residuals of the pupil's line at the last drawing.
    ext kwadratensom = 0;
    // Per record: the screen position of its drawn point (-1 when it is not
    // drawn) and the residual of the residual view.
    std::vector<int32_t> schermx, schermy;
    std::vector<ext> residu;

    bool gesplitst() const;
    int32_t aantalgroepen() const { return static_cast<int32_t>(groepen.size()); }
    // The model of a subgroup, or of the whole data set for -1.
    const tregression& groepmodel(int32_t groep) const;
    // The subgroup of a record: g1 * N2 + g2, or -1 when a group number is missing.
    int32_t groepvan(const tpersoon& p) const;

    // Every pair that counts, in record order: an included record whose X
    // and Y both read as numbers and, when split, with both group numbers.
    template <class F>
    void voorelkpaar(F&& f) const;
    // The records that count apart from their values: f(index, subgroup,
    // record, reader of X, reader of Y) for every included record, when
    // split with both group numbers.
    template <class F>
    void voorelkrecord(F&& f) const;
    std::vector<tpuntenpaar> paren() const;

    // One model per subgroup when split (anew), none otherwise.
    void maakgroepen();
    // minX .. maxY from the extremes of X and Y.
    void bepaalextremen();
    // The sums of every model from the data set.
    void calculate();
    // `calculate` and the fits of every model.
    void berekenalles();
    // Class titles of the split divisions, two blanks between the first and second.
    void vulgroepnamen();

    // ---- the chart (puntenwolkgrafiek.cpp) ----
    // Draws the whole chart into the bitmap of the given size; false when
    // drawing failed (the bitmap is then not to be shown).
    bool tekenregressie(TBitmap& bitmap, int breedte, int hoogte, TColor achtergrond);
    // The axes for a drawing area of that size.
    void prepareform(TCanvas& canvas, int breedte, int hoogte);
    // The ranges of the residual view for the model; false (ranges kept)
    // when the whole data set has no such fit.
    bool maakresidu_uitvoer(int32_t soort);
    // The record whose point lies nearest to (x, y) by |dx| + |dy|, the
    // earlier on equal distance; -1 when none lies closer than 40.
    int32_t dichtstbijzijnde(int x, int y) const;
    // The information box of a record on the canvas.
    void tekeninfo(TCanvas& canvas, int32_t record) const;

    // ---- the line search ----
    // New random zeros and positions; gives the two scroll-bar positions.
    void preparelijn(int breedte, int hoogte, int& hellingpositie, int& constantepositie);
    void bepaalzoeklijn(int hellingpositie, int constantepositie);

private:
    void tekenpuntenwolk(TCanvas& c, int panel, bool onder, bool links);
    void tekenresidu(TCanvas& c, int panel);
    tschalen schalen() const;
    void tekenlijn(TCanvas& c, const tregression& m, const tschalen& s);
    void tekenkromme(TCanvas& c, const tregression& m, int32_t soort, const tschalen& s);
    void tekenbanden(TCanvas& c, const tregression& m, bool residuvorm, int32_t soort, const tschalen& s);
    void tekenzoeklijn(TCanvas& c, const tschalen& s);
};

template <class F>
void tpuntenwolk::voorelkrecord(F&& f) const
{
    if (!setup || !X || !Y)
        return;
    const bool split = gesplitst();
    const auto& items = setup->personen->items();
    const size_t records = items.size();
    const tgetallezer lx(*setup, *X), ly(*setup, *Y);
    for (size_t i = 0; i < records; ++i) {
        const tpersoon& p = *items[i];
        if (!p.meetellen)
            continue;
        int32_t g = 0;
        if (split && (g = groepvan(p)) < 0)
            continue;
        f(i, g, p, lx, ly);
    }
}

template <class F>
void tpuntenwolk::voorelkpaar(F&& f) const
{
    voorelkrecord([&](size_t i, int32_t g, const tpersoon& p, const tgetallezer& lx, const tgetallezer& ly) {
        tpuntenpaar q{int32_t(i), g, 0, 0};
        if (lx.lees(p, q.x) && ly.lees(p, q.y))
            f(q);
    });
}
