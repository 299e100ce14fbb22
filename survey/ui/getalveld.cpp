#include "survey/ui/getalveld.h"

#include <QSpinBox>

#include "platform/taal.h"

namespace enq {

bool getalveldleest(QSpinBox& veld, const QString& naam)
{
    // An unfinished text (empty, "-", or below the range) would otherwise
    // give the field's previous value, and "1,5" would read as 15.
    const QString tekst = veld.cleanText().trimmed();
    bool goed = false;
    const int n = tekst.toInt(&goed);
    if (goed && n >= veld.minimum() && n <= veld.maximum()) {
        veld.setValue(n);
        return true;
    }
    const QString m = (tekst.isEmpty() ? naam + QStringLiteral(": er is geen getal ingevuld")
                                       : naam + QStringLiteral(": \"%1\" is geen geheel getal").arg(tekst)) +
                      QStringLiteral(" van %1 tot en met %2").arg(veld.minimum()).arg(veld.maximum());
    TaalMessageDlg(m.toStdString(), "", mtError, mbOK);
    veld.setFocus();
    veld.selectAll();
    return false;
}

} // namespace enq
