#include "modules/simulations/ui/resultaatbestand.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

#include "core/bestandsnamen.h"
#include "core/setup.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

std::string vrijeresultaatnaam(const std::string& prefix)
{
    const std::string naam = vrijebestandsnaam(prefix);
    return QDir::cleanPath(QFileInfo(QString::fromStdString(naam)).absoluteFilePath()).toStdString();
}

bool bewaarresultaatbestand(QWidget* ouder, const std::string& prefix,
                            const std::function<std::unique_ptr<tsetup>()>& maak)
{
    try {
        tbestandsdialoog& d = dialogform().qbxSaveDialog;
        d.FileName = vrijeresultaatnaam(prefix);
        d.InitialDir = werkmap;
        if (!d.Execute(ouder))
            return false;
        const std::unique_ptr<tsetup> s = maak();
        // bewaar reports a failed write itself and leaves the old file alone.
        return s && s->bewaar(d.FileName);
    } catch (const std::exception&) {
        TaalMessageDlg("Het opslaan is niet gelukt ", "", mtWarning, mbOK);
        return false;
    }
}
