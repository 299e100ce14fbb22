/*
 * Writes the current data set to a JSON file, a text file or a spreadsheet. Each command first
 * checks that there is a data set and that the profile allows exporting, and hides the assignment
 * window while its dialog or export runs. The two file commands then ask for a name, build the
 * whole content in memory and pass it to schrijfexportbestand, which reports failures itself.
 */
#include "datasheet/ui/exportcommandos.h"

#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>

#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/jsonexport.h"
#include "datasheet/tekstexport.h"
#include "datasheet/ui/ppnform.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/spreadsheetexport.h"
#include "platform/taal.h"

bool schrijfexportbestand(const std::string& naam, const std::string& bytes)
{
    // QSaveFile writes to a temporary file that replaces the real one only at commit. If opening,
    // writing all bytes or committing fails, the existing file keeps its content.
    QSaveFile f(QString::fromStdString(naam));
    if (f.open(QIODevice::WriteOnly) &&
        f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()) && f.commit())
        return true;
    TaalMessageDlg("Het bestand " + naam + " kan niet worden geschreven.", "", mtError, mbOK);
    return false;
}

namespace {

// Without an active profile exporting is allowed.
bool exportenmag() { return !actiefprofiel || actiefprofiel->selbol_exporteren; }

} // namespace

void JSON1Click(Tppnform& blad)
{
    if (!huidigesetup || !exportenmag())
        return;
    tbestandsdialoog& dlg = dialogform().jsonSaveDialog;
    dlg.FileName = exportbestandsnaam(huidigesetup->bestandsnaam, "json");
    // The dialog object outlives this call, so its setting is put back, and before the return on
    // Cancel.
    const bool vroeg = dlg.vraagoverschrijven;
    dlg.vraagoverschrijven = true;
    blad.verdwijneditor();
    const bool gekozen = dlg.Execute(&blad);
    blad.showeditor();
    dlg.vraagoverschrijven = vroeg;
    if (!gekozen)
        return;
    // The message about the failure has already been shown, so only the success message is
    // skipped.
    if (!schrijfexportbestand(dlg.FileName, jsonexport(*huidigesetup)))
        return;
    TaalMessageDlg("Het bestand is als JSON bestand weggeschreven\n" +
                       QFileInfo(QString::fromStdString(dlg.FileName)).absoluteFilePath().toStdString(),
                   "", mtInformation, mbOK);
}

void ASCII2Click(Tppnform& blad, int tag)
{
    if (!huidigesetup || !exportenmag())
        return;
    const bool spss = tag == 1;
    tbestandsdialoog& dlg = dialogform().txtSaveDialog;
    // Copies, not references: the fields are overwritten below and restored after the dialog, also
    // on Cancel. The file name is not restored, as each export sets its own.
    const std::string vorigetitel = dlg.titel;
    const std::string vorigeextensie = dlg.standaardextensie;
    dlg.titel = spss ? "Bestand als ASCII-SPSS bestand wegschrijven" : "Bestand als ASCII bestand wegschrijven";
    dlg.standaardextensie = "txt";
    dlg.FileName = exportbestandsnaam(huidigesetup->bestandsnaam, "txt");
    blad.verdwijneditor();
    const bool gekozen = dlg.Execute(&blad);
    blad.showeditor();
    dlg.titel = vorigetitel;
    dlg.standaardextensie = vorigeextensie;
    if (!gekozen)
        return;
    if (!schrijfexportbestand(dlg.FileName, tekstexport(*huidigesetup, spss)))
        return;
    TaalMessageDlg("Het bestand is als ASCII bestand, tabs gescheiden weggeschreven", "", mtInformation, mbOK);
}

void SpeedButton7Click(Tppnform& blad)
{
    if (!huidigesetup || !exportenmag())
        return;
    // No return may come between this and showeditor below, or the assignment window would stay
    // away after a failed export.
    blad.verdwijneditor();
    // The workbook lies in a folder of this run: the status line says where.
    if (exporteernaarspreadsheet(*huidigesetup, &blad))
        blad.statuspaneel1->setText(QStringLiteral("Werkboek geschreven: ") +
                                    QString::fromStdString(exportwerkboekpad()));
    blad.showeditor();
}
