#pragma once
// What the bootstrap and randomisation benchmarks share: a run of resamples
// taken in untimed, and the distribution picture painted with its slider.
#include <benchmark/benchmark.h>

#include "core/toeval.h"
#include "modules/resampling/bootrun.h"
#include "modules/resampling/boottekening.h"
#include "platform/canvas.h"

// `aantal` resamples on seed 2, each drawn and taken into `run` by
// `neemeen`; all of them shown.
template <class N>
void benchvulrun(tbootrun& run, int aantal, N neemeen)
{
    {
        const tvastzaad vast(2);
        for (int i = 0; i < aantal; ++i)
            neemeen();
    }
    run.getoond = run.aantalresamples;
}

// Each iteration paints the distribution through `teken(beeld, schuif,
// indeling)`, the slider shown.
template <class T>
void benchverdelingtekenen(benchmark::State& state, T teken)
{
    TBitmap beeld;
    tbootschuif schuif;
    schuif.getoond = true;
    tbootverdelingsindeling ind;
    for (auto _ : state) {
        teken(beeld, schuif, ind);
        benchmark::DoNotOptimize(beeld.Image().constBits());
    }
}
