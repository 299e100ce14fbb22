#include "datasheet/ui/startdatablad.h"

#include <QPointer>

#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/ppnform.h"
#include "shell/settings/startstaat.h"

tsetup* analysesetup = nullptr;
bool dataplotgebruikt = false;

int toondatablad(bool zorovuze)
{
    if (!zorovuze)
        analysesetup = huidigesetup;
    QPointer<Tppnform> blad = new Tppnform();
    blad->sluitend = 0;
    blad->dataplotmodus = zorovuze ? 1 : 0;
    blad->prepareform();
    if (!zorovuze)
        blad->prepareformulier();
    const int uitkomst = blad->exec();
    delete blad.data();
    if (zorovuze)
        dataplotgebruikt = true;
    return uitkomst;
}

namespace {

int bezoekdataanalyse()
{
    startdatabestand.clear();
    if (!huidigesetup)
        huidigesetup = new tsetup();
    return toondatablad(false);
}

int bezoekdataplot()
{
    if (!startdatabestand.empty()) {
        startdatabestand.clear();
        if (!dataplotsetup) {
            dataplotsetup = huidigesetup;
            huidigesetup = nullptr;
        }
    }
    if (!dataplotsetup)
        dataplotsetup = new tsetup();
    // Put back on the way out, also when the sheet fails.
    struct terugzetten {
        tsetup* analyse = huidigesetup;
        bool multipunt = actiefprofiel->selbol_multipunt;
        ~terugzetten()
        {
            dataplotsetup = huidigesetup;
            actiefprofiel->selbol_multipunt = multipunt;
            actiefprofiel->selbol_indeling = true;
            huidigesetup = analyse;
        }
    } herstel;
    huidigesetup = dataplotsetup;
    actiefprofiel->selbol_multipunt = false;
    actiefprofiel->selbol_labels = false;
    actiefprofiel->selbol_indeling = false;
    return toondatablad(true);
}

} // namespace

int startdatablad(int32_t modulecode)
{
    if (modulecode != 1000 && modulecode != 7000)
        return 0;
    bool zorovuze = modulecode == 7000;
    int uitkomst = 0;
    // A loop, not a call chain: switching back and forth never deepens the stack.
    while ((uitkomst = zorovuze ? bezoekdataplot() : bezoekdataanalyse()) == databladwisselmodus)
        zorovuze = !zorovuze;
    return uitkomst;
}
