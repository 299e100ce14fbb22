// The "Verdelingen" page as a teacher uses it: tile 2003, adding and
// removing, the axis dialog, and sets saved, cleared, opened again, damaged,
// and named at start-up as a file or an address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <fstream>
#include <memory>

#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/ui/assenform.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/verdelingstart.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "output/ui/bestandsdialogen.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "shell/base/startdocument.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/invoerhulp.h"
#include "tests/modules/distributions/paginavenster.h"
#include "tests/platform/proefserver.h"

namespace {

// Works the "Verdelingen" page through its own controls and compares the set it holds with
// expected bytes, table cells and messages. Two helpers serialise a set and write raw bytes to
// disk, so a test can compare whole sets at once and can also prepare damaged files. The fixture
// owns the window: open() builds and shows one, voegtoe() adds a distribution of a given kind, and
// antwoord() answers the file dialog with a fixed name. The answer, the reader for ".dst" and the
// set waiting from start-up live outside the window, so TearDown clears them after the window is
// gone.
std::vector<uint8_t> vpbytes(const tfunctielijst& l)
{
    MemoryStream s;
    l.schrijfstream(s);
    return s.alsvector();
}

void vpschrijf(const std::string& pad, const std::vector<uint8_t>& b)
{
    // Binary mode keeps the bytes as they are; a text mode could change line ends and damage a
    // good set.
    std::ofstream f(pad, std::ios::binary);
    f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

} // namespace

class Verdelingenpagina : public tverdelingvenstertest {
protected:
    QTemporaryDir map;

    void SetUp() override
    {
        tverdelingvenstertest::SetUp();
        actiefprofiel->selbol_balken = true;
    }
    void open()
    {
        // A second call replaces the window: the new one is constructed before the old one is
        // destroyed, and pointers to controls of the old one are then invalid.
        v = std::make_unique<Tverdelingsform>();
        // The fixture's pointer owns the window, so closing it must not delete it as well.
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->prepareform();
        v->zetpagina(verdelingenpagina);
        v->toonverdelingenknoppen();
        v->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, while the profile set up by the base class is still there.
        v.reset();
        zetbestandsantwoord(nullptr);
        registreerdocumentlezer(".dst", nullptr);
        startverdelingenset().reset();
        tverdelingvenstertest::TearDown();
    }
    void voegtoe(int soort)
    {
        v->ComboBox1->setCurrentIndex(soort);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(v->Button1Click());
    }
    void antwoord(const std::string& naam)
    {
        // The name is copied into the function, since the dialog asks for it later. Returning true
        // stands for a dialog that was accepted.
        zetbestandsantwoord([naam](tbestandsdialoog& d) {
            d.FileName = naam;
            return true;
        });
    }
    std::string pad(const char* naam) { return (map.path() + "/" + naam).toStdString(); }
};

TEST_F(Verdelingenpagina, Tile2003OpensThePageWithItsButtons)
{
    QPointer<Tverdelingsform> gezien;
    // Set before the start call below, because the window is open only while that call runs.
    bijdialoog([&](QDialog* d) {
        auto* w = dynamic_cast<Tverdelingsform*>(d);
        ASSERT_NE(w, nullptr);
        gezien = w;
        EXPECT_EQ(w->titellabel->text(), "Diverse verdelingen");
        EXPECT_EQ(w->huidigepagina(), verdelingenpagina);
        EXPECT_FALSE(w->Veegbutton->isVisible());
        for (QToolButton* b : {w->SpeedButton1, w->SpeedButton2, w->wisbutton})
            EXPECT_TRUE(b->isVisible());
        // They stay on every page.
        w->PageControl1->setCurrentIndex(w->tabvan(binomiaalpagina));
        EXPECT_TRUE(w->SpeedButton1->isVisible());
        // An empty set: -3 to 3 and a table of a header and one empty row.
        EXPECT_EQ(w->DrawGrid1->RowCount(), 2);
        // Closes the window, so that the start call can return.
        w->OKBtn->click();
    });
    startdiverseverdelingen({2003, "Diverse verdelingen", "Diverse verdelingen", verdelingenpagina});
    // A QPointer becomes null when its object is destroyed, so this shows that the start call
    // leaves no window behind.
    EXPECT_TRUE(gezien.isNull());

    // Another module: no set buttons.
    bijdialoog([&](QDialog* d) {
        auto* w = dynamic_cast<Tverdelingsform*>(d);
        ASSERT_NE(w, nullptr);
        for (QToolButton* b : {w->SpeedButton1, w->SpeedButton2, w->wisbutton})
            EXPECT_FALSE(b->isVisible());
        w->OKBtn->click();
    });
    startbinomiaal({2001, "Binomiale verdeling", "Binomiale verdeling", binomiaalpagina});
}

TEST_F(Verdelingenpagina, AddRemoveAndRefuse)
{
    open();
    // An empty set has axes too, starting at -3; clearing the set at the end must bring them back.
    EXPECT_EQ(v->verdelingenuitslag().xvan, -3);
    voegtoe(verdelingBinomiaal);
    voegtoe(verdelingPoisson);
    ASSERT_EQ(v->verdelingen().Count(), 2);
    // Each distribution takes the colour chosen at that moment, and the choice then moves on: red,
    // blue, and fuchsia ready for the third.
    EXPECT_EQ(v->verdelingen()[0]->kleur, int32_t(clRed));
    EXPECT_EQ(v->verdelingen()[1]->kleur, int32_t(clBlue));
    EXPECT_EQ(v->gekozenkleur(), clFuchsia);
    EXPECT_EQ(v->ListBox1->count(), 2);
    EXPECT_EQ(v->ListBox1->item(1)->text(), "Poisson");
    // One header row and one row for each distribution.
    EXPECT_EQ(v->DrawGrid1->RowCount(), 3);
    // scipy: binom(10, 0.5).cdf(1) = 0.010742, poisson(1).cdf(1) = 0.735759.
    EXPECT_EQ(v->verdelingencelvan(1, 1), "0.0107");
    // The first argument is the column and the second the row. Row 2 is the Poisson with mean 1:
    // P(X <= 1) = 2/e = 0.7358.
    EXPECT_EQ(v->verdelingencelvan(1, 2), "0.7358");
    v->Edit26->setText(QStringLiteral("een"));
    EXPECT_EQ(v->verdelingencelvan(1, 1), "--");
    // Column 2 is the mean, 10 * 0.5 = 5, which does not depend on x and so stays when x cannot be
    // read.
    EXPECT_EQ(v->verdelingencelvan(2, 1), "5.0000");

    // A field that is no number adds nothing and says why.
    v->ComboBox1->setCurrentIndex(verdelingNormaal);
    v->Edit6->setText(QStringLiteral("abc"));
    EXPECT_FALSE(v->Button1Click());
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "abc is geen correct getal");
    EXPECT_EQ(v->verdelingen().Count(), 2);

    // Removing without a selection changes nothing; with one, that one goes.
    v->ListBox1->clearSelection();
    // Clearing the selection is not enough for this test: the current row has to be -1 as well.
    v->ListBox1->setCurrentRow(-1);
    v->BitBtn5Click();
    EXPECT_EQ(v->verdelingen().Count(), 2);
    v->ListBox1->setCurrentRow(0);
    v->BitBtn5Click();
    ASSERT_EQ(v->verdelingen().Count(), 1);
    // The list closes up, so the Poisson moves from place 1 to place 0.
    EXPECT_EQ(v->verdelingen()[0]->soort, verdelingPoisson);
    EXPECT_EQ(v->ListBox1->count(), 1);
    EXPECT_EQ(v->DrawGrid1->RowCount(), 2);

    v->wisbuttonClick();
    EXPECT_EQ(v->verdelingen().Count(), 0);
    EXPECT_EQ(v->ListBox1->count(), 0);
    EXPECT_EQ(v->verdelingenuitslag().xvan, -3);
}

TEST_F(Verdelingenpagina, AxisDialog)
{
    open();
    voegtoe(verdelingNormaal);
    // The automatic height, which must come back at the end once the fixed height has been
    // emptied.
    EXPECT_NEAR(double(v->verdelingenuitslag().ymax), 0.44, 1e-12);
    // Refusals keep it open; then a fixed height.
    bijdialoog([](QDialog* d) {
        auto* a = dynamic_cast<Tassenform*>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Edit15->text(), "-3");
        EXPECT_EQ(a->Edit18->text(), "");
        EXPECT_FALSE(a->Edit17->isEnabled());
        a->Edit2->setText(QStringLiteral("0"));
        a->OKBtn->click();
        EXPECT_TRUE(a->isVisible());
        // The first wrong entry is put right before the next one is made, so that the second
        // refusal can only come from Edit16.
        a->Edit2->setText(QStringLiteral(""));
        // An end equal to the start, -3, leaves an axis without length and is refused.
        a->Edit16->setText(QStringLiteral("-3"));
        a->OKBtn->click();
        EXPECT_TRUE(a->isVisible());
        a->Edit16->setText(QStringLiteral("4"));
        a->Edit18->setText(QStringLiteral("1"));
        a->OKBtn->click();
        EXPECT_FALSE(a->isVisible());
    });
    v->Button2Click();
    EXPECT_EQ(v->verdelingen().xmax, 4);
    EXPECT_EQ(v->verdelingenuitslag().ymax, 1);
    // Cancel leaves the set, edits and all.
    bijdialoog([](QDialog* d) {
        auto* a = dynamic_cast<Tassenform*>(d);
        ASSERT_NE(a, nullptr);
        a->Edit15->setText(QStringLiteral("-10"));
        a->BitBtn1->click();
    });
    v->Button2Click();
    // The typed -10 lived only in the dialog, so the set still starts at -3.
    EXPECT_EQ(v->verdelingen().xmin, -3);
    // An emptied "tot" of the y-axis: automatic height again.
    bijdialoog([](QDialog* d) {
        auto* a = dynamic_cast<Tassenform*>(d);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Edit18->text(), "1");
        a->Edit18->clear();
        a->OKBtn->click();
    });
    v->Button2Click();
    // An empty field is stored as ontbrekend, which means automatic, and not as a height of 0.
    EXPECT_EQ(v->verdelingen().ymax, ontbrekend);
    EXPECT_NEAR(double(v->verdelingenuitslag().ymax), 0.44, 1e-12);
}

TEST_F(Verdelingenpagina, SavedClearedAndOpenedAgain)
{
    tmeldingvanger meldingen;
    open();
    voegtoe(verdelingBinomiaal);
    voegtoe(verdelingChikwadraat);
    voegtoe(verdelingHypergeometrisch);
    // The axes are set directly in the window's own set, past the dialog, so the test has to call
    // for a new drawing itself.
    tfunctielijst& set = const_cast<tfunctielijst&>(v->verdelingen());
    set.xmin = -1;
    set.xmax = 12;
    set.stap = 2;
    v->tekenverdelingen(clWhite);
    const QImage voor = v->plaatje();
    // Taken after the axes were changed, so the comparison covers them together with the three
    // distributions.
    const std::vector<uint8_t> bytes = vpbytes(v->verdelingen());

    const std::string naam = pad("les.dst");
    antwoord(naam);
    v->SpeedButton2Click();
    v->wisbuttonClick();
    EXPECT_EQ(v->verdelingen().Count(), 0);
    // The cleared window lays out fresh axes first; a second opening shows the same.
    antwoord(naam);
    v->SpeedButton1Click();
    // Equal bytes mean that everything the format stores came back, which counts and names alone
    // would not show.
    EXPECT_EQ(vpbytes(v->verdelingen()), bytes);
    EXPECT_EQ(v->ListBox1->count(), 3);
    EXPECT_EQ(v->ListBox1->item(2)->text(), "Hypergeometrisch");
    EXPECT_EQ(v->DrawGrid1->RowCount(), 4);
    // Drawn on white like the first picture, so that the two images can be compared pixel by
    // pixel.
    v->tekenverdelingen(clWhite);
    EXPECT_EQ(v->plaatje(), voor);
    // Saving and opening gave no message, so the messages below come from the refused files.
    EXPECT_TRUE(meldingen.teksten.empty());

    // Damaged, truncated, wrong-kind and huge-parameter files keep the set.
    std::vector<uint8_t> kort = bytes;
    // Cut off ten bytes before the end: the start is still a proper file.
    kort.resize(kort.size() - 10);
    tfunctielijst vreemd;
    vreemd.Add(std::make_unique<tverdeling>());
    (*vreemd[0]).soort = 10;
    tfunctielijst groot;
    groot.Add(std::make_unique<tverdeling>());
    (*groot[0]).soort = verdelingHypergeometrisch;
    (*groot[0]).geheel1 = 2000000000;
    (*groot[0]).geheel2 = 1000;
    // As long as a good file, so its contents and not its length must lead to the refusal.
    std::vector<uint8_t> rommel(bytes.size(), 0xFF);
    struct geval {
        const char* bestand;
        std::vector<uint8_t> inhoud;
        std::string melding;
    };
    // There are two sorts of refusal. Bytes that cannot be read give the general damage message; a
    // file that reads well but holds an impossible distribution names it, counted from 1, with the
    // reason.
    const std::vector<geval> gevallen = {
        {"kort.dst", kort, tfunctielijst::beschadigdmelding(pad("kort.dst"))},
        {"rommel.dst", rommel, tfunctielijst::beschadigdmelding(pad("rommel.dst"))},
        {"vreemd.dst", vpbytes(vreemd), "Het bestand " + pad("vreemd.dst") + " is niet gelezen: verdeling 1: onbekende soort 10"},
        {"groot.dst", vpbytes(groot),
         "Het bestand " + pad("groot.dst") + " is niet gelezen: verdeling 1: de populatie N moet tussen 0 en 1000 liggen"},
    };
    for (const geval& g : gevallen) {
        // Emptied for each file, so that the count of one below belongs to this file.
        meldingen.teksten.clear();
        vpschrijf(pad(g.bestand), g.inhoud);
        EXPECT_FALSE(v->laadverdelingen(pad(g.bestand)));
        ASSERT_EQ(meldingen.teksten.size(), 1u) << g.bestand;
        EXPECT_EQ(meldingen.teksten[0], g.melding);
        // The set from the last good opening must be untouched, which rules out a reader that
        // fills the window's set as it goes along.
        EXPECT_EQ(vpbytes(v->verdelingen()), bytes);
        EXPECT_EQ(v->ListBox1->count(), 3);
    }
}

TEST_F(Verdelingenpagina, SetNamedAtStartUpAsFileAndAddress)
{
    tmeldingvanger meldingen;
    // Without this no reader for ".dst" is known at start-up; TearDown takes it away again.
    registreerverdelingenlezer();
    tfunctielijst set;
    set.Add(std::make_unique<tverdeling>());
    (*set[0]).soort = verdelingPoisson;
    (*set[0]).reeel1 = 2;
    set.xmax = 9;
    const std::vector<uint8_t> bytes = vpbytes(set);
    const std::string naam = pad("start.dst");
    vpschrijf(naam, bytes);
    // The last argument tells a file (false) from an address (true). The set is read before there
    // is a window and waits until open() makes one.
    ASSERT_TRUE(leesstartdocument(".dst", naam, false));
    open();
    EXPECT_EQ(vpbytes(v->verdelingen()), bytes);
    EXPECT_EQ(v->ListBox1->count(), 1);
    EXPECT_EQ(v->DrawGrid1->RowCount(), 2);
    // Taken up once: the next window starts empty.
    open();
    EXPECT_EQ(v->verdelingen().Count(), 0);

    tproefserver server;
    (*set[0]).reeel1 = 3;
    // The mean is changed from 2 to 3, so a set left over from the file cannot pass for the one
    // from the server.
    const std::vector<uint8_t> anders = vpbytes(set);
    server.antwoorden["/les.dst"] = tproefserver::antwoord(
        200, QByteArray(reinterpret_cast<const char*>(anders.data()), qsizetype(anders.size())));
    ASSERT_TRUE(leesstartdocument(".dst", server.adres("/les.dst"), true));
    open();
    EXPECT_EQ(vpbytes(v->verdelingen()), anders);
    // A refused set at start-up says why and leaves none.
    (*set[0]).soort = 42;
    vpschrijf(naam, vpbytes(set));
    // The return value is true even for a refused set; the refusal shows in the message and in the
    // empty window.
    EXPECT_TRUE(leesstartdocument(".dst", naam, false));
    ASSERT_FALSE(meldingen.teksten.empty());
    EXPECT_EQ(meldingen.teksten.back(), "Het bestand " + naam + " is niet gelezen: verdeling 1: onbekende soort 42");
    open();
    EXPECT_EQ(v->verdelingen().Count(), 0);
    // One message in the whole test: the two good starts gave none.
    EXPECT_TRUE(meldingen.teksten.size() == 1);
}

// Each entry field of each kind with letters, an empty field, a decimal
// comma and point, 0, a negative and a huge value: a distribution is added,
// or nothing is added and the banner says why; the x field and the
// decimals of the table likewise.
TEST_F(Verdelingenpagina, EveryNumberFieldWorksOrSaysWhy)
{
    open();
    struct tveld {
        int soort;
        QLineEdit* veld;
        bool geheel;
    };
    // The pointers lead to controls of the window opened above, so open() must not be called again
    // while the list is in use.
    const tveld velden[] = {
        {verdelingNormaal, v->Edit4, false},     {verdelingNormaal, v->Edit6, false},
        {verdelingBinomiaal, v->Edit7, false},   {verdelingBinomiaal, v->SpinEdit5->invoerveld(), true},
        {verdelingHypergeometrisch, v->SpinEdit6->invoerveld(), true},
        {verdelingGeometrisch, v->Edit24, false}, {verdelingPoisson, v->Edit8, false},
        {verdelingExponentieel, v->Edit25, false}, {verdelingT, v->SpinEdit9->invoerveld(), true},
    };
    for (const tveld& f : velden) {
        // Put back after the inner loop, so that a wrong value in this field cannot cause refusals
        // while the next field is tried.
        const QString begin = f.veld->text();
        for (const QString& invoer : {QStringLiteral("abc"), QString(), QStringLiteral("0"), QStringLiteral("-3"),
                                     QStringLiteral("99999999999"), QStringLiteral("0,5"), QStringLiteral("0.5")}) {
            SCOPED_TRACE(testing::Message() << f.soort << " '" << invoer.toStdString() << "'");
            v->ComboBox1->setCurrentIndex(f.soort);
            verdelingtyp(f.veld, invoer);
            const int voor = v->verdelingen().Count();
            const bool toegevoegd = v->Button1Click();
            // One more distribution on success and not a single change in the count on refusal.
            EXPECT_EQ(v->verdelingen().Count(), voor + (toegevoegd ? 1 : 0));
            // Just one of the two holds: added, or a visible banner. After a success the banner of
            // an earlier refusal must therefore be gone.
            EXPECT_NE(toegevoegd, v->faltbutton->isVisible());
            // Looks at what the field shows after typing, not at what was typed, since a field may
            // turn down or change its input.
            if (f.veld->text().isEmpty() || f.veld->text() == "abc") {
                EXPECT_FALSE(toegevoegd);  // nothing added with a value the field does not show
            }
            if (!toegevoegd) {
                EXPECT_FALSE(v->faltbutton->melding().empty());
            }
        }
        verdelingtyp(f.veld, begin);
    }
    // The x of the table and its decimals.
    voegtoe(verdelingPoisson);
    for (const QString& x : {QStringLiteral("abc"), QString()}) {
        v->Edit26->setText(x);
        EXPECT_TRUE(v->faltbutton->isVisible());
        EXPECT_EQ(v->verdelingencelvan(1, 1), "--");
    }
    // A good x takes the banner away without a new distribution being added.
    v->Edit26->setText(QStringLiteral("1"));
    EXPECT_FALSE(v->faltbutton->isVisible());
    // The decimals affect how figures are written, so an empty field leaves the cell empty, where
    // an unreadable x gives "--".
    verdelingtyp(v->SpinEdit14->invoerveld(), QString());
    EXPECT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->verdelingencelvan(1, 1), "");  // no figures with decimals the field does not show
    verdelingtyp(v->SpinEdit14->invoerveld(), QStringLiteral("2"));
    EXPECT_FALSE(v->faltbutton->isVisible());
}
