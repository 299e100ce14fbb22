/*
 * The window for the bar and line diagram. Checkboxes, menu items and arrangement buttons change
 * the model; the model's statistics are rebuilt when needed, the controls are set from the model,
 * and the drawing surface is painted again. Each painting also records the point positions, which
 * the mouse handler uses to highlight a point of the line diagram. A normal plot opened from here
 * points into this window's model, so it is linked again after each rebuild and closed with this
 * window. maakuitvoer has to run before prepareform when the data or classification changes.
 */
#include "charts/ui/histogramvenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "charts/diagrammaat.h"
#include "charts/grafiekuitdata.h"
#include "charts/ui/diagramvlak.h"
#include "charts/ui/normaalplotvenster.h"
#include "charts/ui/statplotform.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "platform/taal.h"

namespace {

constexpr int histpaneelbreedte = 113;
constexpr int histstaafhelp = 1550;
constexpr int histlijnhelp = 1015;

// The glyph of an arrangement button: a grid of small diagrams, bars side
// by side, or a stack; for the line diagram as lines.
QIcon histschikkingicoon(int schikking, bool staaf)
{
    QPixmap p(24, 24);
    p.fill(Qt::white);
    QPainter q(&p);
    q.setPen(Qt::black);
    const QColor kleuren[3] = {Qt::red, Qt::blue, Qt::magenta};
    if (schikking == diagramrooster) {
        for (int i = 0; i < 4; ++i) {
            // Places four cells two by two: i = 3 gives x = 13 and y = 13.
            const int x = 2 + (i % 2) * 11, y = 2 + (i / 2) * 11;
            q.drawRect(x, y, 9, 9);
            q.fillRect(x + 2, y + 4, 2, 5, kleuren[i % 3]);
            q.fillRect(x + 5, y + 2, 2, 7, kleuren[i % 3]);
        }
    } else if (schikking == diagramnaastelkaar) {
        for (int i = 0; i < 3; ++i) {
            // Three bars on a common base at 20, with heights 5, 10 and 15.
            if (staaf)
                q.fillRect(4 + 6 * i, 20 - 5 * (i + 1), 5, 5 * (i + 1), kleuren[i]);
            else {
                q.setPen(QPen(kleuren[i], 2));
                q.drawLine(2, 20 - 4 * i, 22, 8 + 3 * i);
            }
        }
    } else {
        // y is the top of the stack so far. The heights 4, 6 and 8 put the tops at 17, 11 and 3,
        // so the pieces join without a gap.
        int y = 21;
        for (int i = 0; i < 3; ++i) {
            const int h = 4 + 2 * i;
            if (staaf)
                q.fillRect(6, y - h, 12, h, kleuren[i]);
            else
                q.fillRect(2, y - h, 20, h, kleuren[i]);
            y -= h;
        }
    }
    // The line variant leaves a coloured pen behind; the base line has to be black.
    q.setPen(Qt::black);
    q.drawLine(1, 22, 22, 22);
    return QIcon(p);
}

} // namespace

Tshowhistform::Tshowhistform(tsetup& setup, bool staaf, QWidget* parent) : Tshowallkind(parent), setup_(setup)
{
    model.staaf = staaf;
    setWindowTitle(QStringLiteral("Histogram"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    vlak = new tdiagramvlak(this);
    // Runs at painting. The chosen point is tested against the old positions first and, once the
    // drawing has refilled beeld_, against the new ones.
    vlak->tekenaar = [this](TCanvas& c, int b, int h) {
        if (gekozen_ >= 0 && size_t(gekozen_) >= beeld_.posities.size())
            gekozen_ = -1;
        // The leading colons select the free drawing function; the member of the same name makes a
        // separate image.
        const bool gelukt = ::tekenhist(c, model, b, h, clWhite, -1, &beeld_);
        // A new picture may have fewer points; the next mouse movement chooses anew.
        if (gekozen_ >= int(beeld_.posities.size()))
            gekozen_ = -1;
        return gelukt;
    };
    // The highlight is drawn over the finished picture, so it can move without the diagram itself
    // changing, and images from the member tekenhist do not contain it.
    vlak->bovenop = [this](TCanvas& c) { tekenkeuzepunt(c, beeld_, gekozen_); };
    vlak->bijmuis = [this](QPoint p) { muis(p); };
    vlak->setMinimumSize(200, 150);

    // The panel of switches.
    paneel = new QWidget(this);
    paneel->setFixedWidth(histpaneelbreedte);
    auto* kolom = new QVBoxLayout(paneel);
    kolom->setContentsMargins(4, 4, 4, 4);
    kolom->setSpacing(4);
    const tbeeldknoppen beeldknoppen = maakbeeldknoppen(paneel, kolom);
    // Adds a widget to the column and returns it with its own type, so that it can be assigned to
    // its member in one go.
    auto plaats = [&](auto* w) {
        kolom->addWidget(w);
        return w;
    };
    knopvariabele = plaats(new QPushButton(QStringLiteral("Variabele"), paneel));
    knopsplitsen = plaats(new QPushButton(QStringLiteral("Splitsen"), paneel));
    knopindeling = plaats(new QPushButton(QStringLiteral("Indeling"), paneel));
    knoptitel = plaats(new QPushButton(QStringLiteral("Titel"), paneel));
    knopnormpapier = plaats(new QPushButton(QStringLiteral("Norm.papier"), paneel));
    checkprocent = plaats(new QCheckBox(QStringLiteral("Procenten"), paneel));
    checkcumul = plaats(new QCheckBox(QStringLiteral("Cumulatief"), paneel));
    checkgemiddelde = plaats(new QCheckBox(QStringLiteral("Gemiddelde"), paneel));
    checkmediaan = plaats(new QCheckBox(QStringLiteral("Mediaan"), paneel));
    checknormaal = plaats(new QCheckBox(QStringLiteral("Normale\nverdeling"), paneel));
    knopzorovuze = plaats(new QPushButton(QStringLiteral("Zorovuze"), paneel));
    // Bar buttons SpeedButton1, 3, 2 and line buttons 4, 6, 5 share three places.
    auto* schikkingen = new QGridLayout;
    const int tags[6] = {1, 2, 3, 4, 5, 6};
    // Row per tag: 1 and 4 in row 0, 3 and 6 in row 1, 2 and 5 in row 2. Sharing a cell works
    // because werkbedieningbij shows or hides each set of three as a group.
    const int rijvan[6] = {0, 2, 1, 0, 2, 1};
    for (int i = 0; i < 6; ++i) {
        auto* k = new QToolButton(paneel);
        const int tag = tags[i];
        // The same mapping from tag to arrangement as in schikking; the two must stay equal, or
        // icon and tooltip no longer match what the button does.
        const int s = (tag == 1 || tag == 6) ? diagramnaastelkaar : (tag == 2 || tag == 5) ? diagramgestapeld
                                                                                           : diagramrooster;
        k->setIcon(histschikkingicoon(s, i < 3));
        k->setIconSize(QSize(24, 24));
        k->setToolTip(s == diagramrooster ? QStringLiteral("Per groep") : s == diagramnaastelkaar
                                                                          ? QStringLiteral("Naast elkaar")
                                                                          : QStringLiteral("Gestapeld"));
        // Only the bar buttons stay pressed, one at a time. The line buttons act on a click and
        // show no state.
        k->setCheckable(i < 3);
        k->setAutoExclusive(i < 3);
        schikkingen->addWidget(k, rijvan[i], 0);
        connect(k, &QToolButton::clicked, this, [this, tag] { schikking(tag); });
        schikkingknoppen[i] = k;
    }
    kolom->addLayout(schikkingen);
    kolom->addStretch();

    // The menu mirrors the panel.
    menubalk_ = new QMenuBar(this);
    menu_ = menubalk_->addMenu(QStringLiteral("&Staafdiagram"));
    menucumulatief_ = menu_->addAction(QStringLiteral("&Cumulatief"));
    menucumulatief_->setCheckable(true);
    menunormaal_ = menu_->addAction(QStringLiteral("Normale verdeling"));
    menunormaal_->setCheckable(true);
    menunormpapier_ = menu_->addAction(QStringLiteral("Normaal waarschijnlijkheidspapier"));
    QAction* menusplitsen = menusplitsen_ = menu_->addAction(QStringLiteral("&Splitsen"));
    QAction* menuindeling = menu_->addAction(QStringLiteral("Indeling"));
    QAction* menutitel = menu_->addAction(QStringLiteral("Titel"));
    QAction* menuvariabele = menuvariabele_ = menu_->addAction(QStringLiteral("Variabele"));
    QAction* menusluiten = voegpaneelitemstoe(menu_, QStringLiteral("&Knoppen"), knoppenzichtbaar);

    zetvensterindeling(this, menubalk_, vlak, paneel);

    zeteditorknoppen(beeldknoppen.editor);
    // Percentages and the normal curve need no new statistics: the model takes the ticks, the
    // controls follow and the diagram is painted again.
    const auto opnieuw = [this] {
        neemvinkjesover();
        werkbedieningbij();
        vlak->vernieuw();
    };
    // These choices go through prepareform, which also rebuilds the statistics.
    const auto voorbereiden = [this] {
        neemvinkjesover();
        prepareform();
    };
    // Connected to clicked, which a setChecked from code does not emit. That lets werkbedieningbij
    // set the boxes without starting a new round.
    connect(checkprocent, &QCheckBox::clicked, this, opnieuw);
    connect(checknormaal, &QCheckBox::clicked, this, opnieuw);
    connect(checkcumul, &QCheckBox::clicked, this, voorbereiden);
    connect(checkgemiddelde, &QCheckBox::clicked, this, voorbereiden);
    connect(checkmediaan, &QCheckBox::clicked, this, voorbereiden);
    // The checkbox is the source of the setting, so the menu item flips it and then starts the
    // refresh itself. The tick of the menu item follows from the model in werkbedieningbij.
    connect(menucumulatief_, &QAction::triggered, this, [this] {
        checkcumul->setChecked(!checkcumul->isChecked());
        neemvinkjesover();
        prepareform();
    });
    connect(menunormaal_, &QAction::triggered, this, [this] {
        checknormaal->setChecked(!checknormaal->isChecked());
        neemvinkjesover();
        prepareform();
    });
    // The panel is shown or hidden in werkbedieningbij, which prepareform reaches.
    connect(knoppenzichtbaar, &QAction::triggered, this, [this] { prepareform(); });
    // The help page is chosen at the click, from the model's current kind of diagram.
    koppelbeeldknoppen(
        this, beeldknoppen, [this] { toonhelp(model.staaf ? histstaafhelp : histlijnhelp); },
        [this] { return tekenhist(clWhite); }, bijuitvoer, bijword);
    connect(menusluiten, &QAction::triggered, this, &QDialog::close);
    connect(knopzorovuze, &QPushButton::clicked, this, [this] { zorovuze(); });
    connect(knopvariabele, &QPushButton::clicked, this, roephaak(bijvariabele));
    connect(menuvariabele, &QAction::triggered, this, roephaak(bijvariabele));
    connect(knopsplitsen, &QPushButton::clicked, this, roephaak(bijsplitsen));
    connect(menusplitsen, &QAction::triggered, this, roephaak(bijsplitsen));
    connect(knopindeling, &QPushButton::clicked, this, roephaak(bijindeling));
    connect(menuindeling, &QAction::triggered, this, roephaak(bijindeling));
    connect(knoptitel, &QPushButton::clicked, this, [this] { titel(); });
    connect(menutitel, &QAction::triggered, this, [this] { titel(); });
    connect(knopnormpapier, &QPushButton::clicked, this, [this] { normaalpapier(); });
    connect(menunormpapier_, &QAction::triggered, this, [this] { normaalpapier(); });
    resize(900, 640);
}

Tshowhistform::~Tshowhistform()
{
    // Closed here while the model still exists: members are destroyed after this body, and child
    // windows only later, in the QWidget destructor.
    if (normaalform)
        normaalform->close();
}

void Tshowhistform::maakuitvoer()
{
    model.maakuitvoer(setup_);
    // The index belonged to points of the previous output; -1 means no point is highlighted.
    gekozen_ = -1;
}

// The way from the controls to the model; werkbedieningbij goes the other way.
void Tshowhistform::neemvinkjesover()
{
    model.procenten = checkprocent->isChecked();
    model.cumulatief = checkcumul->isChecked();
    model.gemiddelde = checkgemiddelde->isChecked();
    model.mediaan = checkmediaan->isChecked();
    model.normaal = checknormaal->isChecked();
}

// The order matters: the ticks go into the model before the statistics are made, and the controls,
// the normal plot and the painting use the result.
void Tshowhistform::prepareform()
{
    neemvinkjesover();
    model.maakstatistiek(setup_);
    werkbedieningbij();
    // The statistics were rebuilt: an open normal plot reads the new ones.
    if (normaalform)
        koppelnormaalplot();
    vlak->vernieuw();
}

void Tshowhistform::werkbedieningbij()
{
    // Works out what may be shown and used in the present state. The boxes for normal and
    // cumulative are set from the model after this, so that they agree with it.
    model.pasbedieningaan(setup_, *actiefprofiel);
    const tdiagrambediening& b = model.bediening;
    const bool split = setup_.gesplitst;
    checknormaal->setVisible(b.normaalzichtbaar);
    checknormaal->setEnabled(b.normaalbeschikbaar);
    checknormaal->setChecked(model.normaal);
    knopnormpapier->setVisible(b.normpapierzichtbaar);
    knopnormpapier->setEnabled(b.normpapierbeschikbaar);
    checkgemiddelde->setVisible(b.markeringenzichtbaar);
    checkmediaan->setVisible(b.markeringenzichtbaar);
    checkcumul->setVisible(b.cumulatiefzichtbaar);
    checkcumul->setChecked(model.cumulatief);
    menu_->setTitle(QString::fromStdString(b.menucaption));
    if (model.zetcaption)
        setWindowTitle(QString::fromStdString(b.caption));
    knopzorovuze->setEnabled(b.zorovuzebeschikbaar);
    // Applied at each refresh, so the fixed choice holds after any change in the window.
    if (vastekeuze) {
        for (QPushButton* k : {knopvariabele, knopsplitsen, knopzorovuze})
            k->hide();
        menusplitsen_->setVisible(false);
        menuvariabele_->setVisible(false);
    }
    knopindeling->setEnabled(b.indelingbeschikbaar);
    paneel->setVisible(knoppenzichtbaar->isChecked());
    // The menu item is for bars only, while the checkbox above follows cumulatiefzichtbaar alone.
    menucumulatief_->setVisible(model.staaf && b.cumulatiefzichtbaar);
    menucumulatief_->setChecked(model.cumulatief);
    menunormaal_->setVisible(b.normaalzichtbaar);
    menunormaal_->setEnabled(b.normaalbeschikbaar);
    menunormaal_->setChecked(model.normaal);
    menunormpapier_->setVisible(b.normpapierzichtbaar);
    for (int i = 0; i < 6; ++i)
        schikkingknoppen[i]->setVisible(i < 3 ? b.staafknoppenzichtbaar : b.lijnknoppenzichtbaar);
    if (split && model.staaf) {
        // Arrangement 1 SpeedButton3, 2 SpeedButton1, 3 SpeedButton2.
        const int ingedrukt = model.gesplitst == diagramrooster ? 2 : model.gesplitst == diagramnaastelkaar ? 0 : 1;
        // A single diagram would come out as index 1 above, so without this test the stacked
        // button would be pressed for it.
        if (model.gesplitst != diagramenkel)
            schikkingknoppen[ingedrukt]->setChecked(true);
    }
}

// Draws at the current size of the surface, at least 1 by 1, into a bitmap of its own. beeld_ is
// not passed, so the positions used by the mouse stay those on the screen.
QImage Tshowhistform::tekenhist(TColor achtergrond)
{
    const int b = std::max(1, vlak->width()), h = std::max(1, vlak->height());
    TBitmap bitmap(b, h);
    ::tekenhist(bitmap.Canvas(), model, b, h, achtergrond, -1);
    // The deep copy gives the caller pixels that do not depend on the local bitmap.
    return bitmap.Image().copy();
}

void Tshowhistform::schikking(int tag)
{
    // Bar and line buttons lead to the same three arrangements: tags 1 and 6 side by side, 2 and 5
    // stacked, 3 and 4 a grid.
    model.gesplitst = (tag == 1 || tag == 6) ? diagramnaastelkaar : (tag == 2 || tag == 5) ? diagramgestapeld
                                                                                           : diagramrooster;
    gekozen_ = -1;
    prepareform();
}

void Tshowhistform::muis(QPoint p)
{
    // Points are highlighted in the line diagram only.
    if (model.staaf)
        return;
    const int nieuw = zoekpositie(beeld_, p.x(), p.y());
    // Most movements stay at the same point and need no painting.
    if (nieuw == gekozen_)
        return;
    // Only the old and the new highlight are painted again.
    TCanvas meten;
    tcanvasmaat maat(meten);
    // The union of both areas, worked out before gekozen_ changes, because the old highlight must
    // be erased as well.
    QRect gebied = keuzepuntgebied(beeld_, maat, gekozen_) | keuzepuntgebied(beeld_, maat, nieuw);
    gekozen_ = nieuw;
    // Two extra pixels on each side, so that the edge of a highlight is not left behind.
    vlak->update(gebied.adjusted(-2, -2, 2, 2));
}

void Tshowhistform::titel()
{
    // Edited as a copy; on cancel the model keeps its title and nothing is painted.
    std::string t = model.titel;
    if (TaalInputQuery(model.staaf ? "Geef titel voor staafdiagram" : "Geef titel voor lijndiagram", "Titel", t)) {
        model.titel = t;
        vlak->vernieuw();
    }
}

void Tshowhistform::zorovuze()
{
    // Without a variable or frequencies there is nothing to put in the chart, and the editor is
    // left alone.
    if (!model.variabele() || model.frekwenties.Count() == 0)
        return;
    verdwijneditor();
    {
        // The block destroys the dialog before the editor comes back.
        Tstatplotform w(this);
        w.HelpContext = 320;
        vulhistogramzorovuze(w.Chart1, model, setup_.gesplitst);
        w.vernieuw();
        w.exec();
    }
    showeditor();
}

void Tshowhistform::normaalpapier()
{
    // The plot needs the statistics of the first group; without them no window is made.
    if (model.groepstatistieken.empty() || !model.groepstatistieken.front().blok)
        return;
    // Made once and used again as long as it exists; a later call links it to the current data and
    // brings it to the front.
    if (!normaalform) {
        // A window of its own, owned by this one: a modal histogram does not
        // block it, and it goes when this window goes.
        normaalform = new TNormaalform(this);
        normaalform->setWindowModality(Qt::NonModal);
        normaalform->eigenaar = this;
    }
    koppelnormaalplot();
    normaalform->show();
    normaalform->raise();
}

// Requires that normaalform exists, which both callers see to. The plot gets plain pointers into
// this window's model and owns none of them; prepareform calls this again because rebuilt
// statistics make the old pointers useless.
void Tshowhistform::koppelnormaalplot()
{
    tnormaalplot& plot = normaalform->plot;
    plot.indeling = model.indeling.get();
    // Cleared first, so that the plot keeps no pointer to earlier statistics when there is no
    // first group now.
    plot.statistiek = nullptr;
    plot.waarden = nullptr;
    if (!model.groepstatistieken.empty() && model.groepstatistieken.front().blok) {
        tbesstat& blok = *model.groepstatistieken.front().blok;
        plot.statistiek = &blok;
        // The group's own values go first; if the block holds none, the model's common list is
        // used.
        plot.waarden = blok.items ? blok.items.get() : &model.statlijst;
    }
    normaalform->tekenen();
}

void Tshowhistform::bijsluitenstart()
{
    // The normal plot reads this window's data: it goes with it.
    if (normaalform)
        normaalform->close();
}
