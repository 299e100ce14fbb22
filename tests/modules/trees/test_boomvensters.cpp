// The windows "Regelmatig boomdiagram" (6001) and "Vrij boomdiagram" (6005)
// and the dialog "Nieuw boomdiagram": opening as modules, typing on the
// drawing, refused builds, scrolling, node commands, dragging, files and
// the handout dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include "charts/ui/grafiekvlak.h"
#include "core/fileio.h"
#include "core/profile/instelobject.h"
#include "modules//gedeeld/ui/labelbewerker.h"
#include "modules/trees/kansboom.h"
#include "modules/trees/ui/boomkoppeling.h"
#include "modules/trees/ui/freediagramform.h"
#include "modules/trees/ui/freetreenieuwform.h"
#include "modules/trees/ui/kansboomform.h"
#include "modules/trees/ui/printkansform.h"
#include "modules/trees/vrijeboom.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/printbmp.h"
#include "output/ui/printer.h"
#include "platform/drawgrid.h"
#include "shell/base/modulestart.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/modules/trees/kruistabelhulp.h"
#include "tests/tekenopname.h"

namespace {

void boomvenster_toets(QWidget* w, int toets)
{
    QKeyEvent neer(QEvent::KeyPress, toets, Qt::NoModifier);
    QApplication::sendEvent(w, &neer);
}

void boomvenster_muis(QWidget& w, QPoint p, Qt::MouseButton knop = Qt::LeftButton)
{
    QMouseEvent neer(QEvent::MouseButtonPress, QPointF(p), w.mapToGlobal(QPointF(p)), knop, knop, Qt::NoModifier);
    QApplication::sendEvent(&w, &neer);
}

QPoint boomvenster_midden(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Keeps the documents of the other tests apart from these.
class Boomvensters : public ::testing::Test {
protected:
    void SetUp() override
    {
        oudeboom_ = std::move(huidigeboom);
        oudevrij_ = std::move(vrijeboom);
        oudekopie_ = std::move(gekopieerdetak);
    }
    void TearDown() override
    {
        zetinvoerafhandelaar(nullptr);
        zetopenkiezer(nullptr);
        zetopslagkiezer(nullptr);
        huidigeboom = std::move(oudeboom_);
        vrijeboom = std::move(oudevrij_);
        gekopieerdetak = std::move(oudekopie_);
    }
    std::string pad(const char* naam) const { return QDir(map_.path()).filePath(QString::fromUtf8(naam)).toStdString(); }

    QTemporaryDir map_;
    tmeldingvanger meldingen;

private:
    std::unique_ptr<tboom> oudeboom_;
    std::unique_ptr<tfreeboom> oudevrij_;
    std::unique_ptr<tfreetak> oudekopie_;
};

class Kansboomvenster : public Boomvensters {
protected:
    std::unique_ptr<Tkansboomform> open(QSize maat = {1200, 700})
    {
        auto f = std::make_unique<Tkansboomform>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(maat);
        f->prepareform();
        f->show();
        QApplication::processEvents();
        f->tekenboom();
        return f;
    }
    // A click on a box of the picture, where the paint area shows it.
    static bool klikop(Tkansboomform& f, const TRect& vak)
    {
        const QPoint p = boomvenster_midden(vak) + QPoint(f.ScrollBox1->horizontalScrollBar()->value(),
                                              f.ScrollBox1->verticalScrollBar()->value());
        return f.klik(p.x(), p.y());
    }
};

class Vrijeboomvenster : public Boomvensters {
protected:
    std::unique_ptr<TfreediagramForm> open()
    {
        auto f = std::make_unique<TfreediagramForm>();
        f->setWindowState(Qt::WindowNoState);
        f->resize(1200, 700);
        f->prepareform();
        f->show();
        QApplication::processEvents();
        f->tekenen();
        return f;
    }
    static void klik(TfreediagramForm& f, const TRect& vak, Qt::MouseButton knop = Qt::LeftButton)
    {
        f.muisneer(boomvenster_midden(vak), knop, QPoint());
    }
    static tfreetak& kind(std::initializer_list<int> pad)
    {
        tfreetak* t = vrijeboom->wortel.get();
        for (const int i : pad)
            t = t->kinderen[static_cast<size_t>(i)].get();
        return *t;
    }
};

TEST_F(Kansboomvenster, ModuleOpensOnTheTreeNamedAtStartUpAndFreesIt)
{
    auto b = std::make_unique<tboom>();
    b->stappen = 3;
    b->bestandsnaam = "/tmp/les.TRE";
    huidigeboom = std::move(b);
    bool gezien = false;
    bijvenster<Tkansboomform>(gezien, [](Tkansboomform* f) {
        EXPECT_EQ(f->SpinEdit1->value(), 3);
        EXPECT_EQ(f->SpinEdit2->value(), 2);
        EXPECT_EQ(f->boom().bladeren().size(), 8u);
        EXPECT_EQ(f->LMDRadioGroup1->checkedId(), 0);
        EXPECT_FALSE(f->CheckBox2->isEnabled());
        EXPECT_TRUE(f->editorbutton->isHidden());
        f->close();
    });
    startkansboom(tmodulestart{6001, "Regelmatig boomdiagram", "", -1});
    EXPECT_TRUE(gezien);
    // The tree goes with its window; the next one starts on the default tree.
    EXPECT_FALSE(huidigeboom);
}

TEST_F(Kansboomvenster, TooManyStepsShowTheMessageUntilLowered)
{
    auto f = open();
    f->SpinEdit2->setValue(3);
    f->SpinEdit1->setValue(6);
    // 6 to the power 3 = 216 exceeds the limit.
    EXPECT_FALSE(f->boom().geldig);
    EXPECT_TRUE(f->PaintBox1->isHidden());
    EXPECT_FALSE(f->faltbutton->isHidden());
    EXPECT_EQ(f->faltbutton->text().toStdString(), "Te veel stappen of takken");
    EXPECT_FALSE(f->klik(10, 10));
    f->SpinEdit1->setValue(5);
    EXPECT_TRUE(f->boom().geldig);
    EXPECT_FALSE(f->PaintBox1->isHidden());
    EXPECT_TRUE(f->faltbutton->isHidden());
    EXPECT_EQ(f->boom().bladeren().size(), 243u);
}

TEST_F(Kansboomvenster, ProbabilitiesTypedOnTheDrawing)
{
    auto f = open();
    tboom& b = f->boom();
    // With "Geen" the probability boxes open nothing.
    EXPECT_FALSE(klikop(*f, b.eerstetak(0).kansvak) && f->Edit3->text() == "1/2");
    f->Edit3->sluit();
    f->LMDRadioGroup1->button(1)->click();
    ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
    EXPECT_TRUE(f->Edit3->isopen());
    EXPECT_EQ(f->Edit3->text().toStdString(), "1/2");
    f->Edit3->setText("1/3");
    boomvenster_toets(f->Edit3, Qt::Key_Return);
    EXPECT_FALSE(f->Edit3->isopen());
    // The other branch takes the exact remainder.
    EXPECT_EQ(b.eerstetak(1).teller, 2);
    EXPECT_EQ(b.eerstetak(1).noemer, 3);

    // Escape discards what was typed.
    ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
    f->Edit3->setText("1/10");
    boomvenster_toets(f->Edit3, Qt::Key_Escape);
    EXPECT_FALSE(f->Edit3->isopen());
    EXPECT_EQ(b.eerstetak(0).noemer, 3);

    // A click elsewhere applies it; a value the others cannot make up is refused.
    ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
    f->Edit3->setText("3/2");
    f->edit3afsluiten();
    EXPECT_EQ(b.eerstetak(0).noemer, 3);
    ASSERT_TRUE(klikop(*f, b.eerstetak(1).naamvak));
    f->Edit3->setText("Munt");
    boomvenster_muis(*f->PaintBox1, QPoint(2, 2));
    EXPECT_FALSE(f->Edit3->isopen());
    EXPECT_EQ(b.eerstetak(1).naam, "Munt");
    // Deeper levels copy the first.
    EXPECT_EQ(b.eerstetak(0).takken[1]->naam, "Munt");
}

TEST_F(Kansboomvenster, PopulationAndStepWordOnTheDrawing)
{
    auto f = open();
    tboom& b = f->boom();
    // N can only be clicked while counts are shown with probabilities.
    EXPECT_FALSE(klikop(*f, b.wortelvak));
    f->Edit3->sluit();
    f->LMDRadioGroup1->button(2)->click();
    f->CheckBox2->setChecked(true);
    ASSERT_TRUE(klikop(*f, b.wortelvak));
    EXPECT_EQ(f->Edit3->text().toStdString(), "1000");
    f->Edit3->setText("12,5");
    f->edit3afsluiten();
    EXPECT_EQ(b.populatiegrootte, 1000);
    ASSERT_TRUE(klikop(*f, b.wortelvak));
    f->Edit3->setText("400");
    f->edit3afsluiten();
    EXPECT_EQ(b.populatiegrootte, 400);
    // Two steps of 1/2: a quarter of 400 in every leaf.
    for (const ttak* blad : b.bladeren())
        EXPECT_DOUBLE_EQ(static_cast<double>(blad->aantal), 100.0);
    ASSERT_TRUE(klikop(*f, b.stapvak));
    EXPECT_EQ(f->Edit3->text().toStdString(), "Stap");
    f->Edit3->setText("Worp");
    f->edit3afsluiten();
    EXPECT_EQ(b.stapwoord, "Worp");
    // In percent mode a bare number is a percentage.
    ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
    f->Edit3->setText("30");
    f->edit3afsluiten();
    EXPECT_NEAR(static_cast<double>(b.eerstetak(1).kans), 0.7, 1e-15);
}

// Every value typed on the drawing either takes effect or is refused with a
// message, the tree as it was.
TEST_F(Kansboomvenster, TypedValuesWorkOrAreRefusedWithAMessage)
{
    auto f = open();
    tboom& b = f->boom();
    f->LMDRadioGroup1->button(1)->click();
    f->CheckBox2->setChecked(true);
    struct geval {
        const char* getypt;
        bool geweigerd;
        double kans;  // of the first branch afterwards
    };
    const geval kansen[] = {{"abc", true, 0.5},  {"", true, 0.5},   {"1.5", true, 0.5}, {"-0.2", true, 0.5},
                            {"1e400", true, 0.5}, {"3/2", true, 0.5}, {"0,25", false, 0.25}, {"0.4", false, 0.4},
                            {"0", false, 0.0},    {"1/3", false, 1.0 / 3}};
    for (const geval& g : kansen) {
        SCOPED_TRACE(g.getypt);
        meldingen.teksten.clear();
        ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
        f->Edit3->setText(QString::fromUtf8(g.getypt));
        boomvenster_toets(f->Edit3, Qt::Key_Return);
        EXPECT_EQ(meldingen.teksten.size(), g.geweigerd ? 1u : 0u);
        EXPECT_NEAR(static_cast<double>(b.eerstetak(0).kans), g.kans, 1e-15);
        EXPECT_NEAR(static_cast<double>(b.eerstetak(0).kans + b.eerstetak(1).kans), 1.0, 1e-15);
        if (g.geweigerd) {
            ASSERT_EQ(meldingen.teksten.size(), 1u);
            EXPECT_NE(meldingen.teksten[0].find("kans"), std::string::npos);
        }
        // Set a known value for the next case.
        ASSERT_TRUE(klikop(*f, b.eerstetak(0).kansvak));
        f->Edit3->setText("1/2");
        boomvenster_toets(f->Edit3, Qt::Key_Return);
    }
    const std::pair<const char*, int32_t> aantallen[] = {{"abc", -1}, {"", -1},   {"12,5", -1}, {"1.5", -1},
                                                         {"-3", -1},  {"99999999999", -1}, {"0", 0}, {"250", 250}};
    for (const auto& [getypt, n] : aantallen) {
        SCOPED_TRACE(getypt);
        meldingen.teksten.clear();
        const int32_t voor = b.populatiegrootte;
        ASSERT_TRUE(klikop(*f, b.wortelvak));
        f->Edit3->setText(QString::fromUtf8(getypt));
        boomvenster_toets(f->Edit3, Qt::Key_Return);
        EXPECT_EQ(b.populatiegrootte, n < 0 ? voor : n);
        EXPECT_EQ(meldingen.teksten.size(), n < 0 ? 1u : 0u);
        if (n < 0 && !meldingen.teksten.empty()) {
            EXPECT_NE(meldingen.teksten[0].find("geen aantal"), std::string::npos);
        }
    }
}

TEST_F(Kansboomvenster, WideTreeScrollsAndItsBoxesStayClickable)
{
    auto f = open({420, 400});
    f->LMDRadioGroup1->button(1)->click();
    f->CheckBox2->setChecked(true);
    f->CheckBox1->setChecked(true);
    f->SpinEdit1->setValue(6);
    tboom& b = f->boom();
    ASSERT_TRUE(b.geldig);
    QApplication::processEvents();
    QScrollBar* h = f->ScrollBox1->horizontalScrollBar();
    QScrollBar* v = f->ScrollBox1->verticalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    v->setValue(v->maximum() / 2);
    h->setValue(std::min(h->maximum(), 40));
    QApplication::processEvents();
    ASSERT_TRUE(klikop(*f, b.eerstetak(1).naamvak));
    EXPECT_EQ(f->Edit3->text().toStdString(), b.eerstetak(1).naam);
    // The editor lies on the box as the paint area shows it.
    EXPECT_EQ(f->Edit3->x(), b.eerstetak(1).naamvak.Left + h->value());
}

TEST_F(Kansboomvenster, FilesKeepTheTreeShownWhenRefused)
{
    auto f = open();
    f->SpinEdit1->setValue(4);
    const std::string naam = pad("worpen.TRE");
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(naam), 0}; });
    f->SpeedButton1Click();
    const bool lang = actiefprofiel->selbol_longnaam;
    for (const bool l : {false, true}) {
        actiefprofiel->selbol_longnaam = l;
        f->updateboom();
        EXPECT_EQ(f->windowTitle().toStdString(), l ? "Regelmatig boomdiagram Bestand " + naam
                                                    : std::string("Regelmatig boomdiagram Bestand  worpen.TRE"));
    }
    actiefprofiel->selbol_longnaam = lang;
    MemoryStream kapot = f->boom().alsstream();
    // Cut inside the branch records (only the last byte may be missing).
    kapot.bytes().resize(kapot.size() - 8);
    schrijfbestand(pad("kapot.TRE"), kapot);

    f->nieuweboom();
    EXPECT_EQ(f->boom().stappen, 2);
    EXPECT_EQ(f->windowTitle().toStdString(), "Kansrekenen");
    tboom* voor = &f->boom();
    EXPECT_FALSE(f->laadboom(pad("kapot.TRE")));
    EXPECT_EQ(&f->boom(), voor);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(naam); });
    f->SpeedButton5Click();
    EXPECT_EQ(f->boom().stappen, 4);
    EXPECT_EQ(f->SpinEdit1->value(), 4);
}

// Files with extreme probabilities or a negative population are refused at
// once with the reader's message; the tree shown stays.
TEST_F(Kansboomvenster, ExtremeNumbersAreRefusedQuickly)
{
    auto f = open();
    tboom* voor = &f->boom();
    const auto bytes = f->boom().alsstream().bytes();
    for (const char* naam : {"kapot_grotekans.TRE", "kapot_extremegetallen.TRE"}) {
        SCOPED_TRACE(naam);
        meldingen.teksten.clear();
        const std::string bestand = std::string(QBX_TESTDATA "/bomen/") + naam;
        QElapsedTimer klok;
        klok.start();
        EXPECT_FALSE(f->laadboom(bestand));
        EXPECT_LT(klok.elapsed(), 500);
        EXPECT_EQ(meldingen.teksten,
                  (std::vector<std::string>{"Het bestand " + bestand +
                                            " is beschadigd of is geen boomdiagram; het is niet gelezen"}));
        EXPECT_EQ(&f->boom(), voor);
        EXPECT_EQ(f->boom().alsstream().bytes(), bytes);
    }
}

// "Uitvoer" (and its "Word") gets the whole tree drawn for the printer's
// page as the handout is, not the part of a tall tree the window shows:
// 3 steps of 3 branches with percentages and the table at 1366 x 768 leave
// the lowest branches and the table's last row below the window.
TEST_F(Kansboomvenster, OutputPictureIsTheWholeTreeOnThePage)
{
    auto f = open({1366, 768});
    f->SpinEdit1->setValue(3);
    f->SpinEdit2->setValue(3);
    f->LMDRadioGroup1->button(2)->click();
    f->CheckBox1->setChecked(true);
    f->tekenboom();
    ASSERT_EQ(f->boom().bladeren().size(), 27u);
    ASSERT_GT(f->PaintBox1->height(), f->ScrollBox1->height()) << "the tree is no taller than the window";

    const QSize pagina = programmaprinter().pageLayout().paintRectPixels(Tkansboomform::uitvoerdpi).size();
    bool gezien = false;
    bijvenster<Tprintbmpform>(gezien, [&](Tprintbmpform* p) {
        EXPECT_EQ(p->plaatje.size(), pagina);
        p->reject();
    });
    f->BitBtn2->click();
    EXPECT_TRUE(gezien);

    // The same drawing on a page of a 96-dpi canvas: every outcome in the
    // table, and all of it on the page (the table too, beside boxes wider
    // than the page's margin).
    const QSize klein = programmaprinter().pageLayout().paintRectPixels(96).size();
    topnamedoek d(klein.width(), klein.height());
    d.canvas().Font = TFont{"Arial", 10, 0};
    f->tekenuitvoer(d.canvas(), klein.width(), klein.height());
    const std::vector<std::string> teksten = d.teksten();
    for (const ttak* blad : f->boom().bladeren())
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), blad->uitkomst), teksten.end()) << blad->uitkomst;
    EXPECT_NE(std::find(teksten.begin(), teksten.end(), "CCC"), teksten.end());
    const std::vector<topnamestuk> buiten = d.buiten(d.vlak());
    EXPECT_TRUE(buiten.empty()) << beschrijfstukken(buiten);
}

TEST_F(Kansboomvenster, HandoutOffersNumbersOnlyWithCounts)
{
    auto f = open();
    for (const bool aantallen : {false, true}) {
        if (aantallen) {
            f->LMDRadioGroup1->button(1)->click();
            f->CheckBox2->setChecked(true);
        }
        bool gezien = false;
        bijvenster<Tprintkansform>(gezien, [&](Tprintkansform* p) {
            EXPECT_EQ(p->CheckBox1->isEnabled(), aantallen);
            EXPECT_EQ(p->CheckBox1->isChecked(), aantallen);
            ASSERT_NE(p->kansboom, nullptr);
            EXPECT_NE(p->kansboom, &f->boom());
            EXPECT_EQ(p->huidigeboomvenster, &f->boom());
            p->reject();
        });
        f->BitBtn3Click();
        EXPECT_TRUE(gezien);
    }
}

TEST_F(Vrijeboomvenster, ModuleOpensOnTheDefaultTreeWhichOutlivesIt)
{
    bool gezien = false;
    meldingen.antwoorden = {mrNo};  // not saved: the tree stays in memory
    bijvenster<TfreediagramForm>(gezien, [](TfreediagramForm* f) {
        EXPECT_EQ(f->windowTitle().toStdString(), "Vrij boomdiagram");
        EXPECT_EQ(f->LMDRadioGroup1->checkedId(), 0);
        EXPECT_FALSE(f->CheckBox2->isEnabled());
        EXPECT_TRUE(vrijeboom->netteboom);
        vrijeboom->wortel->kinderen[0]->naam = "Els";
        f->close();
    });
    startvrijeboom(tmodulestart{6005, "Vrij boomdiagram", "", -1});
    EXPECT_TRUE(gezien);
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Bestand   is gewijzigd\nOpslaan?"}));
    ASSERT_TRUE(vrijeboom);
    EXPECT_EQ(vrijeboom->aantalbladeren(), 4);
    EXPECT_EQ(vrijeboom->canvas, nullptr);
    // The next window opens on the same tree.
    auto f = open();
    EXPECT_EQ(kind({0}).naam, "Els");
}

TEST_F(Vrijeboomvenster, TypedProbabilitiesGiveTheOnlySiblingItsComplement)
{
    auto f = open();
    // "Geen": a probability cannot be clicked.
    klik(*f, kind({0}).kanskader);
    EXPECT_FALSE(f->Edit2->isopen());
    struct geval {
        int modus;
        const char* getypt;
        const char* zelf;
        const char* ander;
    };
    for (const geval& g : {geval{1, "25%", "25/100", "3/4"}, geval{2, "30", "30 %", "70 %"}}) {
        f->LMDRadioGroup1->button(g.modus)->click();
        f->tekenen();
        klik(*f, kind({0}).kanskader);
        ASSERT_TRUE(f->Edit2->isopen()) << g.getypt;
        f->Edit2->setText(QString::fromUtf8(g.getypt));
        boomvenster_toets(f->Edit2, Qt::Key_Return);
        EXPECT_FALSE(f->Edit2->isopen());
        EXPECT_EQ(kind({0}).kanstekst, g.zelf);
        EXPECT_EQ(kind({1}).kanstekst, g.ander);
    }
    // No probability, or one outside 0 to 1: the message of the regular
    // tree, the edit kept open and both branches as they were.
    f->LMDRadioGroup1->button(1)->click();
    f->tekenen();
    for (const char* fout : {"abc", "-0.2", "1.5", "1,5"}) {
        SCOPED_TRACE(fout);
        meldingen.teksten.clear();
        klik(*f, kind({0}).kanskader);
        ASSERT_TRUE(f->Edit2->isopen());
        f->Edit2->setText(QString::fromUtf8(fout));
        boomvenster_toets(f->Edit2, Qt::Key_Return);
        EXPECT_TRUE(f->Edit2->isopen());
        EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"\"" + std::string(fout) +
                                                                "\" is geen kans. Geef een breuk (1/4), een percentage "
                                                                "(25%) of een getal van 0 tot en met 1."}));
        EXPECT_EQ(kind({0}).kanstekst, "3/10");  // the 30 % above, as a fraction
        EXPECT_EQ(kind({1}).kanstekst, "7/10");
        boomvenster_toets(f->Edit2, Qt::Key_Escape);
    }
    meldingen.teksten.clear();
    // A name typed on its label, and Escape leaving it as it was.
    klik(*f, kind({1, 0}).naamkader);
    ASSERT_TRUE(f->Edit2->isopen());
    f->Edit2->setText("Ja");
    f->Edit2->pastoe();
    EXPECT_EQ(kind({1, 0}).naam, "Ja");
    klik(*f, kind({1, 0}).naamkader);
    f->Edit2->setText("Nee");
    boomvenster_toets(f->Edit2, Qt::Key_Escape);
    EXPECT_EQ(kind({1, 0}).naam, "Ja");
}

TEST_F(Vrijeboomvenster, StageNamesAndTheRootCount)
{
    auto f = open();
    tfreeboom& b = *vrijeboom;
    ASSERT_GE(b.stapkaders.size(), 2u);
    klik(*f, b.stapkaders[1]);
    ASSERT_TRUE(f->Edit2->isopen());
    EXPECT_EQ(f->Edit2->text().toStdString(), "Stap 2");
    f->Edit2->setText("Tweede");
    f->Edit2->pastoe();
    EXPECT_EQ(b.stapnaam(1), "Tweede");

    // The root's count opens only with "Aantallen"; a text that is no number keeps it open.
    klik(*f, b.wortel->knoopkader);
    EXPECT_FALSE(f->Edit1->isopen());
    f->LMDRadioGroup1->button(1)->click();
    f->CheckBox2->setChecked(true);
    klik(*f, vrijeboom->wortel->knoopkader);
    ASSERT_TRUE(f->Edit1->isopen());
    f->Edit1->setText("veel");
    EXPECT_FALSE(f->Edit1->pastoe());
    EXPECT_TRUE(f->Edit1->isopen());
    f->Edit1->setText("200");
    EXPECT_TRUE(f->Edit1->pastoe());
    EXPECT_DOUBLE_EQ(static_cast<double>(vrijeboom->wortel->aantal), 200.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(kind({0, 1}).aantal), 50.0);
}

TEST_F(Vrijeboomvenster, NodeCommandsFromThePopupMenu)
{
    auto f = open();
    // On the root "Tak verwijderen na knoop" is off; "Plakken" only with a copy.
    klik(*f, vrijeboom->wortel->knoopkader, Qt::RightButton);
    EXPECT_EQ(f->menuknoop, vrijeboom->wortel.get());
    EXPECT_FALSE(f->verwijderactie->isEnabled());
    EXPECT_FALSE(f->plakactie->isEnabled());
    f->PopupMenu1->hide();

    // A third branch beside 1/2 and 1/2 gets probability 0.
    zetinvoerafhandelaar([](const std::string& c, const std::string& p, std::string& w) {
        EXPECT_EQ(c, "Invoeren nieuwe tak");
        EXPECT_EQ(p, "Geef naam tak");
        w = "Kim";
        return true;
    });
    klik(*f, kind({1}).knoopkader, Qt::RightButton);
    f->PopupMenu1->hide();
    f->naaktie->trigger();
    ASSERT_EQ(kind({1}).kinderen.size(), 3u);
    EXPECT_EQ(kind({1, 2}).naam, "Kim");
    EXPECT_EQ(static_cast<double>(kind({1, 2}).kans), 0.0);

    // Copy an inner node, paste onto a leaf: its branches, not itself.
    klik(*f, kind({0}).knoopkader, Qt::RightButton);
    f->PopupMenu1->hide();
    f->kopieeractie->trigger();
    klik(*f, kind({0, 0}).knoopkader, Qt::RightButton);
    EXPECT_TRUE(f->plakactie->isEnabled());
    f->PopupMenu1->hide();
    f->plakactie->trigger();
    EXPECT_EQ(kind({0, 0}).kinderen.size(), 2u);
    EXPECT_EQ(kind({0, 0, 1}).naam, "No");

    // Removing a leaf after "Ja"; "Nee" keeps it.
    const int voor = vrijeboom->aantalbladeren();
    meldingen.antwoorden = {mrNo, mrYes};
    for (int keer = 0; keer < 2; ++keer) {
        klik(*f, kind({1, 2}).knoopkader, Qt::RightButton);
        EXPECT_TRUE(f->verwijderactie->isEnabled());
        f->PopupMenu1->hide();
        f->verwijderactie->trigger();
    }
    EXPECT_EQ(meldingen.teksten.back(), "Wil je echt deze tak verwijderen? ");
    EXPECT_EQ(vrijeboom->aantalbladeren(), voor - 1);
    EXPECT_EQ(kind({1}).kinderen.size(), 2u);

    // A cut leaf leaves the tree; the menu's node is gone with it.
    klik(*f, kind({1, 1}).knoopkader, Qt::RightButton);
    f->PopupMenu1->hide();
    f->knipactie->trigger();
    EXPECT_EQ(f->menuknoop, nullptr);
    EXPECT_EQ(kind({1}).kinderen.size(), 1u);
    ASSERT_TRUE(gekopieerdetak);
    EXPECT_EQ(gekopieerdetak->naam, "STOP");
}

TEST_F(Vrijeboomvenster, DraggingMovesANodeUnlessTheTableIsShown)
{
    auto f = open();
    tfreetak& t = kind({1});
    const int dx = t.dx, dy = t.dy;
    const QPoint start = boomvenster_midden(t.knoopkader);
    f->muisneer(start, Qt::LeftButton, QPoint());
    EXPECT_TRUE(f->sleeplijn.actief);
    f->muisbeweeg(start + QPoint(30, 40));
    EXPECT_EQ(f->sleeplijn.naar, start + QPoint(30, 40));
    f->muisop(start + QPoint(30, 40));
    EXPECT_FALSE(f->sleeplijn.actief);
    EXPECT_EQ(t.dx, dx + 30);
    EXPECT_EQ(t.dy, dy + 40);
    EXPECT_FALSE(vrijeboom->netteboom);
    // "Nette boom" undoes it.
    f->Button1->click();
    EXPECT_EQ(t.dy, dy);
    EXPECT_TRUE(vrijeboom->netteboom);

    f->CheckBox1->setChecked(true);
    f->muisneer(boomvenster_midden(kind({1}).knoopkader), Qt::LeftButton, QPoint());
    EXPECT_FALSE(f->sleeplijn.actief);
}

TEST_F(Vrijeboomvenster, FilesReplaceTheTreeOnlyWhenRead)
{
    auto f = open();
    kind({0}).naam = "Bewaard";
    const std::string naam = pad("keuze.tree");
    zetopslagkiezer([&](const topslagvraag& v) {
        EXPECT_EQ(v.extensies, QStringList{"tree"});
        return topslagkeuze{QString::fromStdString(naam), 0};
    });
    f->SpeedButton1Click();
    f->createtree();
    EXPECT_EQ(kind({0}).naam, "Ann");
    schrijfbestand(pad("kort.tree"), MemoryStream());
    tfreeboom* voor = vrijeboom.get();
    EXPECT_FALSE(f->laadboom(pad("kort.tree")));
    EXPECT_EQ(vrijeboom.get(), voor);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(naam); });
    f->SpeedButton5Click();
    EXPECT_EQ(kind({0}).naam, "Bewaard");
    EXPECT_NE(f->windowTitle().toStdString().find("keuze.tree"), std::string::npos);
}

TEST_F(Vrijeboomvenster, NewTreeDialogBuildsFromItsTable)
{
    auto f = open();
    bool gezien = false;
    bijvenster<TFreetreenieuwform>(gezien, [](TFreetreenieuwform* n) {
        // An empty table: the warning, and the dialog stays.
        n->OKBtn->click();
        EXPECT_TRUE(n->isVisible());
        n->BitBtn1->click();
        EXPECT_EQ(n->DrawGrid1->ColCount(), 6);
        n->OKBtn->click();
        EXPECT_FALSE(n->isVisible());
    });
    f->SpeedButton2Click();
    ASSERT_TRUE(gezien);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(meldingen.teksten[0], "Lege boom. Geen data. Vul de tabel.");
    // 3 x 2 x 3 leaves, "Radio" from "25%" a quarter, 1000 at the root.
    EXPECT_EQ(vrijeboom->aantalbladeren(), 18);
    EXPECT_EQ(kind({0, 0, 1}).naam, "Radio");
    EXPECT_DOUBLE_EQ(static_cast<double>(kind({0, 0, 1}).kans), 0.25);
    EXPECT_DOUBLE_EQ(static_cast<double>(vrijeboom->wortel->aantal), 1000.0);
    EXPECT_EQ(vrijeboom->stapnaam(0), "Stap 1");
}

TEST_F(Vrijeboomvenster, NewTreeDialogRefusesTooManyLeavesAndStaysOpen)
{
    tfreeboom doel;
    doel.maakstandaard(2, 2);
    TFreetreenieuwform n(doel);
    n.SpinEdit1->setValue(10);
    n.SpinEdit1Change();
    // Four branches on each of ten stages: 4^10 leaves.
    for (int s = 0; s < 10; ++s)
        for (int r = 0; r < 4; ++r) {
            n.cellen[r][2 * s] = "T" + std::to_string(r);
            n.cellen[r][2 * s + 1] = "1/4";
        }
    n.show();
    n.OKBtn->click();
    EXPECT_TRUE(n.isVisible());
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("4096"), std::string::npos);
    EXPECT_EQ(doel.aantalbladeren(), 4);
    // A gap row still gives a (nameless, 1/2) branch.
    n.schoon();
    n.SpinEdit1->setValue(2);
    n.cellen[0][1] = "1/2";
    n.cellen[0][3] = "1/3";
    n.cellen[2][3] = "1/3";
    n.OKBtn->click();
    EXPECT_FALSE(n.isVisible());
    EXPECT_EQ(doel.aantalbladeren(), 3);
    EXPECT_EQ(doel.wortel->kinderen[0]->kinderen[1]->naam, "");
    EXPECT_EQ(doel.wortel->kinderen[0]->kinderen[1]->kanstekst, "1/2");
}

namespace {

// Closes a window by its frame; gives whether it went. A window that goes
// frees itself, or is freed here when it does not.
template <class T>
bool boomvenster_sluit(std::unique_ptr<T>& f)
{
    QPointer<T> p = f.release();
    p->close();
    const bool weg = !p->isVisible();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!weg)
        f.reset(p.data());
    else if (p)
        delete p.data();
    return weg;
}

}  // namespace

// A changed tree is not replaced or closed without the question; an
// unchanged one is.
TEST_F(Kansboomvenster, ChangedTreeAsksBeforeNewOpenAndClose)
{
    const std::string vraag = "Bestand   is gewijzigd\nOpslaan?";
    auto f = open();
    f->nieuweboom();
    EXPECT_TRUE(meldingen.teksten.empty());
    f->SpinEdit1->setValue(4);
    ASSERT_TRUE(f->gewijzigd());
    // Annuleren keeps the tree, for "Nieuw", "Openen" and closing.
    meldingen.antwoorden = {mrCancel, mrCancel, mrCancel};
    zetopenkiezer([](const topenvraag&) -> QString {
        ADD_FAILURE() << "no open dialog after Annuleren";
        return {};
    });
    f->nieuweboom();
    f->SpeedButton5Click();
    EXPECT_FALSE(boomvenster_sluit(f));
    ASSERT_EQ(meldingen.teksten, (std::vector<std::string>{vraag, vraag, vraag}));
    EXPECT_EQ(meldingen.meldingen[0].knoppen, mbYesNoCancel);
    EXPECT_EQ(f->boom().stappen, 4);
    // Nee: replaced without saving.
    meldingen.antwoorden = {mrNo};
    f->nieuweboom();
    EXPECT_EQ(f->boom().stappen, 2);
    EXPECT_FALSE(f->gewijzigd());
    // Ja: saved first, then closed.
    f->SpinEdit2->setValue(3);
    const std::string naam = pad("gewijzigd.TRE");
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{QString::fromStdString(naam), 0}; });
    meldingen.antwoorden = {mrYes};
    EXPECT_TRUE(boomvenster_sluit(f));
    std::string fout;
    auto terug = tboom::laad(naam, fout);
    ASSERT_TRUE(terug) << fout;
    EXPECT_EQ(terug->aantaltakken, 3);
}

TEST_F(Vrijeboomvenster, ChangedTreeAsksBeforeReplacingOrClosing)
{
    auto f = open();
    EXPECT_FALSE(f->gewijzigd());
    f->netjes();  // the layout alone is no change
    EXPECT_FALSE(f->gewijzigd());
    ASSERT_TRUE(f->edit1afsluiten("250"));
    ASSERT_TRUE(f->gewijzigd());
    meldingen.antwoorden = {mrCancel, mrCancel, mrCancel, mrCancel};
    f->SpeedButton4Click();
    f->SpeedButton2Click();
    f->SpeedButton5Click();
    EXPECT_FALSE(boomvenster_sluit(f));
    EXPECT_EQ(meldingen.teksten.size(), 4u);
    EXPECT_EQ(vrijeboom->wortel->aantal, 250);
    // The tree outlives the window, and so does its change.
    meldingen.antwoorden = {mrNo};
    EXPECT_TRUE(boomvenster_sluit(f));
    f = open();
    EXPECT_EQ(vrijeboom->wortel->aantal, 250);
    EXPECT_TRUE(f->gewijzigd());
    meldingen.antwoorden = {mrNo};
    f->SpeedButton4Click();
    EXPECT_EQ(vrijeboom->wortel->aantal, 100);
    EXPECT_FALSE(f->gewijzigd());
    EXPECT_EQ(meldingen.teksten.size(), 6u);
}

// The root's count: a number of 0 or more is taken, anything else is
// refused with a message and stays in the edit to be corrected.
TEST_F(Vrijeboomvenster, RootCountTakesOrRefusesEachKindOfText)
{
    const kruistabelhulp::tpuntteken punt;
    auto f = open();
    const std::pair<const char*, double> gevallen[] = {{"abc", -1}, {"", -1},  {"-3", -1},   {"1e5000", -1},
                                                       {"12,5", 12.5}, {"0.5", 0.5}, {"0", 0}, {"1e6", 1e6}};
    for (const auto& [tekst, waarde] : gevallen) {
        SCOPED_TRACE(tekst);
        meldingen.teksten.clear();
        const ext voor = vrijeboom->wortel->aantal;
        EXPECT_EQ(f->edit1afsluiten(tekst), waarde >= 0);
        EXPECT_EQ(static_cast<double>(vrijeboom->wortel->aantal), waarde >= 0 ? waarde : static_cast<double>(voor));
        EXPECT_EQ(meldingen.teksten.size(), waarde >= 0 ? 0u : 1u);
    }
    // Counts below follow the root's: 1e6 / 2 on the first level.
    EXPECT_EQ(kind({0}).aantaltekst, "500000");
}

// A tall tree (3 steps of 3 branches, percentages, the table) on screen at
// two window sizes and on the handout's page: no label or box over another,
// every number inside its box, and the table's texts clear of its frame.

::testing::AssertionResult kansboom_netjes(const topnamedoek& d, int T)
{
    std::vector<QRectF> vakken;  // label and count boxes: lower than the table
    for (const topnamestuk& s : d.stukken())
        if (s.soort == topnamesoort::rechthoek && s.omtrek.height() < 3 * T)
            vakken.push_back(s.omtrek);
    auto fout = ::testing::AssertionFailure();
    bool goed = true;
    for (size_t i = 0; i < vakken.size(); ++i)
        for (size_t j = i + 1; j < vakken.size(); ++j) {
            const QRectF o = vakken[i].intersected(vakken[j]);
            if (o.width() > 1 && o.height() > 1) {
                goed = false;
                fout << "vakken over elkaar: " << vakken[i].left() << "," << vakken[i].top() << " / "
                     << vakken[j].left() << "," << vakken[j].top() << "\n";
            }
        }
    for (const topnamestuk& s : d.stukken()) {
        if (s.soort != topnamesoort::tekst)
            continue;
        for (const QRectF& v : vakken)
            if (v.contains(s.omtrek.center()) && !v.adjusted(-0.5, -0.5, 0.5, 0.5).contains(s.omtrek)) {
                goed = false;
                fout << "niet heel in zijn vak: " << beschrijfstuk(s) << "\n";
            }
    }
    const auto over = overlappendeteksten(d);
    for (size_t i = 0; i < over.size() && i < 4; ++i) {
        goed = false;
        fout << "over elkaar: " << beschrijfstuk(over[i].first) << " / " << beschrijfstuk(over[i].second) << "\n";
    }
    return goed ? ::testing::AssertionSuccess() : fout;
}


TEST_F(Kansboomvenster, TallTreeKeepsItsLabelsApartOnScreenAndOnPaper)
{
    for (const QSize maat : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(maat.width());
        auto f = open(maat);
        f->SpinEdit1->setValue(3);
        f->SpinEdit2->setValue(3);
        f->LMDRadioGroup1->button(2)->click();
        f->CheckBox1->setChecked(true);
        f->tekenboom();
        tboom& b = f->boom();
        ASSERT_EQ(b.bladeren().size(), 27u);
        ASSERT_TRUE(b.procenten && b.toontabel && b.toonaantallen);

        // The whole paint area, as the window lays it out.
        topnamedoek scherm(std::max(b.tekenvlakbreedte, b.beschikbarebreedte),
                           std::max(b.tekenvlakhoogte, b.beschikbarehoogte));
        scherm.canvas().Font = f->beeld.Canvas().Font;
        TCanvas* was = b.canvas;
        b.canvas = &scherm.canvas();
        b.schermindeling();
        b.teken(0, 0);
        b.canvas = was;
        const int T = scherm.canvas().TextHeight("H");
        EXPECT_TRUE(kansboom_netjes(scherm, T));
        EXPECT_TRUE(scherm.buiten(scherm.vlak()).empty());
        // The table's probabilities keep a margin of half a line to its frame.
        for (const topnamestuk& s : scherm.stukken()) {
            if (s.soort == topnamesoort::tekst && s.tekst == "3.704 %") {
                EXPECT_LE(s.omtrek.right(), b.tabelrechts - T / 2) << beschrijfstuk(s);
            }
        }

        // The handout on a 96-dpi page, as its dialog draws it.
        const QSize pagina = programmaprinter().pageLayout().paintRectPixels(96).size();
        topnamedoek papier(pagina.width(), pagina.height());
        papier.canvas().Font = TFont{"Arial", 10, 0};
        f->tekenuitvoer(papier.canvas(), pagina.width(), pagina.height());
        EXPECT_TRUE(kansboom_netjes(papier, papier.canvas().TextHeight("H")));
        EXPECT_TRUE(papier.buiten(papier.vlak()).empty());
    }
}

} // namespace
