#include "datasheet/ui/importvervangen.h"

#include "core/setup.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/tweevarform.h"

void neemimportover(Tppnform& blad, std::unique_ptr<tsetup> nieuw)
{
    {
        // The grid draws nothing while the data set is replaced.
        struct tstil {
            uint8_t& bezig;
            ~tstil() { bezig = 0; }
        } stil{blad.bezig};
        blad.bezig = 1;
        blad.vervangsetup(std::move(nieuw));
    }
    // The pair the two-variable picker remembers belonged to the old data set.
    if (Ttweevarform* twee = gedeeldhouder<Ttweevarform>()) {
        twee->variabele1 = nullptr;
        twee->variabele2 = nullptr;
    }
    naherbouw(blad);
}

void naherbouw(Tppnform& blad)
{
    blad.prepareform();
    if (!blad.dataplotmodus)
        blad.prepareformulier();
    blad.maakcaption();
    blad.invalidategrids();
}
