/*
 * Holds the one set of replaceable dialogs and runs the class-interval dialog on a copy, so that a
 * chart window's division changes only when the dialog returns true.
 */
#include "charts/ui/grafiekdialogen.h"

#include "charts/ui/splitsenform.h"
#include "core/indeling.h"
#include "core/variabele.h"

tgrafiekdialogen& grafiekdialogen()
{
    static tgrafiekdialogen d;
    return d;
}

bool ontwerpvensterindeling(QWidget* ouder, std::unique_ptr<tindeling>& indeling)
{
    if (!indeling || !indeling->variabele)
        return false;
    auto kopie = tindeling::Createkopie(*indeling);
    kopie->variabele = indeling->variabele;
    bool meenemen = false;
    const auto& dialoog = grafiekdialogen().indeling;
    if (!(dialoog ? dialoog(ouder, *kopie, meenemen) : ontwerpsplitsindeling(ouder, *kopie, meenemen)))
        return false;
    // Set once more, so the result belongs to the window's variable whatever the dialog did to the
    // copy.
    kopie->variabele = indeling->variabele;
    indeling = std::move(kopie);
    if (meenemen) {
        // A second copy, because window and variable each own their division.
        auto eigen = tindeling::Createkopie(*indeling);
        eigen->variabele = indeling->variabele;
        indeling->variabele->indeling = std::move(eigen);
    }
    return true;
}
