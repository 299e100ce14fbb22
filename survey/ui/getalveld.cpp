/*
 * Reads and checks the whole-number fields of the survey's dialogs, judging the text as typed
 * rather than the value the field already holds.
 */
#include "survey/ui/getalveld.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

#include "platform/rvspinedit.h"
#include "platform/taal.h"

namespace enq {

// Rounded, not cut off: a stored 2.9999 gives 3, where a plain cast would give 2.
int getalveldwaarde(const TRVSpinEdit& veld) { return int(std::lround(veld.Value())); }

bool getalveldleest(TRVSpinEdit& veld, const QString& naam)
{
    // An unfinished text (empty, "-", or beyond the range) would otherwise
    // give the field's previous or clamped value.
    const QString tekst = veld.invoerveld()->text().trimmed();
    // Taken with min and max, so the range also holds when the two limits are set the wrong way
    // round.
    const int van = int(std::min(veld.MinValue(), veld.MaxValue()));
    const int tot = int(std::max(veld.MinValue(), veld.MaxValue()));
    // On success the field is set to the number read, so a getalveldwaarde that follows returns
    // what was typed.
    if (const auto n = veld.leestekst(tekst); n && *n >= van && *n <= tot) {
        veld.setValue(*n);
        return true;
    }
    const QString m = (tekst.isEmpty() ? naam + QStringLiteral(": er is geen getal ingevuld")
                                       : naam + QStringLiteral(": \"%1\" is geen geheel getal").arg(tekst)) +
                      QStringLiteral(" van %1 tot en met %2").arg(van).arg(tot);
    TaalMessageDlg(m.toStdString(), "", mtError, mbOK);
    veld.setFocus();
    veld.selectAll();
    return false;
}

} // namespace enq
