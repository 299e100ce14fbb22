/*
 * Shows a dot plot with sliders and an optional box plot, and translates mouse and button actions
 * into calls on the model. The model holds the choices and the geometry, and klad_ holds the
 * picture that the paint box copies to the screen. A change of data or statistics goes through
 * maakuitvoer and then vernieuw, which lays out and draws; a change of appearance alone skips the
 * layout with tekenopnieuw. Handlers have to update klad_ before asking for a repaint, because
 * painting redraws only when the sizes differ.
 */
#include "charts/ui/dotplotform.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "core/variabele.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {

constexpr int dotgridnaam = 64;
constexpr int dotgridwaarde = 91;
constexpr int dotgridrij = 24;
constexpr int dotgridtekstx = 5;
constexpr int dotgridteksty = 2;
constexpr int dotpaneelbreedte = 200;

} // namespace

Tdotplotform::Tdotplotform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Dotplot"));
    setWindowState(Qt::WindowMaximized);
    // Takes the data set that is current now; when there is none yet, maakuitvoer picks it up
    // later.
    model.setup = huidigesetup;

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    menubalk = new QMenuBar(this);
    hoofd->setMenuBar(menubalk);
    QMenu* menu = menubalk->addMenu(QStringLiteral("&Dotplot"));
    Splitsen1 = menu->addAction(QStringLiteral("&Splitsen"));
    Titel1 = menu->addAction(QStringLiteral("Titel"));
    Variabele1 = menu->addAction(QStringLiteral("Variabele"));
    Buttons1 = menu->addAction(QStringLiteral("&Buttons"));
    Buttons1->setCheckable(true);
    Buttons1->setChecked(true);
    menu->addSeparator();
    Sluiten1 = menu->addAction(QStringLiteral("Sluiten"));
    PopupMenu1 = new QMenu(this);
    Verwijderschuif1 = PopupMenu1->addAction(QStringLiteral("Verwijder schuif"));

    auto* rij = new QHBoxLayout;
    hoofd->addLayout(rij, 1);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    rij->addWidget(splitter, 1);

    GroupBox1 = new QGroupBox(splitter);
    auto* gl = new QVBoxLayout(GroupBox1);
    DrawGrid1 = new TDrawGrid(GroupBox1);
    DrawGrid1->setColCount(2);
    DrawGrid1->setFixedCols(0);
    DrawGrid1->setFixedRows(1);
    DrawGrid1->setDefaultRowHeight(dotgridrij);
    DrawGrid1->setColWidths(0, dotgridnaam);
    DrawGrid1->setColWidths(1, dotgridwaarde);
    // The row number is used directly as the index in recordregels, so the first entry lands in
    // the fixed top row. Rows past the end of the list stay blank.
    DrawGrid1->OnDrawCell = [this](int col, int row, const QRect& r, TGridDrawState, QPainter& p) {
        const auto regels = model.recordregels();
        if (size_t(row) >= regels.size())
            return;
        const std::string& t = col == 0 ? regels[size_t(row)].first : regels[size_t(row)].second;
        p.drawText(r.adjusted(dotgridtekstx, dotgridteksty, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(t));
    };
    gl->addWidget(DrawGrid1);
    splitter->addWidget(GroupBox1);

    PaintBox1 = new tgrafiekvlak(splitter);
    splitter->addWidget(PaintBox1);
    splitter->setStretchFactor(1, 1);

    // Fills Panel1, which the buttons and group boxes below need as their parent, so this call has
    // to come before them.
    QVBoxLayout* pl = maakgrafiekpaneel(*this, this, Panel1, dotpaneelbreedte, "Verlaten");
    Button5 = grafiekknop(Panel1, pl, "Splitsen");
    Button4 = grafiekknop(Panel1, pl, "Titel");

    auto* beeld = new QGroupBox(QStringLiteral("Beeld"), Panel1);
    auto* bl = new QVBoxLayout(beeld);
    auto* dots = new QGroupBox(QStringLiteral("Dots"), beeld);
    auto* dl = new QVBoxLayout(dots);
    CheckBox4 = new QCheckBox(QStringLiteral("Zichtbaar"), dots);
    CheckBox4->setChecked(true);
    dl->addWidget(CheckBox4);
    auto* straalrij = new QHBoxLayout;
    straalrij->addWidget(new QLabel(QStringLiteral("Straal"), dots));
    // A letter or a number out of range is said at the field.
    LMDSpinEdit1 = maakgeheelveld(dots, 1, 100, model.straal);
    straalrij->addWidget(LMDSpinEdit1);
    dl->addLayout(straalrij);
    bl->addWidget(dots);

    auto* schuiven = new QGroupBox(QStringLiteral("Intervalschuiven"), beeld);
    schuiven->setToolTip(QStringLiteral("Klik met de muis op de x-as. Verwijderen met rechtermuisklik"));
    auto* sl = new QVBoxLayout(schuiven);
    CheckBox1 = new QCheckBox(QStringLiteral("Zichtbaar"), schuiven);
    RadioButton1 = new QRadioButton(QStringLiteral("Aantallen"), schuiven);
    RadioButton2 = new QRadioButton(QStringLiteral("Percentages"), schuiven);
    RadioButton1->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(RadioButton1),
                       static_cast<QWidget*>(RadioButton2)})
        sl->addWidget(w);
    bl->addWidget(schuiven);

    auto* box = new QGroupBox(QStringLiteral("Boxplot"), beeld);
    auto* xl = new QVBoxLayout(box);
    CheckBox2 = new QCheckBox(QStringLiteral("Zichtbaar"), box);
    CheckBox3 = new QCheckBox(QStringLiteral("Uitschieters"), box);
    LMDCheckBox2 = new QCheckBox(QStringLiteral("Interval Mediaan\nPopulatie"), box);
    for (QWidget* w : {static_cast<QWidget*>(CheckBox2), static_cast<QWidget*>(CheckBox3),
                       static_cast<QWidget*>(LMDCheckBox2)})
        xl->addWidget(w);
    // Outliers are offered only when there is an active profile that allows them; without a
    // profile the box stays hidden.
    CheckBox3->setVisible(actiefprofiel && actiefprofiel->selbol_boxplot_uitschieters);
    bl->addWidget(box);

    auto* views = new QHBoxLayout;
    SpeedButton3 = new QToolButton(beeld);
    SpeedButton3->setText(QStringLiteral("Per groep"));
    SpeedButton2 = new QToolButton(beeld);
    SpeedButton2->setText(QStringLiteral("Samen"));
    // A button group is exclusive by default, so of the two views one at a time is pressed.
    auto* groep = new QButtonGroup(this);
    for (QToolButton* k : {SpeedButton3, SpeedButton2}) {
        k->setCheckable(true);
        groep->addButton(k);
        views->addWidget(k);
    }
    bl->addLayout(views);
    pl->addWidget(beeld);
    pl->addStretch(1);
    rij->addWidget(Panel1);

    zeteditorknoppen(editorbutton);
    GroupBox1->setTitle(QString::fromStdString(model.recordkop()));

    // Buttons and menu items.
    koppelgrafiekknoppen(this, *this, dotplothelpcontext, [this] { Button1Click(); });
    connect(Sluiten1, &QAction::triggered, this, &QWidget::close);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { uitvoer(false); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { uitvoer(true); });
    connect(Variabele1, &QAction::triggered, this, [this] { Button1Click(); });
    koppelknopenitem(this, Button5, Splitsen1, [this] { Button5Click(); });
    koppelknopenitem(this, Button4, Titel1, [this] { Button4Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { viewklik(1); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { viewklik(2); });
    connect(Buttons1, &QAction::triggered, this, [this] {
        Panel1->setVisible(Buttons1->isChecked());
        tekendotplot(clWhite);
        PaintBox1->update();
    });
    connect(LMDSpinEdit1, &TRVSpinEdit::valueChanged, this, [this](ext x) {
        // A radius typed outside the range is refused when the field is left;
        // until then the picture keeps the radius in force.
        if (x < 1 || x > 100)
            return;
        // The fraction is cut off, so 7.6 gives 7. A radius equal to the one in force stops here;
        // this also ends the round trip through vernieuw, which writes the model's radius back to
        // the field.
        const int w = static_cast<int>(x);
        if (!model.variabele || w == model.straal)
            return;
        model.straal = w;
        maakuitvoer();
        vernieuw();
    });
    // Copies the controls to the model in one go, whichever of them was clicked. Every handler
    // that uses it calls it before redrawing, as the drawing reads only the model.
    auto zet = [this] {
        model.dotszichtbaar = CheckBox4->isChecked();
        model.boxplotzichtbaar = CheckBox2->isChecked();
        model.uitschieters = CheckBox3->isChecked();
        model.mediaaninterval = LMDCheckBox2->isChecked();
        model.schuivenzichtbaar = CheckBox1->isChecked();
        model.percentages = RadioButton2->isChecked();
    };
    // These listen to clicked and not to toggled, so a box that the code ticks itself does not
    // start a second redraw.
    for (QCheckBox* c : {CheckBox4, CheckBox2})
        connect(c, &QCheckBox::clicked, this, [this, zet] {
            zet();
            vernieuw();
        });
    // Each switch sends toggled twice, once from the button going off and once from the one going
    // on; only the second is handled. The sliders are recounted before the redraw, because their
    // labels change between counts and percentages.
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::toggled, this, [this, zet](bool aan) {
            if (!aan)
                return;
            zet();
            model.hertelschuiven();
            vernieuw();
        });
    // Both options belong to the box plot, so a click on either one makes the box plot visible
    // too. This happens before zet, which would otherwise copy the old state of CheckBox2.
    for (QCheckBox* c : {CheckBox3, LMDCheckBox2})
        connect(c, &QCheckBox::clicked, this, [this, zet] {
            if (!CheckBox2->isChecked())
                CheckBox2->setChecked(true);
            zet();
            vernieuw();
        });
    connect(CheckBox1, &QCheckBox::clicked, this, [this, zet] {
        // Sliders are set up only when there are none; hiding and showing them again keeps those
        // already placed.
        if (CheckBox1->isChecked() && model.schuiven().empty())
            model.schoneschuiven();
        zet();
        vernieuw();
    });
    connect(Verwijderschuif1, &QAction::triggered, this, [this] {
        // Nothing was removed, so the statistics and the picture still hold.
        if (!model.verwijderschuif())
            return;
        maakuitvoer();
        vernieuw();
        DrawGrid1->Invalidate();
    });

    // The paint box.
    PaintBox1->OnPaint = [this](QPainter& p) {
        // After a resize the bitmap no longer fits and is drawn anew here; otherwise the paint
        // only copies it. A changed model is not noticed at this point.
        if (klad_.Width() != PaintBox1->width() || klad_.Height() != PaintBox1->height())
            tekendotplot(clWhite);
        p.drawImage(0, 0, klad_.Image());
    };
    // Only the sliders are recounted here; the new picture waits for the paint that follows, where
    // the size check sees the difference.
    PaintBox1->OnResize = [this] { model.hertelschuiven(); };
    PaintBox1->OnMouseDown = [this](QMouseEvent* e) { muisdruk(e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { muisbeweging(e); };
    // Only the height of the release point goes to the model, and no redraw is asked for.
    PaintBox1->OnMouseUp = [this](QMouseEvent* e) { model.muisloslaten(int(e->position().y())); };
    PaintBox1->OnDblClick = [this](QMouseEvent*) {
        if (model.dubbelklik())
            tekenopnieuw();
    };
}

Tdotplotform::~Tdotplotform() = default;

// A data set already in the model stays; the current one is taken only when the model has none.
void Tdotplotform::maakuitvoer()
{
    model.setup = model.setup ? model.setup : huidigesetup;
    model.maakuitvoer();
}

// Fits the name column to the widest variable name and then the group box to both columns. With a
// widest name of 80 pixels the column becomes 90; with a value column of 91 the box is 90 + 91 +
// 10 + 12 = 203 plus frame and margins. Without a data set the name column is 10 wide.
void Tdotplotform::prepform()
{
    const QFontMetrics fm(DrawGrid1->font());
    int breedst = 0;
    if (model.setup)
        for (const auto& v : model.setup->variabelen->items())
            breedst = std::max(breedst, fm.horizontalAdvance(QString::fromStdString(v->naam)));
    DrawGrid1->setColWidths(0, breedst + 10);
    GroupBox1->setFixedWidth(DrawGrid1->ColWidths(0) + DrawGrid1->ColWidths(1) + 10 + 2 * DrawGrid1->frameWidth() +
                             GroupBox1->contentsMargins().left() + GroupBox1->contentsMargins().right() + 12);
}

// Brings the controls in line with the model, then lays out and draws the picture in the existing
// bitmap. It does not change the bitmap's size, except through tekendotplot when the bitmap is
// still empty.
void Tdotplotform::prepareform(TColor kleur)
{
    const bool gesplitst = model.setup && model.setup->gesplitst;
    SpeedButton3->setVisible(gesplitst);
    SpeedButton2->setVisible(gesplitst);
    (model.gesplitst ? SpeedButton3 : SpeedButton2)->setChecked(true);
    // One row more than there are variables, so 6 variables give 7 rows; without a data set one
    // row remains.
    DrawGrid1->setRowCount(model.setup ? int(model.setup->variabelen->items().size()) + 1 : 1);
    LMDSpinEdit1->setValue(model.straal);
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    Panel1->setVisible(Buttons1->isChecked());
    if (klad_.Width() == 0 || klad_.Height() == 0) {
        tekendotplot(kleur);
        return;
    }
    try {
        TCanvas& c = klad_.Canvas();
        // The canvas is used again for each drawing, so the font a previous one left behind is
        // reset before anything is measured.
        c.Font = TFont();
        model.prepareform(c, klad_.Width(), klad_.Height());
        model.drawdotplot(c, kleur);
    } catch (const std::exception&) {
        // A failed drawing leaves the last picture.
    }
}

// Passes the bitmap and the paint box to tekenopvlakmaat and does layout and drawing on the canvas
// and size it gets back. The layout comes first because the drawing depends on it. The callers
// here ignore the result.
bool Tdotplotform::tekendotplot(TColor kleur)
{
    return tekenopvlakmaat(klad_, *PaintBox1, [&](TCanvas& c, int breedte, int hoogte) {
        model.prepareform(c, breedte, hoogte);
        model.drawdotplot(c, kleur);
    });
}

// Draws with the layout of the last prepareform, which makes it light enough for mouse moves.
// After a change of size, data or title that layout is out of date and vernieuw or tekendotplot is
// needed. An exception ends the drawing without reaching the event loop.
void Tdotplotform::drawdotplot(TColor kleur)
{
    try {
        TCanvas& c = klad_.Canvas();
        c.Font = TFont();
        model.drawdotplot(c, kleur);
    } catch (const std::exception&) {
    }
}

void Tdotplotform::schoneschuiven() { model.schoneschuiven(); }

// Gives the bitmap as it was last drawn, without refreshing it first.
const QImage& Tdotplotform::plaatje() { return klad_.Image(); }

// For changes that affect the layout, such as the radius, the title or the visible parts.
void Tdotplotform::vernieuw()
{
    prepareform(clWhite);
    PaintBox1->update();
}

// For changes that leave the layout alone; mouse moves and double clicks use it.
void Tdotplotform::tekenopnieuw()
{
    drawdotplot(clWhite);
    PaintBox1->update();
}

// Needs a data set and a picker hook. A cancelled choice returns null and leaves the plot
// untouched.
void Tdotplotform::Button1Click()
{
    if (!model.setup)
        return;
    if (!grafiekhaakklaar(grafiekhaken().kiesvariabele, "Variabele"))
        return;
    tvariabele* v = grafiekhaken().kiesvariabele(this, dotplotkandidaten(*model.setup), dotplothelpcontext);
    if (!v)
        return;
    model.variabele = v;
    // The extremes of the new variable have to be known before the output is made. The sliders are
    // then renewed, as the old ones were placed for the previous variable.
    model.setup->bepaalextremen(*v);
    maakuitvoer();
    schoneschuiven();
    tekendotplot(clWhite);
    PaintBox1->update();
}

// Stops when the split dialog is missing or reports no change; otherwise the statistics, the
// sliders and the picture are renewed.
void Tdotplotform::Button5Click()
{
    if (!grafiekhaakklaar(grafiekhaken().splitsen, "Splitsen"))
        return;
    if (!grafiekhaken().splitsen(this))
        return;
    // Without split data there are no groups to show apart, so the view goes back to the combined
    // one before the output is made.
    if (!model.setup || !model.setup->gesplitst)
        model.gesplitst = false;
    maakuitvoer();
    schoneschuiven();
    tekendotplot(clWhite);
    // Needed after the drawing as well, because the view buttons appear or disappear with the
    // split.
    prepareform(clWhite);
    PaintBox1->update();
}

void Tdotplotform::Button4Click()
{
    std::string t = model.titel;
    // The text is edited in a copy, so cancelling keeps the old title.
    if (!TaalInputQuery("Geef titel voor staafdiagram", "Titel", t))
        return;
    model.titel = t;
    vernieuw();
}

// Tag 1 is the view per group, any other tag the combined view. Clicking the view already in force
// computes and draws again but keeps the sliders; only a real change renews them.
void Tdotplotform::viewklik(int tag)
{
    const bool nieuw = tag == 1;
    const bool veranderd = nieuw != model.gesplitst;
    model.gesplitst = nieuw;
    maakuitvoer();
    if (veranderd)
        schoneschuiven();
    tekendotplot(clWhite);
    prepareform(clWhite);
    PaintBox1->update();
}

void Tdotplotform::uitvoer(bool naarword)
{
    // Drawn again first, so the output gets a white ground and the present size of the paint box.
    tekendotplot(clWhite);
    grafiekplaatjeuitvoer(this, klad_.Image(), naarword);
}

void Tdotplotform::muisdruk(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // The right button and a click with Ctrl held down count as the same alternative click.
    const bool alternatief = e->button() == Qt::RightButton || (e->modifiers() & Qt::ControlModifier);
    const tdotdruk u = model.muisdruk(p.x(), p.y(), alternatief);
    // The model decides what the click hit. When it asks for the menu, nothing else is done here;
    // removing a slider is left to the menu item's own handler.
    if (u.popup) {
        PopupMenu1->popup(PaintBox1->mapToGlobal(p));
        return;
    }
    // Another record may be picked without a need to compute again, so the title has its own flag.
    if (u.recordgewijzigd)
        GroupBox1->setTitle(QString::fromStdString(model.recordkop()));
    if (u.opnieuw) {
        maakuitvoer();
        vernieuw();
        DrawGrid1->Invalidate();
    }
}

void Tdotplotform::muisbeweging(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    bool hand = false;
    // The model sets hand through the reference to tell whether the pointer is over something to
    // grab, and returns true when the picture has to change. The cursor is set on each move, so it
    // also goes back to the arrow.
    const bool opnieuw = model.muisbeweging(p.x(), p.y(), e->buttons() & Qt::LeftButton, hand);
    PaintBox1->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (opnieuw)
        tekenopnieuw();
}
