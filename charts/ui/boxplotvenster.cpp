/*
 * Keeps a box-plot model and the controls of a window in step and has the picture redrawn after a
 * change. The slots of the check box and the radio button and the handlers for showing, activation
 * and resizing end in prepareform, which copies the controls into the model, measures the picture
 * and marks the paint box out of date. The drawing itself happens later, when the paint box paints
 * or is asked for its picture. Setting model.gesloten at closing stops further updates.
 */
#include "charts/ui/boxplotvenster.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/ui/diagramvlak.h"
#include "core/help.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "platform/taal.h"

namespace {
constexpr int boxvensterpaneel = 143;
constexpr int boxvenstertopic = 180;
} // namespace

Tboxplotform::Tboxplotform(tsetup& setup, QWidget* parent) : Tshowallkind(parent), setup_(setup)
{
    setWindowTitle(QStringLiteral("Boxplot"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    vlak = new tdiagramvlak;
    // The size the paint box passes is ignored: the plot is laid out against the scroll box's
    // viewport, the same measure prepareform uses to size the paint box. The lambda reads
    // schuifvak through this when it draws, so it may be set before schuifvak exists.
    vlak->tekenaar = [this](TCanvas& c, int, int) {
        return drawboxplot(c, model, schuifvak->viewport()->width(), schuifvak->viewport()->height(), clWhite,
                           &beeld_);
    };
    schuifvak = new QScrollArea(this);
    schuifvak->setBackgroundRole(QPalette::Base);
    schuifvak->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    // The scroll box takes ownership of vlak, which was made without a parent. It must not resize
    // vlak itself, because prepareform gives vlak the picture's size and scroll bars appear when
    // that is larger than the viewport.
    schuifvak->setWidget(vlak);
    schuifvak->setWidgetResizable(false);

    paneel = new QWidget(this);
    paneel->setFixedWidth(boxvensterpaneel);
    auto* kolom = new QVBoxLayout(paneel);
    const tbeeldknoppen beeldknoppen = maakbeeldknoppen(paneel, kolom);
    knopvariabele = new QPushButton(QStringLiteral("Variabele"), paneel);
    knopsplitsen = new QPushButton(QStringLiteral("Splitsen"), paneel);
    auto* knoptitel = new QPushButton(QStringLiteral("Titel"), paneel);
    for (QPushButton* k : {knopvariabele, knopsplitsen, knoptitel})
        kolom->addWidget(k);
    groep = new QGroupBox(QStringLiteral("Boxplot"), paneel);
    auto* groepkolom = new QVBoxLayout(groep);
    uitschieters = new QCheckBox(QStringLiteral("Uitschieters"), groep);
    horizontaal = new QRadioButton(QStringLiteral("Horizontaal"), groep);
    verticaal = new QRadioButton(QStringLiteral("Verticaal"), groep);
    // Set before the toggled signal is connected, so prepareform does not run while the window is
    // still being built.
    horizontaal->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{uitschieters, horizontaal, verticaal})
        groepkolom->addWidget(w);
    kolom->addWidget(groep);
    kolom->addStretch();

    auto* menubalk = new QMenuBar(this);
    QMenu* menu = menubalk->addMenu(QStringLiteral("&Boxplot"));
    menuhorizontaal_ = menu->addAction(QStringLiteral("Horizontaal"));
    menuhorizontaal_->setCheckable(true);
    menuuitschieters_ = menu->addAction(QStringLiteral("Uitschieters"));
    menuuitschieters_->setCheckable(true);
    QAction* menutitel = menu->addAction(QStringLiteral("Titel"));
    QAction* menusplitsen = menu->addAction(QStringLiteral("Splitsen"));
    menuvariabele = menu->addAction(QStringLiteral("Variabele..."));
    // Fills knoppenzichtbaar as well as returning the closing item; prepareform reads that switch,
    // so it has to exist before the first call.
    QAction* menusluiten = voegpaneelitemstoe(menu, QStringLiteral("&Buttons"), knoppenzichtbaar);

    zetvensterindeling(this, menubalk, schuifvak, paneel);

    zeteditorknoppen(beeldknoppen.editor);
    // The check box is the leading control: it passes its state to the menu item, and setChecked
    // on an action does not emit triggered, so the two do not call each other in a circle.
    connect(uitschieters, &QCheckBox::toggled, this, [this](bool aan) {
        menuuitschieters_->setChecked(aan);
        prepareform();
    });
    // The radio buttons share a parent and exclude each other, so a change of either one toggles
    // this button and one connection is enough.
    connect(horizontaal, &QRadioButton::toggled, this, [this](bool aan) {
        menuhorizontaal_->setChecked(aan);
        prepareform();
    });
    connect(menuuitschieters_, &QAction::triggered, this, [this] { uitschieters->toggle(); });
    connect(menuhorizontaal_, &QAction::triggered, this, [this] {
        (horizontaal->isChecked() ? verticaal : horizontaal)->setChecked(true);
    });
    // The title is edited in a copy, so a cancelled dialog leaves the model's title as it was.
    auto titel = [this] {
        std::string t = model.titel;
        if (TaalInputQuery("Geef titel voor boxplot", "Titel", t)) {
            model.titel = t;
            prepareform();
        }
    };
    connect(knoptitel, &QPushButton::clicked, this, titel);
    connect(menutitel, &QAction::triggered, this, titel);
    // roephaak keeps a reference to the member, so a hook that the owner sets after construction
    // still works.
    connect(knopvariabele, &QPushButton::clicked, this, roephaak(bijvariabele));
    connect(menuvariabele, &QAction::triggered, this, roephaak(bijvariabele));
    connect(knopsplitsen, &QPushButton::clicked, this, roephaak(bijsplitsen));
    connect(menusplitsen, &QAction::triggered, this, roephaak(bijsplitsen));
    connect(knoppenzichtbaar, &QAction::triggered, this, [this] { prepareform(); });
    koppelbeeldknoppen(
        this, beeldknoppen, [] { toonhelp(boxvenstertopic); }, [this] { return plaatje(); }, bijuitvoer, bijword);
    connect(menusluiten, &QAction::triggered, this, &QDialog::close);
    resize(900, 600);
}

void Tboxplotform::maakuitvoer() { model.maakuitvoer(setup_); }

// Switches the profile does not offer are first put back to their default and then hidden, so a
// hidden option cannot stay in force. Needs an active profile. The closing prepareform is needed
// even when no control changed, since the caption and the data may have.
void Tboxplotform::pasprofieltoe()
{
    const tinstelobject& p = *actiefprofiel;
    if (!p.selbol_boxplot_uitschieters)
        uitschieters->setChecked(false);
    // Ticking this one unticks verticaal, so a profile without the choice of orientation gets the
    // horizontal plot.
    if (!p.selbol_verticaal)
        horizontaal->setChecked(true);
    uitschieters->setVisible(p.selbol_boxplot_uitschieters);
    menuuitschieters_->setVisible(p.selbol_boxplot_uitschieters);
    horizontaal->setVisible(p.selbol_verticaal);
    verticaal->setVisible(p.selbol_verticaal);
    menuhorizontaal_->setVisible(p.selbol_verticaal);
    groep->setVisible(p.selbol_boxplot_uitschieters || p.selbol_verticaal);
    const QString tekst = setup_.gesplitst ? QStringLiteral("Variabele") : QStringLiteral("Variabelen");
    knopvariabele->setText(tekst);
    menuvariabele->setText(tekst + QStringLiteral("..."));
    prepareform();
}

// Runs the steps in a fixed order: first the controls and the profile go into the model, then the
// model is measured, then the paint box gets that size.
void Tboxplotform::prepareform()
{
    if (model.gesloten)
        return;
    paneel->setVisible(knoppenzichtbaar->isChecked());
    setWindowTitle(QString::fromStdString(model.caption(setup_)));
    // Splitting is offered with at most one variable in the plot.
    knopsplitsen->setVisible(model.varlijst.size() < 2);
    model.uitschieters = uitschieters->isChecked();
    model.horizontaal = horizontaal->isChecked();
    model.pasprofieltoe(*actiefprofiel);
    // The picture's size follows from the scroll box and the boxes.
    TCanvas meten;
    tcanvasmaat maat(meten);
    const tboxplotbeeld b =
        maakboxplotbeeld(model, maat, schuifvak->viewport()->width(), schuifvak->viewport()->height());
    // At least 1 by 1, so an empty plot still leaves a valid paint box. A resize to the same size
    // sends no resize event, hence the explicit vernieuw after it.
    vlak->resize(std::max(1, b.breedte), std::max(1, b.hoogte));
    vlak->vernieuw();
}

QImage Tboxplotform::plaatje() { return vlak->plaatje(); }

void Tboxplotform::showEvent(QShowEvent* e)
{
    Tshowallkind::showEvent(e);
    pasprofieltoe();
}

void Tboxplotform::changeEvent(QEvent* e)
{
    Tshowallkind::changeEvent(e);
    // This event comes both when the window gains and when it loses activation; only the gain
    // matters, as the profile or the data may have changed in the meantime.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        pasprofieltoe();
}

// The plot is fitted to the viewport, so a new window size calls for a new measurement and not
// only a repaint.
void Tboxplotform::resizeEvent(QResizeEvent* e)
{
    Tshowallkind::resizeEvent(e);
    prepareform();
}

// From here on prepareform returns at once, so late activation or resize events no longer touch
// the controls.
void Tboxplotform::bijsluitenstart() { model.gesloten = true; }
