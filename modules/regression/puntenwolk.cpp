/*
 * Gathers the pairs of two variables into regression sums, for the whole data set and for each
 * group of a split, and fits the models from those sums. The groups have to be made before the
 * sums are added, because calculate only fills the groups it finds, and berekenalles fits only
 * after adding. Group numbers follow one order in the numbering of records, the list of models and
 * the list of names. The last part serves the screen: finding the point near the mouse and turning
 * two slider positions into a trial line.
 */
#include "modules/regression/puntenwolk.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/setup.h"
#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "core/vars.h"

// One state for the whole program, made at the first call and handed out by reference.
tpuntenwolkstand& puntenwolkstand()
{
    static tpuntenwolkstand stand;
    return stand;
}

// Assigns a new value to the same object, so references taken earlier stay valid.
void herstelpuntenwolkstand() { puntenwolkstand() = tpuntenwolkstand{}; }

// A linear scale: with sx 20 and ox 50 the value 3 comes to 110.
int tschalen::px(ext x) const { return begrensint(x * sx + ox); }
int tschalen::py(ext y) const { return begrensint(y * sy + oy); }

tpuntenwolk::tpuntenwolk()
{
    for (t_as* as : {&assen.xas, &assen.yas}) {
        as->gelijkeverdeling = false;
        as->pijl = true;
    }
}

bool tpuntenwolk::gesplitst() const { return setup && setup->gesplitst; }

const tregression& tpuntenwolk::groepmodel(int32_t groep) const
{
    // Any number outside the list, such as the -1 of groepvan, gives the model of the whole data
    // set.
    if (groep >= 0 && groep < aantalgroepen())
        return *groepen[size_t(groep)];
    return geheel;
}

int32_t tpuntenwolk::groepvan(const tpersoon& p) const
{
    if (!gesplitst())
        return 0;
    if (p.groep1 == ontbrekendint)
        return -1;
    if (!setup->heeftsplitsing2())
        return p.groep1;
    if (p.groep2 == ontbrekendint)
        return -1;
    // The second split runs fastest: with three classes there, groep1 2 and groep2 1 give 2 * 3 +
    // 1 = 7. The product is taken in 64 bits so that it cannot overflow before the range test.
    const int64_t g = int64_t(p.groep1) * setup->splitsklassen2() + p.groep2;
    return g < 0 || g > INT32_MAX ? -1 : int32_t(g);
}

void tpuntenwolk::maakgroepen()
{
    groepen.clear();
    if (!gesplitst())
        return;
    const int64_t aantal = int64_t(setup->splitsklassen1()) * (setup->heeftsplitsing2() ? setup->splitsklassen2() : 1);
    for (int64_t g = 0; g < aantal; ++g)
        groepen.push_back(std::make_unique<tregression>());
}

void tpuntenwolk::bepaalextremen()
{
    if (!setup)
        return;
    if (X) {
        setup->bepaalextremen(*X);
        // Without any values the old limits stay as they are.
        if (X->aantalwaarden > 0) {
            minX = X->geefmin();
            maxX = X->geefmax();
        }
    }
    if (Y) {
        setup->bepaalextremen(*Y);
        if (Y->aantalwaarden > 0) {
            minY = Y->geefmin();
            maxY = Y->geefmax();
        }
    }
}

void tpuntenwolk::calculate()
{
    geheel.wissommen();
    geheel.punten.clear();
    for (auto& g : groepen)
        g->wissommen();
    const bool split = gesplitst();
    const int32_t aantal = aantalgroepen();
    // The whole data set takes its pairs in blocks, which keeps its sums in
    // registers; the values are read into the block itself.
    constexpr size_t blok = 512;
    ext xs[blok], ys[blok];
    size_t k = 0;
    voorelkrecord([&](size_t, int32_t g, const tpersoon& p, const tgetallezer& lx, const tgetallezer& ly) {
        // Both values are read straight into place k, which moves on only for a complete pair; a
        // half-read pair is overwritten by the next one.
        if (!lx.lees(p, xs[k]) || !ly.lees(p, ys[k]))
            return;
        if (split && g < aantal)
            groepen[size_t(g)]->voegtoe(xs[k], ys[k]);
        if (++k == blok) {
            geheel.voegtoe(xs, ys, k);
            k = 0;
        }
    });
    // Adds the rest that did not fill a block: of 1100 pairs, two blocks of 512 went before and 76
    // follow here.
    geheel.voegtoe(xs, ys, k);
}

std::vector<tpuntenpaar> tpuntenwolk::paren() const
{
    std::vector<tpuntenpaar> uit;
    voorelkpaar([&](const tpuntenpaar& q) { uit.push_back(q); });
    return uit;
}

void tpuntenwolk::berekenalles()
{
    calculate();
    geheel.berekenmodellen();
    for (auto& g : groepen)
        g->berekenmodellen();
}

void tpuntenwolk::vulgroepnamen()
{
    groepnamen.clear();
    if (!gesplitst() || !setup->splitsing1)
        return;
    const tstrings& t1 = setup->splitsing1->titels;
    if (!setup->heeftsplitsing2()) {
        groepnamen.assign(t1.begin(), t1.end());
        return;
    }
    // The first split is the outer loop, which matches the numbering in groepvan: with two and
    // three titles, name 4 joins the second title of both.
    for (const std::string& a : t1)
        for (const std::string& b : setup->splitsing2->titels)
            groepnamen.push_back(a + "  " + b);
}

int32_t tpuntenwolk::dichtstbijzijnde(int x, int y) const
{
    constexpr int maxafstand = 40;
    int32_t beste = -1;
    int64_t afstand = maxafstand;
    const size_t n = std::min(schermx.size(), schermy.size());
    for (size_t i = 0; i < n; ++i) {
        // A negative x marks a point that takes no part in the search.
        if (schermx[i] < 0)
            continue;
        const int64_t d = std::llabs(int64_t(x) - schermx[i]) + std::llabs(int64_t(y) - schermy[i]);
        // Distance is horizontal plus vertical and must stay below 40, so 25 and 15 away is just
        // too far. At equal distance the earlier point wins.
        if (d < afstand) {
            afstand = d;
            beste = int32_t(i);
        }
    }
    return beste;
}

void tpuntenwolk::preparelijn(int breedte, int hoogte, int& hellingpositie, int& constantepositie)
{
    // Without a line the pupil starts from a level one through the means.
    const tregression& m = geheel;
    const bool lijn = m.lineair;
    zoek.xgem = m.gemiddeldex();
    zoek.ygem = m.gemiddeldey();
    zoek.bestehelling = lijn ? m.b : 0;
    zoek.spil = lijn ? m.b * m.xgem + m.a : zoek.ygem;
    zoek.niveaustap = -ext(hoogte) / 500;
    // One position changes the slope by a fiftieth of the larger term: with se_b 0.5 and breedte
    // 400 that is max(1.5, 0.5) / 50 = 0.03, taken negative. The lower bound of 1 on breedte
    // prevents a division by zero.
    zoek.hellingstap = -std::max<ext>(3 * (lijn ? m.se_b : 0), ext(200) / std::max(1, breedte)) / 50;
    // The positions of the best line are drawn at random, apart from the starting positions below,
    // so they differ from one exercise to the next.
    zoek.niveaunul = 20 + int32_t(trekgeheel(60));
    zoek.hellingnul = 20 + int32_t(trekgeheel(60));
    hellingpositie = 20 + int(trekgeheel(60));
    constantepositie = 20 + int(trekgeheel(60));
    bepaalzoeklijn(hellingpositie, constantepositie);
}

void tpuntenwolk::bepaalzoeklijn(int hellingpositie, int constantepositie)
{
    // At hellingnul the slope is the best one. With hellingnul 40, position 30, a step of -0.03
    // and a best slope of 2 it becomes 10 * -0.03 + 2 = 1.7.
    zoek.helling = (zoek.hellingnul - hellingpositie) * zoek.hellingstap + zoek.bestehelling;
    // Subtracting helling * xgem makes the line turn about the mean of x, so changing the slope
    // leaves its height there alone.
    zoek.constante = -zoek.helling * zoek.xgem + (zoek.niveaunul - constantepositie) * zoek.niveaustap + zoek.spil;
}
