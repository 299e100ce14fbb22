/*
 * Holds a two-way table as a grid of counts with a placeholder row and column at index 0 and the
 * margins at R+1 and C+1. Each edit changes names and counts together and then goes through
 * `hervormd`, which fits the flags and recomputes margins before checking them. The functions that
 * read a cell turn swapped coordinates into stored ones first, so showing the table swapped moves
 * no count. Margins are plain stored values: after writing inner cells directly, call
 * `berekentotalen` and then `controleertotalen`.
 */
#include "modules/trees/kruistabeldoc.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbertext.h"

std::unique_ptr<tvulmat> huidigekruistabel;

namespace {

constexpr ext kruis_controlemarge = 0.00001L;

// The five tile colour families, five shades each.
constexpr TColor kruis_tegelkleuren[5][5] = {
    {0xFFFF00, 0xFFBF00, 0xFF8000, 0xFF4000, 0xFF0000},
    {0x00FFFF, 0x00BFDF, 0x0080C0, 0x0040A0, 0x000080},
    {0x8080FF, 0x6060FF, 0x4040FF, 0x2020FF, 0x0000FF},
    {0xFF80FF, 0xDF60DF, 0xC040C0, 0xA020A0, 0x800080},
    {0x00FF00, 0x00DF00, 0x00C000, 0x00A000, 0x008000},
};

// An index 0..n-1 spread over the five slots, so few categories get
// colours far apart.
int32_t kruis_spreid(int32_t index, int32_t n)
{
    // Two categories land on slots 0 and 4, three on 0, 2 and 4, four on 1 to 4; any other number
    // keeps its index.
    switch (n) {
    case 2: index *= 4; break;
    case 3: index *= 2; break;
    case 4: index += 1; break;
    default: break;
    }
    // Keeps placeholder and margin positions inside the colour table as well: index -1 becomes 0,
    // and index 2 of two categories, spread to 8, becomes 4.
    return std::clamp(index, 0, 4);
}

// Within a hundred-thousandth; the slack of a few units in the last place
// keeps a typed difference of exactly 0.00001 inside, whatever its binary form.
bool kruis_gelijk(ext som, ext marge)
{
    // Rounding error in a sum grows with its size, so the slack does too; the floor of 1 keeps it
    // from vanishing near zero.
    const ext schaal = std::max({fabsl(som), fabsl(marge), ext(1)});
    return fabsl(som - marge) <= kruis_controlemarge + 64 * std::numeric_limits<ext>::epsilon() * schaal;
}

// The placeholder names at both ends are measured along with the real ones; an empty list gives 0.
int kruis_breedste(TCanvas& canvas, const tstrings& namen)
{
    int b = 0;
    for (const auto& n : namen)
        b = std::max(b, canvas.TextWidth(n));
    return b;
}

} // namespace

TColor staafkleur(int32_t categorie)
{
    static constexpr TColor kleuren[5] = {0xC0DCC0, 0x808000, 0xA6CAF0, 0xC0C0C0, 0x008080};
    return kleuren[std::clamp(categorie, 1, 5) - 1];
}

tvulmat::tvulmat(int32_t rijen, int32_t kolommen) : R(rijen), C(kolommen)
{
    for (int32_t i = 0; i <= R + 1; ++i)
        rijnamen.push_back("B" + std::to_string(i));
    for (int32_t j = 0; j <= C + 1; ++j)
        kolomnamen.push_back("A" + std::to_string(j));
    toelichting = {"Toelichting tabel"};
    // Sizes the vectors from R and C, which must happen before `controleertotalen` indexes them.
    maakmaten();
    controleertotalen();
}

void tvulmat::maakmaten()
{
    aantallen.assign(static_cast<size_t>(R + 2), std::vector<ext>(static_cast<size_t>(C + 2), 0));
    rijcontrole.assign(static_cast<size_t>(R + 2), true);
    kolomcontrole.assign(static_cast<size_t>(C + 2), true);
}

std::unique_ptr<tvulmat> tvulmat::Createvoorbeeld()
{
    auto t = std::make_unique<tvulmat>(2, 2);
    t->rijvariabele = "Sexe";
    t->kolomvariabele = "School";
    t->rijnamen[1] = "Meisje";
    t->rijnamen[2] = "Jongen";
    t->kolomnamen[1] = "VWO";
    t->kolomnamen[2] = "HAVO";
    t->aantallen[1][1] = 200;
    t->aantallen[1][2] = 250;
    t->aantallen[2][1] = 100;
    t->aantallen[2][2] = 400;
    // Gives row totals 450 and 500, column totals 300 and 650 and 950 overall; the largest row
    // share is 400 / 500 = 0.8, the largest column share 200 / 300.
    t->berekentotalen();
    t->controleertotalen();
    return t;
}

// R or C must already have its new value here, because both recomputations loop up to it.
// `controle` is the flag vector of the changed variable; the other one keeps its size.
void tvulmat::hervormd(std::vector<bool>& controle, int32_t categorien)
{
    controle.resize(static_cast<size_t>(categorien + 2), true);
    berekentotalen();
    controleertotalen();
}

bool tvulmat::voegkolomtoe(int32_t index)
{
    if (C >= maxkruiscategorien || index < 1 || index > C + 1)
        return false;
    // Index C + 1 is allowed and adds behind the last category: the old margin column then moves
    // up one place and is still the last.
    kolomnamen.insert(kolomnamen.begin() + index, "?");
    // The placeholder and margin rows get a cell too, which keeps all rows equally long.
    for (auto& rij : aantallen)
        rij.insert(rij.begin() + index, 0);
    ++C;
    hervormd(kolomcontrole, C);
    return true;
}

bool tvulmat::voegrijtoe(int32_t index)
{
    if (R >= maxkruiscategorien || index < 1 || index > R + 1)
        return false;
    rijnamen.insert(rijnamen.begin() + index, "?");
    aantallen.insert(aantallen.begin() + index, std::vector<ext>(static_cast<size_t>(C + 2), 0));
    ++R;
    hervormd(rijcontrole, R);
    return true;
}

bool tvulmat::verwijderkolom(int32_t index)
{
    // The bounds protect the placeholder and the margin column, and one category has to remain.
    if (C <= 1 || index < 1 || index > C)
        return false;
    kolomnamen.erase(kolomnamen.begin() + index);
    for (auto& rij : aantallen)
        rij.erase(rij.begin() + index);
    --C;
    hervormd(kolomcontrole, C);
    return true;
}

bool tvulmat::verwijderrij(int32_t index)
{
    if (R <= 1 || index < 1 || index > R)
        return false;
    rijnamen.erase(rijnamen.begin() + index);
    aantallen.erase(aantallen.begin() + index);
    --R;
    hervormd(rijcontrole, R);
    return true;
}

void tvulmat::berekentotalen()
{
    for (int32_t i = 1; i <= R; ++i) {
        ext s = 0;
        for (int32_t j = 1; j <= C; ++j)
            s += aantallen[i][j];
        aantallen[i][C + 1] = s;
    }
    for (int32_t j = 1; j <= C; ++j) {
        ext s = 0;
        for (int32_t i = 1; i <= R; ++i)
            s += aantallen[i][j];
        aantallen[R + 1][j] = s;
    }
    // Adds up the row totals, so the row loop has to come before this.
    ext s = 0;
    for (int32_t i = 1; i <= R; ++i)
        s += aantallen[i][C + 1];
    aantallen[R + 1][C + 1] = s;
    totaal = s;

    // The maxima start at 0 and stay there for a table of zeros. They divide by the margins, so
    // they come last; shares are fractions, not percentages.
    maxaantal = maxrijaandeel = maxkolomaandeel = maxrijtotaal = maxkolomtotaal = 0;
    for (int32_t i = 1; i <= R; ++i)
        for (int32_t j = 1; j <= C; ++j) {
            const ext v = aantallen[i][j];
            maxaantal = std::max(maxaantal, v);
            if (aantallen[i][C + 1] > 0)
                maxrijaandeel = std::max(maxrijaandeel, v / aantallen[i][C + 1]);
            if (aantallen[R + 1][j] > 0)
                maxkolomaandeel = std::max(maxkolomaandeel, v / aantallen[R + 1][j]);
        }
    for (int32_t i = 1; i <= R; ++i)
        maxrijtotaal = std::max(maxrijtotaal, aantallen[i][C + 1]);
    for (int32_t j = 1; j <= C; ++j)
        maxkolomtotaal = std::max(maxkolomtotaal, aantallen[R + 1][j]);
}

void tvulmat::controleertotalen()
{
    rijcontrole[0] = true;
    // The margin row takes part as well: its column totals must add up to the grand total, which
    // the loop over columns checks again from the row totals.
    for (int32_t i = 1; i <= R + 1; ++i) {
        ext s = 0;
        for (int32_t j = 1; j <= C; ++j)
            s += aantallen[i][j];
        rijcontrole[i] = kruis_gelijk(s, aantallen[i][C + 1]);
    }
    kolomcontrole[0] = true;
    for (int32_t j = 1; j <= C + 1; ++j) {
        ext s = 0;
        for (int32_t i = 1; i <= R; ++i)
            s += aantallen[i][j];
        kolomcontrole[j] = kruis_gelijk(s, aantallen[R + 1][j]);
    }
}

int32_t tvulmat::geefaantal(int32_t a, int32_t b, bool omgewisseld) const
{
    int32_t i = omgewisseld ? b : a;
    int32_t j = omgewisseld ? a : b;
    // Done after the swap, so -1 means the margin of whichever variable it was given for.
    if (i == -1)
        i = R + 1;
    if (j == -1)
        j = C + 1;
    if (i < 0 || i > R + 1 || j < 0 || j > C + 1)
        return 0;
    const ext v = nearbyintl(aantallen[i][j]);
    // Only NaN differs from itself; it would pass through the clamp, and converting it to an
    // integer is undefined.
    if (!(v == v))
        return 0;
    constexpr ext laag = std::numeric_limits<int32_t>::min(), hoog = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(v, laag, hoog));
}

std::string tvulmat::celtekst(int32_t rij, int32_t kolom, bool omgewisseld, int32_t modus) const
{
    // Percentages of a row as shown are percentages of a stored column. In the example table,
    // swapped cell (1, 2) with row percentages reads stored cell (2, 1) and divides its 100 by the
    // column total 300.
    if (omgewisseld) {
        std::swap(rij, kolom);
        if (modus == kruisrijprocenten)
            modus = kruiskolomprocenten;
        else if (modus == kruiskolomprocenten)
            modus = kruisrijprocenten;
    }
    if (rij < 0 || rij > R + 1 || kolom < 0 || kolom > C + 1 || (rij == 0 && kolom == 0))
        return {};
    if (rij == 0)
        return kolom == C + 1 ? "Totaal" : kolomnamen[kolom];
    if (kolom == 0)
        return rij == R + 1 ? "Totaal" : rijnamen[rij];
    const ext v = aantallen[rij][kolom];
    ext deler = 0;
    switch (modus) {
    case kruisaantallen: return getalnaartekst(-1, v);
    case kruistotaalprocenten: deler = aantallen[R + 1][C + 1]; break;
    case kruisrijprocenten: deler = aantallen[rij][C + 1]; break;
    case kruiskolomprocenten: deler = aantallen[R + 1][kolom]; break;
    default: return {};
    }
    // An empty row, column or table has no percentages; the test is written so that a NaN divisor
    // ends here too.
    if (!(deler > 0))
        return " %";
    return vastetekst(2, v * 100 / deler) + " %";
}

int tvulmat::breedsterijnaam(TCanvas& canvas) const { return kruis_breedste(canvas, rijnamen); }

int tvulmat::breedstekolomnaam(TCanvas& canvas) const { return kruis_breedste(canvas, kolomnamen); }

TColor tvulmat::geefkleur(int32_t a, int32_t b, bool omgewisseld) const
{
    const int32_t i = omgewisseld ? b : a;
    const int32_t j = omgewisseld ? a : b;
    // The stored row picks the colour family and the stored column the shade, so a combination
    // keeps its colour when swapped. In a 2 x 2 table cell (1, 2) gets family 0, shade 4.
    return kruis_tegelkleuren[kruis_spreid(i - 1, R)][kruis_spreid(j - 1, C)];
}
