#pragma once
// The balanced one-way fixture of the analysis-of-variance tests, with two
// more factors beside it.
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analyses/anovagroepen.h"
#include "core/setup.h"
#include "tests/core/datasetbouwer.h"

// Five values in each of classes 1..3 of `g`; `h` alternates 1, 2 over the
// records and `s` changes every three.
inline void anovagebalanceerd(tsetup& d, tvariabele* g, tvariabele* h, tvariabele* y, tvariabele* s)
{
    const std::vector<std::pair<int, std::vector<ext>>> data = {
        {1, {12, 15, 11, 15, 13}}, {2, {18, 15, 17, 20, 19}}, {3, {14, 16, 13, 15, 12}}};
    int t = 0;
    for (const auto& [klasse, waarden] : data)
        for (const ext w : waarden) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(g), klasse);
            p->zetint(bouwer::o(h), 1 + t % 2);
            p->zetreal(bouwer::o(y), w);
            p->zetint(bouwer::o(s), 1 + (t / 3) % 2);
            ++t;
        }
}

// A grouping `g` with one class more than an analysis of variance compares
// and a real `y`, no records yet.
struct tteveelgroepen {
    tvariabele *g, *y;
    explicit tteveelgroepen(tsetup& d)
    {
        std::vector<std::string> labels;
        for (int i = 0; i <= maxanovagroepen; ++i)
            labels.push_back("L" + std::to_string(i));
        g = bouwer::categorie(d, "g", labels);
        y = bouwer::voegtoe(d, "y", soortreal);
    }
};

// The fixture on its own data set: a categorical grouping g (A, B, C, D; D
// never used), a second factor h (x, y), a real dependent y and a split
// variable s (links, rechts), the balanced records and two that take no
// part: one excluded, one of group `zonderwaarde` without a dependent value.
struct tanovagegevens {
    tsetup d;
    tvariabele *g, *h, *y, *s;

    explicit tanovagegevens(int32_t zonderwaarde)
    {
        g = bouwer::categorie(d, "g", {"A", "B", "C", "D"});
        h = bouwer::categorie(d, "h", {"x", "y"});
        y = bouwer::voegtoe(d, "y", soortreal);
        s = bouwer::categorie(d, "s", {"links", "rechts"});
        anovagebalanceerd(d, g, h, y, s);
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), 1);
        p->zetreal(bouwer::o(y), 1000);
        p->meetellen = false;
        p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), zonderwaarde);
        p->zetreal(bouwer::o(y), ontbrekend);
    }
};

// Everything of the user's split that an analysis or its window could
// disturb, to compare before and after.
struct tanovasplitsing {
    bool gesplitst, statgeldig1, statgeldig2;
    const tindeling* splitsing1;
    const tindeling* splitsing2;
    const tvariabele* variabele1;
    std::vector<std::string> titels;
    int32_t aantal1, aantal2, aantalgroepen;
    std::vector<int32_t> aantallen;
    std::vector<std::array<int32_t, 3>> groepen;

    explicit tanovasplitsing(const tsetup& d)
        : gesplitst(d.gesplitst), statgeldig1(d.statgeldig1), statgeldig2(d.statgeldig2), splitsing1(d.splitsing1.get()),
          splitsing2(d.splitsing2), variabele1(d.splitsing1 ? d.splitsing1->variabele : nullptr),
          titels(d.splitsing1 ? d.splitsing1->titels : tstrings{}), aantal1(d.aantal1), aantal2(d.aantal2),
          aantalgroepen(d.aantalgroepen)
    {
        for (const auto& st : d.groepstat1)
            aantallen.push_back(st->aantal);
        for (const auto& p : d.personen->items())
            groepen.push_back({p->groep1, p->groep2, p->groepnummer});
    }
    bool operator==(const tanovasplitsing&) const = default;
};
