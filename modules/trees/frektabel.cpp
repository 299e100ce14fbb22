/*
 * Keeps a population as a grid of cell values, or as twelve counts without a grid, and derives a
 * frequency tree from it. tel reduces the cells to celaantallen and works out which markings vary;
 * maakvolgorde turns those flags into a split order, maakboom builds the nodes from that order,
 * and telboom fills in their counts. Each step reads what the previous one stored, so a change of
 * cell values has to be followed by the steps in that order. Sorting and shuffling only move
 * values about and leave the counts as they are.
 */
#include "modules/trees/frektabel.h"

#include <algorithm>
#include <utility>

#include "core/bestandsnamen.h"
#include "core/profile/instelobject.h"
#include "core/toeval.h"

std::unique_ptr<tfrektabel> huidigraster;

namespace {

// Works on the values 0 to 11, the ones with a slot in celaantallen; for celkruis the result is 1,
// 3, 5, 7, 9 and 11.
std::bitset<256> frek_waardenmet(uint8_t bit)
{
    std::bitset<256> b;
    for (int v = 0; v < 12; ++v)
        if (v & bit)
            b.set(size_t(v));
    return b;
}

// Dividing by 4 drops the cross and circle bits: code 0 is white (0 to 3), 1 is blue (4 to 7) and
// 2 is green (8 to 11).
std::bitset<256> frek_kleur(int code)
{
    std::bitset<256> b;
    for (int v = 0; v < 12; ++v)
        if (v / 4 == code)
            b.set(size_t(v));
    return b;
}

// Blue first, then green, then white.
int frek_kleurrang(uint8_t v)
{
    const int code = v / 4;
    return code == 1 ? 0 : code == 2 ? 1 : 2;
}

}  // namespace

tfrektabel::tfrektabel() = default;

std::unique_ptr<tfrektabel> tfrektabel::maakhengelen()
{
    auto t = std::make_unique<tfrektabel>();
    t->maakraster(17, 10, false);
    t->naamblauw = "Vis in vijver";
    t->naamgroen.clear();
    t->naamwit.clear();
    t->naamkruis = "Ervaren";
    t->naamcirkel = "Gevangen";
    t->naamgeenkruis = "Onervaren";
    t->naamgeencirkel = "Niet gevangen";
    // Column 10 is clipped, leaving 5 columns of 15 rows, or 75 crosses. The circles are 3 x 5 +
    // 14 = 29, and columns 5 and 6 share rows 2 to 4 with the crosses, giving the 6 cells with
    // both.
    t->markeer(5, 2, 10, 16, celkruis);
    t->markeer(4, 0, 6, 4, celcirkel);
    t->markeer(0, 0, 0, 13, celcirkel);
    // Colouring keeps the symbols already placed, so it can come after them.
    t->markeer(0, 0, 15, 17, celblauw);
    t->toelichting = {
        "Voorbeeld Hengelen.",
        "",
        "Hebben vissen een geheugen? Dat kun je onderzoeken door na te gaan of vissen die al eens gevangen zijn zich "
        "een tweede keer niet zo gauw laten vangen.",
        "Een vijver bevat 170 vissen, aangeduid door de blauwe cellen. In een eerste vangst zijn 75 vissen gevangen, "
        "gemerkt en weer teruggezet. Deze vissen zijn aangeduid met een kruis. De in een tweede vangst gevangen vissen "
        "zijn aangeduid door een cirkel. Er zijn dus zes gemerkte vissen gevangen. De resultaten kun je op twee "
        "manieren presenteren in een frequentieboom of in een kruistabel. Met een button kun je in de frequentieboom "
        "de volgorde wijzigen en percentages bij de overgangen zetten. In de kruistabel kun je zowel aantallen als "
        "percentages zetten. Een vraag zou kunnen zijn of je op grond van deze resultaten zo mogen zeggen dat vissen "
        "een \"vangstgeheugen\" hebben."};
    // Only blue occurs, so colour does not vary and the tree splits on circle, then cross, into
    // four leaves.
    t->tel();
    t->maakvolgorde();
    t->telbladeren();
    t->maakboom();
    t->telboom();
    return t;
}

void tfrektabel::maakraster(int32_t r, int32_t k, bool willekeurig)
{
    rijen = std::max(r, 0);
    kolommen = std::max(k, 0);
    raster.assign(size_t(kolommen), std::vector<uint8_t>(size_t(rijen), 0));
    if (willekeurig)
        for (auto& kolom : raster)
            for (uint8_t& c : kolom) {
                // Separate statements fix the order of the three draws; inside one expression the
                // language would leave that order open.
                const uint8_t kruis = trekgeheel(2) ? celkruis : 0;
                const uint8_t cirkel = trekgeheel(2) ? celcirkel : 0;
                const uint32_t kleur = trekgeheel(3);
                c = uint8_t(kruis | cirkel | (kleur == 1 ? celblauw : kleur == 2 ? celgroen : 0));
            }
    aantalcellen = rijen * kolommen;
}

// A negative size leaves the grid as it was. The counts, aantalcellen included, stay old until tel
// runs.
void tfrektabel::zetafmetingen(int32_t r, int32_t k)
{
    if (r < 0 || k < 0)
        return;
    raster.resize(size_t(k), std::vector<uint8_t>(size_t(r), 0));
    // Columns that already existed still have the old height, so each one is resized too.
    for (auto& kolom : raster)
        kolom.resize(size_t(r), 0);
    rijen = r;
    kolommen = k;
}

void tfrektabel::markeer(int32_t c1, int32_t r1, int32_t c2, int32_t r2, int32_t waarde)
{
    // The value decides between painting and toggling. Painting keeps only the two symbol bits, so
    // an excluded 21 painted green becomes 9. Toggling flips a single bit, so doing it twice
    // restores the cell, and an excluded cell remembers its colour and symbols.
    const bool kleur = waarde == 0 || waarde == celblauw || waarde == celgroen;
    const bool wissel = waarde == celkruis || waarde == celcirkel || waarde == celuitgesloten;
    if (!kleur && !wissel)
        return;
    // The corners must be given in ascending order; a reversed pair marks nothing.
    for (int32_t c = std::max(c1, 0); c <= std::min(c2, kolommen - 1); ++c)
        for (int32_t r = std::max(r1, 0); r <= std::min(r2, rijen - 1); ++r) {
            uint8_t& v = cel(c, r);
            if (kleur)
                v = uint8_t((v & (celkruis | celcirkel)) | waarde);
            else
                v ^= uint8_t(waarde);
        }
}

void tfrektabel::tel()
{
    // Without a grid the counts are the source, and clearing them below would lose the table.
    if (rijen == 0 && kolommen == 0) {
        teltabel();
        return;
    }
    populatie = aantalblauw = aantalgroen = aantalwit = aantalkruis = aantalcirkel = aantaluitgesloten = 0;
    celaantallen.fill(0);
    for (const auto& kolom : raster)
        for (const uint8_t v : kolom) {
            // Excluded cells still carry their lower bits, so they must be skipped before anything
            // else is counted.
            if (v >= celuitgesloten) {
                ++aantaluitgesloten;
                continue;
            }
            ++populatie;
            if (v & celkruis)
                ++aantalkruis;
            if (v & celcirkel)
                ++aantalcirkel;
            if (v < 4)
                ++aantalwit;
            else if (v < 8)
                ++aantalblauw;
            else
                ++aantalgroen;
            // Guards the index, as celaantallen has twelve slots.
            if (v < 12)
                ++celaantallen[v];
        }
    aantalcellen = rijen * kolommen;
    // Each comparison adds 0 or 1, so a grid with blue and white cells gives 2.
    aantalkleuren = (aantalblauw > 0) + (aantalgroen > 0) + (aantalwit > 0);
    kleurvarieert = aantalkleuren > 1;
    cirkelvarieert = aantalcirkel > 0 && aantalcirkel < aantalcellen;
    kruisvarieert = aantalkruis > 0 && aantalkruis < aantalcellen;
    populatiesom = 0;
    for (const int32_t n : celaantallen)
        populatiesom += n;
}

// Rebuilds the totals from celaantallen alone. The index is itself a cell value: a count of 6 at
// index 5 adds 6 to blue and 6 to crosses. With no grid aantalcellen is 0, so the flags compare
// with populatie instead.
void tfrektabel::teltabel()
{
    populatie = aantalblauw = aantalgroen = aantalwit = aantalkruis = aantalcirkel = aantaluitgesloten = 0;
    for (int v = 0; v < 12; ++v) {
        const int32_t n = celaantallen[size_t(v)];
        populatie += n;
        (v < 4 ? aantalwit : v < 8 ? aantalblauw : aantalgroen) += n;
        if (v & celkruis)
            aantalkruis += n;
        if (v & celcirkel)
            aantalcirkel += n;
    }
    populatiesom = populatie;
    aantalcellen = 0;
    aantalkleuren = (aantalblauw > 0) + (aantalgroen > 0) + (aantalwit > 0);
    kleurvarieert = aantalkleuren > 1;
    cirkelvarieert = aantalcirkel > 0 && aantalcirkel < populatie;
    kruisvarieert = aantalkruis > 0 && aantalkruis < populatie;
}

// A strict order, false for equal values and between two excluded cells. Blue runs 7, 5, 6, 4,
// then green 11, 9, 10, 8, then white 3, 1, 2, 0.
bool tfrektabel::sorteertvoor(uint8_t a, uint8_t b)
{
    if (a == b || a >= celuitgesloten)
        return false;
    if (b >= celuitgesloten)
        return true;
    if (a / 4 != b / 4)
        return frek_kleurrang(a) < frek_kleurrang(b);
    const bool akruis = a & celkruis, bkruis = b & celkruis;
    if (akruis != bkruis)
        return akruis;
    // The values differ but agree in colour and cross, so only the circle is left to decide.
    return (a & celcirkel) != 0;
}

// Flattens the grid column by column, sorts that list and writes it back in the same order.
void tfrektabel::sorteer()
{
    std::vector<uint8_t> lijst;
    lijst.reserve(size_t(aantalcellen > 0 ? aantalcellen : 0));
    for (const auto& kolom : raster)
        lijst.insert(lijst.end(), kolom.begin(), kolom.end());
    // Hoare's partition with the middle element as pivot; the smaller part
    // recursively and the larger in the loop keep the depth logarithmic.
    auto sorteerdeel = [&](auto& zelf, int64_t l, int64_t r) -> void {
        while (l < r) {
            const uint8_t spil = lijst[size_t((l + r) / 2)];
            int64_t i = l, j = r;
            // Both scans stop at values equal to the pivot, which keeps them inside the range
            // despite the many duplicates.
            do {
                while (sorteertvoor(lijst[size_t(i)], spil))
                    ++i;
                while (sorteertvoor(spil, lijst[size_t(j)]))
                    --j;
                if (i <= j) {
                    std::swap(lijst[size_t(i)], lijst[size_t(j)]);
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (j - l < r - i) {
                zelf(zelf, l, j);
                l = i;
            } else {
                zelf(zelf, i, r);
                r = j;
            }
        }
    };
    // The signed cast turns an empty list into an upper bound of -1, so the loop does not start.
    sorteerdeel(sorteerdeel, 0, int64_t(lijst.size()) - 1);
    size_t n = 0;
    for (auto& kolom : raster)
        for (uint8_t& c : kolom)
            c = lijst[n++];
}

void tfrektabel::schud()
{
    const int64_t n = int64_t(rijen) * kolommen;
    // With zero rows n is 0 and the loop is skipped, so the divisions by rijen are never reached.
    for (int64_t k = n - 1; k >= 1; --k) {
        const int64_t j = trekgeheel(uint32_t(k + 1));
        // A linear index splits into column and row: with 17 rows, 40 is column 2, row 6.
        std::swap(cel(int32_t(k / rijen), int32_t(k % rijen)), cel(int32_t(j / rijen), int32_t(j % rijen)));
    }
}

// Needs the flags from tel. At most three of the four slots are filled, so an end mark always
// remains.
void tfrektabel::maakvolgorde()
{
    size_t i = 0;
    volgorde.fill(volgordeeinde);
    if (kleurvarieert)
        volgorde[i++] = volgordekleur;
    if (cirkelvarieert)
        volgorde[i++] = volgordecirkel;
    if (kruisvarieert)
        volgorde[i++] = volgordekruis;
}

void tfrektabel::telbladeren()
{
    aantalbladeren = 1;
    // Multiplies the branches per level: three colours with both symbols give 3 x 2 x 2 = 12
    // leaves.
    for (size_t i = 0; i < 3 && volgorde[i] != volgordeeinde; ++i)
        aantalbladeren *= volgorde[i] == volgordekleur && aantalkleuren == 3 ? 3 : 2;
}

std::unique_ptr<tbranch> tfrektabel::maakkind(const tbranch& ouder, const std::string& naam, int32_t code,
                                               const std::bitset<256>& categorie, int32_t& teller)
{
    auto k = std::make_unique<tbranch>();
    k->naam = naam;
    k->naamcode = code;
    // A node holds the values that pass every split above it, so siblings never share a value.
    k->waarden = ouder.waarden & categorie;
    ++teller;
    // Nodes past the last edit field keep veld 0. Three colours split first, then both symbols,
    // give 3 + 6 + 12 = 21 nodes.
    if (teller <= aantalvelden)
        k->veld = teller;
    return k;
}

// Each child's subtree is finished before the next child is made, so teller numbers the nodes
// depth first.
void tfrektabel::splits(tbranch& knoop, int32_t niveau, int32_t& teller)
{
    if (niveau > 2 || volgorde[size_t(niveau)] == volgordeeinde)
        return;
    // Levels count from 0, so boomdiepte is 0 both for a single split and for none.
    boomdiepte = std::max(boomdiepte, niveau);
    switch (volgorde[size_t(niveau)]) {
    case volgordekleur: {
        const bool blauw = aantalblauw > 0, groen = aantalgroen > 0;
        // The first child is blue if present, else green. The second is green only when both
        // occur, else white; with all three colours white moves to a third child.
        knoop.kind1 = blauw ? maakkind(knoop, naamblauw, naamcodeblauw, frek_kleur(1), teller)
                            : maakkind(knoop, naamgroen, naamcodegroen, frek_kleur(2), teller);
        splits(*knoop.kind1, niveau + 1, teller);
        knoop.kind2 = !blauw || !groen ? maakkind(knoop, naamwit, naamcodewit, frek_kleur(0), teller)
                                       : maakkind(knoop, naamgroen, naamcodegroen, frek_kleur(2), teller);
        splits(*knoop.kind2, niveau + 1, teller);
        if (aantalkleuren == 3) {
            knoop.kind3 = maakkind(knoop, naamwit, naamcodewit, frek_kleur(0), teller);
            splits(*knoop.kind3, niveau + 1, teller);
        }
        break;
    }
    case volgordekruis:
    case volgordecirkel: {
        // The cells with the symbol, then those without it.
        const bool kruis = volgorde[size_t(niveau)] == volgordekruis;
        const std::bitset<256> met = frek_waardenmet(kruis ? celkruis : celcirkel);
        knoop.kind1 = maakkind(knoop, kruis ? naamkruis : naamcirkel, kruis ? naamcodekruis : naamcodecirkel, met,
                               teller);
        splits(*knoop.kind1, niveau + 1, teller);
        // The complement also holds values above 11, but maakkind intersects it with the parent's
        // set, which drops them.
        knoop.kind2 = maakkind(knoop, kruis ? naamgeenkruis : naamgeencirkel,
                               kruis ? naamcodegeenkruis : naamcodegeencirkel, ~met, teller);
        splits(*knoop.kind2, niveau + 1, teller);
        break;
    }
    default:
        break;
    }
}

// Frees the previous tree, so pointers to its nodes become invalid. The new nodes have count 0
// until telboom runs.
void tfrektabel::maakboom()
{
    wortel = std::make_unique<tbranch>();
    wortel->naam = "Totaal";
    for (int v = 0; v < 12; ++v)
        wortel->waarden.set(size_t(v));
    boomdiepte = 0;
    int32_t teller = 0;
    splits(*wortel, 0, teller);
}

void tfrektabel::telknoop(tbranch& knoop)
{
    knoop.aantal = 0;
    // Every node sums straight from celaantallen, not from its children. In the fishing example
    // the caught node adds 23 from value 6 and 6 from value 7, making 29.
    for (int v = 0; v < 12; ++v)
        if (knoop.waarden.test(size_t(v)))
            knoop.aantal += celaantallen[size_t(v)];
    for (int i = 0; i < 3; ++i)
        if (tbranch* k = knoop.kind(i))
            telknoop(*k);
}

void tfrektabel::telboom()
{
    // Done even without a tree, because breedtes uses this sum too.
    populatiesom = 0;
    for (const int32_t n : celaantallen)
        populatiesom += n;
    if (!wortel)
        return;
    telknoop(*wortel);
    wortel->aantal = populatiesom;
}

std::string tfrektabel::bestandstitel() const
{
    // Tested first, so actiefprofiel is only read when there is a file name.
    if (bestandsnaam.empty())
        return {};
    return actiefprofiel->selbol_longnaam ? "  Bestand " + bestandsnaam : "   Bestand  " + bestandsnaamvan(bestandsnaam);
}
