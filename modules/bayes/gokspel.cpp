/*
 * Runs one guessing game: it picks a hidden distribution, draws values from it in batches, lets
 * them fall on screen and scores the guess. startsimuleren comes first; volgendestap then draws a
 * whole batch through opvoorraad, and animatiestap reveals it over time until rondbatchaf closes
 * it. Two sets of totals run side by side, what has been drawn and what is already shown, and the
 * odds for the counted kinds follow the shown ones. Pixel positions depend on beeld, which the
 * sample picture fills in.
 */
#include "modules/bayes/gokspel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "core/dichtheid.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "modules/gedeeld/stippen.h"

ext goktempo(int32_t n)
{
    // 15 frames per value: n values in 2 000 or 4 000 ms.
    const ext duur = n <= 10 ? 2000 : 4000;
    // Ten values give 150 frames in 2000 ms, 0.075 per ms; eleven give 165 in 4000 ms, 0.04125 per
    // ms.
    return static_cast<ext>(n) * gokframespervalue / duur;
}

int32_t tgokspel::recordx(ext waarde) const
{
    return begrensint(beeld.schaal * waarde + beeld.verschuiving);
}

bool tgokspel::startsimuleren(std::string& fout)
{
    // Checked before any field of the game is touched, so a refused start leaves a running game as
    // it was.
    if (soort == gokbak) {
        std::string melding;
        if (!gok.leeslijsten(melding)) {
            fout = melding;
            return false;
        }
        if (!gok.speelbaar()) {
            fout = "Zet in beide bakken minstens één getal";
            return false;
        }
    }
    simmax = 0;
    som = 0;
    kwadratensom = 0;
    spelbezig = true;
    // The secret choice. The normal parameters are copied beside it, so the values drawn for the
    // player keep them for the whole game.
    uitverdeling1 = trekgeheel(2) == 1;
    verborgenmu = uitverdeling1 ? gok.mu1 : gok.mu2;
    verborgensigma = uitverdeling1 ? gok.sigma1 : gok.sigma2;
    getrokken.clear();
    aantalzwartgetoond = aantalgetoond = aantalzwart = 0;
    beeld.stap = -8;
    beeld.basis = beeld.asonder;
    antwoordstand = -1;
    animeert = false;
    // Must precede the next lines: the number of distinct values sets the width of each simulated
    // row and of both count tables.
    if (soort == gokbak)
        gok.maaktabel();
    gok.wissimulaties(gok.uniekewaarden.size());
    getoondeaantallen.assign(gok.uniekewaarden.size(), 0);
    getrokkenaantallen.assign(gok.uniekewaarden.size(), 0);
    toonsimulatie = true;
    return true;
}

// Every value drawn for the player also adds one draw to each of the 100 samples of both
// distributions, so the simulated samples always have the size of the player's own. Needs a
// started game, because the tables are indexed without a check.
void tgokspel::opvoorraad(int32_t n)
{
    score -= n;
    const bool een = uitverdeling1;
    bool ok = true;
    getrokken.reserve(getrokken.size() + static_cast<size_t>(n));
    for (int32_t t = 0; t < n; ++t) {
        auto r = std::make_unique<tposition>();
        ext xwaarde = 0;
        switch (soort) {
        case gokbak: {
            const auto& index = een ? gok.waardeindex1 : gok.waardeindex2;
            // Picks a ball, not a distinct value, so a number typed three times among 16 has
            // chance 3/16. The record keeps the table index k; only the x position uses the number
            // itself.
            const int32_t k = index[trekgeheel(static_cast<uint32_t>(een ? gok.aantal1 : gok.aantal2))];
            r->waarde = k;
            xwaarde = gok.uniekewaarden[k];
            ++getrokkenaantallen[k];
            for (int s = 0; s < goksimulaties; ++s) {
                ++gok.simbak1[s][gok.waardeindex1[trekgeheel(static_cast<uint32_t>(gok.aantal1))]];
                ++gok.simbak2[s][gok.waardeindex2[trekgeheel(static_cast<uint32_t>(gok.aantal2))]];
            }
            break;
        }
        case gokproportie: {
            const ext p = een ? gok.p1 : gok.p2;
            // Black is 1 and white is 0, so adding the value counts the black ones.
            r->waarde = p >= trekuniform() ? 1 : 0;
            xwaarde = r->waarde;
            aantalzwart += static_cast<int32_t>(r->waarde);
            for (int s = 0; s < goksimulaties; ++s) {
                if (gok.p1 > trekuniform())
                    gok.simwaarde1[s] += 1;
                if (gok.p2 > trekuniform())
                    gok.simwaarde2[s] += 1;
            }
            break;
        }
        case goknormaal: {
            r->waarde = randomnormaal(verborgenmu, verborgensigma, ok);
            xwaarde = r->waarde;
            // Running sums, so that the likelihood needs no second pass over the values.
            som += r->waarde;
            kwadratensom += r->waarde * r->waarde;
            for (int s = 0; s < goksimulaties; ++s) {
                gok.simwaarde1[s] += randomnormaal(gok.mu1, gok.sigma1, ok);
                gok.simwaarde2[s] += randomnormaal(gok.mu2, gok.sigma2, ok);
            }
            break;
        }
        }
        r->xpos = recordx(xwaarde);
        getrokken.push_back(std::move(r));
    }
    ext m = 0;
    for (int s = 0; s < goksimulaties; ++s)
        m = std::max({m, gok.simwaarde1[s], gok.simwaarde2[s]});
    // Normal sums can be negative or huge. The clamp keeps the cast defined and leaves room for
    // rounding the axis up within 32 bits.
    simmax = static_cast<int32_t>(std::clamp<ext>(std::nearbyint(m), 0, 1e9L));
    simas = simas >= 80 ? (simmax / 50 + 1) * 50 : (simmax / 25 + 1) * 25;
    // Stacking looks at the whole list, so it waits until the last record has its x.
    if (soort == goknormaal)
        stapelnormaal();
}

void tgokspel::stapelnormaal()
{
    if (getrokken.empty())
        return;
    std::vector<tposition*> p = positieverwijzingen(getrokken);
    // The height is kept at 1 or more, also before a picture has set the axis.
    stapelstippenlijst(std::span<tposition* const>(p), beeld.asonder, std::max(beeld.asonder - beeld.asboven, 1),
                       0, beeld.schaal, beeld.verschuiving);
}

void tgokspel::volgendestap(int32_t n, int64_t nu)
{
    // What has landed of a batch still falling stays shown; the rest
    // catches up when the new batch ends.
    if (animeert)
        aantalgetoond += verwerkt;
    opvoorraad(n);
    stapgrootte = n;
    // Frames count from 0: a batch of 10 ends at frame 149, while its last ball is still on its
    // way.
    laatsteframe = static_cast<int64_t>(gokframespervalue) * n - 1;
    verwerkt = 0;
    frame = 0;
    tempo = goktempo(n);
    starttijd = nu;
    animeert = true;
}

// Adds the records van up to but not including tot to the shown counts. Normal values have no
// count per value; aantalgetoond and verwerkt say how many are visible.
void tgokspel::tel(int32_t van, int32_t tot)
{
    for (int32_t i = van; i < tot && i < aantalgetrokken(); ++i) {
        const ext w = getrokken[i]->waarde;
        if (soort == gokbak)
            ++getoondeaantallen[static_cast<size_t>(w)];
        else if (soort == gokproportie)
            aantalzwartgetoond += static_cast<int32_t>(w);
    }
}

void tgokspel::rondbatchaf()
{
    animeert = false;
    // Copies the drawn totals instead of adding, which also catches up values left over from an
    // interrupted batch.
    aantalzwartgetoond = aantalzwart;
    aantalgetoond = aantalgetrokken();
    getoondeaantallen = getrokkenaantallen;
    verwerkt = 0;
}

tgokanimatie tgokspel::animatiestap(int64_t nu)
{
    tgokanimatie a;
    if (!animeert)
        return a;
    // A clock that reads earlier than the start counts as frame 0.
    frame = begrensint(static_cast<ext>(std::max<int64_t>(nu - starttijd, 0)) * tempo);
    if (frame >= laatsteframe) {
        rondbatchaf();
        a.klaar = a.geland = true;
        return a;
    }
    // With 10 values and 1000 ms passed, frame 75 gives k = 5 landed values. A late caller can
    // skip several at once, and tel then adds them together.
    const int32_t k = static_cast<int32_t>(frame / gokframespervalue);
    if (k > verwerkt) {
        tel(aantalgetoond + verwerkt, aantalgetoond + k);
        verwerkt = k;
        a.geland = true;
    }
    a.bezig = true;
    // The first record that has not landed is the falling one.
    const int32_t i = aantalgetoond + verwerkt;
    if (i >= aantalgetrokken())
        return a;
    const tposition& r = *getrokken[i];
    const int m = static_cast<int>(frame % gokframespervalue);
    const int32_t boven = beeld.asboven;
    int32_t doel = boven;
    if (soort == gokbak) {
        // The target is the place just above the c balls already there: with basis 296 and stap
        // -8, three balls give y 272.
        const int32_t c = getoondeaantallen[static_cast<size_t>(r.waarde)];
        doel = begrensint(beeld.basis + c * beeld.stap);
    } else if (soort == gokproportie) {
        // White has no counter of its own: it is everything landed so far minus the black ones.
        const int32_t c = r.waarde > 0 ? aantalzwartgetoond : aantalgetoond + verwerkt - aantalzwartgetoond;
        doel = begrensint(beeld.basis + c * beeld.stap);
    } else {
        doel = r.ypos;
    }
    a.balx = r.xpos;
    // Frames 0 to 4 wait at the top, then the ball moves a tenth of the way per frame. From 10 to
    // 110, frame 10 gives y 60. Frame 14 stops one tenth short; the landing shows in the next
    // frame.
    if (m < 5)
        a.baly = boven;
    else if (soort == goknormaal)
        a.baly = ((m - 5) * doel + (15 - m) * boven) / 10;
    else
        a.baly = begrensint(((m - 5) * static_cast<ext>(doel) + (15 - m) * boven) / 10);
    return a;
}

namespace {

// The score after a guess: the points of a file can be any 32-bit count, so
// the sum is made in 64 bits and kept within what the score holds.
int32_t gokscore(int64_t s)
{
    return static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

// n ln p with 0 ln 0 = 0; a zero likelihood sets `nul`.
ext gok_logterm(int32_t n, ext p, bool& nul)
{
    if (n == 0)
        return 0;
    if (p <= 0) {
        nul = true;
        return 0;
    }
    return n * std::log(p);
}

// (Q - 2 m S + n m^2) / (2 s^2), the sum of squares around m over twice the
// variance, divided by s twice so that a tiny s overflows instead of making
// s^2 zero.
ext gok_kwadraatterm(ext n, ext s, ext q, ext m, ext sigma)
{
    // Rounding can push the difference just below zero, hence the floor. Values 20 and 30 around m
    // = 20 give 1300 - 2000 + 800 = 100, and with sigma 5 the result is 2.
    const ext a = std::max<ext>(q - 2 * m * s + n * m * m, 0);
    return a / sigma / sigma / 2;
}

} // namespace

ext tgokspel::logodds(bool& oneindig) const
{
    oneindig = false;
    bool nul1 = false, nul2 = false;
    ext l = 0;
    switch (soort) {
    case gokbak:
        for (size_t i = 0; i < getoondeaantallen.size() && i < gok.aantallen1.size(); ++i) {
            const int32_t c = getoondeaantallen[i];
            // A value that was not shown adds nothing, and skipping an empty list avoids dividing
            // by zero.
            if (c == 0 || gok.aantal1 == 0 || gok.aantal2 == 0)
                continue;
            // One shown 1 with the two default dice adds ln(1/6) - ln(3/16), about -0.118,
            // slightly in favour of the second.
            l += gok_logterm(c, static_cast<ext>(gok.aantallen1[i]) / gok.aantal1, nul1);
            l -= gok_logterm(c, static_cast<ext>(gok.aantallen2[i]) / gok.aantal2, nul2);
        }
        break;
    case gokproportie: {
        const int32_t b = aantalzwartgetoond, w = aantalgetoond - aantalzwartgetoond;
        l += gok_logterm(b, gok.p1, nul1) + gok_logterm(w, 1 - gok.p1, nul1);
        l -= gok_logterm(b, gok.p2, nul2) + gok_logterm(w, 1 - gok.p2, nul2);
        break;
    }
    case goknormaal: {
        const ext n = aantalgetoond, s = som, q = kwadratensom;
        const ext m1 = gok.mu1, s1 = gok.sigma1, m2 = gok.mu2, s2 = gok.sigma2;
        if (!(s1 > 0) || !(s2 > 0))
            return std::numeric_limits<ext>::quiet_NaN();
        // Without data the priors stand: log odds 0, odds 1.
        if (n == 0)
            return 0;
        const ext t1 = gok_kwadraatterm(n, s, q, m1, s1), t2 = gok_kwadraatterm(n, s, q, m2, s2);
        // The factor 1/sigma of each density; the constant with pi is equal on both sides and
        // cancels.
        const ext spreiding = n * (std::log(s2) - std::log(s1));
        if (std::isinf(t1) && std::isinf(t2)) {
            // Both squares overflow: the larger term, compared by its
            // logarithm, decides which way the odds go.
            const ext a1 = q - 2 * m1 * s + n * m1 * m1, a2 = q - 2 * m2 * s + n * m2 * m2;
            const ext g1 = std::log(a1) - 2 * std::log(s1), g2 = std::log(a2) - 2 * std::log(s2);
            if (std::isnan(g1) || std::isnan(g2) || g1 == g2)
                return std::numeric_limits<ext>::quiet_NaN();
            return g2 > g1 ? std::numeric_limits<ext>::infinity() : -std::numeric_limits<ext>::infinity();
        }
        l = t2 - t1 + spreiding;
        break;
    }
    }
    // Tested before nul1, so an impossible second distribution decides even when both are
    // impossible.
    if (nul2) {
        oneindig = true;
        return std::numeric_limits<ext>::infinity();
    }
    if (nul1)
        return -std::numeric_limits<ext>::infinity();
    return l;
}

ext tgokspel::odds(bool& oneindig) const
{
    const ext l = logodds(oneindig);
    // The 0 is only a filler here; a caller must look at oneindig first.
    if (oneindig)
        return 0;
    return std::exp(l);
}

std::string tgokspel::oddstekst() const
{
    bool oneindig = false;
    const ext l = logodds(oneindig);
    if (oneindig)
        return "...";
    if (std::isnan(l))
        return "?";
    // The decimal exponent from the logarithm, so that odds beyond what a
    // real holds still get their digits; beyond a 9-digit exponent they are
    // shown as the limits themselves.
    const ext tien = l / std::log(10.0L);
    if (tien >= 1e9L)
        return "...";
    if (tien <= -1e9L)
        return "0";
    if (tien >= -4 && tien < 9)
        return getalmetdecimalen(4, std::exp(l));
    // Odds of 2.5e12 give tien about 12.398, so exponent 12 and mantissa 2.5.
    int e = static_cast<int>(std::floor(tien));
    ext m = std::pow(10.0L, tien - e);
    // Four decimals would round this mantissa to 10.0000, so it becomes 1 with the next exponent.
    if (m >= 9.99995L) {
        m = 1;
        ++e;
    }
    return getalmetdecimalen(4, m) + "E" + std::to_string(e);
}

// Any keuze other than 1 counts as 2. Each call adds a played game and changes the score, so call
// it once per game.
bool tgokspel::antwoord(int keuze)
{
    ++aantalgespeeld;
    const bool een = keuze == 1;
    const bool goed = een == uitverdeling1;
    int32_t goedpunten = gok.goedbak, foutpunten = gok.foutbak;
    if (soort == gokproportie) {
        goedpunten = gok.goedprop;
        foutpunten = gok.foutprop;
    } else if (soort == goknormaal) {
        goedpunten = gok.goednorm;
        foutpunten = gok.foutnorm;
    }
    if (goed) {
        ++aantalgoed;
        // The state combines choice and result: 1 and 2 are a right and a wrong guess of
        // distribution 1, 3 and 4 the same for distribution 2.
        antwoordstand = een ? 1 : 3;
        // A point setting weighs a thousand drawn values, as each value costs one point.
        score = gokscore(score + 1000LL * goedpunten);
    } else {
        antwoordstand = een ? 2 : 4;
        score = gokscore(score - 1000LL * foutpunten);
    }
    return goed;
}

// Clears what is shown and the drawn records. The simulated samples, the sums and the drawn counts
// stay until startsimuleren resets them.
void tgokspel::stopsimuleren()
{
    spelbezig = false;
    animeert = false;
    aantalzwartgetoond = 0;
    aantalgetoond = 0;
    getrokken.clear();
    std::fill(getoondeaantallen.begin(), getoondeaantallen.end(), 0);
    verwerkt = 0;
}

void tgokspel::wisresultaten()
{
    stopsimuleren();
    toonsimulatie = false;
    aantalgespeeld = aantalgoed = score = 0;
}

void tgokspel::plaatsopnieuw()
{
    // On the number page a record holds a table index, which must be turned back into its number;
    // the other pages store the value itself.
    for (auto& r : getrokken)
        r->xpos = recordx(soort == gokbak && static_cast<size_t>(r->waarde) < gok.uniekewaarden.size()
                              ? gok.uniekewaarden[static_cast<size_t>(r->waarde)]
                              : r->waarde);
    if (soort == goknormaal)
        stapelnormaal();
}

// Looks at drawn instead of shown counts, so the axis already fits the whole batch while it is
// still falling.
int32_t tgokspel::grootstetelling() const
{
    int32_t m = 0;
    for (int32_t c : getrokkenaantallen)
        m = std::max(m, c);
    for (const auto* bak : {&gok.simbak1, &gok.simbak2})
        for (const auto& rij : *bak)
            for (int32_t c : rij)
                m = std::max(m, c);
    return m;
}

// The result always lies above m, also for an exact multiple: 0 gives 25, 25 gives 50, 79 and 80
// give 100, and 100 gives 150.
int32_t tgokspel::asmaximum(int32_t m) { return m >= 80 ? (m / 50 + 1) * 50 : (m / 25 + 1) * 25; }
