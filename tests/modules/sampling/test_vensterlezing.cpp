// The two-populations and yes-no sampling windows keep their document when a
// file is refused: the kind's message once, the data, name and picture kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "modules/sampling/distsampling.h"
#include "modules/sampling/janeedocument.h"
#include "modules/sampling/ui/sampling2form.h"
#include "modules/sampling/ui/samplingpropform.h"
#include "output/ui/bestandsdialogen.h"
#include "tests/core/testloper.h"
#include "tests/vensterleesgevallen.h"

namespace {

// The open button, answered with `pad`: true when another document came.
template <class F, class D>
bool svopen(F& f, const D* (*huidig)(F&), const std::string& pad)
{
    const D* voor = huidig(f);
    zetbestandsantwoord([&](tbestandsdialoog& d) {
        d.FileName = pad;
        return true;
    });
    f.BitBtn9Click();
    zetbestandsantwoord(nullptr);
    return huidig(f) != voor;
}

} // namespace

TEST(Vensterlezing, TwoPopulations)
{
    std::unique_ptr<tdistsampling> oud = std::move(sampling2doc);
    {
        ttestklok klok;
        tsampling2timers t;
        t.timer1 = std::make_unique<ttesttikbron>();
        t.timer2 = std::make_unique<ttesttikbron>();
        t.klok = &klok;
        Tsampling2Form f(nullptr, std::move(t));
        f.resize(1300, 740);
        f.prepareform();
        f.show();
        tdistsampling goed;
        goed.omvang1 = 9;
        goed.proportie1 = 0.45L;
        toetsvensterleesgevallen(
            {.naam = "proef.sample2",
             .goed = geschrevenbytes(goed),
             .lees = {},
             .versie = 5,
             .bijnieuwer = tleessoort::waarschuwing,
             .beschadigd = "Het bestand proef.sample2 is beschadigd of is geen steekproevenbestand; het is niet gelezen",
             .beschadig = [](auto& b) { zeti32op(b, 4, 10); },
             .anderesoort = geschrevenbytes(tprop())},
            {.venster = &f,
             .open = [&](const std::string& p) {
                 return svopen<Tsampling2Form, tdistsampling>(
                     f, [](Tsampling2Form&) -> const tdistsampling* { return sampling2doc.get(); }, p);
             },
             .document = [] { return geschrevenbytes(*sampling2doc); },
             .rest = [&] { return sampling2doc->bestandsnaam + "|" + f.SaveDialog1.FileName; }});
    }
    sampling2doc = std::move(oud);
}

TEST(Vensterlezing, YesNoProportion)
{
    ttestklok klok;
    tsamplingproptimers t;
    t.timer1 = std::make_unique<ttesttikbron>();
    t.timer2 = std::make_unique<ttesttikbron>();
    t.timer3 = std::make_unique<ttesttikbron>();
    t.klok = &klok;
    TsamplingpropForm f(nullptr, std::move(t));
    f.resize(1300, 740);
    f.prepareform();
    f.show();
    tprop goed;
    goed.steekproefomvang = 50;
    goed.nulhypothese = 0.4L;
    toetsvensterleesgevallen(
        {.naam = "proef.prop",
         .goed = geschrevenbytes(goed),
         .lees = {},
         .versie = 3,
         .bijnieuwer = tleessoort::waarschuwing,
         .beschadigd = "Het bestand proef.prop is beschadigd of is geen ja-nee steekproevenbestand; het is niet gelezen",
         .beschadig = [](auto& b) { zeti32op(b, 21, 0); },
         .anderesoort = geschrevenbytes(tdistsampling()),
         .anderesoortnieuwer = true},
        {.venster = &f,
         .open = [&](const std::string& p) {
             return svopen<TsamplingpropForm, tprop>(
                 f, [](TsamplingpropForm& g) -> const tprop* { return &g.propdoc(); }, p);
         },
         .document = [&] { return geschrevenbytes(f.propdoc()); },
         .rest = [&] { return f.propdoc().bestandsnaam + "|" + f.SaveDialog1.FileName; }});
}
