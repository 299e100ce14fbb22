#pragma once
// The random-generator window as its window and screenshot tests make it.
#include <memory>

#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "formula/simulatie.h"
#include "modules/generators/ui/toevalform.h"
#include "tests/core/testloper.h"

// The settings profile while the test lives, with "1000" samples offered;
// the previous profile back after. By default every statistics box is
// allowed; `intervallen` and `normaal` allow the number of classes and the
// normal curve.
struct ttoevalprofiel {
    tinstelobject profiel;
    tinstelobject* oud = actiefprofiel;
    explicit ttoevalprofiel(bool statistieken = true, bool intervallen = false, bool normaal = false)
    {
        if (statistieken)
            profiel.selbol_toeval_som = profiel.selbol_toeval_gemiddelde = profiel.selbol_toeval_spreiding = true;
        profiel.selbol_sampling1000 = true;
        if (intervallen)
            profiel.selbol_toeval_aantalintervallen = true;
        if (normaal)
            profiel.selbol_toeval_normaal = true;
        actiefprofiel = &profiel;
    }
    ~ttoevalprofiel() { actiefprofiel = oud; }
    ttoevalprofiel(const ttoevalprofiel&) = delete;
    ttoevalprofiel& operator=(const ttoevalprofiel&) = delete;
};

// The window over a new experiment, on a hand-moved timer and the test
// clock, not yet prepared; the experiment goes with the window.
struct ttoevalvenster {
    ttoevalprofiel profiel;
    ttestklok klok;
    ttesttikbron* timer = new ttesttikbron;
    std::unique_ptr<Ttoevalform> f;
    explicit ttoevalvenster(bool statistieken = true, bool intervallen = false, bool normaal = false)
        : profiel(statistieken, intervallen, normaal)
    {
        toevalsimulatie.reset();
        f = std::make_unique<Ttoevalform>(nullptr, std::unique_ptr<ttikbron>(timer), &klok);
    }
    ~ttoevalvenster()
    {
        f.reset();
        toevalsimulatie.reset();
    }
    ttoevalvenster(const ttoevalvenster&) = delete;
    ttoevalvenster& operator=(const ttoevalvenster&) = delete;
    // The experiment's records so far; -1 before it has a data set.
    int records() { return f->lab->setup ? f->lab->setup->personen->Count() : -1; }
};
