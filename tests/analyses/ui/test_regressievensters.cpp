// The two-list picker, and the regression, control-chart and time-series
// windows opened through the window table on small data sets. The numbers
// are those of R: summary(lm(y ~ x1 + x2)) for the regression; for the
// charts the limits by hand from the chart formulas with qnorm(0.999) =
// 3.090232306167813 and the published d2, d3; decompose() for the seasons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "analyses/ui/multregresform.h"
#include "analyses/ui/regelkaartform.h"
#include "analyses/ui/regressiekoppeling.h"
#include "analyses/ui/tijdform.h"
#include "charts/ui/grafiekvlak.h"
#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "output/ui/printsel.h"
#include "output/uitvoer.h"
#include "platform/rvspinedit.h"
#include "datasheet/ui/telveld.h"
#include "datasheet/ui/vensterregister.h"
#include "tests/analyses/ui/regrvensterhulp.h"
#include "tests/core/numeriekhulp.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/schermproef.h"
#include "tests/veldenproef.h"

using namespace regrhulp;

namespace {

constexpr double regr_z = 3.090232306167813;  // qnorm(0.999)

// Starts a window request with just the setup filled in; each test adds its own variables and
// caption. The request holds a bare pointer to d, so d has to live until openvenster returns.
tvenstervraag regr_vraag(tsetup& d)
{
    tvenstervraag v;
    v.setup = &d;
    return v;
}

// Types into an edit box key by key, after emptying it, as a user does.
void regr_typ(QLineEdit* e, const QString& tekst)
{
    // With an empty tekst the loop sends nothing, so this deletion is the whole edit. That is how
    // the tests below leave a box empty.
    e->selectAll();
    e->del();
    for (const QChar c : tekst) {
        // QLineEdit inserts the text of the event, not its key code, so passing the plain
        // character value as the key is enough for letters, digits, signs and both decimal marks.
        QKeyEvent in(QEvent::KeyPress, int(c.unicode()), Qt::NoModifier, QString(c));
        // sendEvent delivers at once: when it returns, the form has already reacted to that key.
        // Half-typed texts such as "-" and "-1" on the way to "-12" therefore reach the form as
        // well.
        QApplication::sendEvent(e, &in);
    }
}

} // namespace

// Works on one picker object without showing it. The form is set up for the regression first and
// then set up again for the X chart, so the second half also checks that the titles, labels and OK
// rule change with the purpose.
TEST(Regressievensters, PickerListsAndButtons)
{
    RegrData f;
    TmultivarForm k;
    regrkiezervoorregressie(k, kandidaten(f.d, 1));
    EXPECT_EQ(k.windowTitle().toStdString(), "Multipele regressie");
    EXPECT_EQ(lijstnamen(*k.SrcList), (std::vector<std::string>{"x1", "x2", "y", "x3"}));
    EXPECT_FALSE(k.ExcludeBtn->isEnabled());
    EXPECT_FALSE(k.ExAllBtn->isEnabled());
    EXPECT_FALSE(k.OKBtn->isEnabled());
    // One by one: the order of the clicks.
    kiesrechts(k, "x2");
    kiesrechts(k, "x1");
    EXPECT_EQ(lijstnamen(*k.DstList), (std::vector<std::string>{"x2", "x1"}));
    EXPECT_EQ(k.gekozen(), (std::vector<tvariabele*>{f.x2, f.x1}));
    // Variables on the right, but no dependent variable yet.
    EXPECT_FALSE(k.OKBtn->isEnabled());
    kiescombo(k, "y");
    // For the regression two things must hold before OK comes on: at least one variable on the
    // right and a dependent variable in the combo box. The right list was filled first to show
    // that it alone is not enough.
    EXPECT_EQ(k.gekozenvariabele, f.y);
    EXPECT_TRUE(k.OKBtn->isEnabled());
    // ">>" keeps the left list's order; the left list is empty afterwards.
    k.ExAllBtn->click();
    // Variables that come back are added at the end of the left list in the order they had on the
    // right: y and x3 were still there, then x2, x1. The order of the start is not restored.
    EXPECT_EQ(lijstnamen(*k.SrcList), (std::vector<std::string>{"y", "x3", "x2", "x1"}));
    k.IncAllBtn->click();
    EXPECT_EQ(lijstnamen(*k.DstList), (std::vector<std::string>{"y", "x3", "x2", "x1"}));
    EXPECT_FALSE(k.IncludeBtn->isEnabled());
    EXPECT_FALSE(k.IncAllBtn->isEnabled());
    EXPECT_TRUE(k.ExcludeBtn->isEnabled());
    // Moving the last item back leaves the right list empty: OK off again.
    k.ExAllBtn->click();
    EXPECT_FALSE(k.OKBtn->isEnabled());

    // The X chart: "Volgnummer" gives no variable, and two on the right are needed.
    regrkiezervoorxkaart(k, kandidaten(f.d, 2), kandidaten(f.d, 0));
    EXPECT_EQ(k.windowTitle().toStdString(), "Selectie voor X-kaart");
    EXPECT_EQ(k.Label6->text().toStdString(), "Variabele met volgorde");
    EXPECT_EQ(k.Label7->text().toStdString(), "Variabelen in beeld");
    EXPECT_EQ(k.ComboBox1->currentText().toStdString(), "Volgnummer");
    // "Volgnummer" is a valid choice that stands for no variable, so a null gekozenvariabele must
    // not keep OK off here, while in the regression setup it does.
    EXPECT_EQ(k.gekozenvariabele, nullptr);
    EXPECT_TRUE(k.DstList->count() == 0);
    kiesrechts(k, "x1");
    // One variable on the right is too few for this chart; the second one, x2, turns OK on.
    EXPECT_FALSE(k.OKBtn->isEnabled());
    kiesrechts(k, "x2");
    EXPECT_TRUE(k.OKBtn->isEnabled());

    // Nothing to choose from: the buttons that move from the left are off.
    k.vulbron({});
    EXPECT_FALSE(k.IncludeBtn->isEnabled());
    EXPECT_FALSE(k.IncAllBtn->isEnabled());
}

TEST(Regressievensters, RegressionWindowAgainstLm)
{
    // Needed in each test that goes through openvenster. Tests that build a form themselves do
    // without it.
    koppelregressievensters();
    RegrData f;
    tvenstervraag v = regr_vraag(f.d);
    v.caption = "Multipele regressie";
    v.kandidaten = kandidaten(f.d, 1);
    // Results are copied into these locals because the windows can be read only while their
    // handlers run. The comparisons with R follow after openvenster has returned.
    std::vector<std::string> coef, variantie;
    std::string vergelijking, correlatie;
    int residurijen = 0;
    std::string eersteresidu;
    tregressie uitslag;
    // Handlers are nested in the order in which the dialogs appear: the outer one gets the picker,
    // the inner one the result window. The inner one must be in place before OK is clicked, as
    // that click opens the next window and does not return until it is closed.
    bijdialoog([&](QDialog* d) {
        auto* k = dynamic_cast<TmultivarForm*>(d);
        ASSERT_NE(k, nullptr);
        kiescombo(*k, "y");
        kiesrechts(*k, "x1");
        kiesrechts(*k, "x2");
        bijdialoog([&](QDialog* w) {
            auto* r = dynamic_cast<Tmultregresform*>(w);
            ASSERT_NE(r, nullptr);
            // The cells are stored row after row, so cell (row, column) is at 5 * row + column.
            // Index 11 is row 2, column 1, the estimate for x1; index 19 is row 3, column 4, the p
            // value of x2.
            for (int rij = 0; rij < 4; ++rij)
                for (int kol = 0; kol < 5; ++kol)
                    coef.push_back(celtekst(*r->DrawGrid1, rij, kol));
            for (int kol = 0; kol < 6; ++kol)
                variantie.push_back(celtekst(*r->DrawGrid2, 1, kol));
            vergelijking = r->Label2->text().toStdString();
            correlatie = r->Label3->text().toStdString();
            residurijen = r->DrawGrid5->rowCount();
            eersteresidu = celtekst(*r->DrawGrid5, 1, 3);
            uitslag = r->uitslag;
            // "Variabelen" and then "Annuleren" changes nothing.
            bijdialoog([](QDialog* p) { p->reject(); });
            // Button1Click opens the picker again and waits for it, so the handler that rejects it
            // has to be set first. The same equation afterwards shows that the fit was left alone.
            r->Button1Click();
            EXPECT_EQ(r->Label2->text().toStdString(), vergelijking);
            r->accept();
        });
        k->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::multipeleregressie, v), QDialog::Accepted);

    // Stops here when there is no fit, so that the loops below do not index into coefficients that
    // were not computed.
    ASSERT_TRUE(uitslag.berekend);
    // summary(lm(y ~ x1 + x2)) on the twelve included records.
    const double b[] = {0.219775627870616, 0.472420209127333, 1.469121469754715};
    const double se[] = {0.3101329235473970, 0.0618943944394308, 0.0872380348624865};
    const double p[] = {4.96485729192748e-01, 3.21580398985785e-05, 4.11325851836048e-08};
    for (int i = 0; i < 3; ++i) {
        verwachtBijna(uitslag.b[static_cast<size_t>(i)], b[i], 1e-11);
        verwachtBijna(uitslag.se[static_cast<size_t>(i)], se[i], 1e-11);
        verwachtBijna(uitslag.p[static_cast<size_t>(i)], p[i], 1e-9);
    }
    // R2 and F check each other. With 12 records and 2 independent variables 9 degrees of freedom
    // remain, and (0.9938864 / 2) / (0.0061136 / 9) = 731.565.
    verwachtBijna(uitslag.R2, 0.993886413394959, 1e-12);
    verwachtBijna(uitslag.F, 731.565470355748, 1e-10);
    EXPECT_EQ(uitslag.n, 12);

    // The grids show the table texts of the fit.
    ASSERT_EQ(coef.size(), 20u);
    EXPECT_EQ(coef[0], "Model");
    EXPECT_EQ(coef[5], "CONSTANTE");
    EXPECT_EQ(coef[10], "x1");
    EXPECT_EQ(coef[15], "x2");
    // Expected texts come from the same number formatter and the fitted values, so these two lines
    // test which number stands in which cell and with which setting it is written.
    EXPECT_EQ(coef[11], getalnaartekst(-1, uitslag.b[1]));
    EXPECT_EQ(coef[19], getalnaartekst(6, uitslag.p[2]));
    EXPECT_EQ(variantie[0], "Uit regressie   ");
    EXPECT_EQ(variantie[1], "2");
    // The F of 731.565470 above, rounded to four decimals.
    EXPECT_EQ(variantie[4], "731.5655");
    // rfind with start position 0 can match only at the front, so this reads as "starts with". The
    // numbers after the prefix are not compared.
    EXPECT_EQ(vergelijking.rfind("y = ", 0), 0u);
    EXPECT_EQ(correlatie.rfind("Multipele Correlatie coëfficient  ", 0), 0u);
    // One row per used record under the header, most negative residual first.
    EXPECT_EQ(residurijen, 13);
    EXPECT_EQ(eersteresidu.front(), '-');
}

TEST(Regressievensters, CollinearOrTooFewShowNoWindow)
{
    koppelregressievensters();
    // Each case names the variables put on the right and the one message expected. The dependent
    // variable is y in both, so the second case has y on both sides of the equation.
    struct Geval {
        const char* naam;
        std::vector<std::string> rechts;
        const char* melding;
    } const gevallen[] = {
        {"x3 = x1 + x2", {"x1", "x2", "x3"}, regressiecollineairtekst},
        {"y also independent", {"x1", "y"}, regressieafhankelijktekst},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        RegrData f;
        tvenstervraag v = regr_vraag(f.d);
        v.kandidaten = kandidaten(f.d, 1);
        // Made anew for each case, so a message from the case before cannot count for this one.
        tmeldingvanger meldingen;
        bijdialoog([&](QDialog* d) {
            auto* k = dynamic_cast<TmultivarForm*>(d);
            ASSERT_NE(k, nullptr);
            kiescombo(*k, "y");
            for (const auto& n : g.rechts)
                kiesrechts(*k, n);
            k->OKBtn->click();
        });
        // 0 is what openvenster gives when no window came up, against QDialog::Accepted in the
        // tests where the window is closed with accept.
        EXPECT_EQ(openvenster(venster::multipeleregressie, v), 0);
        // Comparing the whole list also fails on a second message, not just on a wrong text.
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
    }
    // Four records for two independent variables (six needed).
    tsetup d;
    tvariabele* a = bouwer::voegtoe(d, "a", soortreal);
    tvariabele* b = bouwer::voegtoe(d, "b", soortreal);
    tvariabele* c = bouwer::voegtoe(d, "c", soortreal);
    for (int i = 0; i < 4; ++i) {
        tpersoon* p = d.voegrecordtoe();
        // a runs 0, 1, 2, 3 and b runs 0, 1, 4, 9. These are not multiples of each other, so the
        // refusal comes from the number of records and not from collinearity.
        p->zetreal(bouwer::o(a), i);
        p->zetreal(bouwer::o(b), i * i);
        p->zetreal(bouwer::o(c), 2 * i + 1);
    }
    tvenstervraag v = regr_vraag(d);
    v.kandidaten = kandidaten(d, 1);
    tmeldingvanger meldingen;
    bijdialoog([&](QDialog* dlg) {
        auto* k = dynamic_cast<TmultivarForm*>(dlg);
        ASSERT_NE(k, nullptr);
        kiescombo(*k, "c");
        kiesrechts(*k, "a");
        kiesrechts(*k, "b");
        k->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::multipeleregressie, v), 0);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{"Te weinig waarnemingen"});
}

TEST(Regressievensters, ResidualPlotDrawsEveryRecord)
{
    RegrData f;
    Tmultregresform w;
    // Fills the window straight from the test data, without the picker or the window table. The
    // plot is then opened from this window by Button2Click.
    ASSERT_TRUE(f.toonregressie(w));
    int keuzes = 0;
    size_t punten = 0;
    bijdialoog([&](QDialog* d) {
        auto* p = dynamic_cast<Tplotmultregrform*>(d);
        ASSERT_NE(p, nullptr);
        keuzes = p->ComboBox2->count();
        EXPECT_EQ(p->ComboBox2->itemText(0).toStdString(), "y");
        // The combo box offers three choices, with y at index 0. Index 2 is the last of them, so
        // the plot is drawn for another choice than the first.
        p->ComboBox2->setCurrentIndex(2);
        // Draws into the picture that is read just below; the pixel count depends on this call
        // having been made.
        p->tekenresidu();
        // Points of the plot: circles outlined in black on a white picture.
        const QImage& beeld = p->plaatje().Image();
        // Each pixel that is not pure white counts as drawn. The bound at the end, 12 * 20 = 240,
        // stands for at least 20 pixels for each of the twelve records.
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x)
                punten += beeld.pixel(x, y) != qRgb(255, 255, 255);
        p->accept();
    });
    w.Button2Click();
    EXPECT_EQ(keuzes, 3);
    EXPECT_GT(punten, 12u * 20u);
}

TEST(Regressievensters, XAndRChartWindow)
{
    koppelregressievensters();
    RegrKaartData f;
    tvenstervraag v = regr_vraag(f.d);
    // The first list fills the left side of the picker, the second the combo box for the order,
    // from which "dag" is chosen below.
    v.kandidaten = kandidaten(f.d, 2);
    v.kandidaten2 = kandidaten(f.d, 0);
    v.caption = "X-Kaart Bestand : <Nieuw>";
    tkaartgrenzen x, r;
    std::string edit1, edit3, titel;
    ext getypt = 0;
    bool terug = false;
    bijdialoog([&](QDialog* d) {
        auto* k = dynamic_cast<TmultivarForm*>(d);
        ASSERT_NE(k, nullptr);
        kiescombo(*k, "dag");
        for (const char* n : {"m1", "m2", "m3", "m4"})
            kiesrechts(*k, n);
        bijdialoog([&](QDialog* w) {
            auto* c = dynamic_cast<Txkaartform*>(w);
            ASSERT_NE(c, nullptr);
            titel = c->windowTitle().toStdString();
            edit1 = c->Edit1->text().toStdString();
            edit3 = c->Edit3->text().toStdString();
            // grenzen() answers for the chart that is selected at that moment. The X limits are
            // therefore taken before Kaart2 is checked and the R limits after it.
            x = c->grenzen();
            c->Kaart2->setChecked(true);
            EXPECT_TRUE(c->rkaart);
            r = c->grenzen();
            // Back to the X chart before its centre is changed; the typed 11 must reach centrum at
            // once, without leaving the box.
            c->Kaart1->setChecked(true);
            c->Edit1->setText("11");
            getypt = c->centrum;
            {
                // A negative spread is refused once, when the box is left or
                // the chart goes out, not at every key.
                tmeldingvanger meldingen;
                // Keeps the spread in use, to show that typing "-12" leaves it unchanged although
                // the box already shows something else.
                const ext sd = c->sd;
                regr_typ(c->Edit2, "-12");
                EXPECT_TRUE(meldingen.teksten.empty());
                EXPECT_EQ(c->sd, sd);
                // Emitted twice on purpose: the second time must be silent, so the count stays at
                // one for the same refused text.
                emit c->Edit2->editingFinished();
                emit c->Edit2->editingFinished();
                EXPECT_EQ(meldingen.teksten.size(), 1u);
                regr_typ(c->Edit2, "0.25");
                // 0.25 is exact in binary, so comparing with == is sound here. A good value also
                // ends the refusal, and the next bad one, in Edit3, is reported again as message
                // two.
                EXPECT_EQ(c->sd, 0.25L);
                regr_typ(c->Edit3, "-1");
                emit c->Edit3->editingFinished();
                EXPECT_EQ(meldingen.teksten.size(), 2u);
                // The refused -1 did not replace the range in use, which is still the mean range
                // of the model.
                EXPECT_EQ(c->bereik, c->model.gemiddeldbereik);
            }
            // Puts the model's own values back. Both sides are checked: centrum equals the model
            // mean again and Edit1 shows the text it had before 11 was set.
            c->SpeedButton1->click();
            terug = c->centrum == c->model.gemiddelde && c->Edit1->text().toStdString() == edit1;
            c->tekenkaart();
            // The picture is drawn at the width of the paint box, so chart and control agree in
            // size.
            EXPECT_EQ(c->plaatje().Width(), c->PaintBox1->width());
            c->accept();
        });
        k->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::xkaart, v), QDialog::Accepted);
    EXPECT_EQ(titel, "X-Kaart Bestand : <Nieuw>");
    // mean(rowMeans(m)) = 10.155 with decimals 1 + 2; mean range 0.7.
    EXPECT_EQ(edit1, "10.155");
    EXPECT_EQ(edit3, "0.700");
    // 10.155 -/+ 3.090232 * sd(rowMeans(m)), sd = 0.150416089564913.
    verwachtBijna(x.ondergrens, 9.690179340659073, 1e-10);
    verwachtBijna(x.bovengrens, 10.619820659340926, 1e-10);
    // n = 4: 1 - z d3 / d2 < 0 gives 0; (1 + z 0.880 / 2.059) 0.7.
    EXPECT_EQ(r.ondergrens, 0);
    verwachtBijna(r.bovengrens, 1.624518261582988, 1e-10);
    verwachtBijna(r.centrum, 0.7, 1e-15);
    EXPECT_EQ(getypt, 11);
    EXPECT_TRUE(terug);
}

TEST(Regressievensters, XChartRefusals)
{
    koppelregressievensters();
    // 26 measurements per subgroup: the X chart is shown, the R chart refused.
    tsetup d;
    std::vector<tvariabele*> metingen;
    for (int j = 0; j < 26; ++j)
        metingen.push_back(bouwer::voegtoe(d, "v" + std::to_string(j + 1), soortreal));
    // Each record is a subgroup whose values climb with i, plus a small pattern over the columns.
    // For i = 2, column 3 gives 2 + 1 + 0 = 3 and column 4 gives 2 + 0 + 1 = 3.
    for (int i = 0; i < 4; ++i) {
        tpersoon* p = d.voegrecordtoe();
        for (int j = 0; j < 26; ++j)
            p->zetreal(bouwer::o(metingen[static_cast<size_t>(j)]), i + (j == 3 ? 0.5L * i : 0) + j % 3);
    }
    tvenstervraag v = regr_vraag(d);
    v.kandidaten = kandidaten(d, 2);
    v.kandidaten2 = kandidaten(d, 0);
    tmeldingvanger meldingen;
    bool nogx = false;
    bijdialoog([&](QDialog* dlg) {
        auto* k = dynamic_cast<TmultivarForm*>(dlg);
        ASSERT_NE(k, nullptr);
        k->IncAllBtn->click();
        bijdialoog([&](QDialog* w) {
            auto* c = dynamic_cast<Txkaartform*>(w);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->model.n, 26);
            c->Kaart2->setChecked(true);
            // A refusal must put both the state and the radio button back; otherwise the window
            // would show an X chart under the R chart's button.
            nogx = !c->rkaart && c->Kaart1->isChecked();
            c->accept();
        });
        k->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::xkaart, v), QDialog::Accepted);
    EXPECT_TRUE(nogx);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{rkaartgroottetekst});

    // Two subgroups: "Te weinig waarnemingen" and no window.
    RegrKaartData f;
    // Records that do not count are left out of the subgroups, so switching off the first three is
    // a way to get below the minimum without building new data.
    f.d.personen->Items(0)->meetellen = false;
    f.d.personen->Items(1)->meetellen = false;
    f.d.personen->Items(2)->meetellen = false;
    tvenstervraag w = regr_vraag(f.d);
    w.kandidaten = kandidaten(f.d, 2);
    tmeldingvanger meldingen2;
    bijdialoog([&](QDialog* dlg) {
        auto* k = dynamic_cast<TmultivarForm*>(dlg);
        ASSERT_NE(k, nullptr);
        // Two measurements are the least for which the picker enables OK, so the refusal comes
        // after the picker, from the number of subgroups.
        kiesrechts(*k, "m1");
        kiesrechts(*k, "m2");
        k->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::xkaart, w), 0);
    EXPECT_EQ(meldingen2.teksten, std::vector<std::string>{"Te weinig waarnemingen"});
}

TEST(Regressievensters, PAndCChartWindow)
{
    koppelregressievensters();
    tsetup d;
    tvariabele* fouten = bouwer::voegtoe(d, "fouten", soortgeheel);
    // The counts add up to 20 over five records. With 50 inspected per record that gives p = 20 /
    // 250 = 0.08, and the mean count for the c chart is 4.
    for (const int c : {4, 2, 6, 3, 5})
        d.voegrecordtoe()->zetint(bouwer::o(fouten), c);
    tvenstervraag v = regr_vraag(d);
    v.kandidaten = kandidaten(d, 0);
    tkaartgrenzen p, c;
    std::string edit;
    ext nastandaard = 0;
    tmeldingvanger meldingen;
    bijdialoog([&](QDialog* dlg) {
        auto* s = dynamic_cast<Tselpkaartform*>(dlg);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->OKBtn->isEnabled());
        s->ListBox1->item(0)->setSelected(true);
        // 6 inspected is not above the largest count 6: refused, stays open.
        veldinvullen(s->SpinEdit1, QStringLiteral("6"));
        s->OKBtn->click();
        EXPECT_TRUE(s->isVisible());
        veldinvullen(s->SpinEdit1, QStringLiteral("50"));
        // Set after the refused click, which opened no window, and before the second click, which
        // does.
        bijdialoog([&](QDialog* w) {
            auto* k = dynamic_cast<Tpkaartform*>(w);
            ASSERT_NE(k, nullptr);
            edit = k->Edit1->text().toStdString();
            // For this window grenzen() returns something that may be empty, so value() also
            // checks that there are limits at all.
            p = k->grenzen().value();
            // A negative standard is refused with its message, once the box is left.
            k->Edit1->setText("-0.5");
            // Refusing -0.5 leaves the standard in use at 0.08. The message comes from this
            // signal, as setText alone does not count as leaving the box.
            emit k->Edit1->editingFinished();
            nastandaard = k->pstandaard;
            k->Kaart2->setChecked(true);
            c = k->grenzen().value();
            k->tekenkaart();
            k->accept();
        });
        s->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::pkaart, v), QDialog::Accepted);
    // Two messages in this order: the first from the selection dialog for 6 inspected, the second
    // from the chart window for the negative standard.
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Deze variabele gaat niet", pstandaardtekst}));
    EXPECT_EQ(edit, "0.0800");
    verwachtBijna(nastandaard, 0.08, 1e-15);
    // p = 20 / 250 = 0.08 +/- z sqrt(0.08 0.92 / 50); the lower limit goes to 0.
    EXPECT_EQ(p.ondergrens, 0);
    verwachtBijna(p.bovengrens, 0.19856186806623172, 1e-10);
    // c = 4 +/- z sqrt(4).
    EXPECT_EQ(c.ondergrens, 0);
    verwachtBijna(c.bovengrens, 10.180464612335626, 1e-10);
    verwachtBijna(c.centrum, 4, 1e-15);
}

TEST(Regressievensters, CChartOfLargeCountsCannotTurnIntoAPChart)
{
    koppelregressievensters();
    tsetup d;
    tvariabele* n = bouwer::voegtoe(d, "deeltjes", soortgeheel);
    for (const int c : {120, 135, 128, 141})
        d.voegrecordtoe()->zetint(bouwer::o(n), c);
    tvenstervraag v = regr_vraag(d);
    v.kandidaten = kandidaten(d, 0);
    tmeldingvanger meldingen;
    bool bleefc = false;
    bijdialoog([&](QDialog* dlg) {
        auto* s = dynamic_cast<Tselpkaartform*>(dlg);
        ASSERT_NE(s, nullptr);
        s->CKaart->setChecked(true);
        // A c chart needs no number inspected, so its box disappears. isVisibleTo asks whether the
        // box would show inside s and does not depend on s itself being on the screen.
        EXPECT_FALSE(s->SpinEdit1->isVisibleTo(s));
        s->ListBox1->item(0)->setSelected(true);
        bijdialoog([&](QDialog* w) {
            auto* k = dynamic_cast<Tpkaartform*>(w);
            ASSERT_NE(k, nullptr);
            EXPECT_TRUE(k->ckaart);
            k->Kaart1->setChecked(true);
            // As with the refused R chart, the flag and the radio button both have to end up at
            // the c chart again.
            bleefc = k->ckaart && k->Kaart2->isChecked();
            k->accept();
        });
        s->OKBtn->click();
    });
    EXPECT_EQ(openvenster(venster::pkaart, v), QDialog::Accepted);
    EXPECT_TRUE(bleefc);
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{"Deze variabele gaat niet"});
}

TEST(Regressievensters, TimeSeriesWindow)
{
    koppelregressievensters();
    RegrTijdData r(true);
    tsetup& d = r.d;
    tvariabele* t = r.t;
    tvariabele* y = r.y;
    tvenstervraag v = regr_vraag(d);
    // Here the request carries both variables itself, time first and then the value, so the window
    // opens without a picker in front of it.
    v.variabele = t;
    v.variabele2 = y;
    v.caption = "Tijdreeks Bestand : <Nieuw>";
    std::vector<std::string> additief, rij4;
    bool grafiekaan = false, dubbeluit = false;
    int kolommen = 0;
    bijdialoog([&](QDialog* w) {
        auto* f = dynamic_cast<Ttijdform*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Tijdnaam->text().toStdString(), "kwartaal");
        // The three boxes add the columns checked below: with all of them on, the table has five
        // columns, from time and value to the moving average and the two seasonally adjusted
        // series.
        f->CheckBox1->setChecked(true);
        f->CheckBox2->setChecked(true);
        f->CheckBox3->setChecked(true);
        EXPECT_TRUE(f->DrawGrid2->isVisibleTo(f));
        // Rows 1 to 4 hold the four quarters under the header row; column 1 is the additive
        // pattern.
        for (int r = 1; r <= 4; ++r)
            additief.push_back(celtekst(*f->DrawGrid2, r, 1));
        grafiekaan = f->TabSet1->isTabEnabled(1);
        kolommen = f->DrawGrid1->columnCount();
        for (int k = 0; k < kolommen; ++k)
            rij4.push_back(celtekst(*f->DrawGrid1, 4, k));
        EXPECT_TRUE(f->drawtijd());
        // Two equal times: the chart and the table cannot be reached.
        d.personen->Items(0)->zetint(bouwer::o(t), 15);
        f->preparevariabelen();
        dubbeluit = !f->TabSet1->isTabEnabled(1) && f->Rodenoot->isVisibleTo(f) && f->Teweinig->isVisibleTo(f);
        f->accept();
    });
    openvenster(venster::tijdreeks, v);
    EXPECT_TRUE(grafiekaan);
    EXPECT_TRUE(dubbeluit);
    // decompose(ts(y, frequency = 4))$figure
    const double figuur[] = {-1.90729166666667, 1.32604166666667, 4.28020833333333, -3.69895833333333};
    ASSERT_EQ(additief.size(), 4u);
    for (int s = 0; s < 4; ++s)
        EXPECT_NEAR(std::stod(additief[static_cast<size_t>(s)]), figuur[s], 1e-4) << s;
    // The fourth point: time, value, filter(y, rep(1/4, 4), sides = 1)[4] = 14.15,
    // y - seasonal = 14.6989583, y / seasonal = 14.3858088.
    ASSERT_EQ(kolommen, 5);
    EXPECT_EQ(rij4[0], "4");
    EXPECT_EQ(rij4[1], "11.0");
    EXPECT_NEAR(std::stod(rij4[2]), 14.15, 1e-9);
    // The fourth point falls in the fourth season, so the adjusted value is 11.0 - (-3.6989583) =
    // 14.6989583.
    EXPECT_NEAR(std::stod(rij4[3]), 14.6989583333333, 1e-4);
    EXPECT_NEAR(std::stod(rij4[4]), 14.3858087736939, 1e-4);
}

// A period that does not read or cannot be leaves no pattern, chart or table
// of the period before, is said once when the box is left, and stays as typed.
TEST(Regressievensters, ARefusedPeriodLeavesNothingOfTheOneBefore)
{
    RegrTijdData r;
    Ttijdform f;
    f.setup = &r.d;
    f.tijdvariabele = r.t;
    f.verticalevariabele = r.y;
    f.prepform();
    f.CheckBox1->setChecked(true);
    f.show();
    QApplication::processEvents();
    ASSERT_TRUE(f.DrawGrid2->isVisibleTo(&f));
    // Remembered so that the end of each case can check that the whole table came back, not just
    // part of it.
    const int rijen = f.DrawGrid1->rowCount();
    ASSERT_GT(rijen, 1);
    // Lacks its first letter because the messages use it in two ways: as a new sentence with "D"
    // after a full stop, and with "d" after a colon.
    const std::string bereik = "e periode is een geheel getal van 1 tot en met 1000000.";
    for (const auto& [tekst, melding] : {std::pair{"", "Er is geen getal ingevuld. D" + bereik},
                                         std::pair{"0", "0 kan niet: d" + bereik},
                                         std::pair{"-4", "-4 kan niet: d" + bereik},
                                         std::pair{"2,5", "2,5 kan niet: d" + bereik},
                                         std::pair{"2.5", "2.5 kan niet: d" + bereik}}) {
        SCOPED_TRACE(tekst);
        tmeldingvanger meldingen;
        veldinvullen(f.SpinEdit1, QString::fromLatin1(tekst));
        EXPECT_TRUE(meldingen.teksten.empty()) << "not at every key";
        EXPECT_EQ(f.periodefout(), melding);
        EXPECT_FALSE(f.DrawGrid2->isVisibleTo(&f));
        EXPECT_FALSE(f.TabSet1->isTabEnabled(1));
        EXPECT_EQ(f.DrawGrid1->rowCount(), 0);
        EXPECT_FALSE(f.reeks.patroonbekend());
        // The event is sent to the box directly, so the test does not depend on which window has
        // the focus. It is sent twice because the second time must add no message.
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f.SpinEdit1, &weg);
        QApplication::sendEvent(f.SpinEdit1, &weg);
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{melding});
        EXPECT_EQ(f.SpinEdit1->invoerveld()->text().toStdString(), tekst) << "the box shows what was typed";
        // Asking for output does report the refusal again, which makes two messages. The
        // control-chart windows differ: their check before output stays silent once the message
        // was given.
        f.BitBtn4Click();
        EXPECT_EQ(meldingen.teksten.size(), 2u) << "no output of a refused period";
        // A period that reads brings it all back.
        veldinvullen(f.SpinEdit1, QStringLiteral("4"));
        EXPECT_TRUE(f.periodefout().empty());
        EXPECT_TRUE(f.DrawGrid2->isVisibleTo(&f));
        EXPECT_EQ(f.DrawGrid1->rowCount(), rijen);
    }
    // The arrows step from what the box shows.
    f.SpinEdit1->stepBy(1);
    EXPECT_EQ(f.reeks.periode, 5);
}

TEST(Regressievensters, OutputOfTheTableAndThePrintGate)
{
    // Alternates between 0 and 4, so with a period of 2 the results are easy by hand: each moving
    // average is 2, and the seasons are -2 and +2.
    const ext reeks[] = {0, 4, 0, 4, 0, 4, 0, 4};
    tsetup d;
    tvariabele* t = bouwer::voegtoe(d, "t", soortgeheel);
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    for (int i = 0; i < 8; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(t), i + 1);
        p->zetreal(bouwer::o(y), reeks[i]);
    }
    Ttijdform f;
    f.setup = &d;
    f.tijdvariabele = t;
    f.verticalevariabele = y;
    zettelveld(f.SpinEdit1, 1, 1000000, 2);
    f.prepform();
    f.CheckBox1->setChecked(true);
    f.CheckBox3->setChecked(true);
    // The output follows the page in front, so the table page must be chosen before BitBtn4Click.
    f.TabSet1->setCurrentIndex(2);
    // Page "Tabel" to the clipboard: every column of its header has values.
    bijdialoog([](QDialog* s) {
        auto* p = dynamic_cast<Tprintselform*>(s);
        ASSERT_NE(p, nullptr);
        p->items[bestemmingklembord]->click();
        p->BitBtn4->click();
    });
    // Opens the print dialog and waits for it. The handler above picks the destination and
    // confirms, so the clipboard is filled when this returns.
    f.BitBtn4Click();
    const QStringList regels = QGuiApplication::clipboard()->text().split('\n');
    // contains on a string list compares whole lines, so an extra column in the header would fail.
    // CheckBox2 is off, so the multiplicative column is absent.
    ASSERT_TRUE(regels.contains(QStringLiteral("t\ty\tVoortschrijdend gemiddelde\tAdditieve Model")));
    // Second point: time 2, value 4, moving average (0 + 4) / 2 = 2, and adjusted 4 - 2 = 2.
    EXPECT_TRUE(regels.contains(QStringLiteral("2\t4.00\t2\t2"))) << regels.join('|').toStdString();

    // The regression's tables on paper: refused at the print gate.
    RegrData r;
    Tmultregresform w;
    w.setup = &r.d;
    w.afhankelijke = r.y;
    w.onafhankelijken = {r.x1};
    ASSERT_TRUE(w.maakuitvoer());
    w.prepareform();
    // The profile is shared with the other tests in the process, so the old setting is kept and
    // put back. A failing ASSERT inside the handler leaves just the handler, so the restore is
    // still reached.
    const bool oud = actiefprofiel->selbol_printen;
    actiefprofiel->selbol_printen = false;
    tmeldingvanger meldingen;
    bijdialoog([](QDialog* s) {
        auto* p = dynamic_cast<Tprintselform*>(s);
        ASSERT_NE(p, nullptr);
        p->items[bestemmingprinter]->click();
        p->BitBtn4->click();
    });
    w.BitBtn4Click();
    actiefprofiel->selbol_printen = oud;
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{"Printen niet toegestaan"});
}

// The control-chart windows on the smallest screens: their top row of
// controls goes on to a second line where it must, so the window, its
// buttons and its chart stay on the screen.
namespace {

// The limits are the chart's red lines.
int roodepixels(const QImage& beeld)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const QColor c = beeld.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

} // namespace

// A box of a control chart that does not read, or reads a value that cannot
// be, is said once when it is left, and the chart shows no limits of the
// value before; "," and "." are both decimal signs.
TEST(Regressievensters, ControlChartBoxesThatDoNotReadLeaveNoLimitsAndAreSaidOnce)
{
    RegrKaartData f;
    Txkaartform x;
    x.setup = &f.d;
    // These fields are the input of prepareform and have to be set before it.
    x.variabelen = f.vars;
    x.volgordevariabele = f.dag;
    ASSERT_TRUE(x.prepareform());
    x.resize(900, 600);
    x.show();
    QApplication::processEvents();
    // Draws again before counting, so the result belongs to the boxes as they are now and not to
    // an earlier picture.
    auto limieten = [&] {
        x.tekenkaart();
        return roodepixels(x.plaatje().Image());
    };
    // Without limits at the start, the zero counts in the loop would prove nothing.
    ASSERT_GT(limieten(), 0);
    QLineEdit* niveau = x.ComboBox1->lineEdit();
    // The cases mix two kinds of refusal: text that is no number, and a number outside its range.
    // "1,5" reads as 1.5 and is therefore refused for its range, and 0 shows that the border
    // itself does not belong to the allowed levels.
    const struct {
        QLineEdit* veld;
        const char* tekst;
        std::string melding;
    } gevallen[] = {
        {x.Edit2, "1x5", "1x5 is geen correct getal."},
        {x.Edit2, "", "Er is geen getal ingevuld."},
        {x.Edit2, "-1", "De standaarddeviatie kan niet negatief zijn."},
        {x.Edit1, "abc", "abc is geen correct getal."},
        {niveau, "1,5", "Het betrouwbaarheidsniveau ligt tussen 0 en 1, zoals 0,99."},
        {niveau, "0", "Het betrouwbaarheidsniveau ligt tussen 0 en 1, zoals 0,99."},
        {niveau, "0,9x", "0,9x is geen correct getal."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        // The good text is typed back at the end of each case, so the next one starts again from a
        // chart with limits.
        const std::string voor = g.veld->text().toStdString();
        tmeldingvanger meldingen;
        regr_typ(g.veld, QString::fromLatin1(g.tekst));
        EXPECT_TRUE(meldingen.teksten.empty()) << "not at every key";
        EXPECT_EQ(limieten(), 0);
        emit g.veld->editingFinished();
        emit g.veld->editingFinished();
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{g.melding});
        // weigering() gives the refusal without showing it: the text of the message while a box is
        // refused, and empty when all is well.
        EXPECT_EQ(x.weigering(), g.melding);
        EXPECT_FALSE(x.controleerinvoer());
        EXPECT_EQ(meldingen.teksten.size(), 1u) << "the output check says nothing new";
        regr_typ(g.veld, QString::fromStdString(voor));
        EXPECT_TRUE(x.weigering().empty());
        EXPECT_GT(limieten(), 0);
    }
    // Both decimal signs read, in the boxes and in the level.
    for (const char* t : {"2,5", "2.5"}) {
        regr_typ(x.Edit2, QString::fromLatin1(t));
        EXPECT_EQ(x.sd, 2.5L) << t;
    }
    for (const char* t : {"0,95", "0.95"}) {
        regr_typ(niveau, QString::fromLatin1(t));
        // alfa is one minus the level, 1 - 0.95 = 0.05. 0.95 has no exact binary form, hence the
        // tolerance, while 2.5 above can be compared exactly.
        verwachtBijna(x.alfa, 0.05, 1e-15);
    }
    // A box of the chart not shown does not stop the one shown; it does when its chart comes up.
    regr_typ(x.Edit3, QStringLiteral("x"));
    EXPECT_GT(limieten(), 0);
    x.Kaart2->setChecked(true);
    EXPECT_EQ(x.weigering(), "x is geen correct getal.");
    EXPECT_EQ(limieten(), 0);
    // "Origineel" puts back values that read.
    x.SpeedButton1->click();
    // The "x" in Edit3 is gone too, so the button restores the box of the R chart and not just
    // those of the X chart.
    EXPECT_TRUE(x.weigering().empty());
    EXPECT_GT(limieten(), 0);
}

TEST(Regressievensters, PChartBoxesThatDoNotReadAreRefused)
{
    tsetup d;
    tvariabele* fouten = bouwer::voegtoe(d, "fouten", soortgeheel);
    for (const int c : {4, 2, 6, 3, 5})
        d.voegrecordtoe()->zetint(bouwer::o(fouten), c);
    // The number inspected: as typed, or a message and the dialog stays.
    Tselpkaartform s;
    s.setup = &d;
    s.vul(kandidaten(d, 0));
    s.ListBox1->item(0)->setSelected(true);
    // Covers an empty box, both sides of the range 1 to 10000, a fraction and unreadable text.
    // Each gives its own opening, followed by the same rule.
    for (const auto& [tekst, melding] :
         {std::pair{"", "Er is geen getal ingevuld. Het aantal geïnspecteerde items is een geheel getal van 1 tot en met 10000."},
          std::pair{"0", "0 kan niet: het aantal geïnspecteerde items is een geheel getal van 1 tot en met 10000."},
          std::pair{"12,5", "12,5 kan niet: het aantal geïnspecteerde items is een geheel getal van 1 tot en met 10000."},
          std::pair{"20000", "20000 kan niet: het aantal geïnspecteerde items is een geheel getal van 1 tot en met 10000."},
          std::pair{"4x0", "4x0 is geen correct getal. Het aantal geïnspecteerde items is een geheel getal van 1 tot en met 10000."}}) {
        SCOPED_TRACE(tekst);
        tmeldingvanger meldingen;
        veldinvullen(s.SpinEdit1, QString::fromUtf8(tekst));
        // Calls done directly, the step that OK leads to, so the dialog need not be on the screen.
        s.done(QDialog::Accepted);
        EXPECT_EQ(meldingen.teksten, std::vector<std::string>{melding});
        // The choice is handed over on success only: although an item is selected, variabele stays
        // null as long as the number is refused.
        EXPECT_EQ(s.variabele, nullptr);
        EXPECT_EQ(s.SpinEdit1->invoerveld()->text().toStdString(), tekst);
    }
    veldinvullen(s.SpinEdit1, QStringLiteral("40"));
    s.done(QDialog::Accepted);
    EXPECT_EQ(s.variabele, fouten);
    EXPECT_EQ(s.aantal, 40);

    Tpkaartform p;
    p.setup = &d;
    p.variabele = fouten;
    p.aantalgeinspecteerd = 40;
    ASSERT_TRUE(p.prepareform());
    p.resize(900, 600);
    p.show();
    QApplication::processEvents();
    tmeldingvanger meldingen;
    regr_typ(p.Edit1, QStringLiteral("0,1"));
    // Compared with 0.1L and not 0.1: the box has to be read in the full precision of ext, as a
    // value that went through double would differ where long double is wider.
    EXPECT_EQ(p.pstandaard, 0.1L);
    regr_typ(p.Edit1, QStringLiteral("0.1.2"));
    emit p.Edit1->editingFinished();
    EXPECT_EQ(meldingen.teksten, std::vector<std::string>{"0.1.2 is geen correct getal."});
    p.tekenkaart();
    EXPECT_EQ(roodepixels(p.plaatje().Image()), 0);
    // The c chart shows its own standard in the box.
    p.Kaart2->setChecked(true);
    EXPECT_EQ(p.Edit1->text().toStdString(), "4.00");
    EXPECT_TRUE(p.weigering().empty());
    p.tekenkaart();
    EXPECT_GT(roodepixels(p.plaatje().Image()), 0);
}

TEST(Regelkaartscherm, BinnenHetScherm)
{
    // Runs only on one of the trial screens; the test at the end of the file starts it there by
    // name.
    if (!opproefscherm())
        GTEST_SKIP();
    RegrKaartData f;
    Txkaartform x;
    x.setup = &f.d;
    x.variabelen = f.vars;
    x.volgordevariabele = f.dag;
    ASSERT_TRUE(x.prepareform());
    tsetup d;
    tvariabele* fouten = bouwer::voegtoe(d, "fouten", soortgeheel);
    for (const int c : {4, 2, 6, 3, 5, 7, 1, 4, 5, 3, 12, 4, 2, 5, 6})
        d.voegrecordtoe()->zetint(bouwer::o(fouten), c);
    Tpkaartform p;
    p.setup = &d;
    p.variabele = fouten;
    p.aantalgeinspecteerd = 50;
    ASSERT_TRUE(p.prepareform());
    // Both windows are handled through their common base class. The casts are needed because a
    // braced list must have one element type.
    for (tregrkaartvenster* k : {static_cast<tregrkaartvenster*>(&x), static_cast<tregrkaartvenster*>(&p)}) {
        k->show();
        // Showing and maximizing takes more than one round of events, so several are processed
        // before positions are measured.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(k->isMaximized());
        for (QWidget* w : std::initializer_list<QWidget*>{k->RadioGroup1, k->ComboBox1, k->SpeedButton1, k->BitBtn4,
                                                          k->helpbtn, k->BitBtn2, k->OKBtn})
            toetsbinnenscherm(*k, *w, w->objectName().isEmpty() ? "control" : qPrintable(w->objectName()));
        toetsbinnenscherm(*k, *k->PaintBox1, "chart");
        EXPECT_GE(k->PaintBox1->height(), 400);
        // Hidden before the next one is shown, so the two maximized windows are not up together.
        k->hide();
    }
    // Edit2 is reached through the X chart window itself, not through the base class used in the
    // loop, so it is checked separately.
    toetsbinnenscherm(x, *x.Edit2, "Edit2");
}

// The string must match the suite and test name above exactly; renaming that test means changing
// it here too.
TEST(Regelkaartscherm, OpBeideSchermen) { opbeideschermen("Regelkaartscherm.BinnenHetScherm"); }
