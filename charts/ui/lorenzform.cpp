/*
 * Builds the Lorenz curve window and connects its buttons and menu items to the model. A repaint
 * lays out and draws the curves anew into the bitmap klad_, which the paint box then copies to the
 * screen; the two output buttons draw the same way before they pass the image on. A new variable
 * or split therefore counts first, through maakuitvoer, and then asks for a repaint, while a new
 * title needs the repaint alone.
 */
#include "charts/ui/lorenzform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/setup.h"
#include "platform/taal.h"

namespace {

constexpr int lorenzpaneelbreedte = 120;
constexpr int lorenzvensterbreedte = 900;
constexpr int lorenzvensterhoogte = 640;
constexpr int lorenzminbreedte = 320;
constexpr int lorenzminhoogte = 260;

} // namespace

TLorentzform::TLorentzform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Lorenz kromme"));
    // As the other chart windows: the whole screen, and a size of its own
    // when it is restored; never as small as its buttons alone.
    setWindowState(Qt::WindowMaximized);
    resize(lorenzvensterbreedte, lorenzvensterhoogte);
    // May still be null here; maakuitvoer then looks at huidigesetup again.
    model.setup = huidigesetup;

    auto* hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    menubalk = new QMenuBar(this);
    hoofd->setMenuBar(menubalk);
    QMenu* menu = menubalk->addMenu(QStringLiteral("&Lorenz kromme"));
    Titel1 = menu->addAction(QStringLiteral("Titel"));
    Variabele1 = menu->addAction(QStringLiteral("Variabele"));
    Buttonszichtbaar1 = menu->addAction(QStringLiteral("&Buttons"));
    Buttonszichtbaar1->setCheckable(true);
    Buttonszichtbaar1->setChecked(true);
    Splitsen1 = menu->addAction(QStringLiteral("Splitsen"));
    menu->addSeparator();
    Sluiten1 = menu->addAction(QStringLiteral("Sluiten"));

    auto* rij = new QHBoxLayout;
    hoofd->addLayout(rij, 1);
    PaintBox1 = new tgrafiekvlak(this);
    PaintBox1->setMinimumSize(lorenzminbreedte, lorenzminhoogte);
    rij->addWidget(PaintBox1, 1);
    // This call fills in Panel1, so it has to come before the buttons that are placed on it.
    QVBoxLayout* pl = maakgrafiekpaneel(*this, this, Panel1, lorenzpaneelbreedte, "Verlaten");
    Button4 = grafiekknop(Panel1, pl, "Titel");
    Button2 = grafiekknop(Panel1, pl, "Splitsen");
    pl->addStretch(1);
    rij->addWidget(Panel1);
    zeteditorknoppen(editorbutton);

    koppelgrafiekknoppen(this, *this, lorenzhelpcontext, [this] { Button1Click(); });
    connect(Sluiten1, &QAction::triggered, this, &QWidget::close);
    connect(Variabele1, &QAction::triggered, this, [this] { Button1Click(); });
    koppelknopenitem(this, Button4, Titel1, [this] { Button4Click(); });
    koppelknopenitem(this, Button2, Splitsen1, [this] { Button2Click(); });
    connect(Buttonszichtbaar1, &QAction::triggered, this, [this] {
        Panel1->setVisible(Buttonszichtbaar1->isChecked());
        PaintBox1->update();
    });
    // The lambda keeps its own copy of the flag, because the pairs are gone once the loop ends.
    for (const auto& [knop, naarword] : {std::pair{BitBtn4, false}, std::pair{BitBtn2, true}})
        connect(knop, &QPushButton::clicked, this, [this, word = naarword] {
            // Drawn afresh, so the image has a white background and the box's present size,
            // whatever was painted last.
            tekenlorentz(clWhite);
            grafiekplaatjeuitvoer(this, klad_.Image(), word);
        });
    PaintBox1->OnPaint = [this](QPainter& p) {
        tekenlorentz(clWhite);
        p.drawImage(0, 0, klad_.Image());
    };
}

TLorentzform::~TLorentzform() = default;

void TLorentzform::prepform() { editorbutton->setVisible(opdrachtkoppeling() != nullptr); }

void TLorentzform::maakuitvoer()
{
    // A data set that was already chosen is kept; huidigesetup only fills the gap.
    model.setup = model.setup ? model.setup : huidigesetup;
    model.maakuitvoer();
}

void TLorentzform::refreshcalculations()
{
    maakuitvoer();
    PaintBox1->update();
}

bool TLorentzform::tekenlorentz(TColor kleur)
{
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    return tekenopvlakmaat(klad_, *PaintBox1, [&](TCanvas& c, int breedte, int hoogte) {
        // The layout for this width and height must be ready before the curves are drawn on the
        // same canvas.
        model.prepareform(c, breedte, hoogte);
        model.tekenlorentz(c, kleur);
    });
}

const QImage& TLorentzform::plaatje() { return klad_.Image(); }

void TLorentzform::Button1Click()
{
    grafiekvariabele(*this, model.setup, lorenzkandidaten, lorenzhelpcontext, [this](tvariabele* v) {
        // The variable is set before the count, since maakuitvoer works from the model.
        model.variabele = v;
        maakuitvoer();
        PaintBox1->update();
    });
}

void TLorentzform::Button4Click()
{
    // The dialog edits a copy, so cancelling leaves the title as it was.
    std::string t = model.titel;
    if (!TaalInputQuery("Geef titel voor Lorenz kromme ", "Titel", t))
        return;
    model.titel = t;
    PaintBox1->update();
}

void TLorentzform::Button2Click()
{
    // The callback counts per group first and then takes the caption from the data set; without
    // one the window title stays.
    grafieksplitsen(*this, [this] {
        refreshcalculations();
        if (model.setup)
            setWindowTitle(QString::fromStdString("Lorenz kromme | " + model.setup->geefcaption()));
    });
}
