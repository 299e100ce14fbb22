// The data sheet's text output goes through the program's output layer:
// the formula script ("Afdrukken" to the printer, the output button through
// the text-output form) and the variable output of the file design, each to
// every destination.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "datasheet/ui/lijstformulesform.h"
#include "datasheet/ui/ontwerpform.h"
#include "platform/rvspinedit.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/output/uitvoerhulp.h"
#include "tests/veldenproef.h"

namespace {

// Gives each test a sheet with two variables, lengte and klas, and one record. The tests note the
// number of caught messages before an action and pass meldingensinds that number afterwards, so
// that earlier messages do not count.
class Tekstuitvoerpaden : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        auto d = std::make_unique<tsetup>();
        bouwer::voegtoe(*d, "lengte", soortreal)->commentaar = "in cm";
        bouwer::categorie(*d, "klas", {"1a", "1b"});
        d->voegrecordtoe();
        // The unique_ptr gives up ownership here, so the setup outlives this function. It comes
        // after the base SetUp, so this setup is the one the tests see.
        huidigesetup = d.release();
    }
    std::vector<std::string> meldingensinds(size_t van) const
    {
        // Copies the messages from position van to the end. The number must come from the same
        // list, with no clearing in between, or the start would lie past the end.
        return {vanger.teksten.begin() + long(van), vanger.teksten.end()};
    }
    tuitvoeromgeving omgeving;
};

TEST_F(Tekstuitvoerpaden, ScriptAndVariableOutputReachEveryDestination)
{
    for (const tuitvoergeval& g : uitvoergevallen) {
        {
            Tlijstformulesform f;
            f.setup = huidigesetup;
            f.prepareform();
            f.Memo1->setPlainText(QStringLiteral("x2 = [lengte]^2"));
            tuitvoerproef proef(omgeving, g);
            const size_t van = vanger.teksten.size();
            // Arranged before the click, because the output button goes through the text-output
            // form, which needs its destination by then.
            bijtekstuitvoer(g.bestemming);
            f.BitBtn4->click();
            proef.klopt("x2 = [lengte]^2", meldingensinds(van));
        }
        {
            Tprinteropzetform f;
            f.varlijst = huidigesetup->variabelen.get();
            f.prepareform();
            f.CheckBox1->setChecked(true);
            // The button id in the group equals the destination number. A click also emits the
            // clicked signal, which setChecked would not.
            f.RadioGroup1->button(g.bestemming)->click();
            tuitvoerproef proef(omgeving, g);
            const size_t van = vanger.teksten.size();
            f.OKBtn->click();
            // One line per variable is expected to hold name, kind and comment, separated by tabs
            // with spaces around them.
            proef.klopt("lengte \t Kommagetal \t in cm", meldingensinds(van));
        }
    }
}

// "Afdrukken" of the script always prints: its caption first, then the lines.
TEST_F(Tekstuitvoerpaden, ScriptPrintingPassesTheGate)
{
    for (const tuitvoergeval& g : {uitvoergevallen[0], uitvoergevallen[1]}) {
        Tlijstformulesform f;
        f.setup = huidigesetup;
        f.Memo1->setPlainText(QStringLiteral("DELETE([lengte] > 65)"));
        tuitvoerproef proef(omgeving, g);
        // Deliberately starts at another destination, so the check below proves that Afdrukken1
        // itself switched to the printer.
        uitvoerbestemming = bestemmingklembord;
        const size_t van = vanger.teksten.size();
        f.Afdrukken1->trigger();
        EXPECT_EQ(uitvoerbestemming, bestemmingprinter);
        proef.klopt("DELETE", meldingensinds(van));
    }
}

// The range of variables goes out as typed, or not at all: one message.
TEST_F(Tekstuitvoerpaden, TheRangeOfVariablesIsUsedAsTypedOrRefused)
{
    // The upper limit of 2 is the number of variables made in SetUp; adding one there changes
    // these messages.
    const std::string bereik = " is een geheel getal van 1 tot en met 2.";
    // The cases cover an empty field, numbers just outside 1 to 2, a fraction, and two valid
    // numbers in the wrong order.
    const struct {
        const char *van, *tot;
        std::string melding;
    } gevallen[] = {
        {"", "2", "Er is geen getal ingevuld. Het nummer van de eerste variabele" + bereik},
        {"0", "2", "0 kan niet: het nummer van de eerste variabele" + bereik},
        {"1", "3", "3 kan niet: het nummer van de laatste variabele" + bereik},
        {"1", "1,5", "1,5 kan niet: het nummer van de laatste variabele" + bereik},
        {"2", "1", "De eerste variabele (2) komt na de laatste (1)."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.van) + ".." + g.tot);
        vanger.teksten.clear();
        Tprinteropzetform f;
        f.varlijst = huidigesetup->variabelen.get();
        f.prepareform();
        f.show();
        f.RadioGroup1->button(bestemmingklembord)->click();
        veldinvullen(f.SpinEdit1, QString::fromLatin1(g.van));
        veldinvullen(f.SpinEdit2, QString::fromLatin1(g.tot));
        f.OKBtn->click();
        EXPECT_EQ(vanger.teksten, std::vector<std::string>{g.melding});
        // After a refusal the form stays open, so the numbers can still be corrected.
        EXPECT_TRUE(f.isVisible());
    }
    // The second variable alone.
    Tprinteropzetform f;
    f.varlijst = huidigesetup->variabelen.get();
    f.prepareform();
    // Just the first number is changed; the last keeps what prepareform gave it. The lines come
    // straight from afdrukken, without a destination, and must name klas but not lengte.
    veldinvullen(f.SpinEdit1, QStringLiteral("2"));
    std::string regels;
    for (const std::string& r : f.afdrukken())
        regels += r + "\n";
    EXPECT_EQ(regels.find("lengte"), std::string::npos);
    EXPECT_NE(regels.find("klas"), std::string::npos);
}

} // namespace
