/*
 * Ties two window keys to functions that build a window, prepare it and run it modally. Both
 * openers take the data set from the request, or huidigesetup when the request has none, and
 * return 0 when there is still none. They pass a factory and a preparation step to kruis_draai,
 * which frees the window on each way out.
 */
#include "analyses/ui/kruiskoppeling.h"

#include <QPointer>

#include "analyses/ui/kruisform.h"
#include "analyses/ui/tweebulkform.h"
#include "core/indeling.h"
#include "core/setup.h"
#include "datasheet/ui/vensterregister.h"
#include "platform/taal.h"

namespace {

// The division the request hands over, or a copy of the variable's own,
// linked to the variable.
std::unique_ptr<tindeling> kruis_neemindeling(std::unique_ptr<tindeling> d, tvariabele& v)
{
    // A variable without a division of its own gets a new default one.
    if (!d)
        d = v.indeling ? tindeling::Createkopie(*v.indeling) : std::make_unique<tindeling>();
    d->variabele = &v;
    return d;
}

// Makes the window, lets `stappen` prepare it and runs it modally; a window
// that cannot be prepared is not shown.
template <class T, class Maak, class Stappen>
int kruis_draai(Maak&& maak, Stappen&& stappen)
{
    // The QPointer turns null when closing destroys the window, so the delete at the end then does
    // nothing; a window that was not shown is still freed there.
    QPointer<T> w = maak();
    w->setAttribute(Qt::WA_DeleteOnClose);
    bool tonen = false;
    try {
        tonen = stappen(*w);
    } catch (...) {
        delete w.data();
        throw;
    }
    int r = 0;
    if (w && tonen)
        r = w->exec();
    delete w.data();
    return r;
}

int kruis_openkruistabel(tvenstervraag& v)
{
    tsetup* d = v.setup ? v.setup : huidigesetup;
    if (!d || !v.variabele || !v.variabele2)
        return 0;
    return kruis_draai<Tshowkruisform>(
        [&] { return new Tshowkruisform(*d, v.ouder); },
        [&](Tshowkruisform& f) {
            // The divisions are moved out of the request, which no longer holds them afterwards.
            // They must be in place before maakuitvoer counts with them.
            f.berekening.rijindeling = kruis_neemindeling(std::move(v.indeling), *v.variabele);
            f.berekening.kolomindeling = kruis_neemindeling(std::move(v.indeling2), *v.variabele2);
            f.prepareform();
            if (!f.maakuitvoer()) {
                TaalMessageDlg(f.berekening.melding, "", mtInformation, mbOK);
                return false;
            }
            return true;
        });
}

int kruis_opentweebulk(tvenstervraag& v)
{
    tsetup* d = v.setup ? v.setup : huidigesetup;
    if (!d)
        return 0;
    return kruis_draai<Ttweebulkform>(
        [&] { return new Ttweebulkform(*d, v.ouder); },
        [&](Ttweebulkform& f) {
            f.soort = v.tag;
            f.setWindowTitle(QString::fromStdString(v.caption.empty() ? "Kruistabel bulkuitvoer" : v.caption));
            f.vul(v.kandidaten);
            f.zetsplitsing(v.gesplitst || d->gesplitst);
            return true;
        });
}

} // namespace

void koppelkruisvensters()
{
    registreervenster(venster::kruistabel, kruis_openkruistabel);
    registreervenster(venster::tweebulk, kruis_opentweebulk);
}
