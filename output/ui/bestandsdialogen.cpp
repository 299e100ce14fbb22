#include "output/ui/bestandsdialogen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

#include "core/mynet.h"
#include "output/ui/printer.h"
#include "platform/taal.h"

namespace {

tbestandsantwoord bestandsantwoord;

// "Beschrijving|*.a;*.b|..." as Qt's filters "Beschrijving (*.a *.b)".
QStringList qtfilters(const std::string& filter)
{
    const QStringList delen = QString::fromStdString(filter).split(u'|');
    QStringList uit;
    for (qsizetype i = 0; i + 1 < delen.size(); i += 2) {
        QString patroon = delen[i + 1];
        patroon.replace(u';', u' ');
        // "*.*" means every file; on this system names need no dot.
        patroon.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        uit << delen[i].trimmed() + QStringLiteral(" (") + patroon + u')';
    }
    return uit;
}

// Qt's dialog, with our checks when the user confirms, and typed web
// addresses let through where the dialog allows them.
class Tbestandsvenster : public QFileDialog {
public:
    Tbestandsvenster(QWidget* ouder, const tbestandsdialoog& d) : QFileDialog(ouder), dialoog_(d)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setWindowTitle(QString::fromStdString(d.titel));
        setAcceptMode(d.soort == tbestandsdialoog::opslaan ? AcceptSave : AcceptOpen);
        setFileMode(d.soort == tbestandsdialoog::openen && d.bestandmoetbestaan && !d.adrestoegestaan ? ExistingFile
                                                                                                      : AnyFile);
        if (!d.standaardextensie.empty())
            setDefaultSuffix(QString::fromStdString(d.standaardextensie));
        const QStringList f = qtfilters(d.filter);
        setNameFilters(f);
        if (d.filterindex >= 0 && d.filterindex < f.size())
            selectNameFilter(f[d.filterindex]);
        if (!d.InitialDir.empty())
            setDirectory(QString::fromStdString(d.InitialDir));
        if (!d.FileName.empty()) {
            std::string naam = d.FileName;
            if (!isurl(naam))
                selectFile(QFileInfo(QString::fromStdString(naam)).fileName());
        }
    }

    std::string gekozen;

    void accept() override
    {
        std::string naam;
        if (auto* regel = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            std::string getypt = regel->text().trimmed().toStdString();
            if (dialoog_.adrestoegestaan && isurl(getypt))
                naam = getypt;
        }
        if (naam.empty()) {
            const QStringList s = selectedFiles();
            if (s.isEmpty())
                return;
            if (QFileInfo(s.first()).isDir()) {
                QFileDialog::accept();  // opens the folder
                return;
            }
            naam = s.first().toStdString();
        }
        if (!dialoog_.controleernaam(naam))
            return;
        gekozen = naam;
        QDialog::accept();
    }

private:
    const tbestandsdialoog& dialoog_;
};

bool heeftextensie(const std::string& naam)
{
    const QFileInfo f(QString::fromStdString(naam));
    return !f.suffix().isEmpty();
}

} // namespace

bool tbestandsdialoog::controleernaam(std::string& gekozen) const
{
    std::string adres = gekozen;
    if (isurl(adres)) {
        if (!adrestoegestaan)
            return false;
        gekozen = adres;
        return true;
    }
    if (!standaardextensie.empty() && !heeftextensie(gekozen))
        gekozen += "." + standaardextensie;
    const QFileInfo f(QString::fromStdString(gekozen));
    if (mapmoetbestaan && !f.absoluteDir().exists()) {
        TaalMessageDlg("De map " + f.absolutePath().toStdString() + " bestaat niet.", "", mtWarning, mbOK);
        return false;
    }
    if (f.exists() && f.isDir())
        return false;
    if (bestandmoetbestaan && !f.exists()) {
        TaalMessageDlg("Het bestand " + gekozen + " bestaat niet.", "", mtWarning, mbOK);
        return false;
    }
    if (soort != opslaan)
        return true;
    if (f.exists()) {
        if (weigeralleenlezen && !f.isWritable()) {
            TaalMessageDlg("Het bestand " + gekozen + " is alleen-lezen.\nKies een andere naam.", "", mtWarning,
                           mbOK);
            return false;
        }
        if (vraagoverschrijven &&
            TaalMessageDlg("Het bestand " + gekozen + " bestaat al.\nVervangen?", "", mtConfirmation, mbYesNo) !=
                mrYes)
            return false;
    } else if (vraagaanmaken &&
               TaalMessageDlg("Het bestand " + gekozen + " bestaat nog niet.\nAanmaken?", "", mtConfirmation,
                              mbYesNo) != mrYes) {
        return false;
    }
    return true;
}

bool tbestandsdialoog::Execute(QWidget* ouder)
{
    std::string naam;
    if (bestandsantwoord) {
        tbestandsdialoog kopie = *this;
        if (!bestandsantwoord(kopie))
            return false;
        naam = kopie.FileName;
        if (!controleernaam(naam))
            return false;
    } else {
        Tbestandsvenster venster(ouder, *this);
        if (venster.exec() != QDialog::Accepted || venster.gekozen.empty())
            return false;
        naam = venster.gekozen;
    }
    FileName = naam;
    std::string adres = naam;
    if (!isurl(adres))
        InitialDir = QFileInfo(QString::fromStdString(naam)).absolutePath().toStdString();
    return true;
}

Tdialogform::Tdialogform()
{
    qbxSaveDialog.naam = "qbxSaveDialog";
    qbxSaveDialog.soort = tbestandsdialoog::opslaan;
    qbxSaveDialog.titel = "Opslaan als";
    qbxSaveDialog.standaardextensie = "qbx";
    qbxSaveDialog.filter = "Quibex-bestanden(*.qbx)|*.qbx";
    qbxSaveDialog.vraagoverschrijven = true;
    qbxSaveDialog.vraagaanmaken = true;
    qbxSaveDialog.weigeralleenlezen = true;

    qbxOpenDialog.naam = "qbxOpenDialog";
    qbxOpenDialog.titel = "Openen";
    qbxOpenDialog.standaardextensie = "qbx";
    qbxOpenDialog.filter = "QUIBEX bestanden(*.QBX)|*.qbx";
    qbxOpenDialog.vraagoverschrijven = true;
    qbxOpenDialog.mapmoetbestaan = true;
    qbxOpenDialog.bestandmoetbestaan = true;
    qbxOpenDialog.adrestoegestaan = true;

    txtOpenDialog.naam = "txtOpenDialog";
    txtOpenDialog.titel = "Tekstbestand openen";
    txtOpenDialog.standaardextensie = "txt";
    txtOpenDialog.filter = "ASCII-files |*.txt;*.dat;*.asc|any file|*.*";
    txtOpenDialog.mapmoetbestaan = true;
    txtOpenDialog.bestandmoetbestaan = true;

    txtSaveDialog.naam = "txtSaveDialog";
    txtSaveDialog.soort = tbestandsdialoog::opslaan;
    txtSaveDialog.titel = "Tekstbestand opslaan";
    txtSaveDialog.standaardextensie = "txt";
    txtSaveDialog.filter = "ASCII bestanden|*.txt|alle bestanden|*.*";
    txtSaveDialog.vraagoverschrijven = true;

    SaveDialog1.naam = "SaveDialog1";
    SaveDialog1.soort = tbestandsdialoog::opslaan;
    SaveDialog1.titel = "Plaatje opslaan";
    SaveDialog1.standaardextensie = "jpg";
    SaveDialog1.filter = "BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg";
    SaveDialog1.vraagoverschrijven = true;

    jsonSaveDialog.naam = "jsonSaveDialog";
    jsonSaveDialog.soort = tbestandsdialoog::opslaan;
    jsonSaveDialog.titel = "JSON-bestand opslaan";
    jsonSaveDialog.standaardextensie = "json";
    jsonSaveDialog.filter = "*.json|*.json";
}

bool Tdialogform::PrinterSetupDialog1(QWidget* ouder) { return printerinstellingen(ouder); }

Tdialogform& dialogform()
{
    static Tdialogform d;
    return d;
}

void zetbestandsantwoord(tbestandsantwoord a) { bestandsantwoord = std::move(a); }
