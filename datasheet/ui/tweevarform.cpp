/*
 * Lets the user put one candidate from a list into each of two roles and hands the pair back in
 * two public pointers. A caller sets modus, fills the list with vul, may give its own pair with
 * zetpaar, and reads the pointers once the dialog has closed. Hiding the dialog reduces the list
 * and the pair to names plus the data set's file name; the next vul or show looks those names up
 * again. Changes to a role end in ververs, which drops pointers that are not in the current data
 * set and sets the labels and the OK button.
 */
#include "datasheet/ui/tweevarform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/help.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/gedeeldvenster.h"
#include "datasheet/ui/knoppenrij.h"
#include "datasheet/ui/lijstverplaatsen.h"
#include "platform/beep.h"

namespace {

struct ttweevarmodus {
    const char* caption;
    const char* rol1;
    const char* rol2;
    int help;
};

// The row order gives modus its meaning: zetmodus reads row modus - 1, so modus 3 takes the third
// row, "Tijdreeks". An added row also needs the upper bound of 5 in zetmodus raised.
constexpr ttweevarmodus tweevarmodi[] = {
    {"Kruistabel", "Rijvariabele", "Kolomvariabele", 930},
    {"Puntenwolk", "Horizontale variabele", "Verticale variabele", 1360},
    {"Tijdreeks", "Tijd-variabele", "Verticale variabele", 1620},
    {"Paarsgewijze verschillen (t-toets+)", "Variabele 1", "Variabele 2", 1300},
    {"Kendall's tau en Spearman's rho", "Variabele 1", "Variabele 2", 900},
};

// The height is fixed at one text line plus 8 pixels and wrapping is off, so a long name cannot
// make the box grow.
QLabel* naamvak()
{
    QLabel* l = maakwitlabel();
    l->setWordWrap(false);
    l->setFixedHeight(l->fontMetrics().lineSpacing() + 8);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

bool inhuidigesetup(const tvariabele* v) { return v && huidigesetup && huidigesetup->variabelen->IndexOf(v) >= 0; }

// v refers to the form's own pointer, so a variable that is not in the current data set is not
// just shown as unknown but really removed from its role.
void toonrol(tvariabele*& v, QLabel* naam, QLabel* opmerking)
{
    // This test has to come before the name is read, since a pointer left over from a replaced
    // data set must not be followed.
    if (!inhuidigesetup(v))
        v = nullptr;
    if (v) {
        naam->setText(QString::fromStdString(v->naam));
        opmerking->setText(QString::fromStdString(v->geefcommentaar()));
        opmerking->show();
    } else {
        naam->setText(QStringLiteral("<onbekend>"));
        opmerking->hide();
    }
}

} // namespace

Ttweevarform::Ttweevarform(QWidget* ouder) : QDialog(ouder)
{
    setObjectName(QStringLiteral("tweevarform"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
    auto* raster = new QGridLayout(this);
    Label5 = new QLabel(QStringLiteral("Variabelen"));
    ListBox1 = new QListWidget;
    ListBox1->setMinimumSize(200, 260);
    Label8 = new QLabel;
    Label8->setWordWrap(true);
    Label8->setFixedHeight(3 * Label8->fontMetrics().lineSpacing());
    Label8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    raster->addWidget(Label5, 0, 0);
    raster->addWidget(ListBox1, 1, 0, 2, 1);
    raster->addWidget(Label8, 3, 0);

    // Builds the block of one role and stores the new widgets in the form's fields through the
    // references, so the two calls below differ only in fields and grid row. The rows 1 and 2
    // match the two rows that the list spans in column 0.
    auto rol = [&](QLabel*& titel, QPushButton*& knop, QLabel*& naam, QLabel*& opmerking, int rij) {
        titel = vetlabel();
        knop = maakpijlknop(">");
        naam = naamvak();
        naam->setMinimumWidth(220);
        opmerking = new QLabel;
        opmerking->setWordWrap(true);
        opmerking->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* vak = new QVBoxLayout;
        vak->addWidget(titel);
        auto* regel = new QHBoxLayout;
        regel->addWidget(knop);
        regel->addWidget(naam, 1);
        vak->addLayout(regel);
        vak->addWidget(opmerking);
        vak->addStretch();
        raster->addLayout(vak, rij, 1);
    };
    rol(Label6, IncludeBtn, Label1, Label2, 1);
    rol(Label7, SpeedButton2, Label3, Label4, 2);

    QHBoxLayout* knoppen = knoppenrij({{HelpBtn, "Help"}}, {{OKBtn, "OK"}, {CancelBtn, "Annuleren"}});
    OKBtn->setDefault(true);
    raster->addLayout(knoppen, 4, 0, 1, 2);
    raster->setColumnStretch(0, 1);
    raster->setColumnStretch(1, 1);

    connect(IncludeBtn, &QPushButton::clicked, this, [this] { IncludeBtnClick(); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    // A single click only shows the candidate's comment; the roles change through the arrow
    // buttons or a double click.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const auto* v = static_cast<const tvariabele*>(keuzeobject(item));
        Label8->setText(v ? QString::fromStdString(v->geefcommentaar()) : QString());
    });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { toonhelp(HelpContext); });
    zetmodus();
    ververs();
}

// The last pair is already looked up here, so a caller can still replace it before the dialog is
// shown. Clearing lijstgesloten makes showEvent keep this new list instead of rebuilding the
// previous one.
void Ttweevarform::vul(const tkeuzelijst& kandidaten)
{
    neempaarterug();
    lijstgesloten = false;
    const QSignalBlocker stil(ListBox1);
    ListBox1->clear();
    for (const tkeuze& k : kandidaten)
        ListBox1->addItem(maakkeuzeitem(k.naam, k.variabele));
}

// Clearing paargesloten keeps vul and showEvent from overwriting this pair with the remembered
// names, so zetpaar may be called before or after vul. A null leaves that role empty.
void Ttweevarform::zetpaar(tvariabele* v1, tvariabele* v2)
{
    variabele1 = v1;
    variabele2 = v2;
    paargesloten = false;
}

void Ttweevarform::neempaarterug()
{
    // The pointers of the closed use may be freed, their addresses reused.
    if (!paargesloten)
        return;
    // With the flag cleared, a second call does nothing: when showEvent follows vul, the pair set
    // in between stays as it is.
    paargesloten = false;
    variabele1 = kiezervariabeleopnaam(naam1, bestandsnaam);
    variabele2 = kiezervariabeleopnaam(naam2, bestandsnaam);
}

// The pair's names are read through the pointers, so both variables must still exist at this
// moment. The pointers themselves are left alone for the caller to read after closing. Call it
// once per use: on an already emptied list it would replace the kept candidate names with none.
void Ttweevarform::leeg()
{
    kandidaatnamen.clear();
    for (int i = 0; i < ListBox1->count(); ++i)
        kandidaatnamen.push_back(ListBox1->item(i)->text().toStdString());
    naam1 = variabele1 ? variabele1->naam : std::string();
    naam2 = variabele2 ? variabele2->naam : std::string();
    bestandsnaam = huidigesetup ? huidigesetup->bestandsnaam : std::string();
    lijstgesloten = paargesloten = true;
    const QSignalBlocker stil(ListBox1);
    ListBox1->clear();
    Label8->clear();
}

void Ttweevarform::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // A hide that comes from the window system, such as minimising, is spontaneous and keeps the
    // list; only a hide by the program ends the use.
    if (!e->spontaneous())
        leeg();
}

void Ttweevarform::zetmodus()
{
    // A value outside 1 to 5, such as the initial 0, leaves captions and help context as they were
    // and never reaches the table.
    if (modus < 1 || modus > 5)
        return;
    const ttweevarmodus& m = tweevarmodi[modus - 1];
    setWindowTitle(QString::fromUtf8(m.caption));
    Label6->setText(QString::fromUtf8(m.rol1));
    Label7->setText(QString::fromUtf8(m.rol2));
    HelpContext = m.help;
}

void Ttweevarform::ververs()
{
    toonrol(variabele1, Label1, Label2);
    toonrol(variabele2, Label3, Label4);
    // Must follow both toonrol calls, as they may have set a pointer to null.
    OKBtn->setEnabled(variabele1 && variabele2);
}

namespace {
tvariabele* gekozenkandidaat(QListWidget* lijst)
{
    QListWidgetItem* item = lijst->currentItem();
    // A list can have a current item that is not selected; that counts as no choice, and the
    // callers then do nothing.
    return item && item->isSelected() ? static_cast<tvariabele*>(keuzeobject(item)) : nullptr;
}
} // namespace

// The arrow buttons overwrite a role that is already filled, where a double click only fills empty
// ones.
void Ttweevarform::IncludeBtnClick()
{
    if (tvariabele* v = gekozenkandidaat(ListBox1)) {
        variabele1 = v;
        ververs();
    }
}

void Ttweevarform::SpeedButton2Click()
{
    if (tvariabele* v = gekozenkandidaat(ListBox1)) {
        variabele2 = v;
        ververs();
    }
}

// Fills the first empty role. With both empty, a double click on A puts it in role 1, a second one
// on A is ignored, one on B fills role 2, and a further one only beeps.
void Ttweevarform::ListBox1DblClick()
{
    tvariabele* v = gekozenkandidaat(ListBox1);
    if (!v)
        return;
    // Frees roles whose variable has left the data set, so that the tests below see them as empty.
    ververs();
    if (!variabele1) {
        variabele1 = v;
    } else if (!variabele2) {
        if (v == variabele1)
            return;
        variabele2 = v;
    } else {
        systeembeep();
        return;
    }
    ververs();
}

void Ttweevarform::OKBtnClick()
{
    // Done before accept, so the caller receives variables for which bepaalextremen has already
    // run.
    if (huidigesetup) {
        if (variabele1)
            huidigesetup->bepaalextremen(*variabele1);
        if (variabele2)
            huidigesetup->bepaalextremen(*variabele2);
    }
    accept();
}

// Also runs when a minimised dialog comes back; both flags are then false, so the list and the
// pair stay as they were. ververs comes last because it shows the pointers that the lookup
// produced.
void Ttweevarform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    neempaarterug();
    if (lijstgesloten) {
        // Reopened on the last list: its names, in the variables of now.
        lijstgesloten = false;
        const QSignalBlocker stil(ListBox1);
        for (const std::string& naam : kandidaatnamen)
            if (tvariabele* v = kiezervariabeleopnaam(naam, bestandsnaam))
                ListBox1->addItem(maakkeuzeitem(v->naam, v));
    }
    Label8->clear();
    zetmodus();
    ververs();
}

Ttweevarform& tweevarform() { return gedeeldvenster<Ttweevarform>(); }
