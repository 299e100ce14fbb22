// Names of the subgroups of a split data set, in the group numbering
// g1 * N2 + g2, and one statistics block per subgroup.
#include "core/setup.h"

namespace {
const std::string* titelvan(const tindeling* d, int64_t i)
{
    if (!d || i < 0 || i >= static_cast<int64_t>(d->titels.size()))
        return nullptr;
    return &d->titels[static_cast<size_t>(i)];
}
} // namespace

void tsetup::geefgroepnaam(int n, std::string& naam) const
{
    naam.clear();
    if (!gesplitst)
        return;
    const int64_t g = static_cast<int64_t>(n) - 1;
    if (!heeftsplitsing2()) {
        if (const std::string* t = titelvan(splitsing1.get(), g))
            naam = *t;
        return;
    }
    // Without titles of the second split there are no groups to name.
    const int64_t n2 = static_cast<int64_t>(splitsing2->titels.size());
    if (n2 == 0 || g < 0)
        return;
    const std::string* t1 = titelvan(splitsing1.get(), g / n2);
    const std::string* t2 = titelvan(splitsing2, g % n2);
    if (t1 && t2)
        naam = *t1 + "_" + *t2;
}

void tsetup::geefgroepnaamveelgraf(int groep, std::string& titel) const
{
    titel.clear();
    const int64_t g = groep;
    if (heeftsplitsing2()) {
        const int64_t n2 = static_cast<int64_t>(splitsing2->titels.size());
        if (n2 == 0 || g < 0)
            return;
        const std::string* t1 = titelvan(splitsing1.get(), g / n2);
        const std::string* t2 = titelvan(splitsing2, g % n2);
        if (t1 && t2)
            titel = *t1 + " " + *t2;
    } else if (const std::string* t = titelvan(splitsing1.get(), g)) {
        titel = *t;
    }
}

void tsetup::maakbesstatsteekproeven(tbesstatlijst& blokken, tvariabele* v)
{
    blokken.clear();
    const tsetup& s = huidigesetup ? *huidigesetup : *this;
    auto blok = [&](const std::string& t, tvariabele* v2) {
        auto b = std::make_unique<tbesstat>();
        b->variabele = v;
        b->variabele2 = v2;
        blokken.push_back({t, std::move(b)});
    };
    if (!s.gesplitst || !s.splitsing1) {
        blok(v ? v->naam : std::string(), nullptr);
    } else if (s.heeftsplitsing2()) {
        for (const auto& t1 : s.splitsing1->titels)
            for (const auto& t2 : s.splitsing2->titels)
                blok(t1 + " " + t2, s.splitsing2->variabele);
    } else {
        for (const auto& t1 : s.splitsing1->titels)
            blok(t1, nullptr);
    }
}
