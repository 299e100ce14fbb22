// The data sheet's file commands: new, open, save, close, append a second
// file, the older layout, printer set-up, the user name, help and website.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>
#include <QToolButton>

#include "core/base/errors.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "core/profile/instelobject.h"
#include "datasheet/bestandscommandos.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/ppnform.h"
#include "output/uitvoer.h"
#include "datasheet/ui/startdatablad.h"
#include "datasheet/ui/tweevarform.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/openurl.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {

// Gives the folder as an absolute path: "/data/a.txt" gives "/data", and a relative path is
// resolved against the current directory.
std::string mapvan(const std::string& pad)
{
    return QFileInfo(QString::fromStdString(pad)).absolutePath().toStdString();
}

// Keeps the sheet from drawing while its data set is being replaced.
struct tnietekenen {
    // The destructor writes 0 and not the earlier value, so these guards cannot be nested: the
    // inner one would switch drawing on again too early. It also runs when replacing the data set
    // throws.
    uint8_t& bezig;
    explicit tnietekenen(uint8_t& b) : bezig(b) { bezig = 1; }
    ~tnietekenen() { bezig = 0; }
};

} // namespace

// True means the caller may replace the data set: there is none, it has no changes, the user chose
// No, or it was saved. Cancel, a cancelled file dialog and a failed save all give false, and the
// caller must then stop.
bool vraagbewaren(tsetup* d, QWidget* ouder)
{
    if (!d || !d->gewijzigd)
        return true;
    const std::string vraag = "Bestand " + d->bestandsnaam + " " + " is gewijzigd" + "\n" + "Opslaan" + "?";
    const int antwoord = TaalMessageDlg(vraag, "", mtWarning, mbYesNoCancel);
    if (antwoord == mrNo)
        return true;
    if (antwoord != mrYes)
        return false;
    std::string naam = bewaarpad(*d);
    if (naam.empty()) {
        tbestandsdialoog& dlg = dialogform().qbxSaveDialog;
        dlg.InitialDir = werkmap;
        dlg.FileName.clear();
        if (!dlg.Execute(ouder))
            return false;
        naam = dlg.FileName;
    }
    // A failed save has said why and keeps the data set changed.
    if (!d->bewaar(naam))
        return false;
    // Set only after a successful save, so a failed one leaves the earlier path in place.
    d->pad = volledigpad(naam);
    return true;
}

// Takes over `nieuw` and makes it current. The refusal comes before anything changes, and `nieuw`
// is then freed by its own pointer. The old set is released last, after the sheet has let go of
// it. Callers redraw afterwards with prepareform or at least renew the caption.
void Tppnform::vervangsetup(std::unique_ptr<tsetup> nieuw)
{
    if (!magvervangen())
        throw RangeError("Dit bestand hoort bij een andere module en kan hier niet worden vervangen");
    tsetup* oud = huidigesetup;
    huidigesetup = nieuw.release();
    // The program-wide references to the mode's data set follow it.
    if (dataplotmodus && dataplotsetup == oud)
        dataplotsetup = huidigesetup;
    // In data plot mode analysesetup stays on its own data set; outside it, it follows the current
    // one.
    if (!dataplotmodus)
        analysesetup = huidigesetup;
    // The list and the pointers below can refer to variables or persons of the old set and would
    // dangle once it is freed. The row and field numbers go to -1, so no cell counts as being
    // edited.
    showvarlist.clear();
    huidigevariabele = popupvariabele = nullptr;
    kaartpersoon = nullptr;
    kaartrecord = 0;
    bewerkveld = bewerkrecnr = keuzeveld = keuzerecnr = -1;
    bewerkgrid = keuzegrid = nullptr;
    DrawGrid1->HideEditor();
    DrawGrid2->HideEditor();
    // Nothing of the sheet refers to the old data set now.
    if (oud != huidigesetup)
        geefvrijopachtergrond(std::unique_ptr<tsetup>(oud));
}

// Asks about saving before anything is replaced. The inner block ends before prepareform, so that
// bezig is 0 again when the sheet is filled.
void Tppnform::Nieuw1Click()
{
    if (!magvervangen() || !vraagbewaren(huidigesetup, this))
        return;
    {
        tnietekenen stil(bezig);
        vervangsetup(std::make_unique<tsetup>());
    }
    prepareform();
    prepareformulier();
}

void Tppnform::Open1Click()
{
    if (!magvervangen())
        return;
    tbestandsdialoog& dlg = dialogform().qbxOpenDialog;
    dlg.FileName.clear();
    // Starts in the folder of the current file; a data set without a path leaves the dialog's
    // start folder as it was.
    if (huidigesetup && !bewaarpad(*huidigesetup).empty())
        dlg.InitialDir = mapvan(huidigesetup->pad);
    if (!dlg.Execute(this))
        return;
    // The question about unsaved changes comes only now, inside openbestand, so cancelling the
    // file dialog never raises it.
    openbestand(dlg.FileName);
}

// Saving is settled before the file is read, so reopening the current file reads what was just
// saved. True only when the new data set is in the sheet.
bool Tppnform::openbestand(const std::string& naam)
{
    if (!magvervangen() || !vraagbewaren(huidigesetup, this))
        return false;
    tgelezenbestand gelezen = leesdatabestand(naam);
    // A file that does not read leaves the data set as it was.
    if (gelezen.uitkomst != tgelezenbestand::gelukt) {
        TaalMessageDlg(gelezen.melding, "", gelezen.uitkomst == tgelezenbestand::onleesbaar ? mtError : mtWarning,
                       mbOK);
        return false;
    }
    {
        tnietekenen stil(bezig);
        vervangsetup(std::move(gelezen.setup));
    }
    // The remembered pair belonged to the old data set.
    if (Ttweevarform* twee = gedeeldhouder<Ttweevarform>()) {
        twee->variabele1 = nullptr;
        twee->variabele2 = nullptr;
    }
    // prepareform gives the caption and the counts, which the card leaves as they are.
    prepareform();
    prepareformulier();
    return true;
}

// A data set without a path goes to Save As, which asks for a name.
void Tppnform::Opslaanbestand1Click()
{
    if (!huidigesetup)
        return;
    const std::string pad = bewaarpad(*huidigesetup);
    if (pad.empty()) {
        OpslaanbestandAls1Click();
        return;
    }
    huidigesetup->bewaar(pad);
    maakcaption();
}

void Tppnform::OpslaanbestandAls1Click()
{
    if (!huidigesetup)
        return;
    tbestandsdialoog& dlg = dialogform().qbxSaveDialog;
    dlg.FileName = bewaarpad(*huidigesetup);
    dlg.InitialDir = werkmap;
    dialogform().jsonSaveDialog.InitialDir = werkmap;
    if (!dlg.Execute(this))
        return;
    // After a failed save the path stays, so a later Save still goes to the earlier file.
    if (huidigesetup->bewaar(dlg.FileName))
        huidigesetup->pad = volledigpad(dlg.FileName);
    maakcaption();
}

// Asks for a name when there is no path yet or when `vraagnaam` is true. Gives false after a
// cancelled dialog as well as after a failed save; the caption is renewed after any attempt to
// save.
bool Tppnform::savefile(bool vraagnaam)
{
    if (!huidigesetup)
        return false;
    std::string pad = bewaarpad(*huidigesetup);
    if (pad.empty() || vraagnaam) {
        tbestandsdialoog& dlg = dialogform().qbxSaveDialog;
        dlg.FileName = pad;
        dlg.InitialDir = pad.empty() ? QDir::currentPath().toStdString() : mapvan(pad);
        if (!dlg.Execute(this))
            return false;
        pad = dlg.FileName;
    }
    const bool gelukt = huidigesetup->bewaar(pad);
    if (gelukt)
        huidigesetup->pad = volledigpad(pad);
    maakcaption();
    return gelukt;
}

void Tppnform::bewaar1Click()
{
    bewaarlengte();
    savefile(false);
}

// Adds the second file to the current data set, which stays the same object, so vervangsetup is
// not needed. The file read in remains owned by `gelezen` and is freed on return.
void Tppnform::Koppelen1Click()
{
    if (!huidigesetup)
        return;
    tbestandsdialoog& dlg = dialogform().qbxOpenDialog;
    if (!dlg.Execute(this))
        return;
    tgelezenbestand gelezen = leesdatabestand(dlg.FileName);
    if (gelezen.uitkomst != tgelezenbestand::gelukt) {
        // Nothing was opened: the data set stays as it was.
        TaalMessageDlg("Het bestand kon niet worden gelezen en is niet gekoppeld.\n" + gelezen.melding, "Koppelen",
                       mtWarning, mbOK);
        return;
    }
    std::string melding;
    if (!koppel(*huidigesetup, *gelezen.setup, melding)) {
        TaalMessageDlg(melding, "Koppelen", mtWarning, mbOK);
        return;
    }
    prepareform();
    geeftelling();
}

void Tppnform::Quibexversie101Click()
{
    if (!huidigesetup)
        return;
    // Does not assign the data set's path here, unlike Save As.
    tbestandsdialoog& dlg = dialogform().qbxSaveDialog;
    if (dlg.Execute(this))
        huidigesetup->bewaaroud(dlg.FileName);
}

void Tppnform::Printersetup1Click() { dialogform().PrinterSetupDialog1(this); }

void Tppnform::Naam2Click() { TaalInputQuery("Naam op uitvoer", "Geef naam gebruiker programma", gebruikersnaam); }

// The address is tested first and openurl runs only if it passes; a refused address and a failed
// opening give the same message.
void Tppnform::Website1Click()
{
    const std::string adres = actiefprofiel->www;
    // Only web addresses: a setting can never start a program or open a file.
    if (!ishttpadres(adres) || !openurl(adres))
        TaalMessageDlg("Het adres \"" + adres + "\" kan niet worden geopend.", "", mtWarning, mbOK);
}

// Puts an empty data set in place instead of null, so the other commands still find one. The pages
// are hidden and only the caption is renewed.
void Tppnform::Sluiten1Click()
{
    if (!magvervangen() || !vraagbewaren(huidigesetup, this))
        return;
    Notebook1->hide();
    {
        tnietekenen stil(bezig);
        vervangsetup(std::make_unique<tsetup>());
    }
    maakcaption();
}
