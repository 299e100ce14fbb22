// The rich-text editor's small dialogs take their numbers in the program's
// own fields: a letter is refused with a tip, and after what a new user
// types each field shows the value in force, which OK hands back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

#include "output/ui/richviewdialogen.h"
#include "platform/rvspinedit.h"
#include "tests/dialooghulp.h"
#include "tests/veldenproef.h"

namespace {

struct tdialooggeval {
    const char* naam;
    std::function<bool()> vraag;
};

void drukok(QDialog* d)
{
    auto* knoppen = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(knoppen, nullptr);
    knoppen->button(QDialogButtonBox::Ok)->click();
}

} // namespace

TEST(Richviewdialogen, ElkGetalveldNeemtOfWeigertWatGetyptWordt)
{
    int rijen = 3, kolommen = 4;
    talineamaten alinea;
    ttabelmaten tabel;
    double breedte = 40, hoogte = 20;
    const tdialooggeval gevallen[] = {
        {"rijen en kolommen", [&] { return vraagrijenkolommen(nullptr, QStringLiteral("Tabel"), rijen, kolommen, 50, 20); }},
        {"alinea", [&] { return vraagalinea(nullptr, alinea); }},
        {"tabel", [&] { return vraagtabel(nullptr, tabel); }},
        {"beeldmaat", [&] { return vraagbeeldmaat(nullptr, breedte, hoogte); }},
    };
    for (const tdialooggeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        bijdialoog(
            [](QDialog* d) {
                EXPECT_TRUE(d->findChildren<QSpinBox*>().isEmpty());
                EXPECT_TRUE(d->findChildren<QDoubleSpinBox*>().isEmpty());
                proefvelden(*d);
                drukok(d);
            },
            true);
        EXPECT_TRUE(g.vraag());
    }
    // What the fields show after the last input is what the caller gets:
    // "99999999999" is refused, as is every input outside a field's range
    // or of the wrong kind, so the last value a field took stays.
    EXPECT_EQ(rijen, 3);
    EXPECT_EQ(kolommen, 4);
    EXPECT_EQ(alinea.regelafstand, 100);
    EXPECT_DOUBLE_EQ(alinea.links, -3);
    EXPECT_DOUBLE_EQ(tabel.rand, 0);
    EXPECT_DOUBLE_EQ(tabel.opvulling, 0);
}

TEST(Richviewdialogen, OkGeeftDeGetypteMaten)
{
    ttabelmaten tabel;
    bijdialoog(
        [](QDialog* d) {
            const auto velden = d->findChildren<TRVSpinEdit*>();
            ASSERT_EQ(velden.size(), 3);
            // The decimal sign the field takes is the system's.
            veldtyp(velden[0], QStringLiteral("2") + QLatin1Char(velden[0]->DecimalSeparator()) + QStringLiteral("5"));
            veldtyp(velden[1], QStringLiteral("7"));
            drukok(d);
        },
        true);
    ASSERT_TRUE(vraagtabel(nullptr, tabel));
    EXPECT_DOUBLE_EQ(tabel.rand, 2.5);
    EXPECT_DOUBLE_EQ(tabel.opvulling, 7);
    EXPECT_DOUBLE_EQ(tabel.tussenruimte, 0);
}
