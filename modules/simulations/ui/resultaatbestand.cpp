#include "modules/simulations/ui/resultaatbestand.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <stdexcept>

#include "core/bestandsnamen.h"
#include "core/setup.h"
#include "datasheet/ui/vensterregister.h"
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
    try {
        tbestandsdialoog& d = dialogform().qbxSaveDialog;
        d.FileName = vrijeresultaatnaam(prefix);
        d.InitialDir = werkmap;
        if (!d.Execute(ouder))
            return false;
        const std::unique_ptr<tsetup> s = maak();
        if (!s)
            throw std::runtime_error("geen resultaat");
        // A failed write leaves the old file alone and gives the same warning.
        return s->bewaar(d.FileName, misluktmelding);
    } catch (const std::exception&) {
        TaalMessageDlg(misluktmelding, "", mtWarning, mbOK);
        return false;
    }
}

void toonresultaatvenster(QWidget* ouder, int32_t n, const std::function<std::unique_ptr<tsetup>()>& maak,
                          const std::function<void(tsetup&, tvenstervraag&, const std::string&)>& open)
{
    if (n < 10) {
        TaalMessageDlg("Te weinig waarnemingen, minimaal 10", "", mtWarning, mbOK);
        return;
    }
    std::unique_ptr<tsetup> d;
    struct tterugzetten {
        tsetup* bewaard;
        ~tterugzetten() { huidigesetup = bewaard; }
    } herstel{huidigesetup};
    try {
        d = maak();
        huidigesetup = d.get();
        tvenstervraag vraag;
        vraag.ouder = ouder;
        vraag.setup = d.get();
        vraag.vastekeuze = true;
        vraag.gesplitst = false;
        open(*d, vraag, std::to_string(n) + " experimenten");
    } catch (...) {
        // The chart windows report their own faults.
    }
}
