// The numeric edit control offscreen: typed numbers and formulas, the key
// filter, the colour and message of a bad text, the spin steps, the display
// text of a value and the layout of the spin button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include <cmath>

#include "core/vars.h"
#include "formula/ui/numberedit.h"
#include "tests/meldingvanger.h"

namespace {

void toets(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mod, tekst);
    QCoreApplication::sendEvent(w, &e);
}

// Types the text key by key, as a user would.
void typ(QWidget* w, const std::string& tekst)
{
    for (const char c : tekst) {
        const int key = c >= 'a' && c <= 'z' ? c - 32 : c;
        toets(w, key, Qt::NoModifier, QString(QLatin1Char(c)));
    }
}

bool isrood(const tnumberedit& e) { return e.palette().color(QPalette::Base) == QColor(Qt::red); }
bool iswit(const tnumberedit& e) { return e.palette().color(QPalette::Base) == QColor(Qt::white); }

class NumberEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        oudteken = systeemdecimaalteken;
        systeemdecimaalteken = ',';
        edit.OnChange = [this] { ++wijzigingen; };
        edit.resize(120, edit.height());
        edit.show();
    }
    void TearDown() override { systeemdecimaalteken = oudteken; }

    // Text with the caret after `cursor` characters, then one spin step.
    void stap(const std::string& tekst, int cursor, bool omhoog)
    {
        edit.zettekst(tekst);
        edit.setCursorPosition(cursor);
        wijzigingen = 0;
        if (omhoog)
            edit.UpClick();
        else
            edit.DownClick();
    }

    char oudteken = '.';
    tmeldingvanger meldingen;
    tnumberedit edit;
    int wijzigingen = 0;
};

// Reference values: 1/3, sqrt(2) = 1.41421356237309504880 (A&S table 1.1), pi/2.
TEST_F(NumberEdit, GetypteGetallenEnFormules)
{
    const struct {
        const char* getypt;
        const char* tekst;
        ext waarde;
    } gevallen[] = {
        {"1/3", "1/3", 1.0L / 3},
        {"2,5", "2,5", 2.5L},
        {"2.5", "2,5", 2.5L}, // the point key gives the system's separator
        {"sqrt(2)", "sqrt(2)", 1.41421356237309504880L},
        {"p/2", "p/2", 1.57079632679489661923L},
        {"P", "p", 3.14159265358979323846L},
        {"2*(1/4+1/4)", "2*(1/4+1/4)", 1},
        {"-0,5", "-0,5", -0.5L},
    };
    for (const auto& g : gevallen) {
        edit.clear();
        wijzigingen = 0;
        typ(&edit, g.getypt);
        EXPECT_EQ(edit.tekst(), g.tekst);
        EXPECT_TRUE(edit.correct) << g.getypt;
        EXPECT_LT(std::fabs(edit.value - g.waarde), 1e-18L) << g.getypt;
        EXPECT_TRUE(iswit(edit)) << g.getypt;
        EXPECT_TRUE(edit.toolTip().isEmpty()) << g.getypt;
        EXPECT_EQ(wijzigingen, static_cast<int>(std::string(g.getypt).size())) << g.getypt;
    }
}

TEST_F(NumberEdit, FouteFormuleWordtRoodMetMelding)
{
    const struct {
        const char* getypt;
        const char* melding;
    } gevallen[] = {
        {"1/", "Foute formule: foute formule"},
        {"(1", "Foute formule: ) verwacht ipv "},
        {"x", "Foute formule: onbekende naam: x"},
        {"tan(1)", "Foute formule: \"tan\" kan hier niet berekend worden"},
        {"1/0", "Foute formule: deling door nul"},
        {"20000000000", "Het getal is te groot: de grens is 10000000000"},
    };
    for (const auto& g : gevallen) {
        edit.zetwaarde(1);
        edit.clear();
        typ(&edit, g.getypt);
        EXPECT_FALSE(edit.correct) << g.getypt;
        EXPECT_TRUE(isrood(edit)) << g.getypt;
        EXPECT_EQ(edit.foutmelding(), g.melding);
        EXPECT_EQ(edit.toolTip().toStdString(), g.melding);
    }
    EXPECT_EQ(edit.value, 20000000000.0L); // an out-of-range number still becomes the value
    edit.zettekst("1/0");
    EXPECT_EQ(edit.value, ontbrekend);
    edit.zettekst("10000000000");
    EXPECT_TRUE(edit.correct);
    EXPECT_TRUE(iswit(edit));
    // A blank inside a number is no blank to drop: "2 3" is not 23.
    for (const char* t : {"2 3", "2 ,5", " 1  0 "}) {
        edit.zettekst(t);
        EXPECT_FALSE(edit.correct) << t;
        EXPECT_EQ(edit.foutmelding(), std::string(QString::fromLatin1(t).trimmed().toStdString()) + " is geen correct getal");
    }
    edit.zettekst(" 2 * 3 ");
    EXPECT_TRUE(edit.correct);
    EXPECT_EQ(edit.value, 6);
}

TEST_F(NumberEdit, SleutelfilterWeigertVreemdeTekens)
{
    typ(&edit, "1 #;^|2");
    EXPECT_EQ(edit.tekst(), "12");
    // Why is said once a visit; the keys refused after it only beep.
    EXPECT_EQ(meldingen.teksten,
              std::vector<std::string>{"\" \" past hier niet. Typ een getal of een formule, zoals 1/6 of p/2."});
    QFocusEvent terug(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&edit, &terug);
    edit.end(false);
    typ(&edit, "#");
    EXPECT_EQ(meldingen.teksten.size(), 1u);
    QFocusEvent opnieuw(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &opnieuw);
    edit.end(false);
    typ(&edit, "#");
    EXPECT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_EQ(meldingen.teksten.back(), "\"#\" past hier niet. Typ een getal of een formule, zoals 1/6 of p/2.");
    EXPECT_EQ(edit.tekst(), "12");
    toets(&edit, Qt::Key_P, Qt::ControlModifier, QStringLiteral("\x10"));
    EXPECT_EQ(edit.tekst(), "12p");
    EXPECT_LT(std::fabs(edit.value - 12 * 3.14159265358979323846L), 1e-17L);

    // Without the editor nothing can be typed or deleted; the spin still steps.
    edit.EditorEnabled = false;
    edit.setCursorPosition(3);
    typ(&edit, "5");
    toets(&edit, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    toets(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.tekst(), "12p");
    edit.zettekst("2");
    edit.setCursorPosition(0);
    toets(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.value, 3);
}

TEST_F(NumberEdit, LegeTekst)
{
    edit.zetwaarde(0.5L);
    edit.clear();
    EXPECT_FALSE(edit.correct);
    EXPECT_TRUE(isrood(edit));
    EXPECT_EQ(edit.value, 0.5L); // an empty text leaves the value as it was
    edit.SetKanleeg(true);
    EXPECT_TRUE(edit.correct);
    EXPECT_TRUE(iswit(edit));
}

TEST_F(NumberEdit, KommaOpSysteemMetPunt)
{
    systeemdecimaalteken = '.';
    edit.zettekst("0,25");
    EXPECT_TRUE(edit.correct);
    EXPECT_EQ(edit.value, 0.25L);
    edit.clear();
    typ(&edit, "1,5");
    EXPECT_EQ(edit.tekst(), "1.5");
}

TEST_F(NumberEdit, KansStappen)
{
    edit.kans = true;
    const struct {
        const char* van;
        bool omhoog;
        const char* naar;
    } gevallen[] = {
        {"0,99", true, "0,991"}, {"0,995", true, "0,995"}, {"0,8", true, "0,9"},  {"0,9", true, "0,91"},
        {"0,01", false, "0,009"}, {"0,2", false, "0,1"},   {"0,1", false, "0,09"}, {"0,0015", false, "0,0015"},
    };
    for (const auto& g : gevallen) {
        stap(g.van, 0, g.omhoog);
        EXPECT_EQ(edit.tekst(), g.naar) << g.van;
        EXPECT_EQ(wijzigingen, 1) << g.van;
    }
}

// With Increment 0 the step is one unit of the digit at the caret, and the
// caret comes back at the same digit.
TEST_F(NumberEdit, StapVanafCursor)
{
    const struct {
        const char* van;
        int cursor;
        bool omhoog;
        const char* naar;
        int cursorna;
    } gevallen[] = {
        {"2,50", 3, true, "2,60", 3},   // after the first decimal
        {"2,50", 4, true, "2,51", 4},
        {"2,50", 2, true, "3,50", 2},   // right after the separator: 1
        {"2,50", 0, true, "3,50", 1},   // before the first digit counts as after it
        {"123,4", 1, false, "23,4", 0}, // hundreds
        {"9,5", 1, true, "10,5", 2},    // the caret follows its digit
        {"25", 2, true, "25,1", 4},     // without separator: 0.1 at the end
        {"25", 1, true, "26", 1},
        {"25", 0, true, "35", 0},
        {"-25", 3, true, "- 24,9", 6},  // the sign does not change the step
    };
    for (const auto& g : gevallen) {
        stap(g.van, g.cursor, g.omhoog);
        EXPECT_EQ(edit.tekst(), g.naar) << g.van << " " << g.cursor;
        EXPECT_EQ(edit.cursorPosition(), g.cursorna) << g.van << " " << g.cursor;
        EXPECT_EQ(wijzigingen, 1) << g.van;
    }
}

TEST_F(NumberEdit, VasteStapFormuleEnFouteTekst)
{
    edit.Increment = 0.5L;
    stap("1", 1, true);
    EXPECT_EQ(edit.value, 1.5L);
    edit.Increment = 0;
    // After a formula the step is 1.
    stap("1/2", 3, true);
    EXPECT_EQ(edit.tekst(), "1,5");
    // Now a plain number again: the caret, at the end, steps the last decimal.
    toets(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.tekst(), "1,4");
    // A text that is not correct does not step.
    stap("1/", 2, true);
    EXPECT_EQ(edit.tekst(), "1/");
    EXPECT_EQ(wijzigingen, 0);
    // Read-only does not step either.
    edit.setReadOnly(true);
    stap("1", 1, true);
    EXPECT_EQ(edit.tekst(), "1");
}

TEST(NumberEditTekst, Formatteer)
{
    const char oud = systeemdecimaalteken;
    systeemdecimaalteken = ',';
    const struct {
        int n;
        ext x;
        const char* tekst;
    } gevallen[] = {
        {-1, 1.0L / 6, "0,166667"}, {-1, 2.5L, "2,5"},          {-1, 123456.7L, "123457"},
        {-1, -2.5L, "- 2,5"},       {-1, 1e-13L, "0"},          {-1, 0.001234L, "0,001234"},
        {-1, 3, "3"},               {-1, -3, "-3"},             {-1, 3.14159265358979323846L, "3,14159"},
        {-1, 1e20L, "1E20"},        {3, 0.123456L, "0,123"},    {-1, 12.3456789L, "12,3457"},
        {-1, 0.00001L, "1E-5"},     {-1, 0.0001234567L, "0,0001235"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(tnumberedit::formatteer(g.n, g.x), g.tekst) << static_cast<double>(g.x);
    systeemdecimaalteken = oud;
}

TEST(NumberEditVorm, SpinknopEnHoogte)
{
    tnumberedit e;
    e.resize(100, 30);
    e.show();
    const int systeem = QFontMetrics(QApplication::font()).height();
    const int eigen = QFontMetrics(e.font()).height();
    EXPECT_EQ(e.height(), std::min(systeem, eigen) / 4 + eigen + 6);
    EXPECT_EQ(e.spinknop()->geometry(), QRect(100 - 15, 0, 15, e.height()));
    EXPECT_TRUE(e.spinknop()->isVisible());
    e.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(e.spinknop()->geometry().left(), 0);
    e.settospin(false);
    EXPECT_FALSE(e.spinknop()->isVisible());
}

} // namespace
