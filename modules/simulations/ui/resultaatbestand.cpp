/*
 * Lets the user choose a file for the results of a run and writes them to it. vraagbewaarresultaat
 * asks whether to save and hands over to bewaarresultaatbestand, which proposes a free name, runs
 * the dialog and only then calls `maak`.
 */
#include "modules/simulations/ui/resultaatbestand.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

#include "core/bestandsnamen.h"
#include "core/setup.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

namespace {
const char* const misluktmelding = "Het opslaan is niet gelukt ";
} // namespace

std::string vrijeresultaatnaam(const std::string& prefix)
{
    const std::string naam = vrijebestandsnaam(prefix);
    return QDir::cleanPath(QFileInfo(QString::fromStdString(naam)).absoluteFilePath()).toStdString();
}

bool bewaarresultaatbestand(QWidget* ouder, const std::string& prefix,
                            const std::function<std::unique_ptr<tsetup>()>& maak)
{
    // Standard exceptions from the dialog, from `maak` or from writing end in the same warning and
    // false, so they don't reach the caller.
    try {
        tbestandsdialoog& d = dialogform().qbxSaveDialog;
        // The proposal going in; after Execute the same field holds the user's choice.
        d.FileName = vrijeresultaatnaam(prefix);
        d.InitialDir = werkmap;
        if (!d.Execute(ouder))
            return false;
        const std::unique_ptr<tsetup> s = maak();
        // No data set counts as a failure, not as a cancel.
        if (!s)
            throw std::runtime_error("geen resultaat");
        // A failed write leaves the old file alone and gives the same warning.
        return s->bewaar(d.FileName, misluktmelding);
    } catch (const std::exception&) {
        TaalMessageDlg(misluktmelding, "", mtWarning, mbOK);
        return false;
    }
}

void vraagbewaarresultaat(QWidget* ouder, const std::string& prefix,
                          const std::function<std::unique_ptr<tsetup>()>& maak)
{
    if (TaalMessageDlg("Klaar met de simulatie. Resultaten experiment opslaan", "", mtInformation, mbYesNo) != mrYes)
        return;
    bewaarresultaatbestand(ouder, prefix, maak);
}
