// The tap-prediction window: training keys into the edit, the key after the
// 40th starting the game, game keys taken by the window whatever has the
// focus, the caret timer and the end after tap 9999.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QTimer>
#include <QToolButton>

#include "charts/ui/grafiekvlak.h"
#include "core/vars.h"
#include "modules/simulations/ui/lerenform.h"
#include "tests/meldingvanger.h"
#include "tests/modules/simulations/simvenster.h"

namespace {

// Typed characters as the window system delivers them: to the focused widget.
void lerentyp(QWidget* w, const QString& tekst)
{
    for (QChar ch : tekst) {
        const int toets = ch == QChar('\b') ? int(Qt::Key_Backspace) : ch.toUpper().unicode();
        QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &in);
        QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &uit);
    }
}

} // namespace

class Lerenvenster : public ::testing::Test {
protected:
    tmeldingvanger meldingen;
    char komma = systeemdecimaalteken;
    std::unique_ptr<Tlerenform> f;

    void SetUp() override
    {
        systeemdecimaalteken = ',';
        f = toonvenster(std::make_unique<Tlerenform>(), 1200, 700);
    }
    void TearDown() override
    {
        f.reset();
        systeemdecimaalteken = komma;
    }
    void train()
    {
        f->Edit1->setFocus();
        lerentyp(f->Edit1, QStringLiteral("01010101010101010101010101010101010101012"));
    }
};

TEST_F(Lerenvenster, TrainingKeysThenTheGame)
{
    f->Edit1->setFocus();
    lerentyp(f->Edit1, QStringLiteral("0a1\b 0"));
    EXPECT_EQ(f->Edit1->text(), "010");
    // The letter and the blank are said; Backspace takes no tap back.
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>(2, "Tik hier alleen een 0 of een 1."));
    meldingen.teksten.clear();
    f->Edit1->clear();
    train();
    EXPECT_EQ(f->Edit1->text().size(), 40);
    EXPECT_FALSE(f->Edit1->isEnabled());
    ASSERT_TRUE(f->model.started);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(meldingen.teksten[0], "Het programma weet nu genoeg om te starten");
    // The key that started the game is no tap.
    EXPECT_EQ(f->model.total, 0);
    EXPECT_EQ(f->scorelabel->text(), ".....");
    EXPECT_TRUE(f->Timer1->isActive());
    EXPECT_EQ(f->Timer1->interval(), 300);
    int som = 0;
    for (const ttikcontext& c : f->model.contexten())
        som += c.occurrences;
    EXPECT_EQ(som, 37);

    // With the focus on a button the window still takes the taps.
    f->OKBtn->setFocus();
    lerentyp(f->OKBtn, QStringLiteral("0x1"));
    EXPECT_EQ(f->model.total, 2);
    EXPECT_EQ(f->model.hits, 2);  // the alternation goes on
    EXPECT_EQ(f->scorelabel->text(), "100,0 %");
    EXPECT_TRUE(f->isVisible());
}

// A pasted text is held to taps as the keys are, and what the edit turns
// down is said: a letter, or more than 40 taps (never cut to 40).
TEST_F(Lerenvenster, PastedTextIsTapsOrSaid)
{
    f->Edit1->setFocus();
    lerentyp(f->Edit1, QStringLiteral("01"));
    const struct {
        QString geplakt;
        const char* melding;
    } gevallen[] = {
        {QStringLiteral("1a0"), "Tik hier alleen een 0 of een 1."},
        {QString(39, QLatin1Char('1')), "Hier passen hoogstens 40 tikken."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geplakt.toStdString());
        meldingen.teksten.clear();
        f->Edit1->insert(g.geplakt);
        QApplication::processEvents();
        EXPECT_EQ(f->Edit1->text(), "01");
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
    }
    meldingen.teksten.clear();
    f->Edit1->insert(QString(38, QLatin1Char('0')));
    QApplication::processEvents();
    EXPECT_EQ(f->Edit1->text().size(), 40);
    EXPECT_TRUE(meldingen.teksten.empty());
}

TEST_F(Lerenvenster, CaretBlinksAndTheAreaScrollsByRows)
{
    train();
    ASSERT_TRUE(f->model.started);
    const bool aan = f->streepaan;
    f->zetstreep();
    EXPECT_NE(f->streepaan, aan);
    for (int i = 0; i < 1999; ++i)
        f->model.tik(i % 3 ? '1' : '0');
    f->toets(f.get(), QChar('1'));
    EXPECT_EQ(f->model.total, 2000);
    const ttikindeling& d = f->indeling;
    EXPECT_GT(d.eerste, 0);
    EXPECT_EQ(d.verschoven % d.schuif, 0);
    EXPECT_EQ((d.eerste - d.verschoven) % d.perrij, 0);
    EXPECT_LE(2000 - d.verschoven, d.capaciteit);
    // The newest tap's row lies inside the area.
    EXPECT_LE(d.rijy(2000) + 3 * d.cellh, f->PaintBox1->height());
    EXPECT_EQ(f->streeppositie, QPoint(d.celx(2000), d.rijy(2000) + 2 * d.cellh));
}

TEST_F(Lerenvenster, ClosesAfterTap9999)
{
    train();
    ASSERT_TRUE(f->model.started);
    while (f->model.total < 9998)
        f->model.tik('0');
    f->toets(f.get(), QChar('1'));
    EXPECT_EQ(f->model.total, 9999);
    ASSERT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_EQ(meldingen.teksten[1], "De computer is klaar met voorspellen");
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Timer1->isActive());
}
