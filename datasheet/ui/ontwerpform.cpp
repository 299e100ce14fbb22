/*
 * Holds three dialogs around a data set's variables: a grid that edits a list of them in place, a
 * chooser that sends their description to an output, and a plain text editor for remarks. The grid
 * dialog works on the varlijst its caller sets; prepareform has to follow that and come before the
 * dialog is shown. From then on the grid draws and edits the list through callbacks in which row r
 * stands for item r - 1. The output dialog borrows the same list and turns its fields into lines
 * for the print form. OK in the grid dialog passes through done, which refuses to close while
 * controleerontwerp still reports something.
 */
#include "datasheet/ui/ontwerpform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "core/help.h"
#include "core/setup.h"
#include "core/ui/listgrid.h"
#include "datasheet/bestandsontwerp.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/telveld.h"
#include "output/ui/printer.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {
constexpr int typekolom = 2;

// drawText takes the baseline, so the font's ascent is added to the top margin of 4 pixels. With
// midden the text is centred, but its offset is held between 5 and 60: a text of 20 pixels in a
// cell of 64 starts at 22, one of 40 in a cell of 400 at 60 instead of 180, and one wider than its
// cell at 5.
void tekstincel(QPainter& p, const QRect& r, const QString& t, bool midden)
{
    int x = r.left() + 5;
    if (midden)
        x = r.left() + std::min(60, std::max(5, (r.width() - p.fontMetrics().horizontalAdvance(t)) / 2));
    p.drawText(QPoint(x, r.top() + 4 + p.fontMetrics().ascent()), t);
}
} // namespace

TontwerpForm::TontwerpForm(QWidget* ouder) : QDialog(ouder)
{
    resize(858, 558);
    auto* l = new QVBoxLayout(this);
    auto* balk = new QHBoxLayout;
    Omhoog = new QPushButton(QStringLiteral("Omhoog"));
    Omlaag = new QPushButton(QStringLiteral("Omlaag"));
    Invoegen = new QPushButton(QStringLiteral("&Invoegen"));
    Invoegen->setToolTip(QStringLiteral("Invoegen variabele       Ins"));
    Verwijderen = new QPushButton(QStringLiteral("&Verwijderen"));
    Verwijderen->setToolTip(QStringLiteral("Verwijderen variabele         Ctrl Del"));
    Uitvoer = new QPushButton(QStringLiteral("&Uitvoer..."));
    Uitvoer->setToolTip(QStringLiteral("Print opzet bestand"));
    OKBtn = new QPushButton(QStringLiteral("OK"));
    CancelBtn = new QPushButton(QStringLiteral("&Annuleren"));
    HelpBtn = new QPushButton(QStringLiteral("Help"));
    for (QPushButton* b : {Omhoog, Omlaag, Invoegen, Verwijderen, Uitvoer})
        balk->addWidget(b);
    balk->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        balk->addWidget(b);
    l->addLayout(balk);
    ListGrid1 = new TListGrid;
    ListGrid1->setObjectName(QStringLiteral("ListGrid1"));
    ListGrid1->setColCount(4);
    ListGrid1->setFixedCols(1);
    const int breedtes[] = {64, 127, 129, 64};
    for (int c = 0; c < 4; ++c)
        ListGrid1->setColWidths(c, breedtes[c]);
    ListGrid1->setDefaultRowHeight(22);
    l->addWidget(ListGrid1, 1);
    // A child of the viewport and outside the layout, so it can float over the type cell of the
    // selected row. It stays hidden until plaatswijzig finds a variable to put it beside.
    Wijzig = new QPushButton(QStringLiteral("Wijzig"), ListGrid1->viewport());
    Wijzig->setFixedSize(44, 16);
    Wijzig->hide();

    // Row 0 carries the headings. The checks on varlijst and Count let the grid be painted before
    // a list is set, or with a row beyond the last variable.
    ListGrid1->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        if (!varlijst)
            return;
        static const char* koppen[] = {"", "Variabele", "Type", "Toelichting"};
        if (r == 0) {
            tekstincel(p, rect, QString::fromLatin1(koppen[c]), true);
            return;
        }
        if (r - 1 >= varlijst->Count())
            return;
        const tvariabele& v = *varlijst->Items(r - 1);
        // White above and black at the right and below make the type cell look raised. The pen
        // ends on black because the text drawn next uses it too.
        if (c == typekolom) {
            p.fillRect(rect, QColor(230, 230, 230));
            p.setPen(Qt::white);
            p.drawLine(rect.topLeft(), rect.topRight());
            p.setPen(Qt::black);
            p.drawLine(rect.topRight(), rect.bottomRight());
            p.drawLine(rect.bottomLeft(), rect.bottomRight());
        }
        const QString t = c == 0 ? QString::number(r)
                          : c == 1 ? QString::fromStdString(v.naam)
                          : c == 2 ? QString::fromStdString(soortnaam(v.soort))
                                   : QString::fromStdString(v.geefcommentaar());
        tekstincel(p, rect, t, c == 0);
    };
    // The editor opens with the stored commentaar, whereas the cell is drawn from
    // geefcommentaar(), so what is edited is the field itself. The type column gives an empty
    // text.
    ListGrid1->OnGetEditText = [this](int c, int r, QString& t) {
        if (!varlijst || r < 1 || r - 1 >= varlijst->Count())
            return;
        const tvariabele& v = *varlijst->Items(r - 1);
        t = c == 1 ? QString::fromStdString(v.naam) : c == 3 ? QString::fromStdString(v.commentaar) : QString();
    };
    // Writes straight into the variable in the list. Names lose their outer spaces, comments keep
    // them. gewijzigd is left alone here, since it stands for changes of structure or type and not
    // for texts.
    ListGrid1->OnSetEditText = [this](int c, int r, const QString& t) {
        if (!varlijst || r < 1 || r - 1 >= varlijst->Count())
            return;
        tvariabele& v = *varlijst->Items(r - 1);
        if (c == 1)
            v.naam = t.trimmed().toStdString();
        else if (c == 3)
            v.commentaar = t.toStdString();
    };
    // Accepts every finished edit. Names are judged in done, where controleerontwerp can look at
    // the list as a whole.
    ListGrid1->onendedit = [this](int, int, const QString&) { ListGrid1->editklaar = true; };
    ListGrid1->OnSelectCell = [this](int c, int, bool&) {
        // The type is changed through "Wijzig" only.
        TGridOptions o = ListGrid1->Options();
        // Starts from the current options, so only goEditing changes: it goes off on the type
        // column and comes back on the others.
        ListGrid1->setOptions(c == typekolom ? o & ~TGridOptions(goEditing) : o | goEditing);
    };
    // The button is no part of the grid's own drawing, so it has to be placed again after a click,
    // a scroll and an update of the grid.
    ListGrid1->OnClick = [this] { plaatswijzig(); };
    ListGrid1->OnTopLeftChanged = [this] { plaatswijzig(); };
    // Inserting and deleting happen inside the grid, on the list it was given; these two hooks are
    // how the dialog learns of them.
    ListGrid1->oninsertregel = [this] { gewijzigd = true; };
    ListGrid1->onverwijderregel = [this] { gewijzigd = true; };
    ListGrid1->onupdategrid = [this] { plaatswijzig(); };

    connect(Omhoog, &QPushButton::clicked, this, [this] { Omhoogclick(-1); });
    connect(Omlaag, &QPushButton::clicked, this, [this] { Omhoogclick(1); });
    connect(Invoegen, &QPushButton::clicked, this, [this] { ListGrid1->insertregel(ListGrid1->Row()); });
    connect(Verwijderen, &QPushButton::clicked, this, [this] { ListGrid1->verwijderregel(ListGrid1->Row()); });
    connect(Uitvoer, &QPushButton::clicked, this, [this] { Uitvoerclick(); });
    connect(Wijzig, &QPushButton::clicked, this, [this] { Wijzigclick(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(1700); });
}

// The grid keeps a plain pointer to the list. varlijst is destroyed right after this body, but the
// grid, as a child widget, only later in QWidget's destructor, so the pointer has to be cleared
// first.
TontwerpForm::~TontwerpForm() { ListGrid1->lijst = nullptr; }

// Does nothing without a list. An empty list gets one new variable, so that row 1 exists to be
// selected, and that already counts as a change.
void TontwerpForm::prepareform()
{
    if (!varlijst)
        return;
    if (varlijst->Count() == 0) {
        varlijst->voegnieuwitemtoe();
        gewijzigd = true;
    }
    ListGrid1->setlijst(varlijst.get());
    ListGrid1->setRow(1);
    ListGrid1->setCol(1);
    setWindowTitle(QString::fromStdString("Ontwerp van    " + (huidigesetup ? huidigesetup->geefcaption() : std::string())));
    zetlaatstekolom();
    plaatswijzig();
}

// Gives the last column what the first three leave, with a minimum of 64, and keeps the width of a
// scroll bar plus 8 pixels free. With a viewport of 800, a bar of 17 and columns of 64, 127 and
// 129 it becomes 817 - 320 - 25 = 472.
void TontwerpForm::zetlaatstekolom()
{
    int w = ListGrid1->viewport()->width() + ListGrid1->verticalScrollBar()->width();
    for (int c = 0; c < 3; ++c)
        w -= ListGrid1->ColWidths(c);
    w -= ListGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    ListGrid1->setColWidths(3, std::max(64, w));
}

void TontwerpForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    zetlaatstekolom();
    plaatswijzig();
}

// Row 0 is the heading, hence the - 1. Gives nullptr without a list, on the heading or past the
// last variable, so callers must test the result. The list stays the owner.
tvariabele* TontwerpForm::geselecteerd() const
{
    const int i = ListGrid1->Row() - 1;
    return varlijst && i >= 0 && i < varlijst->Count() ? varlijst->Items(i) : nullptr;
}

// Hides the button when the type cell has no visible rectangle or the row has no variable.
// QRect::right() is the last pixel inside the cell, hence the + 1: with right() at 320 and a
// button of 44 it starts at 277 and ends exactly on 320.
void TontwerpForm::plaatswijzig()
{
    const QRect cel = ListGrid1->CellRect(typekolom, ListGrid1->Row());
    if (cel.isEmpty() || !geselecteerd()) {
        Wijzig->hide();
        return;
    }
    Wijzig->move(cel.right() - Wijzig->width() + 1, cel.top() + 3);
    Wijzig->show();
    Wijzig->raise();
}

// richting is -1 for up and 1 for down. The open cell is closed first, so its text lands in the
// variable it was typed for and not in the one that moves into that row. When verschuifvariabele
// refuses, nothing changes. The selection follows the variable: from row 3 upward, i is 2 and the
// new row 2 + 1 - 1 = 2.
void TontwerpForm::Omhoogclick(int richting)
{
    ListGrid1->sluitedit();
    const int i = ListGrid1->Row() - 1;
    if (!varlijst || !verschuifvariabele(*varlijst, i, richting))
        return;
    gewijzigd = true;
    ListGrid1->setRow(i + 1 + richting);
    ListGrid1->Invalidate();
    plaatswijzig();
}

// The editor works on a copy, so cancelling leaves the list as it was. sluitedit comes before the
// copying, because a name still being typed would otherwise be missing from the copy.
void TontwerpForm::Wijzigclick()
{
    tvariabele* oud = geselecteerd();
    if (!oud)
        return;
    ListGrid1->sluitedit();
    auto kopie = tvariabele::Createkopie(*oud);
    // The copy takes over the place of oud, so it must point back at the same source variable.
    kopie->origineel = oud->origineel;
    Tontwerpvarform f(this);
    f.variabele = kopie.get();
    f.Button1->setVisible(!zorovuze);
    f.prepareform();
    // A variable without a type yet, soort 0, cannot be confirmed straight away.
    f.OKBtn->setEnabled(kopie->soort != 0);
    if (f.exec() != QDialog::Accepted)
        return;
    // The copy replaces the old variable after any OK, but only a new type counts as a change of
    // the design.
    if (f.typegewijzigd)
        gewijzigd = true;
    // The index is looked up while oud is still in the list; deleting and inserting at that same
    // index keeps the order of the variables.
    const int i = varlijst->IndexOf(oud);
    varlijst->Delete(i);
    varlijst->Insert(i, std::move(kopie));
    ListGrid1->Invalidate();
}

void TontwerpForm::Uitvoerclick()
{
    Tprinteropzetform f(this);
    f.varlijst = varlijst.get();
    f.prepareform();
    f.exec();
}

// QDialog's accept and reject both end here. For OK the open cell is stored first, so the check
// sees it too. A result of 0 or more from controleerontwerp means there is something to report;
// returning without QDialog::done then keeps the dialog open. Cancelling skips the check.
void TontwerpForm::done(int r)
{
    if (r == QDialog::Accepted && varlijst) {
        ListGrid1->sluitedit();
        std::string melding;
        if (controleerontwerp(*varlijst, melding) >= 0) {
            TaalMessageDlg(melding, "", mtWarning, mbOK);
            return;
        }
    }
    ListGrid1->HideEditor();
    QDialog::done(r);
}

// ---- Tprinteropzetform ----

Tprinteropzetform::Tprinteropzetform(QWidget* ouder) : QDialog(ouder)
{
    resize(383, 301);
    auto* l = new QVBoxLayout(this);
    auto* vars = new QGroupBox(QStringLiteral("Variabelen"));
    auto* vg = new QHBoxLayout(vars);
    // Both fields start with the range 1 to 1, as the number of variables is not known until
    // prepareform.
    SpinEdit1 = maaktelveld(this, 1, 1, 1);
    SpinEdit2 = maaktelveld(this, 1, 1, 1);
    vg->addWidget(new QLabel(QStringLiteral("van")));
    vg->addWidget(SpinEdit1);
    vg->addWidget(new QLabel(QStringLiteral("tot")));
    vg->addWidget(SpinEdit2);
    l->addWidget(vars);
    auto* extra = new QGroupBox(QStringLiteral("Extra Info"));
    auto* eg = new QVBoxLayout(extra);
    CheckBox1 = new QCheckBox(QStringLiteral("Toelichting"));
    CheckBox3 = new QCheckBox(QStringLiteral("Labels"));
    CheckBox4 = new QCheckBox(QStringLiteral("Klassengrenzen"));
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox4})
        eg->addWidget(c);
    l->addWidget(extra);
    auto* naar = new QGroupBox(QStringLiteral("Uitvoer naar"));
    auto* ng = new QVBoxLayout(naar);
    RadioGroup1 = new QButtonGroup(this);
    const char* namen[] = {"Printer", "Bestand", "Klembord", "Word"};
    // The position in namen becomes the button's id, and that id is what uitvoerbestemming holds.
    // The order must therefore keep matching bestemmingbestand and the other destinations.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(namen[i]));
        RadioGroup1->addButton(r, i);
        ng->addWidget(r);
    }
    l->addWidget(naar);
    l->addLayout(knoppenrij({{Printerknop, "&Instellen printer"}}, {{OKBtn, "&OK"}, {CancelBtn, "&Annuleren"}}));
    // The destination is stored at the click, outside this dialog, so it remains after cancelling
    // too.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [](int id) { uitvoerbestemming = id; });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(Printerknop, &QPushButton::clicked, this, [this] { printerinstellingen(this); });
}

// Needs varlijst set beforehand. With 12 variables the fields read 1 and 12; without any, both
// stay at 1, so that the range is never empty.
void Tprinteropzetform::prepareform()
{
    const int n = varlijst ? varlijst->Count() : 0;
    setWindowTitle(QString::fromStdString("Uitvoer variabelen van bestand  " +
                                          (huidigesetup ? huidigesetup->bestandsnaam : std::string())));
    zettelveld(SpinEdit1, 1, std::max(1, n), 1);
    zettelveld(SpinEdit2, 1, std::max(1, n), std::max(1, n));
    // The clamp keeps a stored destination outside 0 to 3 from leaving the group without a checked
    // button.
    if (QAbstractButton* b = RadioGroup1->button(std::clamp(int(uitvoerbestemming), 0, 3)))
        b->setChecked(true);
    RadioGroup1->button(bestemmingbestand)
        ->setText(uitvoerbestandsnaam.empty() ? QStringLiteral("Bestand")
                                              : QStringLiteral("Bestand\n ") + QString::fromStdString(uitvoerbestandsnaam));
}

// Shows no messages: an unreadable first field counts as 1 and an unreadable last one as 0, and
// the reason is dropped. OKBtnClick has checked both fields before it calls this. Without
// variables or a current data set there are no lines.
std::vector<std::string> Tprinteropzetform::afdrukken() const
{
    if (!varlijst || !huidigesetup)
        return {};
    topzetkeuze k;
    std::string waarom;
    k.van = telveldgetal(SpinEdit1, std::string(), waarom).value_or(1);
    k.tot = telveldgetal(SpinEdit2, std::string(), waarom).value_or(0);
    k.toelichting = CheckBox1->isChecked();
    k.labels = CheckBox3->isChecked();
    k.grenzen = CheckBox4->isChecked();
    const std::string datum = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    return bestandsopzetregels(*huidigesetup, *varlijst, k, datum);
}

// The fields are read one after the other, and the first that fails ends the attempt with the
// dialog still open. 5 and 3 gives the warning and puts the focus back on the first field; 5 and 5
// passes.
void Tprinteropzetform::OKBtnClick()
{
    const std::optional<int> van = leestelveld(SpinEdit1, "het nummer van de eerste variabele");
    if (!van)
        return;
    const std::optional<int> tot = leestelveld(SpinEdit2, "het nummer van de laatste variabele");
    if (!tot)
        return;
    if (*van > *tot) {
        TaalMessageDlg("De eerste variabele (" + std::to_string(*van) + ") komt na de laatste (" + std::to_string(*tot) +
                           ").",
                       "", mtWarning, mbOK);
        SpinEdit1->setFocus();
        return;
    }
    // checkedId() is -1 when no button is checked; that becomes 0, the printer.
    uitvoerbestemming = std::max(0, RadioGroup1->checkedId());
    // Without a file chosen now nothing goes out; the printer passes the gate in doit.
    if (uitvoerbestemming != bestemmingbestand || kiesuitvoerbestand(this)) {
        // printselform() hands out a form that is kept between uses, so its lines are cleared
        // before the new ones are added.
        Tprintselform& f = printselform();
        f.Memo1.Clear();
        f.Memo1.AddStrings(afdrukken());
        f.doit(true);
    }
    // Reached as well when choosing a file was cancelled: the dialog then closes without output.
    accept();
}

// ---- Tuitlegform ----

Tuitlegform::Tuitlegform(QWidget* ouder) : QDialog(ouder, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Toelichting bij bestand"));
    resize(616, 255);
    auto* l = new QVBoxLayout(this);
    Memo1 = new QPlainTextEdit;
    // Without wrapping, a line on the screen is also one line in the result of regels().
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    l->addWidget(Memo1, 1);
    l->addLayout(knoppenrij({{HelpBtn, "&Help"}, {Defaultknop, "Default"}},
                            {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}}));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(100); });
    // The template is added below the text already there and does not replace it.
    connect(Defaultknop, &QPushButton::clicked, this, [this] {
        for (const std::string& r : toelichtingsjabloon())
            Memo1->appendPlainText(QString::fromStdString(r));
    });
}

// An empty text gives an empty list, where split alone would give one empty line. Empty lines in
// between are kept: "a", "", "b" comes back as three.
std::vector<std::string> Tuitlegform::regels() const
{
    std::vector<std::string> r;
    const QString t = Memo1->toPlainText();
    if (!t.isEmpty())
        for (const QString& s : t.split(QLatin1Char('\n')))
            r.push_back(s.toStdString());
    return r;
}

// The counterpart of regels(), except that a list of one empty line comes back as an empty list.
void Tuitlegform::zetregels(const std::vector<std::string>& r)
{
    QStringList l;
    for (const std::string& s : r)
        l << QString::fromStdString(s);
    Memo1->setPlainText(l.join(QLatin1Char('\n')));
}
