// The Bayes window's frame: the top panel with its tool buttons, the page
// control and what the pages share.
#include "modules/bayes/ui/bayesform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "modules/bayes/bayescat.h"
#include "modules/bayes/bayesdist.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/gedeeld/ui/boomknoppen.h"
#include "output/ui/plaatjes.h"
#include "platform/drawgrid.h"
#include "shell/base/opdrachtkoppeling.h"

Tbayesform::Tbayesform(QWidget* ouder) : TshoweditForm(ouder)
{
    setWindowTitle(QStringLiteral("Bayes"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);
    tekenbitmap.Canvas().Font = TFont{"Arial", 10};

    auto* boven = new QWidget(this);
    boven->setFixedHeight(41);
    maakbovenbalk(boven);
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(maakproportiepagina(), QStringLiteral("Proportie"));
    PageControl1->addTab(maakcategorienpagina(), QStringLiteral("Categorien"));
    PageControl1->addTab(maakdiscreetpagina(), QStringLiteral("Discreet"));
    auto* kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    kolom->addWidget(boven);
    kolom->addWidget(PageControl1, 1);

    shintalgemeen = new tballon(this);
    shintalgemeen->zetrodekader(false);
    shintboom = new tballon(this);
    shintboom->zetrodekader(false);
    shinttabel = new tballon(this);

    proportieschuif1.waarde = 0.05L;
    proportieschuif2.waarde = 0.95L;
    discreetschuif1.waarde = 5;
    discreetschuif2.waarde = 35;

    verbindproportie();
    verbindcategorien();
    verbinddiscreet();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(openButton11, &QToolButton::clicked, this, [this] { openButton11Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { printplaatje(uitvoerbeeld(), this); });
    connect(infobutton, &QToolButton::clicked, this, [] { toonhelp(bayeshelpcontext); });
    connect(okbtn, &QToolButton::clicked, this, &QWidget::close);
    zeteditorknoppen(editorbutton);
    PageControl1Change();
    wijzigingenactief = true;
    resize(1200, 740);
    setWindowState(Qt::WindowMaximized);
}

Tbayesform::~Tbayesform() = default;

void Tbayesform::maakbovenbalk(QWidget* boven)
{
    auto* rij = new QHBoxLayout(boven);
    rij->setContentsMargins(8, 2, 4, 2);
    titellabel = boomtitel(boven, "Bayes");
    QFont tf(QStringLiteral("MS Sans Serif"));
    tf.setPixelSize(19);
    tf.setBold(true);
    titellabel->setFont(tf);
    rij->addWidget(titellabel);
    rij->addStretch();
    SpeedButton13 = boomknop(boven, QStyle::SP_TrashIcon, "Verwijder tot nog toe behaalde resultaten");
    openButton11 = boomknop(boven, QStyle::SP_DialogOpenButton, "Openen");
    SpeedButton4 = boomknop(boven, QStyle::SP_DialogSaveButton, "Bewaren resultaat experiment");
    BitBtn4 = boomknop(boven, QStyle::SP_DesktopIcon, "Uitvoer naar printer, bestand of klembord");
    editorbutton = boomtekstknop(boven, "Opdracht", "Opdracht");
    editorbutton->setCheckable(true);
    infobutton = boomknop(boven, QStyle::SP_DialogHelpButton, "Help");
    okbtn = boomknop(boven, QStyle::SP_DialogCloseButton, "Sluiten");
    for (QToolButton* k : {SpeedButton13, openButton11, SpeedButton4, BitBtn4, editorbutton, infobutton, okbtn})
        rij->addWidget(k);
}

void Tbayesform::prepareform()
{
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    if (!bayes::bayesdist) {
        PageControl1->setCurrentIndex(paginaproportie);
        bayes::bayesdist = std::make_unique<tbayesdist>();
        stil_ = true;
        ComboBox1->setCurrentIndex(vormnormaal);
        ComboBox2->setCurrentIndex(vormnormaal);
        stil_ = false;
        vulgmat();
        vulgmat2();
    } else {
        // Later openings start where the window's pages begin, with
        // "Discreet" as it was left.
        PageControl1->setCurrentIndex(PageControl1->count() > paginatweezijdig ? paginatweezijdig : paginaproportie);
        toondiscreetkeuzes();
    }
    if (!bayes::bayescategorien) {
        bayes::bayescategorien = std::make_unique<tbayescatlist>();
        bayes::bayescategorien->berekenen();
    }
    setform();
    voorbereid = true;
}

void Tbayesform::PageControl1Change()
{
    const bool categorien = PageControl1->currentIndex() == paginacategorien;
    for (QToolButton* k : {openButton11, SpeedButton13, SpeedButton4})
        k->setEnabled(categorien);
    muisomlaag = false;
    actieveschuif = nullptr;
}

bool Tbayesform::pasbitmapaan(const QWidget* vlak)
{
    const int b = std::max(vlak->width(), 1), h = std::max(vlak->height(), 1);
    if (tekenbitmap.Width() != b || tekenbitmap.Height() != h)
        tekenbitmap.SetSize(b, h);
    return vlak->width() > 0 && vlak->height() > 0;
}

void Tbayesform::kopieer(QPainter& p, int pagina)
{
    if (getekend_ != pagina || tekenbitmap.Width() != std::max(1, p.device()->width()) ||
        tekenbitmap.Height() != std::max(1, p.device()->height())) {
        if (!(pagina == paginaproportie ? tekenproportiebeeld() : tekendiscreetbeeld()))
            return;
    }
    p.drawImage(0, 0, tekenbitmap.Image());
}

QImage Tbayesform::uitvoerbeeld()
{
    switch (PageControl1->currentIndex()) {
    case paginaproportie: tekenproportiebeeld(); return tekenbitmap.Image().copy();
    case paginadiscreet: tekendiscreetbeeld(); return tekenbitmap.Image().copy();
    case paginacategorien: return DrawGrid1->grab().toImage();
    default: return PageControl1->currentWidget()->grab().toImage();
    }
}
