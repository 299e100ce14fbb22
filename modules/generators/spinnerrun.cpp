/*
 * Runs a spinner experiment: checks the settings, sets up the result columns, draws rounds and
 * keeps their statistics. spinnerkanstarten should accept the settings before a tspinnerrun is
 * made, since the constructor does not repeat its checks. After that each round takes two steps:
 * ronde draws the outcomes into a working record and voegtoe adds that record and counts it. Both
 * use the same outcome arrays, so a round must be added before the next is drawn. Whole outcomes
 * take quicker integer paths meant to give the same results as the general one.
 */
#include "modules/generators/spinnerrun.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/celschrijver.h"
#include "core/numbertext.h"
#include "core/quantiles.h"
#include "core/statistiek.h"
#include "core/toeval.h"
#include "core/variabele.h"

// Gives about three significant places for the range: 1 gives 3 decimals, 0.01 gives 5 and 1000
// gives 0. The negated test also sends a range that is not a number to the default of 3.
int32_t spinnerdecimalen(ext bereik)
{
    if (!(bereik > 0) || !std::isfinite(static_cast<double>(bereik)))
        return 3;
    const long d = rondaf(-std::log10(static_cast<double>(bereik))) + 3;
    return static_cast<int32_t>(std::clamp<long>(d, 0, 18));
}

// The wheel slows down evenly and stops after r + 2 turns. With r = 0.25 and duur = 2, v is
// -1.125: at t = 1 it has made 1.6875 turns, and it nears 2.25 at the end. From then on the angle
// is given without the two whole turns, which is the same direction.
ext spinnerhoek(ext r, ext duur, ext t)
{
    const ext tweepi = 2 * std::acos(static_cast<ext>(-1));
    if (t >= duur || duur <= 0)
        return tweepi * r;
    // vertraging = -2 (r + 2) / D^2; the angle is 2 pi (v t^2 / 2 - v D t).
    const ext v = -2 * (r + 2) / (duur * duur);
    return tweepi * (v * t * t / 2 - v * duur * t);
}

std::string spinnerkleurnaam(int32_t kleur)
{
    const auto& l = spinnerkleuren();
    return kleur >= 0 && kleur < static_cast<int32_t>(l.size()) ? l[kleur].naam : "Kleur " + std::to_string(kleur + 1);
}

namespace {

// doel := a * 2^macht, negated when negatief, built from its bits: exact
// for every a below 2^64 whose value is a normal real, and without the x87
// store of 80 bits, which costs several integer stores. The padding beyond
// the 10 bytes is left as it was.
void zetextuitbits(ext& doel, uint64_t a, bool negatief, int macht)
{
    uint64_t mantisse = 0;
    uint16_t exponent = 0;
    if (a != 0) {
        // The count of leading zeros is undefined for 0, so zero is kept apart and stays all zero
        // bits. For a = 2^31 and macht = -32 there are 32 leading zeros; the exponent becomes
        // 16382, which stands for 0.5.
        const int nullen = __builtin_clzll(a);
        mantisse = a << nullen;
        exponent = static_cast<uint16_t>((16383 + 63 - nullen + macht) | (negatief ? 0x8000 : 0));
    }
    auto* bytes = reinterpret_cast<unsigned char*>(&doel);
    std::memcpy(bytes, &mantisse, 8);
    std::memcpy(bytes + 8, &exponent, 2);
}

void zetextuitheel(ext& doel, int64_t k)
{
    // Negating as an unsigned number also works for the smallest 64-bit value, whose positive
    // counterpart does not fit in int64_t.
    zetextuitbits(doel, k < 0 ? 0 - static_cast<uint64_t>(k) : static_cast<uint64_t>(k), k < 0, 0);
}

// Counts negative parts as none, as the building of the sectors does, and sums in 64 bits.
int64_t spinnertotaalsectoren(const tspinner& d)
{
    int64_t t = 0;
    for (const tbal& b : d.ballen)
        t += std::max(0, b.aantal);
    return t;
}

} // namespace

// Copies the parameters only; the kind of distribution stays out of the document.
void neemverdeling(tspinner& d, const tspinnerverdeling& v)
{
    d.van = v.van;
    d.tot = v.tot;
    d.vanheel = v.vanheel;
    d.totheel = v.totheel;
    d.p = v.p;
    d.mu = v.mu;
    d.sigma = v.sigma;
}

// Stops at the first objection and puts its text in fout. It is more than a check: a list of
// numbers not yet read is processed here and its sectors rebuilt, so the document may change even
// when the answer is false.
bool spinnerkanstarten(tspinner& d, int32_t soort, const tspinnerverdeling& v, std::string& fout)
{
    fout.clear();
    if (d.aantalperkeer < 1 || d.aantalkeer < 1) {
        fout = "Kies minstens één spinner en laat ze minstens één keer draaien.";
        return false;
    }
    bool geheel = true;
    if (soort == spinnerkleursoort) {
        if (spinnertotaalsectoren(d) < 1) {
            fout = "De spinner heeft geen sectoren: geef minstens één kleur een deel.";
            return false;
        }
    } else if (soort == spinnergetalsoort) {
        if (!d.lijstverwerkt) {
            if (!d.verwerklijst()) {
                fout = d.melding.empty() ? "De spinner heeft geen getallen: typ de getallen in de lijst." : d.melding;
                return false;
            }
            // The sector tables belong to the list just read.
            d.maakgetalsectoren();
        }
        if (d.aantalgetallen < 1) {
            fout = "De spinner heeft geen getallen: typ de getallen in de lijst.";
            return false;
        }
        geheel = d.allesgeheel;
    } else {
        switch (v.soort) {
        case spinneruniformcontinu:
            // Written as a negation so that a bound that is not a number fails as well; the same
            // holds for the tests on p and sigma below.
            if (!(v.tot - v.van >= 1e-10L)) {
                fout = "\"Tot\" moet groter zijn dan \"Van\".";
                return false;
            }
            geheel = false;
            break;
        case spinneruniformdiscreet:
            if (v.vanheel > v.totheel) {
                fout = "\"Tot\" mag niet kleiner zijn dan \"Van\".";
                return false;
            }
            break;
        case spinnerbernoulli:
            if (!(v.p >= 0 && v.p <= 1)) {
                fout = "De kans op succes moet een getal van 0 tot en met 1 zijn.";
                return false;
            }
            break;
        default:
            if (!std::isfinite(static_cast<double>(v.mu)) || !(v.sigma > 0) ||
                !std::isfinite(static_cast<double>(v.sigma))) {
                fout = "µ moet een getal zijn en σ een getal groter dan 0.";
                return false;
            }
            geheel = false;
            break;
        }
    }
    // Whole numbers and categories take 4 bytes a cell, reals 10.
    const int64_t cel = soort == spinnerkleursoort || geheel ? 4 : 10;
    // A colour run has a whole column per colour; this counts every entry of the box, so colours
    // without a part make the estimate larger, not smaller. The other kinds have four reals.
    const int64_t leidend = soort == spinnerkleursoort ? int64_t(d.ballen.size()) * 4 : 4 * 10;
    const int64_t record = int64_t(d.aantalperkeer) * cel + leidend;
    // Example: 100 spinners with real outcomes take 100 * 10 + 40 = 1040 bytes a record, and 1000
    // rounds 1 040 000 bytes. Both the single record and the whole result have a limit.
    if (record > maxwaardepositie || record * d.aantalkeer > spinnermaxresultaatbytes) {
        fout = "De uitkomsten passen niet in het geheugen: kies minder spinners of minder keer draaien.";
        return false;
    }
    return true;
}

// Adds the leading columns first and the spinners' after them, with eerstespinnervar marking the
// border. Then it decides whether sums can be kept in whole numbers and sizes the arrays per
// spinner. The document is held by reference and must outlive the run.
tspinnerrun::tspinnerrun(tspinner& d, int32_t s, const tspinnerverdeling& v)
    : soort(s), verdeling(v), spinners(d.aantalperkeer), doc_(d)
{
    resultaat = std::make_unique<tsetup>();
    tvarlist& vars = *resultaat->variabelen;
    d.kleurballen = soort == spinnerkleursoort;
    if (soort == spinnerkleursoort) {
        d.maakkleurtabellen();
        // uitkomst divides the turn by aantalballen, so it has to equal the number of sectors.
        d.aantalballen = d.totaal;
        if (d.willekeurigeposities && static_cast<int32_t>(d.kleursectoren.size()) != d.totaal)
            d.maakkleursectoren();
        // Entries without parts get no category. Parts 3, 2, 5, 0, 0 give categories 0, 1, 2, -1,
        // -1; categoriekleur is the way back from category to entry.
        kleurcategorie.assign(d.ballen.size(), -1);
        const auto& kleuren = spinnerkleuren();
        for (size_t j = 0; j < d.ballen.size(); ++j)
            if (d.ballen[j].aantal > 0) {
                kleurcategorie[j] = categorieen++;
                categoriekleur.push_back(static_cast<int32_t>(j));
                const int32_t k = d.ballen[j].kleur;
                kleurtabel.push_back(k >= 0 && k < static_cast<int32_t>(kleuren.size()) ? kleuren[k].kleur : clGray);
                vars.voegtoe(spinnerkleurnaam(k), soortgeheel);
            }
        d.hoogstecategorie = categorieen;
        eerstespinnervar = vars.Count();
        for (int32_t i = 1; i <= spinners; ++i) {
            tvariabele* sv = vars.voegtoe("Spinner" + std::to_string(i), soortcategorie);
            for (int32_t k = 0; k < categorieen; ++k)
                sv->indeling->labels->voegtoe(k, spinnerkleurnaam(d.ballen[categoriekleur[k]].kleur));
        }
    } else {
        if (soort == spinnergetalsoort) {
            if (d.willekeurigeposities && static_cast<int32_t>(d.permutatie.size()) != d.aantalgetallen)
                d.maakgetalsectoren();
        } else {
            switch (v.soort) {
            case spinneruniformcontinu:
                d.allesgeheel = false;
                d.decimalen = spinnerdecimalen(v.tot - v.van);
                break;
            case spinneruniformdiscreet:
            case spinnerbernoulli:
                d.allesgeheel = true;
                d.decimalen = 0;
                break;
            default:
                d.allesgeheel = false;
                d.decimalen = spinnerdecimalen(v.sigma);
                break;
            }
            neemverdeling(d, v);
            // Computed in 64 bits, because the distance between two 32-bit bounds may not fit in
            // 32, and then capped. From 1 to 6 gives 6 values.
            aantalwaarden_ = static_cast<int32_t>(std::min<int64_t>(int64_t(v.totheel) - v.vanheel + 1, INT32_MAX));
        }
        // A whole number beyond 32 bits makes the spinner variables real.
        geheel_ = d.allesgeheel && (soort != spinnergetalsoort ||
                                    std::all_of(d.getallen.begin(), d.getallen.end(),
                                                [](ext x) { return x >= INT32_MIN && x <= INT32_MAX; }));
        const int16_t dec = static_cast<int16_t>(d.decimalen);
        for (const char* naam : {"Minimum", "Maximum", "Som", "Gemiddelde"})
            vars.voegtoe(naam, soortreal)->decimalen = dec;
        // The mean, the fourth column, gets two decimals more than the outcomes.
        vars[3]->decimalen = static_cast<int16_t>(dec + 2);
        eerstespinnervar = vars.Count();
        for (int32_t i = 1; i <= spinners; ++i)
            vars.voegtoe("S" + std::to_string(i), geheel_ ? soortgeheel : soortreal)->decimalen = dec;
    }
    // Follows the last added variable, so the empty record has room for every column.
    resultaat->maaklegerecord();
    // Room for the records up front, so the list does not move as it grows
    // and the records lie in one block.
    resultaat->personen->reserveerrecords(static_cast<size_t>(std::clamp(d.aantalkeer, 0, 1 << 20)));
    // The largest size of a whole outcome, or -1 when outcomes need not be whole.
    int64_t grootste = -1;
    if (soort == spinnerkleursoort) {
        grootste = categorieen;
    } else if (geheel_ && soort == spinnergetalsoort) {
        grootste = 0;
        for (ext x : d.getallen) {
            // Keeps the whole numbers in the same order as getallen, so one index serves both
            // lists.
            getalheel_.push_back(static_cast<int64_t>(x));
            grootste = std::max<int64_t>(grootste, std::abs(getalheel_.back()));
        }
    } else if (geheel_ && soort == spinnerverdelingssoort &&
               (v.soort == spinneruniformdiscreet || v.soort == spinnerbernoulli)) {
        // Widened before taking the absolute value, as that of the lowest 32-bit number does not
        // fit in 32 bits. Such a bound then exceeds INT32_MAX and switches the whole sums off.
        grootste = v.soort == spinnerbernoulli ? 1 : std::max<int64_t>(std::abs(int64_t(v.vanheel)), std::abs(int64_t(v.totheel)));
    }
    // Whole sums below 2^62 are what the 80-bit sums hold exactly.
    heelsommen_ = grootste >= 0 && grootste <= INT32_MAX &&
                  static_cast<double>(grootste) * static_cast<double>(grootste) * std::max(d.aantalkeer, 1) <
                      0x1p62;
    heelwaarden_.assign(static_cast<size_t>(spinners), 0);
    zaden_.assign(static_cast<size_t>(spinners), 0);
    heelcellen_.assign(static_cast<size_t>(spinners), 0);
    // The limit for a 32-bit generator state: state / 2^32 < p holds exactly when state < ceil(p *
    // 2^32). For p = 0.5 that is 2^31; for p = 1 it is 2^32, above every state.
    if (v.p >= 1)
        bernoulligrens_ = uint64_t(1) << 32;
    else if (v.p > 0)
        bernoulligrens_ = static_cast<uint64_t>(std::ceil(v.p * 0x1p32L));
    // Stays empty when whole sums are off, so it may only be indexed behind a test of heelsommen_.
    // The bound on the sums assumes no more than aantalkeer rounds.
    heelsom_.assign(heelsommen_ ? static_cast<size_t>(spinners) : 0, theelsom{});
    // One row and one column extra hold the totals per spinner, per category and overall.
    tellingen.assign(static_cast<size_t>(categorieen + 1), std::vector<int32_t>(static_cast<size_t>(spinners + 1), 0));
    statistieken.assign(static_cast<size_t>(spinners), tspinnerstatistiek{});
    fracties.assign(static_cast<size_t>(spinners), 0);
    laatstewaarden.assign(static_cast<size_t>(spinners), 0);
    uitkomstteksten.assign(static_cast<size_t>(spinners), std::string());
}

// Turns a fraction into an outcome for numbers and distributions; colours are handled in ronde.
// From 2 to 6, r = 0.25 gives 3. The normal case needs r above 0, which ronde sees to. An empty
// list of numbers gives 0.
ext tspinnerrun::waarde(ext r) const
{
    if (soort == spinnergetalsoort) {
        const int32_t j = doc_.uitkomst(1, r);
        return j >= 0 && j < static_cast<int32_t>(doc_.getallen.size()) ? doc_.getallen[j] : 0;
    }
    switch (verdeling.soort) {
    case spinneruniformcontinu: return r * (verdeling.tot - verdeling.van) + verdeling.van;
    case spinneruniformdiscreet: return static_cast<ext>(discreetwaarde(r));
    case spinnerbernoulli: return r < verdeling.p ? 1 : 0;
    default: return ZET(r) * verdeling.sigma + verdeling.mu;
    }
}

// Rounds to the nearest whole number before the conversion, which by itself would cut off.
std::string tspinnerrun::tekst(ext x) const
{
    if (geheel_)
        return std::to_string(static_cast<long long>(std::nearbyint(x)));
    return vastetekst(doc_.decimalen, x);
}

void tspinnerrun::maakteksten()
{
    for (int32_t i = 0; i < spinners; ++i)
        uitkomstteksten[i] = soort == spinnerkleursoort ? std::string() : tekst(laatstewaarden[i]);
}

// Returns a copy completed from two places: in whole-number mode the sums are in heelsom_, while
// statistieken holds the extremes in either mode. Without records the mean keeps its starting
// value.
tspinnerstatistiek tspinnerrun::statistiek(int32_t i) const
{
    tspinnerstatistiek s = statistieken[i];
    if (heelsommen_) {
        s.som = static_cast<ext>(heelsom_[static_cast<size_t>(i)].som);
        s.kwadratensom = static_cast<ext>(heelsom_[static_cast<size_t>(i)].kwadraten);
    }
    const int32_t n = records();
    if (n > 0)
        s.gemiddelde = s.som / n;
    s.standaardafwijking = berekensd(n, s.som, s.kwadratensom);
    return s;
}

// Prepares the writing of records: the kind and place of each cell, and whether cells can be
// copied as blocks. Must run again when the record layout changes, because the stored places would
// then point at other cells.
void tspinnerrun::maakcellen()
{
    cellen_.assign(static_cast<size_t>(spinners), tspinnercel{});
    std::vector<tvariabele*> kolommen;
    for (int32_t i = 0; i < spinners; ++i) {
        tvariabele* v = spinnervariabele(i);
        tspinnercel& c = cellen_[static_cast<size_t>(i)];
        c.variabele = v;
        // 1 means a real cell, 0 a whole number or category of 32 bits, 2 another kind.
        c.soort = v->soort == soortreal ? 1 : v->soort == soortgeheel || v->soort == soortcategorie ? 0 : 2;
        kolommen.push_back(v);
    }
    allecellenheel_ = std::all_of(cellen_.begin(), cellen_.end(), [](const tspinnercel& c) { return c.soort == 0; });
    heelblok_ = -1;
    if (allecellenheel_ && spinners > 0) {
        // positie counts from 1, the bytes of a record from 0.
        const int32_t begin = cellen_[0].variabele->positie - 1;
        bool aaneen = begin >= 0;
        for (int32_t i = 0; aaneen && i < spinners; ++i) {
            const int32_t plek = cellen_[static_cast<size_t>(i)].variabele->positie - 1;
            // A place outside every record is the writer's to report.
            aaneen = plek == begin + 4 * i && plek < maxwaardepositie;
        }
        if (aaneen) {
            heelblok_ = begin;
            // This is the end of the block in the record, not its size: three spinners from byte
            // 40 lie at 40, 44 and 48 and end at 52. heelronde compares it with the size of the
            // record.
            heelbloklengte_ = begin + 4 * spinners;
        }
    }
    leidend_ = soort == spinnerkleursoort ? eerstespinnervar : 4;
    leidendgrens_ = -1;
    if (soort != spinnerkleursoort) {
        // Becomes the end of the furthest of the four statistics. One column that is not real or
        // lies outside the range sets it to -1, and heelronde then writes all four through the
        // writer.
        leidendgrens_ = 0;
        for (size_t k = 0; k < 4; ++k) {
            const tvariabele* v = variabele(static_cast<int32_t>(k));
            leidendplekken_[k] = v->positie - 1;
            if (v->soort != soortreal || leidendplekken_[k] < 0 || leidendplekken_[k] >= maxwaardepositie) {
                leidendgrens_ = -1;
                break;
            }
            leidendgrens_ = std::max(leidendgrens_, leidendplekken_[k] + Ext80Size);
        }
    }
    // The leading columns come after the spinners' in the writer, although they come first in the
    // data set. So leading column k has number spinners + k there.
    for (int32_t k = 0; k < leidend_; ++k)
        kolommen.push_back(variabele(k));
    schrijver_ = std::make_unique<tcelschrijver>(*resultaat, std::move(kolommen));
    // Remembered so that ronde can tell by the pointer that the empty record was replaced.
    cellensjabloon_ = resultaat->personen->leegrecord.get();
}

// Draws one outcome per spinner into a new working record and fills in the round's statistics.
// Totals over the rounds are untouched until voegtoe; calling this again before that drops the
// earlier working record.
void tspinnerrun::ronde()
{
    tspinner& d = doc_;
    werkrecord = resultaat->personen->nieuwitem();
    // These counts are per round; left standing they would add earlier rounds to the colour cells.
    for (tbal& b : d.ballen)
        b.getrokken = 0;
    d.uniek = 0;
    // The cells' places hold while the record layout does.
    if (cellensjabloon_ != resultaat->personen->leegrecord.get() ||
        static_cast<int32_t>(cellen_.size()) != spinners)
        maakcellen();
    // The round's extremes and sum in locals, so they stay in registers;
    // the document gets them after the round.
    ext minimum = balontbreekt, maximum = -balontbreekt, som = 0;
    tgegrecord& w = *resultaat->waarde;
    tpersoon& rec = *werkrecord;
    const tcelschrijver& cel = *schrijver_;
    const bool normaal = soort == spinnerverdelingssoort && verdeling.soort == spinnernormaal;
    // Whole outcomes into 32-bit cells go without a trip through a real and
    // its conversion back.
    const int32_t heel = soort != spinnerverdelingssoort ? 0
                         : verdeling.soort == spinneruniformdiscreet ? 1
                         : verdeling.soort == spinnerbernoulli       ? 2
                                                                     : 0;
    // Every cell whole and 32 bits: the round's extremes and sum in whole
    // numbers, which hold what the 80-bit ones would (the sum of at most
    // 12 500 values of 32 bits is exact either way).
    if (heel != 0 && allecellenheel_ && spinners > 0) {
        heelronde(rec);
        return;
    }
    for (int32_t i = 0; i < spinners; ++i) {
        ext r = trekuniform();
        // The normal quantile is not defined at 0.
        while (normaal && r <= 0)
            r = trekuniform();
        fracties[i] = r;
        const tspinnercel& c = cellen_[static_cast<size_t>(i)];
        // Reached when the cells are not all whole, since heelronde took the other case.
        // heelwaarden_ is filled as well, because voegheeltoe reads it instead of the real.
        if (heel != 0 && c.soort == 0) {
            const int64_t k = heel == 1 ? discreetwaarde(r) : r < verdeling.p ? 1 : 0;
            const ext x = static_cast<ext>(k);
            minimum = std::min(minimum, x);
            maximum = std::max(maximum, x);
            som += x;
            laatstewaarden[i] = x;
            heelwaarden_[static_cast<size_t>(i)] = k;
            w.intwaarde = static_cast<int32_t>(k);
            cel.zet(rec, static_cast<size_t>(i), w);
            continue;
        }
        ext x = 0;
        if (soort == spinnerkleursoort) {
            const int32_t k = d.uitkomst(0, r);
            // This c is a category and hides the cell c of the loop, which is used again below.
            const int32_t c = k >= 0 && k < static_cast<int32_t>(kleurcategorie.size()) ? kleurcategorie[k] : -1;
            // An outcome without a category counts as category 0, so the cell holds a code in any
            // case.
            x = std::max(0, c);
            heelwaarden_[static_cast<size_t>(i)] = std::max(0, c);
            // Counted by entry of the box, not by category; the colour cells are filled from this
            // after the loop.
            if (k >= 0 && k < static_cast<int32_t>(d.ballen.size()))
                ++d.ballen[k].getrokken;
        } else if (soort == spinnergetalsoort && heelsommen_) {
            // waarde(r) with the list's whole numbers beside.
            const int32_t j = d.uitkomst(1, r);
            const bool binnen = j >= 0 && j < static_cast<int32_t>(d.getallen.size());
            x = binnen ? d.getallen[j] : 0;
            heelwaarden_[static_cast<size_t>(i)] = binnen ? getalheel_[static_cast<size_t>(j)] : 0;
        } else {
            x = waarde(r);
        }
        minimum = std::min(minimum, x);
        maximum = std::max(maximum, x);
        som += x;
        laatstewaarden[i] = x;
        if (c.soort == 1)
            w.realwaarde = x;
        else
            w.intwaarde = static_cast<int32_t>(x);
        cel.zet(rec, static_cast<size_t>(i), w);
    }
    // What writing each cell through the data set marks; the working record
    // is no part of the data set yet, so the extremes go when it is added.
    resultaat->gewijzigd = true;
    resultaat->statgeldig1 = false;
    resultaat->statgeldig2 = false;
    d.minimum = minimum;
    d.maximum = maximum;
    d.som = som;
    // A mean over the spinners of this round, not over the rounds.
    d.gemiddelde = d.som / spinners;
    // The leading cells follow the spinners' in the writer.
    const auto eerste = static_cast<size_t>(spinners);
    if (soort == spinnerkleursoort) {
        int32_t k = 0;
        // Uses the order and the test with which the constructor added the colour columns, so the
        // kth entry with parts belongs to column k. The limit holds if parts have been changed
        // since.
        for (const tbal& b : d.ballen)
            if (b.aantal > 0 && k < leidend_) {
                w.intwaarde = b.getrokken;
                cel.zet(rec, eerste + static_cast<size_t>(k++), w);
            }
    } else {
        const ext stats[] = {d.minimum, d.maximum, d.som, d.gemiddelde};
        for (size_t k = 0; k < 4; ++k) {
            w.realwaarde = stats[k];
            cel.zet(rec, eerste + k, w);
        }
    }
}

// The round for discrete uniform and Bernoulli outcomes when every spinner cell is a 32-bit whole
// number. ronde guarantees this and at least one spinner; the last cell is read without a test. It
// leaves the same fields filled as the general loop does.
void tspinnerrun::heelronde(tpersoon& rec)
{
    tspinner& d = doc_;
    tgegrecord& w = *resultaat->waarde;
    // Locals and plain pointers: stores through the vectors could otherwise
    // change every member the loops read, as far as the compiler knows.
    const size_t n = static_cast<size_t>(spinners);
    uint32_t* zaden = zaden_.data();
    int64_t* heel = heelwaarden_.data();
    int32_t* cellen = heelcellen_.data();
    // The draws first, apart, with the generator's steps inline. A fraction
    // is the state after its draw / 2^32, so the whole outcome follows from
    // the state itself, exactly as from the 80-bit fraction.
    uint32_t zaad = randseed;
    for (size_t i = 0; i < n; ++i) {
        zaad = volgendzaad(zaad);
        zaden[i] = zaad;
    }
    // Without this the next round would start from the old state and repeat the same draws.
    randseed = zaad;
    // What trekuniform gives: state / 2^32.
    ext* fractie = fracties.data();
    for (size_t i = 0; i < n; ++i)
        zetextuitbits(fractie[i], zaden[i], false, -32);
    int64_t kleinste = INT64_MAX, grootste = INT64_MIN, som = 0;
    const bool bernoulli = verdeling.soort == spinnerbernoulli, smal = aantalwaarden_ <= (1 << 21);
    const uint64_t succesgrens = bernoulligrens_;
    const uint32_t aantal = static_cast<uint32_t>(aantalwaarden_);
    const int64_t van = verdeling.vanheel;
    // With at most 2^21 values u * aantal is exact in double, so its floor
    // is the high word of state * aantal.
    for (size_t i = 0; i < n; ++i) {
        // With values 1 to 6 and state 2^31, the product with 6 is 3 * 2^32; the high word 3 plus
        // 1 gives 4. More than 2^21 values go through discreetwaarde instead.
        const int64_t k = bernoulli ? (zaden[i] < succesgrens ? 1 : 0)
                          : smal    ? static_cast<int64_t>(geheeluitzaad(zaden[i], aantal)) + van
                                    : discreetwaarde(static_cast<double>(zaden[i]) * 0x1p-32);
        kleinste = std::min(kleinste, k);
        grootste = std::max(grootste, k);
        som += k;
        heel[i] = k;
        cellen[i] = static_cast<int32_t>(k);
    }
    // Side by side in a record that holds them: one copy for the round.
    if (heelblok_ >= 0 && heelbloklengte_ <= rec.grootte) {
        std::memcpy(rec.waarden + heelblok_, cellen, 4 * n);
        // Leaves the shared work value as the loop in the other branch would.
        w.intwaarde = cellen[n - 1];
    } else {
        for (size_t i = 0; i < n; ++i) {
            w.intwaarde = cellen[i];
            schrijver_->zet(rec, i, w);
        }
    }
    ext* laatste = laatstewaarden.data();
    for (size_t i = 0; i < n; ++i)
        zetextuitheel(laatste[i], heel[i]);
    resultaat->gewijzigd = true;
    resultaat->statgeldig1 = false;
    resultaat->statgeldig2 = false;
    // Writes the extremes and sum straight into the document; the mean below divides the sum just
    // stored, so it has to follow.
    zetextuitheel(d.minimum, kleinste);
    zetextuitheel(d.maximum, grootste);
    zetextuitheel(d.som, som);
    d.gemiddelde = d.som / spinners;
    // The leading cells as the writer would put them: the 10 bytes of each.
    const ext* stats[] = {&d.minimum, &d.maximum, &d.som, &d.gemiddelde};
    // The same choice as for the spinner cells: a direct copy when all four places fit in the
    // record, else the writer with its shifted column numbers.
    if (leidendgrens_ >= 0 && leidendgrens_ <= rec.grootte) {
        for (size_t k = 0; k < 4; ++k)
            std::memcpy(rec.waarden + leidendplekken_[k], stats[k], Ext80Size);
        w.realwaarde = d.gemiddelde;
    } else {
        for (size_t k = 0; k < 4; ++k) {
            w.realwaarde = *stats[k];
            schrijver_->zet(rec, n + k, w);
        }
    }
}

// Adds the working record to the data set and counts its outcomes in the running totals. Without a
// working record it does nothing, so calling it twice after one ronde does not count the round
// twice.
void tspinnerrun::voegtoe()
{
    if (!werkrecord)
        return;
    resultaat->personen->Add(std::move(werkrecord));
    // Makes the test at the top hold for the next call, whatever Add left behind.
    werkrecord.reset();
    // A new record changes every variable's extremes; only extremes found
    // since the last record are stale, so nothing is written otherwise.
    for (const auto& v : resultaat->variabelen->items())
        if (v->extremengeldig)
            v->extremengeldig = false;
    if (heelsommen_) {
        voegheeltoe();
        return;
    }
    // The general path, with sums in reals. It reads laatstewaarden, not the record, so those must
    // still be from the round just added.
    for (int32_t i = 0; i < spinners; ++i) {
        tspinnerstatistiek& s = statistieken[i];
        const ext x = laatstewaarden[i];
        s.som += x;
        s.kwadratensom += x * x;
        // Stored only when they change: an 80-bit store is dear.
        if (x < s.minimum)
            s.minimum = x;
        if (s.maximum < x)
            s.maximum = x;
        if (soort == spinnerkleursoort) {
            const int32_t c = rondaf(x);
            if (c >= 0 && c < categorieen) {
                // Raises four counts together: the cell, the total of the category, that of the
                // spinner and the grand total. spinnergrafiek divides by the total per spinner, so
                // they must stay in step.
                ++tellingen[c][i];
                ++tellingen[c][spinners];
                ++tellingen[categorieen][i];
                ++tellingen[categorieen][spinners];
            }
        }
    }
}

// The counterpart of the loop in voegtoe for whole outcomes, working from heelwaarden_. Every path
// of ronde that can run with heelsommen_ on has to fill that array, or old outcomes would be
// counted.
void tspinnerrun::voegheeltoe()
{
    for (size_t i = 0; i < static_cast<size_t>(spinners); ++i) {
        const int64_t k = heelwaarden_[i];
        theelsom& h = heelsom_[i];
        h.som += k;
        // Neither the square nor the sum can overflow within the planned rounds, because the
        // constructor tested the largest size squared times aantalkeer against 2^62.
        h.kwadraten += k * k;
        if (k < h.minimum) {
            h.minimum = k;
            // The extremes are passed on as reals at once, so statistiek only has to convert the
            // sums.
            statistieken[i].minimum = static_cast<ext>(k);
        }
        if (h.maximum < k) {
            h.maximum = k;
            statistieken[i].maximum = static_cast<ext>(k);
        }
        if (soort == spinnerkleursoort && k < categorieen) {
            ++tellingen[static_cast<size_t>(k)][i];
            ++tellingen[static_cast<size_t>(k)][static_cast<size_t>(spinners)];
            ++tellingen[static_cast<size_t>(categorieen)][i];
            ++tellingen[static_cast<size_t>(categorieen)][static_cast<size_t>(spinners)];
        }
    }
}

// The codes are 0 for the mean, 1 for the standard deviation, 2 for the minimum and the rest for
// the maximum. Mean and deviation get two decimals more than asked for. The deviation shows dots
// until there are two records, and a spinner outside the run gives an empty text.
std::string spinnerkentaltekst(const tspinnerrun& run, int32_t statistiek, int32_t spinner, int32_t decimalen)
{
    if (spinner < 0 || spinner >= run.spinners)
        return {};
    const tspinnerstatistiek s = run.statistiek(spinner);
    switch (statistiek) {
    case 0: return vastetekst(decimalen + 2, s.gemiddelde);
    case 1: return run.records() < 2 ? "..." : vastetekst(decimalen + 2, s.standaardafwijking);
    case 2: return vastetekst(decimalen, s.minimum);
    default: return vastetekst(decimalen, s.maximum);
    }
}
