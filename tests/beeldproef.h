#pragma once
// Whether what a window shows belongs to its present input: a value a field
// refuses changes nothing shown, and a window brought to an input by one
// road shows what a window opened straight on that input shows.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QImage>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

#include "charts/ui/grafiekvlak.h"
#include "tests/veldenproef.h"
#include "tests/vensterteksten.h"

// The texts a window showed against those of a window of the same size
// opened straight on the same input.
inline ::testing::AssertionResult zelfdeteksten(const std::multiset<std::string>& gezien, QWidget& vers)
{
    const std::multiset<std::string> tv = vensterteksten(vers);
    if (gezien == tv)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "against a fresh window: " << tekstverschil(tv, gezien);
}

inline ::testing::AssertionResult zelfdeteksten(QWidget& a, QWidget& vers)
{
    return zelfdeteksten(vensterteksten(a), vers);
}

// The pictures of a window pixel for pixel: a text drawn on a picture's
// bitmap is no text to the recording canvas.
inline std::vector<QImage> vensterplaatjes(QWidget& w)
{
    std::vector<QImage> beelden;
    for (tgrafiekvlak* vlak : w.findChildren<tgrafiekvlak*>())
        if (vlak->isVisibleTo(&w))
            beelden.push_back(vlak->grab().toImage());
    return beelden;
}

// Each enabled number field with each input of `veldinvoer`, Enter and
// leaving the field: where the field ends on the text it had, so does every
// text of the window. The caller catches the messages (a second catcher
// would switch the first off when it goes). With `plaatjes` the pictures
// stay pixel for pixel too.
inline void weigerbeeld(QWidget& w, bool plaatjes = false)
{
    vensterteksten(w); // the first paint settles the layout
    bool gevonden = false;
    for (QAbstractSpinBox* veld : w.findChildren<QAbstractSpinBox*>()) {
        if (!veld->isVisibleTo(&w) || !veld->isEnabled() || veld->isReadOnly())
            continue;
        gevonden = true;
        for (const char* invoer : veldinvoer) {
            SCOPED_TRACE(veld->objectName().toStdString() + " <- \"" + invoer + "\"");
            const QString waarde = veld->text();
            const auto voor = vensterteksten(w);
            const std::vector<QImage> beeldvoor = plaatjes ? vensterplaatjes(w) : std::vector<QImage>{};
            veldtyp(veld, QString::fromUtf8(invoer));
            if (veld->text() == waarde) {
                const auto na = vensterteksten(w);
                EXPECT_TRUE(na == voor) << tekstverschil(voor, na);
                if (plaatjes) {
                    EXPECT_TRUE(vensterplaatjes(w) == beeldvoor) << "a picture changed";
                }
            }
        }
    }
    EXPECT_TRUE(gevonden) << "no number field to type into";
}
