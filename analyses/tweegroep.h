#pragma once
// Two-group comparisons: the paired tests (Wilcoxon's signed-rank test and
// the paired t test) and the independent-samples tests (Wilcoxon's rank-sum
// test, the t test with pooled variance and the one for unequal variances),
// with the result texts their windows show and send to the output.
//
// Both tests use the normal approximation with the tie correction in the
// variance and no continuity correction. Values within 1e-15 of each other
// are tied. Only records included in analyses take part.
#include <cstdint>
#include <string>
#include <vector>

#include "analyses/grenzen.h"
#include "core/base/ext80.h"
#include "core/vars.h"

class tsetup;
class tvariabele;

// ---- paired samples ----

struct tparenuitslag {
    int32_t aantalparen = 0;
    // Per variable over the pairs; the spread has divisor n - 1.
    ext gemiddelde1 = ontbrekend, gemiddelde2 = ontbrekend;
    ext spreiding1 = ontbrekend, spreiding2 = ontbrekend;
    // Signed ranks of d = x1 - x2 sorted by |d|. Zero differences keep the
    // lowest ranks without a sign (Pratt), so the expectation and variance
    // leave them out.
    int32_t nullen = 0;
    ext rangsom = 0;      // W, the ranks of the pairs with x1 > x2
    ext verwachting = 0;  // E
    ext variantie = 0;    // Var, tie-corrected
    ext z = ontbrekend;   // missing when Var is 0
    ext pz = ontbrekend;  // P(|Z| > |z|)
    // Paired t test on d; missing below two pairs or when every d is equal.
    ext spreidingverschil = ontbrekend;
    ext t = ontbrekend;
    ext pt = ontbrekend;  // P(|T| > |t|)
    int32_t vrijheidsgraden = 0;
};

// Pair i is (x1[i], x2[i]); values past the shorter vector are no pairs.
tparenuitslag berekenparen(const std::vector<ext>& x1, const std::vector<ext>& x2);
// The pairs of every included record with a value for both variables.
tparenuitslag berekenparen(const tsetup& d, const tvariabele& v1, const tvariabele& v2);

inline const std::string parencaption = "Paarsgewijze verschillen";
inline const std::string parentitel = "Rangtekentoets en de t-toets voor paarsgewijze verschillen";
inline constexpr int parenhelp = 1300;

// The window's texts; a line break inside a label is '\n'.
struct tparenteksten {
    std::string aantal;      // the number of pairs
    std::string variabele1;  // mean and spread of the first variable
    std::string variabele2;
    std::string rangteken;   // the box "Rangteken toets"
    std::string ttoets;      // the box of the paired t test
};
tparenteksten parenteksten(const tparenuitslag& u);
std::vector<std::string> parenuitvoer(const tparenuitslag& u, const std::string& naam1, const std::string& naam2);

// ---- independent samples ----

struct tonafhankelijkuitslag {
    // False when a group is empty: the window then hides the figures.
    bool berekend = false;
    int32_t aantal = 0, aantal1 = 0, aantal2 = 0;
    ext gemiddelde1 = ontbrekend, gemiddelde2 = ontbrekend;
    ext spreiding1 = ontbrekend, spreiding2 = ontbrekend;
    // Rank sum of the first group with its expectation and tie-corrected
    // variance; z missing when the variance is 0.
    ext rangsom = 0, verwachting = 0, variantie = 0;
    ext z = ontbrekend, pz = ontbrekend;
    // Pooled variance: t = (mean2 - mean1) / (s_p sqrt(1/n1 + 1/n2)), N - 2
    // degrees of freedom; missing below three observations or when s_p is 0.
    ext gepooldevariantie = ontbrekend;
    ext tgepoold = ontbrekend, ptgepoold = ontbrekend;
    int32_t vrijheidsgradengepoold = 0;
    // Unequal variances: the same difference over sqrt(sd1²/n1 + sd2²/n2),
    // with min(n1, n2) - 1 degrees of freedom; missing when a group has
    // fewer than two values or the standard error is 0.
    ext standaardfout = ontbrekend;
    ext tongelijk = ontbrekend, ptongelijk = ontbrekend;
    int32_t vrijheidsgraden = 0;
};

tonafhankelijkuitslag berekenonafhankelijk(const std::vector<ext>& groep1, const std::vector<ext>& groep2);
// The groups by the split variable's value (`tgrenzen::groep`) of every
// included record; a record without a test value takes no part.
tonafhankelijkuitslag berekenonafhankelijk(const tsetup& d, const tvariabele& splitsvariabele,
                                          const tvariabele& toetsvariabele, const tgrenzen& grenzen);

inline const std::string onafhankelijkcaption = "Onafhanklijke steekproeven";
inline const std::string onafhankelijktitel = "Wilcoxon rangsom toets en de t-toets voor onafhanklijke steekproeven";
inline constexpr int onafhankelijkhelp = 1210;

struct tonafhankelijkteksten {
    // The two boxes "Gegevens eerste groep" and "Gegevens tweede groep".
    std::string aantal1, gemiddelde1, spreiding1;
    std::string aantal2, gemiddelde2, spreiding2;
    std::string gesplitst;  // what was split on
    std::string rangsom;    // the box "Wilcoxon rangsom toets"
    std::string gelijk;     // "Gelijke varianties"
    std::string ongelijk;   // "Ongelijke varianties"
};
tonafhankelijkteksten onafhankelijkteksten(const tonafhankelijkuitslag& u, const std::string& splitsnaam,
                                           const std::string& toetsnaam);
std::vector<std::string> onafhankelijkuitvoer(const tonafhankelijkuitslag& u, const std::string& splitsnaam,
                                              const std::string& toetsnaam);

// The line of a test that cannot be done because the variance is 0.
inline const std::string geentoetsvariantie = "De toets is niet mogelijk: de variantie is 0.";
inline const std::string geentoetsaantal = "De toets is niet mogelijk: te weinig waarnemingen.";
inline const std::string nietuitgevoerd = "De berekeningen konden niet worden uitgevoerd.";
