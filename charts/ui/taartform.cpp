/*
 * Shows a pie chart of one variable, with one pie for each group when the data set is split.
 * maakuitvoer counts the data into gegevens and builds the charts; prepareform then works out the
 * footer, title, grid of cells and common radius, and painting uses those stored results. Element
 * i of gegevens.groepen and of grafieken describe the same group, so they must be rebuilt
 * together. Use refreshcalculations when data, division or split change; prepareform is enough
 * when only the look or the layout does.
 */
#include "charts/ui/taartform.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#include "charts/grafiekuitdata.h"
#include "charts/taarttekenen.h"
#include "charts/ui/grafiekdialogen.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/statplotform.h"
#include "core/setup.h"
#include "core/tekenhulp.h"
#include "datasheet/ui/databladcommandos.h"
#include "platform/taal.h"

// The chart area: title strip, the charts in their cells and the footer.
class ttaartvlak : public QWidget {
public:
    explicit ttaartvlak(Tshowtaartform& f) : f_(f) { setObjectName(QStringLiteral("taartvlak")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TCanvas c(p);
        // This widget keeps no chart data. The same drawing method fills the bitmap of plaatje, so
        // screen and output match.
        f_.tekenvlak(c, width(), height());
    }

private:
    Tshowtaartform& f_;
};

// The legend of a split data set, in the button panel.
class ttaartlegendavlak : public QWidget {
public:
    explicit ttaartlegendavlak(Tshowtaartform& f) : f_(f) { setObjectName(QStringLiteral("PaintBox1")); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        TCanvas c(p);
        if (!f_.gegevens.gesplitst || !huidigesetup) {
            // Without a split there are no groups to explain, and the area just takes the colour
            // of the panel.
            c.Brush = TBrush{clBtnFace, bsSolid};
            c.FillRect({0, 0, width(), height()});
            return;
        }
        c.Font.Name = "Arial";
        c.Font.Size = 8;
        // The block size comes from prepareform, which measures it in the legend font of the
        // charts.
        tekentaartlegenda(c, width(), f_.blokgrootte, f_.gegevens.variabelenaam, f_.gegevens.klassen);
    }

private:
    Tshowtaartform& f_;
};

namespace {

TFont taartvoetfont(int grootte)
{
    TFont f;
    f.Name = "Arial";
    f.Size = grootte;
    return f;
}

// The footer height is reserved with text of size 2 * 10 = 20, while the name is drawn at 10 * 3 /
// 2 = 15 and the comment at 10. Whoever changes one of these must check the others.
constexpr int taartvoetgrootte = 10;

} // namespace

Tshowtaartform::Tshowtaartform(QWidget* ouder) : Tshowallkind(ouder), titelbitmap_(std::make_unique<TBitmap>())
{
    QVBoxLayout* hoofd = nullptr;
    // maakkader also fills menubalk and hoofd; the row with the charts and the panel is added to
    // hoofd further down.
    QMenu* m = maakkader(QStringLiteral("showtaartform"), 670, 570, menubalk, QStringLiteral("&Cirkeldiagram"), hoofd);
    setWindowTitle(QStringLiteral("Cirkeldiagram"));
    d3 = m->addAction(QStringLiteral("3D"));
    Rond1 = m->addAction(QStringLiteral("Rond"));
    Splitsen1 = m->addAction(QStringLiteral("Splitsen"));
    Indeling1 = m->addAction(QStringLiteral("Indeling...."));
    Variabele1 = m->addAction(QStringLiteral("Variabele..."));
    Buttonszichtbaar1 = m->addAction(QStringLiteral("&Knoppen"));
    voegsluitentoe(m);
    for (QAction* a : {d3, Rond1, Buttonszichtbaar1}) {
        a->setCheckable(true);
        a->setChecked(true);
    }

    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    rij->setSpacing(0);
    vlak = new ttaartvlak(*this);
    rij->addWidget(vlak, 1);
    Panel1 = new QWidget;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(150);
    auto* paneel = new QVBoxLayout(Panel1);
    paneel->setContentsMargins(4, 4, 4, 4);
    auto* Panel2 = new QWidget;
    auto* knoppen = new QVBoxLayout(Panel2);
    knoppen->setContentsMargins(0, 0, 0, 0);
    // The five members are assigned by position, so their order must follow the tuple that
    // maakpaneelkop returns.
    std::tie(editorbutton, helpbtn, okbtn, BitBtn4, BitBtn2) = maakpaneelkop(
        knoppen, HelpContext, "BitBtn2", [this] { BitBtn4Click(); }, [this] { BitBtn2Click(); });
    Button2 = paneelknop(knoppen, "Button2", "Variabele");
    Button5 = paneelknop(knoppen, "Button5", "Splitsen");
    Button1 = paneelknop(knoppen, "Button1", "Indeling");
    Button4 = paneelknop(knoppen, "Button4", "Titel");
    CheckBox1 = new QCheckBox(QStringLiteral("3D"));
    checkbox2 = new QCheckBox(QStringLiteral("&Rond"));
    CheckBox1->setChecked(true);
    checkbox2->setChecked(true);
    knoppen->addWidget(CheckBox1);
    knoppen->addWidget(checkbox2);
    knoppen->addWidget(new QLabel(QStringLiteral("Bijschrift")));
    ComboBox1 = new QComboBox;
    // The position in this list is the number passed to the chart builder and to zetbijschrift, so
    // the items must stay in the order of bijschrifttekst.
    for (int i = 0; i < aantalbijschriften; ++i)
        ComboBox1->addItem(QString::fromUtf8(bijschrifttekst(i)));
    ComboBox1->setCurrentIndex(3);  // "Label"
    knoppen->addWidget(ComboBox1);
    BitBtn1 = paneelknop(knoppen, "BitBtn1", "Zorovuze");
    paneel->addWidget(Panel2);
    PaintBox1 = new ttaartlegendavlak(*this);
    paneel->addWidget(PaintBox1, 1);
    rij->addWidget(Panel1);
    hoofd->addLayout(rij, 1);

    // The connections come after the start values, because setting a check box or the combo box
    // would otherwise already run its handler.
    koppelknop(Button2, Variabele1, [this] { Button2Click(); });
    koppelknop(Button1, Indeling1, [this] { Button1Click(); });
    koppelknop(Button5, Splitsen1, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(checkbox2, &QCheckBox::toggled, this, [this] { checkbox2Click(); });
    // A check box reports changes made by code too, which is how the menu item reaches its
    // handler. The menu item is connected through triggered, which setChecked doesn't emit, so
    // keeping the two equal causes no loop.
    connect(d3, &QAction::triggered, this, [this](bool aan) {
        CheckBox1->setChecked(aan);
        PaintBox1->update();
    });
    connect(Rond1, &QAction::triggered, this, [this](bool aan) { checkbox2->setChecked(aan); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(Buttonszichtbaar1, &QAction::triggered, this, [this] { Buttonszichtbaar1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    setWindowState(windowState() | Qt::WindowMaximized);
}

Tshowtaartform::~Tshowtaartform() = default;

void Tshowtaartform::maakuitvoer()
{
    // The old charts go first: without a data set or division the list stays empty, and
    // prepareform then does nothing.
    grafieken.clear();
    if (!huidigesetup || !indeling)
        return;
    setWindowTitle(QString::fromStdString("Cirkeldiagram | " + huidigesetup->geefcaption()));
    gegevens = teltaart(*huidigesetup, *indeling);
    // The charts are added in the order of the groups, which the shared index elsewhere relies on.
    for (int i = 0; i < static_cast<int>(gegevens.groepen.size()); ++i)
        grafieken.push_back(maaktaartgrafiek(gegevens, i, CheckBox1->isChecked(), checkbox2->isChecked(),
                                             ComboBox1->currentIndex()));
}

int Tshowtaartform::grafiekbreedte() const
{
    return std::max(0, vlak->width());
}

TRect Tshowtaartform::cel(int i) const
{
    // Before the first layout the number of columns may be zero, which would make the division and
    // the remainder below invalid. With 3 columns, cells of 200 by 150 and a title of 30, cell 4
    // is in column 1 of row 1 and runs from (200, 180) to (400, 330).
    const int k = std::max(1, kolommen);
    const int x = (i % k) * celbreedte;
    const int y = (i / k) * celhoogte + titelhoogte;
    return {x, y, x + celbreedte, y + celhoogte};
}

void Tshowtaartform::prepareform()
{
    if (!huidigesetup || grafieken.empty())
        return;
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    TCanvas meten;
    meten.Font = taartvoetfont(2 * taartvoetgrootte);
    // With a text height of 32 the footer is 47 high; a comment line of height 16 adds 26 and
    // makes it 73. This height must be known before the grid is computed.
    voethoogte = meten.TextHeight("H") + 15;
    const std::string commentaar = indeling && indeling->variabele ? indeling->variabele->geefcommentaar() : "";
    if (!commentaar.empty()) {
        meten.Font = taartvoetfont(taartvoetgrootte);
        voethoogte += meten.TextHeight("h") + 10;
    }
    // Laid out now: the panel's visibility decides the width left for the charts.
    Panel1->setVisible(Buttonszichtbaar1->isChecked());
    if (layout())
        layout()->activate();
    const int breedte = grafiekbreedte();
    // Split data get one title in a strip above all pies. A single pie carries the title itself,
    // so the strip then has no height.
    if (gegevens.gesplitst) {
        titelbitmap_->SetSize(std::max(1, breedte - 10), 100);
        wisbitmap(std::max(1, breedte - 10), 100, *titelbitmap_);
        tekentitel(*titelbitmap_, titel, titelhoogte);
        if (titel.empty())
            titelhoogte = 0;
    } else {
        titelhoogte = 0;
        tgrafiek& g = grafieken.front();
        g.titel.regels = {titel};
        g.titel.zichtbaar = !titel.empty();
    }
    Rond1->setChecked(checkbox2->isChecked());
    d3->setChecked(CheckBox1->isChecked());
    // Only variables of these two numeric kinds offer a change of division here; for others the
    // button is hidden and the menu item disabled.
    const bool getal = indeling && indeling->variabele &&
                       (indeling->variabele->soort == soortgeheel || indeling->variabele->soort == soortreal);
    Button1->setVisible(getal);
    Indeling1->setEnabled(getal);
    const int n = static_cast<int>(grafieken.size());
    const ttaartrooster rooster = berekentaartrooster(n, breedte, vlak->height(), titelhoogte, voethoogte);
    // These fields must be set before the loop below, because cel computes its rectangles from
    // them.
    kolommen = rooster.kolommen;
    celbreedte = rooster.celbreedte;
    celhoogte = rooster.celhoogte;
    // One radius for all pies: the smallest any cell allows.
    std::vector<tgrafiek*> zichtbaar;
    std::vector<TRect> cellen;
    for (int i = 0; i < n; ++i) {
        tgrafiek& g = grafieken[static_cast<size_t>(i)];
        // A radius left from an earlier layout is cleared, so that the common one is determined
        // anew.
        for (tgrafiekreeks& r : g.reeksen)
            r.straalx = r.straaly = 0;
        // Groups without observations aren't drawn, so they take no part in finding the radius
        // either.
        if (gegevens.groepen[static_cast<size_t>(i)].totaal > 0) {
            zichtbaar.push_back(&g);
            cellen.push_back(cel(i));
        }
    }
    // Chart and cell at the same position belong together. The pointers lead into grafieken, which
    // must not grow or shrink before this call is done.
    zetgemeenschappelijkestraal(meten, zichtbaar, cellen);
    meten.Font = grafieken.front().legenda.font;
    // A legend block is as high as a letter, and a line is 3 more: a block of 13 gives lines of
    // 16.
    blokgrootte = meten.TextHeight("h");
    regelhoogte = blokgrootte + 3;
    vlak->update();
    PaintBox1->update();
}

void Tshowtaartform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
    PaintBox1->update();
    vlak->update();
}

void Tshowtaartform::tekenvoet(TCanvas& c, const TRect& r)
{
    c.Brush = TBrush{clWhite, bsSolid};
    c.FillRect(r);
    if (!indeling || !indeling->variabele)
        return;
    // A clear brush keeps the text from painting a background behind its letters.
    c.Brush.Style = bsClear;
    c.Font = taartvoetfont(taartvoetgrootte * 3 / 2);
    const std::string naam = indeling->variabele->naam;
    // The name is centred: 100 wide in a footer of 600, it starts 250 from the left.
    c.TextOut(r.Left + (r.Width() - c.TextWidth(naam)) / 2, r.Top + 5, naam);
    // The height is taken while the font of the name is still set, since the comment is placed
    // below the name.
    const int h = c.TextHeight("H");
    const std::string commentaar = indeling->variabele->geefcommentaar();
    if (!commentaar.empty()) {
        c.Font = taartvoetfont(taartvoetgrootte);
        c.TextOut(r.Left + (r.Width() - c.TextWidth(commentaar)) / 2, r.Top + h + 10, commentaar);
    }
}

void Tshowtaartform::tekenvlak(TCanvas& c, int breedte, int hoogte)
{
    c.Brush = TBrush{clWhite, bsSolid};
    c.FillRect({0, 0, breedte, hoogte});
    // The bitmap is 100 high, but only the part the title takes up is copied, so that it doesn't
    // cover the first row of pies.
    if (gegevens.gesplitst && titelhoogte > 0)
        c.Draw(0, 0, titelbitmap_->Image().copy(0, 0, titelbitmap_->Width(), titelhoogte));
    for (int i = 0; i < static_cast<int>(grafieken.size()); ++i) {
        // A group without observations keeps its cell, empty.
        if (gegevens.groepen[static_cast<size_t>(i)].totaal <= 0)
            continue;
        const tgrafiek& g = grafieken[static_cast<size_t>(i)];
        tekentaart(c, g, 0, cel(i), g.titel.zichtbaar, g.legenda.zichtbaar);
    }
    // The footer lies against the bottom edge and is as wide as the columns together, which
    // centres its text under the charts.
    tekenvoet(c, {0, hoogte - voethoogte, kolommen * celbreedte, hoogte});
}

QImage Tshowtaartform::plaatje()
{
    // The minimum of 2 avoids an empty bitmap when the area has no size yet.
    TBitmap b(std::max(2, vlak->width()), std::max(2, vlak->height()));
    tekenvlak(b.Canvas(), b.Width(), b.Height());
    return b.Image();
}

void Tshowtaartform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    // A resize can arrive before the caller has set a division, or while the window is closing; in
    // both cases nothing is computed.
    if (!sluitend && indeling)
        refreshcalculations();
}

void Tshowtaartform::bijsluitenstart() { sluitend = true; }

void Tshowtaartform::Button2Click()
{
    // An empty result leaves the present division and charts as they are.
    auto d = kiesvariabele("Cirkeldiagram", HelpContext);
    if (!d)
        return;
    indeling = std::move(d);
    refreshcalculations();
}

void Tshowtaartform::Button1Click()
{
    if (!indeling)
        return;
    // The dialog is reached through a hook that may not be filled in, so it is tested before the
    // assignment window is taken away.
    if (!grafiekdialogen().indeling) {
        meldcommandonietbeschikbaar("Indeling");
        return;
    }
    // The dialog edits a copy, so leaving it without OK needs no undoing.
    auto kopie = tindeling::Createkopie(*indeling);
    bool meenemen = false;
    verdwijneditor();
    const bool ok = grafiekdialogen().indeling(this, *kopie, meenemen);
    showeditor();
    if (!ok)
        return;
    indeling = std::move(kopie);
    if (meenemen && indeling->variabele) {
        // The variable gets a second copy of its own, because the window keeps owning indeling and
        // may replace it later. It is made from indeling, since kopie was emptied by the move
        // above.
        auto eigen = tindeling::Createkopie(*indeling);
        eigen->variabele = indeling->variabele;
        indeling->variabele->indeling = std::move(eigen);
    }
    refreshcalculations();
}

void Tshowtaartform::Button5Click()
{
    if (!grafiekdialogen().splitsen) {
        meldcommandonietbeschikbaar("Splitsen");
        return;
    }
    verdwijneditor();
    // The split belongs to the current data set, not to this window, so a change requires a new
    // count.
    const bool gewijzigd = grafiekdialogen().splitsen(this);
    showeditor();
    if (gewijzigd)
        refreshcalculations();
}

void Tshowtaartform::Button4Click()
{
    // The text is edited in a copy, so cancelling keeps the old title. The counts don't depend on
    // the title, and a new layout is enough.
    std::string t = titel;
    if (TaalInputQuery("Invoer titel cirkeldiagram", "Titel", t)) {
        titel = t;
        prepareform();
    }
}

void Tshowtaartform::CheckBox1Click()
{
    // Switching 3D changes the existing charts and repaints them with the radius they have; no new
    // layout is made.
    for (tgrafiek& g : grafieken)
        g.driedee = CheckBox1->isChecked();
    d3->setChecked(CheckBox1->isChecked());
    vlak->update();
}

void Tshowtaartform::checkbox2Click()
{
    for (tgrafiek& g : grafieken)
        for (tgrafiekreeks& r : g.reeksen)
            r.rond = checkbox2->isChecked();
    Rond1->setChecked(checkbox2->isChecked());
    // Unlike the 3D switch, this one runs the whole layout again, which includes the common
    // radius.
    prepareform();
}

void Tshowtaartform::ComboBox1Change()
{
    for (tgrafiek& g : grafieken)
        zetbijschrift(g, ComboBox1->currentIndex());
    // Marks take room: the common radius is found again.
    prepareform();
}

void Tshowtaartform::Buttonszichtbaar1Click()
{
    // This first call applies the visibility of the panel and activates the layout, so the width
    // has its new value when the charts are built again.
    prepareform();
    // The charts use the width the panel leaves.
    refreshcalculations();
}

void Tshowtaartform::BitBtn4Click() { grafiekplaatjeuitvoer(this, plaatje(), false); }

void Tshowtaartform::BitBtn2Click() { grafiekplaatjeuitvoer(this, plaatje(), true); }

void Tshowtaartform::BitBtn1Click()
{
    if (!indeling || !indeling->variabele)
        return;
    verdwijneditor();
    {
        Tstatplotform w(this);
        // The chart window has a chart of its own, built from the counts already made, so
        // restyling it there leaves the pies in this window alone.
        vultaartzorovuze(w.Chart1, gegevens, *indeling->variabele);
        w.HelpContext = HelpContext;
        w.exec();
    }
    showeditor();
}
