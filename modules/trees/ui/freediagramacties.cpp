// The free tree editor: node commands, switches, files, font and handout.
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFontDialog>

#include "charts/ui/grafiekbeeld.h"
#include "modules/trees/ui/freediagramform.h"
#include "modules/trees/ui/freetreenieuwform.h"
#include "modules/trees/ui/printkansform.h"
#include "modules/trees/vrijeboom.h"
#include "output/ui/bestandskeuze.h"
#include "platform/taal.h"
#include "shell/settings/startstaat.h"

void TfreediagramForm::voegtoena(tfreetak& knoop)
{
    std::string naam;
    if (!TaalInputQuery("Invoeren nieuwe tak", "Geef naam tak", naam))
        return;
    tfreeboom& b = vrijeboomdocument();
    b.voegtakna(knoop, naam);
    b.zeteigenaar();
    if (b.toontabel)
        b.maaknetteboom();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::voegtoevoor(tfreetak& knoop)
{
    std::string naam;
    if (!TaalInputQuery("Invoeren nieuwe tak", "Geef naam tak", naam))
        return;
    tfreeboom& b = vrijeboomdocument();
    b.voegtakvoor(knoop, naam);
    b.zeteigenaar();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::verwijder(tfreetak& knoop)
{
    if (TaalMessageDlg("Wil je echt deze tak verwijderen? ", "", mtInformation, mbYesNo) != mrYes)
        return;
    tfreeboom& b = vrijeboomdocument();
    const bool net = b.netteboom;
    menuknoop = nullptr;
    b.verwijdertak(knoop);
    if (net)
        b.maaknetteboom();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::kopieer(tfreetak& knoop) { vrijeboomdocument().kopieer(knoop); }

void TfreediagramForm::knip(tfreetak& knoop)
{
    tfreeboom& b = vrijeboomdocument();
    const bool net = b.netteboom;
    // A cut leaf leaves the tree.
    menuknoop = nullptr;
    b.knip(knoop);
    if (net)
        b.maaknetteboom();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::plak(tfreetak& knoop)
{
    tfreeboom& b = vrijeboomdocument();
    if (!b.plak(knoop))
        return;
    if (b.toontabel || b.netteboom)
        b.maaknetteboom();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::kansenklik(int item)
{
    if (bezig_)
        return;
    tfreeboom& b = vrijeboomdocument();
    b.toonkansen = item != 0;
    b.procenten = item == 2;
    if (item == 0)
        CheckBox2->setChecked(false);
    CheckBox2->setEnabled(item != 0);
    b.geenkansen = item == 0;
    b.maakteksten();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::aantallenklik()
{
    if (bezig_)
        return;
    tfreeboom& b = vrijeboomdocument();
    b.toonaantallen = CheckBox2->isChecked();
    if (b.toontabel)
        b.maaknetteboom();
    b.plaatsboom();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::tabelklik()
{
    if (bezig_)
        return;
    tfreeboom& b = vrijeboomdocument();
    b.toontabel = CheckBox1->isChecked();
    netjes();
}

bool TfreediagramForm::laadboom(const std::string& naam)
{
    std::string fout;
    auto nieuw = tfreeboom::laad(naam, fout);
    if (!nieuw || !nieuw->wortel) {
        // The tree shown stays.
        TaalMessageDlg(fout.empty() ? "Deze boom kan niet gelezen worden." : fout, "", mtError, mbOK);
        return false;
    }
    sluitedits();
    menuknoop = nullptr;
    vrijeboom = std::move(nieuw);
    binddocument();
    vrijeboom->bereken();
    updateboom();
    netjes();
    return true;
}

void TfreediagramForm::SpeedButton5Click()
{
    sluitedits();
    topenvraag v;
    v.titel = QStringLiteral("Openen boom");
    v.map = openbestand.empty() ? QString::fromStdString(werkmap)
                                : QFileInfo(QString::fromStdString(openbestand)).absolutePath();
    v.filters = {QStringLiteral("*.tree (*.tree)")};
    const QString naam = vraagopennaam(this, v);
    if (naam.isEmpty())
        return;
    openbestand = naam.toStdString();
    laadboom(openbestand);
}

void TfreediagramForm::SpeedButton1Click()
{
    tfreeboom& b = vrijeboomdocument();
    topslagvraag v;
    v.titel = QStringLiteral("Bewaren boom");
    v.map = QString::fromStdString(werkmap);
    v.naam = QString::fromStdString(b.bestandsnaam);
    v.filters = {QStringLiteral("*.tree (*.tree)")};
    v.extensies = {QStringLiteral("tree")};
    const topslagkeuze k = vraagopslagnaam(this, v);
    if (k.pad.isEmpty())
        return;
    b.bewaar(k.pad.toStdString());
}

void TfreediagramForm::SpeedButton2Click()
{
    sluitedits();
    menuknoop = nullptr;
    tfreeboom& b = vrijeboomdocument();
    TFreetreenieuwform f(b, this);
    if (f.exec() != QDialog::Accepted)
        return;
    b.zeteigenaar();
    b.bereken();
    b.stapnamen = standaardstapnamen();
    b.herberekenen = true;
    tekenen();
}

void TfreediagramForm::SpeedButton3Click()
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, grafiekqtfont(beeld.Canvas().Font), this, QStringLiteral("Font"));
    if (!ok)
        return;
    beeld.Canvas().Font = grafiektfont(f, clBlack);
    Edit1->setFont(f);
    Edit2->setFont(f);
    vrijeboomdocument().maten();
    netjes();
}

void TfreediagramForm::BitBtn3Click()
{
    sluitedits();
    tfreeboom& b = vrijeboomdocument();
    Tprintkansform f(this);
    const bool getallen = CheckBox1->isChecked() && LMDRadioGroup1->checkedId() != 0;
    f.CheckBox1->setEnabled(getallen);
    if (!getallen)
        f.CheckBox1->setChecked(false);
    f.vrijeboomdoc = &b;
    f.exec();
    b.canvas = &beeld.Canvas();
    b.herberekenen = true;
    tekenen();
}
