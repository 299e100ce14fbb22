#include "analyses/anovagrafiek.h"

#include <algorithm>

#include "core/assen.h"
#include "core/tekenhulp.h"

tanovaschaal bepaalanovaschaal(const tanovauitslag& u, int weergavedecimalen)
{
    tanovaschaal s;
    ext eerste = 0, tweede = 1;
    bepaalasindeling(weergavedecimalen, eerste, tweede, u.minimum, u.maximum, s.intervallen);
    s.begin = eerste;
    s.einde = eerste + s.intervallen * (tweede - eerste);
    return s;
}

int tanovagrafiek::y(ext v) const
{
    const ext bereik = schaal.einde - schaal.begin;
    if (!(bereik > 0))
        return begrensint(teksthoogte);
    return begrensint(teksthoogte + static_cast<ext>(hoogte - 3 * teksthoogte) * (schaal.einde - v) / bereik);
}

int tanovagrafiek::xpunt(int groep, int n) const { return as + groep * kolom + begrensint(n * stap); }
int tanovagrafiek::gemiddeldebegin(int groep) const { return as + groep * kolom + begrensint(stap); }
int tanovagrafiek::gemiddeldeeinde(int groep) const { return as + (groep + 1) * kolom; }
int tanovagrafiek::totaalbegin() const { return as + begrensint(stap); }
int tanovagrafiek::totaaleinde() const { return as + aantalgroepen * kolom; }
int tanovagrafiek::titelx(int groep, int titelbreedte) const { return as + ((2 * groep + 1) * kolom - titelbreedte) / 2; }
int tanovagrafiek::titely() const { return hoogte - 2 * teksthoogte; }

bool bepaalanovagrafiek(const tanovauitslag& u, const tanovaschaal& schaal, int breedte, int hoogte, int teksthoogte,
                        int labelbreedte, int letterbreedte, tanovagrafiek& g)
{
    g = tanovagrafiek{};
    int32_t m = 0;
    for (const tanovagroep& gr : u.groepen)
        m = std::max(m, gr.aantal);
    if (u.aantalgroepen < 1 || m < 1)
        return false;
    g.breedte = breedte;
    g.hoogte = hoogte;
    g.teksthoogte = teksthoogte;
    g.schaal = schaal;
    g.aantalgroepen = u.aantalgroepen;
    g.as = labelbreedte + 10;
    g.kolom = std::max(0, breedte - g.as - 10) / u.aantalgroepen;
    // Few dots per group: the columns shrink to m letters.
    const int64_t smal = static_cast<int64_t>(m) * letterbreedte;
    if (smal < g.kolom)
        g.kolom = static_cast<int>(smal);
    g.stap = static_cast<ext>(g.kolom) / m;
    return true;
}
