/*
 * Shows the stem-and-leaf tables of the model in a scroll box and sends them to the printer, to a
 * text destination or to Word. maakuitvoer passes the check box to the model, has it compute and
 * ends in naarcanvas, which stores the layout in plaats_ for the paint handler. A new variable, a
 * new split or a click on the check box therefore needs maakuitvoer, while a resize needs only
 * naarcanvas.
 */
#include "charts/ui/steelbladform.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekvlak.h"
#include "core/help.h"
#include "core/setup.h"
#include "output/ui/printer.h"
#include "platform/taal.h"

namespace {

constexpr int steelbladvensterbreedte = 823;
constexpr int steelbladvensterhoogte = 568;
constexpr int steelbladpaneelbreedte = 120;

TFont steelbladfontvan(const QFont& f)
{
    TFont t;
    t.Name = f.family().toStdString();
    // Qt gives a point size of -1 for a font set in pixels; the default size of TFont then stays.
    t.Size = f.pointSize() > 0 ? f.pointSize() : t.Size;
    return t;
}

} // namespace

Tsteelbladform::Tsteelbladform(QWidget* parent) : TshoweditForm(parent)
{
    resize(steelbladvensterbreedte, steelbladvensterhoogte);
    model.setup = huidigesetup;

    auto* rij = new QHBoxLayout(this);
    rij->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet(QStringLiteral("QScrollArea { background: white; }"));
    PaintBox1 = new tgrafiekvlak;
    ScrollBox1->setWidget(PaintBox1);
    // The paint box keeps the size naarcanvas gives it; a resizable widget would be stretched by
    // the scroll area.
    ScrollBox1->setWidgetResizable(false);
    rij->addWidget(ScrollBox1, 1);

    // This call has to come before the buttons and check box below, which take Panel1 as their
    // parent and go into the returned layout.
    QVBoxLayout* pl = maakgrafiekpaneel(*this, this, Panel1, steelbladpaneelbreedte, "Sluiten");
    Button5 = grafiekknop(Panel1, pl, "Splitsen");
    CheckBox1 = new QCheckBox(QStringLiteral("Dubbelblad"), Panel1);
    pl->addWidget(CheckBox1);
    pl->addStretch(1);
    rij->addWidget(Panel1);

    koppelgrafiekknoppen(this, *this, steelbladhelpcontext, [this] { Button1Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { naarword(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] {
        maakuitvoer();
        PaintBox1->update();
    });
    // Painting uses the stored layout and measures nothing, so a change to the tables must pass
    // through naarcanvas before the repaint.
    PaintBox1->OnPaint = [this](QPainter& p) {
        TCanvas c(p);
        c.Font = TFont();
        model.teken(c, plaats_);
    };
}

Tsteelbladform::~Tsteelbladform() = default;

void Tsteelbladform::maakuitvoer()
{
    // A data set already in the model is kept; the current one fills in when the window was made
    // without one.
    model.setup = model.setup ? model.setup : huidigesetup;
    model.dubbelblad = CheckBox1->isChecked();
    model.maakuitvoer();
    setWindowTitle(QString::fromStdString(model.caption()));
    // Whether the double display applies is known only after the model has computed.
    CheckBox1->setVisible(model.dubbelzichtbaar());
    if (!model.melding().empty())
        TaalMessageDlg(model.melding(), "", mtWarning, mbOK);
    naarcanvas();
}

void Tsteelbladform::prepareform()
{
    zeteditorknoppen(editorbutton);
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
}

void Tsteelbladform::naarcanvas()
{
    TCanvas meten;
    const QSize client = ScrollBox1->viewport()->size();
    // The model gets both the inner and the outer size of the scroll box, because a visible scroll
    // bar takes room from the inner one. It decides itself which bars are needed, and the policies
    // below force exactly that outcome instead of leaving it to Qt.
    plaats_ = model.naarcanvas(meten, client.width(), client.height(), ScrollBox1->width(), ScrollBox1->height());
    ScrollBox1->setHorizontalScrollBarPolicy(plaats_.horizontalebalk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(plaats_.verticalebalk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (PaintBox1->size() != QSize(plaats_.breedte, plaats_.hoogte))
        PaintBox1->resize(plaats_.breedte, plaats_.hoogte);
    PaintBox1->update();
}

void Tsteelbladform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    naarcanvas();
}

void Tsteelbladform::printtabellen()
{
    if (!magprinten() || model.tabellen().empty())
        return;
    QPrinter& printer = programmaprinter();
    QPainter p;
    // Asks the PDF file's name when there is no printer.
    if (!beginprintopdracht(p, this, QStringLiteral("Stengel-blad")))
        return;
    TCanvas c(p);
    // The font is set before the places are computed, since the height of a table depends on it.
    c.Font = steelbladfontvan(printerlettertype());
    // Device pixels are the unit the painter works in by default, so the page height and the table
    // positions agree.
    const int paginahoogte = printer.pageRect(QPrinter::DevicePixel).toRect().height();
    const std::vector<tsteelbladprintplek> plekken = model.printplekken(c, paginahoogte);
    int pagina = 0;
    for (size_t i = 0; i < plekken.size(); ++i) {
        // Tables on pages 0, 0 and 1 give one page break, just before the third. The first page
        // needs none, because the print job starts on it.
        if (plekken[i].pagina != pagina) {
            printer.newPage();
            pagina = plekken[i].pagina;
        }
        // Place i belongs to table i, so the tables must not change between computing the places
        // and this loop.
        model.tabellen()[i].teken(0, plekken[i].y, c);
    }
    eindprintopdracht(p);
}

void Tsteelbladform::Button1Click()
{
    // The model changes only when the callback receives a variable, after which everything is
    // computed again.
    grafiekvariabele(*this, model.setup, steelbladkandidaten, steelbladhelpcontext, [this](tvariabele* v) {
        model.variabele = v;
        maakuitvoer();
    });
}

void Tsteelbladform::Button5Click()
{
    grafieksplitsen(*this, [this] { maakuitvoer(); });
}

void Tsteelbladform::BitBtn4Click()
{
    if (!grafiekhaakklaar(grafiekhaken().kiestekstbestemming, "Uitvoer"))
        return;
    // Result 0 prints the tables, 1 and 2 pass on the text together with the number, and 3 goes to
    // Word. Another value does nothing.
    const int bestemming = grafiekhaken().kiestekstbestemming(this);
    switch (bestemming) {
    case 0:
        printtabellen();
        break;
    case 1:
    case 2:
        if (grafiekhaken().tekstnaar)
            grafiekhaken().tekstnaar(this, bestemming, model.tekstuitvoer());
        else
            grafieknietbeschikbaar("Uitvoer");
        break;
    case 3:
        naarword();
        break;
    default:
        break;
    }
}

void Tsteelbladform::naarword()
{
    // The hook is tested once, before the loop, so a missing one doesn't lead to a message for
    // every table.
    if (!grafiekhaakklaar(grafiekhaken().tabelnaarword, "Word"))
        return;
    for (const tsteelbladtabel& t : model.tabellen())
        grafiekhaken().tabelnaarword(t);
}
