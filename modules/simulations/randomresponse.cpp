/*
 * Simulates randomized response experiments and estimates the real yes rate from the share of yes
 * answers. start() checks the controls' settings and copies them to run_, which the later steps
 * read, so a change in the controls waits for the next start(). Respondents are counted in the
 * last entry of tellingen_, and the one that completes an experiment adds its estimate to the
 * running sums behind labels(). teller_ steers this: 0 opens a new tally, N marks a complete one.
 * The expected counts and the bar scale come from free functions outside the class.
 */
#include "modules/simulations/randomresponse.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/statistiek.h"
#include "core/toeval.h"
#include "core/variabele.h"

namespace {

// A NaN fails both comparisons and is refused too. The upper bound keeps 1 - q above 0, by which
// schatting() divides.
bool rrkansgoed(ext x) { return x >= 0.000001L && x <= 0.999999999L; }

}  // namespace

std::string rrcontrole(const trrinstellingen& s)
{
    if (s.N < 2)
        return "Het aantal ondervraagden moet minstens 2 zijn.";
    if (!rrkansgoed(s.p))
        return "De \"Kans echt Ja\" moet groter dan 0 en kleiner dan 1 zijn.";
    if (!rrkansgoed(s.q))
        return "De \"Kans op alternatieve vraag\" moet groter dan 0 en kleiner dan 1 zijn.";
    if (!rrkansgoed(s.a))
        return "De \"Kans alternatief Ja\" moet groter dan 0 en kleiner dan 1 zijn.";
    return {};
}

namespace {

// The next multiple of 25, 50 or 100 above m, by its size.
int32_t rr_boven(int64_t m)
{
    int64_t top;
    // The + 1 lifts the result past m even when m is itself a multiple: 60 gives 75, 75 gives 100,
    // 120 gives 150 and 200 gives 300.
    if (m < 80)
        top = (m / 25 + 1) * 25;
    else if (m >= 200)
        top = (m / 100 + 1) * 100;
    else
        top = (m / 50 + 1) * 50;
    return static_cast<int32_t>(std::min<int64_t>(top, INT32_MAX));
}

} // namespace

int32_t rrgeefmaximum(int32_t n, ext p)
{
    // A small experiment gets room for all its respondents in one bar: 12 gives 15 and 25 gives
    // 30.
    if (n < 30)
        return (n / 5 + 1) * 5;
    // Room for the likelier answer's expected count plus two standard deviations: n = 100 with p =
    // 0.53 gives 53 + 9.98, rounded to 63, so a top of 75.
    const ext pp = std::max(p, 1 - p);
    return rr_boven(std::llrint(n * pp + 2 * std::sqrt(n * p * (1 - p))));
}

int32_t rrschaaltop(const trrinstellingen& s, int32_t grootste)
{
    const ext ja = (1 - s.q) * s.p + s.q * s.a;
    // The clamp keeps p (1 - p) from going negative under the square root when the settings are
    // out of range.
    int32_t top = rrgeefmaximum(s.N, std::clamp<ext>(ja, 0, 1));
    // A bar of 80 under a top of 75 raises it to 100; a bar exactly as high as the top still fits.
    if (grootste > top)
        top = s.N < 30 ? (grootste / 5 + 1) * 5 : rr_boven(grootste);
    return top;
}

trrverwacht rrverwacht(const trrinstellingen& s)
{
    trrverwacht v;
    const ext N = s.N;
    // With the default settings the real row becomes 35, 35, 70, the alternative row 18, 12, 30
    // and the total row 53, 47, 100.
    v.cel[0][0] = (1 - s.q) * N * s.p;
    v.cel[0][1] = (1 - s.q) * N * (1 - s.p);
    v.cel[0][2] = (1 - s.q) * N;
    v.cel[1][0] = N * s.q * s.a;
    v.cel[1][1] = N * s.q * (1 - s.a);
    v.cel[1][2] = N * s.q;
    v.cel[2][0] = v.cel[0][0] + v.cel[1][0];
    v.cel[2][1] = v.cel[0][1] + v.cel[1][1];
    v.cel[2][2] = N;
    return v;
}

std::string rrverwachttekst(const trrinstellingen& s, int32_t kolom, int32_t rij)
{
    // Bad settings blank the whole grid, captions included.
    if (kolom < 0 || kolom > 3 || rij < 0 || rij > 3 || !rrgoed(s))
        return "";
    static const char* const kop[] = {"", "Ja", "Nee", "Totaal"};
    static const char* const zij[] = {"", "Echte vraag", "Altern. vraag", "Totaal"};
    if (rij == 0)
        return kop[kolom];
    if (kolom == 0)
        return zij[rij];
    if (rij == 3 && kolom == 3)
        return std::to_string(s.N);
    return vastetekst(1, rrverwacht(s).cel[rij - 1][kolom - 1]);
}

bool trandomresponse::start()
{
    if (!rrgoed(instellingen))
        return false;
    run_ = instellingen;
    zaaitoeval();
    som_ = kwadratensom_ = 0;
    // Starting values beyond any possible estimate, so the first one replaces both.
    min_ = 1e100L;
    max_ = -1e100L;
    klaar_ = geschat_ = teller_ = 0;
    tellingen_.clear();
    return true;
}

trandomresponse::tantwoord trandomresponse::volgendeondervraagde()
{
    tantwoord t;
    if (teller_ == 0) {
        tellingen_.emplace_back();
        t.nieuwexperiment = true;
    }
    // A complete experiment takes no more answers: nothing is drawn and both flags stay false
    // until maakexperiment() or volgendexperiment() resets the counter.
    if (teller_ >= run_.N)
        return t;
    ++teller_;
    ttelsom& c = tellingen_.back();
    // The first draw picks the question, the second the answer. Slots 0 and 1 are yes and no to
    // the real question, 2 and 3 yes and no to the alternative; the estimate, the grid and the
    // data set rely on this order.
    if (trekuniform() < 1 - run_.q)
        ++c.teller[trekuniform() < run_.p ? 0 : 1];
    else
        ++c.teller[trekuniform() < run_.a ? 2 : 3];
    if (teller_ >= run_.N) {
        eindeexperiment();
        t.einde = true;
    }
    return t;
}

void trandomresponse::maakexperiment()
{
    // A finished experiment still waiting in "Stap" counts before the next.
    if (teller_ >= run_.N) {
        ++klaar_;
        teller_ = 0;
    }
    // Also resumes a partial experiment: at 40 of 100, sixty more are questioned. The counter
    // stays at N after the last one, which ends the loop.
    do
        volgendeondervraagde();
    while (teller_ < run_.N);
    ++klaar_;
    teller_ = 0;
}

trandomresponse::tantwoord trandomresponse::volgendexperiment()
{
    // Needs a complete experiment: the reset leaves the current tally as it is, and a partial one
    // would count in klaar_ without ever getting an estimate.
    teller_ = 0;
    ++klaar_;
    return volgendeondervraagde();
}

void trandomresponse::eindeexperiment()
{
    // The counter has just reached N, so the latest tally is full and has an estimate. geschat_
    // rises here but klaar_ only when the run moves on, so geschat_ can be one ahead.
    const ext s = schatting(aantal() - 1);
    som_ += s;
    kwadratensom_ += s * s;
    if (s < min_)
        min_ = s;
    if (s > max_)
        max_ = s;
    ++geschat_;
}

ext trandomresponse::schatting(int32_t i) const
{
    if (i < 0 || i >= aantal())
        return ontbrekend;
    const auto& c = tellingen_[i].teller;
    if (static_cast<int64_t>(c[0]) + c[1] + c[2] + c[3] != run_.N)
        return ontbrekend;
    // Solves Y / N = (1 - q) p + q a for p: with the default q and a, 53 yes answers of 100 give
    // (0.53 - 0.18) / 0.7 = 0.5. Chance can push the result outside 0..1: 10 yes answers give
    // about -0.11.
    const ext Y = static_cast<ext>(c[0]) + c[2];
    return (Y / run_.N - run_.q * run_.a) / (1 - run_.q);
}

trandomresponse::tlabels trandomresponse::labels() const
{
    tlabels l;
    // Only complete experiments are in the sums.
    if (geschat_ == 0) {
        l.gemiddelde = l.sd = l.minimum = l.maximum = "........";
        return l;
    }
    l.gemiddelde = vastetekst(4, som_ / geschat_);
    const ext sd = berekensdinst(geschat_, som_, kwadratensom_);
    l.sd = sd == ontbrekend ? "....." : vastetekst(4, sd);
    l.minimum = vastetekst(4, min_);
    l.maximum = vastetekst(4, max_);
    return l;
}

std::string trandomresponse::geefceltekst(int32_t kolom, int32_t rij) const
{
    if (kolom < 0 || kolom > 8 || rij < 0 || rij >= rrgridrijen)
        return "";
    if (rij == 0) {
        static const char* const kop[] = {"Nr", "Ja", "Ja", "Nee", "Nee", "Ja", "Nee", "Schatting", "Afwijking"};
        return kop[kolom];
    }
    const int32_t n = aantal();
    if (rij > n)
        return "";
    // From 200 tallies on the grid shows the latest 199.
    const int32_t i = n < rrgridrijen ? rij - 1 : n - rrgridrijen + rij;
    // With 250 tallies row 1 shows number 52 and row 199 number 250. The grid puts both yes counts
    // before both no counts, hence slots 0, 2, 1, 3.
    const auto& c = tellingen_[i].teller;
    switch (kolom) {
    case 0: return std::to_string(i + 1);
    case 1: return std::to_string(c[0]);
    case 2: return std::to_string(c[2]);
    case 3: return std::to_string(c[1]);
    case 4: return std::to_string(c[3]);
    case 5: return std::to_string(c[0] + c[2]);
    case 6: return std::to_string(c[1] + c[3]);
    default: break;
    }
    const ext s = schatting(i);
    if (s == ontbrekend)
        return "";
    if (kolom == 7)
        return vastetekst(2, s);
    std::string t = vastetekst(2, s - run_.p);
    if (!t.empty() && t[0] == '-')
        t.insert(1, 1, ' ');
    return t;
}

std::string rrkoptweederegel(int32_t kolom)
{
    static const char* const r2[] = {"", "echt", "altern.", "echt", "altern.", "totaal", "totaal", "", ""};
    return kolom >= 0 && kolom <= 8 ? r2[kolom] : "";
}

std::unique_ptr<tsetup> trandomresponse::maaksetup() const
{
    auto s = std::make_unique<tsetup>();
    tvarlist& vars = *s->variabelen;
    static const char* const namen[] = {"Ja echt",    "Ja alt.",    "Nee echt",  "Nee alt.",
                                        "Ja Totaal", "Nee Totaal", "Schatting", "Afwijking"};
    for (int j = 0; j < 8; ++j) {
        tvariabele* v = vars.voegtoe(namen[j], j < 6 ? soortgeheel : soortreal);
        if (j >= 6)
            v->decimalen = 3;
    }
    s->maaklegerecord();
    s->personen->reserve(tellingen_.size());
    tgegrecord& w = *s->waarde;
    for (int32_t i = 0; i < aantal(); ++i) {
        const auto& c = tellingen_[i].teller;
        const int32_t gehelen[] = {c[0], c[2], c[1], c[3], c[0] + c[2], c[1] + c[3]};
        tpersoon* r = s->voegrecordtoe();
        for (int j = 0; j < 6; ++j) {
            w.intwaarde = gehelen[j];
            s->zetwaarde(*vars[j], *r, w);
        }
        const ext sch = schatting(i);
        w.realwaarde = sch;
        s->zetwaarde(*vars[6], *r, w);
        // The marker for a missing estimate is passed on as it is; subtracting p would turn it
        // into an ordinary number.
        w.realwaarde = sch == ontbrekend ? ontbrekend : sch - run_.p;
        s->zetwaarde(*vars[7], *r, w);
    }
    return s;
}
