/*
 * Shows descriptive statistics in a grid that paints itself from one shared object, rooster. The
 * buttons change the variables or the split in rooster and call refreshcalculations, which first
 * has maakuitvoer compute from huidigesetup and then has prepareform lay out the grid. A check box
 * or menu item only needs prepareform: it copies the state of the boxes to rooster, rebuilds the
 * rows and sizes the columns, after which tekencel fetches each cell as it is painted. Output to
 * printer, text or Word starts from a table made of the same rooster.
 */
#include "charts/ui/besstaform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

#include "charts/ui/frekstattabellen.h"
#include "charts/ui/splitsenform.h"
#include "charts/ui/statplotform.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/veelvarform.h"
#include "output/ui/printsel.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/drawgrid.h"

namespace {
// The state is set before the constructor connects toggled, so making a box does not trigger
// prepareform.
QCheckBox* kental_vak(QVBoxLayout* l, const char* naam, const char* tekst, bool aan)
{
    auto* b = new QCheckBox(QString::fromUtf8(tekst));
    b->setObjectName(QString::fromLatin1(naam));
    b->setChecked(aan);
    l->addWidget(b);
    return b;
}

QFont kental_gridfont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(10);
    return f;
}
} // namespace

// Builds the menu, the grid and the button panel, and connects the signals last, so that the
// starting values set on the way cause no rebuild. The grid has no rows of its own yet; the caller
// runs maakuitvoer and prepareform for that.
Tbesstaform::Tbesstaform(QWidget* ouder) : Tshowallkind(ouder)
{
    QVBoxLayout* hoofd = nullptr;
    QMenu* m = maakkader(QStringLiteral("besstaform"), 705, 682, menubalk, QStringLiteral("Kentallen"), hoofd);
    Variabele1 = m->addAction(QStringLiteral("&Variabele"));
    Buttons1 = m->addAction(QStringLiteral("&Buttons"));
    Splitsen1 = m->addAction(QStringLiteral("&Splitsen"));
    m->addSeparator();
    Mediaan1 = m->addAction(QStringLiteral("&Mediaan"));
    Modus1 = m->addAction(QStringLiteral("Mo&dus"));
    Kwartielen1 = m->addAction(QStringLiteral("&Kwartielen"));
    Standaarddeviatie1 = m->addAction(QStringLiteral("Stand.Afw."));
    Variantie1 = m->addAction(QStringLiteral("Variantie"));
    Betrouwbaarheidsinterval1 = m->addAction(QStringLiteral("Betrouwbaarheidsinterval"));
    Scheefheid1 = m->addAction(QStringLiteral("Scheefheid"));
    Kurtosis1 = m->addAction(QStringLiteral("Kurtosis"));
    voegsluitentoe(m);
    for (QAction* a : {Buttons1, Mediaan1, Modus1, Kwartielen1, Standaarddeviatie1, Variantie1,
                       Betrouwbaarheidsinterval1, Scheefheid1, Kurtosis1})
        a->setCheckable(true);
    Buttons1->setChecked(true);
    // Disabled items cannot be chosen, but prepareform still gives them the tick of their boxes.
    Scheefheid1->setEnabled(false);
    Kurtosis1->setEnabled(false);

    Panel1 = new QWidget;
    Panel1->setFixedHeight(33);
    auto* boven = new QHBoxLayout(Panel1);
    Label1 = new QLabel;
    QFont vet = Label1->font();
    vet.setBold(true);
    Label1->setFont(vet);
    boven->addWidget(Label1);
    hoofd->addWidget(Panel1);

    auto* rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new TDrawGrid;
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->setFont(kental_gridfont());
    DrawGrid1->setDefaultColWidth(100);
    DrawGrid1->setDefaultRowHeight(20);
    DrawGrid1->setOptions(goDefaultOptions | goColSizing);
    DrawGrid1->setFixedCols(1);
    DrawGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        tekencel(c, r, rect, p);
    };
    rij->addWidget(DrawGrid1, 1);
    Panel2 = new QWidget;
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedWidth(150);  // room for the captions in this font
    auto* knoppen = new QVBoxLayout(Panel2);
    knoppen->setContentsMargins(4, 4, 4, 4);
    knoppen->setSpacing(3);
    // The tuple fills five members at once, so the order in std::tie has to match the order in
    // which maakpaneelkop returns them. okbtn can be used only after this.
    std::tie(editorbutton, helpbtn, okbtn, BitBtn4, BitBtn1) = maakpaneelkop(
        knoppen, HelpContext, "BitBtn1", [this] { BitBtn4Click(); }, [this] { BitBtn1Click(); });
    okbtn->setToolTip(QStringLiteral("Verlaten"));
    Button1 = paneelknop(knoppen, "Button1", "Variabele");
    Button2 = paneelknop(knoppen, "Button2", "Splitsen");
    CheckBox1 = kental_vak(knoppen, "CheckBox1", "Mediaan", true);
    CheckBox2 = kental_vak(knoppen, "CheckBox2", "Modus", true);
    CheckBox3 = kental_vak(knoppen, "CheckBox3", "Kwartielen", false);
    CheckBox4 = kental_vak(knoppen, "CheckBox4", "Stand.Afw.", true);
    Label2 = new QLabel(QStringLiteral("(Standaardafwijking)"));
    knoppen->addWidget(Label2);
    CheckBox5 = kental_vak(knoppen, "CheckBox5", "Variantie", true);
    CheckBox6 = kental_vak(knoppen, "CheckBox6", "Betrouwbaarheids\ninterval", false);
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const char* n : {"0.90", "0.95", "0.99", "0.995"})
        ComboBox1->addItem(QString::fromLatin1(n));
    ComboBox1->setCurrentIndex(1);
    knoppen->addWidget(ComboBox1);
    BitBtn2 = paneelknop(knoppen, "BitBtn2", "Zorovuze");
    RadioGroup1 = tweekeuzegroep(QStringLiteral("Volgorde"), Volgorde1, QStringLiteral("een"), Volgorde2,
                                 QStringLiteral("twee"));
    knoppen->addWidget(RadioGroup1);
    CheckBox7 = kental_vak(knoppen, "CheckBox7", "Scheefheid", false);
    CheckBox8 = kental_vak(knoppen, "CheckBox8", "Kurtosis", false);
    knoppen->addStretch(1);
    rij->addWidget(Panel2);
    hoofd->addLayout(rij, 1);

    // These profile settings are read once, when the form is made, while FormActivate reads its
    // five again at each activation. The three boxes here start unticked, so hiding one needs no
    // unticking.
    rooster.extradecimalen = actiefprofiel->selbol_veeldecimalen ? 3 : 0;
    for (auto [vak, item, zichtbaar] :
         {std::tuple{CheckBox7, Scheefheid1, actiefprofiel->selbol_skewness},
          std::tuple{CheckBox8, Kurtosis1, actiefprofiel->selbol_kurtosis},
          std::tuple{CheckBox6, Betrouwbaarheidsinterval1, actiefprofiel->selbol_conf}}) {
        vak->setVisible(zichtbaar);
        item->setVisible(zichtbaar);
    }

    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    koppelknop(Button1, Variabele1, [this] { Button1Click(); });
    koppelknop(Button2, Splitsen1, [this] { Button2Click(); });
    connect(Buttons1, &QAction::triggered, this, [this] { prepareform(); });
    // Box and menu item mirror each other without going round in circles. Choosing an item sets
    // the box, whose toggled signal runs prepareform, and that sets the tick of the item;
    // triggered is not sent by setChecked, so the chain ends there.
    for (auto [vak, item] : {std::pair{CheckBox1, Mediaan1}, std::pair{CheckBox2, Modus1},
                             std::pair{CheckBox3, Kwartielen1}, std::pair{CheckBox4, Standaarddeviatie1},
                             std::pair{CheckBox5, Variantie1}, std::pair{CheckBox6, Betrouwbaarheidsinterval1},
                             std::pair{CheckBox7, Scheefheid1}, std::pair{CheckBox8, Kurtosis1}}) {
        // vullen_ is set while FormActivate changes several boxes, which then rebuilds the grid
        // once itself.
        connect(vak, &QCheckBox::toggled, this, [this] {
            if (!vullen_)
                prepareform();
        });
        QCheckBox* v = vak;
        connect(item, &QAction::triggered, this, [v](bool aan) { v->setChecked(aan); });
    }
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    // Watching one button of the exclusive pair is enough, as Volgorde1 changes at every switch.
    // The cells are only painted again here; the column widths stay as they are until the next
    // prepareform.
    connect(Volgorde1, &QRadioButton::toggled, this, [this] {
        rooster.volgorde = Volgorde2->isChecked() ? 1 : 0;
        DrawGrid1->Invalidate();
    });
    zetcaption();
}

Tbesstaform::~Tbesstaform() = default;

void Tbesstaform::zetcaption()
{
    const std::string c = huidigesetup ? huidigesetup->geefcaption() : std::string();
    setWindowTitle(QString::fromStdString("Kentallen | " + c));
}

// Without a data set nothing is computed and rooster stays as it was.
void Tbesstaform::maakuitvoer()
{
    if (huidigesetup)
        rooster.maakuitvoer(*huidigesetup);
}

// Brings the form in line with rooster and the boxes without computing statistics, so maakuitvoer
// has to come first when the variables or the split have changed. It may be run again at any time;
// the ticks it sets on menu items do not lead back to it.
void Tbesstaform::prepareform()
{
    editorbutton->setVisible(opdrachtkoppeling() != nullptr);
    QFontMetrics fm(DrawGrid1->font());
    int breedte0 = fm.horizontalAdvance(QStringLiteral("gemiddelde")) + 10;
    for (auto [vak, item] : {std::pair{CheckBox1, Mediaan1}, std::pair{CheckBox2, Modus1},
                             std::pair{CheckBox3, Kwartielen1}, std::pair{CheckBox4, Standaarddeviatie1},
                             std::pair{CheckBox5, Variantie1}, std::pair{CheckBox6, Betrouwbaarheidsinterval1},
                             std::pair{CheckBox7, Scheefheid1}, std::pair{CheckBox8, Kurtosis1}})
        item->setChecked(vak->isChecked());
    Panel2->setVisible(Buttons1->isChecked());
    const bool gesplitst = rooster.gesplitst;
    // Splitting shows subgroups of a single variable, so it is offered only when the data is split
    // already or at most one variable is chosen. With three variables and no split, Button2
    // disappears and the menu item is disabled.
    const bool splitsen = gesplitst || rooster.varlijst.size() <= 1;
    Button2->setVisible(splitsen && !vastekeuze);
    Splitsen1->setEnabled(splitsen);
    BitBtn2->setVisible(gesplitst && !vastekeuze);
    // Nothing in this form shows these three again, so vastekeuze has to be set before the first
    // prepareform and then kept.
    if (vastekeuze) {
        Button1->hide();
        Variabele1->setVisible(false);
        Splitsen1->setVisible(false);
    }
    RadioGroup1->setVisible(rooster.twee);
    if (rooster.twee) {
        Volgorde1->setText(QString::fromStdString(rooster.splitsnaam1));
        Volgorde2->setText(QString::fromStdString(rooster.splitsnaam2));
    }
    Label1->setText(gesplitst && rooster.variabele ? QString::fromStdString("     " + rooster.variabele->naam)
                                                   : QString());
    // rooster gets the boxes and the order before bouwrijen; the row and column counts are read
    // only after it.
    rooster.vakjes = {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                      CheckBox4->isChecked(), CheckBox5->isChecked(), CheckBox6->isChecked(),
                      CheckBox7->isChecked(), CheckBox8->isChecked()};
    rooster.volgorde = rooster.twee && Volgorde2->isChecked() ? 1 : 0;
    rooster.bouwrijen();
    if (CheckBox3->isChecked())
        breedte0 = fm.horizontalAdvance(QStringLiteral("Eerste kwartiel")) + 10;
    // Column 0 becomes as wide as its longest text plus 10 pixels. The width set above is only a
    // lower limit.
    for (int r = 0; r < rooster.aantalrijen(); ++r)
        breedte0 = std::max(breedte0, fm.horizontalAdvance(QString::fromStdString(rooster.haalwaarde(0, r))) + 10);
    DrawGrid1->setRowCount(rooster.aantalrijen());
    DrawGrid1->setColCount(rooster.aantalkolommen());
    // At least one row is left that is not fixed: with 2 heading rows and 2 rows in all, only 1 is
    // fixed. tekencel uses the full number of heading rows, so the other one still looks like a
    // heading.
    DrawGrid1->setFixedRows(std::min(rooster.vasterijen(), rooster.aantalrijen() - 1));
    DrawGrid1->setColWidths(0, breedte0);
    // isHidden is asked and not isVisible, because the latter is false for every widget until the
    // form is on screen, and callers run prepareform before exec.
    ComboBox1->setVisible(CheckBox6->isChecked() && !CheckBox6->isHidden());
    // Room for about eight digits. The division comes first and drops the remainder: if "999999"
    // is 45 pixels wide, this gives 7 * 8 = 56, and a column with short headings becomes 66 wide.
    const int w = fm.horizontalAdvance(QStringLiteral("999999")) / 6 * 8;
    for (int c = 1; c < rooster.aantalkolommen(); ++c) {
        int b = w;
        // Only the heading rows are measured, which keeps the widths steady when other rows are
        // switched on or off. With two grouping variables, a row marked 0 is left out; tekencel
        // spreads the title in the top row over several columns, so no single column has to hold
        // it.
        for (int r = 0; r < rooster.vasterijen(); ++r)
            if (rooster.rijen[static_cast<size_t>(r)] != 0 || !rooster.twee)
                b = std::max(b, fm.horizontalAdvance(QString::fromStdString(rooster.haalwaarde(c, r))));
        DrawGrid1->setColWidths(c, b + 10);
    }
    DrawGrid1->Invalidate();
}

void Tbesstaform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
}

// Applies the profile switches to the boxes and menu items. A box that is hidden is also unticked,
// as its row would otherwise stay in the grid with no way to remove it. Switching it on again in
// the profile shows the box but does not tick it.
void Tbesstaform::FormActivate()
{
    const tinstelobject& p = *actiefprofiel;
    vullen_ = true;
    bool gewijzigd = false;
    for (auto [vak, item, aan] : {std::tuple{CheckBox1, Mediaan1, p.selbol_mediaan},
                                  std::tuple{CheckBox2, Modus1, p.selbol_modus},
                                  std::tuple{CheckBox3, Kwartielen1, p.selbol_kwartiel},
                                  std::tuple{CheckBox4, Standaarddeviatie1, p.selbol_sd},
                                  std::tuple{CheckBox5, Variantie1, p.selbol_variantie}}) {
        vak->setVisible(aan);
        item->setVisible(aan);
        if (!aan && vak->isChecked()) {
            vak->setChecked(false);
            gewijzigd = true;
        }
    }
    Label2->setVisible(p.selbol_sd);
    vullen_ = false;
    // One rebuild at the end, however many boxes were unticked, and none when the rows stay the
    // same.
    if (gewijzigd)
        prepareform();
}

void Tbesstaform::showEvent(QShowEvent* e)
{
    TshoweditForm::showEvent(e);
    FormActivate();
}

void Tbesstaform::changeEvent(QEvent* e)
{
    TshoweditForm::changeEvent(e);
    // ActivationChange is sent both when the window gains and when it loses the focus; only the
    // first should read the profile again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tbesstaform::resizeEvent(QResizeEvent* e)
{
    TshoweditForm::resizeEvent(e);
    DrawGrid1->Invalidate();
}

// Paints one cell. Headings and other texts stand at the left, values at the right, and a group
// title is centred over all columns of its group.
void Tbesstaform::tekencel(int kolom, int rij, const QRect& r, QPainter& p)
{
    std::string tekst;
    const bool kop = rooster.haalwaarde(kolom, rij, tekst);
    const bool vast = kolom == 0 || rij < rooster.vasterijen();
    p.fillRect(r, vast ? QApplication::palette().color(QPalette::Button) : QColor(Qt::white));
    p.setFont(DrawGrid1->font());
    p.setPen(Qt::black);
    QRect vak = r;
    const bool span = rij == 0 && kolom > 0 && rooster.twee;
    if (span) {
        // The group's title centred over its columns, as one cell.
        const int S = std::max(1, rooster.spanbreedte());
        // Column 0 holds the row names, so groups start at column 1. With S = 3, column 5 gives (5
        // - 1) / 3 * 3 + 1 = 4, the first of columns 4 to 6.
        const int eerste = (kolom - 1) / S * S + 1;
        int links = r.left(), rechts = r.right();
        // The rectangle is widened by the columns of the group on both sides, also those scrolled
        // out of view, so that each cell of the group arrives at the same rectangle.
        for (int c = eerste; c < kolom; ++c)
            links -= DrawGrid1->ColWidths(c) + DrawGrid1->GridLineWidth();
        for (int c = kolom + 1; c < eerste + S && c < rooster.aantalkolommen(); ++c)
            rechts += DrawGrid1->ColWidths(c) + DrawGrid1->GridLineWidth();
        vak = QRect(QPoint(links, r.top()), QPoint(rechts, r.bottom()));
        tekst = rooster.haalwaarde(eerste, 0);
        // Each cell draws the whole title but is clipped to its own part, and the parts join into
        // one text. save and restore keep that clip from affecting the edges drawn below.
        p.save();
        p.setClipRect(r);
        p.drawText(vak.adjusted(0, 1, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(tekst));
        p.restore();
    } else if (kop || vast) {
        p.drawText(r.adjusted(5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(tekst));
    } else {
        p.drawText(r.adjusted(0, 1, -5, 0), Qt::AlignRight | Qt::AlignTop, QString::fromStdString(tekst));
    }
    // For a group title vak is still the whole span, so the raised edge runs round the group and
    // not round each column.
    if (vast) {
        p.setPen(Qt::white);
        p.drawLine(vak.topLeft(), vak.topRight());
        p.drawLine(vak.topLeft(), vak.bottomLeft());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(vak.right() - 1, vak.top(), vak.right() - 1, vak.bottom() - 1);
        p.drawLine(vak.left(), vak.bottom() - 1, vak.right() - 1, vak.bottom() - 1);
        p.setPen(Qt::black);
        p.drawLine(vak.topRight(), vak.bottomRight());
        p.drawLine(vak.bottomLeft(), vak.bottomRight());
    } else {
        p.setPen(QColor(192, 192, 192));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

// Only the layout and the rows are renewed, without maakuitvoer, and only when zetniveau returns
// true.
void Tbesstaform::ComboBox1Change()
{
    if (rooster.zetniveau(ComboBox1->currentText().toStdString()))
        prepareform();
}

// Split data takes one variable, other data a list. The editor is hidden while a dialog is open,
// and showeditor comes before the check of the answer, so that it also returns after a cancel;
// rooster is changed only after OK.
void Tbesstaform::Button1Click()
{
    if (!huidigesetup)
        return;
    verdwijneditor();
    if (rooster.gesplitst) {
        tvariabele* v = eenvarform().vraag("Kentallen", HelpContext, typenumeriek, 1);
        showeditor();
        if (!v)
            return;
        // Both members are set, so that the choice is still there when the split is removed later.
        rooster.variabele = v;
        rooster.varlijst = {v};
        refreshcalculations();
        return;
    }
    Tveelvarform& f = veelvarform();
    f.setWindowTitle(QStringLiteral("Kentallen"));
    f.minimumaantal = 1;
    tkeuzelijst kandidaten;
    huidigesetup->vulvariabelenlijst(kandidaten, true, 1, typenumeriek);
    // Variables already chosen are left out of the source list, so that each stands on one side
    // only. With candidates A, B and C and B chosen, the source gets A and C, and B goes to
    // DstList.
    tkeuzelijst bron;
    for (const tkeuze& k : kandidaten)
        if (std::find(rooster.varlijst.begin(), rooster.varlijst.end(), k.variabele) == rooster.varlijst.end())
            bron.push_back(k);
    f.vulbron(bron);
    f.DstList->clear();
    for (tvariabele* v : rooster.varlijst)
        f.voegkeuzetoe(v);
    const bool ok = f.exec() == QDialog::Accepted;
    showeditor();
    if (!ok)
        return;
    rooster.varlijst = f.gekozen();
    // The last one chosen becomes the variable that a later split will show.
    if (!rooster.varlijst.empty())
        rooster.variabele = rooster.varlijst.back();
    refreshcalculations();
}

void Tbesstaform::Button2Click()
{
    verdwijneditor();
    const bool ok = splitshuidigesetup(this);
    showeditor();
    if (!ok)
        return;
    // A split needs variabele and unsplit data needs varlijst, so each is filled from the other
    // when it is empty. The flag is read from huidigesetup, as rooster is not renewed until
    // refreshcalculations below.
    if (!rooster.variabele && !rooster.varlijst.empty())
        rooster.variabele = rooster.varlijst.front();
    if (huidigesetup && !huidigesetup->gesplitst && rooster.varlijst.empty() && rooster.variabele)
        rooster.varlijst = {rooster.variabele};
    refreshcalculations();
    zetcaption();
}

// The table is made anew from rooster at each call. Without a data set or a variable, the texts
// for them are empty.
std::vector<std::string> Tbesstaform::tekstregels(bool metcommentaar) const
{
    ttabel t = kentallenexporttabel(rooster);
    const tvariabele* v = rooster.variabele;
    return frekstatregels(huidigesetup ? huidigesetup->geefcaption() : std::string(), v ? v->naam : std::string(),
                          v ? v->geefcommentaar() : std::string(), metcommentaar, t);
}

// There is one way out, at the end, because each setOverrideCursor needs its
// restoreOverrideCursor; a return in between would leave the wait cursor on.
bool Tbesstaform::exportuitvoer(int modus, bool metcommentaar, bool sluiten)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool gelukt = true;
    ttabel t = kentallenexporttabel(rooster);
    if (modus == bestemmingprinter) {
        gelukt = printtabel(t, this);
    } else if (modus == bestemmingbestand || modus == bestemmingklembord) {
        // File and clipboard both take the lines from Memo1, which is emptied first so that the
        // output of an earlier export does not stay in it.
        Tprintselform& f = printselform();
        f.Memo1.Clear();
        f.Memo1.AddStrings(tekstregels(metcommentaar));
        gelukt = f.doit(sluiten);
    } else if (modus == bestemmingword) {
        tabelnaarword(t);
    }
    QApplication::restoreOverrideCursor();
    return gelukt;
}

void Tbesstaform::BitBtn4Click()
{
    verdwijneditor();
    Tprintselform& f = printselform();
    const bool ok = f.exec() == QDialog::Accepted;
    showeditor();
    // uitvoerbestemming is read after the dialog has closed, so that the choice made in it counts.
    if (ok)
        exportuitvoer(uitvoerbestemming, false, true);
}

void Tbesstaform::BitBtn1Click() { exportuitvoer(bestemmingword, false, true); }

// Works only for split data, since the chart compares the means of subgroups. The inner block
// destroys the chart window before the editor is shown again.
void Tbesstaform::BitBtn2Click()
{
    if (!rooster.gesplitst)
        return;
    verdwijneditor();
    {
        Tstatplotform w(this);
        w.Chart1.titel.regels.clear();
        vulgemiddeldengrafiek(w.Chart1, rooster);
        w.HelpContext = HelpContext;
        w.vernieuw();
        w.exec();
    }
    showeditor();
}
