#include "output/ui/printer.h"

#include <QFont>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "core/profile/instelobject.h"
#include "platform/taal.h"

namespace {
std::unique_ptr<QPrinter>& printerhouder()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}
} // namespace

QPrinter& programmaprinter()
{
    auto& p = printerhouder();
    if (!p) {
        p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty()) {
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(QStringLiteral("quibex-uitvoer.pdf"));
        }
    }
    return *p;
}

bool magprinten()
{
    if (actiefprofiel && !actiefprofiel->selbol_printen) {
        TaalMessageDlg("Printen niet toegestaan", "", mtWarning, mbOK);
        return false;
    }
    return true;
}

QFont& printerlettertype()
{
    static QFont f(QStringLiteral("Arial"), 10);
    return f;
}

bool printerinstellingen(QWidget* ouder)
{
    if (!magprinten())
        return false;
    QPrintDialog dlg(&programmaprinter(), ouder);
    dlg.setWindowTitle(QStringLiteral("Printerinstellingen"));
    return dlg.exec() == QDialog::Accepted;
}
