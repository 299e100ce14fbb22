/*
 * Lets the user pick a file name and puts it through one set of checks, for the dialogs that the
 * program shares. Execute gets a name either from the answerer set with zetbestandsantwoord or
 * from Tbestandsvenster; both ways lead through controleernaam, which may add an extension and ask
 * questions. Only an accepted name is stored in FileName, and the next Execute starts from there.
 * The shared dialogs live in the one object that dialogform returns, so what one caller changes in
 * them the next caller finds.
 */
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
    // Takes the parts two by two and drops a last description without a pattern: "ASCII-files
    // |*.txt;*.dat|any file|*.*" becomes "ASCII-files (*.txt *.dat)" and "any file (*)".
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
        // accept looks up Qt's own fileNameEdit and decides itself when to close, which needs Qt's
        // widget dialog and not the system's.
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);
        setWindowTitle(QString::fromStdString(d.titel));
        setAcceptMode(d.soort == tbestandsdialoog::opslaan ? AcceptSave : AcceptOpen);
        setFileMode(d.soort == tbestandsdialoog::openen && d.bestandmoetbestaan && !d.adrestoegestaan ? ExistingFile
                                                                                                      : AnyFile);
        // No default suffix here: Qt would add it to a typed name before our
        // checks, so a file without an extension could not be opened.
        const QStringList f = qtfilters(d.filter);
        setNameFilters(f);
        if (d.filterindex >= 0 && d.filterindex < f.size())
            selectNameFilter(f[d.filterindex]);
        if (!d.InitialDir.empty())
            setDirectory(QString::fromStdString(d.InitialDir));
        // Only the bare name is filled in, so the folder stays InitialDir; an address used last
        // time is not shown again.
        if (!d.FileName.empty()) {
            std::string naam = d.FileName;
            if (!isurl(naam))
                selectFile(QFileInfo(QString::fromStdString(naam)).fileName());
        }
    }

    std::string gekozen;

    // Runs when the user confirms. A plain return leaves the window open for another try, and
    // gekozen is set only once controleernaam has agreed. An address is read from the edit field
    // first, because selectedFiles would give it as a path in the current folder.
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
        // QDialog's accept closes at once; QFileDialog's would run Qt's own checks on the typed
        // name, without the extension just added.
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

// Checks and completes a name; gekozen can come back with an extension added even when the result
// is false. The extension is settled before the folder, existence and overwrite checks, so that
// these look at the final name. An address skips them and passes only where adrestoegestaan is
// set.
bool tbestandsdialoog::controleernaam(std::string& gekozen) const
{
    std::string adres = gekozen;
    if (isurl(adres)) {
        if (!adrestoegestaan)
            return false;
        gekozen = adres;
        return true;
    }
    // A file to open is taken by the name as chosen when it is there; the
    // default extension is for a name that is not.
    const bool bestaatzo = soort == openen && QFileInfo(QString::fromStdString(gekozen)).isFile();
    // In qbxOpenDialog "meting" becomes "meting.qbx" unless a file called meting is there;
    // "meting.v2" counts as having an extension and is left alone.
    if (!bestaatzo && !standaardextensie.empty() && !heeftextensie(gekozen))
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
        // The answerer works on a copy: of what it changes only FileName is taken, and the checks
        // use this dialog's own options. A refused name ends the call with false, where the window
        // would stay open.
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
    // Reached only with an accepted name, so a cancelled dialog keeps its old file name and
    // folder; an address leaves InitialDir as it was.
    FileName = naam;
    std::string adres = naam;
    if (!isurl(adres))
        InitialDir = QFileInfo(QString::fromStdString(naam)).absolutePath().toStdString();
    return true;
}

namespace {

enum : unsigned {
    vraagoverschrijven = 1, vraagaanmaken = 2, weigeralleenlezen = 4, mapmoetbestaan = 8, bestandmoetbestaan = 16,
    adrestoegestaan = 32,
};

tbestandsdialoog maakdialoog(const char* naam, tbestandsdialoog::tsoort soort, const char* titel, const char* extensie,
                             const char* filter, unsigned opties)
{
    tbestandsdialoog d;
    d.naam = naam;
    d.soort = soort;
    d.titel = titel;
    d.standaardextensie = extensie;
    d.filter = filter;
    // Each option is one bit: with opties at 1 | 2 | 4 = 7, 7 & 2 is 2 and sets vraagaanmaken,
    // while 7 & 8 is 0 and leaves mapmoetbestaan false.
    d.vraagoverschrijven = opties & vraagoverschrijven;
    d.vraagaanmaken = opties & vraagaanmaken;
    d.weigeralleenlezen = opties & weigeralleenlezen;
    d.mapmoetbestaan = opties & mapmoetbestaan;
    d.bestandmoetbestaan = opties & bestandmoetbestaan;
    d.adrestoegestaan = opties & adrestoegestaan;
    return d;
}

} // namespace

Tdialogform::Tdialogform()
{
    using s = tbestandsdialoog;
    qbxSaveDialog = maakdialoog("qbxSaveDialog", s::opslaan, "Opslaan als", "qbx", "Quibex-bestanden(*.qbx)|*.qbx",
                                vraagoverschrijven | vraagaanmaken | weigeralleenlezen);
    // Data files may also be opened from an http or https address.
    qbxOpenDialog = maakdialoog("qbxOpenDialog", s::openen, "Openen", "qbx", "QUIBEX bestanden(*.QBX)|*.qbx",
                                vraagoverschrijven | mapmoetbestaan | bestandmoetbestaan | adrestoegestaan);
    txtOpenDialog = maakdialoog("txtOpenDialog", s::openen, "Tekstbestand openen", "txt",
                                "ASCII-files |*.txt;*.dat;*.asc;*.csv|any file|*.*", mapmoetbestaan | bestandmoetbestaan);
    txtSaveDialog = maakdialoog("txtSaveDialog", s::opslaan, "Tekstbestand opslaan", "txt",
                                "ASCII bestanden|*.txt|alle bestanden|*.*", vraagoverschrijven);
    SaveDialog1 = maakdialoog("SaveDialog1", s::opslaan, "Plaatje opslaan", "jpg",
                              "BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg", vraagoverschrijven);
    jsonSaveDialog = maakdialoog("jsonSaveDialog", s::opslaan, "JSON-bestand opslaan", "json", "*.json|*.json", 0);
}

bool Tdialogform::PrinterSetupDialog1(QWidget* ouder) { return printerinstellingen(ouder); }

Tdialogform& dialogform()
{
    static Tdialogform d;
    return d;
}

// An empty function brings the real window back, as Execute tests it before calling.
void zetbestandsantwoord(tbestandsantwoord a) { bestandsantwoord = std::move(a); }
