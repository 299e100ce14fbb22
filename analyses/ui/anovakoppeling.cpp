/*
 * Ties both analysis-of-variance windows to their entries in the window table; each callback sets
 * the data set first and then fills the lists with the request's candidates.
 */
#include "analyses/ui/anovakoppeling.h"

#include "analyses/ui/anova2form.h"
#include "analyses/ui/anovaform.h"
#include "datasheet/ui/vensterregister.h"

void koppelanovavensters()
{
    registreervenster(venster::anova, [](tvenstervraag& v) {
        return draaivenster<TANOVAform>(v, [&](TANOVAform& f) {
            // zetsetup restarts the grouping, so it is skipped when the data set is unchanged.
            if (v.setup && v.setup != f.setup)
                f.zetsetup(v.setup);
            f.vul(v.kandidaten);
        });
    });
    registreervenster(venster::anova2, [](tvenstervraag& v) {
        return draaivenster<Tanova2form>(v, [&](Tanova2form& f) {
            if (v.setup)
                f.setup = v.setup;
            f.vul(v.kandidaten);
        });
    });
}
