#include "platform/rvspinedit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meldingvanger.h"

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

TEST_F(Kansveld, TypedValueIsReadAsTypedAndRefusedOutsideTheRange)
{
    tmeldingvanger m;
    typ(e, "1");
    EXPECT_EQ(e.Value(), 1);  // the owner sees what was typed
    EXPECT_TRUE(e.wordtgetypt());
    verlaat(e);
    // Refused, not clamped: the value from before the typing is back.
    EXPECT_EQ(e.Value(), 0.5L);
    EXPECT_FALSE(e.wordtgetypt());
    EXPECT_EQ(e.invoerveld()->text(), "0.5000");
    EXPECT_EQ(m.teksten,
              std::vector<std::string>{"\"1\" past hier niet. Geef een getal van 0.00001 tot en met 0.99999 met "
                                       "hoogstens 4 decimalen."});

    typ(e, "0");
    EXPECT_EQ(e.Value(), 0);
    toets(&e, Qt::Key_Return);
    EXPECT_EQ(e.Value(), 0.5L);
    EXPECT_EQ(m.teksten.size(), 2u);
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
    tmeldingvanger m;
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

// "0.2x5" is never 0.25: the letter stays in the field, and leaving it
// refuses the text and brings back the value from before the typing.
TEST_F(Kansveld, LettersStayAndAreRefusedWhenLeft)
{
    tmeldingvanger m;
    std::vector<ext> gezien;
    QObject::connect(&e, &TRVSpinEdit::valueChanged, [&](ext v) { gezien.push_back(v); });
    typ(e, "0.2x5");
    EXPECT_EQ(e.invoerveld()->text(), "0.2x5");
    verlaat(e);
    EXPECT_EQ(e.invoerveld()->text(), "0.5000");
    EXPECT_EQ(e.Value(), 0.5L);
    ASSERT_EQ(m.teksten.size(), 1u);
    EXPECT_EQ(m.teksten[0].rfind("\"0.2x5\" past hier niet.", 0), 0u) << m.teksten[0];
    // What the owner saw while "0.2" stood in the field is taken back.
    ASSERT_FALSE(gezien.empty());
    EXPECT_EQ(gezien.back(), 0.5L);
}

TEST_F(Kansveld, DigitsWaitWhileTheUserTypes)
{
    tmeldingvanger m;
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

// A typed text is kept as typed; leaving the field takes it, or refuses it
// with a message and brings back the value in force. Never another number
// than the one typed: "2,5" is no 25 in a whole-number field, "9000" no 4000
// in a field up to 4000, "1,005" no 1.01 in a field of two decimals.
TEST(RVSpinEdit, TypedTextIsTakenOrRefusedWithAMessage)
{
    struct geval {
        bool geheel;
        const char* getypt;
        ext waarde;  // in force after leaving
        bool gemeld;
    };
    const geval gevallen[] = {
        {true, "25", 25, false},     {true, " 2 5 ", 25, false},  {true, "2,5", 10, true},   {true, "0.05", 10, true},
        {true, "1e9", 10, true},     {true, "9000", 10, true},    {true, "0", 10, true},     {true, "-", 10, true},
        {true, "1x5", 10, true},     {true, "abc", 10, true},     {true, "", 10, true},      {false, "2,5", 2.5L, false},
        {false, "2.5", 2.5L, false}, {false, "1.5e1", 15, false}, {false, "1,005", 10, true}, {false, "2x", 10, true},
        {false, "4000,5", 10, true},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        tmeldingvanger m;
        TRVSpinEdit e;
        e.setIntegerValue(g.geheel);
        e.setDigits(2);
        e.setMinValue(1);
        e.setMaxValue(4000);
        e.setValue(10);
        typ(e, QString::fromLatin1(g.getypt));
        EXPECT_EQ(e.invoerveld()->text(), QString::fromLatin1(g.getypt)) << "a typed character was dropped";
        verlaat(e);
        EXPECT_EQ(e.Value(), g.waarde);
        EXPECT_EQ(e.leestekst(e.invoerveld()->text()), g.waarde) << "the field shows another value";
        EXPECT_EQ(m.teksten.size(), g.gemeld ? 1u : 0u);
    }
    // The messages say what the field takes.
    const std::pair<const char*, const char*> meldingen[] = {
        {"2,5", "\"2,5\" past hier niet. Geef een geheel getal van 1 tot en met 4000."},
        {"", "Er is geen getal ingevuld. Geef een geheel getal van 1 tot en met 4000."},
    };
    for (const auto& [getypt, melding] : meldingen) {
        tmeldingvanger m;
        TRVSpinEdit e;
        e.setMinValue(1);
        e.setMaxValue(4000);
        typ(e, QString::fromLatin1(getypt));
        verlaat(e);
        EXPECT_EQ(m.teksten, std::vector<std::string>{melding});
    }
    tmeldingvanger m;
    TRVSpinEdit e;
    e.setIntegerValue(false);
    e.setDigits(2);
    typ(e, "1,005");
    verlaat(e);
    EXPECT_EQ(m.teksten, std::vector<std::string>{"\"1,005\" past hier niet. Geef een getal met hoogstens 2 decimalen."});
}

// An arrow does not step from a typed text the field would refuse.
TEST(RVSpinEdit, NoStepFromARefusedText)
{
    tmeldingvanger m;
    TRVSpinEdit e;
    e.setMinValue(1);
    e.setMaxValue(4000);
    e.setValue(10);
    typ(e, "1x5");
    e.stepBy(1);
    EXPECT_EQ(e.Value(), 10);
    EXPECT_EQ(m.teksten.size(), 1u);
    e.stepBy(1);
    EXPECT_EQ(e.Value(), 11);
}
