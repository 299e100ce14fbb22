// The page "Punten" of the regression-lines window: its controls, the
// layout step, the drawing and the mouse.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptgedeeld.h"
#include "output/ui/plaatjes.h"

namespace {

// Shows a scatter of points with its regression lines and lets the user drag the points. The
// object punten holds the points and results, and the labels and picture are views on it. A mouse
// press picks a point into sleepindex, moves shift it while slepen is true, and the release
// recomputes the line. Painting goes into puntenbitmap, which is then copied to PaintBox1.
constexpr int puntenpaneelhoogte = 90;

QLabel* waardelabel(QWidget* ouder)
{
    auto* l = new QLabel(ouder);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured on a sample text in the label's own font, so the column keeps its
    // place while shorter values come and go.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" - 0,00000")));
    return l;
}

} // namespace

void TregresptForm::bouwpuntenpagina()
{
    const auto [kolom, paneel] = regrpagina(TabSheet1, puntenpaneelhoogte);
    PaintBox1 = new tgrafiekvlak(TabSheet1);
    kolom->addWidget(PaintBox1, 1);

    auto* rij = new QHBoxLayout(paneel);
    rij->setContentsMargins(8, 2, 8, 2);
    auto* keuzes = new QVBoxLayout;
    keuzes->setSpacing(0);
    Check2 = new QCheckBox(QStringLiteral("Regressie van y op x"), paneel);
    Check2->setChecked(true);
    Check3 = new QCheckBox(QStringLiteral("Regressie van x op y"), paneel);
    Check1 = new QCheckBox(QStringLiteral("Centrale lijn"), paneel);
    CheckBox2 = new QCheckBox(QStringLiteral("Kwadraten"), paneel);
    for (QCheckBox* c : {Check2, Check3, Check1, CheckBox2})
        keuzes->addWidget(c);
    rij->addLayout(keuzes);
    rij->addSpacing(20);

    // The equations, then the values 10 pixels right of the widest caption.
    auto* waarden = new QGridLayout;
    waarden->setHorizontalSpacing(10);
    waarden->setVerticalSpacing(2);
    Label2 = new QLabel(paneel);
    Label3 = new QLabel(paneel);
    // Hidden because Check3 starts unchecked; later toonpuntenlabels keeps the two in step.
    Label3->hide();
    for (int i = 0; QLabel* l : {Label2, Label3}) {
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("x = - 00,0000 y - 00,0000")));
        waarden->addWidget(l, i++, 0);
    }
    waarden->setColumnMinimumWidth(1, 10);
    Label5 = waardelabel(paneel);
    Label41 = waardelabel(paneel);
    Label10 = waardelabel(paneel);
    const char* namen[] = {"Correlatiecoefficent", "R²", "Kwadratensom"};
    QLabel* labels[] = {Label5, Label41, Label10};
    // namen and labels are paired by index, so a new value needs an entry at the same place in
    // both and a higher bound here.
    for (int i = 0; i < 3; ++i) {
        waarden->addWidget(new QLabel(QString::fromUtf8(namen[i]), paneel), i, 2);
        waarden->addWidget(labels[i], i, 3);
    }
    rij->addLayout(waarden);
    rij->addStretch(1);

    BitBtn4 = new QPushButton(QStringLiteral("Uitvoer"), paneel);
    BitBtn4->setToolTip(QStringLiteral("Uitvoer naar printer, bestand of klembord"));
    editorbutton = new QPushButton(QStringLiteral("Opdracht"), paneel);
    infobutton = regrknop(paneel, "Help");
    BitBtn6 = regrknop(paneel, "Sluiten");
    for (QPushButton* k : {BitBtn4, editorbutton, infobutton, BitBtn6})
        rij->addWidget(k, 0, Qt::AlignTop);

    voegpaginatoe(paginapunten, TabSheet1, editorbutton);

    // clicked comes from the user and not from setChecked, so code that sets a box must call
    // toonpuntenlabels and update the picture itself.
    for (QCheckBox* c : {Check2, Check3, Check1, CheckBox2})
        connect(c, &QCheckBox::clicked, this, [this] {
            toonpuntenlabels();
            PaintBox1->update();
        });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { printplaatje(puntenbitmap, this); });
    connect(infobutton, &QPushButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    PaintBox1->OnPaint = [this](QPainter& p) { tekenpunten(p); };
    PaintBox1->OnMouseDown = [this](QMouseEvent* e) { puntenmuisneer(e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { puntenmuisbeweeg(e); };
    PaintBox1->OnMouseUp = [this](QMouseEvent* e) { puntenmuisop(e); };
}

// Gives puntenbitmap and punten the size of the picture box, so that a mouse position in the box
// is also a position in the drawing.
void TregresptForm::legpuntenuit()
{
    puntenbitmap.SetSize(PaintBox1->width(), PaintBox1->height());
    TCanvas& c = puntenbitmap.Canvas();
    c.Font = TFont();
    punten.zetafmeting(PaintBox1->width(), PaintBox1->height(), puntstraal(c));
}

void TregresptForm::toonpuntenlabels()
{
    Label2->setText(QString::fromStdString(punten.label2));
    Label3->setText(QString::fromStdString(punten.label3));
    Label5->setText(QString::fromStdString(punten.label5));
    Label41->setText(QString::fromStdString(punten.label41));
    Label10->setText(QString::fromStdString(punten.label10));
    Label2->setVisible(Check2->isChecked());
    Label3->setVisible(Check3->isChecked());
}

void TregresptForm::tekenpunten(QPainter& p)
{
    // A bitmap of another size, say 600 wide in a box that is now 640, means an outdated layout,
    // which is redone before drawing.
    if (puntenbitmap.Width() != PaintBox1->width() || puntenbitmap.Height() != PaintBox1->height())
        preparerenform();
    const tpuntentoon toon{Check2->isChecked(), Check3->isChecked(), Check1->isChecked(), CheckBox2->isChecked()};
    punten.teken(puntenbitmap.Canvas(), slepen ? sleepindex : -1, toon);
    p.drawImage(0, 0, puntenbitmap.Image());
}

void TregresptForm::puntenmuisneer(QMouseEvent* e)
{
    const QPoint m = e->position().toPoint();
    const bool links = e->button() == Qt::LeftButton;
    // Ctrl with the left button counts as a right click, and either one ends a drag in progress.
    if (e->button() == Qt::RightButton || (links && (e->modifiers() & Qt::ControlModifier))) {
        punten.klikrechts(m.x(), m.y());
        toonpuntenlabels();
        slepen = false;
        sleepindex = -1;
    } else if (links) {
        sleepindex = punten.zoekpunt(m.x(), m.y());
        // Index 0 is a valid point, so a negative index is what tells that nothing was hit.
        slepen = sleepindex >= 0;
    }
    PaintBox1->update();
}

void TregresptForm::puntenmuisbeweeg(QMouseEvent* e)
{
    const QPoint m = e->position().toPoint();
    // The order of the tests matters: without a drag sleepindex can be -1, and versleep is then
    // not called. A false from versleep skips the redraw.
    if (!slepen || !punten.versleep(sleepindex, m.x(), m.y()))
        return;
    toonpuntenlabels();
    PaintBox1->update();
}

// Runs on the release of whichever button, also when no point was dragged, and leaves slepen and
// sleepindex in their resting state.
void TregresptForm::puntenmuisop(QMouseEvent*)
{
    punten.berekenlijn();
    toonpuntenlabels();
    slepen = false;
    sleepindex = -1;
    PaintBox1->update();
}
