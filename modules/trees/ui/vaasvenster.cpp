/*
 * Builds the controls that the urn windows share and keeps them, the urn vaas_ and the drawing in
 * step. A control's handler writes its value into vaas_, calls the subclass's bouw if the tree
 * itself changes, and ends in tekenvaas, which lays out the urn and paints the part in view into
 * beeld; PaintBox2 then copies that image to the screen. bezig_ blocks rebuilding and drawing
 * while controls are being set. It starts true and has to be cleared once set-up is done, before
 * prepareform makes the first drawing.
 */
#include "modules/trees/ui/getalspin.h"
#include "modules/trees/ui/vaasvenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "modules/gedeeld/ui/boomknoppen.h"
#include "modules/gedeeld/ui/vensterkolom.h"
#include "modules/trees/ui/scrollteken.h"
#include "output/ui/plaatjes.h"
#include "platform/flowlayout.h"
#include "shell/base/opdrachtkoppeling.h"

tkleurknop::tkleurknop(QWidget* ouder, TColor kleur) : QToolButton(ouder), kleur_(kleur)
{
    setFixedSize(44, 22);
    setToolTip(QStringLiteral("Kleur"));
    zetkleur(kleur);
    connect(this, &QToolButton::clicked, this, [this] {
        const QColor k = QColorDialog::getColor(kleurvanbgr(kleur_), this, QStringLiteral("Kleur"));
        // An invalid colour means that the dialog was cancelled; the old colour stays and OnChange
        // is not called.
        if (!k.isValid())
            return;
        zetkleur(bgrvankleur(k));
        if (OnChange)
            OnChange(kleur_);
    });
}

// Does not call OnChange, so toonvaas can show the urn's colours without causing a redraw; only a
// choice in the dialog reports back.
void tkleurknop::zetkleur(TColor kleur)
{
    kleur_ = kleur;
    setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #606060; }")
                      .arg(kleurvanbgr(kleur).name()));
}

namespace {

QSpinBox* vaasv_spin(QWidget* ouder, int van, int tot)
{
    auto* s = new tgetalspin(ouder);
    s->setRange(van, tot);
    // A count applies when complete: "12" is no tree of 1 first.
    s->setKeyboardTracking(false);
    return s;
}

}  // namespace

tvaasvenster::tvaasvenster(QWidget* ouder, const char* titel, const char* aantallen, const char* trekkingen,
                           const char* trekkingtekst)
    : Thertekenvenster<TshoweditForm>(ouder)
{
    setWindowTitle(QStringLiteral("Kansrekening"));
    beeld.Canvas().Font = TFont{"Arial", 10, fsBold};

    auto* boven = new QWidget(this);
    knoppenrij = new QHBoxLayout(boven);
    knoppenrij->setContentsMargins(8, 2, 4, 2);
    titellabel = boomtitel(boven, titel);
    knoppenrij->addWidget(titellabel);
    knoppenrij->addStretch();
    BitBtn4 = boomknop(boven, QStyle::SP_DesktopIcon, "Uitvoer");
    editorbutton = boomtekstknop(boven, "Opdracht", "Opdracht");
    editorbutton->setCheckable(true);
    infobutton = boomknop(boven, QStyle::SP_DialogHelpButton, "Help");
    OKBtn = boomknop(boven, QStyle::SP_DialogCloseButton, "Verlaat");
    for (QToolButton* k : {BitBtn4, editorbutton, infobutton, OKBtn})
        knoppenrij->addWidget(k);

    auto* instel = new QWidget(this);
    // The groups go on to a second line on a narrow screen.
    auto* ir = new FlowLayout(instel);
    ir->setContentsMargins(6, 0, 6, 4);
    GroupBox2 = new QGroupBox(QString::fromUtf8(aantallen), instel);
    auto* g2 = new QHBoxLayout(GroupBox2);
    g2->setContentsMargins(6, 2, 6, 2);
    SpinEdit3 = vaasv_spin(GroupBox2, 0, 5000);
    SpinEdit5 = vaasv_spin(GroupBox2, 0, 5000);
    // vaas_ is a member and therefore complete before this body runs, so its starting colours can
    // be used here.
    LMDColorEdit1 = new tkleurknop(GroupBox2, vaas_.kleur1);
    LMDColorEdit2 = new tkleurknop(GroupBox2, vaas_.kleur2);
    g2->addWidget(new QLabel(QStringLiteral("Kleur 1"), GroupBox2));
    g2->addWidget(SpinEdit3);
    g2->addWidget(LMDColorEdit1);
    g2->addSpacing(10);
    g2->addWidget(new QLabel(QStringLiteral("Kleur 2"), GroupBox2));
    g2->addWidget(SpinEdit5);
    g2->addWidget(LMDColorEdit2);
    ir->addWidget(GroupBox2);

    GroupBox1 = new QGroupBox(QString::fromUtf8(trekkingen), instel);
    trekrij = new QHBoxLayout(GroupBox1);
    trekrij->setContentsMargins(6, 2, 6, 2);
    Label1 = new QLabel(QString::fromUtf8(trekkingtekst), GroupBox1);
    LMDSpinEdit1 = vaasv_spin(GroupBox1, 1, 10000);
    trekrij->addWidget(Label1);
    trekrij->addWidget(LMDSpinEdit1);
    ir->addWidget(GroupBox1);

    auto* kansen = new QGroupBox(QStringLiteral("Kansen"), instel);
    auto* kl = new QHBoxLayout(kansen);
    kl->setContentsMargins(6, 2, 6, 2);
    radiogroup2 = new QButtonGroup(this);
    int id = 0;
    for (const char* t : {"Breuken", "Procenten"}) {
        auto* r = new QRadioButton(QString::fromUtf8(t), kansen);
        // The ids follow the order of the texts: 0 is "Breuken", 1 is "Procenten". The idClicked
        // handler and toonvaas both depend on this.
        radiogroup2->addButton(r, id++);
        kl->addWidget(r);
    }
    ir->addWidget(kansen);

    GroupBox3 = new QGroupBox(QStringLiteral("Beeld"), instel);
    beeldrij = new QHBoxLayout(GroupBox3);
    beeldrij->setContentsMargins(6, 2, 6, 2);
    CheckBox1 = new QCheckBox(QStringLiteral("Kans bij tak"), GroupBox3);
    CheckBox2 = new QCheckBox(QStringLiteral("Kans bij knoop"), GroupBox3);
    beeldrij->addWidget(CheckBox1);
    beeldrij->addWidget(CheckBox2);
    ir->addWidget(GroupBox3);
    ir->addStretch();

    ScrollBox2 = maaktekenvak(this, PaintBox2);
    faltbutton = maakfaltknop(ScrollBox2);

    maakvensterkolom(this, {boven, instel}, ScrollBox2);

    // beeld holds only the part that was in view at the last drawing, so it goes at the scroll
    // position of that moment and not at the origin. An urn that cannot be built paints nothing.
    PaintBox2->OnPaint = [this](QPainter& p) {
        if (vaas_.bouwbaar)
            p.drawImage(getekendop_, beeld.Image());
    };
    tekenbijscrollen(ScrollBox2, this, [this] { tekenvaas(); });
    // Ties a spin edit to a count in the urn through a pointer to member. The comparison avoids a
    // rebuild when the urn already has the value. The bezig_ test matters during construction too:
    // bouw is pure virtual here and can only run once the subclass exists.
    auto teller = [this](QSpinBox* s, int32_t tvaas::*veld) {
        connect(s, &QSpinBox::valueChanged, this, [this, veld](int v) {
            if (bezig_ || vaas_.*veld == v)
                return;
            vaas_.*veld = v;
            bouw();
            tekenvaas();
        });
    };
    teller(SpinEdit3, &tvaas::kleur1aantal);
    teller(SpinEdit5, &tvaas::kleur2aantal);
    // The spin edit's value need not be the number of draws: trekkingenvan converts it, and the
    // converted number is what is compared and stored. This is why it does not use the lambda
    // above.
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
        if (bezig_ || vaas_.aantaltrekkingen == trekkingenvan(v))
            return;
        vaas_.aantaltrekkingen = trekkingenvan(v);
        bouw();
        tekenvaas();
    });
    // Colours, like the notation and the check boxes below, change only how the tree is shown, so
    // tekenvaas without bouw is enough.
    LMDColorEdit1->OnChange = [this](TColor k) {
        vaas_.kleur1 = k;
        tekenvaas();
    };
    LMDColorEdit2->OnChange = [this](TColor k) {
        vaas_.kleur2 = k;
        tekenvaas();
    };
    // idClicked reacts to a click by the user and not to setChecked, so toonvaas does not set it
    // off.
    connect(radiogroup2, &QButtonGroup::idClicked, this, [this](int i) {
        vaas_.breuken = i == 0;
        tekenvaas();
    });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool aan) {
        vaas_.kansbijtak = aan;
        tekenvaas();
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool aan) {
        vaas_.kansbijknoop = aan;
        tekenvaas();
    });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { printplaatje(beeld, this); });
    connect(infobutton, &QToolButton::clicked, this, [] { toonhelp(vaashelpcontext); });
    connect(OKBtn, &QToolButton::clicked, this, &QWidget::close);
    zeteditorknoppen(editorbutton);
    resize(1200, 760);
    setWindowState(Qt::WindowMaximized);
}

tvaasvenster::~tvaasvenster() = default;

// Copies the urn into the controls with the handlers held back. `trekkingwaarde` is the value for
// the spin edit, not the number of draws. The old bezig_ is put back instead of false, so a call
// from a constructor leaves the set-up state in force. A value outside a spin edit's range is
// clamped in the control while the urn keeps its own.
void tvaasvenster::toonvaas(int trekkingwaarde)
{
    const bool was = bezig_;
    bezig_ = true;
    SpinEdit3->setValue(vaas_.kleur1aantal);
    SpinEdit5->setValue(vaas_.kleur2aantal);
    LMDColorEdit1->zetkleur(vaas_.kleur1);
    LMDColorEdit2->zetkleur(vaas_.kleur2);
    LMDSpinEdit1->setValue(trekkingwaarde);
    radiogroup2->button(vaas_.breuken ? 0 : 1)->setChecked(true);
    CheckBox1->setChecked(vaas_.kansbijtak);
    CheckBox2->setChecked(vaas_.kansbijknoop);
    bezig_ = was;
}

void tvaasvenster::prepareform()
{
    // Without an opdrachtkoppeling there is nothing for the "Opdracht" button to work on, so it is
    // hidden.
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    tekenvaas();
}

// Expects that bouw has run for the current settings, since it only reads the result. If bouwbaar
// is false it hides the drawing and shows `melding` on the button instead; otherwise it lays out,
// paints and records the scroll position. While bezig_ is set it does nothing.
void tvaasvenster::tekenvaas()
{
    if (bezig_)
        return;
    if (!vaas_.bouwbaar) {
        PaintBox2->hide();
        toonfaltknop(faltbutton, vaas_.melding);
        return;
    }
    faltbutton->hide();
    PaintBox2->show();
    TCanvas& c = beeld.Canvas();
    // The first layout, at the origin, serves to find the size of the drawing for the given space;
    // the second one below shifts it by the scroll position before painting.
    const QSize vak = schikinvak(ScrollBox2, [&](int W, int H) {
        vaas_.vensterbreedte = W;
        vaas_.vensterhoogte = H;
        vaas_.plaats(0, 0, c);
        return QSize(vaas_.tekenbreedte, vaas_.tekenhoogte);
    });
    const QPoint pos = scrollstand(ScrollBox2);
    vaas_.plaats(pos.x(), pos.y(), c);
    // The image is as large as `vak` and not as the whole drawing, which keeps it small for a wide
    // tree. With a `vak` of 1000 by 800 and a drawing of 2000 by 600, the image is 1000 by 800 and
    // PaintBox2 becomes 2000 by 800. The minimum of 1 avoids an empty image.
    beeld.SetSize(std::max(vak.width(), 1), std::max(vak.height(), 1));
    vaas_.teken(c);
    // Resizing PaintBox2 can move the scroll bars, whose callback is tekenvaas again; bezig_ stops
    // that recursion.
    bezig_ = true;
    PaintBox2->setFixedSize(std::max(vaas_.tekenbreedte, vak.width()), std::max(vaas_.tekenhoogte, vak.height()));
    bezig_ = false;
    // Must be the position used for plaats above, or OnPaint would put the image in the wrong
    // place.
    getekendop_ = pos;
    PaintBox2->update();
}

void tvaasvenster::hertekenen()
{
    tekenvaas();
}
