/*
 * Simulates confidence intervals for the mean of a normal population or the proportion of a yes/no
 * population, and counts how many contain the true value. A successful start fixes the population,
 * size and critical values; after it, each simulation draws a sample, appends its interval and
 * updates the counters. Each interval keeps its sample's mean and standard deviation, so intervals
 * can be recomputed under other settings without drawing again. The functions at the end turn the
 * stored intervals into the texts of a grid, newest first.
 */
#include "modules/sampling/trouw.h"

#include <cmath>

#include "core/dichtheid.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "core/tekenhulp.h"
#include "core/toeval.h"
#include "core/vars.h"

namespace {

std::string zonderprocent(std::string t)
{
    std::erase(t, '%');
    return t;
}

// A blank after the first minus sign, or after the first character, when
// the text holds one: the grid sets minus signs apart from their digits.
std::string spatienaminteken(std::string t)
{
    const size_t p = t.find('-');
    if (p != std::string::npos)
        t.insert(p + 1, " ");
    return t;
}
std::string spatienaeerste(std::string t)
{
    if (t.find('-') != std::string::npos && !t.empty())
        t.insert(1, " ");
    return t;
}

// A message from the number reader goes before the general one, which names the parameter and is
// used only when the reader gave none.
bool leesparameter(const std::string& tekst, const char* naam, ext& waarde, std::string& fout)
{
    std::string melding;
    if (leesgetal(tekst, waarde, melding))
        return true;
    fout = melding.empty() ? std::string("Vul een getal in voor ") + naam : melding;
    return false;
}

} // namespace

ttrouwmodel::ttrouwmodel()
{
    verdeling.soort = verdelingNormaal;
    verdeling.reeel1 = 0;
    verdeling.reeel2 = 1;
}

ext ttrouwmodel::populatiewaarde() const { return verdeling.reeel1; }

bool ttrouwmodel::leesbetrouwbaarheid(const std::string& tekst, ext& c)
{
    ext v = 0;
    std::string melding;
    // Written as a negated range so that a value that is not a number is refused too. "95%" passes
    // and gives c = 0.95; on failure c keeps its value.
    if (!leesgetal(zonderprocent(tekst), v, melding) || !(v > 0 && v < 100))
        return false;
    c = v / 100;
    return true;
}

bool ttrouwmodel::start(const ttrouwinvoer& invoer, std::string& fout)
{
    const bool isnormaal = invoer.pagina == ttrouwpagina::normaal;
    ext c = 0;
    if (!leesbetrouwbaarheid(invoer.betrouwbaarheid, c)) {
        fout = "De betrouwbaarheid moet een getal tussen 0 en 100 zijn";
        return false;
    }
    ext mu = 0, sigma = 1;
    if (isnormaal) {
        if (!leesparameter(invoer.mu, "µ", mu, fout) || !leesparameter(invoer.sigma, "s", sigma, fout))
            return false;
        if (!(sigma > 0)) {
            fout = "De standaarddeviatie moet groter dan 0 zijn";
            return false;
        }
    }
    // All input has been checked by now, so a refused start leaves the previous simulations and
    // settings as they were.
    wis();
    int32_t n = std::max<int32_t>(invoer.omvang, 1);
    // The t interval has n - 1 degrees of freedom, so a normal sample needs at least two
    // observations; an entered 0 becomes 1 and then 2.
    if (isnormaal && n == 1)
        n = 2;
    verdeling = tverdeling();
    verdeling.soort = isnormaal ? verdelingNormaal : verdelingBernoulli;
    verdeling.reeel1 = isnormaal ? mu : invoer.p;
    verdeling.reeel2 = isnormaal ? sigma : 0;
    betrouwbaarheid = c;
    omvang = n;
    steekproef.assign(static_cast<size_t>(n), 0);
    // Larger samples get an empty set of dot positions.
    stippen = maakposities(n <= trouwmaxstippen ? static_cast<size_t>(n) : 0);
    aantalsimulaties = aantalcorrect = 0;
    // Must come after the confidence level and size are set, since the critical values are derived
    // from both.
    bepaalkritiek();
    return true;
}

void ttrouwmodel::trekksteekproef(ext& gemiddelde, ext& sd)
{
    const int32_t n = omvang;
    // Sums about the population value, so a large mean does not cancel the
    // digits of the spread.
    const ext midden = verdeling.reeel1;
    ext som = 0, kwadraten = 0;
    bool ok = true;
    for (int32_t i = 0; i < n; ++i) {
        ext x;
        if (normaal())
            x = randomnormaal(verdeling.reeel1, verdeling.reeel2, ok);
        else
            x = trekuniform() < verdeling.reeel1 ? 1 : 0;
        steekproef[static_cast<size_t>(i)] = x;
        som += x - midden;
        kwadraten += (x - midden) * (x - midden);
    }
    // The sum holds deviations from midden, so midden is added back: deviations summing to 6 over
    // 3 draws round 100 give 102.
    gemiddelde = midden + som / n;
    sd = berekensd(n, som, kwadraten);
}

void ttrouwmodel::bepaalkritiek()
{
    const ext alfa = 1 - betrouwbaarheid;
    if (normaal()) {
        // The two sources differ in sign: at 95 % ZET(0.025) is about -1.96, while the t value is
        // the positive upper one. The interval formulas add or subtract accordingly, so a change
        // here must be matched there.
        kritiek1 = kritiek2 = sigmabekend ? ZET(alfa / 2) : tkwantiel(omvang - 1, alfa / 2);
        return;
    }
    zwaarde = ZET(1 - alfa / 2);
    // From n = 20 on the exact limits serve only counts below 10, directly or mirrored, so a short
    // table is enough.
    exactegrenzen(omvang, betrouwbaarheid, omvang < 20 ? omvang : 10, ondergrenzen, bovengrenzen);
}

// Adds to aantalcorrect on a hit, so calling it again for the same interval counts it twice unless
// the counter is reset first.
void ttrouwmodel::berekeninterval(twaarde& w)
{
    const ext m = w.steekproefgemiddelde, s = w.steekproefsd;
    const int32_t n = omvang;
    if (normaal()) {
        const ext wortel = std::sqrt(static_cast<ext>(n));
        if (sigmabekend) {
            const ext sigma = verdeling.reeel2;
            w.links = m + kritiek1 * sigma / wortel;
            w.rechts = m - kritiek2 * sigma / wortel;
        } else {
            w.links = m - kritiek1 * s / wortel;
            w.rechts = m + kritiek2 * s / wortel;
        }
    } else {
        // The mean is the count divided by n; rounding recovers the whole count that indexes the
        // tables.
        const int32_t k = static_cast<int32_t>(std::nearbyint(n * m));
        if (n < 20 || k < 10) {
            w.links = ondergrenzen[static_cast<size_t>(std::clamp(k, 0, exactegrenzenaantal - 1))];
            w.rechts = bovengrenzen[static_cast<size_t>(std::clamp(k, 0, exactegrenzenaantal - 1))];
        } else if (n - k < 10) {
            // Few zeros: the limits for the zeros are mirrored. With n = 50 and k = 45, entry 5 is
            // used, and its upper limit gives the left end. The Wilson interval is left for
            // samples with at least 10 ones and 10 zeros.
            w.links = 1 - bovengrenzen[static_cast<size_t>(n - k)];
            w.rechts = 1 - ondergrenzen[static_cast<size_t>(n - k)];
        } else {
            wilsoninterval(m, n, zwaarde, w.links, w.rechts);
        }
    }
    w.schatting = m;
    const ext theta = populatiewaarde();
    // An interval that just touches the population value counts as correct.
    w.goed = w.links <= theta && theta <= w.rechts;
    if (w.goed)
        ++aantalcorrect;
}

void ttrouwmodel::zetpixels(twaarde& w) const
{
    // The pixel columns are kept with the interval, so they follow schaal and verschuiving only
    // when this runs again.
    w.xlinks = begrensint(schaal * w.links + verschuiving);
    w.xrechts = begrensint(schaal * w.rechts + verschuiving);
    w.xschatting = begrensint(schaal * w.schatting + verschuiving);
}

twaarde& ttrouwmodel::volgendesimulatie()
{
    auto w = std::make_unique<twaarde>();
    trekksteekproef(w->steekproefgemiddelde, w->steekproefsd);
    // The vector owns the record through a pointer, so its address stays the same when the vector
    // grows; laatste and the returned reference last until the intervals are cleared.
    laatste = w.get();
    intervallen.push_back(std::move(w));
    ++aantalsimulaties;
    berekeninterval(*laatste);
    zetpixels(*laatste);
    return *laatste;
}

void ttrouwmodel::herbereken()
{
    if (intervallen.empty())
        return;
    // berekeninterval counts the hits anew, so the counter starts from zero. aantalsimulaties
    // stays, as no sample is added.
    aantalcorrect = 0;
    bepaalkritiek();
    for (auto& w : intervallen) {
        berekeninterval(*w);
        zetpixels(*w);
    }
}

void ttrouwmodel::wis()
{
    intervallen.clear();
    // The record it pointed to has just been destroyed.
    laatste = nullptr;
}

// Gives the caller a new data set with one record per interval, in the order of drawing, which is
// the reverse of the grid's rows.
std::unique_ptr<tsetup> ttrouwmodel::maakuitkomstsetup() const
{
    auto d = std::make_unique<tsetup>();
    tvariabele* gem = d->variabelen->voegtoe("Gem.", soortreal);
    tvariabele* sd = d->variabelen->voegtoe("Stand.Afw.", soortreal);
    tvariabele* links = d->variabelen->voegtoe("Links", soortreal);
    tvariabele* rechts = d->variabelen->voegtoe("Rechts", soortreal);
    tvariabele* resultaat = d->variabelen->voegtoe("Resultaat", soortcategorie);
    resultaat->indeling->labels->voegtoe(0, "Fout");
    resultaat->indeling->labels->voegtoe(1, "Goed");
    d->maaklegerecord();
    for (const auto& w : intervallen) {
        tpersoon* r = d->voegrecordtoe();
        tgegrecord g;
        for (auto [v, x] : {std::pair{gem, w->steekproefgemiddelde}, std::pair{sd, w->steekproefsd},
                            std::pair{links, w->links}, std::pair{rechts, w->rechts}}) {
            g.realwaarde = x;
            d->zetwaarde(*v, *r, g);
        }
        // The codes match the labels set above: 0 for "Fout", 1 for "Goed".
        g.intwaarde = w->goed ? 1 : 0;
        d->zetwaarde(*resultaat, *r, g);
    }
    return d;
}

std::string ttrouwmodel::resultaattekst() const
{
    return aantalsimulaties == 1 ? "Resultaat van 1 simulatie"
                                 : "Resultaat van " + std::to_string(aantalsimulaties) + " simulaties";
}

std::string ttrouwmodel::correcttekst() const { return "Aantal correct : " + std::to_string(aantalcorrect); }

std::string ttrouwmodel::percentagetekst() const
{
    // The factor 100 is an ext, so the division is not cut to whole numbers: 19 of 20 gives 95.
    // Without simulations the result is 0 instead of a division by zero.
    const ext p = aantalsimulaties > 0 ? ext(100) * aantalcorrect / aantalsimulaties : 0;
    return "Percentage  " + vastetekst(1, p) + "%";
}

// The normal page has an extra column for the standard deviation, which moves the interval from
// column 2 to 3.
int trouwkolommen(bool normaal) { return normaal ? 5 : 4; }

tkoptekst trouwkoptekst(const ttrouwmodel& m, bool normaal, int kolom, const std::string& mutekst, ext p)
{
    switch (kolom) {
    case 0: return {"Nr", ""};
    case 1: return {"Gemiddelde", ""};
    case 2:
        if (normaal)
            return {"Standaarddeviatie", m.sigmabekend ? "Populatie" : "Steekproef"};
        return {"Interval", ""};
    case 3:
        if (normaal)
            return {"Interval", ""};
        return {"p = " + getalkort(6, p), ""};
    case 4: return {"m = " + mutekst, ""};
    default: return {};
    }
}

const twaarde* trouwrij(const ttrouwmodel& m, int rij)
{
    const int n = static_cast<int>(m.intervallen.size());
    if (rij < 1 || rij > n)
        return nullptr;
    // Row 1 is the newest: with 5 intervals it reads index 4, and row 5 reads index 0. Row 0 and
    // rows past the end give a null pointer.
    return m.intervallen[static_cast<size_t>(n - rij)].get();
}

twaarde* trouwrij(ttrouwmodel& m, int rij)
{
    // Casting const away is allowed because m itself came in as non-const.
    return const_cast<twaarde*>(trouwrij(static_cast<const ttrouwmodel&>(m), rij));
}

std::string trouwceltekst(const ttrouwmodel& m, bool normaal, int kolom, int rij)
{
    const twaarde* w = trouwrij(m, rij);
    if (!w)
        return {};
    const int intervalkolom = normaal ? 3 : 2;
    std::string t;
    // The number counts from the oldest simulation, so a simulation keeps its number while newer
    // ones push it down.
    if (kolom == 0)
        return std::to_string(static_cast<int>(m.intervallen.size()) - rij + 1);
    if (kolom == 1)
        t = spatienaminteken(vastetekst(2, w->steekproefgemiddelde));
    else if (normaal && kolom == 2)
        t = vastetekst(2, m.sigmabekend ? m.verdeling.reeel2 : w->steekproefsd);
    else if (kolom == intervalkolom)
        t = spatienaminteken("(" + vastetekst(3, w->links) + " ; ") + spatienaminteken(vastetekst(3, w->rechts) + " )");
    else
        return {};
    // For an interval this parts the bracket from the minus sign: "(-1" has become "(- 1" and now
    // becomes "( - 1".
    return spatienaeerste(t);
}
