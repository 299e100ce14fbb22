/*
 * Joins a sampling window to its runner, its tool bar and its document files. The runner calls
 * back into virtual methods that the concrete window fills in. Whether a document was edited is
 * found by comparing the bytes a save would write with those remembered in bewaard_, so
 * onthoudbewaard has to follow each successful open or save. Opening leaves that call to the
 * window, which must first fill its controls; saving makes it here.
 */
#include "modules/sampling/ui/samplingvenster.h"

#include <QToolButton>
#include <QWidget>

#include <utility>

#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/ui/modulevenster.h"
#include "platform/taal.h"

Tsamplingvenster::Tsamplingvenster(QWidget* ouder, const char* naam, const char* titel, const tloperrij& rij,
                                   std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : Tbewaarvenster<TshoweditForm>(ouder), tvensterloper(rij, std::move(timer), klok)
{
    zetmodulevenster(this, naam, titel);
    // These lambdas reach pure virtual methods, so the runner may not call them before the derived
    // constructor has finished.
    loper.voorbereiden = [this] { return voorbereiden(); };
    loper.volgendestap = [this](bool) { volgendestap(); };
    loper.afsluiten = [this] { afsluiten(); };
}

ttikbron& Tsamplingvenster::animatietimer(std::unique_ptr<ttikbron> timer, std::function<void()> tik,
                                         int32_t interval)
{
    ttikbron& t = lostimer(std::move(timer));
    // Switched off before `tik` is attached, so no tick runs until the window starts the timer.
    t.zetaan(false);
    if (interval > 0)
        t.zetinterval(interval);
    t.bijtik = std::move(tik);
    return t;
}

void Tsamplingvenster::verbindknoppen(const std::function<void()>& help)
{
    // Enter in a field confirms the field; it must not press "Verberg
    // populatie" or any other button as the dialog's default.
    geenstandaardknoppen(this);
    zeteditorknoppen(editorbutton);
    connect(okbtn, &QToolButton::clicked, this, &QWidget::close);
    connect(infobutton, &QToolButton::clicked, this, help);
    // BitBtn9 stands for both document buttons: a window that makes it must make BitBtn10 as well.
    if (BitBtn9) {
        connect(BitBtn9, &QToolButton::clicked, this, [this] { BitBtn9Click(); });
        connect(BitBtn10, &QToolButton::clicked, this, [this] { BitBtn10Click(); });
    }
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
}

// An edit that is undone by hand gives the same bytes and counts as unchanged.
bool Tsamplingvenster::gewijzigd() { return documentbytes() != bewaard_; }

bool Tsamplingvenster::magvervangen()
{
    const std::string& naam = SaveDialog1.FileName;
    return vraagbewarendocument(gewijzigd(), naam.empty() ? std::string() : getoondedocumentnaam(naam),
                                [this] { return BitBtn10Click(); });
}

bool Tsamplingvenster::opendocument(tsamplingsoort soort, std::unique_ptr<tdistsampling>& doc)
{
    // A refusal or a cancelled dialog returns before the run is stopped, so the run goes on.
    if (!magvervangen() || !OpenDialog1.Execute(this))
        return false;
    if (loper.bezig())
        loper.stopsimuleren();
    std::string fout;
    std::unique_ptr<tdistsampling> nieuw = tdistsampling::laad(OpenDialog1.FileName, soort, fout);
    if (!nieuw) {
        // Without a reason there is no message, but the old document stays all the same.
        if (!fout.empty())
            TaalMessageDlg(fout, "", mtError, mbOK);
        return false;
    }
    SaveDialog1.FileName = OpenDialog1.FileName;
    // Replaced only after a complete read; pointers into the old document are invalid from here
    // on.
    doc = std::move(nieuw);
    return true;
}

bool Tsamplingvenster::bewaardocument(const std::function<bool(const std::string&)>& bewaar)
{
    if (!SaveDialog1.Execute(this) || !bewaar(SaveDialog1.FileName))
        return false;
    OpenDialog1.FileName = SaveDialog1.FileName;
    onthoudbewaard();
    return true;
}

bool Tsamplingvenster::eerstgetoond()
{
    if (!eersteactivering_)
        return false;
    eersteactivering_ = false;
    loper.zetsnelheid(0);
    loper.zetwachttellen();
    return true;
}
