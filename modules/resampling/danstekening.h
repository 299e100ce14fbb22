#pragma once
// The pictures of the two dancing windows on a canvas, so that one code
// serves screen, picture output and Word.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"

class tdansplots;
class tdanssteekproeven;
class t_xas;

struct tdansplotopties {
    bool populatielijn = false;
    bool geheugen = false;
    int32_t omvang = 0;  // the sample size set in the window
};

// The scatterplot of the population's axes with the sample's points and
// line, the earlier lines in silver and the population line in green. The
// window has checked that there is a data set and both variables.
void tekendansplot(TCanvas& c, int breedte, int hoogte, const tdansplots& m, const tdansplotopties& o);

struct tdansgrafopties {
    bool histogram = true;
    bool boxplot = true;
    bool dotplot = true;
    bool geheugen = false;
    bool lopend = false;
    int32_t omvang = 0;
    // Dots drawn in their place: all, or the first `geplaatst` (falling).
    bool compleet = true;
    int32_t geplaatst = 0;
};

// Where a band of the sample picture puts its dots; the falling dot uses it.
struct tdansband {
    int32_t boven = 0, asy = 0;
};

// The population: per subgroup its histogram and box plot over one axis.
void tekendanspopulatie(TCanvas& c, int breedte, int hoogte, tdanssteekproeven& m, const tdansgrafopties& o);
// The sample: per subgroup its axis, histogram, dots and box plot, and the
// remembered samples in grey. Recomputes the dots' places when `nieuwedots`.
// Gives each band's dot area.
std::vector<tdansband> tekendanssteekproef(TCanvas& c, int breedte, int hoogte, tdanssteekproeven& m,
                                           const tdansgrafopties& o, bool nieuwedots);
// The subgroup colours: dots and titles, bars and boxes.
TColor dansstipkleur(int32_t groep);
TColor dansbalkkleur(int32_t groep, int32_t groepen, bool steekproef);
