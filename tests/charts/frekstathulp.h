#pragma once
// A small class register for the tests of the split, the frequency table
// and the statistics grid: length (one decimal), class (A to D, D empty),
// sex and a score, with a missing class, a class outside the labels, a
// missing sex and a missing length among them.
#include <optional>

#include "core/setup.h"
#include "tests/core/datasetbouwer.h"

namespace frekstattest {

struct klasset {
    tsetup d;
    tvariabele* lengte = nullptr;
    tvariabele* klas = nullptr;
    tvariabele* geslacht = nullptr;
    tvariabele* score = nullptr;
    klasset()
    {
        lengte = bouwer::voegtoe(d, "lengte", soortreal);
        lengte->decimalen = 1;
        lengte->commentaar = "in cm";
        klas = bouwer::categorie(d, "klas", {"A", "B", "C", "D"});
        geslacht = bouwer::categorie(d, "gesl", {"m", "v"});
        score = bouwer::voegtoe(d, "score", soortgeheel);
        struct rij {
            int32_t klas, gesl;
            std::optional<double> lengte;
            int32_t score;
        };
        const int32_t mis = ontbrekendint;
        const rij rijen[] = {
            {1, 1, 150.5, 3}, {1, 2, 160.0, 5},  {1, 1, 155.2, 4},      {1, 2, 170.1, 7}, {2, 1, 165.3, 6},
            {2, 1, 172.0, 8}, {2, 2, 158.8, 5},  {2, 2, std::nullopt, 2}, {3, 1, 180.2, 9}, {mis, 1, 161.1, 5},
            {7, 2, 163.0, 1}, {3, mis, 168.4, 12}, {1, 1, 149.9, mis},
        };
        for (const rij& r : rijen) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(klas), r.klas);
            p->zetint(bouwer::o(geslacht), r.gesl);
            p->zetreal(bouwer::o(lengte), r.lengte ? ext(*r.lengte) : ontbrekend);
            p->zetint(bouwer::o(score), r.score);
        }
    }
};

} // namespace frekstattest
