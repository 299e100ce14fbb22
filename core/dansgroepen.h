#pragma once
// Per-group counts and five-number summaries of the dancing-samples window:
// one holder per group of a population, copied for every new set of samples.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"

class tindeling;
class tpersoon;

class ttelgeg {
public:
    ext minimum = 0;
    ext maximum = 0;
    ext mediaan = 0;
    ext kwartiel1 = 0;
    ext kwartiel3 = 0;
    int32_t aantal = 0;
    int32_t eerste = 0;
    int32_t laatste = 0;
    std::vector<int32_t> tellers;
    // The group's records (not owned); none in a copy.
    std::unique_ptr<std::vector<tpersoon*>> lijst;

    explicit ttelgeg(int32_t n);
    static std::unique_ptr<ttelgeg> Createkopie(const ttelgeg& bron);

    void schud();
    // Counts and describes the entries eerste..laatste of a list sorted on
    // `steekproefwaarde`; `hoogste` takes in the largest counter.
    void bereken(const std::vector<tpersoon*>& records, int32_t eerste, int32_t& hoogste, const tindeling& d,
                 int32_t laatste);
};

class ttelgegmat {
public:
    std::vector<std::unique_ptr<ttelgeg>> groepen;

    ttelgegmat() = default;
    static std::unique_ptr<ttelgegmat> Createkopie(const ttelgegmat& bron);
};
