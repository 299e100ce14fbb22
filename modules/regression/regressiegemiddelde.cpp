/*
 * Simulates a class of persons who each take a test twice with one talent but separate luck, and
 * shows how extreme scores fall back towards the mean. A new draw fills the persons and ends in a
 * calculation step that derives both regression lines, the sorted orders, the ranks and the table
 * by thirds. The strip, the scatter plot and the table cells read those stored results and compute
 * no statistics themselves. The calculation therefore has to run again after the persons change
 * and before anything is drawn.
 */
#include "modules/regression/regressiegemiddelde.h"
#include "modules/regression/kwadratensommen.h"

#include <algorithm>
#include <cmath>

#include "core/dichtheid.h"
#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "modules/regression/regressielijnen.h"

namespace {

constexpr TColor gemteal = 0xC4C400;
constexpr TColor gemfuchsia = 0xFF00FF;
constexpr TColor gemgroen = 0x008000;
constexpr int32_t gemstip = 3;   // half the width of a dot on a bar
constexpr int32_t gemcirkel = 5; // half the width of a person in the plot
// Pixels from the top of a bar up to the top edge of its rank text.
constexpr int32_t gemrangboven = 17;

// One draw of talent or luck: never below 0, and the mean itself for a
// deviation that is not above 0.
ext gemtrek(ext mu, ext sigma)
{
    // Written as a negation so that a NaN deviation also takes the mean.
    if (!(sigma > 0))
        return std::max<ext>(mu, 0);
    bool ok = true;
    const ext x = randomnormaal(mu, sigma, ok);
    // A failed draw falls back on the mean. Cutting off at 0 lifts the average of the draws above
    // mu when sigma is large compared with mu.
    return ok ? std::max<ext>(x, 0) : std::max<ext>(mu, 0);
}

// Hoare's quicksort of the index array by one key of the persons.
void sorteerindex(const std::vector<tsuccesscore>& personen, int k, int32_t lo, int32_t hi,
                  std::vector<int32_t>& index)
{
    while (lo < hi) {
        // The pivot is kept as a key value, not as a position, because the swaps below may move
        // the entry it came from.
        const ext spil = personen[static_cast<size_t>(index[static_cast<size_t>((lo + hi) / 2)])].sleutel(k);
        int32_t i = lo, j = hi;
        auto sleutel = [&](int32_t p) { return personen[static_cast<size_t>(index[static_cast<size_t>(p)])].sleutel(k); };
        do {
            // Strict comparisons make both scans stop at a key equal to the pivot, so the pivot
            // itself bounds the first pass and swapped entries bound the later ones. Equal keys
            // can therefore change places: the sort is not stable.
            while (sleutel(i) < spil)
                ++i;
            while (sleutel(j) > spil)
                --j;
            // Equality counts too: when both scans meet on one entry, i and j must still step past
            // each other or the loop would not end.
            if (i <= j) {
                std::swap(index[static_cast<size_t>(i)], index[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The smaller side by recursion, the larger one in the loop, so the
        // depth stays at most log2(n).
        if (j - lo < hi - i) {
            if (lo < j)
                sorteerindex(personen, k, lo, j, index);
            lo = i;
        } else {
            if (i < hi)
                sorteerindex(personen, k, i, hi, index);
            hi = j;
        }
    }
}

// "%s score1 + %.4f" with the slope's minus sign followed by a blank, and
// the constant's sign in the pattern.
std::string gemvergelijking(const char* links, const char* rechts, ext b, ext a)
{
    const std::string h = getalminspatie(4, b);
    const std::string begin = std::string(links) + " = " + h + " " + rechts;
    // The sign is already in the pattern, so a negative constant is printed by its size: -12.5
    // gives " - " and the text of 12.5.
    return a >= 0 ? begin + " + " + vastetekst(4, a) : begin + " - " + vastetekst(4, -a);
}

std::string gemr(ext r) { return "r = " + vastetekst(4, r) + "      r²= " + vastetekst(4, r * r); }

} // namespace

// These key numbers differ from the order numbers of persooninslot: talent is 2 here but 5 there,
// and score1 is 0 here but 1 there. Any number outside 0 to 3 gives geluk2.
ext tsuccesscore::sleutel(int k) const
{
    switch (k) {
    case 0:
        return score1;
    case 1:
        return score2;
    case 2:
        return talent;
    case 3:
        return geluk1;
    default:
        return geluk2;
    }
}

// The expected regression from the parameters alone, without a simulated class; the cut-off at 0
// in gemtrek is not taken into account. On false, uit is left untouched.
bool toonmodel(const tklasmodel& m, tmodeltekst& uit)
{
    if (!(m.sigmat > 0) || !(m.sigmag > 0))
        return false;
    // The two scores share only the talent, so their covariance is sigmat² and the variance of
    // each is sigmat² + sigmag². With equal variances the slope equals the correlation, in both
    // directions. Deviations 3 and 4 give 9 / 25 = 0.36.
    const ext b = m.sigmat * m.sigmat / (m.sigmat * m.sigmat + m.sigmag * m.sigmag);
    const ext som = m.mut + m.mug;
    // Makes the line pass through the mean of both scores: with a mean of 60 and b = 0.36 the
    // constant is 60 - 21.6 = 38.4.
    const ext a = som - som * b;
    uit.rmodel = b;
    uit.label20 = "r = " + vastetekst(4, b);
    uit.label26 = gemvergelijking("score2", "score1", b, a);
    uit.label27 = gemvergelijking("score1", "score2", b, a);
    uit.rho2 = "{\\rho} {\\sup 2} = " + vastetekst(4, b * b);
    return true;
}

// Replaces the whole class. The talent is drawn once per person and enters both scores, which is
// what correlates them; the luck is drawn anew for each attempt.
void tregressiegemiddelde::regressiegemiddelde(const tklasmodel& m)
{
    personen.assign(n, {});
    for (tsuccesscore& p : personen) {
        p.talent = gemtrek(m.mut, m.sigmat);
        p.geluk1 = gemtrek(m.mug, m.sigmag);
        p.geluk2 = gemtrek(m.mug, m.sigmag);
        p.score1 = p.talent + p.geluk1;
        p.score2 = p.talent + p.geluk2;
    }
    berekenklas();
}

// Rebuilds every derived result from personen, which must already hold n persons with their scores
// filled in, since the loops run to n and not to the size of the vector.
void tregressiegemiddelde::berekenklas()
{
    tkwadratensommen s;
    for (const tsuccesscore& p : personen)
        s.tel(p.score1, p.score2);
    const ext kxy = s.kxy(n), kxx = s.kxx(n), kyy = s.kyy(n);
    // Scores all alike on an attempt have no spread to divide by.
    regressieok = kxx > 0 && kyy > 0 && std::isfinite(kxx * kyy);
    if (regressieok) {
        rsteekproef = kxy / std::sqrt(kxx * kyy);
        // Two separate least-squares lines: 21 predicts score2 from score1, 12 predicts score1
        // from score2. Both pass through the two means, but they coincide only when r is 1 or -1,
        // as b21 * b12 = r².
        b21 = kxy / kxx;
        a21 = s.sy / n - b21 * s.sx / n;
        b12 = kxy / kyy;
        a12 = s.sx / n - b12 * s.sy / n;
        tekstr = gemr(rsteekproef);
        tekst21 = tekstr + "    " + gemvergelijking("score2", "score1", b21, a21);
        tekst12 = tekstr + "    " + gemvergelijking("score1", "score2", b12, a12);
    } else {
        // Clears the numbers and puts dots in the texts, so that nothing of an earlier class stays
        // on show.
        rsteekproef = b21 = a21 = b12 = a12 = 0;
        tekstr = "r = ...      r²= ...";
        tekst21 = tekstr + "    score2 = ... score1 + ...";
        tekst12 = tekstr + "    score1 = ... score2 + ...";
    }

    // Every order starts again from 0, 1, 2, ..., so the result, including the order of equal
    // keys, does not depend on an earlier sort.
    for (std::vector<int32_t>* v : {&volgorde1, &volgorde2, &volgordegeluk1, &volgordegeluk2, &volgordetalent}) {
        v->resize(n);
        for (int32_t i = 0; i < n; ++i)
            (*v)[static_cast<size_t>(i)] = i;
    }
    // The second argument is a key number of tsuccesscore::sleutel. All orders ascend, so the
    // highest value stands at the back.
    sorteerindex(personen, 0, 0, n - 1, volgorde1);
    sorteerindex(personen, 1, 0, n - 1, volgorde2);
    sorteerindex(personen, 3, 0, n - 1, volgordegeluk1);
    sorteerindex(personen, 4, 0, n - 1, volgordegeluk2);
    sorteerindex(personen, 2, 0, n - 1, volgordetalent);

    // One maximum over both attempts, so that the strip and both plot axes use a common scale.
    hoogstescore = std::max(personen[static_cast<size_t>(volgorde1.back())].score1,
                            personen[static_cast<size_t>(volgorde2.back())].score2);

    // The ranks are the inverse of the orders: 0 for the lowest score, n - 1 for the highest.
    // Equal scores get different ranks, in the order the sort left them.
    rang1.assign(n, 0);
    rang2.assign(n, 0);
    for (int32_t i = 0; i < n; ++i) {
        rang1[static_cast<size_t>(volgorde1[static_cast<size_t>(i)])] = i;
        rang2[static_cast<size_t>(volgorde2[static_cast<size_t>(i)])] = i;
    }

    aantallen1 = aantallen2 = {};
    gemiddelden1 = gemiddelden2 = {};
    // The thirds rely on n being a multiple of 3 and not 0. With n = 30, g is 10 and i / g runs
    // from 0 to 2; index 3 is kept for the totals.
    const int32_t g = n / 3;
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i / g);
        const tsuccesscore& p1 = personen[static_cast<size_t>(volgorde1[static_cast<size_t>(i)])];
        // Column 0 counts persons whose other score is lower. A tie counts as higher here.
        ++aantallen1[k][p1.score2 < p1.score1 ? 0 : 1];
        gemiddelden1[k][0] += p1.score1;
        gemiddelden1[k][1] += p1.score2;
        const tsuccesscore& p2 = personen[static_cast<size_t>(volgorde2[static_cast<size_t>(i)])];
        // Grouped by score2, the other score is score1, so the test is turned round and a tie now
        // lands in column 0, lower. Two scores of 40 thus count in column 1 above and in column 0
        // here.
        ++aantallen2[k][p2.score2 >= p2.score1 ? 0 : 1];
        gemiddelden2[k][0] += p2.score1;
        gemiddelden2[k][1] += p2.score2;
    }
    for (auto* a : {&aantallen1, &aantallen2}) {
        for (size_t k = 0; k < 3; ++k)
            (*a)[k][2] = g;
        for (size_t c = 0; c < 3; ++c)
            (*a)[3][c] = (*a)[0][c] + (*a)[1][c] + (*a)[2][c];
    }
    for (auto* t : {&gemiddelden1, &gemiddelden2}) {
        // Row 3 must be made while the rows still hold sums, because the loop below divides it by
        // g as well. With g = 10, sums of 400, 500 and 600 give 500 here and a mean of 50
        // afterwards.
        for (size_t c = 0; c < 2; ++c)
            (*t)[3][c] = ((*t)[0][c] + (*t)[1][c] + (*t)[2][c]) / 3;
        for (size_t k = 0; k < 4; ++k) {
            (*t)[k][0] /= g;
            (*t)[k][1] /= g;
            (*t)[k][2] = (*t)[k][1] - (*t)[k][0];
        }
    }
}

// Gives the index in personen of the person shown in slot i. An unknown order number, or a slot
// outside the chosen order, returns i itself, so the caller has to keep i within personen.
int32_t tregressiegemiddelde::persooninslot(int volgorde, int32_t i) const
{
    const std::vector<int32_t>* v = nullptr;
    switch (volgorde) {
    case 1:
        v = &volgorde1;
        break;
    case 2:
        v = &volgorde2;
        break;
    case 3:
        v = &volgordegeluk1;
        break;
    case 4:
        v = &volgordegeluk2;
        break;
    case 5:
        v = &volgordetalent;
        break;
    default:
        return i;
    }
    return i >= 0 && i < static_cast<int32_t>(v->size()) ? (*v)[static_cast<size_t>(i)] : i;
}

// One screen width holds 20 persons: at 1000 pixels each gets 50. The product is taken in 64 bits
// before dividing, and a negative width counts as 0.
int64_t stripbreedte(int32_t schermbreedte) { return int64_t(tregressiegemiddelde::n) * std::max(0, schermbreedte) / 20; }

// ---- the strip ----

namespace {

// Draws upwards from the baseline, as y grows downwards. The dot marks the bars by which the strip
// is sorted. The pen is left changed, so callers set their own afterwards.
void gembalk(TCanvas& c, int32_t x, int32_t basis, int32_t hoogte, TColor kleur, bool stip)
{
    c.Pen = {kleur, 2, psSolid};
    c.MoveTo(x, basis);
    c.LineTo(x, basis - hoogte);
    if (stip) {
        c.Pen = {kleur, 1, psSolid};
        c.Brush = {kleur, bsSolid};
        c.Ellipse(x - gemstip, basis - hoogte - gemstip, x + gemstip, basis - hoogte + gemstip);
        c.Brush = {clWhite, bsSolid};
    }
}

} // namespace

void tekengemiddelde(TCanvas& c, const tregressiegemiddelde& klas, const tstripkeuze& keuze, int64_t W, int32_t H,
                     int64_t xvan, int32_t breedte)
{
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
    c.FillRect({0, 0, breedte, H});
    const int32_t n = static_cast<int32_t>(klas.personen.size());
    if (n == 0 || W <= 0 || H <= 0)
        return;
    const int32_t basis = H - 20;
    // Of the 40 pixels kept free, 20 lie below the baseline for the person's number and 20 above
    // the highest bar. That bar ends at y = 20, so its rank text starts at y = 3.
    const ext schaal = klas.hoogstescore > 0 ? ext(H - 40) / klas.hoogstescore : 0;
    // Only the slots that reach into the part, one more either side for
    // the texts that stand out over a slot's edge.
    const int64_t slot = std::max<int64_t>(1, W / n);
    // Turns pixels back into slots. With 30 persons, W = 1500, xvan = 500 and breedte = 200, this
    // gives slots 8 to 16, while 10 to 13 are in view.
    const int32_t eerste = static_cast<int32_t>(std::clamp<int64_t>((xvan - slot) * n / W - 1, 0, n - 1));
    const int32_t laatste = static_cast<int32_t>(std::clamp<int64_t>((xvan + breedte + slot) * n / W + 1, 0, n - 1));
    // Strip coordinates are 64-bit; the clamp keeps the narrowing to 32 bits within range for
    // points far outside the part.
    const auto lokaal = [&](int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x - xvan, -16000, 16000)); };
    for (int32_t i = eerste; i <= laatste; ++i) {
        // Edges come from W * i / n and not from i * slot, so rounding does not build up: with W =
        // 1000 and n = 30 the last edge is 1000, not 990.
        const int64_t x0 = W * i / n, x1 = W * (i + 1) / n;
        c.Pen = {clSilver, 1, psSolid};
        c.MoveTo(lokaal(x1), 0);
        c.LineTo(lokaal(x1), H);
        const int32_t p = klas.persooninslot(keuze.volgorde, i);
        const tsuccesscore& s = klas.personen[static_cast<size_t>(p)];
        c.Brush.Style = bsClear;
        // The number belongs to the person, not to the slot, so somebody can be followed from one
        // order to another.
        const std::string nummer = std::to_string(p + 1);
        c.TextOut(lokaal((x0 + x1) / 2) - c.TextWidth(nummer) / 2, basis + 2, nummer);
        // Talent and luck become whole pixels separately and the black bar takes their sum, so its
        // height matches the two coloured parts exactly.
        const int32_t hT = begrensint(s.talent * schaal);
        const int32_t h1 = begrensint(s.geluk1 * schaal);
        const int32_t h2 = begrensint(s.geluk2 * schaal);
        // The first attempt stands at one third of the slot, the second at two thirds. The
        // coloured bars are shifted 3 pixels aside, so the black total drawn after them leaves
        // them visible.
        const int32_t xa = lokaal((2 * x0 + x1) / 3), xb = lokaal((x0 + 2 * x1) / 3);
        if (keuze.talent) {
            gembalk(c, xa - 3, basis, hT, gemteal, keuze.volgorde == 5);
            gembalk(c, xb - 3, basis, hT, gemteal, keuze.volgorde == 5);
        }
        if (keuze.geluk) {
            gembalk(c, xa + 3, basis, h1, gemfuchsia, keuze.volgorde == 3);
            gembalk(c, xb + 3, basis, h2, gemfuchsia, keuze.volgorde == 4);
        }
        gembalk(c, xa, basis, hT + h1, clBlack, keuze.volgorde == 1);
        gembalk(c, xb, basis, hT + h2, clBlack, keuze.volgorde == 2);
        if (keuze.rangorde && p < static_cast<int32_t>(klas.rang1.size())) {
            c.Brush.Style = bsClear;
            // The stored rank counts up from the lowest score; n minus it shows the highest score
            // as 1.
            const std::string r1 = std::to_string(n - klas.rang1[static_cast<size_t>(p)]);
            const std::string r2 = std::to_string(n - klas.rang2[static_cast<size_t>(p)]);
            c.TextOut(xa - c.TextWidth(r1) / 2, basis - (hT + h1) - gemrangboven, r1);
            c.TextOut(xb - c.TextWidth(r2) / 2, basis - (hT + h2) - gemrangboven, r2);
        }
        c.Brush = {clWhite, bsSolid};
    }
    c.Pen = {clBlack, 1, psSolid};
}

// ---- the scatter plot ----

void tekenplot(TCanvas& c, t_assen& assen, const tregressiegemiddelde& klas, int32_t W, int32_t H, bool omgekeerd,
               bool lijn)
{
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clBlack, 1, psSolid};
    c.FillRect({0, 0, W, H});
    if (W <= 0 || H <= 0)
        return;
    ext eerste = 0, tweede = 1;
    int aantal = 5;
    bepaalasindeling(0, eerste, tweede, 0, klas.hoogstescore, aantal);
    // The top of the axis follows from the first two marks and the count: 0, 20 and 5 give 100.
    const ext hoogste = eerste + aantal * (tweede - eerste);
    assen.canvas = &c;
    // Both axes get the same limits, which makes the diagonal of the frame the line of equal
    // scores.
    for (t_as* as : {&assen.xas, &assen.yas}) {
        as->minimum = eerste;
        as->maximum = hoogste;
        as->aantalstrepen = aantal;
        as->gelijkeverdeling = true;
    }
    assen.xas.horizontaal = true;
    assen.yas.horizontaal = false;
    assen.bepaalregelhoogte();
    const int32_t links = 2 * assen.yas.geeflabelbreedte(c);
    const int32_t onder = H - 3 * assen.regelhoogte;
    assen.yas.x1 = assen.yas.x2 = links;
    assen.yas.y1 = 10;
    assen.yas.y2 = onder;
    assen.xas.x1 = links;
    assen.xas.x2 = W - c.TextWidth("10000");
    assen.xas.y1 = assen.xas.y2 = onder;
    assen.yas.teken(c, false, true, omgekeerd ? "score 1" : "score 2");
    assen.xas.teken(c, false, true, omgekeerd ? "score 2" : "score 1");
    assen.tekenkader();
    c.Pen = {clBlack, 1, psSolid};
    // Persons above this diagonal have a higher score on the vertical axis than on the horizontal
    // one.
    c.MoveTo(assen.xas.x1, assen.yas.y2);
    c.LineTo(assen.xas.x2, assen.yas.y1);
    c.Brush = {clWhite, bsSolid};
    for (const tsuccesscore& p : klas.personen) {
        const int32_t px = assen.xas.geefpixel(omgekeerd ? p.score2 : p.score1);
        const int32_t py = assen.yas.geefpixel(omgekeerd ? p.score1 : p.score2);
        c.Ellipse(px - gemcirkel, py - gemcirkel, px + gemcirkel, py + gemcirkel);
    }
    // Bold is switched on before the text height is measured, so the bottom row fits the font it
    // is drawn in.
    c.Font.Style |= fsBold;
    c.Brush.Style = bsClear;
    const int32_t tekstrij = H - c.TextHeight("h") - 5;
    if (lijn) {
        if (klas.regressieok) {
            // Swapping the axes takes the other regression, not the same line mirrored: the line
            // shown predicts the vertical score from the horizontal one.
            const ext a = omgekeerd ? klas.a12 : klas.a21, b = omgekeerd ? klas.b12 : klas.b21;
            const ext x1 = assen.xas.minimum, x2 = assen.xas.maximum;
            const t_as& y = assen.yas;
            const ext ry = y.maximum - y.minimum;
            if (ry > 0) {
                // Stays in floating point because the line may leave the frame; the clipped
                // drawing cuts it at y1 and y2. For limits 0 and 100, y1 = 10 and y2 = 210, a
                // value of 25 falls at 160.
                const auto rij = [&](ext v) { return y.y2 - (v - y.minimum) / ry * (y.y2 - y.y1); };
                c.Pen = {gemgroen, 1, psSolid};
                tekenafgesnedenlijn(c, assen.xas.x1, rij(a + b * x1), assen.xas.x2, rij(a + b * x2), y.y1, y.y2);
            }
        }
        // Also drawn without a regression; the text then holds the dots set by berekenklas.
        c.TextOut(assen.xas.x1, tekstrij, omgekeerd ? klas.tekst12 : klas.tekst21);
        c.Pen = {clBlack, 1, psSolid};
    } else {
        c.TextOut(assen.xas.x1, tekstrij, klas.tekstr);
    }
    c.Font.Style &= ~TFontStyles(fsBold);
    c.Brush = {clWhite, bsSolid};
    // The canvas is lent for this call, so no pointer to it stays behind in assen.
    assen.canvas = nullptr;
}

// ---- the table ----

ttabelcel geefcel2(const tregressiegemiddelde& klas, bool perscore1, int kolom, int rij)
{
    ttabelcel c;
    const char* groep = perscore1 ? "score 1" : "score 2";
    const char* ander = perscore1 ? "score 2" : "score 1";
    const auto& aantallen = perscore1 ? klas.aantallen1 : klas.aantallen2;
    const auto& gemiddelden = perscore1 ? klas.gemiddelden1 : klas.gemiddelden2;
    if (rij == 0) {
        switch (kolom) {
        case 0:
            c.tekst = groep;
            c.plaats = ttabelcel::linksmidden;
            break;
        case 1:
        case 2:
            c.tekst = ander;
            c.kop2 = kolom == 1 ? "Lager" : "Hoger";
            c.plaats = ttabelcel::tweeregels;
            break;
        case 3:
            c.tekst = "Totaal";
            c.plaats = ttabelcel::totaalkop;
            break;
        case 4:
        case 5:
            // The mean columns keep the order score 1, score 2 under either grouping, as the
            // stored means do.
            c.tekst = kolom == 4 ? "score 1" : "score 2";
            c.kop2 = "Gemiddelde";
            c.plaats = ttabelcel::tweeregels;
            break;
        case 6:
            c.tekst = "Verschil";
            c.kop2 = "(2) - (1)";
            c.plaats = ttabelcel::tweeregels;
            break;
        default:
            break;
        }
        return c;
    }
    // Rows 1 to 3 are the thirds from low to high and row 4 the totals; any other row gives a
    // default cell.
    if (rij < 1 || rij > 4)
        return c;
    const size_t r = static_cast<size_t>(rij - 1);
    if (kolom == 0) {
        static const char* const namen[] = {"Laagste ", "Middelste ", "Hoogste "};
        // namen has three entries, so row 4 must be handled before it is indexed.
        c.tekst = rij == 4 ? std::string("Totaal") : namen[r] + std::to_string(tregressiegemiddelde::n / 3);
        c.plaats = ttabelcel::links;
    } else if (kolom >= 1 && kolom <= 3) {
        c.tekst = std::to_string(aantallen[r][static_cast<size_t>(kolom - 1)]);
        c.plaats = ttabelcel::rechts;
    } else if (kolom >= 4 && kolom <= 6) {
        c.tekst = vastetekst(2, gemiddelden[r][static_cast<size_t>(kolom - 4)]);
        c.plaats = ttabelcel::rechts;
    }
    return c;
}
