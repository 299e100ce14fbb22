#include "platform/rvspinedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <vector>

namespace {

void toets(QWidget* doel, int key, const QString& tekst = {})
{
    QKeyEvent neer(QEvent::KeyPress, key, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(doel, &neer);
    QKeyEvent op(QEvent::KeyRelease, key, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(doel, &op);
}

// Types into the field as the user would: the whole text replaced key by key.
void typ(TRVSpinEdit& e, const QString& tekst)
{
    e.invoerveld()->selectAll();
    toets(e.invoerveld(), Qt::Key_Delete);
    for (const QChar c : tekst)
        toets(e.invoerveld(), c.unicode(), QString(c));
}

void verlaat(TRVSpinEdit& e)
{
    QFocusEvent uit(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&e, &uit);
}

} // namespace

// A probability field: 0.00001 to 0.99999, four decimals.
struct Kansveld : ::testing::Test {
    TRVSpinEdit e;
    std::vector<ext> signalen;
    void SetUp() override
    {
        e.setIntegerValue(false);
        e.setDecimalSeparator('.');
        e.setDigits(4);
        e.setMinValue(0.00001L);
        e.setMaxValue(0.99999L);
        e.setIncrement(0.001L);
        e.setValue(0.5L);
        QObject::connect(&e, &TRVSpinEdit::valueChanged, [this](ext v) { signalen.push_back(v); });
    }
};

TEST_F(Kansveld, ValueSetInCodeIsClampedAtOnce)
{
    struct geval {
        ext gezet, verwacht;
        const char* tekst;
    };
    const geval gevallen[] = {
        {0, 0.00001L, "0.0000"},      {-3, 0.00001L, "0.0000"}, {2, 0.99999L, "1.0000"},
        {0.99999L, 0.99999L, "1.0000"}, {0.25L, 0.25L, "0.2500"}, {0.00123L, 0.00123L, "0.0012"},
    };
    for (const geval& g : gevallen) {
        e.setValue(g.gezet);
        EXPECT_EQ(e.Value(), g.verwacht) << double(g.gezet);
        EXPECT_EQ(e.invoerveld()->text().toStdString(), g.tekst) << double(g.gezet);
    }
}

TEST_F(Kansveld, TypedValueIsReadAsTypedAndClampedWhenLeft)
{
    typ(e, "1");
    EXPECT_EQ(e.Value(), 1);  // the owner sees what was typed
    EXPECT_TRUE(e.wordtgetypt());
    verlaat(e);
    EXPECT_EQ(e.Value(), 0.99999L);
    EXPECT_FALSE(e.wordtgetypt());
    EXPECT_EQ(e.invoerveld()->text(), "1.0000");

    typ(e, "0");
    EXPECT_EQ(e.Value(), 0);
    toets(&e, Qt::Key_Return);
    EXPECT_EQ(e.Value(), 0.00001L);
}

TEST_F(Kansveld, PointOrCommaAndBlanks)
{
    for (const char* t : {"0,25", "0.25", " 0 ,25", ",25", "2.5e-1"}) {
        e.setValue(0.5L);
        typ(e, QString::fromLatin1(t));
        EXPECT_EQ(e.Value(), 0.25L) << t;
    }
    e.setDecimalSeparator(',');
    verlaat(e);
    EXPECT_EQ(e.invoerveld()->text(), "0,2500");
}

TEST_F(Kansveld, SignalAtEveryChangeTypingIncludedNeverWithoutOne)
{
    typ(e, "0.03");  // "0" "0." "0.0" "0.03": 0, then unchanged twice, then 0.03
    EXPECT_EQ(signalen, (std::vector<ext>{0, 0.03L}));
    signalen.clear();
    verlaat(e);  // inside the range: nothing changes
    e.setValue(0.03L);
    e.setDigits(2);
    EXPECT_TRUE(signalen.empty());
    e.setValue(0.04L);
    e.stepBy(1);
    EXPECT_EQ(signalen.size(), 2u);
    EXPECT_NEAR(double(signalen.back()), 0.041, 1e-15);
}

TEST_F(Kansveld, LettersAreRefusedWhileTyping)
{
    typ(e, "0.2x5");
    EXPECT_EQ(e.invoerveld()->text(), "0.25");
    EXPECT_EQ(e.Value(), 0.25L);
    typ(e, "-");  // may still become a number: the value stays
    EXPECT_EQ(e.Value(), 0.25L);
    verlaat(e);
    EXPECT_EQ(e.invoerveld()->text(), "0.2500");
}

TEST_F(Kansveld, DigitsWaitWhileTheUserTypes)
{
    typ(e, "0.01");
    e.setDigits(3);  // the owner adapts the field to the typed value
    EXPECT_EQ(e.invoerveld()->text(), "0.01");
    verlaat(e);
    EXPECT_EQ(e.invoerveld()->text(), "0.010");
}

TEST_F(Kansveld, StepsStayInsideAndArrowsFollowTheEnds)
{
    e.setValue(0.9995L);
    e.stepBy(1);
    EXPECT_EQ(e.Value(), 0.99999L);
    toets(&e, Qt::Key_Up);  // at the top nothing more
    EXPECT_EQ(e.Value(), 0.99999L);
    toets(&e, Qt::Key_Down);
    EXPECT_NEAR(double(e.Value()), 0.99899, 1e-15);
    e.setValue(0.00001L);
    e.stepBy(-3);
    EXPECT_EQ(e.Value(), 0.00001L);
}

TEST(RVSpinEdit, EqualEndsHoldNoRange)
{
    TRVSpinEdit e;
    e.setIntegerValue(false);
    e.setValue(-12.5L);
    EXPECT_EQ(e.Value(), -12.5L);
    e.setValue(1e9L);
    EXPECT_EQ(e.Value(), 1e9L);
    e.setValue(NAN);
    e.setValue(INFINITY);
    EXPECT_EQ(e.Value(), 1e9L);
}

TEST(RVSpinEdit, WholeNumberModeIsTheDefault)
{
    TRVSpinEdit e;
    EXPECT_TRUE(e.IntegerValue());
    e.setMinValue(1);
    e.setMaxValue(4000);
    e.setValue(10.6L);
    EXPECT_EQ(e.Value(), 11);
    EXPECT_EQ(e.invoerveld()->text(), "11");
    typ(e, "2.5");  // no decimal sign in whole numbers
    EXPECT_EQ(e.invoerveld()->text(), "25");
    EXPECT_EQ(e.Value(), 25);
    typ(e, "9000");
    EXPECT_EQ(e.Value(), 9000);
    verlaat(e);
    EXPECT_EQ(e.Value(), 4000);
    e.setValue(-0.2L);
    EXPECT_EQ(e.Value(), 1);
    e.setIntegerValue(false);
    e.setDigits(2);
    e.setValue(-0.001L);
    EXPECT_EQ(e.Value(), 1);
    e.setMinValue(-1);
    e.setValue(-0.001L);
    EXPECT_EQ(e.invoerveld()->text(), "0.00");  // never "-0.00"
}

// A character the field does not take is dropped with a tip saying what it
// takes; what the field shows is still the value in force.
TEST(RVSpinEdit, RefusedCharacterShowsWhatTheFieldTakes)
{
    struct geval {
        bool geheel;
        const char* getypt;
        const char* tekst;  // what stays in the field
        const char* tip;    // empty: no tip
    };
    const geval gevallen[] = {
        {true, "25", "25", ""},
        {true, "2,5", "25", "Typ hier een geheel getal."},
        {true, "1e9", "19", "Typ hier een geheel getal."},
        {false, "2,5", "2,5", ""},
        {false, "1e-3", "1e-3", ""},
        {false, "2x", "2", "Typ hier een getal."},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        TRVSpinEdit e;
        e.setIntegerValue(g.geheel);
        e.setMinValue(0);
        e.setMaxValue(1e12L);
        QToolTip::hideText();
        typ(e, QString::fromLatin1(g.getypt));
        EXPECT_EQ(e.invoerveld()->text(), QString::fromLatin1(g.tekst));
        if (*g.tip)
            EXPECT_EQ(QToolTip::text(), QString::fromLatin1(g.tip));
        else
            EXPECT_FALSE(QToolTip::isVisible());
        QToolTip::hideText();
    }
}

// A typed value the field puts back or clamps when it is left says why.
TEST(RVSpinEdit, ClampedOrPutBackValueShowsWhy)
{
    struct geval {
        const char* getypt;
        ext waarde;       // in force after leaving
        const char* tip;  // empty: no tip
    };
    const geval gevallen[] = {
        {"250", 250, ""},
        {"9000", 4000, "Kies een getal van 1 tot en met 4000."},
        {"0", 1, "Kies een getal van 1 tot en met 4000."},
        {"", 10, "Typ hier een geheel getal."},
        {"-", 10, "Typ hier een geheel getal."},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        TRVSpinEdit e;
        e.setMinValue(1);
        e.setMaxValue(4000);
        e.setValue(10);
        e.show();
        QToolTip::hideText();
        typ(e, QString::fromLatin1(g.getypt));
        verlaat(e);
        EXPECT_EQ(e.Value(), g.waarde);
        if (*g.tip)
            EXPECT_EQ(QToolTip::text(), QString::fromLatin1(g.tip));
        else
            EXPECT_FALSE(QToolTip::isVisible());
        QToolTip::hideText();
    }
}
