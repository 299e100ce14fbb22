// The page "Zoeken beste lijn" of the regression-lines window: its
// controls, a new exercise, the pupil's line and the drawing.
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "charts/ui/grafiekvlak.h"
#include "modules/gedeeld/ui/ballon.h"
#include "modules/regression/ui/regresptform.h"
#include "modules/regression/ui/regresptgedeeld.h"
#include "output/ui/plaatjes.h"

namespace {

constexpr int zoekpaneelhoogte = 90;
constexpr int zoekschuifbreedte = 300;
// Where the info balloon opens, in the window's client coordinates.
const QPoint zoekinfopunt(200, 100);
const char* const zoekinfotekst = "De beste lijn is de lijn waarbij de kwadratensom zo klein mogelijk is.\r"
                                  "Het verschuiven van de lijn gaat met de scroollbars.";

} // namespace

// Builds the page in two passes: first the widgets and layouts, then the signal connections. That
// order lets the scroll bars get their range and page step without any handler running. The
// handlers read PaintBox3, the labels and both tick boxes, so these must exist before the first
// signal arrives.
void TregresptForm::bouwzoekpagina()
{
    TabSheet3 = new QWidget;
    auto* rij = new QHBoxLayout(TabSheet3);
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    auto* links = new QVBoxLayout;
    links->setSpacing(0);
    rij->addLayout(links, 1);
    auto* paneel = new QWidget(TabSheet3);
    paneel->setFixedHeight(zoekpaneelhoogte);
    links->addWidget(paneel);
    PaintBox3 = new tgrafiekvlak(TabSheet3);
    links->addWidget(PaintBox3, 1);

    // Both scroll bars start 10 pixels right of the wider caption.
    auto* raster = new QGridLayout(paneel);
    raster->setContentsMargins(8, 4, 8, 4);
    raster->setHorizontalSpacing(10);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, paneel);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, paneel);
    for (QScrollBar* s : {ScrollBar1, ScrollBar2}) {
        s->setRange(0, tzoekoefening::schuifmaximum);
        s->setPageStep(10);
        s->setFixedWidth(zoekschuifbreedte);
    }
    raster->addWidget(new QLabel(QStringLiteral("Helling"), paneel), 0, 0);
    raster->addWidget(ScrollBar1, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Constante"), paneel), 1, 0);
    raster->addWidget(ScrollBar2, 1, 1);
    raster->setColumnMinimumWidth(2, 20);
    raster->addWidget(new QLabel(QStringLiteral("Vergelijking van de lijn"), paneel), 0, 3);
    Label16 = new QLabel(QStringLiteral("..."), paneel);
    // Reserves the width of a long equation, so the columns to the right stay in place while
    // dragging changes the text.
    Label16->setMinimumWidth(Label16->fontMetrics().horizontalAdvance(QStringLiteral("y = - 00,0000 x - 00,0000")));
    raster->addWidget(Label16, 0, 4);
    raster->addWidget(new QLabel(QStringLiteral("Kwadratensom"), paneel), 1, 3);
    Label14 = new QLabel(QStringLiteral("...."), paneel);
    raster->addWidget(Label14, 1, 4);
    CheckBox1 = new QCheckBox(QStringLiteral("Toon beste lijn"), paneel);
    CheckBox3 = new QCheckBox(QStringLiteral("Kwadraten"), paneel);
    raster->addWidget(CheckBox1, 0, 5);
    raster->addWidget(CheckBox3, 1, 5);
    // The empty column 6 takes up the spare width; without it the filled columns would spread
    // apart in a wide window.
    raster->setColumnStretch(6, 1);

    auto* knoppen = new QWidget(TabSheet3);
    auto* kolom = new QVBoxLayout(knoppen);
    BitBtn8 = regrknop(knoppen, "Info");
    BitBtn7 = new QPushButton(QStringLiteral("Uitvoer"), knoppen);
    BitBtn7->setToolTip(QStringLiteral("Uitvoer naar printer, bestand of klembord"));
    editorbutton2 = new QPushButton(QStringLiteral("Opdracht"), knoppen);
    BitBtn9 = regrknop(knoppen, "Help");
    BitBtn10 = regrknop(knoppen, "Sluiten");
    Button1 = new QPushButton(QStringLiteral("Opnieuw"), knoppen);
    QFont vet = Button1->font();
    vet.setBold(true);
    Button1->setFont(vet);
    for (QPushButton* k : {BitBtn8, BitBtn7, editorbutton2, BitBtn9, BitBtn10}) {
        kolom->addWidget(k);
    }
    kolom->addSpacing(20);
    kolom->addWidget(Button1);
    kolom->addStretch(1);
    rij->addWidget(knoppen);

    voegpaginatoe(paginazoeken, TabSheet3, editorbutton2);

    // valueChanged also fires when code sets a value, not just on a drag, which is why preparezoek
    // blocks it while it moves the bars.
    for (QScrollBar* s : {ScrollBar1, ScrollBar2})
        connect(s, &QScrollBar::valueChanged, this, [this] { bepaalzoeklijn(); });
    // The ticks are read while painting, so a repaint is enough and the exercise and the pupil's
    // line stay as they are.
    for (QCheckBox* c : {CheckBox1, CheckBox3})
        connect(c, &QCheckBox::clicked, this, [this] { PaintBox3->update(); });
    connect(Button1, &QPushButton::clicked, this, [this] { preparezoek(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { BitBtn8Click(); });
    // zoekbitmap is null while there is no exercise, so an empty image is passed then instead of
    // dereferencing it.
    connect(BitBtn7, &QPushButton::clicked, this, [this] {
        if (zoekbitmap)
            printplaatje(*zoekbitmap, this);
        else
            printplaatje(QImage(), this);
    });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    PaintBox3->OnPaint = [this](QPainter& p) { zoekteken(p); };
}

// Makes a new exercise for the present size of the paint box. The bitmap exists exactly when zoek
// accepted that size, and zoekteken relies on this to tell whether there is anything to draw.
void TregresptForm::preparezoek()
{
    const int w = PaintBox3->width(), h = PaintBox3->height();
    int32_t s1 = ScrollBar1->value(), s2 = ScrollBar2->value();
    if (zoek.preparezoek(w, h, s1, s2)) {
        if (!zoekbitmap)
            zoekbitmap = std::make_unique<TBitmap>();
        // Same size as the paint box, so zoekteken can copy it unscaled to the top left corner.
        zoekbitmap->SetSize(w, h);
        // Without the blockers the first setValue would run bepaalzoeklijn with the new slope
        // position and the old constant position. The labels and the repaint follow once, below,
        // when both bars are right.
        const QSignalBlocker b1(ScrollBar1), b2(ScrollBar2);
        ScrollBar1->setValue(s1);
        ScrollBar2->setValue(s2);
    } else {
        // Made again once the paint box has room.
        zoekbitmap.reset();
    }
    toonzoeklabels();
    PaintBox3->update();
}

// Always passes both positions, whichever bar moved, so the line never mixes a fresh value with a
// remembered one.
void TregresptForm::bepaalzoeklijn()
{
    zoek.bepaalzoeklijn(ScrollBar1->value(), ScrollBar2->value());
    toonzoeklabels();
    PaintBox3->update();
}

void TregresptForm::toonzoeklabels()
{
    Label16->setText(QString::fromStdString(zoek.label16));
    Label14->setText(QString::fromStdString(zoek.label14));
}

// Draws the exercise into the bitmap on each paint and then copies it to the screen. The output
// button therefore sends the image as it was last painted, ticks included.
void TregresptForm::zoekteken(QPainter& p)
{
    if (!zoekbitmap) {
        p.fillRect(PaintBox3->rect(), Qt::white);
        return;
    }
    zoek.zoekteken(zoekbitmap->Canvas(), CheckBox1->isChecked(), CheckBox3->isChecked());
    // Clears the strip beside or below the bitmap when the paint box has grown since the exercise
    // was made.
    p.fillRect(PaintBox3->rect(), Qt::white);
    p.drawImage(0, 0, zoekbitmap->Image());
}

void TregresptForm::BitBtn8Click()
{
    shintalgemeen->toon(mapToGlobal(zoekinfopunt), zoekinfotekst);
}
