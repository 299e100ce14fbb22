#include "shell/startup/opstart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "core/fileio.h"
#include "core/mynet.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/vars.h"
#include "datasheet/ui/startdatablad.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/taal.h"
#include "platform/vensterplaats.h"
#include "shell/base/modulestart.h"
#include "shell/menu/menuform.h"
#include "shell/settings/instellijst.h"
#include "shell/settings/startstaat.h"
#include "shell/startup/gedeeldeformulieren.h"
#include "shell/startup/mainform.h"
#include "shell/startup/modulekoppeling.h"
#include "shell/startup/opdrachtregel.h"
#include "shell/startup/resourcesform.h"
#include "shell/startup/starttijd.h"
#include "shell/startup/vertalingen.h"

namespace {

std::string metscheiding(QString map)
{
    if (!map.endsWith(QLatin1Char('/')))
        map += QLatin1Char('/');
    return map.toStdString();
}

void meldopstart(const std::string& tekst) { TaalMessageDlg(tekst, "", mtError, mbOK); }

// A start file of the profile: relative names lie in the program folder.
std::string profielbestand(const std::string& naam)
{
    if (naam.empty())
        return {};
    const QFileInfo info(QDir(QString::fromStdString(programmamap)), QString::fromStdString(naam));
    return info.isFile() ? info.absoluteFilePath().toStdString() : std::string();
}

// A data set from a start file; null (after a message) when it cannot be
// opened or is damaged, so a damaged file replaces nothing.
tsetup* leesstartbestand(const std::string& naam)
{
    try {
        tleesuitkomst uitkomst;
        std::unique_ptr<tsetup> d = tsetup::Createuitbestand(naam, &uitkomst);
        if (!uitkomst.gelukt) {
            TaalMessageDlg(uitkomst.melding, "", mtWarning, mbOK);
            return nullptr;
        }
        return d.release();
    } catch (const std::exception& e) {
        meldopstart(e.what());
        return nullptr;
    }
}

bool isgroep(int32_t code)
{
    switch (code) {
    case 3000: case 4000: case 5000: case 6000: case 10000: case 11000: case 13000: case 15000: case 17000:
        return true;
    default:
        return false;
    }
}

} // namespace

void laadprofielen()
{
    std::unique_ptr<tinstellijst> lijst;
    try {
        if (ishttpadres(instellingenbestand)) {
            std::string fout;
            lijst = tinstellijst::laadvanurl(instellingenbestand, &fout);
            if (!fout.empty())
                meldopstart(fout);
        } else if (bestandbestaat(instellingenbestand)) {
            lijst = tinstellijst::laadvanbestand(instellingenbestand);
        }
    } catch (const std::exception& e) {
        meldopstart(std::string(e.what()) + "\nQuibex start met de standaardinstellingen.");
        lijst.reset();
    }
    if (!lijst)
        lijst = std::make_unique<tinstellijst>();
    if (lijst->Count() == 0)
        lijst->profielen.push_back(maakprofiel());
    zetprofielen(std::move(lijst));
    actiefprofiel = profielen->Items(0);

    werkmap = programmamap;
    if (!actiefprofiel->set_plekbestanden.empty())
        werkmap = QDir::cleanPath(QDir(QString::fromStdString(programmamap))
                                      .absoluteFilePath(QString::fromStdString(actiefprofiel->set_plekbestanden)))
                      .toStdString();
    opstartklaar = true;
}

void opstartinitialisatie(const std::vector<std::string>& argumenten, const std::string& programmapad)
{
    // Once per start, so no run draws from an unseeded generator and two
    // starts draw differently.
    zaaitoeval();
    const QFileInfo programma(QString::fromStdString(programmapad));
    programmamap = metscheiding(programma.absolutePath());
    startmap = metscheiding(QDir::currentPath());
    instellingenbestand =
        (programma.absoluteDir().filePath(programma.completeBaseName()) + QStringLiteral(".ini")).toStdString();
    QDir::setCurrent(QString::fromStdString(programmamap));
    leesparameters(argumenten);
    kiesuitparameters();
    laadprofielen();
}

void laadprofiel(int index)
{
    if (!profielen || index < 0 || index >= profielen->Count())
        return;
    actiefprofiel = profielen->Items(index);
    const tinstelobject& p = *actiefprofiel;
    if (!p.set_plekbestanden.empty())
        werkmap = p.set_plekbestanden;
    else if (!documentmap.empty())
        werkmap = documentmap;
    else
        werkmap = programmamap;
    if (startbestandengeladen)
        return;

    delete huidigesetup;
    huidigesetup = nullptr;
    if (const std::string b = profielbestand(p.bestand); !b.empty()) {
        huidigesetup = leesstartbestand(b);
        startbestandengeladen = huidigesetup != nullptr;
    }
    if (const std::string b = profielbestand(p.bestandveelplot); !b.empty()) {
        if (tsetup* s = leesstartbestand(b)) {
            delete populatiesetup;
            populatiesetup = s;
        }
    }
    if (const std::string b = profielbestand(p.bestanddataplot); !b.empty()) {
        if (tsetup* s = leesstartbestand(b)) {
            delete dataplotsetup;
            dataplotsetup = s;
        }
    }
}

// The data sheet's switch between its modes is no leaving.
static_assert(databladwisselmodus == mrvensterwissel && mrwisselmodus == mrvensterwissel);

namespace {

// Before the program ends, each with "Annuleren": when it ends with the
// window of the module given as the start code, the changed data sets of
// the data sheet (the question "Bestand > Nieuw" asks); then the output
// documents.
bool vraageinde()
{
    if (eindigtmetvenster()) {
        tsetup* gevraagd = nullptr;
        for (tsetup* s : {huidigesetup, dataplotsetup}) {
            if (!s || s == gevraagd)
                continue;
            gevraagd = s;
            if (!vraagbewaren(s, QApplication::activeWindow()))
                return false;
        }
    }
    return bewaaruitvoerdocumenten(true);
}

} // namespace

void startprogramma()
{
    openparameters();
    zeteindevraag(vraageinde);
    menustartcode = startcode;
    gekozencode = startcode;
    if (startcode >= 1 || (profielen && profielen->Count() == 1))
        laadprofiel(0);
    if (startcode == -1 || startcode == 0)
        resourcesForm->hoofdmenu(startcode == -1);
    else if (isgroep(startcode))
        resourcesForm->submenulus(startcode);
    else if (startcode == 2000 || startcode == 8000)
        // Codes of groups that have no level of their own: the main menu.
        resourcesForm->hoofdmenu(false);
    else {
        // Closing the module's window ends the program.
        zeteindigtmetvenster(true);
        startmodule(startcode);
        zeteindigtmetvenster(false);
    }
}

void eindigmet(QObject* hoofd)
{
    QObject::connect(hoofd, &QObject::destroyed, qApp, [] { QCoreApplication::exit(0); });
}

int startquibex(const std::vector<std::string>& argumenten, const std::string& programmapad)
{
    // The program ends when the main form goes, not when the last menu closes.
    QApplication::setQuitOnLastWindowClosed(false);
    houdvenstersopscherm();
    laadqtvertalingen();
    merkstartfase("vertalingen");
    opstartinitialisatie(argumenten, programmapad);
    merkstartfase("profielen");
    koppelmodules();
    merkstartfase("modules");
    mainForm = new TmainForm();
    eindigmet(mainForm);
    maakgedeeldeformulieren();
    mainForm->FormCreate();
    merkstartfase("lus");
    const int resultaat = QApplication::exec();
    ruimgedeeldeformulierenop();
    for (tsetup** s : {&huidigesetup, &dataplotsetup, &populatiesetup}) {
        delete *s;
        *s = nullptr;
    }
    zetprofielen(nullptr);
    return resultaat;
}
