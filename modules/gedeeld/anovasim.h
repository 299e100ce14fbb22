#pragma once
// Simulated analysis-of-variance data sets: values drawn from one normal
// population, group (or row, column and cell) effects added on top, and the
// analysis with its F ratios; and the outcome of one simulation that the
// ANOVA simulation keeps for its dot plots. A mean square, F ratio or
// p-value without degrees of freedom or with a zero denominator is the
// missing value `ontbrekend`.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"

// One-way: k groups of n values.
class t_anova {
public:
    // Draws every value from normal(mu, sigma) with `randomnormaal`, every
    // effect 0, then `bereken`. Sizes below 1 raise RangeError.
    t_anova(int32_t k, ext mu, ext sigma, int32_t n);

    ext mu = 0, sigma = 0;
    int32_t aantalgroepen = 0;  // k
    int32_t pergroep = 0;       // n
    int32_t totaalaantal = 0;   // N = k n
    std::vector<ext> waarden;   // without effects; value i is of group i / n
    tpositionarray posities;    // one record per value, for the dot plots
    std::vector<ext> effecten;  // added to every value of the group
    std::vector<ext> ruwegemiddelden;  // group means without effects
    std::vector<ext> groepstotalen, groepskwadraten;
    std::vector<ext> groepsgemiddelden, groepssd, groepsvarianties;
    ext totaal = 0, totaalkwadraten = 0;
    ext totaalgemiddelde = 0, totaalsd = 0;
    ext kwsomtussen = 0, kwsombinnen = 0, kwsomtotaal = 0;
    ext gemkwtussen = 0, gemkwbinnen = 0;
    ext fwaarde = 0;
    ext pwaarde = 0;  // stored by the simulation window

    // Every derived field from `waarden` and `effecten`.
    void bereken();
};

// Two-way: R rows and C columns of cells of n values each.
class t_twoanova {
public:
    // As t_anova; `assenwissel` 1. Sizes below 1 raise RangeError.
    t_twoanova(int32_t R, ext mu, ext sigma, int32_t C, int32_t n);

    ext mu = 0, sigma = 0;
    int32_t aantalrijen = 0, aantalkolommen = 0, percel = 0;
    int32_t totaalaantal = 0;
    // Value i of cell (r, c) is at r C n + c n + i.
    std::vector<ext> waarden;
    tpositionarray posities;
    std::vector<ext> rijeffecten, kolomeffecten;
    std::vector<ext> interactie;  // per cell, at r C + c
    // Means of the values without effects; cells at r C + c.
    std::vector<ext> ruwecelgemiddelden, ruwerijgemiddelden, ruwekolomgemiddelden;
    ext ruwtotaalgemiddelde = 0;
    std::vector<ext> celtotalen, celkwadraten;
    std::vector<ext> celgemiddelden, celsd, celvarianties;
    std::vector<ext> rijgemiddelden, kolomgemiddelden;
    ext totaal = 0, totaalkwadraten = 0, totaalgemiddelde = 0, totaalsd = 0;
    ext kleinstecelgemiddelde = 0, grootstecelgemiddelde = 0;
    ext kwsomrijen = 0, kwsomkolommen = 0, kwsominteractie = 0, kwsomfout = 0, kwsomtotaal = 0;
    int32_t dfrijen = 0, dfkolommen = 0, dfinteractie = 0, dffout = 0, dfrest = 0;
    ext gemkwrijen = 0, gemkwkolommen = 0, gemkwinteractie = 0, gemkwfout = 0;
    ext frijen = 0, fkolommen = 0, finteractie = 0;
    ext prijen = 0, pkolommen = 0, pinteractie = 0;
    // The additive model: interaction pooled with the error.
    ext kwsomrest = 0, gemkwrest = 0;
    ext frijenadditief = 0, fkolommenadditief = 0;
    ext prijenadditief = 0, pkolommenadditief = 0;
    uint8_t assenwissel = 1;  // which factor the means plot puts across

    int32_t cel(int32_t r, int32_t c) const { return r * aantalkolommen + c; }
    void berekengemiddelden();
    void bereken();
};

// One simulated outcome: the F ratio as its plotted `waarde`, and the means
// of the values without effects.
class tuitkomstF : public tposition {
public:
    std::vector<ext> groepsgemiddelden;
    ext fwaarde = 0;
    ext kwsomtotaal = 0;
    ext kwsomfout = 0;
    std::vector<ext> rijgemiddelden, kolomgemiddelden, celgemiddelden;
    ext totaalgemiddelde = 0;
    ext frijen = 0, fkolommen = 0, finteractie = 0, frijenadditief = 0, fkolommenadditief = 0;
    uint8_t gevuld = 0;

    static std::unique_ptr<tuitkomstF> createanova(const t_anova& a);
    // `effect` 0 rows, 1 columns (with or without interaction in the model),
    // 2 interaction; any other leaves `waarde` 0.
    static std::unique_ptr<tuitkomstF> createtwoanova(const t_twoanova& a, int32_t effect, bool metinteractie);
};

// The data sets of the ANOVA simulation; its set-up dialogs replace them.
extern std::unique_ptr<t_anova> sim_anova;
extern std::unique_ptr<t_twoanova> sim_twoanova;
