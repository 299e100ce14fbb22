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

// The name of group g (from 0) of the first split, or of both splits with
// `tussen` between their titles; empty when g names no group. Without
// titles of the second split there are no groups to name.
std::string groeptitel(const tindeling* eerste, const tindeling* tweede, int64_t g, const char* tussen)
{
    if (!tweede) {
        const std::string* t = titelvan(eerste, g);
        return t ? *t : std::string();
    }
    const int64_t n2 = static_cast<int64_t>(tweede->titels.size());
    if (n2 == 0 || g < 0)
        return {};
    const std::string* t1 = titelvan(eerste, g / n2);
    const std::string* t2 = titelvan(tweede, g % n2);
    return t1 && t2 ? *t1 + tussen + *t2 : std::string();
}
} // namespace

void tsetup::geefgroepnaam(int n, std::string& naam) const
{
    naam.clear();
    if (gesplitst)
        naam = groeptitel(splitsing1.get(), heeftsplitsing2() ? splitsing2 : nullptr, static_cast<int64_t>(n) - 1, "_");
}

void tsetup::geefgroepnaamveelgraf(int groep, std::string& titel) const
{
    titel = groeptitel(splitsing1.get(), heeftsplitsing2() ? splitsing2 : nullptr, groep, " ");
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
