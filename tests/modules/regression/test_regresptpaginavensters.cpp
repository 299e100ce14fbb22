// The residual and regression-to-the-mean pages in their window: what the
// scroll bars, "Reset", the spin edits and "Nieuwe Steekproef" change, and
// that painting only copies the pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <optional>

#include "core/toeval.h"
#include "modules/regression/ui/regresptform.h"
#include "platform/rvspinedit.h"
#include "tests/meldingvanger.h"
#include "tests/modules/regression/regresptvensterhulp.h"

namespace {

class Regresptpaginas : public ::testing::Test {
protected:
    const tvastzaad vast{4242};
    std::unique_ptr<TregresptForm> v;

    void SetUp() override { v = openregresptvenster(1200, 700); }
};

TEST_F(Regresptpaginas, ResidualScrollBarsKeepTheErrorsAndResetDrawsAnew)
{
    v->zetpagina(paginaresiduen);
    QApplication::processEvents();
    EXPECT_EQ(v->RVSpinEdit8->Value(), 10);
    const auto fouten = v->residu.fouten;
    const ext fase = v->residu.fase;
    // The cycle at 100 adds 100·sin(4πi/50 - phase) to the plain model's Y.
    const auto recht = v->residu.ywaarden;
    v->ScrollBar4->setValue(100);
    EXPECT_EQ(v->residu.fouten, fouten);
    for (int i : {0, 6, 19, 50})
        EXPECT_NEAR(double(v->residu.ywaarden[i] - recht[i]), 100 * std::sin(4 * M_PI * i / 50 - double(fase)), 1e-9)
            << i;
    EXPECT_EQ(v->Label35->text().toStdString(), v->residu.label35());
    EXPECT_EQ(v->Label37->text().toStdString(), v->residu.label37());
    // A spin edit too works on the same errors.
    v->RVSpinEdit10->setValue(-2);
    EXPECT_EQ(v->residu.fouten, fouten);
    EXPECT_EQ(v->Label37->text().toStdString(), v->residu.label37());
    EXPECT_LT(v->residu.b1, 0);
    // Painting copies the pictures and changes nothing.
    const std::string dw = v->Label35->text().toStdString();
    const QImage voor = v->dataplotbitmap.Image();
    v->PaintBox15->repaint();
    v->PaintBox16->repaint();
    EXPECT_EQ(v->dataplotbitmap.Image(), voor);
    EXPECT_EQ(v->Label35->text().toStdString(), dw);
    // "Reset": the scroll bars at 0, b0 60, b1 3, sigma 20, new errors.
    v->Button4->click();
    EXPECT_EQ(v->ScrollBar4->value(), 0);
    EXPECT_EQ(v->RVSpinEdit9->Value(), 60);
    EXPECT_EQ(v->RVSpinEdit10->Value(), 3);
    EXPECT_EQ(v->RVSpinEdit8->Value(), 20);
    EXPECT_NE(v->residu.fouten, fouten);
    for (int i = 0; i < residupunten; ++i)
        ASSERT_NEAR(double(v->residu.ywaarden[i]), double(60 + 3 * i + 20 * v->residu.fouten[i]), 1e-12) << i;
}

TEST_F(Regresptpaginas, TheMeanPageDrawsItsStripForTheScreenAndSurvivesNoSpread)
{
    v->zetpagina(paginagemiddelde);
    QApplication::processEvents();
    const int scherm = v->screen()->size().width();
    EXPECT_EQ(v->PaintBox4->minimumWidth(), int64_t(300) * scherm / 20);
    const ext eerste = v->klas.personen[0].score1;
    const QString model = v->Label20->text();
    // Talent and luck without spread: every score is the sum of the means.
    for (TRVSpinEdit* e : {v->RVSpinEdit4, v->RVSpinEdit2})
        e->setValue(0);
    v->Button2->click();
    EXPECT_NE(v->klas.personen[0].score1, eerste);
    for (const tsuccesscore& p : v->klas.personen) {
        ASSERT_EQ(p.score1, 80);
        ASSERT_EQ(p.score2, 80);
    }
    // No model without spread: no equations of the last one; strip, plot
    // and table draw.
    EXPECT_TRUE(v->Label20->text().isEmpty());
    EXPECT_FALSE(model.isEmpty());
    EXPECT_FALSE(v->grab().isNull());
}

// Every model field of the simulation, residual and regression-to-the-mean
// pages with letters, an empty field, a decimal comma and point, 0, a
// negative and a huge value, typed and confirmed with Enter: each works or
// says why in a message box, and the field then shows the value in force.
TEST_F(Regresptpaginas, EveryNumberFieldWorksOrSaysWhy)
{
    tmeldingvanger meldingen;
    struct tveld {
        int pagina;
        TRVSpinEdit* TregresptForm::*veld;
    };
    const tveld velden[] = {
        {paginasimulatie, &TregresptForm::RVSpinEdit5}, {paginasimulatie, &TregresptForm::RVSpinEdit6},
        {paginasimulatie, &TregresptForm::RVSpinEdit7}, {paginaresiduen, &TregresptForm::RVSpinEdit9},
        {paginaresiduen, &TregresptForm::RVSpinEdit10}, {paginaresiduen, &TregresptForm::RVSpinEdit8},
        {paginagemiddelde, &TregresptForm::RVSpinEdit3}, {paginagemiddelde, &TregresptForm::RVSpinEdit4},
        {paginagemiddelde, &TregresptForm::RVSpinEdit1}, {paginagemiddelde, &TregresptForm::RVSpinEdit2},
    };
    for (const tveld& f : velden) {
        v->zetpagina(f.pagina);
        QApplication::processEvents();
        TRVSpinEdit* e = (*v).*f.veld;
        ext metkomma = 0;
        for (const QString& invoer : {QStringLiteral("abc"), QString(), QStringLiteral("0"), QStringLiteral("-3"),
                                     QStringLiteral("99999999999"), QStringLiteral("2,5"), QStringLiteral("2.5")}) {
            SCOPED_TRACE(testing::Message() << e->objectName().toStdString() << " '" << invoer.toStdString() << "'");
            meldingen.teksten.clear();
            e->setFocus();
            e->invoerveld()->selectAll();
            QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(e->invoerveld(), &wis);
            for (const QChar c : invoer) {
                QKeyEvent k(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(e->invoerveld(), &k);
            }
            std::optional<ext> gelezen = e->leestekst(e->invoerveld()->text());
            // The field refuses a number outside its range; the simulation
            // takes no sigma of 0 or less.
            const bool leesbaar = gelezen && *gelezen >= e->MinValue() && *gelezen <= e->MaxValue() &&
                                  !(e == v->RVSpinEdit7 && *gelezen <= 0);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(e, &enter);
            EXPECT_EQ(meldingen.teksten.size(), leesbaar ? 0u : 1u);
            EXPECT_EQ(e->invoerveld()->text(), e->tekstvan(e->Value()));
            if (e == v->RVSpinEdit7) {
                EXPECT_EQ(e->Value(), v->simulatie.sigma);
            }
            if (invoer == "2,5")
                metkomma = e->Value();
            else if (invoer == "2.5") {
                EXPECT_EQ(e->Value(), metkomma);
            }
        }
    }
}
} // namespace
