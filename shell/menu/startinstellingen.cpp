#include "shell/menu/startinstellingen.h"

#include <QApplication>

#include "core/mynet.h"
#include "platform/taal.h"
#include "shell/settings/instellijst.h"
#include "shell/settings/startstaat.h"
#include "shell/settings/ui/passworddlg.h"
#include "shell/settings/ui/settingsform.h"

namespace {

tinstellingeneditor& editor()
{
    static tinstellingeneditor e;
    return e;
}

} // namespace

void zetinstellingeneditor(tinstellingeneditor e) { editor() = std::move(e); }

void startinstellingen()
{
    QWidget* owner = QApplication::activeWindow();
    if (profielen && !vraagwachtwoord(*profielen, owner))
        return;
    // The editor saves only to local files; a list read from an address is
    // saved under a name the teacher chooses.
    std::string adres = instellingenbestand;
    if (isurl(adres))
        instellingenbestand.clear();
    else
        settingsbestand = instellingenbestand;

    if (editor()) {
        editor()();
        return;
    }
    if (!profielen) {
        TaalMessageDlg("Er zijn geen instellingen geladen.", "", mtError, mbOK);
        return;
    }
    auto* form = new Tsettingsform1(owner);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The form deletes itself on closing, so after exec only the globals are read.
    if (form->exec() == QDialog::Accepted)
        instellingenbestand = settingsbestand;
}
