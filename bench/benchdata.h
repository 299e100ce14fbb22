#pragma once
// What the benchmarks over large data sets share: their own number stream,
// the labels and divisions of the variables, and the plain sort they are
// measured against.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ext80.h"
#include "core/fileio.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "core/variabele.h"

// A plain linear congruential generator, so the data do not move when the
// program's generator or its seed handling changes.
struct benchreeks {
    uint32_t s;

    uint32_t volgende() { return s = s * 134775813u + 1; }
    // A fraction in [0, 1).
    ext fractie() { return static_cast<ext>(volgende()) / 4294967296.0L; }
    // A value in [0, 100) on a grid of 0.001: many ties, as measured data have.
    ext duizendsten() { return std::round(fractie() * 100000) / 1000; }
    // A code 1 .. n, from the high bits.
    int32_t code(int32_t n) { return static_cast<int32_t>((static_cast<uint64_t>(volgende()) * static_cast<uint64_t>(n)) >> 32) + 1; }
};

// Labels 1 .. n named `voorvoegsel` and the code.
inline void benchlabels(tvariabele& v, int32_t n, const std::string& voorvoegsel)
{
    for (int32_t k = 1; k <= n; ++k)
        v.indeling->labels->voegtoe(k, voorvoegsel + std::to_string(k));
}

// The ten variables of the large data files.
inline constexpr uint16_t benchsoorten[10] = {soortgeheel, soortreal, soortcategorie, soortgeheel, soortreal,
                                              soortcategorie, soortgeheel, soortreal, soortcategorie, soortreal};

// `aantal` records, every cell in turn from one stream: reals in [0, 100),
// the other kinds a code 0 .. 6.
inline void benchvulrecords(tsetup& d, int aantal)
{
    benchreeks reeks{12345};
    d.personen->reserve(aantal);
    for (int r = 0; r < aantal; ++r) {
        tpersoon* p = d.voegrecordtoe();
        for (const auto& v : d.variabelen->items()) {
            const uint32_t x = reeks.volgende();
            if (v->soort == soortreal)
                p->zetreal(v->positie - 1, static_cast<ext>(x) / 4294967296.0L * 100);
            else
                p->zetint(v->positie - 1, static_cast<int32_t>(x % 7));
        }
    }
}

// `aantal` records of the real `x` and the category `c`: `trek(reeks)` gives
// each record's value and code, in the order it draws them. The values are
// kept in `reals` as well, for the plain loops measured against them.
template <class Trek>
void benchvulrealcode(tsetup& d, const tvariabele& x, const tvariabele& c, int aantal, benchreeks reeks, Trek trek,
                      std::vector<ext>& reals)
{
    d.personen->reserve(aantal);
    for (int r = 0; r < aantal; ++r) {
        tpersoon* p = d.voegrecordtoe();
        const auto [w, k] = trek(reeks);
        p->zetreal(x.positie - 1, w);
        p->zetint(c.positie - 1, k);
        reals.push_back(w);
    }
}

// `d` written as a data file named `naam`; returns its size in bytes.
inline size_t benchbewaar(tsetup& d, const std::string& naam)
{
    MemoryStream s;
    d.schrijf(s);
    schrijfbestand(naam, s);
    return s.size();
}

// Each iteration reads the data file `naam`, which holds `aantal` records.
inline void benchleesdatabestand(benchmark::State& st, const std::string& naam, int aantal)
{
    for (auto _ : st) {
        auto d = tsetup::Createuitbestand(naam);
        if (d->personen->Count() != aantal)
            st.SkipWithError("onvolledig gelezen");
        benchmark::DoNotOptimize(d.get());
    }
}

// The division a window makes of `v` when it is chosen: a copy of its own,
// with the titles made.
inline std::unique_ptr<tindeling> benchindeling(tvariabele& v)
{
    std::unique_ptr<tindeling> d = tindeling::Createkopie(*v.indeling);
    d->variabele = &v;
    d->maaktitels();
    return d;
}

// The baseline: a copy of `bron` sorted with std::sort, each iteration.
inline void benchkalesort(benchmark::State& st, const std::vector<ext>& bron)
{
    for (auto _ : st) {
        std::vector<ext> w(bron);
        std::sort(w.begin(), w.end());
        benchmark::DoNotOptimize(w.data());
    }
}
