/*
 * Shows a cross table by copying the settings of the controls into berekening, letting it make the
 * tables and drawing these into an image that tkruisvlak paints. After a change of variables or
 * splitting the order is prepareform, maakuitvoer, naarcanvas: the first decides which controls
 * apply, the second makes the full output and the third draws. A change of cell contents or layout
 * needs only tabellenmaken and naarcanvas. The member tabellen is the converted form of
 * berekening.tabellen, shared by the drawing, the printer and the document exports, while the
 * plain text exports take their lines from berekening.
 */
#include "analyses/ui/kruisform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "analyses/ui/keuzegroep.h"
#include "analyses/ui/kruisuitvoer.h"
#include "charts/ui/diagramvlak.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/ontwerpindelingform.h"
#include "core/help.h"
#include "core/indeling.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/tweevarform.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/taal.h"

namespace {
constexpr int kruis_helptopic = 930;
constexpr int kruis_paneelbreedte = 157;

// Checking a button from code does not emit idClicked, so nothing is recalculated by this call;
// the caller does that itself. An id without a button is ignored.
void kruis_kies(QButtonGroup* groep, int id)
{
    if (QAbstractButton* b = groep->button(id))
        b->setChecked(true);
}
} // namespace

// Only copies the finished image, so scrolling and uncovering cost no calculation. The white fill
// is what remains when there is no image.
void tkruisvlak::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!beeld.isNull())
        p.drawImage(0, 0, beeld);
}

// Only builds the controls and their connections. No table is made here; that takes the steps
// variabelenkiezen ends with.
Tshowkruisform::Tshowkruisform(tsetup& setup, QWidget* ouder)
    : TshoweditForm(ouder), berekening(setup), setup_(setup)
{
    setWindowTitle(QStringLiteral("Kruistabel"));

    ScrollBox1 = new QScrollArea(this);
    // The scroll area must not stretch its contents: naarcanvas sets the size of PaintBox1, and
    // scroll bars appear when that exceeds the view.
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new tkruisvlak;
    ScrollBox1->setWidget(PaintBox1);

    Panel1 = new QWidget(this);
    Panel1->setFixedWidth(kruis_paneelbreedte);
    auto* kolom = new QVBoxLayout(Panel1);
    kolom->setContentsMargins(4, 4, 4, 4);
    kolom->setSpacing(4);
    const tbeeldknoppen beeldknoppen = maakbeeldknoppen(Panel1, kolom);
    editorbutton = beeldknoppen.editor;
    helpbtn = beeldknoppen.help;
    okbtn = beeldknoppen.ok;
    BitBtn4 = beeldknoppen.uitvoer;
    BitBtn2 = beeldknoppen.word;
    // Each call appends to the column, so the order of the calls below is the order on the screen.
    auto knop = [&](const QString& tekst) {
        auto* k = new QPushButton(tekst, Panel1);
        kolom->addWidget(k);
        return k;
    };
    Button2 = knop(QStringLiteral("Variabelen"));
    Button5 = knop(QStringLiteral("Splitsen"));
    // button4 belongs to the rows and button3 to the columns. They carry the same text until
    // zetindelingknop adds the name of the variable.
    button4 = knop(QStringLiteral("Indeling"));
    button3 = knop(QStringLiteral("Indeling"));
    Button1 = knop(QStringLiteral("Titel"));
    Button6 = knop(QStringLiteral("Kruistabel\nAnalyse"));
    knopprinter = knop(QStringLiteral("Printen"));
    knopklembord = knop(QStringLiteral("Klembord"));
    CheckBox2 = new QCheckBox(QStringLiteral("Chi-kwadraat"), Panel1);
    kolom->addWidget(CheckBox2);

    // Holds the controls that matter only for a split data set, so that prepareform can show or
    // hide them in one go.
    Panel2 = new QWidget(Panel1);
    auto* paneel2 = new QVBoxLayout(Panel2);
    paneel2->setContentsMargins(0, 0, 0, 0);
    paneel2->addWidget(keuzegroep(Panel2, QStringLiteral("Tabellen"),
                                  {"Tabellen gesplitst", "Rijen gesplitst ", "Kolommen gesplitst"}, RadioGroup2,
                                  nullptr, true));
    CheckBox1 = new QCheckBox(QStringLiteral("Subtotalen"), Panel2);
    paneel2->addWidget(CheckBox1);
    kolom->addWidget(Panel2);
    RadioGroup1box = keuzegroep(Panel1, QString(),
                                {"Aantallen", "Rij-percentage", "Kolom-percentage", "Totaal-percentage"},
                                RadioGroup1, nullptr, true);
    kolom->addWidget(RadioGroup1box);
    kolom->addStretch();

    menubalk_ = new QMenuBar(this);
    menukruistabel = menubalk_->addMenu(QStringLiteral("Kruistabel"));
    rijindeling1 = menukruistabel->addAction(QStringLiteral("&Rij-indeling"));
    colindeling1 = menukruistabel->addAction(QStringLiteral("&Kolom-indeling"));
    chikwadraat1 = menukruistabel->addAction(QStringLiteral("&Chi-kwadraat"));
    QAction* splitsen1 = menukruistabel->addAction(QStringLiteral("&Splitsen"));
    QAction* titel1 = menukruistabel->addAction(QStringLiteral("&Titel"));
    QAction* variabelen1 = menukruistabel->addAction(QStringLiteral("&Variabelen"));
    buttons1 = menukruistabel->addAction(QStringLiteral("Buttons"));
    buttons1->setCheckable(true);
    buttons1->setChecked(true);
    menukruistabel->addSeparator();
    QAction* printen1 = menukruistabel->addAction(QStringLiteral("&Printen"));
    QAction* klembord1 = menukruistabel->addAction(QStringLiteral("Naar k&lembord"));
    menukruistabel->addSeparator();
    QAction* sluiten1 = menukruistabel->addAction(QStringLiteral("&Sluiten"));

    menuinhoudcel = menubalk_->addMenu(QStringLiteral("Inhoud Cel"));
    const char* celitems[] = {"Telling", "Rij-percentage", "Kolompercentage", "Totaal percentage"};
    // The tag is the position of the menu item and also the id of the radio button, so this list
    // must keep the order of RadioGroup1. The third item, for instance, has tag 2 and checks
    // "Kolom-percentage".
    for (int tag = 0; tag < 4; ++tag)
        connect(menuinhoudcel->addAction(QString::fromUtf8(celitems[tag])), &QAction::triggered, this, [this, tag] {
            kruis_kies(RadioGroup1, tag);
            tabellenmaken();
            naarcanvas();
        });
    menutabellen = menubalk_->addMenu(QStringLiteral("Tabellen"));
    const char* vormitems[] = {"Tabellen apart", "Rijen gesplitst", "Kolommen gesplitst"};
    // The same pairing as above, now with the ids of RadioGroup2.
    for (int tag = 0; tag < 3; ++tag)
        connect(menutabellen->addAction(QString::fromUtf8(vormitems[tag])), &QAction::triggered, this, [this, tag] {
            kruis_kies(RadioGroup2, tag);
            tabellenmaken();
            naarcanvas();
        });
    menutabellen->addSeparator();
    subtotalen1 = menutabellen->addAction(QStringLiteral("Subtotalen"));

    zetvensterindeling(this, menubalk_, ScrollBox1, Panel1);
    zeteditorknoppen(editorbutton);

    // prepareform is left out on purpose of speed and state: these choices do not alter which
    // controls apply, and it would reset the radio groups.
    const auto opnieuw = [this] {
        tabellenmaken();
        naarcanvas();
    };
    // idClicked reports clicks by the user only, so the resets in prepareform do not start a
    // recalculation halfway.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, opnieuw);
    connect(RadioGroup2, &QButtonGroup::idClicked, this, opnieuw);
    connect(CheckBox1, &QCheckBox::clicked, this, opnieuw);
    connect(CheckBox2, &QCheckBox::clicked, this, opnieuw);
    // The menu item works through the check box, which stays the only place where the choice is
    // kept. setChecked does not emit clicked, hence the explicit call of opnieuw.
    connect(subtotalen1, &QAction::triggered, this, [this, opnieuw] {
        if (CheckBox1->isEnabled())
            CheckBox1->setChecked(!CheckBox1->isChecked());
        opnieuw();
    });
    // Toggled whether the box is shown or not; a hidden box shows no lines.
    connect(chikwadraat1, &QAction::triggered, this, [this, opnieuw] {
        CheckBox2->setChecked(!CheckBox2->isChecked());
        opnieuw();
    });
    connect(buttons1, &QAction::triggered, this, [this] {
        // isHidden tells whether the panel itself was hidden, whatever the state of the window
        // around it. The check mark is then set from the panel, so the two cannot drift apart.
        Panel1->setVisible(Panel1->isHidden());
        buttons1->setChecked(!Panel1->isHidden());
    });
    connect(Button1, &QPushButton::clicked, this, [this] { titelvragen(); });
    connect(titel1, &QAction::triggered, this, [this] { titelvragen(); });
    connect(Button2, &QPushButton::clicked, this, [this] { variabelenkiezen(); });
    connect(variabelen1, &QAction::triggered, this, [this] { variabelenkiezen(); });
    connect(Button5, &QPushButton::clicked, this, [this] { splitsen(); });
    connect(splitsen1, &QAction::triggered, this, [this] { splitsen(); });
    connect(button4, &QPushButton::clicked, this, [this] { indelingkiezen(true); });
    connect(rijindeling1, &QAction::triggered, this, [this] { indelingkiezen(true); });
    connect(button3, &QPushButton::clicked, this, [this] { indelingkiezen(false); });
    connect(colindeling1, &QAction::triggered, this, [this] { indelingkiezen(false); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(okbtn, &QToolButton::clicked, this, &QDialog::close);
    connect(sluiten1, &QAction::triggered, this, &QDialog::close);
    connect(helpbtn, &QToolButton::clicked, this, [] { toonhelp(kruis_helptopic); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { naarrichview(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { exportnaarword(); });
    connect(knopprinter, &QPushButton::clicked, this, [this] { exportnaarprinter(); });
    connect(printen1, &QAction::triggered, this, [this] { exportnaarprinter(); });
    connect(knopklembord, &QPushButton::clicked, this, [this] { naarklembord(); });
    connect(klembord1, &QAction::triggered, this, [this] { naarklembord(); });

    resize(781, 750);
}

Tshowkruisform::~Tshowkruisform() = default;

// Depends on chizichtbaar_, which prepareform sets, so that has to run first. The profile is asked
// again each time, and switching the option off there takes effect at the next call.
bool Tshowkruisform::chiregelsgevraagd() const
{
    return actiefprofiel && actiefprofiel->selbol_sim_chikwadraat && chizichtbaar_ && CheckBox2->isChecked();
}

void Tshowkruisform::kieskeuzes()
{
    // The ids are the positions given by keuzegroep: "Kolom-percentage" gives celinhoud 2. Since
    // that function checks the first button, there is a valid id from the start.
    berekening.celinhoud = RadioGroup1->checkedId();
    berekening.tabelvorm = RadioGroup2->checkedId();
    berekening.subtotalen = CheckBox1->isChecked();
    berekening.chiregelstonen = chiregelsgevraagd();
}

// Fits the window to the data set, split or not, and must run before maakuitvoer whenever the
// variables or the splitting change. It makes no tables.
void Tshowkruisform::prepareform()
{
    // The flag alone is not enough; there must also be a variable set to split by.
    const bool s = setup_.gesplitst && setup_.splitsing1;
    menuinhoudcel->menuAction()->setVisible(!s);
    menutabellen->menuAction()->setVisible(s);
    Button6->setEnabled(!s);
    Panel2->setVisible(s);
    chizichtbaar_ = !s && actiefprofiel && actiefprofiel->selbol_sim_chikwadraat;
    CheckBox2->setVisible(chizichtbaar_);
    RadioGroup1box->setVisible(!s);
    // Either division may be absent or without a variable; the others get their extremes
    // determined again.
    for (tindeling* d : {berekening.rijindeling.get(), berekening.kolomindeling.get()})
        if (d && d->variabele)
            setup_.bepaalextremen(*d->variabele);
    setWindowTitle(QString::fromStdString("Kruistabel | " + setup_.geefcaption()));
    // A split data set always shows counts in the window.
    if (s)
        kruis_kies(RadioGroup1, 0);
    else
        kruis_kies(RadioGroup2, 0);
    // Subtotals need a split. Without one the box is also cleared, so that an old choice does not
    // reach berekening.
    CheckBox1->setEnabled(s);
    if (!s)
        CheckBox1->setChecked(false);
    // Comes last, so that berekening receives the choices as reset above and chizichtbaar_ is
    // already up to date.
    kieskeuzes();
}

void Tshowkruisform::zetindelingknop(QPushButton* knop, QAction* item, const tindeling* d)
{
    // Without a variable the button and the menu item are both hidden, and the name stays empty.
    const tvariabele* v = d ? d->variabele : nullptr;
    // Categories and multipoint variables keep their own classes.
    const bool zichtbaar = v && v->soort != soortcategorie && v->soort != soortmultipunt;
    const QString naam = v ? QString::fromStdString(v->naam) : QString();
    knop->setText(QStringLiteral("Indeling\n") + naam);
    knop->setVisible(zichtbaar);
    item->setText(QStringLiteral("Indeling ") + naam);
    item->setVisible(zichtbaar);
}

// Makes the complete output again and returns whether that succeeded; on false, callers find the
// text for the user in berekening.melding. The division buttons and tabellen are refreshed either
// way, and drawing is left to the caller.
bool Tshowkruisform::maakuitvoer()
{
    kieskeuzes();
    const bool gelukt = berekening.maakuitvoer();
    zetindelingknop(button4, rijindeling1, berekening.rijindeling.get());
    zetindelingknop(button3, colindeling1, berekening.kolomindeling.get());
    tabellen = ttabellenvanopmaak(berekening.tabellen);
    return gelukt;
}

// The shorter way for a change in cell contents, layout, subtotals or chi-square lines: variables
// and divisions are the same, so their buttons need no update.
void Tshowkruisform::tabellenmaken()
{
    kieskeuzes();
    berekening.tabellenmaken();
    tabellen = ttabellenvanopmaak(berekening.tabellen);
}

void Tshowkruisform::naarcanvas()
{
    if (!berekening.kruislijst) {
        // Nothing counted: no old tables either.
        PaintBox1->beeld = QImage();
        PaintBox1->update();
        return;
    }
    // With separate tables there is nothing to subtotal, so the box is usable only when a split is
    // shown within the rows or columns.
    CheckBox1->setEnabled(berekening.tabelvorm != tabellenapart && berekening.koppen.gesplitst);
    // Measured before drawing, because the image must have its final size first. Title and
    // chi-square lines count in the measurement.
    const tkruismaten m = meetkruistabellen(plaatje_, titel, tabellen, chiregels().size());
    // The size the viewport would have without scroll bars. With the current viewport size, bars
    // that come and go would change the image size, and that in turn the bars.
    const QSize client = ScrollBox1->maximumViewportSize();
    int breedte = m.breedte;
    tabelx_ = 0;
    // A narrow table is centred: 400 wide in a view of 600 gives an image of 600 and tabelx_ 100.
    // A wider table starts at 0 and is scrolled.
    if (client.width() > m.breedte) {
        breedte = client.width();
        tabelx_ = (client.width() - m.breedte) / 2;
    }
    const int hoogte = std::max(client.height(), m.hoogte);
    // At least one pixel each way, so that the image is never empty, even in a view without any
    // size.
    plaatje_.SetSize(std::max(breedte, 1), std::max(hoogte, 1));
    tekenkruistabellen(plaatje_, tabelx_, titel, tabellen, chiregels());
    PaintBox1->beeld = plaatje_.Image();
    if (PaintBox1->size() != PaintBox1->beeld.size())
        PaintBox1->resize(PaintBox1->beeld.size());
    PaintBox1->update();
}

// Centring and image size depend on the view, so the picture is drawn again after the base class
// has handled the event. The tables themselves are not recalculated.
void Tshowkruisform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    naarcanvas();
}

void Tshowkruisform::naarrichview()
{
    kruistabellennaarrichview(windowTitle().toStdString(), tabellen, chiregels(), true);
}

void Tshowkruisform::exportnaarword() { kruistabellennaarword(tabellen, chiregels()); }

bool Tshowkruisform::exportnaarprinter() { return printkruistabellen(tabellen, chiregels(), this); }

// Sends every table separately: the shared form's memo is emptied first, otherwise each table
// would repeat the previous ones.
void Tshowkruisform::exportkruistabelbestand(bool sluiten)
{
    Tprintselform& f = printselform();
    for (size_t t = 0; t < berekening.tabellen.size(); ++t) {
        f.Memo1.Clear();
        f.Memo1.AddStrings(berekening.tekstregels(t));
        f.doit(sluiten);
    }
}

// Joins all tables into one list and copies once, since a second copy would replace the first on
// the clipboard.
void Tshowkruisform::naarklembord()
{
    std::vector<std::string> regels;
    for (size_t t = 0; t < berekening.tabellen.size(); ++t) {
        const auto deel = berekening.tekstregels(t);
        regels.insert(regels.end(), deel.begin(), deel.end());
    }
    kruisregelsnaarklembord(regels);
}

void Tshowkruisform::Button6Click()
{
    // The analysis starts from one counted table, so it does nothing before a count or for a split
    // one.
    if (!berekening.kruislijst || berekening.koppen.gesplitst)
        return;
    std::string melding;
    if (!boomtabelmogelijk(berekening.koppen.R(), berekening.koppen.C(), melding)) {
        TaalMessageDlg(melding, "", mtInformation, mbOK);
        return;
    }
    tvenstervraag v;
    v.ouder = this;
    v.setup = &setup_;
    v.naam = "Kruistabel Analyse";
    v.variabele = berekening.rijindeling->variabele;
    v.variabele2 = berekening.kolomindeling->variabele;
    // The new window gets copies, so that changes made there leave the divisions of this table
    // alone.
    v.indeling = tindeling::Createkopie(*berekening.rijindeling);
    v.indeling->variabele = v.variabele;
    v.indeling2 = tindeling::Createkopie(*berekening.kolomindeling);
    v.indeling2->variabele = v.variabele2;
    // Paired with showeditor after the window has been opened. The early returns all lie above
    // this line, so none of them skips the second half.
    verdwijneditor();
    openvenster(kruisboomklasse, v);
    showeditor();
}

void Tshowkruisform::variabelenkiezen()
{
    Ttweevarform& f = tweevarform();
    // Remembered before the dialog runs, to see afterwards which of the two variables really
    // changed.
    tvariabele* rij = berekening.rijindeling ? berekening.rijindeling->variabele : nullptr;
    tvariabele* kolom = berekening.kolomindeling ? berekening.kolomindeling->variabele : nullptr;
    f.zetpaar(rij, kolom);
    f.modus = 1;
    f.zetmodus();
    if (f.exec() != QDialog::Accepted || !f.variabele1 || !f.variabele2)
        return;
    // A variable that stays keeps its division, edits included.
    if (f.variabele1 != rij)
        berekening.zetrijvariabele(*f.variabele1);
    if (f.variabele2 != kolom)
        berekening.zetkolomvariabele(*f.variabele2);
    // New variables need their extremes and controls settled before the output is made. The
    // drawing follows even after a failure, so that the window shows the current state.
    prepareform();
    if (!maakuitvoer())
        TaalMessageDlg(berekening.melding, "", mtInformation, mbOK);
    naarcanvas();
}

void Tshowkruisform::splitsen()
{
    const auto& splits = grafiekhaken().splitsen;
    // The split dialog is reached through a hook that may be empty; the user is then told that it
    // is not available.
    if (!splits) {
        grafieknietbeschikbaar("Splitsen");
        return;
    }
    if (!splits(this))
        return;
    prepareform();
    maakuitvoer();
    naarcanvas();
}

void Tshowkruisform::indelingkiezen(bool rij)
{
    // A reference to the owning pointer, so that the assignments below replace the division inside
    // berekening itself.
    std::unique_ptr<tindeling>& eigen = rij ? berekening.rijindeling : berekening.kolomindeling;
    if (!eigen || !eigen->variabele)
        return;
    tvariabele* v = eigen->variabele;
    Tontwerpindelingsform f(this);
    // The dialog edits a copy, which makes cancelling free of consequences.
    f.indeling = tindeling::Createkopie(*eigen);
    f.indeling->variabele = v;
    f.prepareform();
    if (f.exec() != QDialog::Accepted || !f.indeling)
        return;
    // The old division is kept alive until the new one has proved usable.
    std::unique_ptr<tindeling> vorige = std::move(eigen);
    eigen = std::move(f.indeling);
    eigen->variabele = v;
    if (!maakuitvoer()) {
        // A division without usable classes is not taken: the table stays as it was.
        TaalMessageDlg(berekening.melding, "", mtInformation, mbOK);
        // The failed attempt has already been through maakuitvoer, so putting the pointer back is
        // not enough: the output is made again from the old division.
        eigen = std::move(vorige);
        maakuitvoer();
        naarcanvas();
        return;
    }
    // Windows opened later start from the edited division.
    if (f.CheckBox1->isChecked()) {
        // A separate copy, because berekening keeps owning its own. This point is reached only
        // with a division that gave a table.
        v->indeling = tindeling::Createkopie(*eigen);
        v->indeling->variabele = v;
    }
    naarcanvas();
}

void Tshowkruisform::titelvragen()
{
    std::string t = titel;
    if (!TaalInputQuery("Geef titel voor kruistabel", "Titel", t))
        return;
    // The title plays no part in the tables, so measuring and drawing again is enough.
    titel = t;
    naarcanvas();
}
