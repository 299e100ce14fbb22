/*
 * Finds the byte place, kind and needed record size of each column once in the constructor, so
 * that zet can copy integers and reals directly, while gewijzigd sets the change marks separately.
 */
#include "core/celschrijver.h"

#include <utility>

#include "core/variabele.h"

tcelschrijver::tcelschrijver(tsetup& setup, std::vector<tvariabele*> kolommen)
    : setup_(setup), kolommen_(std::move(kolommen))
{
    for (const tvariabele* v : kolommen_) {
        tcel c;
        c.plek = v->positie - 1;
        if (v->soort == soortgeheel || v->soort == soortcategorie)
            c.soort = tcel::geheel;
        else if (v->soort == soortreal)
            c.soort = tcel::reeel;
        // A place outside every record is zetwaarde's to report.
        if (c.plek < 0 || c.plek >= maxwaardepositie)
            c.soort = tcel::anders;
        // An integer at plek 10 needs a record of at least 14 bytes.
        c.grens = c.plek + (c.soort == tcel::geheel ? 4 : Ext80Size);
        cellen_.push_back(c);
    }
}

void tcelschrijver::gewijzigd() const
{
    for (tvariabele* v : kolommen_)
        v->extremengeldig = false;
    setup_.gewijzigd = true;
    setup_.statgeldig1 = false;
    setup_.statgeldig2 = false;
}
