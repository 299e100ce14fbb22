// The power window and the two-alternatives window as a pupil uses them:
// the tiles and help, typed inputs and their refusals, dragging p1 and the
// boundary, the check boxes, and the picture output.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>

#include <memory>
#include <string>

#include "charts/ui/grafiekvlak.h"
#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "formula/ui/numberedit.h"
#include "modules/distributions/ui/alternativform.h"
#include "modules/distributions/ui/betaform.h"
#include "modules/distributions/ui/faltknop.h"
#include "modules/distributions/ui/hypothesestart.h"
#include "modules/distributions/ui/niveaukeuze.h"
#include "output/ui/printbmp.h"
#include "platform/openurl.h"
#include "platform/rvspinedit.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/distributions/invoerhulp.h"
#include "tests/modules/distributions/profielproef.h"
#include "tests/vensterteksten.h"

namespace {

std::string ovtekst(const QLabel* l) { return l->text().toStdString(); }

} // namespace

class Onderscheidingvensters : public tprofielproef {
protected:
    void TearDown() override
    {
        tprofielproef::TearDown();
        zetopenurlafhandelaar(nullptr);
    }
    template <class T>
    std::unique_ptr<T> open()
    {
        auto v = std::make_unique<T>();
        v->setAttribute(Qt::WA_DeleteOnClose, false);
        v->prepareform();
        v->resize(1200, 700);
        v->show();
        QApplication::processEvents();
        v->tekentweebin();
        return v;
    }
};

TEST_F(Onderscheidingvensters, TilesOpenTheirWindowsAndHelp)
{
    std::string adres;
    zetopenurlafhandelaar([&adres](const std::string& url) {
        adres = url;
        return true;
    });
    struct geval {
        int32_t code;
        void (*start)(const tmodulestart&);
        const char* titel;
        const char* help;
    };
    for (const geval& g : {geval{3007, startonderscheiding, "Onderscheidingsvermogen", "onderscheidingsvermogen.htm"},
                           {3008, startalternatieven, "Test met twee alternatieven", "test2alternatieven.htm"}}) {
        SCOPED_TRACE(g.code);
        QPointer<QDialog> gezien;
        bijdialoog([&](QDialog* d) {
            gezien = d;
            EXPECT_EQ(d->windowTitle().toStdString(), g.titel);
            auto* label = d->findChild<QLabel*>(QStringLiteral("titellabel"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(ovtekst(label), g.titel);
            d->findChild<QToolButton*>(QStringLiteral("HelpBtn"))->click();
            EXPECT_NE(adres.find(g.help), std::string::npos) << adres;
            d->findChild<QToolButton*>(QStringLiteral("BitBtn1"))->click();
        });
        g.start({g.code, "", "", -1});
        EXPECT_TRUE(gezien.isNull());  // closed and freed
    }
}

TEST_F(Onderscheidingvensters, PowerWindowStartsAndIgnoresInputOutOfRange)
{
    auto v = open<Tbetaform>();
    EXPECT_EQ(ovtekst(v->Label5), "k<=39 of k>=61");
    EXPECT_EQ(ovtekst(v->Label10), "Onderscheidingsvermogen 0.4621");
    EXPECT_EQ(v->ComboBox2->tekst(), "0.05");
    EXPECT_TRUE(v->toetsgroep->button(2)->isChecked());
    const QImage boven = v->bovenbeeld(), onder = v->onderbeeld();

    // Each refusal is named, the values in force stay, and nothing computed
    // from them stands on screen while a field shows another value.
    struct geval {
        std::function<void(Tbetaform&)> zet, terug;
        const char* melding;
    };
    const geval gevallen[] = {
        {[](Tbetaform& w) { w.Edit1->setText("1"); }, [](Tbetaform& w) { w.Edit1->setText("0.5"); },
         "Kies kans tussen 0 en 1"},
        {[](Tbetaform& w) { w.Edit1->setText("abc"); }, [](Tbetaform& w) { w.Edit1->setText("0,5"); },
         "abc is geen correct getal"},
        {[](Tbetaform& w) { w.Edit1->setText(""); }, [](Tbetaform& w) { w.Edit1->setText("0.5"); },
         "Vul een getal in bij \u03C00"},
        {[](Tbetaform& w) { w.Edit2->setText("-0.1"); }, [](Tbetaform& w) { w.Edit2->setText("0.6"); },
         "Kies kans tussen 0 en 1"},
        {[](Tbetaform& w) { w.ComboBox2->setEditText("0.9"); }, [](Tbetaform& w) { w.ComboBox2->setEditText("0.05"); },
         "Kies alfa tussen 0 en 0.9"},
        // Typed one key at a time, so only texts whose every start is refused.
        {[](Tbetaform& w) { verdelingtyp(w.LMDSpinEdit1, "1"); }, [](Tbetaform& w) { verdelingtyp(w.LMDSpinEdit1, "100"); },
         "Kies een geheel getal van 2 tot en met 1000"},
        {[](Tbetaform& w) { verdelingtyp(w.LMDSpinEdit1, "-"); }, [](Tbetaform& w) { verdelingtyp(w.LMDSpinEdit1, "100"); },
         "Kies een geheel getal van 2 tot en met 1000"},
    };
    for (const geval& g : gevallen) {
        SCOPED_TRACE(g.melding);
        g.zet(*v);
        ASSERT_TRUE(v->faltbutton->isVisible());
        EXPECT_EQ(v->faltbutton->melding(), g.melding);
        EXPECT_EQ(v->model().n, 100);
        EXPECT_EQ(v->model().p0, 0.5L);
        EXPECT_EQ(v->model().p1, 0.6L);
        EXPECT_EQ(v->model().alfa, 0.05L);
        EXPECT_EQ(ovtekst(v->Label5), "");
        EXPECT_EQ(ovtekst(v->Label10), "");
        EXPECT_NE(v->bovenbeeld(), boven);
        // Another field's change does not bring the old results back.
        v->toetsgroep->button(1)->setChecked(true);
        EXPECT_EQ(ovtekst(v->Label5), "");
        v->toetsgroep->button(2)->setChecked(true);
        g.terug(*v);
        EXPECT_FALSE(v->faltbutton->isVisible());
        EXPECT_EQ(ovtekst(v->Label5), "k<=39 of k>=61");
        EXPECT_EQ(ovtekst(v->Label10), "Onderscheidingsvermogen 0.4621");
        EXPECT_EQ(v->bovenbeeld(), boven);
        EXPECT_EQ(v->onderbeeld(), onder);
    }

    v->Edit1->setText("0.5");
    v->Edit2->setText("0.6");
    v->ComboBox2->setEditText("0.05");
    verdelingtyp(v->LMDSpinEdit1, "100");
    v->toetsgroep->button(1)->setChecked(true);
    EXPECT_EQ(ovtekst(v->Label5), "k>=59");
    EXPECT_EQ(ovtekst(v->Label10), "Onderscheidingsvermogen 0.6225");  // binom.sf(58, 100, .6)
    verdelingtyp(v->LMDSpinEdit1, "2");
    EXPECT_EQ(ovtekst(v->Label5), "");
    EXPECT_EQ(ovtekst(v->Label10), "Onderscheidingsvermogen 0.0000");

    actiefprofiel->selbol_invbeta = true;
    v->toetsgroep->button(2)->setChecked(true);
    verdelingtyp(v->LMDSpinEdit1, "100");
    EXPECT_EQ(ovtekst(v->Label10), "Onderscheidingsvermogen 0.5379");
}

TEST_F(Onderscheidingvensters, DraggingTheMarkerMovesP1AndStopsAtTheAxisEnds)
{
    auto v = open<Tbetaform>();
    const tonderscheidingbeeld b = v->beeld();
    const int y = (b.onder.boven + b.onder.onder) / 2;
    const int doel = b.onder.x(0.7L);
    verdelingsleep(v->PaintBox2, {b.sleeppositie + 5, y}, {doel, y});
    EXPECT_NEAR(v->Edit2->text().toDouble(), 0.7, 0.002);
    EXPECT_EQ(v->Edit2->text().size(), 7);  // "%.5f"
    // The range stays while dragging: 20..79 as it was for p1 = 0.6.
    EXPECT_EQ(v->model().bereik, (tkbereik{20, 79}));
    EXPECT_NEAR(v->beeld().sleeppositie, doel, 1);

    const QString voor = v->Edit2->text();
    const int plek = v->beeld().sleeppositie;
    verdelingsleep(v->PaintBox2, {plek, y}, {v->beeld().onder.rechts + 30, y});
    verdelingsleep(v->PaintBox2, {plek, y}, {2, y});
    EXPECT_EQ(v->Edit2->text(), voor);
    // Far from the marker nothing is taken.
    verdelingsleep(v->PaintBox2, {plek + 40, y}, {plek + 80, y});
    EXPECT_EQ(v->Edit2->text(), voor);
}

TEST_F(Onderscheidingvensters, OutputIsTheClientAreaWithoutTheToolBar)
{
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        std::unique_ptr<QDialog> v;
        QToolButton* uitvoer = nullptr;
        QWidget* balk = nullptr;
        if (i == 0) {
            auto b = open<Tbetaform>();
            uitvoer = b->BitBtn4;
            balk = b->ToolBar1;
            v = std::move(b);
        } else {
            auto a = open<Talternativform>();
            uitvoer = a->BitBtn4;
            balk = a->ToolBar1;
            v = std::move(a);
        }
        QImage plaatje;
        bijdialoog([&](QDialog* d) {
            if (auto* f = dynamic_cast<Tprintbmpform*>(d))
                plaatje = f->plaatje;
            d->done(0);
        });
        uitvoer->click();
        ASSERT_EQ(plaatje.size(), v->size());
        const QRect r(balk->mapTo(v.get(), QPoint(0, 0)), balk->size());
        const QColor achtergrond = plaatje.pixelColor(r.topLeft());
        bool effen = true;
        for (int x = r.left(); x <= r.right(); x += 2)
            for (int y = r.top(); y <= r.bottom(); y += 2)
                effen = effen && plaatje.pixelColor(x, y) == achtergrond;
        EXPECT_TRUE(effen);
        EXPECT_TRUE(balk->isVisible());
    }
}

TEST_F(Onderscheidingvensters, AlternativesTableBoundaryAndRefusals)
{
    auto v = open<Talternativform>();
    EXPECT_EQ(v->SpinEdit1->Value(), 58);
    EXPECT_EQ(foutcelwaarde(v->model(), 1, 2), "0.06661");  // binom.sf(57, 100, .5)
    EXPECT_FALSE(v->faltbutton->isVisible());

    // Far outside: drawn at the middle of 30..79 while the text stays as
    // typed; leaving the field writes 54 into it and says so.
    {
        tmeldingvanger vanger;
        verdelingtyp(v->SpinEdit1, "500");
        EXPECT_EQ(v->SpinEdit1->invoerveld()->text(), QStringLiteral("500"));
        EXPECT_EQ(v->model().grens, 54);
        EXPECT_TRUE(vanger.teksten.empty());
        QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(v->SpinEdit1, &weg);
        EXPECT_EQ(v->SpinEdit1->Value(), 54);
        EXPECT_EQ(v->SpinEdit1->invoerveld()->text(), QStringLiteral("54"));
        EXPECT_EQ(vanger.teksten,
                  std::vector<std::string>{"De beslissingsgrens 500 valt buiten de grafiek (30 tot en met 79); ze is 54 geworden."});
    }
    // A boundary of 0 is not taken, and says so; the chart and the table of
    // the boundary in force are cleared meanwhile.
    verdelingtyp(v->SpinEdit1, "0");
    EXPECT_EQ(v->model().grens, 54);
    ASSERT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "Kies een beslissingsgrens groter dan 0");
    EXPECT_FALSE(v->beeld().getekend);

    // A proportion redraws even while the boundary field holds 0.
    v->tnumberedit1->zettekst("1");
    ASSERT_TRUE(v->faltbutton->isVisible());
    EXPECT_EQ(v->faltbutton->melding(), "Het tekenen is niet gelukt");
    EXPECT_EQ(v->model().p0, 0.5L);
    v->tnumberedit1->zettekst("0.6");
    EXPECT_EQ(v->model().p0, 0.6L);
    EXPECT_EQ(v->faltbutton->melding(), "Kies een beslissingsgrens groter dan 0");
    verdelingtyp(v->SpinEdit1, "54");
    EXPECT_FALSE(v->faltbutton->isVisible());
    EXPECT_TRUE(v->beeld().getekend);

    // n typed as 1, or emptied, is refused: the old table does not stay.
    for (const QString& n : {QStringLiteral("1"), QString()}) {
        verdelingtyp(v->SpinEdit2, n);
        EXPECT_TRUE(v->faltbutton->isVisible());
        EXPECT_EQ(v->faltbutton->melding(), "Het tekenen is niet gelukt");
        EXPECT_EQ(v->model().n, 100);
        EXPECT_FALSE(v->beeld().getekend);
    }
    verdelingtyp(v->SpinEdit2, "100");
    EXPECT_FALSE(v->faltbutton->isVisible());
    EXPECT_TRUE(v->beeld().getekend);
}

TEST_F(Onderscheidingvensters, AlternativesCheckBoxesHangOnTheBoundary)
{
    auto v = open<Talternativform>();
    v->CheckBox1->setChecked(false);
    EXPECT_FALSE(v->CheckBox2->isChecked() || v->CheckBox3->isChecked() || v->CheckBox4->isChecked());
    EXPECT_FALSE(v->model().tabel);
    v->CheckBox2->setChecked(true);  // undone at once
    EXPECT_FALSE(v->CheckBox2->isChecked());
    EXPECT_FALSE(v->model().fouten);
    // No line to take.
    const talternatiefbeeld b = v->beeld();
    const int y = (b.indeling.boven + b.indeling.onder) / 2;
    verdelingsleep(v->PaintBox1, {b.indeling.x(58), y}, {b.indeling.x(65), y});
    EXPECT_EQ(v->SpinEdit1->Value(), 58);

    v->CheckBox1->setChecked(true);
    v->CheckBox2->setChecked(true);
    EXPECT_TRUE(v->model().fouten);
    // Dragging the line moves the boundary and stops at the axis ends.
    const talternatiefbeeld c = v->beeld();
    verdelingsleep(v->PaintBox1, {c.grenspositie + 4, y}, {c.indeling.x(65), y});
    EXPECT_EQ(v->SpinEdit1->Value(), 65);
    verdelingsleep(v->PaintBox1, {v->beeld().grenspositie, y}, {c.indeling.rechts + 40, y});
    EXPECT_EQ(v->SpinEdit1->Value(), 65);
    verdelingsleep(v->PaintBox1, {v->beeld().grenspositie, y}, {c.indeling.rechts, y});
    EXPECT_EQ(v->SpinEdit1->Value(), 79);
}

// Freed while shown with a typed count beyond its field's range pending:
// leaving the field during the destruction must not redraw.
TEST_F(Onderscheidingvensters, FreedWhileAFieldHoldsATypedValueOutOfRange)
{
    {
        auto v = open<Tbetaform>();
        QApplication::setActiveWindow(v.get());
        v->LMDSpinEdit1->setFocus();
        QApplication::processEvents();
        verdelingtyp(v->LMDSpinEdit1, QStringLiteral("99999"));
        ASSERT_TRUE(v->LMDSpinEdit1->wordtgetypt());
    }
    {
        auto v = open<Talternativform>();
        QApplication::setActiveWindow(v.get());
        v->SpinEdit2->setFocus();
        QApplication::processEvents();
        verdelingtyp(v->SpinEdit2, QStringLiteral("99999"));
        ASSERT_TRUE(v->SpinEdit2->wordtgetypt());
    }
}

// The two proportions, n and the boundary with letters, an empty field, a
// decimal comma and point, 0, a negative and a huge value: the chart and
// table are drawn for what the fields hold, or cleared under the banner.
TEST_F(Onderscheidingvensters, AlternativesEveryFieldWorksOrSaysWhy)
{
    tmeldingvanger meldingen;
    struct tveld {
        const char* naam;
        std::function<void(Talternativform&, const QString&)> zet;
    };
    const tveld velden[] = {
        {"p0", [](Talternativform& w, const QString& t) { w.tnumberedit1->zettekst(t.toStdString()); }},
        {"p1", [](Talternativform& w, const QString& t) { w.tnumberedit2->zettekst(t.toStdString()); }},
        {"n", [](Talternativform& w, const QString& t) { verdelingtyp(w.SpinEdit2, t); }},
        {"grens", [](Talternativform& w, const QString& t) { verdelingtyp(w.SpinEdit1, t); }},
    };
    for (const tveld& f : velden) {
        std::string metkomma;
        for (const QString& invoer : {QStringLiteral("abc"), QString(), QStringLiteral("0"), QStringLiteral("-3"),
                                     QStringLiteral("99999999999"), QStringLiteral("0,7"), QStringLiteral("0.7")}) {
            SCOPED_TRACE(testing::Message() << f.naam << " '" << invoer.toStdString() << "'");
            auto v = open<Talternativform>();
            f.zet(*v, invoer);
            // Drawn, or refused with the chart and the table cleared.
            EXPECT_NE(v->beeld().getekend, v->faltbutton->isVisible());
            if (invoer.isEmpty() || invoer == "abc") {
                EXPECT_TRUE(v->faltbutton->isVisible());
            }
            const std::string nu = v->faltbutton->isVisible() ? v->faltbutton->melding()
                                                              : foutcelwaarde(v->model(), 1, 2);
            if (invoer == "0,7")
                metkomma = nu;
            else if (invoer == "0.7") {
                EXPECT_EQ(nu, metkomma);
            }
        }
    }
    EXPECT_TRUE(meldingen.teksten.empty());
}

// What either window shows depends only on what its fields hold now: a
// window that first held another value, good or refused, shows every text
// (labels, table cells, banner) as one that never did.
TEST_F(Onderscheidingvensters, WhatIsShownDependsOnlyOnTheFieldsInForce)
{
    tmeldingvanger meldingen;
    const QString invoer[] = {QStringLiteral("abc"), QString(),   QStringLiteral("0"),   QStringLiteral("-3"),
                              QStringLiteral("99999999999"), QStringLiteral("0,7"), QStringLiteral("0.7")};
    struct tbetaveld {
        const char* naam;
        std::function<void(Tbetaform&, const QString&)> zet;
        const char* anders;  // a value that works, with results of its own
    };
    const tbetaveld betavelden[] = {
        {"p0", [](Tbetaform& w, const QString& t) { w.Edit1->setText(t); }, "0.3"},
        {"p1", [](Tbetaform& w, const QString& t) { w.Edit2->setText(t); }, "0.8"},
        {"alfa", [](Tbetaform& w, const QString& t) { w.ComboBox2->setEditText(t); }, "0.1"},
        {"n", [](Tbetaform& w, const QString& t) { verdelingtyp(w.LMDSpinEdit1, t); }, "40"},
    };
    for (const tbetaveld& f : betavelden)
        for (const QString& t : invoer) {
            SCOPED_TRACE(testing::Message() << "3007 " << f.naam << " '" << t.toStdString() << "'");
            auto direct = open<Tbetaform>();
            f.zet(*direct, t);
            auto nadien = open<Tbetaform>();
            f.zet(*nadien, QString::fromLatin1(f.anders));
            f.zet(*nadien, t);
            const auto a = vensterteksten(*direct), b = vensterteksten(*nadien);
            EXPECT_TRUE(a == b) << tekstverschil(a, b);
        }
    struct taltveld {
        const char* naam;
        std::function<void(Talternativform&, const QString&)> zet;
        const char* anders;
    };
    // Not the size: the boundary, a field of its own, moves along with each
    // size taken, so it rightly shows where an earlier size left it.
    const taltveld altvelden[] = {
        {"p0", [](Talternativform& w, const QString& t) { w.tnumberedit1->zettekst(t.toStdString()); }, "0.3"},
        {"p1", [](Talternativform& w, const QString& t) { w.tnumberedit2->zettekst(t.toStdString()); }, "0.8"},
        {"grens", [](Talternativform& w, const QString& t) { verdelingtyp(w.SpinEdit1, t); }, "4"},
    };
    for (const taltveld& f : altvelden)
        for (const QString& t : invoer) {
            SCOPED_TRACE(testing::Message() << "3008 " << f.naam << " '" << t.toStdString() << "'");
            auto direct = open<Talternativform>();
            f.zet(*direct, t);
            auto nadien = open<Talternativform>();
            f.zet(*nadien, QString::fromLatin1(f.anders));
            f.zet(*nadien, t);
            const auto a = vensterteksten(*direct), b = vensterteksten(*nadien);
            EXPECT_TRUE(a == b) << tekstverschil(a, b);
        }
}
