/*
 * Supplies two fixed series of measurements and two structs that load them into a tsetup of their
 * own when constructed. The group of a value is not stored beside it but worked out from its
 * index, so the order and length of each series are part of the data. A constructor creates the
 * variables first, then adds one record per value, and determines the extremes of the length
 * variable once the records are filled.
 */
#pragma once
// Two published data sets for the picture tests and screenshots: the sepal
// lengths of Anderson's irises by species (Fisher 1936) and the tooth growth
// of guinea pigs by supplement and dose (Crampton 1947), as R ships them
// (datasets::iris, datasets::ToothGrowth).
#include <vector>

#include "core/setup.h"
#include "tests/charts/test_diagramhulp.h"

namespace diagramtest {

inline const std::vector<ext> irislengte = {
    5.1, 4.9, 4.7, 4.6, 5,   5.4, 4.6, 5,   4.4, 4.9, 5.4, 4.8, 4.8, 4.3, 5.8, 5.7, 5.4, 5.1, 5.7, 5.1, 5.4, 5.1,
    4.6, 5.1, 4.8, 5,   5,   5.2, 5.2, 4.7, 4.8, 5.4, 5.2, 5.5, 4.9, 5,   5.5, 4.9, 4.4, 5.1, 5,   4.5, 4.4, 5,
    5.1, 4.8, 5.1, 4.6, 5.3, 5,   7,   6.4, 6.9, 5.5, 6.5, 5.7, 6.3, 4.9, 6.6, 5.2, 5,   5.9, 6,   6.1, 5.6, 6.7,
    5.6, 5.8, 6.2, 5.6, 5.9, 6.1, 6.3, 6.1, 6.4, 6.6, 6.8, 6.7, 6,   5.7, 5.5, 5.5, 5.8, 6,   5.4, 6,   6.7, 6.3,
    5.6, 5.5, 5.5, 6.1, 5.8, 5,   5.6, 5.7, 5.7, 6.2, 5.1, 5.7, 6.3, 5.8, 7.1, 6.3, 6.5, 7.6, 4.9, 7.3, 6.7, 7.2,
    6.5, 6.4, 6.8, 5.7, 5.8, 6.4, 6.5, 7.7, 7.7, 6,   6.9, 5.6, 7.7, 6.3, 6.7, 7.2, 6.2, 6.1, 6.4, 7.2, 7.4, 7.9,
    6.4, 6.3, 6.1, 7.7, 6.3, 6.4, 6,   6.9, 6.7, 6.9, 5.8, 6.8, 6.7, 6.7, 6.3, 6.5, 6.2, 5.9};

inline const std::vector<ext> tandlengte = {
    4.2,  11.5, 7.3,  5.8,  6.4,  10,   11.2, 11.2, 5.2,  7,    16.5, 16.5, 15.2, 17.3, 22.5,
    17.3, 13.6, 14.5, 18.8, 15.5, 23.6, 18.5, 33.9, 25.5, 26.4, 32.5, 26.7, 21.5, 23.3, 29.5,
    15.2, 21.5, 17.6, 9.7,  14.5, 10,   8.2,  9.4,  16.5, 9.7,  19.7, 23.3, 23.6, 26.4, 20,
    25.2, 25.8, 21.2, 14.5, 27.3, 25.5, 26.4, 22.4, 24.5, 24.8, 30.9, 26.4, 27.3, 29.4, 23};

struct irisset {
    tsetup d;
    tvariabele* lengte = nullptr;
    tvariabele* soort = nullptr;
    irisset()
    {
        lengte = bouwer::voegtoe(d, "kelkbladlengte", soortreal);
        lengte->decimalen = 1;
        lengte->commentaar = "cm, irissen van Anderson";
        soort = bouwer::categorie(d, "soort", {"setosa", "versicolor", "virginica"});
        for (size_t i = 0; i < irislengte.size(); ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetreal(bouwer::o(lengte), irislengte[i]);
            // Index 0 to 49 gives code 1, 50 to 99 code 2 and 100 to 149 code 3, as the labels
            // count from 1; index 75 gives 75 / 50 + 1 = 2, versicolor.
            p->zetint(bouwer::o(soort), int32_t(i / 50 + 1));
        }
        d.bepaalextremen(*lengte);
    }
};

struct tandset {
    tsetup d;
    tvariabele* lengte = nullptr;
    tvariabele* supplement = nullptr;
    tvariabele* dosis = nullptr;
    tandset()
    {
        lengte = bouwer::voegtoe(d, "tandlengte", soortreal);
        lengte->decimalen = 1;
        supplement = bouwer::categorie(d, "supplement", {"OJ", "VC"});
        dosis = bouwer::categorie(d, "dosis", {"0,5 mg", "1 mg", "2 mg"});
        for (size_t i = 0; i < tandlengte.size(); ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetreal(bouwer::o(lengte), tandlengte[i]);
            // The first thirty values belong to VC, which is the second label, so their code is 2.
            p->zetint(bouwer::o(supplement), i < 30 ? 2 : 1);
            // Doses run in blocks of ten within each supplement: index 45 leaves 15 after % 30,
            // and 15 / 10 + 1 = 2 stands for 1 mg.
            p->zetint(bouwer::o(dosis), int32_t(i % 30 / 10 + 1));
        }
        d.bepaalextremen(*lengte);
    }
};

} // namespace diagramtest
