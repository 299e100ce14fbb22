// The grid's cross table window: opened from the grid (editing off while it
// is open, on again when it closes), placing and taking back variables, the
// nested layout, percentages that total 100, and the printer through the
// print gate.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

#include "core/profile/instelobject.h"
#include "modules/trees/frektabel.h"
#include "modules/trees/ui/rasterform.h"
#include "modules/trees/ui/rasterkruisform.h"
#include "output/uitvoer.h"
#include "output/ui/printsel.h"
#include "tests/dialooghulp.h"
#include "tests/meldingvanger.h"
#include "tests/output/uitvoerhulp.h"

namespace {

// Blue, green and white cells, a third of them circled.
std::unique_ptr<tfrektabel> rkv_raster()
{
    auto t = std::make_unique<tfrektabel>();
    t->maakraster(6, 5, false);
    const uint8_t kleuren[3] = {celblauw, celgroen, 0};
    for (int32_t c = 0; c < 5; ++c)
        for (int32_t r = 0; r < 6; ++r)
            t->cel(c, r) = uint8_t(kleuren[(c + 2 * r) % 3] | (r % 3 == 0 ? celcirkel : 0));
    t->tel();
    return t;
}

int rkv_index(const std::vector<tkruisvariabele>& v, int32_t code)
{
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].code == code)
            return int(i);
    return -1;
}

std::string rkv_punt(std::string t)
{
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

}  // namespace

TEST(Rasterkruisform, OpenFromTheGridSwitchesEditingOff)
{
    huidigraster.reset();
    auto f = std::make_unique<TRasterform>();
    f->resize(1300, 700);
    f->prepareform();
    f->show();
    ASSERT_TRUE(f->Button4->isEnabled());
    f->Button4->click();
    ASSERT_TRUE(f->kruistabel);
    EXPECT_TRUE(f->kruistabel->isVisible());
    EXPECT_FALSE(f->bewerken());
    for (QWidget* w : std::initializer_list<QWidget*>{f->LMDSpinEdit1, f->Editkruis, f->Button1, f->BitBtn6,
                                                      f->Button4, f->Button5, f->SpeedButton5})
        EXPECT_FALSE(w->isEnabled());
    // The example's varying variables, with their names, placed at once:
    // the table shows without a click.
    const Trasterkruisform& k = *f->kruistabel;
    EXPECT_TRUE(k.beschikbaar.empty());
    ASSERT_EQ(k.rijen.size(), 1u);
    ASSERT_EQ(k.kolommen.size(), 1u);
    EXPECT_EQ(k.rijen[0].tekst, "Gevangen/Niet gevangen");
    EXPECT_EQ(k.kolommen[0].tekst, "Ervaren/Onervaren");
    ASSERT_TRUE(k.tabel && k.tabel->tabel);
    // 6 marked fish caught again; 170 - 75 - 29 + 6 = 72 neither.
    EXPECT_EQ(k.tabel->tabel->cel(1, 1).tekst, "6");
    EXPECT_EQ(k.tabel->tabel->cel(2, 2).tekst, "72");
    EXPECT_EQ(k.tabel->tabel->cel(3, 3).tekst, "170");
    // Marking does nothing now.
    const auto voor = f->raster().raster;
    f->markeerpunten(QPoint(0, 0), QPoint(2000, 2000));
    f->Button6Click();
    EXPECT_EQ(f->raster().raster, voor);

    f->kruistabel->close();
    EXPECT_TRUE(f->bewerken());
    EXPECT_FALSE(f->kruistabel);
    EXPECT_TRUE(f->Button4->isEnabled());
    EXPECT_TRUE(f->Editkruis->isEnabled());
}

TEST(Rasterkruisform, PlacingTakingBackAndPercentages)
{
    auto t = rkv_raster();
    Trasterkruisform k(*t);
    k.beschikbaar = Trasterkruisform::variabelenvan(*t);
    k.resize(900, 600);
    k.tekenen();
    EXPECT_FALSE(k.tabel);  // the empty sketch
    ASSERT_EQ(k.beschikbaar.size(), 2u);
    k.lijstklik(rkv_index(k.beschikbaar, kruisvarkleur), 1);
    k.lijstklik(rkv_index(k.beschikbaar, kruisvarcirkel), 2);
    EXPECT_TRUE(k.beschikbaar.empty());
    ASSERT_TRUE(k.tabel && k.tabel->tabel);
    // Header, three colours, total; header column, circle yes/no, total.
    EXPECT_EQ(k.tabel->tabel->aantalrijen, 5);
    EXPECT_EQ(k.tabel->tabel->aantalkolommen, 4);
    EXPECT_EQ(k.tabel->tabel->cel(1, 0).tekst, "Blauw");
    EXPECT_EQ(k.tabel->tabel->cel(0, 1).tekst, "Cirkel");

    k.RadioGroup1->button(rkkolomprocenten)->click();
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(rkv_punt(k.tabel->tabel->cel(4, c).tekst), "100.00 %") << c;
    k.RadioGroup1->button(rkrijprocenten)->click();
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(rkv_punt(k.tabel->tabel->cel(r, 3).tekst), "100.00 %") << r;

    // The top-left cell: its left half takes the row variable back, its
    // right half the column variable; with none left the left half does nothing.
    const ttabel& tab = *k.tabel->tabel;
    const int x2 = k.links + tab.kolomx[0] + tab.kolombreedte[0], y = k.boven + tab.rijy[0] + 2;
    k.tabelklik(x2 - 2, y);
    EXPECT_TRUE(k.kolommen.empty());
    EXPECT_EQ(k.beschikbaar.size(), 1u);
    ASSERT_TRUE(k.tabel);
    const ttabel& tab2 = *k.tabel->tabel;
    k.tabelklik(k.links + tab2.kolomx[0] + 2, k.boven + tab2.rijy[0] + 2);
    EXPECT_TRUE(k.rijen.empty());
    EXPECT_FALSE(k.tabel);
    EXPECT_EQ(k.beschikbaar.size(), 2u);
}

TEST(Rasterkruisform, PrinterOutputPassesThePrintGate)
{
    auto t = rkv_raster();
    Trasterkruisform k(*t);
    k.beschikbaar = Trasterkruisform::variabelenvan(*t);
    k.lijstklik(0, 1);
    tmeldingvanger meldingen;
    const tprintschakelaar uit(false);
    bijdialoog([](QDialog* d) {
        auto* f = dynamic_cast<Tprintselform*>(d);
        ASSERT_NE(f, nullptr);
        f->items[bestemmingprinter]->setChecked(true);
        f->BitBtn4->click();
    });
    k.uitvoer();
    EXPECT_EQ(meldingen.teksten, (std::vector<std::string>{"Printen niet toegestaan"}));
}
