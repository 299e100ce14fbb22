// Counts per class and five-number summaries per group of a population, for
// the dancing-samples window.
#include "core/dansgroepen.h"

#include <algorithm>
#include <cmath>

#include "core/setup.h"
#include "core/statistiek.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "core/profile/instelobject.h"

namespace {
// Nudge so that a value on a class boundary counts in the class above it.
constexpr ext grensduw = 1e-10L;
} // namespace

ttelgeg::ttelgeg(int32_t n)
    : tellers(static_cast<size_t>(std::max<int32_t>(0, n)), 0), lijst(std::make_unique<std::vector<tpersoon*>>())
{
}

// Copies the numbers and counters but resets lijst to null, where a new holder has an empty list.
// schud tests for that null, so shuffling a copy does nothing.
std::unique_ptr<ttelgeg> ttelgeg::Createkopie(const ttelgeg& bron)
{
    auto k = std::make_unique<ttelgeg>(0);
    k->minimum = bron.minimum;
    k->maximum = bron.maximum;
    k->mediaan = bron.mediaan;
    k->kwartiel1 = bron.kwartiel1;
    k->kwartiel3 = bron.kwartiel3;
    k->aantal = bron.aantal;
    k->eerste = bron.eerste;
    k->laatste = bron.laatste;
    k->tellers = bron.tellers;
    k->lijst.reset();
    return k;
}

std::unique_ptr<ttelgegmat> ttelgegmat::Createkopie(const ttelgegmat& bron)
{
    auto k = std::make_unique<ttelgegmat>();
    k->groepen.reserve(bron.groepen.size());
    // An absent holder stays absent at its own index, because vulpopulatie finds holders by group
    // number.
    for (const auto& g : bron.groepen)
        k->groepen.push_back(g ? ttelgeg::Createkopie(*g) : nullptr);
    return k;
}

void ttelgeg::schud()
{
    // Without this test an empty list would let the unsigned size() - 1 wrap round to a huge
    // index.
    if (!lijst || lijst->size() < 2)
        return;
    // Runs from the end to the front and swaps place i with a drawn place among the first i + 1,
    // so a place already passed is not touched again.
    for (size_t i = lijst->size() - 1; i >= 1; --i) {
        const size_t j = trekgeheel(static_cast<uint32_t>(i + 1));
        std::swap((*lijst)[i], (*lijst)[j]);
    }
}

// Raises hoogste but does not reset it, so one variable can collect the largest counter over
// several groups. For a category variable the method counts labels and returns early, leaving the
// quartiles and extremes as they were.
void ttelgeg::bereken(const std::vector<tpersoon*>& records, int32_t f, int32_t& hoogste, const tindeling& d,
                      int32_t l)
{
    eerste = f;
    laatste = l;
    // A slice outside the list counts as empty.
    const bool geldig = f >= 0 && l >= f && static_cast<size_t>(l) < records.size();
    aantal = geldig ? l - f + 1 : 0;
    std::fill(tellers.begin(), tellers.end(), 0);
    auto V = [&](int64_t k) -> ext { return records[static_cast<size_t>(k)]->steekproefwaarde; };
    auto neemhoogste = [&] {
        for (const int32_t t : tellers)
            hoogste = std::max(hoogste, t);
    };
    const tvariabele* v = d.variabele;
    if (v && v->soort == soortcategorie) {
        const auto& labels = d.labels->items();
        for (int64_t k = f; geldig && k <= l; ++k) {
            tpersoon& p = *records[static_cast<size_t>(k)];
            const int32_t w = p.geefint(v->positie - 1);
            for (size_t i = 0; i < labels.size(); ++i)
                if (labels[i]->waarde == w) {
                    if (i < tellers.size())
                        ++tellers[i];
                    // The record's value becomes the index of its label, even when there is no
                    // counter for that index. A record whose code matches no label keeps the value
                    // it had.
                    p.steekproefwaarde = static_cast<ext>(i);
                    break;
                }
        }
        neemhoogste();
        return;
    }
    const ext start = d.vast->start, breedte = d.vast->breedte;
    // Without a usable start and width nothing is counted.
    const bool klassen = start != ontbrekend && std::isfinite(start) && breedte != ontbrekend && breedte > 0 &&
                         std::isfinite(breedte);
    for (int64_t k = f; geldig && klassen && k <= l; ++k) {
        // With start 10 and width 5 a value of 20 gives just over 2 and counts in class 2. The
        // range test is done on the real number, before the cast, because casting a negative or
        // too large value to an index is undefined.
        const ext q = (V(k) - start) / breedte + grensduw;
        // Below the start the class would be negative: not counted.
        if (q >= 0 && q < static_cast<ext>(tellers.size()))
            ++tellers[static_cast<size_t>(q)];
    }
    neemhoogste();
    if (aantal == 0) {
        mediaan = kwartiel1 = kwartiel3 = minimum = maximum = ontbrekend;
        return;
    }
    // The slice is sorted in ascending order, so its ends are the extremes.
    minimum = V(f);
    maximum = V(l);
    if (aantal == 1) {
        kwartiel1 = mediaan = kwartiel3 = V(f);
    } else if (aantal == 2) {
        // Two values serve as the quartiles themselves: 4 and 10 give a median of 7.
        kwartiel1 = V(f);
        kwartiel3 = V(l);
        mediaan = (V(f) + V(l)) / 2;
    } else {
        berekenkwartielen(V, f, l, actiefprofiel->selbol_kwartned, mediaan, kwartiel1, kwartiel3);
    }
}

// Sorting on group and then on value makes each group one contiguous ascending slice, which is
// what ttelgeg::bereken expects.
void tsetup::vulpopulatie(ttelgegmat& groepen, const tindeling& d, int32_t& hoogste, std::vector<tpersoon*>& records,
                          ext& hoogstefractie)
{
    records.clear();
    for (const auto& p : personen->items())
        if (p->meetellen && p->groepnummer != ontbrekendint)
            records.push_back(p.get());
    std::stable_sort(records.begin(), records.end(), [](const tpersoon* a, const tpersoon* b) {
        return a->groepnummer != b->groepnummer ? a->groepnummer < b->groepnummer
                                                : a->steekproefwaarde < b->steekproefwaarde;
    });
    hoogste = 0;
    auto houder = [&](int64_t g) -> ttelgeg* {
        return g >= 0 && g < static_cast<int64_t>(groepen.groepen.size()) ? groepen.groepen[static_cast<size_t>(g)].get()
                                                                          : nullptr;
    };
    auto bereken = [&](int64_t g, int64_t f, int64_t l) {
        // A group number without a holder (a stale split) is left out.
        if (ttelgeg* h = houder(g))
            h->bereken(records, static_cast<int32_t>(f), hoogste, d, static_cast<int32_t>(l));
    };
    // Whether to split is asked of the current data set when there is one, not of the set whose
    // records are counted.
    const tsetup& huidig = huidigesetup ? *huidigesetup : *this;
    const int64_t n = static_cast<int64_t>(records.size());
    if (huidig.gesplitst) {
        // Starting at group 0 means that groups 1, 1, 2 first give group 0 the slice 0..-1, which
        // empties its holder, then group 1 the slice 0..1.
        int64_t vorige = 0, begin = 0;
        for (int64_t i = 0; i < n; ++i) {
            const int32_t g = records[static_cast<size_t>(i)]->groepnummer;
            if (g != vorige) {
                bereken(vorige, begin, i - 1);
                vorige = g;
                begin = i;
            }
        }
        // The loop closes a group when the next one begins, so the last is still open here.
        bereken(vorige, begin, n - 1);
    } else {
        bereken(0, 0, n - 1);
    }
    hoogstefractie = 0;
    for (const auto& h : groepen.groepen) {
        if (!h || h->aantal <= 0)
            continue;
        const int32_t m = h->tellers.empty() ? 0 : *std::max_element(h->tellers.begin(), h->tellers.end());
        // A largest counter of 6 among 20 records gives 0.3. The divisor includes records that
        // fell in no class.
        hoogstefractie = std::max(hoogstefractie, static_cast<ext>(m) / h->aantal);
    }
}
