/*
 * Converts the texts of a variable in three ways, one tab page each: to day numbers, to labels, or
 * to the result of a search. prepareform fills the lists from the data set, the choices land in
 * the bron and doel pointers, bijwerken turns each OK on once its page is complete, and the
 * afsluiten methods do the conversion and close. The variable pointers are not owned and go stale
 * when a new target restructures the data set, so Button1Click finds them again by position. The
 * caller sets `setup` before calling prepareform.
 */
#include "datasheet/ui/datumformuleform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

#include "core/help.h"
#include "core/setup.h"
#include "datasheet/datumtekst.h"
#include "datasheet/toonlijst.h"
#include "datasheet/ui/dialoogdelen.h"
#include "datasheet/ui/ontwerpvarform.h"

namespace {

constexpr const char* datumnieuw = "<Nieuwe variabele>";

// The pointer is stored as void* and must be read back as such, which uititem does. A null pointer
// marks the "<Nieuwe variabele>" item.
QVariant alsitem(tvariabele* v) { return QVariant::fromValue(static_cast<void*>(v)); }
tvariabele* uititem(const QComboBox* c)
{
    // Null means either that nothing is chosen or that "<Nieuwe variabele>" is; the caller tells
    // them apart by the current index.
    return c->currentIndex() < 0 ? nullptr : static_cast<tvariabele*>(c->currentData().value<void*>());
}

// A field of a page under its caption; a field without one spans the row.
struct tpaginaveld {
    const char* bijschrift;
    QWidget* veld;
};

// A page of `tabs` under `tab`: its bold title, its fields, and its buttons
// (Help, Cancel and a new OK in `ok`).
void voegpaginatoe(QTabWidget* tabs, const char* tab, const char* titel, std::initializer_list<tpaginaveld> velden,
                   QPushButton*& ok, QDialog* d)
{
    auto* p = new QWidget;
    auto* l = new QVBoxLayout(p);
    l->addWidget(vetlabel(QString::fromUtf8(titel)));
    auto* f = new QFormLayout;
    l->addLayout(f);
    for (const tpaginaveld& v : velden)
        if (v.bijschrift)
            f->addRow(QString::fromUtf8(v.bijschrift), v.veld);
        else
            f->addRow(v.veld);
    l->addStretch();
    // `ok` is a reference to the caller's member: the button is made here but connected by the
    // constructor, because each page closes in its own way.
    ok = new QPushButton(QStringLiteral("OK"));
    auto* r = new QHBoxLayout;
    auto* help = new QPushButton(QStringLiteral("Help"));
    auto* annuleren = new QPushButton(QStringLiteral("&Annuleren"));
    r->addWidget(help);
    r->addStretch();
    r->addWidget(annuleren);
    r->addWidget(ok);
    QObject::connect(help, &QPushButton::clicked, d, [] { toonhelp(325); });
    QObject::connect(annuleren, &QPushButton::clicked, d, &QDialog::reject);
    l->addLayout(r);
    tabs->addTab(p, QString::fromUtf8(tab));
}

} // namespace

Tdatumformuleform::Tdatumformuleform(QWidget* ouder) : QDialog(ouder)
{
    setWindowTitle(QStringLiteral("Omzetten tekst"));
    auto* l = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    l->addWidget(PageControl1);

    ComboBox1 = new QComboBox;
    ComboBox2 = new QComboBox;
    for (const char* n : datumformaatnamen)
        ComboBox2->addItem(QString::fromLatin1(n));
    // Adding the first name makes it current; -1 undoes that, so the user has to pick a format
    // before OK comes on.
    ComboBox2->setCurrentIndex(-1);
    DateTimePicker1 = new QDateEdit(QDate::currentDate());
    DateTimePicker1->setDisplayFormat(QStringLiteral("dddd d MMMM yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    ComboBox3 = new QComboBox;
    voegpaginatoe(PageControl1, "Datum naar getal", "Omzetten van datums naar aantal dagen",
                  {{"Datum variabele", ComboBox1},
                   {"Formaat", ComboBox2},
                   {"Aantal dagen sinds", DateTimePicker1},
                   {"Doel", ComboBox3}},
                  OKBtn, this);

    ComboBox4 = new QComboBox;
    ComboBox5 = new QComboBox;
    voegpaginatoe(PageControl1, "Tekst naar labels", "Omzetten van tekst naar labels",
                  {{"Tekst variabele", ComboBox4}, {"Doel labelvariabele", ComboBox5}}, okbtn2, this);

    ComboBox6 = new QComboBox;
    Edit1 = new QLineEdit;
    ComboBox7 = new QComboBox;
    CheckBox1 = new QCheckBox(QStringLiteral("Identieke hoofdletters en kleine letters"));
    voegpaginatoe(PageControl1, "Tekst vinden", "Tekst vinden",
                  {{"Tekst", Edit1}, {"in", ComboBox6}, {"Doel", ComboBox7}, {nullptr, CheckBox1}}, okbtn3, this);
    resize(460, 300);

    // One handler serves the three source lists: `plek` is the address of the member that belongs
    // to the list. While prepareform refills, clear and addItem change the index too; without the
    // test on vullen_ they would overwrite the remembered source before it can be restored.
    auto bron = [this](QComboBox* c, tvariabele** plek) {
        connect(c, &QComboBox::currentIndexChanged, this, [this, c, plek] {
            if (vullen_)
                return;
            *plek = uititem(c);
            bijwerken();
        });
    };
    bron(ComboBox1, &bron1);
    bron(ComboBox4, &bron2);
    bron(ComboBox6, &bron3);
    // `activated` comes only from the user's own choice, also when the same item is chosen again.
    // So filling the lists never opens the design dialog, and "<Nieuwe variabele>" can be chosen
    // twice in a row.
    connect(ComboBox3, &QComboBox::activated, this, [this] { doelgekozen(1); });
    connect(ComboBox5, &QComboBox::activated, this, [this] { doelgekozen(2); });
    connect(ComboBox7, &QComboBox::activated, this, [this] { doelgekozen(3); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { bijwerken(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { bijwerken(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { afsluiten1(); });
    connect(okbtn2, &QPushButton::clicked, this, [this] { afsluiten2(); });
    connect(okbtn3, &QPushButton::clicked, this, [this] { afsluiten3(); });
}

// Rebuilds the six variable lists and restores the earlier choices. It can be called repeatedly,
// and must be called after a restructuring, because the items hold pointers to the variables. The
// format list is left alone, so its choice survives.
void Tdatumformuleform::prepareform()
{
    if (!setup)
        return;
    vullen_ = true;
    for (QComboBox* c : {ComboBox1, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7})
        c->clear();
    // The new-variable item comes first, at index 0, in the target lists only; a source has to
    // exist already.
    for (QComboBox* c : {ComboBox3, ComboBox5, ComboBox7})
        c->addItem(QString::fromLatin1(datumnieuw), alsitem(nullptr));
    for (const auto& vp : setup->variabelen->items()) {
        tvariabele* v = vp.get();
        const QString n = QString::fromStdString(v->naam);
        if (v->soort == soorttekst)
            for (QComboBox* c : {ComboBox1, ComboBox4, ComboBox6})
                c->addItem(n, alsitem(v));
        // One variable can be offered on several pages: a soortgeheel variable is a target for
        // dates and for the search, a soortcategorie variable for labels and the search, and for
        // dates only when alleenregel is set.
        if (v->soort == soortreal || v->soort == soortgeheel || (alleenregel && v->soort == soortcategorie))
            ComboBox3->addItem(n, alsitem(v));
        if (v->soort == soortcategorie)
            ComboBox5->addItem(n, alsitem(v));
        if (v->soort == soortgeheel || v->soort == soortcategorie)
            ComboBox7->addItem(n, alsitem(v));
    }
    // What was chosen before and is still there stays chosen.
    const std::pair<QComboBox*, tvariabele**> keuzes[] = {{ComboBox1, &bron1}, {ComboBox3, &doel1}, {ComboBox4, &bron2},
                                                          {ComboBox5, &doel2}, {ComboBox6, &bron3}, {ComboBox7, &doel3}};
    for (const auto& [c, plek] : keuzes) {
        // The remembered pointer is only compared with the item data, not followed. A variable
        // that is no longer offered gives -1, which blanks the list and clears the member with it.
        const int i = *plek ? c->findData(alsitem(*plek)) : -1;
        c->setCurrentIndex(i);
        if (i < 0)
            *plek = nullptr;
    }
    vullen_ = false;
    if (alleenregel) {
        // The page numbers follow the order of the voegpaginatoe calls in the constructor: 1 is
        // the label page, 2 the search page.
        PageControl1->setTabVisible(1, false);
        PageControl1->setTabVisible(2, false);
    }
    bijwerken();
}

// The conditions are the same as those at the top of the afsluiten methods; change them together.
void Tdatumformuleform::bijwerken()
{
    OKBtn->setEnabled(bron1 && doel1 && ComboBox2->currentIndex() >= 0);
    okbtn2->setEnabled(bron2 && doel2);
    okbtn3->setEnabled(bron3 && doel3 && !Edit1->text().isEmpty());
}

void Tdatumformuleform::doelgekozen(int tag)
{
    QComboBox* lijst = tag == 1 ? ComboBox3 : tag == 2 ? ComboBox5 : ComboBox7;
    tvariabele* v = uititem(lijst);
    // A null variable at a valid index is the "<Nieuwe variabele>" item. Button1Click then sets
    // the target itself, so nothing is stored here.
    if (!v && lijst->currentIndex() >= 0) {
        Button1Click(tag);
        return;
    }
    (tag == 1 ? doel1 : tag == 2 ? doel2 : doel3) = v;
    bijwerken();
}

// Designs a new target, adds it to the data set and chooses it on the page of `tag`. The order
// matters: positions are noted before the restructuring, pointers are looked up after it, and the
// lists are refilled last.
void Tdatumformuleform::Button1Click(int tag)
{
    if (!setup)
        return;
    auto nieuw = nieuwtekstdoel(tag);
    tontwerpvraag vraag;
    vraag.caption = "Ontwerpen van nieuwe variabele";
    vraag.lijst = setup->variabelen.get();
    if (!ontwerpmetdialogen(this, *nieuw, vraag)) {
        // The target pointer has not been touched yet, so refilling moves the list from "<Nieuwe
        // variabele>" back to the earlier target.
        prepareform();
        return;
    }
    // The chosen variables by position: a restructuring replaces every object.
    tvariabele** plekken[] = {&bron1, &doel1, &bron2, &doel2, &bron3, &doel3};
    int posities[6];
    // -1 stands for no choice. The new variable ends up last, so earlier positions keep their
    // meaning: a source at position 2 is again Items(2) afterwards, though it is another object.
    for (int i = 0; i < 6; ++i)
        posities[i] = *plekken[i] ? setup->variabelen->IndexOf(*plekken[i]) : -1;
    // From here until the loop below has run, the six pointers may refer to objects that are gone
    // and must not be followed.
    setup->vervangvariabele(nullptr, std::move(nieuw), -2);
    if (naherstructureren)
        naherstructureren();
    for (int i = 0; i < 6; ++i)
        *plekken[i] = posities[i] >= 0 ? setup->variabelen->Items(posities[i]) : nullptr;
    // The design dialog lets the user change the kind, so the new variable may not suit this page.
    // It then stays in the data set, but the page is left without a target.
    tvariabele* v = setup->variabelen->Last();
    // Puts it at the end of the shown order: with four variables before, it gets position 5.
    zettoonpositie(*v, static_cast<int16_t>(setup->variabelen->Count()));
    (tag == 1 ? doel1 : tag == 2 ? doel2 : doel3) = pastalsdoel(tag, *v) ? v : nullptr;
    prepareform();
}

// Counts from day 0 on 30-12-1899, so a start date of 1-1-1900 gives 2.
int32_t Tdatumformuleform::startdag() const
{
    const QDate d = DateTimePicker1->date();
    int32_t dag = 0;
    startdagvan(d.year(), d.month(), d.day(), dag);
    return dag;
}

// Without a choice the index is -1, which becomes 0, the first format. afsluiten1 therefore tests
// the list itself and not this result.
int Tdatumformuleform::formaat() const { return std::max(0, ComboBox2->currentIndex()); }

void Tdatumformuleform::afsluiten1()
{
    if (!setup || !bron1 || !doel1 || ComboBox2->currentIndex() < 0)
        return;
    // With alleenregel set the data stays as it is; the caller reads the source, target, format
    // and start day from the form after it closes.
    if (!alleenregel)
        datumnaardagen(*setup, *bron1, *doel1, formaat(), startdag());
    accept();
}

void Tdatumformuleform::afsluiten2()
{
    if (!setup || !bron2 || !doel2)
        return;
    tekstnaarlabels(*setup, *bron2, *doel2);
    accept();
}

void Tdatumformuleform::afsluiten3()
{
    if (!setup || !bron3 || !doel3 || Edit1->text().isEmpty())
        return;
    tekstvinden(*setup, *bron3, *doel3, Edit1->text().toStdString(), CheckBox1->isChecked());
    accept();
}
