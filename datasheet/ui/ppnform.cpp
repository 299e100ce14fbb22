// The data sheet's window: its parts, menus and tool bars, preparing it for
// a data set, the caption and status line, and closing.
#include "datasheet/ui/ppnform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <span>

#include "core/help.h"
#include "core/profile/instelobject.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/startdatablad.h"
#include "output/ui/printer.h"
#include "shell/base/opdrachtkoppeling.h"

// Defined outside the unnamed namespace, so it is one value for the whole program and not one per
// window: it keeps its value when a data sheet window is destroyed and a new one is built.
int32_t lettergroottestap = 0;

namespace {

// QRgb is laid out as alpha, red, green, blue, so the blue part D9 sits in the lowest byte here,
// while in the BGR notation it is the highest. The leading FF makes the colour opaque.
constexpr QRgb commentaarkleur = 0xFFFFFFD9;  // light yellow, BGR 0xD9FFFF

// Makes one tool bar button and appends it to `balk`, so the order of the calls is the order from
// left to right. The button is made without a parent; adding it to a layout that already belongs
// to a panel makes that panel its owner.
QToolButton* balkknop(QHBoxLayout* balk, const char* naam, const char* tekst, const char* hint,
                      QStyle::StandardPixmap icoon = QStyle::SP_CustomBase)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(naam));
    b->setText(QString::fromUtf8(tekst));
    b->setToolTip(QString::fromUtf8(hint));
    b->setAutoRaise(true);
    // SP_CustomBase stands for "no icon" and is also the default argument. Such a button shows its
    // text alone; with a real icon the text goes below the picture.
    if (icoon != QStyle::SP_CustomBase) {
        b->setIcon(QApplication::style()->standardIcon(icoon));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    b->setMinimumHeight(40);
    balk->addWidget(b);
    return b;
}

// Returned without a parent: the caller has to put it in a layout, which then gives it an owner.
// The background must be filled automatically, or the colour that zetkleur puts in the palette
// would not be painted.
QLabel* informatietekst()
{
    auto* l = new QLabel;
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    l->setMargin(3);
    // Takes the width the buttons leave; on a narrow screen it wraps onto
    // more lines and the bar grows with it.
    l->setMinimumWidth(80);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// A strip of fixed width that shows nothing but its background. It takes its colour from the same
// palette role as the information text, so tooncommentaar can give both the same look.
QFrame* kleurstrook()
{
    auto* f = new QFrame;
    f->setFixedWidth(9);
    f->setAutoFillBackground(true);
    return f;
}

// Changes one role in a copy of the widget's palette and sets the copy back, which leaves the
// other roles as they were. The colour only shows on widgets that fill their own background.
void zetkleur(QWidget* w, QColor c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

// A tool bar's information text and colour strip: the variable's comment on
// the comment colour, or empty on `gewoon`.
void tooncommentaar(QLabel* tekst, QWidget* strook, const QColor& gewoon, tvariabele* v)
{
    // The null test comes first, so a call without a variable is allowed and gives the same result
    // as a variable with an empty comment: no text, on the plain colour. A variable "leeftijd"
    // with comment "in jaren" gives "Variabele: leeftijd" with "in jaren" on the line below.
    const bool tonen = v && !v->commentaar.empty();
    const QColor kleur = tonen ? QColor(commentaarkleur) : gewoon;
    zetkleur(tekst, kleur);
    zetkleur(strook, kleur);
    tekst->setText(tonen ? QString::fromStdString("Variabele: " + v->naam + "\n" + v->commentaar) : QString());
}

} // namespace

// Builds the window from top to bottom. The tool bars, the pages and the status bar are each
// appended to hoofdlayout_, so the order of these calls is the order on the screen. Handlers
// connected early may name widgets made later, such as Labels1 and Panel2 in the tool bar clicks,
// because they run only after the constructor has finished. Showing a data set is left to
// prepareform.
Tppnform::Tppnform(QWidget* ouder) : TshoweditForm(ouder)
{
    setObjectName(QStringLiteral("ppnform"));
    // Qt::Window keeps this a window of its own even when it has a parent; without it a child
    // widget would be drawn inside `ouder`.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setMinimumSize(400, 200);
    move(0, 0);
    hoofdlayout_ = new QVBoxLayout(this);
    hoofdlayout_->setContentsMargins(0, 0, 0, 0);
    hoofdlayout_->setSpacing(0);
    maakknoppenbalken();
    maakpaginas();
    maakmenus();
    maakpopups();
    StatusBar1 = new QStatusBar;
    StatusBar1->setSizeGripEnabled(false);
    statuspaneel0 = new QLabel;
    // The first panel keeps its width whatever geeftelling writes in it; the second has stretch
    // factor 1 and takes the rest of the line.
    statuspaneel0->setFixedWidth(350);
    statuspaneel1 = new QLabel;
    StatusBar1->addWidget(statuspaneel0);
    StatusBar1->addWidget(statuspaneel1, 1);
    hoofdlayout_->addWidget(StatusBar1);
    verbindraster();
    verbindkaart();
    // Bound once: each binding adds a click handler.
    zeteditorknoppen(editorbutton, SpeedButton16);
    Notebook1->setCurrentIndex(0);
    // The printer keeps this font for data-sheet printing; without a printer
    // nothing is set.
    try {
        printerlettertype() = QFont(QStringLiteral("Lineprinter"), 8);
    } catch (const std::exception&) {
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1024, 700);
}

Tppnform::~Tppnform() = default;

// Describes both tool bars in tables and builds them with one lambda, then connects the clicks.
// Twin buttons, such as BitBtn6 and BitBtn9 for a new file, run the same method, so a change to
// one action has to be made for both bars. Only one bar is meant to be in sight; prepareform picks
// it by dataplotmodus.
void Tppnform::maakknoppenbalken()
{
    using K = QToolButton* Tppnform::*;
    struct tbalkknop {
        // A pointer to the member that must receive the button. The loop can thus fill the form's
        // fields from the table, and a new button needs a row here and a field in the class, plus
        // a connect below.
        K veld;
        const char *naam, *tekst, *hint;
        QStyle::StandardPixmap icoon = QStyle::SP_CustomBase;
    };
    const tbalkknop analyseknoppen[] = {
        {&Tppnform::BitBtn6, "BitBtn6", "Nieuw", "Nieuw bestand", QStyle::SP_FileIcon},
        {&Tppnform::BitBtn7, "BitBtn7", "Openen", "Openen bestand", QStyle::SP_DialogOpenButton},
        {&Tppnform::BitBtn8, "BitBtn8", "Opslaan", "Opslaan bestand", QStyle::SP_DialogSaveButton},
        {&Tppnform::BitBtn4, "BitBtn4", "Uitvoer", "Uitvoer", QStyle::SP_FileDialogDetailedView},
        {&Tppnform::HelpBtn, "HelpBtn", "Help", "Help", QStyle::SP_DialogHelpButton},
        {&Tppnform::BitBtn3, "BitBtn3", "Autofit", "Autofit"},
        {&Tppnform::SpeedButton2, "SpeedButton2", "Labels", "Labels of getallen"},
        {&Tppnform::SpeedButton7, "SpeedButton7", "Excel", "Excel"},
        {&Tppnform::SpeedButton14, "SpeedButton14", "Naar dataplot", "Naar dataplot"},
        {&Tppnform::editorbutton, "editorbutton", "Opdracht", "Opdracht"},
        {&Tppnform::SpeedButton18, "SpeedButton18", "A+", "Font"},
        {&Tppnform::SpeedButton19, "SpeedButton19", "A-", "Font"},
        {&Tppnform::SpeedButton12, "SpeedButton12", "Verlaten", "Verlaten", QStyle::SP_DialogCloseButton},
    };
    const tbalkknop plotknoppen[] = {
        {&Tppnform::BitBtn9, "BitBtn9", "Nieuw", "Nieuw bestand", QStyle::SP_FileIcon},
        {&Tppnform::BitBtn10, "BitBtn10", "Openen", "Openen bestand", QStyle::SP_DialogOpenButton},
        {&Tppnform::BitBtn11, "BitBtn11", "Opslaan", "Opslaan bestand", QStyle::SP_DialogSaveButton},
        {&Tppnform::BitBtn12, "BitBtn12", "Uitvoer", "Uitvoer", QStyle::SP_FileDialogDetailedView},
        {&Tppnform::BitBtn13, "BitBtn13", "Autofit", "Autofit"},
        {&Tppnform::BitBtn14, "BitBtn14", "Help", "Help", QStyle::SP_DialogHelpButton},
        {&Tppnform::BitBtn15, "BitBtn15", "Kentallen", "Kentallen"},
        {&Tppnform::SpeedButton17, "SpeedButton17", "Labels", "Labels of getallen"},
        {&Tppnform::SpeedButton3, "SpeedButton3", "Staaf", "Staafdiagram"},
        {&Tppnform::SpeedButton9, "SpeedButton9", "Cirkel", "Cirkeldiagram"},
        {&Tppnform::SpeedButton10, "SpeedButton10", "Lijn", "Lijndiagram"},
        {&Tppnform::SpeedButton20, "SpeedButton20", "A+", "Font"},
        {&Tppnform::SpeedButton21, "SpeedButton21", "A-", "Font"},
        {&Tppnform::SpeedButton15, "SpeedButton15", "Excel", "Excel"},
        {&Tppnform::SpeedButton13, "SpeedButton13", "Naar Statistiek", "Naar Statistiek"},
        {&Tppnform::SpeedButton16, "SpeedButton16", "Opdracht", "Opdracht"},
        {&Tppnform::SpeedButton11, "SpeedButton11", "Verlaat", "Verlaat", QStyle::SP_DialogCloseButton},
    };
    // A tool bar: its buttons, then the colour strip and the information text.
    auto balk = [this](const char* naam, std::span<const tbalkknop> knoppen, QFrame*& strook, QLabel*& tekst) {
        auto* paneel = new QWidget;
        paneel->setObjectName(QString::fromLatin1(naam));
        auto* l = new QHBoxLayout(paneel);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(1);
        // Writes each new button through its member pointer into this form. The connects further
        // down read those fields, so they have to come after both bars are built.
        for (const tbalkknop& k : knoppen)
            this->*k.veld = balkknop(l, k.naam, k.tekst, k.hint, k.icoon);
        // `strook` and `tekst` are references to the caller's pointers: for the first bar these
        // calls fill Panel5 and Label2, for the second Panel11 and Label1. zetlabel1 and zetlabel2
        // use them later.
        strook = kleurstrook();
        l->addWidget(strook);
        tekst = informatietekst();
        l->addWidget(tekst, 1);
        return paneel;
    };
    Panel1 = balk("Panel1", analyseknoppen, Panel5, Label2);
    Panel10 = balk("Panel10", plotknoppen, Panel11, Label1);
    SpeedButton2->setCheckable(true);
    SpeedButton17->setCheckable(true);
    // The window starts in the look of the analysis mode. prepareform later shows one of the two
    // bars and hides the other.
    Panel10->hide();

    hoofdlayout_->addWidget(Panel1);
    hoofdlayout_->addWidget(Panel10);

    connect(BitBtn6, &QToolButton::clicked, this, [this] { Nieuw1Click(); });
    connect(BitBtn9, &QToolButton::clicked, this, [this] { Nieuw1Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { Open1Click(); });
    connect(BitBtn10, &QToolButton::clicked, this, [this] { Open1Click(); });
    connect(BitBtn8, &QToolButton::clicked, this, [this] { bewaar1Click(); });
    connect(BitBtn11, &QToolButton::clicked, this, [this] { bewaar1Click(); });
    // Commands started by name go through voerdatabladcommandouit, with the handler's name, a
    // caption and a tag. Menu items made by later() take the same route, so button and menu end up
    // at the same handler.
    for (QToolButton* b : {BitBtn4, BitBtn12})
        connect(b, &QToolButton::clicked, this,
                [this] { voerdatabladcommandouit(*this, "Afdrukken2Click", "Uitvoer", 0); });
    connect(HelpBtn, &QToolButton::clicked, this, [this] { Help2Click(); });
    connect(BitBtn14, &QToolButton::clicked, this, [this] { toonhelp(315); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { autofit(); });
    connect(BitBtn13, &QToolButton::clicked, this, [this] { autofit(); });
    // The button's own check mark is not read. The state lives in the menu item Labels1, which
    // labelsaan also reads, so the click flips that. setChecked does not emit triggered, hence the
    // separate call to Labels1Click; a click on the menu item itself has already flipped the mark
    // before its handler runs.
    for (QToolButton* b : {SpeedButton2, SpeedButton17})
        connect(b, &QToolButton::clicked, this, [this] {
            Panel2->hide();
            Labels1->setChecked(!Labels1->isChecked());
            Labels1Click();
        });
    for (QToolButton* b : {SpeedButton7, SpeedButton15})
        connect(b, &QToolButton::clicked, this,
                [this] { voerdatabladcommandouit(*this, "SpeedButton7Click", "Excel", 0); });
    // later() notes the handler names of menu items by itself. Buttons that are connected directly
    // to a name do not pass through it, so their names are noted here.
    noteerdatabladhandler("Afdrukken2Click");
    noteerdatabladhandler("SpeedButton7Click");
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    connect(SpeedButton13, &QToolButton::clicked, this, [this] { SpeedButton13Click(); });
    for (QToolButton* b : {SpeedButton18, SpeedButton20})
        connect(b, &QToolButton::clicked, this, [this] { lettergrootte(1); });
    for (QToolButton* b : {SpeedButton19, SpeedButton21})
        connect(b, &QToolButton::clicked, this, [this] { lettergrootte(-1); });
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { Hoofdmenu2Click(); });
    connect(SpeedButton11, &QToolButton::clicked, this, [this] { Hoofdmenu2Click(); });
    // The tag tells the shared handler which chart is wanted: -1 bar, 1 pie, 0 line. The Zorovuze
    // menu uses the same numbers for staafdiagramplotClick. The analysis menu does not: there
    // Staafdiagram1Click gets 1 for bar and 0 for line, so tags cannot be carried over between the
    // two.
    const std::pair<QToolButton*, int> grafiekknoppen[] = {{SpeedButton3, -1}, {SpeedButton9, 1}, {SpeedButton10, 0}};
    // The tag is copied into the lambda as `t`, because the click comes long after this loop and
    // its variables are gone.
    for (const auto& [b, tag] : grafiekknoppen)
        connect(b, &QToolButton::clicked, this,
                [this, t = tag] { voerdatabladcommandouit(*this, "SpeedButton3Click", "Zorovuze-grafiek", t); });
    noteerdatabladhandler("SpeedButton3Click");
    // This name needs no separate note here: maakmenus makes the item Centrummaten3 through
    // later(), which notes the same handler.
    connect(BitBtn15, &QToolButton::clicked, this,
            [this] { voerdatabladcommandouit(*this, "Centrummaten3Click", "Kentallen", 0); });
}

// Adds a menu item, wraps its action and files it under `naam` for menuitem(). Both menu bars and
// both pop-up menus share the one index items_, so a name has to be unique across all of them; a
// second use would replace the first entry and the older action could no longer be found.
QAction* Tppnform::item(QMenu* menu, const char* naam, const char* caption, std::function<void()> f)
{
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(naam));
    // `f` is copied, since the action outlives this call. An exception must not travel through
    // Qt's event loop, so one derived from std::exception is caught here and shown as an error
    // message, after which the window goes on.
    connect(a, &QAction::triggered, this, [this, f] {
        try {
            f();
        } catch (const std::exception& e) {
            TaalMessageDlg(e.what(), "", mtError, mbOK);
        }
    });
    items_[naam] = a;
    return a;
}

// Makes an item whose work is found by handler name. The texts are copied into strings that the
// lambda keeps, so a click does not depend on the lifetime of the pointers passed in. Errors are
// reported by the wrapper in item().
QAction* Tppnform::later(QMenu* menu, const char* naam, const char* caption, const char* handler, int tag)
{
    const std::string h = handler;
    const std::string c = caption;
    noteerdatabladhandler(h);
    return item(menu, naam, caption, [this, h, c, tag] { voerdatabladcommandouit(*this, h, c, tag); });
}

// Builds two complete menu bars, one for the analysis and one for Zorovuze. Both exist for the
// life of the window and toonmenu swaps them. The object names are also lookup keys: prepareform,
// dosettings and geeftelling find items by these exact strings, so renaming one here means
// renaming it there.
void Tppnform::maakmenus()
{
    // Data analysis.
    MainMenu3 = new QMenuBar(this);
    MainMenu3->setObjectName(QStringLiteral("MainMenu3"));
    QMenu* m = MainMenu3->addMenu(QStringLiteral("&Bestand"));
    item(m, "Nieuwbestand1", "Nieuw bestand", [this] { Nieuw1Click(); });
    item(m, "Openenbestand1", "Openen", [this] { Open1Click(); });
    later(m, "ImportExcelbestand1", "Import Excel bestand", "ImportExcelbestand1Click");
    item(m, "Opslaanbestand1", "Opslaan", [this] { Opslaanbestand1Click(); });
    item(m, "OpslaanbestandAls1", "Opslaan als", [this] { OpslaanbestandAls1Click(); });
    later(m, "Bestandsinfo3", "Bestandsinfo", "Bestandsinfo3Click");
    m->addSeparator();
    item(m, "Sluiten1", "Sluiten", [this] { Sluiten1Click(); });
    m->addSeparator();
    later(m, "Afdrukken2", "Uitvoer", "Afdrukken2Click");
    item(m, "Printersetup1", "Printer setup", [this] { Printersetup1Click(); });
    m->addSeparator();
    Hoofdmenu2 = item(m, "Hoofdmenu2", "Hoofdmenu", [this] { Hoofdmenu2Click(); });

    m = MainMenu3->addMenu(QStringLiteral("&Data"));
    later(m, "Variabelen1", "Variabelen", "Variabelen1Click");
    QMenu* s = m->addMenu(QStringLiteral("So&rteren"));
    // One handler does both directions and tells them apart by the tag: 1 ascending and 2
    // descending from this menu, 3 and 4 for the same pair in the column's pop-up menu.
    later(s, "Oplopend1", "&Oplopend", "Oplopend1Click", 1);
    later(s, "Aflopend1", "&Aflopend", "Oplopend1Click", 2);
    later(m, "Splitsen2", "Splitsen in deelgroepen", "Splitsen2Click");
    // Starts disabled because nothing has been split yet. geeftelling sets it again from
    // `gesplitst` each time it counts a data set.
    later(m, "Splitsingopheffen1", "Splitsing opheffen", "Splitsingopheffen1Click")->setEnabled(false);
    s = m->addMenu(QStringLiteral("Selectiefilter"));
    later(s, "Doorselectie1", "Filter", "Doorselectie1Click");
    later(s, "Selecteren2", "Formulefilter", "Selecteren2Click");
    later(m, "Steekproef1", "Één steekproef trekken", "Steekproef1Click");
    later(m, "Selecterenopheffen1", "Selectie opheffen", "Selecterenopheffen1Click")->setEnabled(false);
    m->addSeparator();
    later(m, "Omrekenen1", "&Omrekenen", "Omrekenen1Click");
    later(m, "Hercoderen1", "Hercoderen", "Hercoderen1Click");
    m->addSeparator();
    later(m, "oevoegenrecords1", "Toevoegen records", "oevoegenrecords1Click");
    later(m, "Verwijderenrecords1", "Verwijderen records", "Verwijderenrecords1Click");
    later(m, "Verwijderennietgeselecteerderecords1", "Verwijderen niet-geselecteerde records",
          "Verwijderennietgeselecteerderecords1Click");

    m = MainMenu3->addMenu(QStringLiteral("Beeld"));
    Formulier1 = item(m, "Formulier1", "Kaartenbak", [this] { Formulier1Click(); });
    item(m, "Autofit1", "Autofit", [this] { autofit(); });
    // The check mark is the stored setting: prepareform reads it to decide how many columns stay
    // fixed, and clears it when there are fewer than two variables to show.
    Vasteeerstekolom1 = item(m, "Vasteeerstekolom1", "Vaste &eerste kolom", [this] { ZETEERSTEVAST(); });
    Vasteeerstekolom1->setCheckable(true);
    Labels1 = item(m, "Labels1", "Labels", [this] { Labels1Click(); });
    Labels1->setCheckable(true);
    // Labels are on until the plot mode or the user turns them off. Setting the mark from code
    // does not emit triggered, so Labels1Click does not run while the menus are still being built.
    Labels1->setChecked(true);
    item(m, "Variabelenselecteren1", "&Variabelen in beeld", [this] { Variabelenselecteren1Click(); });

    m = MainMenu3->addMenu(QStringLiteral("&Grafiek"));
    later(m, "Dotplot1", "Dotplot", "Dotplot1Click");
    later(m, "Staafdiagram1", "&Staafdiagram", "Staafdiagram1Click", 1);
    later(m, "Lijndiagram1", "Lijndiagram", "Staafdiagram1Click", 0);
    later(m, "Cirkeldiagram1", "Cirkeldiagram", "Cirkeldiagram1Click");
    later(m, "Boxplot1", "Boxplot", "Boxplot1Click");
    later(m, "Puntenwolk1", "Puntenwolk", "puntenwolk1Click");
    later(m, "Tijdreeks1", "&Tijdreeks", "Tijdreeks1Click");
    later(m, "Lorentzkromme1", "&Lorenz kromme", "Lorentzkromme1Click");
    later(m, "Showall1", "Showall", "Showall1Click");
    later(m, "Dataplot1", "&Zorovuze", "Dataplot1Click");

    m = MainMenu3->addMenu(QStringLiteral("&Tabel"));
    later(m, "Frequentietabel1", "Frequentie-tabel", "Frequentietabel1Click");
    later(m, "Kruistabel1", "&Kruistabel", "Kruistabel1Click");
    later(m, "Steelblad1", "Stengel-blad", "Steelblad1Click");

    m = MainMenu3->addMenu(QStringLiteral("Kentallen"));
    later(m, "Centrummaten1", "Kentallen", "Centrummaten1Click");

    m = MainMenu3->addMenu(QStringLiteral("Resampling"));
    later(m, "BootstrapBIvoorgemiddelde1", "Bootstrap B.I. voor gemiddelde", "BootstrapBIvoorgemiddelde1Click");
    later(m, "BootstrapBIvoorverschilgemiddeldes1", "Bootstrap B.I. voor verschil gemiddeldes",
          "BootstrapBIvoorverschilgemiddeldes1Click");
    later(m, "Bootstrapvoorregressie1", "Bootstrap puntenwolk", "Bootstrapvoorregressie1Click");
    later(m, "Randomisatietestvoorverschil1", "Randomisatietest voor verschil",
          "Randomisatietestvoorverschil1Click");
    later(m, "Veelsteekproeven1", "Veel steekproeven", "Veelsteekproeven1Click");
    later(m, "Dancingscatterplots1", "Dansende puntenwolken", "Dancingscatterplots1Click");

    m = MainMenu3->addMenu(QStringLiteral("&Meer statistiek"));
    // A submenu gets its action from Qt and not from item(), so it is filed by hand. dosettings
    // can then hide the whole menu with one name; the other submenus filed this way below serve
    // the same lookup.
    items_["Uitvoer3"] = m->menuAction();
    later(m, "Correlatiematrix1", "Correlatiematrix", "Correlatiematrix1Click");
    later(m, "Multipeleregressie1", "Multipele regressie", "Multipeleregressie1Click");
    s = m->addMenu(QStringLiteral("Stat.Proces Controle"));
    items_["StatProcesControle1"] = s->menuAction();
    later(s, "Xchart1", "X- en R-Kaart", "Xchart1Click");
    later(s, "npKaart1", "p- en c-Kaart", "npKaart1Click");
    later(m, "Discriminantanalyse1", "Discriminant analyse", "Discriminantanalyse1Click");
    later(m, "ttoetsrangsom1", "Paarsgewijze verschillen(t-toets+)", "TtoetsRangsom1Click");
    later(m, "Onafhanklijkesteekproeventtoets1", "Onafhanklijke steekproeven(t-toets+)",
          "Onafhanklijkesteekproeventtoets1Click");
    later(m, "Kendall1", "Kendall's tau en Spearman's rho", "kendall1Click");
    later(m, "Variantieanalyse1", "Variantie-analyse  (een factor)", "Variantieanalyse1Click");
    later(m, "Variantieanalyse2", "Variantie-analyse (twee factoren)", "Variantieanalyse2Click");

    m = MainMenu3->addMenu(QStringLiteral("&Opties"));
    item(m, "Naam2", "&Naam op printuitvoer", [this] { Naam2Click(); });
    s = m->addMenu(QStringLiteral("&Bulk uitvoer"));
    items_["Bulkuitvoer1"] = s->menuAction();
    later(s, "Centrummaten2", "&Centrummaten", "Centrummaten2Click", 0);
    later(s, "Frequentietabel2", "Frequentietabel", "Centrummaten2Click", 1);
    later(s, "Kruistabel2", "Kruistabel", "Kruistabel2Click", 0);
    m->addSeparator();
    item(m, "Koppelen1", "&Koppelen", [this] { Koppelen1Click(); });
    later(m, "Importeren1", "&Importeren", "Importeren1Click");
    s = m->addMenu(QStringLiteral("&Exporteren"));
    items_["Exporteren1"] = s->menuAction();
    later(s, "ASCII5", "ASCII", "ASCII2Click", 0);
    later(s, "ASCIISPSS1", "ASCII-SPSS", "ASCII2Click", 1);
    item(s, "Quibexversie101", "Quibex versie 1.0", [this] { Quibexversie101Click(); });
    later(s, "Excel1", "Excel", "SpeedButton7Click");
    later(s, "JSON1", "JSON", "JSON1Click");
    m->addSeparator();
    later(m, "aggregatie1", "Aggregatie", "aggregatie1Click");
    later(m, "Formulelijst1", "Formule lijst maken", "Formulelijst1Click")->setVisible(false);
    later(m, "Datumvariabele1", "Tekstvariabelen", "Datumvariabele1Click");
    later(m, "Multipunt1", "Multipunt", "Multipunt1Click");

    m = MainMenu3->addMenu(QStringLiteral("&?"));
    item(m, "Help2", "&Help", [this] { Help2Click(); });
    item(m, "Website1", "Website", [this] { Website1Click(); })->setVisible(false);
    later(m, "Info1", "&Info...", "Info1Click");

    // Zorovuze.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    m = MainMenu1->addMenu(QStringLiteral("&Bestand"));
    item(m, "Nieuwplot", "Nieuw", [this] { Nieuw1Click(); });
    item(m, "Openenplot", "Openen", [this] { Open1Click(); });
    item(m, "Opslaanplot", "Opslaan", [this] { Opslaanbestand1Click(); });
    item(m, "OpslaanAlsplot", "opslaan Als", [this] { OpslaanbestandAls1Click(); });
    m->addSeparator();
    later(m, "Afdrukkenplot", "Uitvoer", "Afdrukken2Click");
    item(m, "Printersetupplot", "Printer setup", [this] { Printersetup1Click(); });
    m->addSeparator();
    item(m, "hoofdmenuplot", "Hoofdmenu", [this] { Hoofdmenu2Click(); });
    m = MainMenu1->addMenu(QStringLiteral("&Data"));
    later(m, "Variabelenplot", "Variabelen", "Variabelen1Click");
    m = MainMenu1->addMenu(QStringLiteral("Beeld"));
    item(m, "autofitplot", "Autofit", [this] { autofit(); });
    m = MainMenu1->addMenu(QStringLiteral("&Grafiek"));
    later(m, "staafdiagramplot", "&Staafdiagram", "staafdiagramplotClick", -1);
    later(m, "cirkeldiagramplot", "Cirkeldiagram", "staafdiagramplotClick", 1);
    later(m, "lijndiagramplot", "Lijndiagram", "staafdiagramplotClick", 0);
    m = MainMenu1->addMenu(QStringLiteral("&Opties"));
    later(m, "Centrummaten3", "Kentallen", "Centrummaten3Click");
    later(m, "Kolompercentage1", "Relatieve frequentie", "Kolompercentage1Click");
    later(m, "Cumulatievefrequentie1", "Cumulatieve frequentie", "Cumulatievefrequentie1Click");
    later(m, "Cumulatievefrequentie3", "Cum. Rel. frequentie", "Cumulatievefrequentie3Click", 1);
    later(m, "Normalebenadering1", "Normale benadering", "Normalebenadering1Click");
    m->addSeparator();
    item(m, "Naamplot", "&Naam op printuitvoer", [this] { Naam2Click(); });
    later(m, "importerenplot", "Importeren", "Importeren1Click");
    s = m->addMenu(QStringLiteral("Exporteren"));
    items_["exporterenplot"] = s->menuAction();
    later(s, "ASCII1", "ASCII", "ASCII2Click", 0);
    later(s, "JSONplot", "JSON", "JSON1Click");
    m = MainMenu1->addMenu(QStringLiteral("&?"));
    item(m, "Helpplot", "&Help", [this] { toonhelp(315); });
    later(m, "Infoplot", "&Info...", "Info1Click");

    // The layout holds one menu bar at a time and reserves room for it at the top. The other is
    // still a child of the window and would be drawn over it, so it is hidden until toonmenu
    // exchanges the two.
    hoofdlayout_->setMenuBar(MainMenu3);
    MainMenu1->hide();
}

// Builds the pop-up menu for a variable and the one for a record. They act on what was stored
// before the menu opened: popupvariabele for the first, laatsterij for the second.
void Tppnform::maakpopups()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Wraps an action so that it does nothing while popupvariabele is null. The test is made at
    // the click and not when the menu is built, when no variable has been pointed at yet.
    auto metvariabele = [this](auto f) {
        return [this, f] {
            if (popupvariabele)
                f();
        };
    };
    // The argument gives the side of the new variable: 2 inserts after the one pointed at, 1
    // before it.
    item(PopupMenu1, "Toevoegenkenmerk1", "Invoegen na variabele", metvariabele([this] { Toevoegenkenmerk1Click(2); }));
    item(PopupMenu1, "Voorkenmerk1", "Invoegen voor variabele", metvariabele([this] { Toevoegenkenmerk1Click(1); }));
    item(PopupMenu1, "Wijzigen1", "&Wijzigen", metvariabele([this] { Wijzigen1Click(); }));
    later(PopupMenu1, "Datatransformatie1", "Omrekenen", "Omrekenen1Click", 1);
    item(PopupMenu1, "Verwijderkenmerk1", "&Verwijder", metvariabele([this] { Verwijderkenmerk1Click(); }));
    QMenu* sorteren = PopupMenu1->addMenu(QStringLiteral("&Sorteren"));
    items_["Sorteren2"] = sorteren->menuAction();
    later(sorteren, "Oplopend2", "&Oplopend", "Oplopend1Click", 3);
    later(sorteren, "Aflopend2", "&Aflopend", "Oplopend1Click", 4);
    PopupMenu1->addSeparator();
    later(PopupMenu1, "Splitsen1", "Splitsen", "Splitsen2Click");
    later(PopupMenu1, "Splitsingopheffen2", "Splitsing opheffen", "Splitsingopheffen1Click");
    QMenu* filter = PopupMenu1->addMenu(QStringLiteral("Selectiefilter"));
    items_["Selectiefilter1"] = filter->menuAction();
    later(filter, "Filter1", "Filter", "Doorselectie1Click", 1);
    later(filter, "Formulefilter1", "Formulefilter", "Selecteren2Click");
    later(PopupMenu1, "Verwijdernietgeselecteerderecords1", "Verwijder niet-geselecteerde records",
          "Verwijderennietgeselecteerderecords1Click");
    later(PopupMenu1, "Selectieopheffen2", "Selectie opheffen", "Selecterenopheffen1Click");
    later(PopupMenu1, "Hercoderen2", "&Hercoderen", "Hercoderen1Click");
    later(PopupMenu1, "Cumulatievefrequentie2", "Cumulatieve frequentie", "Cumulatievefrequentie2Click");
    later(PopupMenu1, "Relatievefrequentie1", "% frequentie", "Relatievefrequentie1Click");
    later(PopupMenu1, "Cumfrequentie1", "Cum. % frequentie", "Cumfrequentie1Click");

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // laatsterij is a row of the sheet, where row 0 is the heading, while records count from 0.
    // For row 5 the first three items pass 4, the record itself; the last passes 5, so the new
    // record comes right behind it.
    item(PopupMenu2, "Selecterenrecord1", "Selecteren record", [this] { recordselecteren(laatsterij - 1); });
    item(PopupMenu2, "Verwijderrecord1", "Verwijder record", [this] { recordverwijderen(laatsterij - 1); });
    item(PopupMenu2, "Invoegenvoor1", "Invoegen record voor record", [this] { recordinvoegen(laatsterij - 1); });
    item(PopupMenu2, "Invoegenna1", "Invoegen record na record", [this] { recordinvoegen(laatsterij); });
}

// Builds the two pages of the notebook, the sheet on page 0 and the card on page 1, and two
// floating pick lists. kaartgetoond relies on this order, so a new page must not be put in front
// of the card. Bold and fixed-width fonts made for the card are used again for the pick list of
// the sheet.
void Tppnform::maakpaginas()
{
    Notebook1 = new QStackedWidget;
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    // Page 0: the records.
    DrawGrid1 = new Tbladraster;
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    Notebook1->addWidget(DrawGrid1);
    // A child of the grid's viewport and not of a layout, so it is placed by hand in the
    // coordinates of the cells and lies on top of them. It stays hidden until it is wanted.
    Button1 = new QToolButton(DrawGrid1->viewport());
    Button1->setText(QStringLiteral("..."));
    Button1->setFixedSize(22, 20);
    Button1->hide();
    connect(Button1, &QToolButton::clicked, this, [this] { Button1Click(); });

    // Page 1: the card.
    auto* kaartpagina = new QWidget;
    auto* kl = new QVBoxLayout(kaartpagina);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(0);
    Panel4 = new QWidget;
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* nav = new QHBoxLayout(Panel4);
    nav->setContentsMargins(6, 3, 6, 3);
    // Captures by reference, which is fine as the lambda is used only inside this method while
    // `nav` still exists.
    auto navknop = [&](const char* naam, QStyle::StandardPixmap icoon, const char* hint) {
        auto* b = new QToolButton;
        b->setObjectName(QString::fromLatin1(naam));
        b->setIcon(style()->standardIcon(icoon));
        b->setToolTip(QString::fromUtf8(hint));
        nav->addWidget(b);
        return b;
    };
    SpeedButton1 = navknop("SpeedButton1", QStyle::SP_MediaSkipBackward, "Eerste record");
    SpeedButton4 = navknop("SpeedButton4", QStyle::SP_MediaSeekBackward, "Vorige record");
    SpeedButton5 = navknop("SpeedButton5", QStyle::SP_MediaSeekForward, "Volgende record");
    SpeedButton6 = navknop("SpeedButton6", QStyle::SP_MediaSkipForward, "Laatste record");
    BitBtn1 = new QPushButton(QStringLiteral("Invoegen record"));
    BitBtn2 = new QPushButton(QStringLiteral("Verwijderen record"));
    nav->addSpacing(12);
    nav->addWidget(BitBtn1);
    nav->addWidget(BitBtn2);
    SpeedButton8 = new QToolButton;
    SpeedButton8->setObjectName(QStringLiteral("SpeedButton8"));
    SpeedButton8->setText(QStringLiteral("Zoeken"));
    SpeedButton8->setToolTip(QStringLiteral("Zoeken"));
    nav->addWidget(SpeedButton8);
    kaartpositie = new QLabel;
    QFont vet = kaartpositie->font();
    vet.setBold(true);
    kaartpositie->setFont(vet);
    nav->addSpacing(12);
    nav->addWidget(kaartpositie);
    nav->addStretch();
    kl->addWidget(Panel4);
    Panel9 = new QWidget;
    Panel9->setObjectName(QStringLiteral("Panel9"));
    // Panel9 has no layout, so Qt does not size this grid along with its parent. The event filter
    // below therefore watches Panel9's resizes and has prepareformulier called for them.
    DrawGrid2 = new Tbladraster(Panel9);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    kl->addWidget(Panel9, 1);
    Panel9->installEventFilter(this);
    Notebook1->addWidget(kaartpagina);

    // Belongs to the card page but is left out of its layout, so it floats over the card with a
    // size set by hand. It is made after the other widgets there, which puts it on top of them.
    Panel6 = new QFrame(kaartpagina);
    Panel6->setFrameShape(QFrame::Box);
    auto* zl = new QVBoxLayout(Panel6);
    zl->setContentsMargins(1, 1, 1, 1);
    zl->setSpacing(0);
    Panel7 = new QLabel;
    Panel7->setAlignment(Qt::AlignCenter);
    Panel7->setAutoFillBackground(true);
    Panel7->setFont(vet);
    zl->addWidget(Panel7);
    ListBox2 = new QListView;
    QFont vast(QStringLiteral("Courier New"));
    // If Courier New is not installed, the hint makes Qt look for another fixed-width font, so
    // texts lined up with spaces keep their columns.
    vast.setStyleHint(QFont::Monospace);
    ListBox2->setFont(vast);
    zl->addWidget(ListBox2);
    Panel6->resize(260, 300);
    Panel6->hide();
    // Through the filter the list closes when it loses the focus, and Enter and Escape work in it.
    ListBox2->installEventFilter(this);
    connect(ListBox2, &QListView::doubleClicked, this, [this] { ListBox2Kies(); });

    hoofdlayout_->addWidget(Notebook1, 1);
    // Connected only after both pages are in. Adding the first page to an empty stack already
    // emits currentChanged, and Notebook1PageChanged uses StatusBar1, which the constructor makes
    // later.
    connect(Notebook1, &QStackedWidget::currentChanged, this, [this] { Notebook1PageChanged(); });

    // The pick list floats over the sheet.
    Panel2 = new QFrame(this);
    Panel2->setFrameShape(QFrame::Box);
    // A child widget is transparent by default; without its own background the sheet would show
    // through the frame.
    Panel2->setAutoFillBackground(true);
    auto* pl = new QVBoxLayout(Panel2);
    pl->setContentsMargins(1, 1, 1, 1);
    pl->setSpacing(0);
    Panel3 = new QLabel;
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFont(vet);
    pl->addWidget(Panel3);
    ListBox1 = new QListWidget;
    ListBox1->setFont(vast);
    pl->addWidget(ListBox1);
    Panel2->hide();
    ListBox1->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { add_selection(); });
}

// Gives null for an unknown name and adds nothing to the index, as the [] operator would. Some
// callers test for null and skip the name; others use the result at once and so depend on the item
// having been made by maakmenus or maakpopups.
QAction* Tppnform::menuitem(const std::string& naam) const
{
    const auto i = items_.find(naam);
    return i == items_.end() ? nullptr : i->second;
}

// The pointer is tested first, so asking before the menus exist gives false.
bool Tppnform::labelsaan() const { return Labels1 && Labels1->isChecked(); }

bool Tppnform::kaartgetoond() const { return Notebook1->currentIndex() == 1; }

// Both conditions must hold before another data set may take the place of this one: opening is
// possible and the present set is not borrowed. prepareform uses it to switch the New, Open, Close
// and Import items on or off.
bool Tppnform::magvervangen() const { return openenmogelijk && !geleend; }

// Both bars remain children of the window, so they can be exchanged any number of times. The old
// one is hidden before the new one goes into the layout, so that they are not in sight together.
void Tppnform::toonmenu()
{
    QMenuBar* aan = dataplotmodus ? MainMenu1 : MainMenu3;
    QMenuBar* uit = dataplotmodus ? MainMenu3 : MainMenu1;
    uit->hide();
    hoofdlayout_->setMenuBar(aan);
    aan->show();
}

// Brings the whole window in line with the current data set, mode and profile; to be run again
// when one of these changes. The steps depend on each other: the mode settles the labels first,
// then the list of variables is made, and from that follow the current variable, the fixed columns
// and the caption. Without a data set it stops halfway, after the menu, the bars and the caption.
void Tppnform::prepareform()
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Switching between analysis and plot has a meaning only if there is a data set for each;
    // otherwise both switch buttons are hidden.
    const bool beide = dataplotsetup && analysesetup;
    SpeedButton14->setVisible(beide);
    SpeedButton13->setVisible(beide);
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    // Cleared before the early return below, so that without a data set no variable remains
    // current. With one, it becomes the first variable in sight.
    huidigevariabele = nullptr;
    toonmenu();
    // The plot mode starts with labels off, in the menu item, in both buttons and in each
    // variable. The buttons are set again further on from Labels1, so clearing the menu item is
    // what counts. The data set is tested because this part also runs when there is none.
    if (dataplotmodus) {
        SpeedButton2->setChecked(false);
        SpeedButton17->setChecked(false);
        Labels1->setChecked(false);
        if (huidigesetup)
            for (const auto& v : huidigesetup->variabelen->items())
                v->toonlabels = false;
    }
    Panel10->setVisible(dataplotmodus);
    Panel1->setVisible(!dataplotmodus);
    Notebook1->setVisible(huidigesetup != nullptr);
    // With a data set the caption follows below, once the variables shown are
    // known: each caption counts the records once more.
    if (!huidigesetup) {
        maakcaption();
        return;
    }
    Formulier1->setVisible(actiefprofiel->selbol_formulier);
    if (QAction* a = menuitem("Cumulatievefrequentie3"))
        a->setVisible(actiefprofiel->selbol_perc_cum_dataplot);
    Vasteeerstekolom1->setVisible(actiefprofiel->selbol_vastekolom);
    menuitem("Variabelenselecteren1")->setVisible(actiefprofiel->selbol_verbergen_vars);
    Formulier1->setText(QStringLiteral("Kaartenbak"));
    // If the card was in sight this runs Notebook1PageChanged, which brings the status line back
    // and hides the search button. If page 0 was already current no signal follows.
    Notebook1->setCurrentIndex(0);
    Label2->clear();
    SpeedButton2->setEnabled(true);
    SpeedButton2->setChecked(Labels1->isChecked());
    SpeedButton17->setChecked(Labels1->isChecked());
    BitBtn3->setEnabled(true);
    // Must come before the lines below: they take the first variable and the number of variables
    // from showvarlist, and geeftelling, called by maakcaption, tests whether it is empty.
    MakeShowVarList();
    DrawGrid1->setRow(1);
    huidigevariabele = showvarlist.empty() ? nullptr : showvarlist.front();
    zetlabel2(huidigevariabele);
    zetlabel1(huidigevariabele);
    // Fixing the first variable makes sense only if another is left to scroll. With one variable,
    // two fixed columns would leave the cursor no column to stand in, so the option is disabled
    // and its mark removed.
    const bool meer = showvarlist.size() > 1;
    Vasteeerstekolom1->setEnabled(meer);
    if (!meer)
        Vasteeerstekolom1->setChecked(false);
    // Column 0 is always fixed and column 1 is the first variable. With the mark on, two columns
    // are fixed and the cursor starts in column 2, the second variable; with it off, one is fixed
    // and it starts in column 1.
    DrawGrid1->setFixedCols(Vasteeerstekolom1->isChecked() ? 2 : 1);
    DrawGrid1->setCol(DrawGrid1->FixedCols());
    maakcaption();
    Panel2->hide();
    zetlabels();
    // Checked once more after zetlabels: the cursor may not end up in the fixed part.
    if (DrawGrid1->Col() < DrawGrid1->FixedCols())
        DrawGrid1->setCol(DrawGrid1->FixedCols());
    // Covers both menu bars and both tool bars, whichever is in sight, so that the mode can change
    // without leaving an item in an old state. This enables or disables only; whether an item can
    // be seen is decided by dosettings.
    const bool vervangen = magvervangen();
    for (const char* naam : {"Nieuwbestand1", "Openenbestand1", "Nieuwplot", "Openenplot", "Sluiten1",
                             "Importeren1", "ImportExcelbestand1", "importerenplot"})
        if (QAction* a = menuitem(naam))
            a->setEnabled(vervangen);
    for (QToolButton* b : {BitBtn6, BitBtn7, BitBtn9, BitBtn10})
        b->setEnabled(vervangen);
    dosettings();
    // With a fixed structure records may not be added or removed, so the card's buttons for
    // inserting and deleting disappear.
    BitBtn1->setVisible(!vastestructuur);
    BitBtn2->setVisible(!vastestructuur);
}

// Shows or hides menu items by the active profile, through a table of item names and switches. One
// switch may rule several items: selbol_importeren covers three and selbol_exporteren two in this
// table. Needs a profile to be active, as the pointer is used without a test.
void Tppnform::dosettings()
{
    const tinstelobject& p = *actiefprofiel;
    const std::pair<const char*, bool> regels[] = {
        {"Frequentietabel1", p.selbol_frequentietabel},
        {"Steelblad1", p.selbol_steelblad},
        {"Kruistabel1", p.selbol_kruistabel},
        {"Centrummaten1", p.selbol_centrummaten},
        {"Uitvoer3", p.selbol_meerstatistiek},
        {"Correlatiematrix1", p.selbol_correlatiematrix},
        {"Multipeleregressie1", p.selbol_multipele_regressie},
        {"Discriminantanalyse1", p.selbol_discriminant_analyse},
        {"ttoetsrangsom1", p.selbol_paarsgewijs},
        {"StatProcesControle1", p.selbol_spc},
        {"Onafhanklijkesteekproeventtoets1", p.selbol_onafhanklijk},
        {"Kendall1", p.selbol_kendall},
        {"Variantieanalyse1", p.selbol_variantie_analyse},
        {"Staafdiagram1", p.selbol_histogram},
        {"Cirkeldiagram1", p.selbol_cirkel},
        {"Lijndiagram1", p.selbol_lijndiagram},
        {"Boxplot1", p.selbol_boxplot},
        {"Puntenwolk1", p.selbol_puntenwolk},
        {"Tijdreeks1", p.selbol_tijd},
        {"Dataplot1", p.selbol_dataplot},
        {"Lorentzkromme1", p.selbol_lorentz},
        {"Multipunt1", p.selbol_multipunt},
        {"Datumvariabele1", p.datumvariabele},
        {"aggregatie1", p.aggregatie},
        {"Koppelen1", p.koppelen},
        {"Importeren1", p.selbol_importeren},
        {"importerenplot", p.selbol_importeren},
        {"ImportExcelbestand1", p.selbol_importeren},
        {"Exporteren1", p.selbol_exporteren},
        {"exporterenplot", p.selbol_exporteren},
        {"Bulkuitvoer1", p.selbol_bulk},
    };
    // Hiding a submenu's action, such as Uitvoer3, takes away the whole menu, whatever the
    // switches of its own items say. A name that is not in the index is skipped.
    for (const auto& [naam, aan] : regels)
        if (QAction* a = menuitem(naam))
            a->setVisible(aan);
    // The "Excel" buttons export as the menu's "Excel" does.
    SpeedButton7->setVisible(p.selbol_exporteren);
    SpeedButton15->setVisible(p.selbol_exporteren);
}

// Sets the title and also refreshes the count, so each call walks through the records when there
// is a data set.
void Tppnform::maakcaption()
{
    setWindowTitle(QString::fromStdString(databladcaption(dataplotmodus, huidigesetup)));
    geeftelling();
}

// Fills the first status panel and switches the items that depend on a selection or a split. Needs
// showvarlist to be up to date, since the card can be opened only if a variable is shown.
void Tppnform::geeftelling()
{
    if (!huidigesetup) {
        statuspaneel0->clear();
        return;
    }
    // One pass over the records for both.
    const int32_t uit = telnietgeselecteerd(*huidigesetup);
    statuspaneel0->setText(QString::fromStdString(statustekst(*huidigesetup, uit)));
    // A selection counts as active as soon as one record is left out. With 200 records of which 50
    // are not selected, `uit` is 50 and the items to undo the selection or delete the rest are
    // enabled; with 0 they are disabled.
    const bool selectie = uit > 0;
    // The results of menuitem are used without a null test, so these names must have been made in
    // maakmenus and maakpopups.
    for (const char* naam : {"Selecterenopheffen1", "Selectieopheffen2", "Verwijderennietgeselecteerderecords1"})
        menuitem(naam)->setEnabled(selectie);
    menuitem("Splitsingopheffen1")->setEnabled(huidigesetup->gesplitst);
    Formulier1->setEnabled(!showvarlist.empty());
}

// Has both grids redrawn after the data changed and brings the card's navigation up to date. Does
// nothing without a data set.
void Tppnform::invalidategrids()
{
    if (!huidigesetup)
        return;
    // An open cell editor lies over the grid, so it is closed before the card is redrawn with
    // possibly other contents.
    if (DrawGrid2->EditorMode())
        DrawGrid2->HideEditor();
    DrawGrid2->Invalidate();
    // Records count from 0. With 10 records `laatste` is 9: at kaartrecord 0 only the two forward
    // buttons work and the text reads "Record 1 van 10"; at 9 only the two backward ones do. With
    // no records `laatste` is -1, so forward is off.
    const int laatste = huidigesetup->personen->Count() - 1;
    SpeedButton5->setEnabled(kaartrecord < laatste);
    SpeedButton6->setEnabled(kaartrecord < laatste);
    SpeedButton1->setEnabled(kaartrecord > 0);
    SpeedButton4->setEnabled(kaartrecord > 0);
    kaartpositie->setText(QStringLiteral("  Record %1 van %2").arg(kaartrecord + 1).arg(laatste + 1));
    DrawGrid1->Invalidate();
}

// Serves the plot tool bar, with its own strip. The plain colour is read from the palette at each
// call, so it follows a change of the window's colours.
void Tppnform::zetlabel1(tvariabele* v) { tooncommentaar(Label1, Panel11, palette().color(QPalette::Button), v); }

// The same for the analysis tool bar. prepareform calls both, so the hidden bar is already right
// when the mode changes.
void Tppnform::zetlabel2(tvariabele* v) { tooncommentaar(Label2, Panel5, palette().color(QPalette::Button), v); }

// Forgets the last cell pointed at. -1 is no row or column of a grid, so nothing from before the
// window was left is taken for the current position.
void Tppnform::FormActivate()
{
    laatstekolom = -1;
    laatsterij = -1;
}

// Qt sends this event when the window becomes active and also when it stops being so; the
// isActiveWindow test keeps only the first. The base class gets the event in both cases.
void Tppnform::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
    TshoweditForm::changeEvent(e);
}

// Runs on each change of page. The card is laid out as soon as it comes into sight, and the status
// line belongs to the sheet only. Hiding that line gives the card more height, which comes back as
// a resize of Panel9 in eventFilter.
void Tppnform::Notebook1PageChanged()
{
    const bool kaart = kaartgetoond();
    SpeedButton8->setVisible(kaart);
    if (kaart)
        prepareformulier();
    StatusBar1->setVisible(!kaart);
}

void Tppnform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    // After the base class has handled the new size, the card is laid out again. While the window
    // is closing this is skipped, so that no work is done on a card that is going away.
    if (kaartgetoond() && !sluitend)
        prepareformulier();
}

// Watches three widgets: Panel9 for its size, and the two pick lists for loss of focus and for
// keys. Other events go on to the base class.
bool Tppnform::eventFilter(QObject* o, QEvent* e)
{
    if (o == Panel9 && e->type() == QEvent::Resize && kaartgetoond() && !sluitend) {
        // Waits until the running layout pass is done, so that prepareformulier sees final sizes.
        // The conditions are tested again because the page may have changed or closing begun in
        // the meantime. With `this` as context the call lapses if the window is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (kaartgetoond() && !sluitend)
                prepareformulier();
        });
    } else if (o == ListBox1 || o == ListBox2) {
        // A click elsewhere or a jump to another widget closes the list without a choice. The
        // event is not held back, so the list still handles its own loss of focus.
        if (e->type() == QEvent::FocusOut) {
            (o == ListBox1 ? Panel2 : Panel6)->hide();
        } else if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Return and the Enter key of the number pad both confirm, just as a double click
            // does. Giving true ends the key here, so it does not also reach the list.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                if (o == ListBox1)
                    add_selection();
                else
                    ListBox2Kies();
                return true;
            }
            // Escape only moves the focus back to a grid: for the sheet's list that is keuzegrid
            // if set and DrawGrid1 otherwise, for the card's list DrawGrid2. The loss of focus
            // this causes then hides the panel through the branch above.
            if (k == Qt::Key_Escape) {
                (o == ListBox1 ? static_cast<QWidget*>(keuzegrid ? keuzegrid : DrawGrid1) : DrawGrid2)->setFocus();
                return true;
            }
        }
    }
    return TshoweditForm::eventFilter(o, e);
}

void Tppnform::closeEvent(QCloseEvent* e)
{
    // Set before the base class starts closing, because resizes can still arrive during that.
    // resizeEvent and eventFilter test it and then leave the card alone.
    sluitend = 1;
    TshoweditForm::closeEvent(e);
}

// The second way to end the window, with a result code. It sets the same mark as closeEvent, so
// that both ways stop the layout of the card.
void Tppnform::done(int r)
{
    sluitend = 1;
    TshoweditForm::done(r);
}

void Tppnform::Hoofdmenu2Click() { close(); }

// Serves both switch buttons, from analysis to plot and back. The mode is not changed here: the
// window ends with a special result code, and its caller has to act on that.
void Tppnform::SpeedButton13Click() { done(databladwisselmodus); }

// The plot mode goes before the page, so there the same topic appears whether the sheet or the
// card is in sight. Outside it the card has its own topic, and the sheet uses the form's
// HelpContext.
void Tppnform::Help2Click()
{
    if (dataplotmodus)
        toonhelp(315);
    else if (kaartgetoond())
        toonhelp(500);
    else
        toonhelp(HelpContext);
}
