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

} // namespace

TLorentzform::TLorentzform(QWidget* parent) : TshoweditForm(parent)
{
    setWindowTitle(QStringLiteral("Lorenz kromme"));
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
    rij->addWidget(PaintBox1, 1);
    Panel1 = new QWidget(this);
    Panel1->setFixedWidth(lorenzpaneelbreedte);
    auto* pl = new QVBoxLayout(Panel1);
    maakgrafiekknoppen(*this, Panel1, pl, "Verlaten");
    Button4 = grafiekknop(Panel1, pl, "Titel");
    Button2 = grafiekknop(Panel1, pl, "Splitsen");
    pl->addStretch(1);
    rij->addWidget(Panel1);
    zeteditorknoppen(editorbutton);

    connect(okbtn, &QPushButton::clicked, this, &QWidget::close);
    connect(Sluiten1, &QAction::triggered, this, &QWidget::close);
    connect(helpbtn, &QPushButton::clicked, this, [] { toonhelp(lorenzhelpcontext); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Variabele1, &QAction::triggered, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Titel1, &QAction::triggered, this, [this] { Button4Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Splitsen1, &QAction::triggered, this, [this] { Button2Click(); });
    connect(Buttonszichtbaar1, &QAction::triggered, this, [this] {
        Panel1->setVisible(Buttonszichtbaar1->isChecked());
        PaintBox1->update();
    });
    for (const auto& [knop, naarword] : {std::pair{BitBtn4, false}, std::pair{BitBtn2, true}})
        connect(knop, &QPushButton::clicked, this, [this, word = naarword] {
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
    try {
        klad_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
        TCanvas& c = klad_.Canvas();
        c.Font = TFont();
        model.prepareform(c, klad_.Width(), klad_.Height());
        model.tekenlorentz(c, kleur);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const QImage& TLorentzform::plaatje() { return klad_.Image(); }

void TLorentzform::Button1Click()
{
    if (!model.setup)
        return;
    if (!grafiekhaakklaar(grafiekhaken().kiesvariabele, "Variabele"))
        return;
    verdwijneditor();
    if (tvariabele* v = grafiekhaken().kiesvariabele(this, lorenzkandidaten(*model.setup), lorenzhelpcontext)) {
        model.variabele = v;
        maakuitvoer();
        PaintBox1->update();
    }
    showeditor();
}

void TLorentzform::Button4Click()
{
    std::string t = model.titel;
    if (!TaalInputQuery("Geef titel voor Lorenz kromme ", "Titel", t))
        return;
    model.titel = t;
    PaintBox1->update();
}

void TLorentzform::Button2Click()
{
    if (!grafiekhaakklaar(grafiekhaken().splitsen, "Splitsen"))
        return;
    verdwijneditor();
    if (grafiekhaken().splitsen(this)) {
        refreshcalculations();
        if (model.setup)
            setWindowTitle(QString::fromStdString("Lorenz kromme | " + model.setup->geefcaption()));
    }
    showeditor();
}
