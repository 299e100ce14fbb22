#pragma once
// The data sets of the regression tests. The main fixture has twelve
// usable pairs (one with Y <= 0, three with X <= 0), an excluded record
// with wild values, a record without X and one without Y; the reference
// values are those of tests/data/regressie/referentie.py.
#include <memory>
#include <vector>

#include "core/setup.h"
#include "modules/regression/puntenwolk.h"
#include "tests/core/datasetbouwer.h"

namespace regressiedata {

inline const std::vector<ext> X = {-2, -1, 0.5L, 1, 2, 3, 4, 5, 6, 7.5L, 8, 9};
inline const std::vector<ext> Y = {3.1L, 2.0L, -0.5L, 1.2L, 2.9L, 4.1L, 6.3L, 8.8L, 12.0L, 17.5L, 19.1L, 25.3L};

struct Data {
    std::unique_ptr<tsetup> eigen = std::make_unique<tsetup>();
    tsetup& d = *eigen;
    tvariabele* x = bouwer::voegtoe(d, "lengte", soortreal);
    tvariabele* y = bouwer::voegtoe(d, "gewicht", soortreal);
    // Alternates a, b over the usable pairs (a at the even positions).
    tvariabele* groep = bouwer::categorie(d, "groep", {"a", "b"});
    tvariabele* klas = bouwer::categorie(d, "klas", {"k1", "k2", "k3"});

    Data()
    {
        voeg(100, -40, 1, 1)->meetellen = false;
        for (size_t i = 0; i < X.size(); ++i)
            voeg(X[i], Y[i], int32_t(i % 2 + 1), int32_t(i % 3 + 1));
        voeg(ontbrekend, 5, 1, 1);
        voeg(5, ontbrekend, 2, 2);
    }
    tpersoon* voeg(ext a, ext b, int32_t g, int32_t k)
    {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(bouwer::o(x), a);
        p->zetreal(bouwer::o(y), b);
        p->zetint(bouwer::o(groep), g);
        p->zetint(bouwer::o(klas), k);
        return p;
    }
};

// A data set of two real variables from the pairs.
struct Paren {
    std::unique_ptr<tsetup> eigen = std::make_unique<tsetup>();
    tsetup& d = *eigen;
    tvariabele* x = bouwer::voegtoe(d, "x", soortreal);
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);

    Paren(const std::vector<ext>& xs, const std::vector<ext>& ys)
    {
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
            tpersoon* p = d.voegrecordtoe();
            p->zetreal(bouwer::o(x), xs[i]);
            p->zetreal(bouwer::o(y), ys[i]);
        }
    }
};

// The scatter plot's model on a data set with every model fitted.
inline void vul(tpuntenwolk& w, tsetup& d, tvariabele* x, tvariabele* y)
{
    w.setup = &d;
    w.X = x;
    w.Y = y;
    w.maakgroepen();
    w.bepaalextremen();
    w.berekenalles();
}

} // namespace regressiedata
