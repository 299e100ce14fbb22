#pragma once
// A small data set for the formula tests, and compiling and evaluating a
// formula over it in one call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setup.h"
#include "core/vars.h"
#include "formula/aggregaten.h"
#include "formula/functietabel.h"
#include "formula/interpreter.h"
#include "formula/parser.h"
#include "formula/trekkingaggregaten.h"

namespace formuletest {

// Variables x (real, index 0), n (integer, 1), c (category, 2), t (text, 3),
// m (memo, 4), mp (multipoint, 5). Four records:
//   x: 2, 4, 6, missing    n: 1, 2, missing, 5    c: 1, 2, 1, 2
// The second record is excluded from analyses.
inline std::unique_ptr<tsetup> maakproefset()
{
    auto d = std::make_unique<tsetup>();
    for (auto [naam, soort] : std::vector<std::pair<const char*, uint16_t>>{
             {"x", soortreal}, {"n", soortgeheel}, {"c", soortcategorie}, {"t", soorttekst}, {"m", soortmemo},
             {"mp", soortmultipunt}})
        d->variabelen->voegtoe(naam, soort);
    d->maaklegerecord();
    const ext xs[] = {2, 4, 6, ontbrekend};
    const int32_t ns[] = {1, 2, ontbrekendint, 5};
    const int32_t cs[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        tpersoon* p = d->voegrecordtoe();
        p->zetreal(d->variabelen->Items(0)->positie - 1, xs[i]);
        p->zetint(d->variabelen->Items(1)->positie - 1, ns[i]);
        p->zetint(d->variabelen->Items(2)->positie - 1, cs[i]);
        p->zettekst(d->variabelen->Items(3)->positie - 1, std::string("tekst"));
    }
    d->personen->Items(1)->meetellen = false;
    return d;
}

struct Vertaald {
    bool gelukt = false;
    std::string code;
    int aantal = 0;
    tconstanten constanten{};
    std::string fout;
    int32_t positie = -1;

    std::vector<int> bytes() const
    {
        std::vector<int> b;
        for (char c : code)
            b.push_back(static_cast<uint8_t>(c));
        return b;
    }
    std::vector<ext> getallen() const
    {
        return std::vector<ext>(constanten.begin() + 1, constanten.begin() + 1 + aantal);
    }
};

inline Vertaald vertaal(const std::string& tekst, const tsetup& setup)
{
    Vertaald v;
    v.gelukt = vertaalformule(tekst, v.code, v.aantal, setup, v.fout, v.constanten, &v.positie);
    return v;
}

// One record's value and success flag.
struct Uitkomst {
    ext waarde;
    bool gelukt;
};

// Compiles (with the "@" aggregates computed) and evaluates for every record.
inline std::vector<Uitkomst> bereken(const std::string& tekst, const tsetup& setup)
{
    Vertaald v = vertaal(tekst, setup);
    EXPECT_TRUE(v.gelukt) << tekst << ": " << v.fout;
    std::vector<Uitkomst> u;
    if (!v.gelukt)
        return u;
    berekenaggregaten(setup, v.code, v.constanten);
    tformuleprogramma programma(v.code, v.constanten, setup);
    const auto& r = setup.personen->items();
    for (size_t i = 0; i < r.size(); ++i) {
        bool ok = false;
        const ext w = programma.evalueer(ok, r[i].get(), static_cast<ext>(i + 1));
        u.push_back({w, ok});
    }
    return u;
}

// The value without a record (record number 1), the "@" aggregates computed first.
inline Uitkomst berekenzonderrecord(const std::string& tekst, const tsetup& setup)
{
    Vertaald v = vertaal(tekst, setup);
    EXPECT_TRUE(v.gelukt) << tekst << ": " << v.fout;
    if (!v.gelukt)
        return {ontbrekend, false};
    berekenaggregaten(setup, v.code, v.constanten);
    tgegrecord cel;
    bool ok = false;
    const ext w = evalueerformule(v.code, v.constanten, ok, setup, cel, nullptr, 1);
    return {w, ok};
}

// The function table with the lab's names for the length of one test.
class MetSimulaties {
public:
    MetSimulaties(int32_t g, int32_t eerste)
    {
        functietabel.toevoegensimulaties();
        aantaltrekkingen = g;
        eerstetrekking = eerste;
    }
    ~MetSimulaties() { functietabel.verwijdersimulaties(); }
};

} // namespace formuletest
