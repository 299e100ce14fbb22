/*
 * Sends lines of text to a printer, a file or the clipboard. kiesentekstuitvoer asks for the
 * destination, keeps it in commandobestemming as the preset for the next time, and hands the lines
 * to stuurtekstuitvoer, which can also be called directly with a destination and then leaves the
 * kept one alone.
 */
#include "datasheet/ui/commandouitvoer.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/codepage.h"
#include "datasheet/ui/databladcommandos.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/printer.h"
#include "platform/taal.h"

namespace {

void printcommandoregels(const std::vector<std::string>& regels)
{
    if (!magprinten())
        return;
    QPrinter& printer = programmaprinter();
    QPainter p;
    if (!p.begin(&printer)) {
        TaalMessageDlg("De printer kan niet worden gebruikt.", "", mtError, mbOK);
        return;
    }
    p.setFont(printerlettertype());
    const QFontMetrics fm = p.fontMetrics();
    const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
    const int tab = printer.resolution() / 2;  // a tab stop every half inch
    int y = fm.ascent();
    for (const std::string& r : regels) {
        // The baseline is at y, so the part of the letters below it must fit as well; a new page
        // starts one ascent down.
        if (y + fm.descent() > pagina.height()) {
            printer.newPage();
            y = fm.ascent();
        }
        int x = 0;
        const QStringList delen = QString::fromStdString(r).split(QLatin1Char('\t'));
        for (int i = 0; i < delen.size(); ++i) {
            // Goes to the next stop strictly beyond x: at 600 dots per inch the stops are 300
            // apart, so 310 and also exactly 300 go on to 600.
            if (i > 0)
                x = (x / tab + 1) * tab;
            p.drawText(x, y, delen[i]);
            x += fm.horizontalAdvance(delen[i]);
        }
        y += fm.lineSpacing();
    }
    p.end();
}

void bestandcommandoregels(QWidget* ouder, const std::vector<std::string>& regels)
{
    tbestandsdialoog& d = dialogform().txtSaveDialog;
    if (!d.Execute(ouder))
        return;
    QFile f(QString::fromStdString(d.FileName));
    // Append keeps what the file already holds; without text mode the line ends written below stay
    // as they are.
    if (!f.open(QIODevice::Append)) {
        TaalMessageDlg("Het bestand " + d.FileName + " kan niet worden geschreven.", "", mtError, mbOK);
        return;
    }
    for (const std::string& r : regels) {
        const std::string cp = utf8naarcp(r) + "\r\n";
        f.write(cp.data(), static_cast<qint64>(cp.size()));
    }
}

} // namespace

int& commandobestemming()
{
    static int b = commandoprinter;
    return b;
}

bool kiesentekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels)
{
    QDialog d(ouder);
    d.setWindowTitle(QStringLiteral("Tekstuitvoer"));
    auto* l = new QVBoxLayout(&d);
    auto* groep = new QButtonGroup(&d);
    const char* namen[] = {"Printer", "Bestand", "Klembord", "Word"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(namen[i]));
        groep->addButton(r, i);
        l->addWidget(r);
    }
    // The button ids are the loop numbers, so the order of the names has to match the destination
    // constants.
    if (QAbstractButton* b = groep->button(commandobestemming()))
        b->setChecked(true);
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoppen->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleren"));
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(knoppen);
    if (d.exec() != QDialog::Accepted)
        return false;
    // When no button is on checkedId gives -1, which becomes 0, the first button.
    commandobestemming() = std::max(0, groep->checkedId());
    stuurtekstuitvoer(ouder, regels, commandobestemming());
    // True means that a destination was chosen, even when the file dialog after it is cancelled.
    return true;
}

void stuurtekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels, int bestemming)
{
    switch (bestemming) {
    case commandoprinter:
        printcommandoregels(regels);
        break;
    case commandobestand:
        bestandcommandoregels(ouder, regels);
        break;
    case commandoklembord: {
        QString t;
        for (const std::string& r : regels)
            t += QString::fromStdString(r) + QLatin1Char('\n');
        QApplication::clipboard()->setText(t);
        break;
    }
    // Word, and any number without a case of its own, ends here with a message.
    default:
        meldcommandonietbeschikbaar("Word");
        break;
    }
}
