// The whole-number and real spin boxes take the number typed or refuse the
// text with a message, the value in force kept: never another number.
#include "platform/getalspinbox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/meldingvanger.h"

namespace {

// Replaces the text key by key, as typing does, then leaves the field.
void gsbtyp(QAbstractSpinBox& veld, const QString& tekst)
{
    QLineEdit* regel = veld.findChild<QLineEdit*>();
    regel->selectAll();
    QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&veld, &wis);
    for (const QChar c : tekst) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&veld, &toets);
    }
}

void gsbverlaat(QAbstractSpinBox& veld)
{
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&veld, &weg);
}

struct gsbgeval {
    const char* getypt;
    double waarde;       // in force after leaving
    bool gemeld;         // a message came
};

} // namespace

// The model percentage of the counties window: 0 to 100, four decimals.
TEST(Getalspinbox, RealFieldTakesBothSignsAndRefusesTheRest)
{
    const gsbgeval gevallen[] = {
        {"0.05", 0.05, false},  {"0,05", 0.05, false},  {" 2 ,5 ", 2.5, false}, {"1e-2", 0.01, false},
        {"100", 100, false},    {"250", 0.014, true},   {"1x5", 0.014, true},   {"abc", 0.014, true},
        {"0.00001", 0.014, true}, {"-1", 0.014, true},  {"0.0.5", 0.014, true}, {"", 0.014, true},
    };
    for (const gsbgeval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        tmeldingvanger m;
        treeelspinbox veld;
        veld.setDecimals(4);
        veld.setRange(0, 100);
        veld.setSingleStep(0.01);
        veld.setValue(0.014);
        gsbtyp(veld, QString::fromLatin1(g.getypt));
        EXPECT_EQ(veld.findChild<QLineEdit*>()->text(), QString::fromLatin1(g.getypt)) << "a typed character was dropped";
        gsbverlaat(veld);
        EXPECT_DOUBLE_EQ(veld.value(), g.waarde);
        EXPECT_DOUBLE_EQ(veld.valueFromText(veld.text()), g.waarde) << "shows " << veld.text().toStdString();
        EXPECT_EQ(m.teksten.size(), g.gemeld ? 1u : 0u);
    }
    tmeldingvanger m;
    treeelspinbox veld;
    veld.setDecimals(4);
    veld.setRange(0, 100);
    gsbtyp(veld, QStringLiteral("1x5"));
    gsbverlaat(veld);
    EXPECT_EQ(m.teksten,
              std::vector<std::string>{"\"1x5\" past hier niet. Geef een getal van 0 tot en met 100 met hoogstens 4 decimalen."});
}

// k of the counties window: 1 to 1571.
TEST(Getalspinbox, WholeFieldRefusesDecimalsAndLetters)
{
    const gsbgeval gevallen[] = {
        {"250", 250, false}, {"+7", 7, false},   {"0.05", 100, true}, {"0,05", 100, true},
        {"1x5", 100, true},  {"abc", 100, true}, {"2000", 100, true}, {"0", 100, true}, {"", 100, true},
    };
    for (const gsbgeval& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        tmeldingvanger m;
        tgeheelspinbox veld;
        veld.setRange(1, 1571);
        veld.setValue(100);
        gsbtyp(veld, QString::fromLatin1(g.getypt));
        EXPECT_EQ(veld.findChild<QLineEdit*>()->text(), QString::fromLatin1(g.getypt)) << "a typed character was dropped";
        gsbverlaat(veld);
        EXPECT_EQ(veld.value(), g.waarde);
        EXPECT_EQ(veld.text().toInt(), g.waarde) << "shows " << veld.text().toStdString();
        EXPECT_EQ(m.teksten.size(), g.gemeld ? 1u : 0u);
    }
    tmeldingvanger m;
    tgeheelspinbox veld;
    veld.setRange(1, 1571);
    gsbtyp(veld, QStringLiteral("0.05"));
    gsbverlaat(veld);
    EXPECT_EQ(m.teksten,
              std::vector<std::string>{"\"0.05\" past hier niet. Geef een geheel getal van 1 tot en met 1571."});
}

// Enter and the arrows refuse a text as leaving does; a suffix and the
// special value text read as the field writes them.
TEST(Getalspinbox, EnterArrowsSuffixAndSpecialText)
{
    tmeldingvanger m;
    tgeheelspinbox veld;
    veld.setRange(0, 100);
    veld.setSuffix(QStringLiteral(" %"));
    veld.setValue(40);
    gsbtyp(veld, QStringLiteral("1x5"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&veld, &enter);
    EXPECT_EQ(veld.value(), 40);
    EXPECT_EQ(m.teksten.size(), 1u);
    gsbtyp(veld, QStringLiteral("abc"));
    veld.stepBy(1);  // no step from a refused text
    EXPECT_EQ(veld.value(), 40);
    EXPECT_EQ(m.teksten.size(), 2u);
    gsbtyp(veld, QStringLiteral("60"));
    gsbverlaat(veld);
    EXPECT_EQ(veld.value(), 60);
    EXPECT_EQ(veld.text(), QStringLiteral("60 %"));

    veld.setSuffix(QString());
    veld.setSpecialValueText(QStringLiteral("automatisch"));
    veld.setValue(0);
    EXPECT_EQ(veld.text(), QStringLiteral("automatisch"));
    gsbtyp(veld, QStringLiteral("automatisch"));
    gsbverlaat(veld);
    EXPECT_EQ(veld.value(), 0);
    EXPECT_EQ(m.teksten.size(), 2u);
}
