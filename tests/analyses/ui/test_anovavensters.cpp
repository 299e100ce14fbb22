// The analysis-of-variance windows opened through the window table: the
// results they show, their output to the rich-text window, and the user's
// split, which no window changes on any way of closing it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "analyses/anovagroepen.h"
#include "analyses/tweeweggrafiek.h"
#include "analyses/ui/anova2form.h"
#include "analyses/ui/anovaform.h"
#include "analyses/ui/anovagroepform.h"
#include "analyses/ui/anovakoppeling.h"
#include "charts/ui/ontwerpindelingform.h"
#include "datasheet/ui/eenvarform.h"
#include "core/indeling.h"
#include "datasheet/ui/vensterregister.h"
#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"
#include "platform/openurl.h"
#include "platform/rvspinedit.h"
#include "tests/core/datasetbouwer.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/analyses/anovadata.h"
#include "tests/analyses/uitslagcellen.h"
#include "tests/tekenopname.h"

namespace {

// The number a grid cell shows.
double anovavensterGetal(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    if (!i)
        return std::nan("");
    QString s = i->text().section(QLatin1Char('\n'), 0, 0).trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double x = s.toDouble(&ok);
    return ok ? x : std::nan("");
}

// The one address a help button opens.
std::string anovavensterHelppagina(QPushButton* knop)
{
    std::vector<std::string> geopend;
    zetopenurlafhandelaar([&](const std::string& u) {
        geopend.push_back(u);
        return true;
    });
    knop->click();
    zetopenurlafhandelaar(nullptr);
    EXPECT_EQ(geopend.size(), 1u);
    return geopend.empty() ? std::string() : geopend[0];
}

QString anovavensterTekst(const QTableWidget* t, int r, int c)
{
    const QTableWidgetItem* i = t->item(r, c);
    return i ? i->text() : QString();
}

// The texts the named cells of a grid show; a failure names the cell.
void anovavensterCellen(const QTableWidget* t, std::initializer_list<tverwachtecel> cellen)
{
    for (const tverwachtecel& c : cellen)
        EXPECT_EQ(anovavensterTekst(t, c.rij, c.kolom), c.tekst) << "cel " << c.rij << ", " << c.kolom;
}

// The numbers the named cells of a grid show, each within its margin.
struct tverwachtgetal {
    int rij, kolom;
    double waarde, marge;
};
void anovavensterGetallen(const QTableWidget* t, std::initializer_list<tverwachtgetal> getallen)
{
    for (const tverwachtgetal& g : getallen)
        EXPECT_NEAR(anovavensterGetal(t, g.rij, g.kolom), g.waarde, g.marge) << "cel " << g.rij << ", " << g.kolom;
}

using anovavensterSplitsing = tanovasplitsing;

// One-way fixture: grouping g (A, B, C, D; D never used), dependent y, and
// the user's split on s and h. R 4.2.2 on the groups with data:
//   g <- factor(rep(c("A","B","C"), each = 5))
//   y <- c(12,15,11,15,13, 18,15,17,20,19, 14,16,13,15,12)
//   anova(lm(y ~ g))                          SSB 60.4, SSW 37.6, F 9.63829787234042, p 0.00318985260159866
//   anova(lm(abs(y - ave(y, g)) ~ g))         Levene 0.119205298013245, p 0.888663532628668
//   kruskal.test(y, g)                        K 8.04744525547445, p 0.017886256975748
//   tapply(rank(y), g, mean)                  5, 12.5, 6.5
//   TukeyHSD(aov(y ~ g))                      B-A 4.6 p 0.00382543, C-A 0.8 p 0.75972137, C-B -3.8 p 0.01365848
struct anovavensterData : tanovagegevens {
    // Records that take no part: excluded, and without a dependent value (in group 2).
    anovavensterData() : tanovagegevens(2)
    {
        y->decimalen = 1;
        bouwer::splits(d, s, h);
    }

    tkeuzelijst kandidaten()
    {
        tkeuzelijst l;
        d.vulvariabelenlijst(l, true, 2, typenumeriek);
        return l;
    }
};

void anovavensterKies(QComboBox* lijst, const char* naam)
{
    const int i = lijst->findText(QString::fromUtf8(naam));
    ASSERT_GE(i, 0) << naam;
    lijst->setCurrentIndex(i);
}

// Chooses the grouping variable and answers the grouping dialog: renames
// groups where names are given, then OK (or Cancel).
void anovavensterGroepeer(QComboBox* lijst, const std::function<void()>& wijziging, const char* naam,
                          std::vector<QString> namen = {}, bool ok = true, bool* knopindeling = nullptr)
{
    anovavensterKies(lijst, naam);
    bool gezien = false;
    bijdialoog(
        [&](QDialog* d) {
            auto* g = dynamic_cast<Tgroupform*>(d);
            ASSERT_NE(g, nullptr);
            gezien = true;
            EXPECT_EQ(g->windowTitle(), "Opsplitsen");
            if (knopindeling)
                *knopindeling = !g->Button1->isHidden();
            for (size_t r = 0; r < namen.size(); ++r)
                g->StringGrid1->item(static_cast<int>(r), 1)->setText(namen[r]);
            (ok ? g->OKBtn : g->CancelBtn)->click();
        },
        true);
    wijziging();
    EXPECT_TRUE(gezien);
}

void anovavensterSluit(QDialog* d, int wijze)
{
    if (wijze == 0) {
        for (QPushButton* k : d->findChildren<QPushButton*>())
            if (k->text() == "&Sluiten")
                k->click();
    } else if (wijze == 1) {
        d->reject();  // Escape
    } else {
        d->close();  // the title bar
    }
}

} // namespace

TEST(AnovaVenster, OneWayShowsItsResultsAndLeavesTheSplit)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    koppelanovavensters();
    ASSERT_TRUE(vensterbeschikbaar(venster::anova));
    for (const int wijze : {0, 1, 2}) {
        SCOPED_TRACE(wijze);
        anovavensterData ds;
        const anovavensterSplitsing voor(ds.d);
        tvenstervraag v;
        v.setup = &ds.d;
        v.kandidaten = ds.kandidaten();
        bool gezien = false;
        bijvenster<TANOVAform>(gezien, [&](TANOVAform* f) {
            EXPECT_EQ(f->windowTitle(), "Variantieanalyse");
            // It starts from the user's split; without a dependent variable the result pages stay closed.
            EXPECT_EQ(f->ComboBox2->currentText(), "s");
            EXPECT_EQ(f->ComboBox3->currentIndex(), -1);
            EXPECT_FALSE(f->PageControl1->isTabEnabled(1));

            anovavensterGroepeer(f->ComboBox2, [f] { f->ComboBox2Change(); }, "g", {"eerste"});
            anovavensterKies(f->ComboBox3, "y");
            f->ComboBox3Change();
            ASSERT_TRUE(f->resultaatgeldig);
            EXPECT_TRUE(f->PageControl1->isTabEnabled(4));

            // The groups: the typed name, the counts, "*" for the empty group.
            anovavensterCellen(f->DrawGrid3, {{1, 1, "eerste"}, {2, 2, "5"}, {4, 3, "*"}});
            EXPECT_NEAR(anovavensterGetal(f->DrawGrid3, 2, 3), 17.8, 1e-9);

            // Analysis of variance: the empty group D takes no degree of freedom.
            const QTableWidget* a = f->DrawGrid1;
            anovavensterCellen(a, {{1, 0, "Tussen groepen"}, {1, 1, "2"}, {2, 1, "12"}, {3, 1, "14"}});
            anovavensterGetallen(a, {{1, 2, 60.4, 1e-6}, {2, 2, 37.6, 1e-6}, {3, 2, 98.0, 1e-6},
                                     {1, 4, 9.63829787234042, 1e-4}, {1, 5, 0.00318985260159866, 1e-5}});
            EXPECT_EQ(f->Label1->text(), "ANOVA tabel voor variabele  y");

            const QTableWidget* l = f->DrawGrid5;
            anovavensterCellen(l, {{1, 0, "0.1192"}, {1, 1, "0.8887"}, {1, 2, "2"}, {1, 3, "12"}});

            // Kruskal-Wallis: mean ranks, none for the empty group.
            const QTableWidget* k = f->DrawGrid2;
            anovavensterGetallen(k, {{1, 1, 5.0, 1e-9}, {2, 1, 12.5, 1e-9}, {3, 1, 6.5, 1e-9}});
            EXPECT_EQ(anovavensterTekst(k, 4, 1), "");
            EXPECT_EQ(anovavensterTekst(k, 4, 2), "0");
            EXPECT_TRUE(f->Label3->text().startsWith("De toetsvariabele K is 8.05.\n")) << f->Label3->text().toStdString();
            EXPECT_TRUE(f->Label3->text().contains("met  2 vrijheidsgraden"));
            EXPECT_TRUE(f->Label3->text().endsWith("P(chi-kwadraat >  8.05)=0.018"));

            // Tukey-Kramer in class order (ours is mean_i - mean_j), then the subsets by ascending mean.
            const QTableWidget* p = f->DrawGrid4;
            EXPECT_EQ(anovavensterTekst(p, 1, 0), "eerste - B");
            anovavensterGetallen(p, {{1, 1, -4.6, 1e-9}, {1, 2, 0.00382543, 4e-4}, {2, 2, 0.75972137, 4e-4}});
            EXPECT_NEAR(anovavensterGetal(p, 4, 1), 3.8, 1e-9);  // B - C
            EXPECT_NEAR(anovavensterGetal(p, 4, 2), 0.01365848, 4e-4);
            EXPECT_EQ(anovavensterTekst(p, 3, 1), "");            // eerste - D: D is empty
            const QTableWidget* sub = f->DrawGrid6;
            ASSERT_EQ(sub->columnCount(), 3);
            anovavensterCellen(sub, {{1, 0, "eerste"}, {2, 0, "C"}, {3, 0, "B"}, {1, 1, "13.200"}, {2, 1, "14.000"},
                                     {3, 2, "17.800"}, {3, 1, ""}});

            // The means plot is drawn.
            const QImage beeld = f->anovaplaatje();
            EXPECT_FALSE(beeld.isNull());

            // Cancel in the grouping dialog keeps the grouping the analysis had.
            anovavensterGroepeer(f->ComboBox2, [f] { f->ComboBox2Change(); }, "h", {}, false);
            EXPECT_EQ(f->ComboBox2->currentText(), "g");
            EXPECT_EQ(anovavensterTekst(f->DrawGrid3, 1, 1), "eerste");
            anovavensterSluit(f, wijze);
        });
        const int r = openvenster(venster::anova, v);
        EXPECT_TRUE(gezien);
        EXPECT_EQ(r, wijze == 0 ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(anovavensterSplitsing(ds.d) == voor);
    }
    EXPECT_TRUE(vanger.teksten.empty());
}

TEST(AnovaVenster, OutputGoesToTheRichTextWindowAndSavesAsRtf)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    anovavensterData ds;
    TANOVAform f(nullptr, &ds.d);
    f.vul(ds.kandidaten());
    Trichviewform& r = richviewform();
    r.editor->clear();

    // Without a dependent variable nothing is sent.
    f.BitBtn4Click();
    EXPECT_TRUE(r.editor->document()->isEmpty());

    std::unique_ptr<tindeling> g;
    kiesgroepvariabele(ds.d, *ds.g, g);
    g->maaktitels();
    g->maakgrenzen();
    f.groepering = std::move(g);
    f.afhankelijke = ds.y;
    f.prepareform();
    ASSERT_TRUE(f.resultaatgeldig);
    f.BitBtn4Click();
    EXPECT_TRUE(r.isVisible());
    const QString tekst = r.editor->document()->toPlainText();
    for (const char* stuk : {"Variabele  y", "Levene's test voor gelijkheid van varianties", "ANOVA tabel voor variabele  y",
                             "Tussen groepen", "Post Hoc", "A - B", "Subset for alpha = .05", "Kruskall-Wallis",
                             "De toetsvariabele K is 8.05.", "vrijheidsgraden.", "P(chi-kwadraat >  8.05) =  0.02"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(stuk))) << stuk;
    EXPECT_TRUE(r.editor->document()->toHtml().contains("<img"));

    QTemporaryDir map;
    const QString pad = map.filePath("anova.rtf");
    ASSERT_TRUE(r.bewaarals(pad));
    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray rtf = bestand.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(rtf.contains("Tussen groepen"));
    EXPECT_TRUE(rtf.contains("Kruskall-Wallis"));
    EXPECT_TRUE(rtf.contains("\\pict"));
    EXPECT_TRUE(rtf.contains("\\trowd"));  // the tables are real tables
    r.editor->clear();
    r.hide();

    // "Help" opens the window's own help page.
    EXPECT_TRUE(anovavensterHelppagina(f.HelpBtn).ends_with("variantieanalyse.htm"));
}

TEST(AnovaVenster, TooManyGroupsAreRefusedWithAMessage)
{
    tmeldingvanger vanger;
    tsetup d;
    const auto [g, y] = tteveelgroepen(d);
    for (int i = 1; i <= 3; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetint(bouwer::o(g), i);
        p->zetreal(bouwer::o(y), i);
    }
    TANOVAform f(nullptr, &d);
    tkeuzelijst l;
    d.vulvariabelenlijst(l, true, 2, typenumeriek);
    f.vul(l);
    anovavensterGroepeer(f.ComboBox2, [&] { f.ComboBox2Change(); }, "g");
    anovavensterKies(f.ComboBox3, "y");
    f.ComboBox3Change();
    EXPECT_FALSE(f.resultaatgeldig);
    EXPECT_FALSE(f.PageControl1->isTabEnabled(1));
    ASSERT_FALSE(vanger.teksten.empty());
    EXPECT_EQ(vanger.teksten[0], "Meer dan 1000 klassen");
}

namespace {

// Two-way fixture, balanced 2 x 3 (three records per cell). R 4.2.2:
//   A <- gl(2, 9); B <- rep(gl(3, 3), 2)
//   y <- c(10,12,11, 14,15,13, 9,8,10, 13,14,15, 16,18,17, 15,14,16)
//   options(contrasts = c("contr.sum", "contr.poly")); drop1(lm(y ~ A * B), . ~ ., test = "F")
//     A 72 F 72 p 2.047e-06; B 43 F 21.5 p 1.0787e-04; A:B 9 F 4.5 p 0.034815; RSS 12 on 12
//   drop1(lm(y ~ A + B), test = "F")   A 72 F 48; B 43 F 14.3333; RSS 21 on 14
//   anova(lm(abs(resid(lm(y ~ A + B))) ~ A:B))   Levene 0.04, p 0.998858 (5, 12)
struct anova2vensterData {
    tsetup d;
    tvariabele *A, *B, *C, *y;

    anova2vensterData()
    {
        A = bouwer::categorie(d, "A", {"a1", "a2"});
        B = bouwer::categorie(d, "B", {"b1", "b2", "b3"});
        C = bouwer::categorie(d, "C", {"p", "q", "r"});  // r never used
        y = bouwer::voegtoe(d, "y", soortreal);
        y->decimalen = 1;
        const std::vector<double> w = {10, 12, 11, 14, 15, 13, 9, 8, 10, 13, 14, 15, 16, 18, 17, 15, 14, 16};
        for (size_t t = 0; t < w.size(); ++t) {
            tpersoon* p = d.voegrecordtoe();
            p->zetint(bouwer::o(A), static_cast<int32_t>(t / 9) + 1);
            p->zetint(bouwer::o(B), static_cast<int32_t>(t / 3 % 3) + 1);
            p->zetint(bouwer::o(C), static_cast<int32_t>(t % 2) + 1);
            p->zetreal(bouwer::o(y), w[t]);
        }
        bouwer::splits(d, C, B);
    }
};

} // namespace

TEST(AnovaVenster, TwoWayShowsItsTablesAndLeavesTheSplit)
{
    bouwer::Punt punt;
    koppelanovavensters();
    ASSERT_TRUE(vensterbeschikbaar(venster::anova2));
    for (const int wijze : {0, 1, 2}) {
        SCOPED_TRACE(wijze);
        tmeldingvanger vanger;
        anova2vensterData ds;
        const anovavensterSplitsing voor(ds.d);
        tvenstervraag v;
        v.setup = &ds.d;
        ds.d.vulvariabelenlijst(v.kandidaten, true, 2, typenumeriek);
        bool gezien = false;
        bijvenster<Tanova2form>(gezien, [&](Tanova2form* f) {
            EXPECT_EQ(f->windowTitle(), "ANOVA (Twee factoren)");
            // No factor chosen at first, whatever the data set's split.
            EXPECT_EQ(f->ComboBox2->currentIndex(), -1);
            EXPECT_EQ(f->ComboBox1->currentIndex(), -1);
            EXPECT_FALSE(f->DrawGrid2->isVisibleTo(f));

            // The column factor first: its level grid shows, nothing is computed.
            bool indelingknop = true;
            anovavensterGroepeer(f->ComboBox1, [f] { f->ComboBox1Change(); }, "B", {}, true, &indelingknop);
            EXPECT_FALSE(indelingknop);  // categorical
            EXPECT_TRUE(f->DrawGrid3->isVisibleTo(f));
            EXPECT_EQ(anovavensterTekst(f->DrawGrid3, 3, 2), "6");
            EXPECT_FALSE(f->ingevuld);
            anovavensterGroepeer(f->ComboBox2, [f] { f->ComboBox2Change(); }, "A");
            anovavensterKies(f->ComboBox3, "y");
            f->ComboBox3Change();
            ASSERT_TRUE(f->ingevuld);
            ASSERT_TRUE(f->uitslag.berekend);
            EXPECT_TRUE(f->PageControl1->isTabEnabled(3));

            // Means with margins, "Totaal" last.
            const QTableWidget* m = f->DrawGrid1;
            ASSERT_EQ(m->rowCount(), 4);
            ASSERT_EQ(m->columnCount(), 5);
            anovavensterCellen(m, {{1, 1, "11.000\n(3)"}, {0, 4, "Totaal"}, {3, 4, "13.333\n(18)"}});

            const QTableWidget* t = f->DrawGrid4;
            anovavensterCellen(t, {{1, 0, "A"}, {3, 0, "Interactie"}, {1, 1, "1"}});
            anovavensterGetallen(t, {{1, 2, 72, 1e-4}, {1, 4, 72, 1e-4}, {2, 2, 43, 1e-4}, {2, 4, 21.5, 1e-4},
                                     {2, 5, 0.000107872647907692, 1e-4}, {3, 2, 9, 1e-4}, {3, 4, 4.5, 1e-4},
                                     {3, 5, 0.0348154255454783, 1e-4}});
            EXPECT_EQ(anovavensterTekst(t, 4, 1), "12");
            EXPECT_NEAR(anovavensterGetal(t, 4, 2), 12, 1e-4);
            EXPECT_NEAR(anovavensterGetal(t, 5, 2), 136, 1e-4);
            const QTableWidget* z = f->DrawGrid5;
            ASSERT_EQ(z->rowCount(), 5);
            EXPECT_NEAR(anovavensterGetal(z, 1, 4), 48, 1e-4);
            EXPECT_NEAR(anovavensterGetal(z, 2, 4), 14.3333333333333, 1e-4);
            EXPECT_EQ(anovavensterTekst(z, 3, 1), "14");
            EXPECT_NEAR(anovavensterGetal(z, 3, 2), 21, 1e-4);
            anovavensterCellen(f->DrawGrid7, {{1, 0, "0.0400"}, {1, 1, "0.9989"}, {1, 2, "5"}, {1, 3, "12"}});

            // Both plots draw in either orientation.
            EXPECT_FALSE(f->plaatje(true).isNull());
            f->Button1->click();
            EXPECT_FALSE(f->rijenalslijnen);
            EXPECT_FALSE(f->plaatje(false).isNull());

            // A row factor with a level without records: the message, and no
            // value of the earlier run stays on show.
            anovavensterGroepeer(f->ComboBox2, [f] { f->ComboBox2Change(); }, "C");
            EXPECT_FALSE(f->uitslag.berekend);
            EXPECT_EQ(vanger.teksten, (std::vector<std::string>{"Er zijn rijen zonder waarnemingen\nANOVA kan nier worden uigevoerd"}));
            EXPECT_EQ(anovavensterTekst(f->DrawGrid6, 1, 0), "");
            EXPECT_EQ(anovavensterTekst(f->DrawGrid4, 1, 2), "");
            EXPECT_EQ(f->DrawGrid1->rowCount(), 0);
            anovavensterSluit(f, wijze);
        });
        openvenster(venster::anova2, v);
        EXPECT_TRUE(gezien);
        EXPECT_TRUE(anovavensterSplitsing(ds.d) == voor);
    }
}

TEST(AnovaVenster, TwoWayOutputAndHelp)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    anova2vensterData ds;
    Tanova2form f(nullptr, &ds.d);
    tkeuzelijst l;
    ds.d.vulvariabelenlijst(l, true, 2, typenumeriek);
    f.vul(l);
    for (auto [slot, v] : {std::pair{&f.rijen, ds.A}, std::pair{&f.kolommen, ds.B}}) {
        kiesgroepvariabele(ds.d, *v, *slot);
        (*slot)->maaktitels();
        (*slot)->maakgrenzen();
    }
    f.afhankelijke = ds.y;
    f.prepareform();
    ASSERT_TRUE(f.uitslag.berekend);
    Trichviewform& r = richviewform();
    r.editor->clear();
    f.UitvoerBtn->click();
    const QString tekst = r.editor->document()->toPlainText();
    for (const char* stuk : {"Variabele  y", "Gemiddeldes", "Variantie analyse met interactie",
                             "Variantie analyse zonder interactie", "Interactie", "Totaal"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(stuk))) << stuk;
    EXPECT_EQ(r.editor->document()->toHtml().count("<img"), 2);
    r.editor->clear();
    r.hide();

    EXPECT_TRUE(anovavensterHelppagina(f.HelpBtn).ends_with("anova.htm"));
}

TEST(AnovaVenster, GroupingDialogTakesAnotherVariableAndNewClasses)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    anovavensterData ds;
    const anovavensterSplitsing voor(ds.d);
    auto kopie = tindeling::Createkopie(*ds.g->indeling);
    kopie->variabele = ds.g;
    Tgroupform f(nullptr, ds.d, std::move(kopie));
    f.prepareform();
    EXPECT_EQ(f.StringGrid1->rowCount(), 4);
    EXPECT_TRUE(f.Button1->isHidden());  // categorical: no class design

    // "Variabele": the picker offers the numeric variables; y is taken.
    bijdialoog(
        [](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Opsplitsen in groepen");
            auto* lijst = d->findChild<QListWidget*>();
            ASSERT_NE(lijst, nullptr);
            const auto items = lijst->findItems("y", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            lijst->setCurrentItem(items[0]);
            dynamic_cast<Teenvarform*>(d)->OKBtnClick();
        },
        true);
    f.Button2Click();
    ASSERT_NE(f.indeling, nullptr);
    EXPECT_EQ(f.indeling->variabele, ds.y);
    EXPECT_EQ(f.Label1->text(), "De variabele waarop de splitsting gedaan is: y");
    EXPECT_FALSE(f.Button1->isHidden());

    // "Indeling": three classes, without taking them into the variable.
    const tindeling* eigen = ds.y->indeling.get();
    bijdialoog(
        [](QDialog* d) {
            auto* o = dynamic_cast<Tontwerpindelingsform*>(d);
            ASSERT_NE(o, nullptr);
            o->PageControl1->setCurrentIndex(0);
            o->LMDSpinEdit1->setValue(3);
            o->OKBtn->click();
        },
        true);
    f.Button1Click();
    EXPECT_EQ(f.StringGrid1->rowCount(), 3);
    EXPECT_EQ(ds.y->indeling.get(), eigen);
    EXPECT_TRUE(anovavensterSplitsing(ds.d) == voor);
}

// Fourteen row levels drawn as lines: one more than the colour table holds.
TEST(AnovaVenster, TwoWayPlotOfMoreLinesThanColours)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    tsetup d;
    std::vector<std::string> niveaus;
    for (int i = 1; i <= 14; ++i)
        niveaus.push_back("r" + std::to_string(i));
    tvariabele* A = bouwer::categorie(d, "A", niveaus);
    tvariabele* B = bouwer::categorie(d, "B", {"k1", "k2"});
    tvariabele* y = bouwer::voegtoe(d, "y", soortreal);
    for (int i = 0; i < 14; ++i)
        for (int j = 0; j < 2; ++j)
            for (int t = 0; t < 2; ++t) {
                tpersoon* p = d.voegrecordtoe();
                p->zetint(bouwer::o(A), i + 1);
                p->zetint(bouwer::o(B), j + 1);
                p->zetreal(bouwer::o(y), i + 3 * j + t);
            }
    Tanova2form f(nullptr, &d);
    for (auto [slot, v] : {std::pair{&f.rijen, A}, std::pair{&f.kolommen, B}}) {
        kiesgroepvariabele(d, *v, *slot);
        (*slot)->maaktitels();
        (*slot)->maakgrenzen();
    }
    f.afhankelijke = y;
    f.prepareform();
    ASSERT_TRUE(f.uitslag.berekend);
    for (const bool rijen : {true, false}) {
        f.rijenalslijnen = rijen;
        const QImage met = f.plaatje(true), zonder = f.plaatje(false);
        EXPECT_FALSE(met.isNull());
        EXPECT_FALSE(zonder.isNull());
    }
    EXPECT_TRUE(vanger.teksten.empty());
}

// ToothGrowth, len by supp (rows) and dose (columns). The additive model's
// fitted values, by hand from the balanced design's means (grand 18.81333,
// OJ 20.66333, VC 16.96333, doses 10.605, 19.735, 26.1): supp mean + dose
// mean - grand mean, as R's fitted(lm(len ~ supp + factor(dose))) gives.
// Their plot keeps every point inside its axes, the top one (OJ at dose 2,
// 27.95) above every cell mean included, and names the doses, not 1, 2, 3.
TEST(AnovaVenster, TwoWayFittedValuesStayInThePlotAndThePositionsNameTheLevels)
{
    bouwer::Punt punt;
    tmeldingvanger vanger;
    const ext lengte[60] = {4.2,  11.5, 7.3,  5.8,  6.4,  10,   11.2, 11.2, 5.2,  7,    16.5, 16.5, 15.2, 17.3, 22.5,
                            17.3, 13.6, 14.5, 18.8, 15.5, 23.6, 18.5, 33.9, 25.5, 26.4, 32.5, 26.7, 21.5, 23.3, 29.5,
                            15.2, 21.5, 17.6, 9.7,  14.5, 10,   8.2,  9.4,  16.5, 9.7,  19.7, 23.3, 23.6, 26.4, 20,
                            25.2, 25.8, 21.2, 14.5, 27.3, 25.5, 26.4, 22.4, 24.5, 24.8, 30.9, 26.4, 27.3, 29.4, 23};
    tsetup d;
    tvariabele* len = bouwer::voegtoe(d, "len", soortreal);
    len->decimalen = 1;
    tvariabele* supp = bouwer::categorie(d, "supp", {"OJ", "VC"});
    tvariabele* dose = bouwer::categorie(d, "dose", {"0,5", "1", "2"});
    for (int i = 0; i < 60; ++i) {
        tpersoon* p = d.voegrecordtoe();
        p->zetreal(bouwer::o(len), nearbyintl(lengte[i] * 10) / 10);
        p->zetint(bouwer::o(supp), i < 30 ? 2 : 1);  // the first thirty are VC
        p->zetint(bouwer::o(dose), i % 30 / 10 + 1);
    }
    Tanova2form f(nullptr, &d);
    for (auto [slot, v] : {std::pair{&f.rijen, supp}, std::pair{&f.kolommen, dose}}) {
        kiesgroepvariabele(d, *v, *slot);
        (*slot)->maaktitels();
        (*slot)->maakgrenzen();
    }
    f.afhankelijke = len;
    f.prepareform();
    ASSERT_TRUE(f.uitslag.berekend);
    const double passend[2][3] = {{12.455, 21.585, 27.95}, {8.755, 17.885, 24.25}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(double(f.uitslag.cellen[size_t(i)][size_t(j)].schattingzonder), passend[i][j], 1e-9) << i << j;

    for (const auto& [breedte, hoogte] : {std::pair{289, 321}, std::pair{600, 400}})
        for (const bool met : {false, true})
            for (const bool rijen : {true, false}) {
                SCOPED_TRACE(::testing::Message() << breedte << " met " << met << " rijen " << rijen);
                f.rijenalslijnen = rijen;
                topnamedoek doek(breedte, hoogte);
                ASSERT_TRUE(f.tekenmeans(doek.canvas(), breedte, hoogte, met));
                ttweeweggrafiek g;
                ASSERT_TRUE(bepaaltweeweggrafiek(f.uitslag, met, rijen, breedte, hoogte, doek.canvas().TextHeight("h"),
                                                 0, g));
                // Every point of every line between the axis's ends.
                for (int m = 1; m <= g.lijnen; ++m)
                    for (int k = 1; k <= g.posities; ++k) {
                        const ext v = tweewegpunt(f.uitslag, met, rijen, m, k);
                        EXPECT_GE(v, g.begin);
                        EXPECT_LE(v, g.einde);
                    }
                EXPECT_TRUE(doek.buiten(doek.vlak()).empty());
                // The positions under the base line name their levels, and no text covers another.
                const std::vector<std::string> t = doek.teksten();
                for (const std::string& niveau : rijen ? std::vector<std::string>{"0,5", "1", "2"}
                                                       : std::vector<std::string>{"OJ", "VC"})
                    EXPECT_NE(std::find(t.begin(), t.end(), niveau), t.end()) << niveau;
                std::vector<const topnamestuk*> teksten;
                for (const topnamestuk& s : doek.stukken())
                    if (s.soort == topnamesoort::tekst) {
                        EXPECT_TRUE(doek.vlak().contains(s.omtrek)) << s.tekst;
                        for (const topnamestuk* ander : teksten)
                            EXPECT_FALSE(ander->omtrek.intersects(s.omtrek)) << ander->tekst << " / " << s.tekst;
                        teksten.push_back(&s);
                    }
            }
    // The top fitted value drawn within the plot, above the highest cell mean.
    f.rijenalslijnen = true;
    ttweeweggrafiek g;
    ASSERT_TRUE(bepaaltweeweggrafiek(f.uitslag, false, true, 289, 321, 13, 30, g));
    EXPECT_GE(g.einde, 27.95);
    EXPECT_GE(g.y(tweewegpunt(f.uitslag, false, true, 1, 3)), 13);
}
