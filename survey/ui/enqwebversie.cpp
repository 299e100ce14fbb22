/*
 * Takes the user from the current survey to a written web version, stopping at the first refusal
 * or failure. ewm_bewaar first makes sure there is a saved survey with a data set; then the folder
 * is asked for, its contents are checked, and schrijfwebversie does the writing. The survey itself
 * carries the state between these steps, and changes made to it are not undone when a later step
 * is cancelled.
 */
#include "survey/ui/enqwebversie.h"
#include "survey/ui/insertmcform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include "platform/taal.h"
#include "survey/designer/maakenquete.h"
#include "survey/document/enquete.h"
#include "survey/ui/enqbestand.h"
#include "survey/web/webexport.h"

namespace enq {

namespace {

// Saving and fixing first, when the survey has no saved data set yet.
bool ewm_bewaar(QWidget* ouder, tenquete& e, bool& bewaard)
{
    // Tells the caller whether this call saved the survey; true as the result alone only means
    // that the command may go on.
    bewaard = false;
    if (!e.nietbewaard && e.data)
        return true;
    if (TaalMessageDlg("Om de webversie van deze enquête te kunnen aanmaken,\r\nmoet de enquête (weer) worden "
                       "opgeslagen.\r\nDoorgaan?",
                       "", mtWarning, mbYesNoCancel) != mrYes)
        return false;
    std::string naam = e.bestandsnaam;
    // A name is asked for only when the survey has no file yet; otherwise its own file is written
    // again.
    if (naam.empty() && !kiesenquetenaam(ouder, "", naam))
        return false;
    e.boombreedte = std::min(e.boombreedte, 300);
    // Must come before the save, so that the file holds its result.
    maakenquete(e);
    if (!bewaarenquete(e, naam))
        return false;
    bewaard = true;
    TaalMessageDlg("Enquête " + e.bestandsnaam + " is opgeslagen", "", mtInformation, mbOK);
    return true;
}

} // namespace

void maakwebenquete(QWidget* ouder, tenquete& e)
{
    bool bewaard = false;
    if (!ewm_bewaar(ouder, e, bewaard))
        return;
    Tenqwebform dlg(ouder);
    dlg.mapveld->setText(QString::fromStdString(e.webmap));
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QString map = dlg.mapveld->text().trimmed();
    // Compared without case: going from "C:\Web" to "c:\web" does not mark the survey as changed,
    // though the new spelling is stored.
    if (map.compare(QString::fromStdString(e.webmap), Qt::CaseInsensitive) != 0)
        e.gewijzigd = true;
    e.webmap = map.toStdString();
    e.sleutel = 0;
    const twebmapinhoud inhoud = webmapinhoud(map, webarchiefnaam(e));
    // The question tells the user which files go and which stay; an empty folder is used without
    // asking.
    if (!inhoud.leeg()) {
        QString vraag = QStringLiteral("Map %1 is niet leeg.").arg(map);
        if (!inhoud.eigen.isEmpty())
            vraag += QStringLiteral("\r\nDe bestanden van een eerdere webversie worden verwijderd.");
        if (!inhoud.overige.isEmpty())
            vraag += QStringLiteral("\r\nDeze bestanden blijven staan: %1.").arg(inhoud.overige.join(QStringLiteral(", ")));
        vraag += QStringLiteral("\r\nDoorgaan?");
        if (TaalMessageDlg(vraag.toStdString(), "", mtWarning, mbYesNoCancel) != mrYes)
            return;
    }
    // Writes the file a second time when the folder changed after the save above. A survey that
    // was not saved in this command just keeps its changed mark.
    if (e.gewijzigd && bewaard && !bewaarenquete(e, e.bestandsnaam))
        return;
    const twebexportuitkomst u = schrijfwebversie(e, map, QCoreApplication::applicationDirPath());
    if (!u.gelukt) {
        TaalMessageDlg(u.fout.toStdString(), "", mtError, mbOK);
        return;
    }
    // The export succeeded but files were missing, so the warning takes the place of the final
    // message.
    if (!u.ontbrekend.isEmpty()) {
        TaalMessageDlg(ontbrekendmelding(u.ontbrekend).toStdString(), "", mtWarning, mbOK);
        return;
    }
    TaalMessageDlg(QStringLiteral("De zip-file met alle webbestanden staat in %1").arg(QDir::toNativeSeparators(map)).toStdString(),
                   "", mtInformation, mbOK);
}

} // namespace enq
