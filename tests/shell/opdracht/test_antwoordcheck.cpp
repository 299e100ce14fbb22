#include <gtest/gtest.h>

#include "core/vars.h"
#include "shell/opdracht/antwoordcheck.h"
#include "shell/opdracht/antwoordcontrol.h"
#include "shell/opdracht/les.h"

namespace {

// Its fields are open, so a test can change what the control reports between two checks of the
// same question. The defaults describe an empty edit field with no hint and no choice made.
struct tproefcontrol : tantwoordcontrol {
    tcontrolsoort soort_ = tcontrolsoort::edit;
    std::string tekst_, hint_, caption_;
    int index_ = -1;
    tcontrolsoort soort() const override { return soort_; }
    std::string tekst() const override { return tekst_; }
    std::string hint() const override { return hint_; }
    int itemindex() const override { return index_; }
    std::string caption() const override { return caption_; }
};

// Restores the decimal separator the other tests expect.
class Antwoordcheck : public ::testing::Test {
protected:
    // Saved while the fixture is constructed, which googletest does anew for each test, so before
    // the body can change the separator.
    char oud = systeemdecimaalteken;
    void TearDown() override { systeemdecimaalteken = oud; }

    // One edit answer built as the assignment window builds it.
    static bool editgoed(const std::string& hint, const std::vector<std::string>& goed, const std::string& getypt)
    {
        tquestion q;
        tproefcontrol c;
        c.hint_ = hint;
        c.tekst_ = getypt;
        tantwoord a;
        // Accepted lines go through the same mode as the typed text. In mode 1 the accepted "a b"
        // loses its blank and so matches a typed "ab"; left as written it would not.
        for (const std::string& g : goed)
            a.goedeteksten.push_back(normaliseerantwoord(g, antwoordmodus(hint)));
        a.control = &c;
        q.antwoorden.push_back(a);
        controleerantwoord(q);
        // push_back stored a copy, so the verdict is in the question and not in the local a.
        return q.antwoorden[0].isgoed;
    }
};

TEST_F(Antwoordcheck, NumbersInEitherNotation)
{
    struct geval {
        const char* tekst;
        bool gelezen;
        long double waarde;
    };
    // The outcome may not depend on the system separator: "3,5" and "3.5" must both read as 3.5
    // under either setting.
    for (char teken : {',', '.'}) {
        systeemdecimaalteken = teken;
        // A minus may stand behind the number, so "0,25-" is -0.25, and blanks inside are dropped,
        // so " 3 , 50 " is 3.5. A second separator, as in "1,5,3", makes the text unreadable, and
        // so does "inf", although "1e3" is accepted as 1000.
        for (const geval g : {geval{"3,5", true, 3.5L}, {"3.5", true, 3.5L}, {" 3 , 50 ", true, 3.5L},
                              {"2-", true, -2}, {"-2", true, -2}, {"7,", true, 7}, {"7.", true, 7},
                              {"1,5,3", false, 0}, {"", false, 0}, {"-", false, 0}, {"abc", false, 0},
                              {"inf", false, 0}, {"1e3", true, 1000}, {"0,25-", true, -0.25L}}) {
            SCOPED_TRACE(std::string(g.tekst) + " met " + teken);
            // Starting from 0 shows that a failed read really writes ontbrekend instead of leaving
            // v alone. The waarde of such a row is not used.
            ext v = 0;
            EXPECT_EQ(leesantwoordgetal(g.tekst, v), g.gelezen);
            EXPECT_EQ(v, g.gelezen ? static_cast<ext>(g.waarde) : ontbrekend);
        }
    }
}

TEST_F(Antwoordcheck, EditModes)
{
    struct geval {
        const char* hint;
        std::vector<std::string> goed;
        const char* getypt;
        bool verwacht;
    };
    const std::vector<geval> gevallen = {
        {"3", {"ab"}, " a b ", true},       // blanks removed, upper case
        {"3", {"ab"}, "A B", true},
        {"0", {"ab"}, " a b ", false},      // as written
        {"", {"ab"}, "  ab ", true},        // no hint is mode 0; blanks around never count
        {"0", {"ab"}, "AB", false},
        {"1", {"a b"}, "ab", true},
        {"1", {"ab"}, "AB", false},
        {"2", {"parijs"}, "Parijs", true},
        {"2", {"\xc3\xa9\xc3\xa9n"}, "\xc3\x89\xc3\x89N", true},  // upper case beyond ASCII
        {"0", {"noord", "zuid"}, "zuid", true},  // any accepted line
        {"4", {"3,5"}, "3,50", true},
        {"4", {"3,5"}, "3.5", true},
        {"4", {"3,5"}, "3,6", false},
        {"4", {"-2"}, "2-", true},
        {"5", {"tekst", "12"}, "12,0", true},  // lines that are no number are skipped
        {"4", {"3,5"}, "", false},
        {"x", {"ab"}, "ab", true},  // a hint that is no number is mode 0
    };
    for (char teken : {',', '.'}) {
        systeemdecimaalteken = teken;
        // Each case runs under both separators with the same expected result, including the number
        // modes 4 and 5.
        for (const geval& g : gevallen) {
            SCOPED_TRACE(std::string("hint ") + g.hint + ", getypt '" + g.getypt + "'");
            EXPECT_EQ(editgoed(g.hint, g.goed, g.getypt), g.verwacht);
        }
    }
}

TEST_F(Antwoordcheck, CountsEveryKindAndWhatIsFilledIn)
{
    tproefcontrol edit, combo, slot, leegslot, knop;
    edit.tekst_ = "Amsterdam";
    combo.soort_ = tcontrolsoort::combobox;
    combo.index_ = 2;
    slot.soort_ = leegslot.soort_ = tcontrolsoort::label;
    slot.caption_ = "rood";
    knop.soort_ = tcontrolsoort::ander;

    tquestion q;
    q.goed = q.fout = 0;
    // The answer keeps a pointer to the control, so the controls have to outlive the checks. vul
    // sets only the field that this kind of control is compared with.
    auto voegtoe = [&](tproefcontrol& c, auto vul) {
        tantwoord a;
        a.control = &c;
        vul(a);
        q.antwoorden.push_back(a);
    };
    voegtoe(edit, [](tantwoord& a) { a.goedeteksten = {"Amsterdam"}; });
    voegtoe(combo, [](tantwoord& a) { a.index = 2; });
    voegtoe(slot, [](tantwoord& a) { a.verwacht = "rood"; });
    voegtoe(leegslot, [](tantwoord& a) { a.verwacht = "blauw"; });
    voegtoe(knop, [](tantwoord&) {});
    controleerantwoord(q);
    // The edit, the combo and the filled slot are right, and the empty slot is wrong. The control
    // of kind ander counts on neither side, so five answers give 3 + 1.
    EXPECT_EQ(q.goed, 3);
    EXPECT_EQ(q.fout, 1);
    EXPECT_FALSE(q.allesingevuld);
    EXPECT_FALSE(q.allesgoed);
    EXPECT_EQ(q.antwoorden[2].gegeven, "rood");
    EXPECT_FALSE(q.antwoorden[3].isgoed);

    // The caption changes on the control alone; the next check reads it again through the pointer,
    // so the question need not be rebuilt.
    leegslot.caption_ = "blauw";
    // Both counters start from zero before each check, so the expected totals belong to that check
    // alone.
    q.goed = q.fout = 0;
    controleerantwoord(q);
    EXPECT_EQ(q.goed, 4);
    EXPECT_EQ(q.fout, 0);
    EXPECT_TRUE(q.allesingevuld);
    // The ander control does not stand in the way: four right answers out of five entries still
    // make the question completely right.
    EXPECT_TRUE(q.allesgoed);

    combo.index_ = -1;  // no choice: wrong and not filled in
    q.goed = q.fout = 0;
    controleerantwoord(q);
    EXPECT_EQ(q.fout, 1);
    EXPECT_FALSE(q.allesingevuld);
}

TEST_F(Antwoordcheck, EmptyNumberFieldIsNotFilledIn)
{
    tproefcontrol c;
    c.hint_ = "4";
    // Blanks alone count as nothing filled in, yet the answer is still added to the wrong ones.
    c.tekst_ = "  ";
    tquestion q;
    tantwoord a;
    a.goedeteksten = {"1"};
    a.control = &c;
    q.antwoorden.push_back(a);
    controleerantwoord(q);
    EXPECT_FALSE(q.allesingevuld);
    EXPECT_EQ(q.fout, 1);
}

} // namespace
