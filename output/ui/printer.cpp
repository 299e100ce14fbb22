#include "output/ui/printer.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "core/assen.h"
#include "core/profile/instelobject.h"
#include "platform/canvas.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {
std::unique_ptr<QPrinter>& printerhouder()
{
    static std::unique_ptr<QPrinter> p;
    return p;
}

QString& vastpdfbestand()
{
    static QString pad;
    return pad;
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

void zetprinterlettertype(const QFont& f) { printerlettertype() = f; }

TFont printercanvasfont()
{
    const QFont& q = printerlettertype();
    TFont f;
    f.Name = q.family().toStdString();
    f.Size = q.pointSize() > 0 ? q.pointSize() : 10;
    f.Style = (q.bold() ? fsBold : 0u) | (q.italic() ? fsItalic : 0u) | (q.underline() ? fsUnderline : 0u) |
              (q.strikeOut() ? fsStrikeOut : 0u);
    return f;
}

QFontMetrics printerfontmetriek() { return QFontMetrics(printerlettertype(), &programmaprinter()); }

bool printerinstellingen(QWidget* ouder)
{
    if (!magprinten())
        return false;
    QPrintDialog dlg(&programmaprinter(), ouder);
    dlg.setWindowTitle(QStringLiteral("Printerinstellingen"));
    return dlg.exec() == QDialog::Accepted;
}

bool printerislandschap() { return programmaprinter().pageLayout().orientation() == QPageLayout::Landscape; }

void zetprinterlandschap(bool landschap)
{
    programmaprinter().setPageOrientation(landschap ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool printnaarpdf() { return programmaprinter().outputFormat() == QPrinter::PdfFormat; }

void zetpdfbestand(const QString& pad) { vastpdfbestand() = pad; }

bool kiesprintbestand(QWidget* ouder)
{
    QPrinter& printer = programmaprinter();
    if (!printnaarpdf())
        return true;
    QString pad = vastpdfbestand();
    if (pad.isEmpty()) {
        const QString begin = QFileInfo(QString::fromStdString(werkmap), QFileInfo(printer.outputFileName()).fileName())
                                  .filePath();
        QFileDialog dlg(ouder, QStringLiteral("Afdrukken naar PDF-bestand"), begin,
                        QStringLiteral("PDF-bestanden (*.pdf)"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setDefaultSuffix(QStringLiteral("pdf"));
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return false;
        pad = dlg.selectedFiles().first();
    }
    printer.setOutputFileName(pad);
    return true;
}

bool beginprintopdracht(QPainter& p, QWidget* ouder, const QString& titel)
{
    QPrinter& printer = programmaprinter();
    if (!kiesprintbestand(ouder))
        return false;
    printer.setDocName(titel.isEmpty() ? QStringLiteral("Quibex") : titel);
    if (!p.begin(&printer)) {
        TaalMessageDlg(printnaarpdf() ? "Het PDF-bestand " + printer.outputFileName().toStdString() +
                                            " kan niet worden geschreven."
                                      : std::string("De printer kan niet beginnen met afdrukken."),
                       "", mtError, mbOK);
        return false;
    }
    p.setFont(printerlettertype());
    return true;
}

bool maakletters()
{
    QPrinter& printer = programmaprinter();
    if (!printer.isValid()) {
        TaalMessageDlg("Geen printer verbonden", "", mtWarning, mbOK);
        return false;
    }
    const int breedte = printerfontmetriek().horizontalAdvance(QStringLiteral("WWWWWW"));
    if (breedte <= 0) {
        TaalMessageDlg("Geen printer verbonden", "", mtWarning, mbOK);
        return false;
    }
    printerletterbreedte = breedte / 6;
    return true;
}
