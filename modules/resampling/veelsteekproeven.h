#pragma once
// Many samples without replacement from one data set: drawing a sample by
// marking records in place, and the data set of sample statistics that the
// many-samples window hands to the data sheet.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/setup.h"
#include "core/toeval.h"

// Marks a sample of n of the N records record(0..N-1) through their included
// flag: exactly n end marked. Only the smaller side is drawn at random: at
// most half the records are picked one by one, otherwise the ones left out
// are. `weglatenbijhelft`: with n equal to N div 2 the ones left out are
// drawn (the dancing scatterplots do so), else the ones picked.
template <class R>
void markeersteekproef(R&& record, int32_t N, int32_t n, bool weglatenbijhelft = false)
{
    if (N <= 0)
        return;
    n = n < 0 ? 0 : (n > N ? N : n);
    const bool weglaten = weglatenbijhelft ? n >= N / 2 : n > N / 2;
    const uint32_t u = static_cast<uint32_t>(N);
    for (int32_t j = 0; j < N; ++j)
        record(j).meetellen = weglaten;
    for (int32_t k = weglaten ? N - n : n; k > 0;) {
        tpersoon& p = record(static_cast<int32_t>(trekgeheel(u)));
        if (p.meetellen == weglaten) {
            p.meetellen = !weglaten;
            --k;
        }
    }
}

// The statistics of the list "Uitvoer", in the order of its items and of the
// columns they make.
enum tsteekproefkenmerk : int {
    kenmerkgemiddelde,
    kenmerkmediaan,
    kenmerkminimum,
    kenmerkmaximum,
    kenmerkq1,
    kenmerkq3,
    kenmerkiqr,
    kenmerksd,
    kenmerkvar,
    kenmerkverschil,
    kenmerkaantal,
    kenmerksom,
    aantalsteekproefkenmerken
};
using tsteekproefkeuzes = std::array<bool, aantalsteekproefkenmerken>;

// The caption of the statistic's item in the list.
const char* steekproefkenmerktekst(int kenmerk);

// The sample size first proposed for a population of N records.
int32_t voorgesteldeomvang(int32_t N);

struct tveelsteekproefvraag {
    std::vector<tvariabele*> variabelen;  // of the population, in the order of the list
    tsteekproefkeuzes keuzes{};
    int32_t omvang = 1;
    int32_t aantal = 100;
};

// One record per sample with the chosen statistics of every variable, per
// subgroup when the population is split (the subgroup's name appended to
// every column name). A sample without values of a variable leaves its cells
// missing. The population's included flags are as they were afterwards.
std::unique_ptr<tsetup> maakveelsteekproeven(tsetup& populatie, const tveelsteekproefvraag& vraag);
