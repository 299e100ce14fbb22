// The show-all container: the profile's switches choose its children, a
// child that closes is forgotten while the container goes on, and the
// container that frees itself leaves a null pointer behind.
#include <QApplication>
#include <QPointer>

#include "charts/ui/showallform.h"
#include "shell/base/gedeeldevensters.h"
#include "tests/datasheet/ui/bladhulp.h"

class Showall : public Bladproef {};

TEST_F(Showall, TheSwitchesChooseTheChildrenAndAClosingChildLeavesTheRest)
{
    koppelshowallcontainers();
    auto d = std::make_unique<tsetup>();
    tvariabele* v = bouwer::categorie(*d, "sport", {"hockey", "judo", "zwemmen"});
    for (int i = 0; i < 12; ++i)
        d->voegrecordtoe()->zetint(bouwer::o(v), 1 + i % 3);
    huidigesetup = d.release();
    actiefprofiel->showall_hist = true;
    actiefprofiel->showall_lijn = true;
    actiefprofiel->showall_cirkel = true;
    actiefprofiel->showall_freq = false;
    actiefprofiel->showall_boxplot = false;
    actiefprofiel->showall_bessta = false;

    QPointer<QDialog> c = startshowall(v);
    ASSERT_TRUE(c);
    EXPECT_EQ(showallform.data(), c.data());
    auto* s = dynamic_cast<Tshowallform*>(c.data());
    ASSERT_NE(s, nullptr);
    s->setWindowState(Qt::WindowNoState);
    s->resize(1366, 740);
    s->show();
    QApplication::processEvents();
    ASSERT_NE(s->kind(showallstaaf), nullptr);
    ASSERT_NE(s->kind(showalltaart), nullptr);
    EXPECT_NE(s->kind(showalllijn), nullptr);
    EXPECT_EQ(s->kind(showallfrequentie), nullptr);
    EXPECT_FALSE(s->Panel2->isVisible());
    // The three charts of the top row share its width.
    const int staaf = s->kind(showallstaaf)->venster()->width();
    const int taart = s->kind(showalltaart)->venster()->width();
    EXPECT_GT(taart, staaf / 2) << staaf << " " << taart;
    EXPECT_GT(staaf, taart / 2) << staaf << " " << taart;
    const QByteArray scherm = qgetenv("QUIBEX_SCHERMEN");
    if (!scherm.isEmpty()) {
        // With every child, at the screen's size, for the screenshot.
        actiefprofiel->showall_lijn = actiefprofiel->showall_freq = actiefprofiel->showall_bessta = true;
        actiefprofiel->showall_boxplot = true;
        QPointer<QDialog> vol = startshowall(v);
        vol->setGeometry(0, 0, 1366, 768);
        vol->show();
        for (int i = 0; i < 30; ++i)
            QApplication::processEvents();
        vol->grab().save(QString::fromUtf8(scherm) + QStringLiteral("/showall-container.png"));
        vol->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showallform = c.data();
    }

    // The pie chart closes: its code is reported and the container stays with the bar diagram.
    s->kind(showalltaart)->venster()->close();
    QApplication::processEvents();
    ASSERT_TRUE(c);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->kind(showalltaart), nullptr);
    EXPECT_NE(s->kind(showallstaaf), nullptr);
    EXPECT_FALSE(s->kindmenus.count(showalltaart) && s->kindmenus[showalltaart]->isVisible());

    // The container frees itself when it closes; the shared pointer follows.
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(c);
    EXPECT_FALSE(showallform);
}
