#pragma once
// Shared by the tests of the dot plot, the Lorenz curve and the
// stem-and-leaf display: the profile's chart options as a new profile has
// them, and the pictures the tests draw, saved for looking at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <functional>
#include <string>

#include "charts/ui/grafiekhaken.h"
#include "core/profile/instelobject.h"
#include "core/setup.h"
#include "platform/canvas.h"
#include "tests/core/datasetbouwer.h"

class Kaarttest : public ::testing::Test {
protected:
    void SetUp() override
    {
        extra_ = actiefprofiel->selbol_extra_assen;
        vet_ = actiefprofiel->selbol_asbold;
        kwartned_ = actiefprofiel->selbol_kwartned;
        actiefprofiel->selbol_extra_assen = 0;
        actiefprofiel->selbol_asbold = false;
    }
    void TearDown() override
    {
        actiefprofiel->selbol_extra_assen = extra_;
        actiefprofiel->selbol_asbold = vet_;
        actiefprofiel->selbol_kwartned = kwartned_;
    }

private:
    int extra_ = 0;
    bool vet_ = false, kwartned_ = false;
    bouwer::Punt punt_;
};

// A chart window test on its own data set `data` (with a data set `d`),
// the current one while the test runs; the chart hooks are given back after.
template <class Data>
class tgrafiekdatatest : public Kaarttest {
protected:
    void SetUp() override
    {
        Kaarttest::SetUp();
        oud_ = huidigesetup;
        huidigesetup = &data.d;
        haken_ = grafiekhaken();
    }
    void TearDown() override
    {
        grafiekhaken() = haken_;
        huidigesetup = oud_;
        Kaarttest::TearDown();
    }
    Data data;

private:
    tsetup* oud_ = nullptr;
    tgrafiekhaken haken_;
};

// A white picture of the size, drawn on through a canvas.
inline QImage tekenkaart(int breedte, int hoogte, const std::function<void(TCanvas&)>& teken)
{
    QImage beeld(breedte, hoogte, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    TCanvas c(p);
    teken(c);
    p.end();
    return beeld;
}

inline void bewaarkaart(const QImage& beeld, const char* naam)
{
    const QString map = QStringLiteral(QBX_TESTDATA "/../../docs/screenshots");
    ASSERT_TRUE(QDir().mkpath(map));
    EXPECT_TRUE(beeld.save(map + "/" + naam));
}

inline int tellenkleur(const QImage& beeld, QRgb kleur, QRect gebied = {})
{
    if (gebied.isNull())
        gebied = beeld.rect();
    int n = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (beeld.rect().contains(x, y) && (beeld.pixel(x, y) & 0xFFFFFF) == (kleur & 0xFFFFFF))
                ++n;
    return n;
}

// Text is drawn with smooth edges: count the dark pixels, not the black ones.
inline int tellendonker(const QImage& beeld, QRect gebied = {})
{
    if (gebied.isNull())
        gebied = beeld.rect();
    int n = 0;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (beeld.rect().contains(x, y) && qGray(beeld.pixel(x, y)) < 128)
                ++n;
    return n;
}
