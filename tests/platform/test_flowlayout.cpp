// A row of controls that goes on to a next line where the width runs out.
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "platform/flowlayout.h"

namespace {

// A row of boxes of fixed sizes, no margins, 10 pixels between items and 4
// between lines: widths 300, 200, stretch, 100; heights 50, 80, -, 30.
struct trij {
    QWidget paneel;
    FlowLayout* rij = new FlowLayout(&paneel);
    std::vector<QWidget*> vakken;

    trij()
    {
        rij->setContentsMargins(0, 0, 0, 0);
        rij->setSpacing(10);
        rij->setLineSpacing(4);
        voeg(300, 50);
        voeg(200, 80);
        rij->addStretch();
        voeg(100, 30);
    }
    void voeg(int b, int h)
    {
        auto* w = new QWidget(&paneel);
        w->setFixedSize(b, h);
        rij->addWidget(w);
        vakken.push_back(w);
    }
    QRect leg(int breedte)
    {
        rij->setGeometry(QRect(0, 0, breedte, rij->heightForWidth(breedte)));
        return QRect(0, 0, breedte, rij->heightForWidth(breedte));
    }
};

} // namespace

TEST(FlowLayout, OneLineWhenItFitsWithTheStretchPushingTheRestRight)
{
    trij r;
    EXPECT_EQ(r.rij->sizeHint(), QSize(620, 80));
    r.leg(800);
    EXPECT_EQ(r.rij->heightForWidth(800), 80);
    EXPECT_EQ(r.vakken[0]->geometry(), QRect(0, 15, 300, 50));  // centred on the line
    EXPECT_EQ(r.vakken[1]->geometry(), QRect(310, 0, 200, 80));
    EXPECT_EQ(r.vakken[2]->geometry(), QRect(700, 25, 100, 30));  // at the right end
    // Given more height, the one line fills it as a QHBoxLayout would: what
    // may grow takes the height, a fixed box stays centred.
    auto* hoog = new QWidget(&r.paneel);
    hoog->setFixedWidth(40);
    r.rij->addWidget(hoog);
    r.rij->setGeometry(QRect(0, 0, 800, 120));
    EXPECT_EQ(hoog->geometry(), QRect(760, 0, 40, 120));
    EXPECT_EQ(r.vakken[1]->geometry(), QRect(310, 20, 200, 80));
}

TEST(FlowLayout, WrapsWhereTheWidthRunsOut)
{
    trij r;
    // 300 + 10 + 200 fits in 520, the last box goes on: it keeps the
    // stretch before it, so it stands on the right of the second line.
    r.leg(520);
    EXPECT_EQ(r.rij->heightForWidth(520), 80 + 4 + 30);
    EXPECT_EQ(r.vakken[1]->geometry(), QRect(310, 0, 200, 80));
    EXPECT_EQ(r.vakken[2]->geometry(), QRect(420, 84, 100, 30));
    // Narrower still: one box a line; nothing overlaps, nothing leaves the row.
    const QRect vak = r.leg(305);
    EXPECT_EQ(r.rij->heightForWidth(305), 50 + 4 + 80 + 4 + 30);
    for (size_t i = 0; i < r.vakken.size(); ++i) {
        EXPECT_TRUE(vak.contains(r.vakken[i]->geometry())) << i;
        for (size_t j = i + 1; j < r.vakken.size(); ++j)
            EXPECT_FALSE(r.vakken[i]->geometry().intersects(r.vakken[j]->geometry())) << i << " " << j;
    }
    // A hidden box takes no room.
    r.vakken[1]->hide();
    r.leg(520);
    EXPECT_EQ(r.rij->heightForWidth(520), 50);
}

TEST(FlowLayout, AWindowIsAsNarrowAsItsWidestItemAndAsHighAsItsLinesNeed)
{
    QWidget venster;
    auto* kolom = new QVBoxLayout(&venster);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->setSpacing(0);
    trij r;
    r.paneel.setParent(&venster);
    kolom->addWidget(&r.paneel);
    auto* onder = new QWidget(&venster);
    onder->setMinimumHeight(100);
    kolom->addWidget(onder, 1);
    EXPECT_EQ(venster.minimumSizeHint().width(), 300);
    venster.resize(520, 400);
    venster.show();
    kolom->activate();
    // The row takes the two lines it needs at this width, the rest below it.
    EXPECT_EQ(r.paneel.height(), 114);
    EXPECT_EQ(onder->y(), 114);
}
