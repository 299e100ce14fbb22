/*
 * Builds the two modal dialogs that design a variable and passes copies of its division through
 * the labels and class-interval dialogs. ontwerpmetdialogen picks the dialog, sets its fields and
 * calls prepareform before exec. From then on the widgets write straight into `variabele`, so
 * Cancel undoes nothing and the caller has to drop its copy. vullen_ marks the moments when code
 * rather than the user fills the widgets, and the handlers then write nothing back. On OK the
 * overridden done() checks the variable and keeps the dialog open by returning without calling
 * QDialog::done.
 */
#include "datasheet/ui/ontwerpvarform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <algorithm>

#include "core/help.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "datasheet/ontwerplabels.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/ontwerplabelsform.h"
#include "datasheet/ui/telveld.h"
#include "platform/rvspinedit.h"
#include "platform/getalspinbox.h"
#include "platform/taal.h"

namespace {

// The hook is a static inside the function, so it exists from the first call on, even when
// zetindelingsontwerper runs during start-up of another source file. It stays empty until that
// call, and ontwerpindeling tests for this.
tindelingsontwerper& indelingsontwerper()
{
    static tindelingsontwerper o;
    return o;
}

QString alsq(const std::string& s) { return QString::fromStdString(s); }

// Without an active profile both the integer and the multipoint type are offered. Clearing and
// filling the box emits currentIndexChanged, so callers set vullen_ first. The type code travels
// as item data, which gekozensoort reads back.
void vulsoorten(QComboBox* c, const tvariabele& v)
{
    const bool geheel = !actiefprofiel || actiefprofiel->selbol_integer;
    const bool multi = !actiefprofiel || actiefprofiel->selbol_multipunt;
    c->clear();
    for (const uint16_t s : aangebodensoorten(v, geheel, multi))
        c->addItem(alsq(soortnaam(s)), s);
    // findData gives -1 when the variable's type is not among those offered; the box then shows no
    // choice and the variable keeps its type.
    c->setCurrentIndex(c->findData(v.soort));
}

// The profile's setting is held within 0 to 18: a setting of 25 gives 18, and without a profile
// the limit is 12.
int grootstedecimalen() { return std::clamp(actiefprofiel ? actiefprofiel->algdecimaal : 12, 0, 18); }

// Two variables are skipped: `eigen`, the one being redesigned, and `zelf`, the copy under edit.
// The comparison goes through QString so that case is ignored for accented letters too: "Leeftijd"
// clashes with "leeftijd", and "É" with "é".
bool naambestaat(const tvarlist& lijst, const std::string& naam, const tvariabele* eigen, const tvariabele* zelf)
{
    const QString n = alsq(naam);
    for (const auto& w : lijst.items())
        if (w.get() != eigen && w.get() != zelf && alsq(w->naam).compare(n, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void zetindelingsontwerper(tindelingsontwerper o) { indelingsontwerper() = std::move(o); }

// Takes over `kopie` in either case. Null means Cancel or no dialog wired in; ontwerpindelingvan
// treats both as no change.
std::unique_ptr<tindeling> ontwerpindeling(QWidget* ouder, std::unique_ptr<tindeling> kopie, bool meenemenverbergen)
{
    if (!indelingsontwerper()) {
        meldcommandonietbeschikbaar("Klassenindeling");
        return nullptr;
    }
    return indelingsontwerper()(ouder, std::move(kopie), meenemenverbergen);
}

// The variable must have a division, since it is copied without a test. Cancel drops the copy
// together with the form and leaves v untouched.
bool ontwerplabelsvan(QWidget* ouder, tvariabele& v)
{
    Tontwerplabelsform f(ouder);
    f.variabele = &v;
    f.indeling = tindeling::Createkopie(*v.indeling);
    f.prepareform();
    if (f.exec() != QDialog::Accepted)
        return false;
    // Takes the variable pointer from the old division, so it has to happen before the move on the
    // next line destroys that division.
    f.indeling->variabele = v.indeling->variabele;
    v.indeling = std::move(f.indeling);
    return true;
}

bool ontwerpindelingvan(QWidget* ouder, tvariabele& v, bool meenemenverbergen)
{
    // These values are written into v itself before the dialog opens, so they stay there after
    // Cancel as well.
    if (const tvariabele* bron = v.origineel) {
        v.aantalwaarden = bron->aantalwaarden;
        v.minint = bron->minint;
        v.maxint = bron->maxint;
        v.minreal = bron->minreal;
        v.maxreal = bron->maxreal;
    }
    auto kopie = tindeling::Createkopie(*v.indeling);
    // The division may point to another variable than v. During the dialog the copy points to v,
    // so that the dialog sees the count and extremes just taken over; after OK the remembered
    // pointer is put back. Without that the stored division would keep pointing to v, which may be
    // a short-lived copy.
    tvariabele* eigenaar = v.indeling->variabele;
    kopie->variabele = &v;
    auto klaar = ontwerpindeling(ouder, std::move(kopie), meenemenverbergen);
    if (!klaar)
        return false;
    klaar->variabele = eigenaar;
    v.indeling = std::move(klaar);
    return true;
}

// ---- tvarontwerpdialoog ----

tvarontwerpdialoog::tvarontwerpdialoog(QWidget* ouder) : QDialog(ouder) {}

// Has to run before maakknoppen, which connects signals of these widgets. The box and the label
// get no parent here; they become the dialog's when the constructor puts them in its layout.
void tvarontwerpdialoog::maaksoortvelden()
{
    ComboBox1 = new QComboBox;
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    Label1 = new QLabel(QStringLiteral("Aantal decimalen"));
    SpinEdit1 = maaktelveld(this, 0, 10, 0);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
}

namespace {
constexpr const char* decimalennaam = "het aantal decimalen";
}

bool tvarontwerpdialoog::leesdecimalen()
{
    // The field is enabled only for a real variable. For other types whatever text is left in it
    // is not read and cannot block OK.
    if (!SpinEdit1->isEnabled() || !variabele)
        return true;
    const std::optional<int> n = leestelveld(SpinEdit1, decimalennaam);
    if (n)
        zetontwerpdecimalen(*variabele, *n);
    return n.has_value();
}

// Puts vullen_ back to its earlier value instead of false, because prepareform calls this halfway
// through its own filling. Only the display is limited: with `tot` 12 and a variable of 15
// decimals the field shows 12 and the variable keeps 15, until the field is edited or OK reads it.
// `tot` may not be negative, as std::clamp needs an ordered range.
void tvarontwerpdialoog::zetdecimalen(int tot, int waarde)
{
    const bool was = vullen_;
    vullen_ = true;
    zettelveld(SpinEdit1, 0, tot, std::clamp(waarde, 0, tot));
    vullen_ = was;
}

void tvarontwerpdialoog::maakknoppen(QVBoxLayout* l, const QString& indelingtekst, bool meenemenverbergen)
{
    auto* rij = new QHBoxLayout;
    Button1 = new QPushButton(indelingtekst);
    Button2 = new QPushButton(QStringLiteral("Labels"));
    rij->addWidget(Button1);
    rij->addWidget(Button2);
    rij->addStretch();
    l->addLayout(rij);
    l->addStretch();
    voegokannuleertoe(l, OKBtn, CancelBtn, &HelpBtn);

    // An index below 0 means the box was emptied or has no choice, and the type then stays as it
    // is. The type is stored before setbuttons, which reads it from the variable. Choosing a type
    // also enables OK, which may start disabled.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        if (!variabele || vullen_ || ComboBox1->currentIndex() < 0)
            return;
        variabele->soort = gekozensoort();
        setbuttons();
        OKBtn->setEnabled(true);
    });
    // Decimals that do not read leave the variable's as they were; OK says why.
    auto decimalen = [this] {
        std::string waarom;
        if (variabele && !vullen_)
            if (const std::optional<int> n = telveldgetal(SpinEdit1, decimalennaam, waarom))
                zetontwerpdecimalen(*variabele, *n);
    };
    connect(SpinEdit1, &TRVSpinEdit::valueChanged, this, decimalen);
    // textEdited fires for the user's typing but not for setText, so typed digits reach the
    // variable without waiting for valueChanged.
    connect(SpinEdit1->invoerveld(), &QLineEdit::textEdited, this, decimalen);
    // The result can be ignored: on OK the edited division is already in the variable. It stays
    // there even if this design dialog is cancelled afterwards.
    connect(Button1, &QPushButton::clicked, this, [this, meenemenverbergen] {
        if (variabele)
            ontwerpindelingvan(this, *variabele, meenemenverbergen);
    });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (variabele)
            ontwerplabelsvan(this, *variabele);
    });
    // accept() calls the virtual done() with Accepted, so the checks in the derived dialogs run
    // before anything closes.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { toonhelp(1700); });
}

// Gives 0 when nothing is chosen, the value that Tontwerpvarform::done refuses as a missing type.
uint16_t tvarontwerpdialoog::gekozensoort() const
{
    return ComboBox1->currentIndex() < 0 ? 0 : static_cast<uint16_t>(ComboBox1->currentData().toUInt());
}

// ---- Tontwerpvarform ----

Tontwerpvarform::Tontwerpvarform(QWidget* ouder) : tvarontwerpdialoog(ouder)
{
    setWindowTitle(QStringLiteral("Ontwerp variabele"));
    resize(402, 283);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    Label3 = new QLabel(QStringLiteral("Naam variabele"));
    Edit2 = new QLineEdit;
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit1 = new QLineEdit;
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The type box and decimals field must exist before they are added to the grid below.
    maaksoortvelden();
    g->addWidget(Label3, 0, 0);
    g->addWidget(Edit2, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Toelichting")), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Type variabele")), 2, 0);
    g->addWidget(ComboBox1, 2, 1);
    g->addWidget(Label1, 3, 0);
    g->addWidget(SpinEdit1, 3, 1, Qt::AlignLeft);
    g->setHorizontalSpacing(10);
    l->addLayout(g);
    maakknoppen(l, QStringLiteral("Klassenindeling"), true);

    // textChanged also fires on setText, so vullen_ keeps prepareform from writing its own filling
    // back. The name is stored here as typed, spaces included; done() trims it.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (variabele && !vullen_)
            variabele->naam = t.toStdString();
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (variabele && !vullen_)
            variabele->commentaar = t.toStdString();
    });
}

// Call this after `variabele` is set and before exec; without a variable it does nothing.
void Tontwerpvarform::prepareform()
{
    if (!variabele)
        return;
    vullen_ = true;
    vulsoorten(ComboBox1, *variabele);
    zetdecimalen(grootstedecimalen(), 0);
    // Works on the variable, not on the field; setbuttons at the end shows the resulting decimals.
    zetstartdecimalen(*variabele);
    Edit1->setText(alsq(variabele->commentaar));
    Edit2->setText(alsq(variabele->naam));
    // The reference for typegewijzigd: done() compares the type at OK with this one.
    beginsoort_ = variabele->soort;
    vullen_ = false;
    setbuttons();
}

// Runs at filling and after each change of type. Integer and real variables get classes,
// categorical and multipoint ones get labels, and only real ones get decimals. With no variable
// the type counts as 0, which disables them all.
void Tontwerpvarform::setbuttons()
{
    const uint16_t s = variabele ? variabele->soort : 0;
    Button1->setEnabled(s == soortgeheel || s == soortreal);
    Button2->setEnabled(s == soortcategorie || s == soortmultipunt);
    SpinEdit1->setEnabled(s == soortreal);
    Label1->setEnabled(s == soortreal);
    if (variabele)
        zetdecimalen(grootstedecimalen(), variabele->decimalen);
}

// Follows the same route as the click handler in maakknoppen; the fixed true matches what the
// constructor passes there.
void Tontwerpvarform::Button1Click()
{
    if (variabele)
        ontwerpindelingvan(this, *variabele, true);
}

void Tontwerpvarform::Button2Click()
{
    if (variabele)
        ontwerplabelsvan(this, *variabele);
}

// Cancel skips the checks. On OK the first check that fails gives the message and the dialog stays
// open. typegewijzigd is set before the name checks, so it counts only once exec has returned
// Accepted.
void Tontwerpvarform::done(int r)
{
    if (r == QDialog::Accepted && variabele) {
        if (!leesdecimalen())
            return;
        typegewijzigd = variabele->soort != beginsoort_;
        std::string melding;
        // Read from the field and trimmed, so " leeftijd " is compared and stored as "leeftijd",
        // and a name of spaces alone counts as empty.
        const std::string naam = Edit2->text().trimmed().toStdString();
        // A variable without a name, or with another's, cannot be told apart in formulas.
        if (naam.empty())
            melding = "De variabele heeft geen naam.";
        else if (controleernaam && varlijst && naambestaat(*varlijst, naam, eigen, variabele))
            melding = "Variabele met deze naam bestaat al!";
        else if (variabele->soort == 0)
            melding = "Kies het type van de variabele.";
        // The trimmed name goes in before controleer, so that the design is checked with the name
        // it will keep. It stays in the variable even when that check fails.
        if (melding.empty()) {
            variabele->naam = naam;
            std::string ontwerp;
            if (!variabele->controleer(ontwerp))
                melding = ontwerp.empty() ? "Het ontwerp van de variabele is niet in orde." : ontwerp;
        }
        if (!melding.empty()) {
            TaalMessageDlg(melding, "", mtWarning, mbOK);
            return;
        }
    }
    QDialog::done(r);
}

// ---- Tnieuwvarsform ----

Tnieuwvarsform::Tnieuwvarsform(QWidget* ouder) : tvarontwerpdialoog(ouder)
{
    setWindowTitle(QStringLiteral("Ontwerp variabelen"));
    resize(336, 275);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    maaksoortvelden();
    Label2 = new QLabel;
    Label2->setWordWrap(true);
    g->addWidget(new QLabel(QStringLiteral("Type variabele")), 0, 0);
    g->addWidget(ComboBox1, 0, 1);
    g->addWidget(Label1, 1, 0);
    g->addWidget(SpinEdit1, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Namen variabelen")), 2, 0, Qt::AlignTop);
    g->addWidget(Label2, 2, 1);
    l->addLayout(g);
    maakknoppen(l, QStringLiteral("Indeling"), false);
    // OK stays disabled until prepareform finds a type or the user chooses one. OKBtn exists only
    // after maakknoppen.
    OKBtn->setEnabled(false);
}

void Tnieuwvarsform::prepareform()
{
    if (!variabele)
        return;
    vullen_ = true;
    vulsoorten(ComboBox1, *variabele);
    beginsoort_ = variabele->soort;
    vullen_ = false;
    // A type that is not offered leaves the index at -1, so OK then waits for a choice.
    OKBtn->setEnabled(ComboBox1->currentIndex() >= 0);
    setbuttons();
}

// Differs from Tontwerpvarform in two ways: an integer variable can have labels as well as
// classes, and the decimals stop at a fixed 10 instead of the profile's limit.
void Tnieuwvarsform::setbuttons()
{
    const uint16_t s = variabele ? variabele->soort : 0;
    Button1->setEnabled(s == soortgeheel || s == soortreal);
    Button2->setEnabled(s == soortcategorie || s == soortmultipunt || s == soortgeheel);
    SpinEdit1->setEnabled(s == soortreal);
    Label1->setEnabled(s == soortreal);
    if (variabele)
        zetdecimalen(10, variabele->geefdecimalen());
}

// There is no name check here, since this dialog only displays the names. An empty message from
// controleer is replaced by a general one.
void Tnieuwvarsform::done(int r)
{
    if (r == QDialog::Accepted && variabele) {
        if (!leesdecimalen())
            return;
        typegewijzigd = variabele->soort != beginsoort_;
        std::string melding;
        if (!variabele->controleer(melding)) {
            TaalMessageDlg(melding.empty() ? "Het ontwerp van de variabelen is niet in orde." : melding, "", mtWarning,
                           mbOK);
            return;
        }
    }
    QDialog::done(r);
}

// True means OK. Edits are in `kopie` either way, so after false the caller must not use it as the
// design.
bool ontwerpmetdialogen(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag)
{
    if (!vraag.nieuwenamen.empty()) {
        Tnieuwvarsform f(ouder);
        if (!vraag.caption.empty())
            f.setWindowTitle(alsq(vraag.caption));
        f.Label2->setText(alsq(vraag.nieuwenamen));
        f.Button1->setVisible(!vraag.zorovuze);
        f.variabele = &kopie;
        f.prepareform();
        return f.exec() == QDialog::Accepted;
    }
    Tontwerpvarform f(ouder);
    if (!vraag.caption.empty())
        f.setWindowTitle(alsq(vraag.caption));
    f.Button1->setVisible(!vraag.zorovuze);
    f.variabele = &kopie;
    f.varlijst = vraag.lijst;
    // The name check needs a list to compare with. The variable being redesigned is in `eigen`, so
    // keeping its own name is no clash.
    f.controleernaam = vraag.lijst != nullptr;
    f.eigen = vraag.bron;
    f.prepareform();
    // Comes after prepareform, which fills in the type. With `okaan` false only choosing another
    // type enables OK; editing the name or comment does not.
    f.OKBtn->setEnabled(vraag.okaan && kopie.soort != 0);
    return f.exec() == QDialog::Accepted;
}
