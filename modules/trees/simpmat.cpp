/*
 * Keeps two 2 x 2 count tables and derives the rest from their eight inner cells: the margins, a
 * third table that pools them by group, and the maxima that scale the diagrams. simp_reken does
 * the sums for pastin, which judges whether they fit, and for berekentotalen, which stores them.
 * An edit through zetaantal is tried, kept if pastin agrees and then worked into the totals. Code
 * that writes tellingen directly has to call berekentotalen before the margins or maxima are used.
 */
#include "modules/trees/simpmat.h"

#include <algorithm>
#include <limits>

#include "core/numbertext.h"

std::unique_ptr<tsimpmat> huidigesimpmat;

namespace {

// The example's explanation, with its own percentages.
const char* const simp_voorbeeldtoelichting =
    "De paradox van Simpson, genoemd naar de statisticus die hem beschreef: een vergelijking die binnen "
    "elke groep dezelfde kant op wijst, kan omslaan als je de groepen samenvoegt. Hier zijn twee "
    "behandelingen van nierstenen vergeleken, A en B, en zijn kleine en grote stenen apart gehouden. "
    "Omdat de groepen niet even groot zijn, vergelijk je breuken of percentages en geen aantallen: "
    "sluit deze toelichting, klik op \"Rij-percentages\" en open de toelichting opnieuw. Bij kleine "
    "stenen doet A het beter (97,86 % positief tegen 97,33 % bij B) en bij grote stenen ook (95,00 % "
    "tegen 93,00 %), maar samen genomen doet B het beter (96,71 % tegen 95,91 % bij A). De grootte van "
    "de steen is een verstorende variabele: A werd vooral bij de moeilijke grote stenen gegeven (1500 "
    "van de 2200 patienten), B vooral bij de makkelijke kleine (600 van de 700), en dat verschil in "
    "groepsgrootte keert de vergelijking om. Bewerkt naar een bekend voorbeeld uit de medische "
    "literatuur.";

constexpr int64_t simp_grens = std::numeric_limits<int32_t>::max();

// Four names, so that entries 1 and 2 line up with the inner cells of the 1-based tables; 'B'
// gives B0, B1, B2, B3.
tstrings simp_namen(char letter)
{
    tstrings n;
    for (int k = 0; k < 4; ++k)
        n.push_back(std::string(1, letter) + std::to_string(k));
    return n;
}

int simp_breedste(TCanvas& canvas, const tstrings& namen)
{
    int b = 0;
    for (const auto& n : namen)
        b = std::max(b, canvas.TextWidth(n));
    return b;
}

// The 64-bit margins of tables 1 and 2 and of the pooled table built from
// them: [t][i][3], [t][3][j], [t][3][3].
struct simp_marges {
    int64_t m[4][4][4]{};
};

// Reads just the inner cells of tables 1 and 2, so stale margins in `c` do no harm. Eight 32-bit
// counts cannot overflow the 64-bit sums.
simp_marges simp_reken(const int32_t (&c)[4][4][4])
{
    simp_marges r;
    auto& m = r.m;
    for (int t = 1; t <= 2; ++t)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                m[t][i][j] = c[t][i][j];
    // Table 3 has to come last: its rows are the outcome totals m[g][3][j] made in the first two
    // rounds. In the example group 1 gives 685 + 1425 = 2110 and 15 + 75 = 90, group 2 gives 677
    // and 23, and the pooled total is 2200 + 700 = 2900.
    for (int t = 1; t <= 3; ++t) {
        if (t == 3)
            for (int g = 1; g <= 2; ++g)
                for (int j = 1; j <= 2; ++j)
                    m[3][g][j] = m[g][3][j];
        for (int i = 1; i <= 2; ++i)
            m[t][i][3] = m[t][i][1] + m[t][i][2];
        for (int j = 1; j <= 2; ++j)
            m[t][3][j] = m[t][1][j] + m[t][2][j];
        m[t][3][3] = m[t][1][3] + m[t][2][3];
    }
    return r;
}

} // namespace

// Counts, margins and maxima all start at zero by their initialisers, so berekentotalen need not
// run here.
tsimpmat::tsimpmat()
    : rijnamen(simp_namen('B')), kolomnamen(simp_namen('A')), groepnamen(simp_namen('Z')),
      toelichting{"Toelichting tabel"}, variabelenamen(simp_namen('H'))
{
}

std::unique_ptr<tsimpmat> tsimpmat::Createvoorbeeld()
{
    auto p = std::make_unique<tsimpmat>();
    p->rijnamen = {"B0", "klein", "groot", "B3"};
    p->kolomnamen = {"A0", "positief", "negatief", "A3"};
    p->groepnamen = {"Z0", "Behandeling A", "Behandeling B", ""};
    p->variabelenamen = {"H0", "Nierstenen", "Resultaat", "Behandeling"};
    p->toelichting = {simp_voorbeeldtoelichting};
    // Indexed [group][row][outcome] from 0, hence the - 1 in the copy below; {685, 15} is
    // Behandeling A on small stones.
    const int32_t a[2][2][2] = {{{685, 15}, {1425, 75}}, {{584, 16}, {93, 7}}};
    for (int t = 1; t <= 2; ++t)
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j)
                p->tellingen[t][i][j] = a[t - 1][i - 1][j - 1];
    p->berekentotalen();
    return p;
}

// Also refuses a negative inner count, since cells 1 and 2 are in the range checked. The margins
// are summed afresh, not taken from the stored cells.
bool tsimpmat::pastin() const
{
    const simp_marges r = simp_reken(tellingen);
    for (int t = 1; t <= 3; ++t)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                if (r.m[t][i][j] < 0 || r.m[t][i][j] > simp_grens)
                    return false;
    return true;
}

void tsimpmat::berekentotalen()
{
    // Only a pair that fits is ever stored; the clamp keeps a caller's
    // mistake from wrapping around.
    const simp_marges r = simp_reken(tellingen);
    for (int t = 1; t <= 3; ++t)
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                if (t == 3 || i == 3 || j == 3)
                    tellingen[t][i][j] = static_cast<int32_t>(std::clamp<int64_t>(r.m[t][i][j], 0, simp_grens));
    for (int t = 1; t <= 3; ++t)
        totalen[t] = tellingen[t][3][3];
    // Index 4 serves the split-out view, whose view number plus 1 is 4; it shows both groups, so
    // its total is the pooled one.
    totalen[4] = totalen[3];

    maxkolomaandeel[4] = 0;
    for (int t = 1; t <= 3; ++t) {
        const auto& c = tellingen[t];
        maxaantal[t] = maxrijaandeel[t] = maxkolomaandeel[t] = maxrijtotaal[t] = maxkolomtotaal[t] = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= 2; ++j) {
                const ext n = c[i][j];
                maxaantal[t] = std::max(maxaantal[t], n);
                // A share of the group's own total, not of a row or column: in the example 1425 /
                // 2200 = 0.648 for group 1 and 584 / 700 = 0.834 for group 2, so entry 4 ends at
                // 0.834. An empty group is skipped, as it would divide by zero.
                if (t <= 2 && totalen[t] > 0)
                    maxkolomaandeel[4] = std::max(maxkolomaandeel[4], n / totalen[t]);
                if (c[i][3] > 0)
                    maxrijaandeel[t] = std::max(maxrijaandeel[t], n / c[i][3]);
                if (c[3][j] > 0)
                    maxkolomaandeel[t] = std::max(maxkolomaandeel[t], n / c[3][j]);
            }
        for (int k = 1; k <= 2; ++k) {
            maxrijtotaal[t] = std::max<ext>(maxrijtotaal[t], c[k][3]);
            maxkolomtotaal[t] = std::max<ext>(maxkolomtotaal[t], c[3][k]);
        }
    }
    maxrijtotaal[4] = std::max(maxrijtotaal[1], maxrijtotaal[2]);
    maxkolomtotaal[4] = std::max(maxkolomtotaal[1], maxkolomtotaal[2]);
    maxaantal[4] = std::max(maxaantal[1], maxaantal[2]);
    maxrijaandeel[4] = maxkolomaandeel[4];
}

bool tsimpmat::zetaantal(int32_t t, int32_t i, int32_t j, int32_t waarde)
{
    if (t < 1 || t > 2 || i < 1 || i > 2 || j < 1 || j > 2 || waarde < 0)
        return false;
    const int32_t oud = tellingen[t][i][j];
    tellingen[t][i][j] = waarde;
    // pastin works from the inner cells, so it sees the new count while the stored margins are
    // still the old ones. On refusal, putting back this one cell restores the pair.
    if (!pastin()) {
        tellingen[t][i][j] = oud;
        return false;
    }
    berekentotalen();
    return true;
}

std::string tsimpmat::celtekst(int32_t t, int32_t i, int32_t j, int32_t modus) const
{
    if (t < 1 || t > 3 || i < 0 || i > 3 || j < 0 || j > 3)
        return {};
    if (i == 0) {
        if (j == 0)
            return {};
        return j == 3 ? "Totaal" : kolomnamen[size_t(j)];
    }
    if (j == 0) {
        if (i == 3)
            return "Totaal";
        return t == 3 ? groepnamen[size_t(i)] : rijnamen[size_t(i)];
    }
    const int32_t n = tellingen[t][i][j];
    if (modus == simpaantallen)
        return getalnaartekst(-1, n);
    // For small stones in table 1 the row percentage is 685 x 100 / 700 = 97.86 and the column
    // percentage 685 x 100 / 2110 = 32.46. A zero denominator leaves the number out, so just " %"
    // remains.
    const int32_t noemer = modus == simptotaalprocenten ? tellingen[t][3][3]
                           : modus == simprijprocenten  ? tellingen[t][i][3]
                                                        : tellingen[t][3][j];
    // The percentage in 64 bits: count x 100 leaves the 32-bit range early.
    const std::string waarde =
        noemer < 1 ? std::string() : vastetekst(2, ext(int64_t(n) * 100) / ext(noemer));
    return waarde + " %";
}

int32_t tsimpmat::geefaantal(int32_t t, int32_t a, int32_t b) const
{
    // -1 for both `a` and `b` gives the grand total of the table.
    if (a == -1)
        a = 3;
    if (b == -1)
        b = 3;
    if (t < 0 || t > 3 || a < 0 || a > 3 || b < 0 || b > 3)
        return 0;
    return tellingen[t][a][b];
}

TColor tsimpmat::geefkleur(int32_t i, int32_t j)
{
    // First and last shade of the first and last colour family.
    static constexpr TColor kleuren[2][2] = {{0xFFFF00, 0x00FF00}, {0xFF0000, 0x008000}};
    return kleuren[std::clamp(i, 1, 2) - 1][std::clamp(j, 1, 2) - 1];
}

int tsimpmat::breedsterijnaam(TCanvas& canvas) const { return simp_breedste(canvas, rijnamen); }
int tsimpmat::breedstekolomnaam(TCanvas& canvas) const { return simp_breedste(canvas, kolomnamen); }
int tsimpmat::breedstegroepnaam(TCanvas& canvas) const { return simp_breedste(canvas, groepnamen); }
