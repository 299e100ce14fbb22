// The survey designer and runner windows, driven as a teacher and two
// respondents would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextTable>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "core/fileio.h"
#include "core/numbertext.h"
#include "core/vars.h"
#include "output/ui/bestandsdialogen.h"
#include "output/ui/richviewform.h"
#include "shell/base/startdocument.h"
#include "platform/richtext/eigenformaat.h"
#include "platform/richtext/ui/richview.h"
#include "survey/designer/keuzetabellen.h"
#include "survey/designer/maakenquete.h"
#include "survey/document/antwoorditems.h"
#include "survey/runner/enqsessie.h"
#include "survey/ui/bewerkcontrolform.h"
#include "survey/ui/enqboom.h"
#include "survey/ui/enqmaakform.h"
#include "survey/ui/enqtoonform.h"
#include "survey/ui/enquetekoppeling.h"
#include "survey/ui/insertmcform.h"
#include "tests/bestandsbytes.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/survey/enquetehulp.h"

using namespace enq;

namespace {

// Answers file dialogs with one name for as long as it lives; returning true means the user chose
// it. Opening and saving get the same answer. The destructor clears the handler and doesn't put an
// earlier one back, so a cancelling handler set before it is gone afterwards.
struct tvensterbestand {
    explicit tvensterbestand(std::string naam)
    {
        zetbestandsantwoord([naam](tbestandsdialoog& d) {
            d.FileName = naam;
            return true;
        });
    }
    ~tvensterbestand() { zetbestandsantwoord(nullptr); }
};

// The current survey for one test, and none afterwards.
struct thuidige {
    // Ownership moves to the global huidigeenquete, which the windows work on. Null is allowed and
    // stands for a program without an open survey. Declare it before the window, so that the
    // window is destroyed while its survey still exists.
    explicit thuidige(std::unique_ptr<tenquete> e) { huidigeenquete = std::move(e); }
    ~thuidige() { huidigeenquete.reset(); }
};

// Gives the first item of that name in items() order, or null. Names can occur twice, and callers
// here use the result without a check, so they ask for names that tenquete::maaknieuw supplies.
tquestion* vensteritem(tenquete& e, const std::string& naam)
{
    for (tquestion* q : e.items())
        if (q->naam == naam)
            return q;
    return nullptr;
}

// The default new survey with answers on "Vraag 1" (variables 0 naam,
// required; 1 leeftijd, whole; 2 lengte, decimal; 3 klas, list; 4 bril,
// check box; 5 cijfer, slider; 6 opmerking, memo) and "Vraag 2" (7 vervoer,
// a required radio table; 8 sport, a check table; 9 and 10 a grid's rows).
std::unique_ptr<tenquete> vensterenquete()
{
    auto e = tenquete::maaknieuw();
    enqhulp::tpagina een;
    auto regel = [&een](const char* tekst) {
        een.c.insertBlock();
        een.tekst(QString::fromUtf8(tekst));
    };
    een.tekst("Naam: ");
    // The digit before the underscore tells a required answer (1) from an optional one (2). In the
    // edits' marks the ending gives the kind: 20 takes text, 21 a whole number, 22 a decimal.
    een.control(tobjectsoort::enqedit, "1_naam%1%1%2%20");
    regel("Leeftijd: ");
    een.control(tobjectsoort::edit, "2_leeftijd%1%1%2%21");
    regel("Lengte in meter: ");
    een.control(tobjectsoort::edit, "2_lengte%1%1%2%22");
    regel("Klas: ");
    een.control(tobjectsoort::enqcombobox, "2_klas%1%1", [](tdocumentobject& o) { o.items = {"4", "5", "6"}; });
    regel("Draag je een bril? ");
    een.control(tobjectsoort::checkbox, "2_bril%1%1");
    regel("Welk cijfer geef je de school? ");
    een.control(tobjectsoort::enqtrackbar, "2_cijfer%1%1", [](tdocumentobject& o) {
        o.minimum = 1;
        o.maximum = 10;
        o.stand = 5;
        o.breedte = 200;
        o.hoogte = 30;
    });
    regel("Opmerkingen:");
    een.c.insertBlock();
    een.control(tobjectsoort::memo, "2_opmerking%1%1", [](tdocumentobject& o) {
        o.breedte = 360;
        o.hoogte = 54;
    });
    vensteritem(*e, "Vraag 1")->pagina.inhoud = een.bytes();
    enqhulp::tpagina twee;
    twee.tabel({{celradio}, {celradio}, {celradio}}, {{"fiets"}, {"bus"}, {"auto"}}, "1_vervoer%1%1");
    twee.tabel({{celcheck, celcheck, celcheck}}, {{"voetbal", "hockey", "tennis"}}, "2_sport%1%1");
    // Each row of celrang cells becomes a variable, and the column ticked gives its value, so this
    // grid adds two variables with the values 1 and 2.
    twee.tabel({{-1, celnormaal, celnormaal}, {-1, celrang, celrang}, {-1, celrang, celrang}},
               {{"", "1", "2"}, {"Item 1"}, {"Item 2"}}, "2_");
    vensteritem(*e, "Vraag 2")->pagina.inhoud = twee.bytes();
    // Cleared so that a test can tell that the runner itself set the flag when it fixed the
    // survey.
    e->gewijzigd = false;
    return e;
}

void gaanaar(Ttoonenqueteform& f, const std::string& naam)
{
    // Walks forward as a respondent would, with at most ten clicks so that a missing page ends in
    // a failure, not an endless loop. It doesn't walk back. huidigevraag may be null, hence the
    // check before its name is read. A failed ASSERT returns from this function only; the calling
    // test goes on.
    for (int i = 0; i < 10 && !(f.huidigevraag && f.huidigevraag->naam == naam); ++i)
        f.volgendeClick();
    ASSERT_TRUE(f.huidigevraag);
    ASSERT_EQ(f.huidigevraag->naam, naam);
}

// Finds a control of the page now shown by its place on that page, from 0. It gives null when the
// number is too high or the widget is of another class; callers use the pointer at once, so a
// wrong number or type crashes the test.
template <class W>
W* vensterwidget(Ttoonenqueteform& f, size_t i)
{
    const auto& c = f.opdracht->controls();
    if (i >= c.size())
        return nullptr;
    return qobject_cast<W*>(c[i].widget);
}

// Checks the cells (numbers among the table's answer cells) as clicks would.
void vink(Ttoonenqueteform& f, int tabel, std::initializer_list<int> cellen)
{
    // Answer cells are numbered row by row, with plain cells left out. In the grid of "Vraag 2"
    // cells 0 and 1 belong to "Item 1", 2 and 3 to "Item 2", so {1, 2} answers 2 and 1. The ticks
    // go straight into the document, no mouse event is sent, and vink itself clears no other cell:
    // a radio table should get one number. The numbers aren't checked against the count.
    QTextTable* t = f.opdracht->tabellen()[size_t(tabel)];
    std::vector<QTextTableCell> keuze;
    for (int r = 0; r < t->rows(); ++r)
        for (int k = 0; k < t->columns(); ++k)
            if (enqcelvan(t->cellAt(r, k)).celsoort != celnormaal)
                keuze.push_back(t->cellAt(r, k));
    for (int c : cellen) {
        tenqcel e = enqcelvan(keuze[size_t(c)]);
        e.aangevinkt = true;
        zetenqcel(*t, keuze[size_t(c)], e);
    }
}

// Collects the ticks in the order vink numbers the cells, so the position in the result is the
// number given there: after vink(f, 0, {1}) the `vervoer` table reads {false, true, false}.
std::vector<bool> vinken(Ttoonenqueteform& f, int tabel)
{
    std::vector<bool> uit;
    QTextTable* t = f.opdracht->tabellen()[size_t(tabel)];
    for (int r = 0; r < t->rows(); ++r)
        for (int k = 0; k < t->columns(); ++k)
            if (enqcelvan(t->cellAt(r, k)).celsoort != celnormaal)
                uit.push_back(enqcelvan(t->cellAt(r, k)).aangevinkt);
    return uit;
}

// Reads from the respondents already added to the data; both numbers count from 0. For a text
// variable the result holds a pointer, null when nothing was answered, so a test must expect an
// answer before it dereferences tekst.
tgegrecord vensterwaarde(const tenquete& e, int record, int variabele)
{
    tgegrecord w;
    e.data->leeswaarde(*e.data->variabelen->items()[size_t(variabele)], e.data->personen->Items(record), w);
    return w;
}

// A window of kind F on the survey given, prepared, its messages caught;
// the survey goes when the window has.
template <class F>
struct tenqvenster {
    // The order of these members matters: h makes the survey current before f is constructed, and
    // destruction runs the other way, so f goes while the survey and the catcher still exist.
    // Because prepareform runs in the constructor, a setting such as datumvariabele must be on the
    // survey beforehand.
    thuidige h;
    tmeldingvanger vanger;
    F f;
    explicit tenqvenster(std::unique_ptr<tenquete> enquete) : h(std::move(enquete)) { f.prepareform(); }
};

// A new respondent on the first page.
void nieuwerespondent(Ttoonenqueteform& f)
{
    f.nieuwButtonClick();
    gaanaar(f, "Vraag 1");
}

// A respondent who only gives the required answers: a name and the
// `vervoer` choice; "Klaar" is left to the caller.
void verplichtingevuld(Ttoonenqueteform& f, const char* naam, int vervoer)
{
    // `vervoer` is the cell number, 0 to 2 for fiets, bus and auto; the stored value is one
    // higher. The page must change before vink, which works on the tables now shown. It ends on
    // "Vraag 2", from where klaarClick can be called directly.
    nieuwerespondent(f);
    vensterwidget<QLineEdit>(f, 0)->setText(naam);
    f.volgendeClick();
    vink(f, 0, {vervoer});
}

} // namespace

TEST(Enqvensters, TweeRespondentenVullenInEnGaanTerug)
{
    tenqvenster<Ttoonenqueteform> v(vensterenquete());
    tenquete& e = *huidigeenquete;
    Ttoonenqueteform& f = v.f;
    // The runner fixes a survey that has no data set yet.
    ASSERT_TRUE(e.data);
    // Seven controls, the radio table, the check table and the grid's two rows: 7 + 1 + 1 + 2 =
    // 11.
    ASSERT_EQ(e.data->variabelen->Count(), 11);
    EXPECT_TRUE(e.gewijzigd);
    EXPECT_EQ(f.aantallabel->text(), "De enquête is nu door 0 personen ingevuld");
    EXPECT_FALSE(f.nieuwButton->isEnabled());

    // Respondent 1.
    f.nieuwButtonClick();
    EXPECT_EQ(f.notebook->currentIndex(), 1);
    gaanaar(f, "Vraag 1");
    ASSERT_EQ(f.opdracht->controls().size(), 7u);
    vensterwidget<QLineEdit>(f, 0)->setText("Sanne");
    vensterwidget<QLineEdit>(f, 1)->setText("16");
    vensterwidget<QLineEdit>(f, 2)->setText(QStringLiteral("1") + QChar(systeemdecimaalteken) + "72");
    vensterwidget<QComboBox>(f, 3)->setCurrentIndex(2);
    vensterwidget<QCheckBox>(f, 4)->setChecked(true);
    vensterwidget<QSlider>(f, 5)->setValue(8);
    vensterwidget<QPlainTextEdit>(f, 6)->setPlainText("Prima");
    f.volgendeClick();
    ASSERT_EQ(f.huidigevraag->naam, "Vraag 2");
    vink(f, 0, {1});
    vink(f, 1, {0, 2});
    vink(f, 2, {1, 2});
    // Back to the first page: it shows what was typed there.
    f.vorigeClick();
    ASSERT_EQ(f.huidigevraag->naam, "Vraag 1");
    EXPECT_EQ(vensterwidget<QLineEdit>(f, 0)->text(), "Sanne");
    EXPECT_EQ(vensterwidget<QComboBox>(f, 3)->currentIndex(), 2);
    EXPECT_EQ(vensterwidget<QSlider>(f, 5)->value(), 8);
    f.volgendeClick();
    // The ticks come back after a visit to the other page, so leaving a page in either direction
    // must store its tables as well as its controls.
    EXPECT_EQ(vinken(f, 0), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(vinken(f, 1), (std::vector<bool>{true, false, true}));
    f.klaarClick();
    EXPECT_TRUE(v.vanger.teksten.empty());
    ASSERT_EQ(e.data->personen->Count(), 1);
    EXPECT_EQ(f.notebook->currentIndex(), 0);
    EXPECT_EQ(f.aantallabel->text(), "De enquête is door 1 persoon ingevuld");

    // Respondent 2 only names himself, ticks no box and picks "auto".
    nieuwerespondent(f);
    EXPECT_TRUE(vensterwidget<QLineEdit>(f, 0)->text().isEmpty()); // a new record shows nothing
    EXPECT_FALSE(vensterwidget<QCheckBox>(f, 4)->isChecked());
    vensterwidget<QLineEdit>(f, 0)->setText("Daan");
    f.volgendeClick();
    vink(f, 0, {2});
    f.klaarClick();
    ASSERT_EQ(e.data->personen->Count(), 2);

    // Stored values for both respondents. A choice is stored one higher than its position from 0:
    // list index 2 gives 3, `vervoer` cell 1 gives 2. A check box gives 1 when ticked and 2 when
    // not, so the second respondent has an answer there without touching it, as with the slider's
    // 5. An empty number field, an unchosen list and an unticked grid row give ontbrekendint.
    const struct {
        int variabele;
        int32_t een, twee;
    } gehelen[] = {{1, 16, ontbrekendint}, {3, 3, ontbrekendint}, {4, 1, 2},
                   {5, 8, 5},             {7, 2, 3},             {9, 2, ontbrekendint},
                   {10, 1, ontbrekendint}};
    for (const auto& g : gehelen) {
        EXPECT_EQ(vensterwaarde(e, 0, g.variabele).intwaarde, g.een) << g.variabele;
        EXPECT_EQ(vensterwaarde(e, 1, g.variabele).intwaarde, g.twee) << g.variabele;
    }
    EXPECT_EQ(*vensterwaarde(e, 0, 0).tekst, "Sanne");
    EXPECT_EQ(*vensterwaarde(e, 1, 0).tekst, "Daan");
    // 1.72 has no exact binary form and realwaarde is an ext, so both sides are compared as
    // double, with room for rounding.
    EXPECT_DOUBLE_EQ(double(vensterwaarde(e, 0, 2).realwaarde), 1.72);
    EXPECT_EQ(*vensterwaarde(e, 0, 6).tekst, "Prima");
    EXPECT_EQ(vensterwaarde(e, 1, 6).tekst, nullptr);
    // Check cells 0 and 2 are the set's elements 10 and 12.
    EXPECT_EQ(vensterwaarde(e, 0, 8).setwaarde, (tset64(1) << 10) | (tset64(1) << 12));
    EXPECT_EQ(vensterwaarde(e, 1, 8).setwaarde, 0u);
    EXPECT_EQ(f.aantallabel->text(), "De enquête is door 2 personen ingevuld");
    EXPECT_TRUE(f.nieuwButton->isEnabled());
}

TEST(Enqvensters, KlaarWeigertZolangVerplichteAntwoordenOntbreken)
{
    tenqvenster<Ttoonenqueteform> v(vensterenquete());
    tenquete& e = *huidigeenquete;
    Ttoonenqueteform& f = v.f;
    f.nieuwButtonClick();
    // Straight from the opening: the required pages were never opened.
    f.klaarClick();
    ASSERT_EQ(v.vanger.teksten, std::vector<std::string>{"Niet alle verplichte items zijn ingevuld"});
    EXPECT_EQ(v.vanger.meldingen[0].type, mtWarning);
    EXPECT_EQ(e.data->personen->Count(), 0);
    // A refusal keeps the response open: the notebook stays on the answering page and no
    // respondent is added.
    EXPECT_EQ(f.notebook->currentIndex(), 1);
    // An unseen page with a required answer shows icon 2, one without shows 3.
    EXPECT_EQ(boomicoon(*f.boomitems()[2]), 2);
    EXPECT_EQ(boomicoon(*f.boomitems()[4]), 3);

    gaanaar(f, "Vraag 1");
    vensterwidget<QLineEdit>(f, 1)->setText("15");
    f.volgendeClick(); // the required name is left empty
    vink(f, 0, {0});
    f.klaarClick();
    EXPECT_EQ(v.vanger.teksten.size(), 2u);
    EXPECT_EQ(e.data->personen->Count(), 0);
    const tquestion* vraag1 = f.boomitems()[2];
    ASSERT_EQ(vraag1->naam, "Vraag 1");
    // Icon 1 marks a page that was opened and left without its required answer; icon 0 further on
    // marks it once the name is filled in.
    EXPECT_EQ(boomicoon(*vraag1), 1);

    // Filling it in lets the record through; "Afbreken" drops the next one.
    f.vorigeClick();
    vensterwidget<QLineEdit>(f, 0)->setText("Eva");
    // "Klaar" takes in the page still on screen too: "Eva" was typed here and no page change
    // stored it first. `vervoer` was already ticked on the other page.
    f.klaarClick();
    EXPECT_EQ(e.data->personen->Count(), 1);
    EXPECT_EQ(boomicoon(*vraag1), 0);
    f.nieuwButtonClick();
    f.afbrekenClick();
    EXPECT_FALSE(f.huidigrecord);
    EXPECT_EQ(e.data->personen->Count(), 1);
}

TEST(Enqvensters, NummerveldenLatenAlleenGetallenToe)
{
    // Kind 1 is a whole number, 2 a decimal, 0 free text. A decimal takes both the comma and the
    // point; the letter e is refused at the keyboard, yet "1e100" can still arrive by a paste,
    // which the next test covers.
    const struct {
        int soort;
        char32_t teken;
        bool toegestaan;
    } gevallen[] = {{1, U'7', true}, {1, U'-', true}, {1, U'*', true}, {1, U',', false}, {1, U'a', false},
                    {2, U',', true}, {2, U'.', true}, {2, U'e', false}, {0, U'e', true}};
    for (const auto& g : gevallen)
        EXPECT_EQ(tekentoegestaan(g.soort, g.teken), g.toegestaan) << g.soort << " " << char(g.teken);

    tenqvenster<Ttoonenqueteform> v(vensterenquete());
    Ttoonenqueteform& f = v.f;
    nieuwerespondent(f);
    QLineEdit* leeftijd = vensterwidget<QLineEdit>(f, 1);
    QLineEdit* naam = vensterwidget<QLineEdit>(f, 0);
    for (QLineEdit* v : {leeftijd, naam})
        for (QChar c : QStringLiteral("1a2")) {
            // The key code is 0 and the character sits in the text alone, so the filter has to
            // judge the event's text. sendEvent delivers to the field itself, without needing
            // focus.
            QKeyEvent druk(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(v, &druk);
        }
    EXPECT_EQ(leeftijd->text(), "12");
    EXPECT_EQ(naam->text(), "1a2");
}

// The number fields of a page, whatever reaches them (a paste passes the
// key filter): each value is stored as it reads, or a Dutch message says
// why not and the cell holds no value, none of an earlier answer either.
TEST(Enqvensters, NummerveldenWerkenOfMeldenWaarom)
{
    const int32_t geen = ontbrekendint;
    const ext geenreal = ontbrekend;
    // The limits per field: 2147483646 is the highest whole number taken here, and 2147483647 is
    // refused there though it fits in 32 bits, while the decimal field takes it. An empty text is
    // no error, just no answer. Comma and point both read as 1.5. A decimal of 1e100 is refused
    // just as 1e5000 is.
    const struct {
        const char* tekst;
        int32_t geheel;        // in "leeftijd" (whole number)
        bool geheelmelding;
        ext decimaal;          // in "lengte" (decimal)
        bool decimaalmelding;
    } gevallen[] = {
        {"abc", geen, true, geenreal, true},
        {"", geen, false, geenreal, false},
        {"1,5", geen, true, 1.5L, false},
        {"1.5", geen, true, 1.5L, false},
        {"0", 0, false, 0, false},
        {"-3", -3, false, -3, false},
        {"2147483646", 2147483646, false, 2147483646, false},
        {"2147483647", geen, true, 2147483647, false},
        {"99999999999", geen, true, 99999999999.0L, false},
        {"1e100", geen, true, geenreal, true},
        {"1e5000", geen, true, geenreal, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        tenqvenster<Ttoonenqueteform> v(vensterenquete());
        tenquete& e = *huidigeenquete;
        Ttoonenqueteform& f = v.f;
        nieuwerespondent(f);
        // An earlier answer first, then the text.
        vensterwidget<QLineEdit>(f, 1)->setText("12");
        vensterwidget<QLineEdit>(f, 2)->setText("1,80");
        // Leaving the page is what stores its answers. Without this trip forth and back the record
        // would still be empty, and the check below could not show that a refused text wipes the
        // earlier 12 and 1.80.
        f.volgendeClick();
        f.vorigeClick();
        ASSERT_EQ(f.huidigevraag->naam, "Vraag 1");
        ASSERT_TRUE(v.vanger.teksten.empty()) << v.vanger.teksten[0];
        vensterwidget<QLineEdit>(f, 1)->setText(QString::fromUtf8(g.tekst));
        vensterwidget<QLineEdit>(f, 2)->setText(QString::fromUtf8(g.tekst));
        f.volgendeClick();
        // One message per refusing field: "abc" gives 1 + 1 = 2, "1,5" gives 1 + 0 = 1, "0" gives
        // none.
        const size_t meldingen = size_t(g.geheelmelding) + size_t(g.decimaalmelding);
        ASSERT_EQ(v.vanger.teksten.size(), meldingen);
        for (const std::string& t : v.vanger.teksten)
            EXPECT_NE(t.find(g.tekst), std::string::npos) << t;
        tgegrecord w;
        // The respondent isn't finished, so the record isn't among personen yet and vensterwaarde
        // can't find it; it is read from huidigrecord instead.
        e.data->leeswaarde(*e.data->variabelen->items()[1], f.huidigrecord.get(), w);
        EXPECT_EQ(w.intwaarde, g.geheel);
        e.data->leeswaarde(*e.data->variabelen->items()[2], f.huidigrecord.get(), w);
        // An exact comparison holds because 1.5 and the whole numbers in the table have exact
        // binary forms.
        EXPECT_EQ(w.realwaarde, g.decimaal);
    }
}

TEST(Enqvensters, DatumVariabeleKrijgtHetMomentVanKlaar)
{
    auto enquete = vensterenquete();
    // Set before the window exists, since fixing the survey in prepareform makes the variables.
    // The date becomes variable 0 and moves the others up one: the name, normally 0, is read as 1
    // below.
    enquete->datumvariabele = 1;
    tenqvenster<Ttoonenqueteform> v(std::move(enquete));
    tenquete& e = *huidigeenquete;
    Ttoonenqueteform& f = v.f;
    ASSERT_EQ(e.data->variabelen->items()[0]->naam, "Datum");
    verplichtingevuld(f, "Eva", 0);
    f.klaarClick();
    ASSERT_EQ(e.data->personen->Count(), 1);
    const std::string* datum = vensterwaarde(e, 0, 0).tekst;
    ASSERT_TRUE(datum);
    // The last two digits of the year occur in a short and in a long date alike, so the test
    // doesn't depend on which of the two is written.
    const QString jaar = QString::number(QDate::currentDate().year() % 100);
    EXPECT_TRUE(QString::fromStdString(*datum).contains(jaar)) << *datum;
    EXPECT_EQ(*vensterwaarde(e, 0, 1).tekst, "Eva");
}

TEST(Enqvensters, OpslaanMetAntwoordenEnDeSluitvraag)
{
    QTemporaryDir tmp;
    const std::string pad = tmp.path().toStdString() + "/klas.poll";
    // The order counts: the rounds share one path, and "Yes" comes last because a file saved
    // earlier would break the check that "Cancel" and "No" leave none.
    for (int antwoord : {mrCancel, mrNo, mrYes}) {
        thuidige h(vensterenquete());
        tenquete& e = *huidigeenquete;
        tmeldingvanger vanger;
        auto f = std::make_unique<Ttoonenqueteform>();
        f->prepareform();
        verplichtingevuld(*f, "Eva", 0);
        f->klaarClick();
        ASSERT_EQ(e.data->personen->Count(), 1);
        // The answer to the question that close() asks; the survey has no name yet, so saving also
        // asks for one, which kies supplies.
        vanger.antwoorden = {antwoord};
        tvensterbestand kies(pad);
        f->show();
        f->close();
        ASSERT_FALSE(vanger.teksten.empty());
        EXPECT_EQ(vanger.teksten[0], "Data zijn toegevoegd of ontwerp is gewijzigd\rData opslaan? ");
        EXPECT_EQ(f->isVisible(), antwoord == mrCancel) << antwoord;
        EXPECT_EQ(QFile::exists(QString::fromStdString(pad)), antwoord == mrYes) << antwoord;
        if (antwoord == mrYes) {
            EXPECT_FALSE(e.gewijzigd);
            std::string fout;
            auto terug = tenquete::laad(pad, fout);
            ASSERT_TRUE(terug && terug->data) << fout;
            EXPECT_EQ(terug->data->personen->Count(), 1);
            // Saved again under its name: the message names the responses.
            e.gewijzigd = true;
            vanger.teksten.clear();
            Ttoonenqueteform g;
            g.prepareform();
            g.Bewaar1Click();
            EXPECT_EQ(vanger.teksten, std::vector<std::string>{"Enquête " + pad +
                                                               " is opgeslagen.\r1 personen hebben de enquete ingevuld"});
        }
        // After "Cancel" the window is still open. hide() ends that without the question, which
        // close() would ask again.
        f->hide();
    }
}

// Whatever refuses a file, the open survey and its responses stay open, and
// unchanged: in the runner, in the designer and at start-up.
TEST(Enqvensters, EenGeweigerdBestandLaatDeOpenEnqueteStaan)
{
    QTemporaryDir tmp;
    auto schrijf = [&](const std::string& naam, const std::vector<uint8_t>& b) {
        const std::string pad = tmp.path().toStdString() + "/" + naam;
        schrijfbestand(pad, MemoryStream(b));
        return pad;
    };
    // Noise from a fixed seed, the same bytes in each run, so a failure can be repeated. Bits 16
    // to 23 are used, as the low bits of such a generator follow a short pattern.
    std::vector<uint8_t> ruis(4000);
    uint32_t x = 12345;
    for (uint8_t& b : ruis) {
        x = x * 1103515245u + 12345u;
        b = uint8_t(x >> 16);
    }
    ruis[3] = 0x5A; // a version word far above any later one: damage
    std::vector<uint8_t> half = leesbytes(enqhulp::fixture("versie-16-data-brieven.poll"));
    half.resize(half.size() / 2);
    // Damage calls for an error, whatever its form here: noise, a file cut in half, an empty one,
    // or 64 zero bytes. The version 17 file calls for a warning instead.
    const struct {
        std::string pad;
        TMsgDlgType type;
    } gevallen[] = {
        {schrijf("ruis.poll", ruis), mtError},
        {enqhulp::fixture("versie-17.poll"), mtWarning},
        {schrijf("half.poll", half), mtError},
        {schrijf("leeg.poll", {}), mtError},
        {schrijf("nul.poll", std::vector<uint8_t>(64, 0)), mtError},
    };
    // Registers the reader that leesstartdocument uses for ".poll" below; the registration
    // outlives this test's objects, so the last line of the test takes it away again.
    koppelenquete();
    tmeldingvanger vanger;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.pad);
        std::string fout;
        thuidige h(tenquete::laad(enqhulp::fixture("versie-16-data-brieven.poll"), fout));
        vanger.meldingen.clear();
        vanger.teksten.clear();
        ASSERT_TRUE(huidigeenquete && huidigeenquete->data) << fout;
        const tenquete* open = huidigeenquete.get();
        const std::string naam = open->bestandsnaam;
        const int personen = open->data->personen->Count();
        // The windows lay the survey out as they show it: the bytes are
        // compared from there.
        auto bytes = [] {
            MemoryStream s;
            huidigeenquete->schrijf(s);
            return s.bytes();
        };
        auto blijft = [&](const tbytes& voor) {
            EXPECT_EQ(huidigeenquete.get(), open);
            EXPECT_EQ(huidigeenquete->bestandsnaam, naam);
            ASSERT_TRUE(huidigeenquete->data);
            EXPECT_EQ(huidigeenquete->data->personen->Count(), personen);
            EXPECT_FALSE(huidigeenquete->gewijzigd);
            EXPECT_TRUE(bytes() == voor);
        };
        // The window's open answered with the file: its message, the `n`th,
        // of the case's kind.
        auto weigert = [&](const char* wat, size_t n, const std::function<void()>& open) {
            // Taken after the window has prepared itself, so what the window lays out isn't
            // counted as a change by the refused file.
            const tbytes voor = bytes();
            tvensterbestand kies(g.pad);
            open();
            SCOPED_TRACE(wat);
            // n counts from the start of the case, over both windows: 1 for the runner, 2 for the
            // designer, and start-up makes 3. The catcher is therefore emptied per case and not in
            // between.
            ASSERT_EQ(vanger.meldingen.size(), n);
            EXPECT_EQ(vanger.meldingen[n - 1].type, g.type) << vanger.teksten[n - 1];
            blijft(voor);
        };
        {
            Ttoonenqueteform f;
            f.prepareform();
            weigert("afnemen", 1, [&] { f.Openen1Click(); });
        }
        {
            Tenqmaakform f;
            f.prepareform();
            // The designer stores its page before it asks for a file: an
            // open that is cancelled shows what that gives.
            zetbestandsantwoord([](tbestandsdialoog&) { return false; });
            f.openen();
            weigert("ontwerpen", 2, [&] { f.openen(); });
        }
        const tbytes voor = bytes();
        // True even though the file is refused: the return value doesn't tell whether a survey was
        // loaded; the message does.
        EXPECT_TRUE(leesstartdocument(".poll", g.pad, false));
        EXPECT_EQ(vanger.meldingen.size(), 3u);
        blijft(voor);
    }
    registreerdocumentlezer(".poll", nullptr);
}

TEST(Enqvensters, OntwerpMakenBewarenEnOnveranderdOpenen)
{
    QTemporaryDir tmp;
    const std::string pad = tmp.path().toStdString() + "/ontwerp.poll";
    tenqvenster<Tenqmaakform> v(nullptr);
    Tenqmaakform& f = v.f;
    EXPECT_FALSE(f.startpaneel->isHidden());
    EXPECT_TRUE(f.werkvlak->isHidden());
    f.nieuweknop->click();
    ASSERT_TRUE(huidigeenquete);
    EXPECT_TRUE(f.startpaneel->isHidden());
    ASSERT_EQ(f.boom->topLevelItemCount(), 3);
    f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(0)); // "Vraag 1"

    // Each control through its dialog: a name, and for the edits a kind.
    struct tinvoeging {
        tobjectsoort soort;
        const char* naam;
        int type;
    };
    // Kind -1 leaves the dialog's kind buttons alone; 0, 1 and 2 pick text, whole number and
    // decimal for an edit.
    for (const tinvoeging& t : {tinvoeging{tobjectsoort::edit, "naam", 0}, tinvoeging{tobjectsoort::edit, "leeftijd", 1},
                                tinvoeging{tobjectsoort::edit, "lengte", 2}, tinvoeging{tobjectsoort::memo, "opmerking", -1},
                                tinvoeging{tobjectsoort::enqcombobox, "klas", -1},
                                tinvoeging{tobjectsoort::enqtrackbar, "cijfer", -1},
                                tinvoeging{tobjectsoort::checkbox, "bril", -1}}) {
        bijdialoog(
            [&](QDialog* d) {
                auto* b = dynamic_cast<Tbewerkcontrolform*>(d);
                ASSERT_TRUE(b);
                b->Naam->setText(t.naam);
                if (t.type >= 0)
                    b->Type->button(t.type)->setChecked(true);
                if (t.soort == tobjectsoort::enqcombobox) {
                    b->Memo1->setPlainText("4\n5\n6");
                    b->Verplicht->setChecked(true);
                }
                b->OKBtn->click();
            },
            true);
        f.invoegencontrol(int(t.soort));
    }
    for (bool radio : {true, false}) {
        bijdialoog(
            [&](QDialog* d) {
                auto* m = dynamic_cast<Tinsertmc*>(d);
                ASSERT_TRUE(m);
                m->Naam->setText(radio ? "vervoer" : "sport");
                m->zetaantalkeuzes(3);
                m->OKBtn->click();
            },
            true);
        f.invoegenmc(radio);
    }
    bijdialoog(
        [](QDialog* d) {
            auto* m = dynamic_cast<Tinsertmultimc*>(d);
            ASSERT_TRUE(m);
            m->OKBtn->click();
        },
        true);
    f.invoegenmultimc();
    EXPECT_TRUE(v.vanger.teksten.empty());
    ASSERT_EQ(f.editor->controls().size(), 7u);
    ASSERT_EQ(f.editor->tabellen().size(), 3u);
    // The dialogs' defaults show in the marks: a radio table starts as required (1_), a check
    // table as optional (2_). The button of kind 1 gives leeftijd the ending 21.
    EXPECT_EQ(tabelmarkering(*f.editor->tabellen()[0]), "1_vervoer%1%1");
    EXPECT_EQ(tabelmarkering(*f.editor->tabellen()[1]), "2_sport%1%1");
    EXPECT_EQ(f.editor->controls()[1].object.hint, "2_leeftijd%1%1%2%21");
    EXPECT_TRUE(f.editor->controls()[4].object.filled);

    {
        tvensterbestand kies(pad);
        ASSERT_TRUE(f.opslaanals());
    }
    EXPECT_FALSE(huidigeenquete->gewijzigd);
    EXPECT_EQ(f.windowTitle().toStdString(), "Ontwerpen enquête  " + pad);
    // A copy of the page's bytes, needed because openen further on replaces the survey it came
    // from.
    const QByteArray pagina = vensteritem(*huidigeenquete, "Vraag 1")->pagina.inhoud;

    // Read back: the same page, whose answers fixing turns into variables.
    std::string fout;
    auto terug = tenquete::laad(pad, fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(vensteritem(*terug, "Vraag 1")->pagina.inhoud, pagina);
    {
        tvensterbestand kies(pad);
        f.openen();
    }
    ASSERT_TRUE(f.boom->currentItem());
    f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(0));
    // Opening and storing again must give the same bytes; a page that changed by being shown would
    // alter a survey nobody edited.
    EXPECT_EQ(f.editor->bewaar(), pagina);
    maakenquete(*terug);
    ASSERT_TRUE(terug->data);
    // 7 controls, the radio and check tables, and the grid's 3 rows.
    EXPECT_EQ(terug->data->variabelen->Count(), 12);
}

TEST(Enqvensters, ItemsMakenVerplaatsenEnVerwijderen)
{
    tenqvenster<Tenqmaakform> v(tenquete::maaknieuw());
    Tenqmaakform& f = v.f;
    // The tree holds the moves, so leesboom first brings the survey in line with it. items() then
    // lists parents before their sub-items, without showing depth.
    auto namen = [&] {
        leesboom(*huidigeenquete, *f.boom);
        std::vector<std::string> n;
        for (const tquestion* q : huidigeenquete->items())
            n.push_back(q->naam);
        return n;
    };
    // Nothing selected: the new item asks as "Nieuw Item" and goes last.
    std::string caption;
    zetinvoerafhandelaar([&](const std::string& c, const std::string&, std::string& w) {
        caption = c;
        w = "Slot";
        return true;
    });
    f.boom->setCurrentItem(nullptr);
    f.maakvraag(1);
    EXPECT_EQ(caption, "Nieuw Item");
    EXPECT_EQ(namen().back(), "Slot");
    // A sub-item of "Vraag 2".
    f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(1));
    f.maakvraag(1);
    EXPECT_EQ(caption, "Nieuw deel item of item Vraag 2");
    zetinvoerafhandelaar(nullptr);
    EXPECT_EQ(namen(), (std::vector<std::string>{"Opening", "Vragen", "Vraag 1", "Vraag 2", "Slot", "Vraag 3",
                                                 "Afsluiting", "Slot"}));
    EXPECT_TRUE(huidigeenquete->gewijzigd);

    // "Omhoog" on a first sub-item takes it out of its parent.
    f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(0));
    f.omhoog();
    // "Vraag 1" moves to the very front, above "Opening", which puts "Vragen" at top-level place 2
    // instead of 1.
    EXPECT_EQ(namen(), (std::vector<std::string>{"Vraag 1", "Opening", "Vragen", "Vraag 2", "Slot", "Vraag 3",
                                                 "Afsluiting", "Slot"}));
    // Deleting "Vragen" takes its branch; "No" keeps it.
    f.boom->setCurrentItem(f.boom->topLevelItem(2));
    // Used up in order: the first verwijderactieve gets "No" and leaves the eight items, the
    // second gets "Yes".
    v.vanger.antwoorden = {mrNo, mrYes};
    f.verwijderactieve();
    EXPECT_EQ(namen().size(), 8u);
    f.boom->setCurrentItem(f.boom->topLevelItem(2));
    f.verwijderactieve();
    EXPECT_EQ(v.vanger.teksten[0], "Opdracht Vragen verwijderen ?");
    // Four items go: "Vragen", "Vraag 2", its "Slot" and "Vraag 3". "Vraag 1" stays because it had
    // been moved out, and the "Slot" left is the one made at top level.
    EXPECT_EQ(namen(), (std::vector<std::string>{"Vraag 1", "Opening", "Afsluiting", "Slot"}));
}

TEST(Enqvensters, SamenvoegenDoorSlepen)
{
    QTemporaryDir tmp;
    const std::string bron = tmp.path().toStdString() + "/bron.poll";
    {
        auto b = tenquete::maaknieuw();
        vensteritem(*b, "Vraag 2")->voegtoe("Deel a");
        std::string fout;
        ASSERT_TRUE(b->bewaar(bron, fout)) << fout;
    }
    tenqvenster<Tenqmaakform> v(tenquete::maaknieuw());
    Tenqmaakform& f = v.f;
    {
        tvensterbestand kies(bron);
        f.kopieervanaf();
    }
    ASSERT_EQ(f.notebook->currentIndex(), 1);
    // "Vragen" of the source (with its sub-items) onto "Afsluiting".
    f.voegsamen(f.bronboom->topLevelItem(1), f.doelboom->topLevelItem(2));
    EXPECT_EQ(f.doelboom->currentItem()->text(0), "Afsluiting");
    f.sluitsamenvoegen();
    EXPECT_EQ(f.notebook->currentIndex(), 0);
    leesboom(*huidigeenquete, *f.boom);
    std::vector<std::string> n;
    for (const tquestion* q : huidigeenquete->items())
        n.push_back(q->naam);
    // The copied branch follows "Afsluiting" with "Deel a" in its place, and the target's own
    // items stay. Equal names aren't merged or renamed: "Vraag 1" to "Vraag 3" now occur twice.
    EXPECT_EQ(n, (std::vector<std::string>{"Opening", "Vragen", "Vraag 1", "Vraag 2", "Vraag 3", "Afsluiting",
                                           "Vragen", "Vraag 1", "Vraag 2", "Deel a", "Vraag 3"}));
    EXPECT_TRUE(huidigeenquete->gewijzigd);
}

TEST(Enqvensters, VrijMakenEnProberenLatenGeenDataAchter)
{
    tenqvenster<Tenqmaakform> v(vensterenquete());
    tenquete& e = *huidigeenquete;
    Tenqmaakform& f = v.f;
    EXPECT_FALSE(f.proberenknop->isHidden());
    EXPECT_TRUE(f.vrijknop->isHidden());

    // The try-out fixes the survey, takes a respondent and leaves nothing behind.
    bool gezien = false;
    bijdialoog([&](QDialog* d) {
        auto* r = dynamic_cast<Ttoonenqueteform*>(d);
        ASSERT_TRUE(r);
        // Set inside the handler and checked after proberen: if the window did not open, none of
        // the checks in here would run, and this flag is what makes the test fail then.
        gezien = true;
        EXPECT_EQ(r->windowTitle(), "Probeer enquête");
        EXPECT_FALSE(r->Bestand1->isEnabled());
        ASSERT_TRUE(e.data);
        verplichtingevuld(*r, "Proef", 0);
        r->klaarClick();
        EXPECT_EQ(e.data->personen->Count(), 1);
        r->nieuwButtonClick();
        r->afbrekenClick(); // in a try-out this closes the window
    });
    f.proberen();
    EXPECT_TRUE(gezien);
    EXPECT_FALSE(e.data);
    EXPECT_FALSE(f.editor->isReadOnly());

    // A fixed survey is read-only until it is made free again.
    maakenquete(e);
    // maakenquete and voegrecordtoe change the survey outside the window, so zetbuttons is needed
    // to make the editor and buttons follow.
    e.data->voegrecordtoe();
    f.zetbuttons();
    EXPECT_TRUE(f.editor->isReadOnly());
    EXPECT_FALSE(f.vrijknop->isHidden());
    EXPECT_FALSE(f.datumvariabele->isEnabled());
    EXPECT_TRUE(f.heenenterug->isEnabled());
    v.vanger.antwoorden = {mrCancel, mrYes};
    f.vrijmaken();
    EXPECT_TRUE(e.data);
    f.vrijmaken();
    EXPECT_EQ(v.vanger.teksten.back(), "De data van de enquête wordt verwijderd.\r\nDoorgaan? ");
    EXPECT_FALSE(e.data);
    EXPECT_FALSE(f.editor->isReadOnly());
    EXPECT_TRUE(f.vrijknop->isHidden());
}

// Screenshots of both windows for docs/screenshots, made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_survey --gtest_filter='Enqvensters.Schermen'
TEST(Enqvensters, Schermen)
{
    const QString map = qEnvironmentVariable("QUIBEX_SCHERMEN");
    if (map.isEmpty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN is not set";
    auto bewaar = [&](QWidget& w, const char* naam) {
        w.resize(1366, 768);
        w.show();
        // Thirty rounds of 10 ms give the window about 0.3 s to handle its layout and paint events
        // before the grab.
        for (int i = 0; i < 30; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_TRUE(w.grab().save(map + "/" + naam));
        w.hide();
    };
    tmeldingvanger vanger;
    {
        thuidige h(nullptr);
        Tenqmaakform f;
        f.prepareform();
        bewaar(f, "enquete-ontwerpen-start.png");
    }
    {
        thuidige h(vensterenquete());
        huidigeenquete->bestandsnaam = "/home/docent/klas4.poll";
        Tenqmaakform f;
        f.prepareform();
        f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(0));
        // textCursor() gives a copy, but its edits go into the editor's document. The three radio
        // cells come as one row, so the texts go in at columns 0 to 2 of row 0.
        QTextCursor c = f.editor->textCursor();
        c.movePosition(QTextCursor::End);
        c.insertBlock();
        c.insertText("Hoe kom je naar school?");
        c.insertBlock();
        QTextTable* t = voegkeuzetabelin(c, 3, false, celradio, "1_vervoer%1%1", 600);
        const char* teksten[] = {"fiets", "bus", "auto"};
        for (int k = 0; k < 3; ++k)
            t->cellAt(0, k).lastCursorPosition().insertText(teksten[k]);
        bewaar(f, "enquete-ontwerpen-pagina.png");
    }
    {
        thuidige h(vensterenquete());
        huidigeenquete->bestandsnaam = "/home/docent/klas4.poll";
        Ttoonenqueteform f;
        f.prepareform();
        verplichtingevuld(f, "Sanne", 1);
        f.klaarClick();
        bewaar(f, "enquete-afnemen-start.png");
        nieuwerespondent(f);
        vensterwidget<QLineEdit>(f, 0)->setText("Daan");
        vensterwidget<QLineEdit>(f, 1)->setText("15");
        bewaar(f, "enquete-afnemen-vraag.png");
    }
}

TEST(Enqvensters, TabelnaamEnCelsoort)
{
    tenqvenster<Tenqmaakform> v(tenquete::maaknieuw());
    Tenqmaakform& f = v.f;
    QTextCursor c = f.editor->textCursor();
    QTextTable* t = c.insertTable(1, 2);
    // zetcelsoort works on the cell that holds the cursor, so the cursor must be placed first; the
    // neighbour checked below stays plain.
    f.editor->setTextCursor(t->cellAt(0, 1).firstCursorPosition());
    f.zetcelsoort(celcheck);
    EXPECT_EQ(enqcelvan(t->cellAt(0, 1)).celsoort, celcheck);
    EXPECT_EQ(enqcelvan(t->cellAt(0, 0)).celsoort, celnormaal);
    // A separator of the mark is refused; a table without a name is fine.
    const struct {
        const char* naam;
        bool goed;
        const char* mark;
    } gevallen[] = {{"sport%3%3", false, ""}, {"", true, "1_%1%1"}, {"sport", true, "1_sport%1%1"}};
    for (const auto& g : gevallen) {
        v.vanger.teksten.clear();
        bijdialoog([&](QDialog* d) {
            auto* naam = d->findChild<QLineEdit*>();
            ASSERT_TRUE(naam);
            naam->setText(g.naam);
            d->findChild<QCheckBox*>()->setChecked(true);
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == "OK")
                    b->click();
            // A refused name leaves the dialog open after OK. Without this reject() tabelnaam
            // would keep waiting for it and the test would hang.
            if (d->isVisible())
                d->reject();
        });
        f.tabelnaam();
        EXPECT_EQ(v.vanger.teksten.empty(), g.goed) << g.naam;
        // The tick set in the dialog makes the mark start with 1_, also when the name is empty:
        // "1_%1%1".
        if (g.goed) {
            EXPECT_EQ(tabelmarkering(*t), g.mark) << g.naam;
        }
    }
}

// A memo is a box of several lines: a new one in the designer, whatever the
// survey's default size, and in the runner one stored one line high, which
// then shows both lines of a two-line answer.
TEST(Enqvensters, MemoHeeftMeerdereRegels)
{
    {
        // In a block of its own, so this window and its survey are gone before the runner below
        // sets another current survey; at the end of the block huidigeenquete is emptied.
        tenqvenster<Tenqmaakform> v(nullptr);
        Tenqmaakform& f = v.f;
        f.nieuweknop->click();
        ASSERT_TRUE(huidigeenquete);
        EXPECT_EQ(huidigeenquete->controlmaten[2][1], 20); // the survey's default stays
        f.boom->setCurrentItem(f.boom->topLevelItem(1)->child(0));
        bijdialoog(
            [](QDialog* d) {
                auto* b = dynamic_cast<Tbewerkcontrolform*>(d);
                ASSERT_TRUE(b);
                b->Naam->setText("opmerking");
                b->OKBtn->click();
            },
            true);
        f.invoegencontrol(int(tobjectsoort::memo));
        ASSERT_EQ(f.editor->controls().size(), 1u);
        // The designer's larger size for a memo goes into the object, not just the widget: at
        // least 60 high against the default 20.
        EXPECT_GE(f.editor->controls()[0].object.hoogte, 60);
        EXPECT_GE(f.editor->controls()[0].object.breedte, 240);
        auto* m = qobject_cast<QPlainTextEdit*>(f.editor->controls()[0].widget);
        ASSERT_TRUE(m);
        EXPECT_GE(m->height(), 60);
    }

    auto e = tenquete::maaknieuw();
    enqhulp::tpagina een;
    een.control(tobjectsoort::memo, "2_opmerking%1%1", [](tdocumentobject& o) {
        o.breedte = 100;
        o.hoogte = 20;
    });
    vensteritem(*e, "Vraag 1")->pagina.inhoud = een.bytes();
    tenqvenster<Ttoonenqueteform> v(std::move(e));
    Ttoonenqueteform& f = v.f;
    nieuwerespondent(f);
    auto* m = vensterwidget<QPlainTextEdit>(f, 0);
    ASSERT_TRUE(m);
    EXPECT_GE(m->height(), 60);
    m->setPlainText("regel een\nregel twee");
    m->document()->adjustSize();
    const QFontMetrics fm(m->font());
    EXPECT_GE(m->viewport()->height(), 2 * fm.lineSpacing());
    // The survey keeps the memo as it was made.
    QTextDocument pagina;
    ASSERT_EQ(leeseigenformaat(vensteritem(*huidigeenquete, "Vraag 1")->pagina.inhoud, pagina),
              teigenformaatfout::geen);
    const auto objecten = objectenvan(pagina);
    ASSERT_EQ(objecten.size(), 1u);
    // The enlargement stays on screen: reading the stored page back gives the 20 it was made with.
    EXPECT_EQ(objecten[0].object.hoogte, 20);
}
