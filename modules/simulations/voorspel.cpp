/*
 * Predicts a stream of binary taps from the three taps before each one. startleren resets the
 * table it was given, feeds it the training taps and makes the first prediction; tik then scores
 * that prediction, learns from the tap and predicts again, refusing input until startleren has
 * run. The predictor holds the table by reference, so every user of that table sees its changes.
 * The remaining functions only read this state, to lay out the tap area, the chart line and the
 * table cells.
 */
#include "modules/simulations/voorspel.h"

#include <algorithm>
#include <cstdio>

#include "core/numbertext.h"

ttikcontexten& tikcontexten()
{
    static ttikcontexten t = [] {
        ttikcontexten u;
        // Bit 0 of the index is the oldest tap and comes first in the label, so index 6 reads
        // "011".
        for (int32_t i = 0; i < 8; ++i)
            u[static_cast<size_t>(i)].label = {static_cast<char>('0' + (i & 1)), static_cast<char>('0' + (i >> 1 & 1)),
                                               static_cast<char>('0' + (i >> 2 & 1))};
        return u;
    }();
    return t;
}

void leer(ttikcontexten& t, int32_t idx, int32_t next)
{
    // The mask keeps the index within the eight contexts.
    ttikcontext& r = t[static_cast<size_t>(idx & 7)];
    ++r.occurrences;
    if (next == 1) {
        ++r.ones;
        // Moves a fixed share of the remaining distance, so recent taps weigh most: from 0.5 a 1
        // gives 0.575, and a 0 after that gives 0.48875.
        r.estimate += (1 - r.estimate) * leertempo;
    } else {
        r.estimate -= leertempo * r.estimate;
    }
}

char voorspel(const ttikcontexten& t, int32_t a, int32_t b, int32_t c)
{
    return t[static_cast<size_t>((4 * c + 2 * b + a) & 7)].estimate > 0.5L ? '1' : '0';
}

ttrainingstoets trainingstoets(int32_t lengte, char toets)
{
    if (lengte >= trainingstikken)
        return ttrainingstoets::start;
    return toets == '0' || toets == '1' ? ttrainingstoets::neem : ttrainingstoets::weiger;
}

void tvoorspeller::startleren(const std::string& invoer)
{
    for (ttikcontext& r : t_) {
        r.occurrences = 0;
        r.ones = 0;
        r.estimate = 0.5L;
    }
    // A missing position counts as 0, so a short string still yields a full training run.
    auto tap = [&](size_t i) { return i < invoer.size() && invoer[i] == '1' ? 1 : 0; };
    a = tap(0);
    b = tap(1);
    c = tap(2);
    // The first three taps only form the opening context, which leaves 37 updates.
    for (size_t j = 3; j < static_cast<size_t>(trainingstikken); ++j) {
        const int32_t next = tap(j);
        leer(t_, 4 * c + 2 * b + a, next);
        a = b;
        b = c;
        c = next;
    }
    total = hits = 0;
    taps.clear();
    // The leading 0 makes score[i] the hits after tap i.
    score.assign(1, 0);
    started = true;
    prediction = voorspel(t_, a, b, c);
    voorspellingen.assign(1, prediction);
}

bool tvoorspeller::tik(char toets)
{
    if (!started || klaar() || (toets != '0' && toets != '1'))
        return false;
    // The hit is judged before leer and voorspel run, otherwise the tap would influence its own
    // prediction.
    if (toets == prediction)
        ++hits;
    ++total;
    taps.push_back(toets);
    score.push_back(hits);
    const int32_t next = toets == '1' ? 1 : 0;
    // Learning uses the old a, b and c; they shift only afterwards.
    leer(t_, 4 * c + 2 * b + a, next);
    a = b;
    b = c;
    c = next;
    prediction = voorspel(t_, a, b, c);
    voorspellingen.push_back(prediction);
    return true;
}

std::string tvoorspeller::scoretekst() const
{
    if (total < 1)
        return ".....";
    return vastetekst(1, static_cast<ext>(hits) / total * 100) + " %";
}

ttikindeling tikindeling(int32_t breedte, int32_t hoogte, int32_t cellw, int32_t cellh, int32_t margew,
                         int32_t total)
{
    ttikindeling d;
    d.cellw = std::max(cellw, 1);
    d.cellh = std::max(cellh, 1);
    d.marge = margew + 2 * d.cellw;
    d.perrij = std::max(1, (breedte - d.marge) / d.cellw - 2);
    // A row takes three lines below its top at 2 cellh + 4 cellh per row.
    d.rijen = std::max(1, (hoogte - d.cellh) / (4 * d.cellh));
    d.schuif = std::max(1, breedte / d.cellw - 1);
    d.capaciteit = std::max(1, (hoogte / (4 * d.cellh) - 1) * d.schuif + d.perrij);
    // Rounds the excess up to whole shifts: with capacity 459 and shift 79, a total of 460 moves
    // out 79 positions.
    if (total > d.capaciteit)
        d.verschoven = (total - d.capaciteit + d.schuif - 1) / d.schuif * d.schuif;
    // Position total is the coming tap, which has a prediction but no tap yet, and its row must
    // stay visible.
    const int32_t rij = (total - d.verschoven) / d.perrij;
    d.eerste = d.verschoven + std::max(0, rij - d.rijen + 1) * d.perrij;
    return d;
}

// The range stays above the total: 9 gives 10, 10 gives 25 and 25 gives 50.
int32_t tikgrafiekmax(int32_t total) { return total < 10 ? 10 : (total / 25 + 1) * 25; }

std::vector<std::pair<int32_t, ext>> tikgrafieklijn(const tvoorspeller& v)
{
    std::vector<std::pair<int32_t, ext>> p;
    const int32_t n = std::min<int32_t>(v.total, static_cast<int32_t>(v.score.size()) - 1);
    // Starts at 1, since the percentage divides by i.
    for (int32_t i = 1; i <= n; ++i)
        p.emplace_back(i, static_cast<ext>(v.score[static_cast<size_t>(i)]) / i * 100);
    return p;
}

std::string tikceltekst(const ttikcontexten& t, int32_t c, int32_t r, int32_t regel)
{
    if (c < 0 || c > 3)
        return {};
    if (r == 0) {
        static const char* const kop[4][2] = {
            {"combi-", "natie"}, {"Aantal", ""}, {"Aantal", "x x x 1"}, {"kans op", "x x x 1"}};
        return kop[c][regel != 0];
    }
    if (r < 1 || r > 8)
        return {};
    // Row 1 shows index 0, so row r reads entry r - 1.
    const ttikcontext& x = t[static_cast<size_t>(r - 1)];
    switch (c) {
    case 0:
        return x.label;
    case 1:
        return std::to_string(x.occurrences);
    case 2:
        return std::to_string(x.ones);
    default:
        return vastetekst(4, x.estimate);
    }
}
