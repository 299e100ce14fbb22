#include "datasheet/recordcommando.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"

void opheffenselectie(tsetup& d)
{
    for (const auto& p : d.personen->items())
        p->meetellen = true;
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
}

tbereikuitkomst verwijderbereik(tsetup& d, int van, int tot)
{
    tbereikuitkomst u;
    const int n = d.personen->Count();
    const int eerste = std::max(van, 1), laatste = std::min(tot, n);
    if (van > tot || eerste > laatste) {
        u.leeg = true;
        return u;
    }
    auto& r = d.personen->items();
    r.erase(r.begin() + (eerste - 1), r.begin() + laatste);
    u.verwijderd = laatste - eerste + 1;
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    d.gewijzigd = true;
    return u;
}

std::string meldinglegebereik(int van, int tot)
{
    return "Er zijn geen records van nummer " + std::to_string(van) + " tot en met " + std::to_string(tot) +
           ": er is niets verwijderd.";
}

int verwijderuitgesloten(tsetup& d)
{
    auto& r = d.personen->items();
    const size_t voor = r.size();
    std::erase_if(r, [](const tppnlist::ptr& p) { return !p->meetellen; });
    const int weg = static_cast<int>(voor - r.size());
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    d.gewijzigd = true;
    return weg;
}

std::string verwijdervraag(int aantal)
{
    return std::to_string(aantal) + " records zullen worden verwijderd. Doorgaan?";
}

void sorteerrecords(tsetup& d, const tvariabele& v, bool oplopend)
{
    d.sorteer(v, oplopend);
    d.gewijzigd = true;
}

int steekproefvoorstel(int omvang)
{
    if (omvang > 100)
        return 10 * static_cast<int>(std::nearbyint(omvang / 100.0));
    return std::max(omvang, 0) / 3;
}

namespace {

// Strikes out `weg` of the places 0 .. n-1, each time the one at a random
// rank among those left (trekgeheel of how many are left), and says which
// places are left. The ranks are found in a binary indexed tree (Fenwick,
// Software: Practice and Experience 24, 1994), so a large sample costs
// n log n instead of the n * weg of erasing from a list.
std::vector<char> strepenuit(int n, int weg)
{
    const size_t m = static_cast<size_t>(n);
    std::vector<int> boom(m + 1, 0);  // boom[i]: places left in (i - (i & -i), i]
    for (size_t i = 1; i <= m; ++i) {
        boom[i] += 1;
        if (const size_t j = i + (i & (~i + 1)); j <= m)
            boom[j] += boom[i];
    }
    size_t hoogstebit = 1;
    while (hoogstebit * 2 <= m)
        hoogstebit *= 2;
    std::vector<char> over(m, 1);
    for (int k = 0; k < weg; ++k) {
        // The place with `rang` places left before it.
        int rang = static_cast<int>(trekgeheel(static_cast<uint32_t>(n - k)));
        size_t plek = 0;
        for (size_t stap = hoogstebit; stap; stap /= 2)
            if (plek + stap <= m && boom[plek + stap] <= rang) {
                plek += stap;
                rang -= boom[plek];
            }
        over[plek] = 0;  // tree index plek + 1
        for (size_t i = plek + 1; i <= m; i += i & (~i + 1))
            boom[i] -= 1;
    }
    return over;
}

} // namespace

std::unique_ptr<tsetup> treksteekproef(const tsetup& bron, int n)
{
    auto s = std::make_unique<tsetup>();
    s->variabelen = tvarlist::Createkopie(*bron.variabelen);
    for (const auto& v : s->variabelen->items())
        v->origineel = nullptr;
    s->maaklegerecord();
    const auto& records = bron.personen->items();
    const int N = static_cast<int>(std::count_if(records.begin(), records.end(),
                                                 [](const tppnlist::ptr& p) { return p->meetellen; }));
    n = std::clamp(n, 0, N);
    auto neem = [&](const tpersoon& r) {
        tpersoon* k = tpersoon::Createkopie(r);
        k->variabelen = s->variabelen.get();
        k->meetellen = true;
        s->personen->Add(tppnlist::ptr(k));
    };
    if (n <= N / 2) {
        // Few: draw record indices until an available one comes up.
        std::vector<char> beschikbaar(records.size());
        for (size_t i = 0; i < records.size(); ++i)
            beschikbaar[i] = records[i]->meetellen ? 1 : 0;
        const uint32_t totaal = static_cast<uint32_t>(records.size());
        for (int k = 0; k < n; ++k) {
            uint32_t i;
            do
                i = trekgeheel(totaal);
            while (!beschikbaar[i]);
            beschikbaar[i] = 0;
            neem(*records[i]);
        }
    } else {
        // Many: of the included records in their order, the one at a random
        // place among those left is struck out N - n times; the rest is taken.
        std::vector<const tpersoon*> mee;
        mee.reserve(static_cast<size_t>(N));
        for (const auto& r : records)
            if (r->meetellen)
                mee.push_back(r.get());
        const std::vector<char> over = strepenuit(N, N - n);
        for (int i = 0; i < N; ++i)
            if (over[static_cast<size_t>(i)])
                neem(*mee[static_cast<size_t>(i)]);
    }
    s->wisextremen();
    s->gewijzigd = false;
    return s;
}

std::string steekproefcaption(int n, const tsetup& bron)
{
    const std::string naam = bron.bestandsnaam.empty() ? std::string("<Nieuw>") : bron.bestandsnaam;
    return "Steekproef : " + std::to_string(n) + " records van bestand " + naam;
}
