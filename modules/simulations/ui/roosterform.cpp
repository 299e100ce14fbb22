// The lattice diagram window: its settings, the walk over all routes on the
// board model and the picture of the chosen view.
#include "modules/simulations/ui/roosterform.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/numbertext.h"
#include "core/ui/loperbalk.h"
#include "core/ui/lopertimer.h"
#include "modules/gedeeld/ui/simkader.h"
#include "modules/simulations/ui/galtonbeeld.h"
#include "modules/simulations/ui/simulatiescherm.h"
#include "output/ui/plaatjes.h"
#include "shell/base/modulestart.h"

TroosterForm::TroosterForm(QWidget* ouder, std::unique_ptr<ttikbron> timer, const tmsklok* klok)
    : TshoweditForm(ouder), beeld(1, 1), bord(galtonmaten(beeld.Canvas())),
      run(bord, true, simtimer(std::move(timer)), simklok(klok))
{
    setObjectName(QStringLiteral("roosterform"));
    setWindowTitle(QStringLiteral("Roosterdiagram"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    bord.rooster = true;
    bord.maakbord();
    maakschermen();
    verbind();
    run.tekenen = [this] { tekengalton(); };
    run.magstarten = [this] { return leeskans(); };
    run.bijstart = [this] {
        LMDSpinEdit2->setEnabled(false);
        Edit4->setEnabled(false);
    };
    run.bijstop = [this] {
        LMDSpinEdit2->setEnabled(true);
        zetedit();
        tekengalton();
    };
    Loperbalk->koppel(run.loper);
    updategalton();
    toonsimvenster(this, 1280, 740);
}

TroosterForm::~TroosterForm()
{
    run.ontkoppel();
}

void TroosterForm::maakschermen()
{
    const tsimkader kader = maaksimkader(this, "Roosterdiagram", Loperbalk, &titellabel);
    auto* kolom = kader.kolom;
    ToolBar1 = kader.werkbalk;
    auto* balk = kader.balk;
    std::tie(BitBtn4, editorbutton, infobutton, OKBtn) =
        simslotknoppen(ToolBar1, balk, "BitBtn4", "infobutton", "OKBtn", "Verlaten");
    editorbutton->hide();

    auto* midden = new QHBoxLayout;
    kolom->addLayout(midden, 1);
    auto* links = new QVBoxLayout;
    midden->addLayout(links);

    GroupBox1 = new QGroupBox(QStringLiteral("Instellingen"), this);
    auto* g1 = new QVBoxLayout(GroupBox1);
    g1->addWidget(new QLabel(QStringLiteral("Aantal stappen"), GroupBox1));
    LMDSpinEdit2 = new QSpinBox(GroupBox1);
    LMDSpinEdit2->setObjectName(QStringLiteral("LMDSpinEdit2"));
    LMDSpinEdit2->setRange(1, 12);
    g1->addWidget(LMDSpinEdit2);
    Label1 = new QLabel(QStringLiteral("Kans op succes"), GroupBox1);
    g1->addWidget(Label1);
    Edit4 = new QLineEdit(GroupBox1);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    g1->addWidget(Edit4);
    links->addWidget(GroupBox1);

    LMDRadioGroupBox = new QGroupBox(QStringLiteral("Beeld"), this);
    auto* g2 = new QGridLayout(LMDRadioGroupBox);
    LMDRadioGroup1 = new QButtonGroup(this);
    int id = 0;
    for (const char* t : {"Routes", "Routetabel", "Kanstabel", "Staafdiagram"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), LMDRadioGroupBox);
        // Two columns, filled down first.
        g2->addWidget(r, id % 2, id / 2);
        LMDRadioGroup1->addButton(r, id++);
    }
    LMDRadioGroup1->button(0)->setChecked(true);
    links->addWidget(LMDRadioGroupBox);
    links->addStretch(1);
    GroupBox1->setFixedWidth(220);
    LMDRadioGroupBox->setFixedWidth(220);

    ScrollBox3 = new QScrollArea(this);
    ScrollBox3->setObjectName(QStringLiteral("ScrollBox3"));
    ScrollBox3->setFocusPolicy(Qt::StrongFocus);
    ScrollBox3->setBackgroundRole(QPalette::Base);
    PaintBox3 = new tgrafiekvlak;
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    ScrollBox3->setWidget(PaintBox3);
    ScrollBox3->setWidgetResizable(false);
    midden->addWidget(ScrollBox3, 1);
}

void TroosterForm::verbind()
{
    connect(LMDSpinEdit2, &QSpinBox::valueChanged, this, [this](int) { LMDSpinEdit2Change(); });
    // Applied when typed in full, not at every keystroke.
    connect(Edit4, &QLineEdit::editingFinished, this, [this] { Edit4Change(); });
    connect(LMDRadioGroup1, &QButtonGroup::idToggled, this, [this](int, bool aan) {
        if (aan)
            LMDRadioGroup1Click();
    });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
    PaintBox3->OnPaint = [this](QPainter& p) {
        if (beeld.Width() != PaintBox3->width() || beeld.Height() != PaintBox3->height())
            tekengalton();
        p.drawImage(0, 0, beeld.Image());
    };
}

void TroosterForm::prepareform()
{
    if (!editorknop1)
        zeteditorknoppen(editorbutton);
    LMDRadioGroup1Click();
}

void TroosterForm::updategalton()
{
    const QSignalBlocker b1(Edit4), b2(LMDSpinEdit2);
    Edit4->setText(QString::fromStdString(algemenetekst(bord.p)));
    LMDSpinEdit2->setValue(bord.n);
    tekengalton();
}

void TroosterForm::zetedit()
{
    const bool kans = bord.weergave == 2 || bord.weergave == 3;
    Label1->setEnabled(kans);
    Edit4->setEnabled(kans && !run.loper.bezig());
}

void TroosterForm::tekengalton()
{
    if (tekent_) {
        opnieuw_ = true;
        return;
    }
    tekent_ = true;
    do {
        opnieuw_ = false;
        tekenbordinvak(bord, beeld, ScrollBox3, PaintBox3);
    } while (opnieuw_);
    tekent_ = false;
}

void TroosterForm::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    tekengalton();
}

// ---- Settings ----

void TroosterForm::LMDSpinEdit2Change()
{
    const int v = LMDSpinEdit2->value();
    if (v == bord.n || v < 1 || v > 12)
        return;
    bord.zetbord(v, bord.p);
    bord.gedaan = 0;
    tekengalton();
}

void TroosterForm::Edit4Change()
{
    if (!run.loper.bezig())
        leeskans();
}

bool TroosterForm::leeskans()
{
    ext v = 0;
    if (!leesbordkans(Edit4->text().toStdString(), v))
        return false;
    if (v == bord.p)
        return true;
    // The routes counted do not depend on p: the tables follow the new p at once.
    std::vector<int32_t> aantallen;
    for (const tgat& g : bord.knopen)
        aantallen.push_back(g.aantal);
    bord.zetbord(bord.n, v);
    if (bord.knopen.size() == aantallen.size())
        for (size_t i = 0; i < aantallen.size(); ++i)
            bord.knopen[i].aantal = aantallen[i];
    tekengalton();
    return true;
}

void TroosterForm::LMDRadioGroup1Click()
{
    bord.weergave = std::max(0, LMDRadioGroup1->checkedId());
    zetedit();
    tekengalton();
}

// ---- Output and help ----

void TroosterForm::BitBtn4Click() { printplaatje(beeld, this); }

void TroosterForm::infobuttonClick()
{
    toonhelp(roosterhelpcontext);
    ScrollBox3->setFocus();
}

void startrooster(const tmodulestart& module) { startvenster<TroosterForm>(module); }
