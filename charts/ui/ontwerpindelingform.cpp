/*
 * Edits the class division of a variable, as classes of equal width on the first tab or as free
 * bounds on the second. The fields of the first tab write into indeling while the user types; the
 * free bounds stay in grenzen and go into indeling only when done accepts. prepareform fills the
 * controls from indeling, with vullen_ set so that their change signals do not write back.
 * ontwerpklassenindeling runs the whole dialog on a copy and hands that copy back on OK.
 */
#include "charts/ui/ontwerpindelingform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/help.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "core/ui/listgrid.h"
#include "core/variabele.h"
#include "core/vars.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/telveld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {
constexpr const char* aantalklassennaam = "het aantal klassen";
}

Tontwerpindelingsform::Tontwerpindelingsform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Ontwerp klassenindeling"));
    resize(352, 365);
    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    TabSheet1 = new QWidget;
    auto* f = new QFormLayout(TabSheet1);
    LMDSpinEdit1 = maaktelveld(this, 2, 100, 5);
    LMDSpinEdit1->setObjectName(QStringLiteral("LMDSpinEdit1"));
    Edit3 = new QLineEdit;
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4 = new QLineEdit;
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Label13 = new QLabel;
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setWordWrap(true);
    Label13->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    f->addRow(QStringLiteral("Aantal klassen"), LMDSpinEdit1);
    f->addRow(QStringLiteral("Beginwaarde"), Edit3);
    f->addRow(QStringLiteral("Klassenbreedte"), Edit4);
    f->addRow(Label13);
    PageControl1->addTab(TabSheet1, QStringLiteral("Gelijke breedte"));
    TabSheet2 = new QWidget;
    auto* v2 = new QVBoxLayout(TabSheet2);
    ListGrid3 = new TListGrid;
    ListGrid3->setObjectName(QStringLiteral("ListGrid3"));
    ListGrid3->setColCount(2);
    ListGrid3->setFixedCols(1);
    ListGrid3->setColWidths(0, 90);
    ListGrid3->setColWidths(1, 191);
    ListGrid3->setDefaultRowHeight(20);
    v2->addWidget(ListGrid3);
    PageControl1->addTab(TabSheet2, QStringLiteral("Ongelijke breedte"));
    l->addWidget(PageControl1, 1);

    auto* midden = new QHBoxLayout;
    CheckBox1 = new QCheckBox(QStringLiteral("Indeling meenemen"));
    BitBtn1 = new QToolButton;
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    BitBtn1->setToolTip(QStringLiteral("Grenzen wissen"));
    midden->addWidget(CheckBox1);
    midden->addStretch();
    midden->addWidget(BitBtn1);
    l->addLayout(midden);
    GroupBox3 = new QGroupBox(QStringLiteral("Waarnemingen"));
    auto* g3 = new QHBoxLayout(GroupBox3);
    Label5 = new QLabel;
    Label7 = new QLabel;
    Label17 = new QLabel;
    g3->addWidget(Label5);
    g3->addWidget(Label7);
    g3->addWidget(Label17);
    l->addWidget(GroupBox3);
    voegokannuleertoe(l, OKBtn, CancelBtn, &HelpBtn);

    // The grid works on the member list through a pointer, which the destructor has to take away
    // again.
    ListGrid3->setlijst(&grenzen);
    // Row 0 is the header, so row r shows bound r - 1: row 3 shows Items(2). Rows beyond the last
    // bound stay blank.
    ListGrid3->OnDrawCell = [this](int c, int r, const QRect& rect, TGridDrawState, QPainter& p) {
        QString t;
        if (r == 0)
            t = c == 0 ? QStringLiteral("Nummer grens") : QStringLiteral("Grenzen van de klassen");
        else if (c == 0)
            t = QString::number(r);
        else if (r - 1 < grenzen.Count())
            t = QString::fromStdString(grenzen.Items(r - 1)->tekst);
        p.drawText(rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
    };
    ListGrid3->OnGetEditText = [this](int c, int r, QString& t) {
        if (c == 1 && r >= 1 && r - 1 < grenzen.Count())
            t = QString::fromStdString(grenzen.Items(r - 1)->tekst);
    };
    ListGrid3->onendedit = [this](int c, int r, const QString& t) {
        ListGrid3->editklaar = true;
        // The same shift as in drawing: an edit in row 1 changes Items(0), and a row without a
        // bound is ignored.
        if (c == 1 && r >= 1 && r - 1 < grenzen.Count())
            grenzen.Items(r - 1)->zettekst(t.trimmed().toStdString());
        ListGrid3->Invalidate();
    };

    connect(Edit3, &QLineEdit::textChanged, this, [this] { getalgewijzigd(Edit3, true); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { getalgewijzigd(Edit4, false); });
    // The filter catches the moment a field loses the focus, when its number is checked with a
    // message; textChanged checks silently.
    Edit3->installEventFilter(this);
    Edit4->installEventFilter(this);
    connect(LMDSpinEdit1, &TRVSpinEdit::valueChanged, this, [this] { aantalgewijzigd(); });
    // Follows the typing itself, so the label also reacts to a count that is still incomplete.
    connect(LMDSpinEdit1->invoerveld(), &QLineEdit::textEdited, this, [this] { aantalgewijzigd(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { zetknoppen(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        // The cell editor closes before the list is emptied, as it may still stand on a bound that
        // is about to go.
        ListGrid3->HideEditor();
        ListGrid3->editklaar = true;
        grenzen.Clear();
        ListGrid3->updategrid();
    });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(805); });
}

// The grid is a child widget and is destroyed by the base class, after the member grenzen is
// already gone. Clearing the pointer keeps it from reaching into a dead list.
Tontwerpindelingsform::~Tontwerpindelingsform() { ListGrid3->lijst = nullptr; }

bool Tontwerpindelingsform::vrijepaginaactief() const { return PageControl1->currentWidget() == TabSheet2; }

std::string Tontwerpindelingsform::geefintervaltekst() const
{
    // The :: is needed, because within the class this method hides the free function of the same
    // name.
    return indeling ? ::geefintervaltekst(*indeling) : std::string();
}

void Tontwerpindelingsform::aantalgewijzigd()
{
    if (vullen_ || !indeling)
        return;
    std::string waarom;
    const std::optional<int> n = telveldgetal(LMDSpinEdit1, aantalklassennaam, waarom);
    // A new count can bring another start and width, so both fields are written again. vullen_
    // keeps getalgewijzigd from reading those texts back into the division.
    if (n && zetaantalklassen(*indeling, *n)) {
        vullen_ = true;
        Edit3->setText(QString::fromStdString(indelingsgetaltekst(indeling->vast->start)));
        Edit4->setText(QString::fromStdString(indelingsgetaltekst(indeling->vast->breedte)));
        vullen_ = false;
    }
    // Also runs when the count could not be read, which clears the label.
    zetlabel13();
}

void Tontwerpindelingsform::zetlabel13()
{
    // While a field holds no number the bounds of the value before would
    // look current: none are shown until it reads.
    std::string waarom;
    if (!telveldgetal(LMDSpinEdit1, aantalklassennaam, waarom)) {
        Label13->clear();
        return;
    }
    for (const QLineEdit* e : {Edit3, Edit4}) {
        const std::string t = e->text().trimmed().toStdString();
        ext x = 0;
        std::string melding;
        // An empty field is allowed, as it stands for a missing value; only text that is no usable
        // number clears the label.
        if (!t.empty() && !(leesgetal(t, x, melding) && bruikbaar(x))) {
            Label13->clear();
            return;
        }
    }
    Label13->setText(QString::fromStdString(geefintervaltekst()));
}

void Tontwerpindelingsform::zetknoppen() { BitBtn1->setVisible(vrijepaginaactief()); }

// Must run after indeling is set and before the dialog is shown; without a division it does
// nothing. It can be called again, since it resets each control it depends on.
void Tontwerpindelingsform::prepareform()
{
    if (!indeling)
        return;
    const tvariabele* v = indeling->variabele;
    const bool waarnemingen = v && v->aantalwaarden >= 1;
    GroupBox3->setVisible(waarnemingen);
    if (waarnemingen) {
        Label5->setText(QStringLiteral("Aantal:  ") + QString::number(v->aantalwaarden));
        Label7->setText(QString::fromStdString("Minimum:  " + v->geefmintekst()));
        Label17->setText(QString::fromStdString("Maximum:  " + v->geefmaxtekst()));
    }
    vullen_ = true;
    zettelveld(LMDSpinEdit1, 2, 100, indeling->vast->klassen);
    Edit3->setText(QString::fromStdString(indelingsgetaltekst(indeling->vast->start)));
    Edit4->setText(QString::fromStdString(indelingsgetaltekst(indeling->vast->breedte)));
    vullen_ = false;
    // Closed first, because the next line fills the list anew under the grid.
    ListGrid3->HideEditor();
    vulvrijegrenzen(*indeling->vrij, grenzen);
    ListGrid3->updategrid();
    zetlabel13();
    const bool vrij = indeling->keuze == 1;
    // Made visible first, to undo an earlier hiding and so that the tab can be selected.
    PageControl1->setTabVisible(1, true);
    PageControl1->setCurrentIndex(vrij ? 1 : 0);
    // The profile can hide the free tab, but not for a division that is already free. With keuze 1
    // the tab stays even when selbol_vrijeindeling is false; with another keuze it then
    // disappears.
    if (!vrij && actiefprofiel && !actiefprofiel->selbol_vrijeindeling)
        PageControl1->setTabVisible(1, false);
    setWindowTitle(v ? QString::fromStdString("Ontwerp klassenindeling  " + v->naam)
                     : QStringLiteral("Ontwerp klassenindeling"));
    zetknoppen();
}

void Tontwerpindelingsform::getalgewijzigd(QLineEdit* edit, bool start)
{
    if (vullen_ || !indeling)
        return;
    const std::string t = edit->text().trimmed().toStdString();
    // A reference into the division, so the assignments below change it at once.
    ext& veld = start ? indeling->vast->start : indeling->vast->breedte;
    if (t.empty()) {
        veld = ontbrekend;
    } else {
        ext x = 0;
        std::string melding;
        // Text that does not read leaves the last good number in place. A width of 0 is accepted
        // here, since it may be the beginning of 0.5; controleeredit judges the sign later.
        if (leesgetal(t, x, melding) && bruikbaar(x))
            veld = x;
    }
    zetlabel13();
}

void Tontwerpindelingsform::weiger(QLineEdit* edit, const std::string& melding)
{
    // The focus change and the message box can both take the focus from a field. The flag makes
    // eventFilter ignore that, or a second check and message would follow.
    meldt_ = true;
    edit->setFocus();
    TaalMessageDlg(melding, "", mtWarning, mbOK);
    meldt_ = false;
}

// Checks one field with a message and stores its number; needs a division, which both routes to it
// test beforehand. An empty field is stored as missing and passes.
bool Tontwerpindelingsform::controleeredit(QLineEdit* edit, bool start)
{
    const std::string t = edit->text().trimmed().toStdString();
    ext& veld = start ? indeling->vast->start : indeling->vast->breedte;
    if (t.empty()) {
        veld = ontbrekend;
        zetlabel13();
        return true;
    }
    ext x = 0;
    std::string melding;
    if (!leesgetal(t, x, melding) || !bruikbaar(x)) {
        weiger(edit, melding.empty() ? t + " is geen correct getal" : melding);
        return false;
    }
    // Only the width has to be positive: 0 and -2 are refused, 0.5 passes. The beginning may be
    // zero or negative.
    if (!start && !(x > 0)) {
        weiger(edit, "De klassenbreedte moet groter zijn dan 0.");
        return false;
    }
    veld = x;
    zetlabel13();
    return true;
}

bool Tontwerpindelingsform::controleervelden()
{
    if (!controleeredit(Edit3, true) || !controleeredit(Edit4, false))
        return false;
    // The two values belong together: both filled or both empty passes, but a beginning of 10
    // without a width is refused, with the focus on the empty field.
    const bool start = !Edit3->text().trimmed().isEmpty(), breedte = !Edit4->text().trimmed().isEmpty();
    if (start && !breedte) {
        weiger(Edit4, "Vul een klassenbreedte in.");
        return false;
    }
    if (breedte && !start) {
        weiger(Edit3, "Vul een beginwaarde in.");
        return false;
    }
    return true;
}

bool Tontwerpindelingsform::eventFilter(QObject* o, QEvent* e)
{
    if ((o == Edit3 || o == Edit4) && e->type() == QEvent::FocusOut && indeling && !meldt_) {
        // Leaving for "Annuleren" discards the copy anyway, and OK checks itself: no message then.
        const QWidget* naar = QApplication::focusWidget();
        // The second field is checked only when the first passes, so one departure gives one
        // message at most. The rule that both must be filled waits for OK, because someone leaving
        // Edit3 has yet to reach Edit4.
        if (naar != CancelBtn && naar != OKBtn && isVisible())
            controleeredit(Edit3, true) && controleeredit(Edit4, false);
    }
    // The event goes on in either case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(o, e);
}

// Returning before QDialog::done keeps the dialog open, with the refused field ready for
// correction. Cancelling skips the checks and the takeover of the bounds.
void Tontwerpindelingsform::done(int r)
{
    if (r == QDialog::Accepted && indeling) {
        // The count matters to the classes of equal width only.
        if (!vrijepaginaactief() && !leestelveld(LMDSpinEdit1, aantalklassennaam))
            return;
        // Applies with the free tab in front as well, so a wrong number on the first tab also
        // holds up OK there.
        if (!controleervelden())
            return;
        // The open cell is closed before grenzen is read, so that its text is not left behind in
        // the editor.
        ListGrid3->sluitedit();
        neemvrijegrenzenover(grenzen, *indeling, vrijepaginaactief());
    }
    QDialog::done(r);
}

// Takes ownership of the copy. The result is null after cancelling, and the copy then perishes
// with the dialog, so the caller's own division is untouched.
std::unique_ptr<tindeling> ontwerpklassenindeling(QWidget* ouder, std::unique_ptr<tindeling> kopie,
                                                  bool meenemenverbergen)
{
    Tontwerpindelingsform f(ouder);
    f.indeling = std::move(kopie);
    if (meenemenverbergen)
        f.CheckBox1->hide();
    f.prepareform();
    if (f.exec() != QDialog::Accepted)
        return nullptr;
    // The explicit move is required: a member of a local object is not moved by itself on return.
    return std::move(f.indeling);
}

// Registers the dialog as a plain function, so the code that calls it needs no knowledge of the
// form class.
void koppelontwerpindeling() { zetindelingsontwerper(ontwerpklassenindeling); }
