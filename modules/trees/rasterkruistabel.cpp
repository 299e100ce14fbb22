/*
 * Turns the cell counts of a population into a cross table with nested headings and totals. The
 * constructor sizes the table from the chosen variables, sums the counts once for the combinations
 * of categories, writes the headings and looks up the count of each body cell. vultabel only
 * rewrites the body texts from those stored counts, so it can be called again for another kind of
 * number. Rows and columns go through the same helpers, with a bool that selects the side.
 */
#include "modules/trees/rasterkruistabel.h"

#include <algorithm>

#include "core/numbertext.h"

namespace {

const std::string& rkt_kleurnaam(const tfrektabel& doc, uint8_t code)
{
    return code == 1 ? doc.naamblauw : code == 2 ? doc.naamgroen : doc.naamwit;
}

// The position of a code in this list is the colour's category number, also in tellingen. With
// only blue and white cells the list is 1, 0, so white is category 1.
std::vector<uint8_t> rkt_kleurcodes(const tfrektabel& doc)
{
    std::vector<uint8_t> codes;
    if (doc.aantalblauw > 0)
        codes.push_back(1);
    if (doc.aantalgroen > 0)
        codes.push_back(2);
    if (doc.aantalwit > 0)
        codes.push_back(0);
    if (codes.empty())
        codes.push_back(0);  // an empty population still gets one row or column
    return codes;
}

}  // namespace

// Only a reference to the population is kept, so it must outlive this object: vultabel and
// categorienaam read it later. kleurcodes is filled before the body runs because the number of
// colour categories depends on it.
trasterkruistabel::trasterkruistabel(const tfrektabel& d, const std::vector<int32_t>& rijvars,
                                     const std::vector<int32_t>& kolomvars)
    : doc(d), kleurcodes(rkt_kleurcodes(d))
{
    auto zet = [&](const std::vector<int32_t>& lijst, std::array<int32_t, 3>& vars, std::array<int32_t, 3>& cats) {
        int32_t n = 0;
        // Unknown codes and those after the third valid one are skipped. Unused places keep
        // variable -1 and 1 category, so the products of categories below still hold.
        for (const int32_t v : lijst)
            if (n < 3 && v >= kruisvarkleur && v <= kruisvarkruis) {
                vars[size_t(n)] = v;
                cats[size_t(n)] = aantalcategorieen(v);
                ++n;
            }
        return n;
    };
    const int32_t nr = zet(rijvars, rijvariabelen, rijcategorieen);
    const int32_t nk = zet(kolomvars, kolomvariabelen, kolomcategorieen);
    rijniveaus = std::max(nr, 1);
    kolomniveaus = std::max(nk, 1);
    totaalrij = nr > 0 && rijcategorieen[0] > 1;
    totaalkolom = nk > 0 && kolomcategorieen[0] > 1;
    // The column headings take up rows and the row headings columns. Three colours with circle
    // nested on the rows and cross on the columns give 3 * 2 + 1 + 1 = 8 rows and 2 + 2 + 1 = 5
    // columns, totals included.
    tabelrijen = rijcategorieen[0] * rijcategorieen[1] * rijcategorieen[2] + kolomniveaus + (totaalrij ? 1 : 0);
    tabelkolommen =
        kolomcategorieen[0] * kolomcategorieen[1] * kolomcategorieen[2] + rijniveaus + (totaalkolom ? 1 : 0);
    // tabel stays null here, which vultabel checks for.
    if (nr == 0 && nk == 0)
        return;
    teltellingen();
    tabel = std::make_unique<ttabel>(tabelrijen, tabelkolommen);
    getallen.assign(size_t(tabelrijen), std::vector<int32_t>(size_t(tabelkolommen), 0));
    maakkoppen(true);
    maakkoppen(false);
    std::array<int32_t, 3> ri{}, ki{};
    for (int32_t r = kolomniveaus; r < tabelrijen; ++r) {
        indices(true, r - kolomniveaus, ri);
        for (int32_t c = rijniveaus; c < tabelkolommen; ++c) {
            indices(false, c - rijniveaus, ki);
            // A variable that is not placed keeps 3 and is summed over. indices gives 3 for the
            // placed ones in a total row or column, so the cell where both totals meet reads
            // tellingen[3][3][3].
            int32_t index[4] = {3, 3, 3, 3};  // by variable code
            for (size_t l = 0; l < 3; ++l) {
                if (rijvariabelen[l] > 0)
                    index[rijvariabelen[l]] = ri[l];
                if (kolomvariabelen[l] > 0)
                    index[kolomvariabelen[l]] = ki[l];
            }
            getallen[size_t(r)][size_t(c)] = tellingen[index[kruisvarkleur]][index[kruisvarcirkel]][index[kruisvarkruis]];
        }
    }
    for (int32_t r = 0; r < tabelrijen; ++r)
        for (int32_t c = rijniveaus; c < tabelkolommen; ++c)
            tabel->cel(r, c).uitlijning = uitlijningrechts;
    vultabel(rkaantallen);
}

int32_t trasterkruistabel::aantalcategorieen(int32_t variabele) const
{
    return variabele == kruisvarkleur ? int32_t(kleurcodes.size()) : 2;
}

std::string trasterkruistabel::categorienaam(int32_t variabele, int32_t i) const
{
    switch (variabele) {
    case kruisvarkleur:
        return i >= 0 && i < int32_t(kleurcodes.size()) ? rkt_kleurnaam(doc, kleurcodes[size_t(i)]) : std::string();
    case kruisvarcirkel: return i == 0 ? doc.naamcirkel : doc.naamgeencirkel;
    case kruisvarkruis: return i == 0 ? doc.naamkruis : doc.naamgeenkruis;
    default: return {};
    }
}

std::string trasterkruistabel::variabeletekst(const tfrektabel& doc, int32_t variabele)
{
    std::vector<std::string> namen;
    if (variabele == kruisvarkleur) {
        for (const uint8_t code : rkt_kleurcodes(doc))
            namen.push_back(rkt_kleurnaam(doc, code));
    } else if (variabele == kruisvarcirkel) {
        namen = {doc.naamcirkel, doc.naamgeencirkel};
    } else if (variabele == kruisvarkruis) {
        namen = {doc.naamkruis, doc.naamgeenkruis};
    }
    std::string tekst;
    // Empty names are left out, so no stray slash appears.
    for (const std::string& n : namen)
        if (!n.empty())
            tekst += (tekst.empty() ? "" : "/") + n;
    return tekst;
}

void trasterkruistabel::teltellingen()
{
    int32_t basis[3][2][2]{};
    for (int v = 0; v < 12; ++v) {
        const auto k = std::find(kleurcodes.begin(), kleurcodes.end(), uint8_t(v / 4));
        if (k == kleurcodes.end())
            continue;
        // Counts are stored by position in kleurcodes, not by colour code, and the marked category
        // comes first, in the order categorienaam uses.
        basis[k - kleurcodes.begin()][(v & celcirkel) ? 0 : 1][(v & celkruis) ? 0 : 1] += doc.celaantallen[size_t(v)];
    }
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c) {
                int32_t som = 0;
                // Index 3 sums the whole dimension; a lower index picks one category. Circle and
                // cross have two categories, so the tests y < 2 and z < 2 keep index 2 from
                // reading past basis and leave a 0 there.
                for (int x = (a == 3 ? 0 : a); x <= (a == 3 ? 2 : a); ++x)
                    for (int y = (b == 3 ? 0 : b); y <= (b == 3 ? 1 : b) && y < 2; ++y)
                        for (int z = (c == 3 ? 0 : c); z <= (c == 3 ? 1 : c) && z < 2; ++z)
                            som += basis[x][y][z];
                tellingen[a][b][c] = som;
            }
}

void trasterkruistabel::indices(bool rijen, int32_t p, std::array<int32_t, 3>& index) const
{
    const auto& cats = rijen ? rijcategorieen : kolomcategorieen;
    if (p >= cats[0] * cats[1] * cats[2]) {
        index = {3, 3, 3};
        return;
    }
    // The innermost variable runs fastest, which must match the positions in maakkoppen. With
    // categories 3, 2, 1, position 4 gives 4 / 2 = 2, 4 % 2 = 0 and 4 % 1 = 0: the third outer
    // category with the first inner one.
    index[0] = p / (cats[1] * cats[2]);
    index[1] = (p / cats[2]) % cats[1];
    index[2] = p % cats[2];
}

void trasterkruistabel::maakkoppen(bool rijen)
{
    const auto& vars = rijen ? rijvariabelen : kolomvariabelen;
    const auto& cats = rijen ? rijcategorieen : kolomcategorieen;
    const int32_t begin = rijen ? kolomniveaus : rijniveaus;
    // niveau counts from the outer variable inward and positie along the body; rijen decides which
    // of them is the row. A heading over several cells has its text in the first one and a block
    // for the whole span.
    auto zetkop = [&](int32_t niveau, int32_t positie, int32_t breedte, const std::string& tekst) {
        const int32_t r = rijen ? begin + positie : niveau, c = rijen ? niveau : begin + positie;
        tabel->cel(r, c).tekst = tekst;
        if (breedte > 1) {
            ttabelblok b;
            b.rij1 = r;
            b.kolom1 = c;
            b.rij2 = rijen ? r + breedte - 1 : r;
            b.kolom2 = rijen ? c : c + breedte - 1;
            tabel->blokken.push_back(b);
        }
    };
    if (vars[0] < 0) {
        zetkop(0, 0, 1, "Aantal");
        return;
    }
    for (int32_t i = 0; i < cats[0]; ++i) {
        zetkop(0, i * cats[1] * cats[2], cats[1] * cats[2], categorienaam(vars[0], i));
        for (int32_t j = 0; vars[1] >= 0 && j < cats[1]; ++j) {
            zetkop(1, i * cats[1] * cats[2] + j * cats[2], cats[2], categorienaam(vars[1], j));
            for (int32_t k = 0; vars[2] >= 0 && k < cats[2]; ++k)
                zetkop(2, i * cats[1] * cats[2] + j * cats[2] + k, 1, categorienaam(vars[2], k));
        }
    }
    if (rijen ? totaalrij : totaalkolom)
        zetkop(0, cats[0] * cats[1] * cats[2], 1, "Totaal");
}

void trasterkruistabel::vultabel(int32_t soort)
{
    if (!tabel)
        return;
    for (int32_t r = kolomniveaus; r < tabelrijen; ++r)
        for (int32_t c = rijniveaus; c < tabelkolommen; ++c) {
            const int32_t n = getallen[size_t(r)][size_t(c)];
            int32_t deler = 0;
            switch (soort) {
            case rkrijprocenten: deler = getallen[size_t(r)][size_t(tabelkolommen) - 1]; break;
            case rkkolomprocenten: deler = getallen[size_t(tabelrijen) - 1][size_t(c)]; break;
            case rktotaalprocenten: deler = doc.populatie; break;
            default: break;
            }
            std::string& tekst = tabel->cel(r, c).tekst;
            if (soort == rkaantallen)
                tekst = std::to_string(n);
            else if (deler == 0)
                tekst = ".";
            else
                tekst = vastetekst(2, ext(n) * 100 / deler, 4) + " %";
        }
}
