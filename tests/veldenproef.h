#pragma once
// Types what a new user tries into every number field of a window: letters,
// nothing, a decimal comma and point, 0, a negative and a huge value, each
// followed by Enter and by leaving the field. Afterwards the field shows
// the value in force (a refused text does not stay as if it were taken),
// and any message given says something.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <string>

#include "platform/rvspinedit.h"
#include "tests/meldingvanger.h"

inline const char* const veldinvoer[] = {"abc", "", "1,5", "1.5", "0", "-3", "99999999999"};

// Replaces the field's text key by key, as typing does, then presses Enter
// and leaves the field.
inline void veldtyp(QAbstractSpinBox* veld, const QString& tekst)
{
    QLineEdit* regel = veld->findChild<QLineEdit*>();
    ASSERT_NE(regel, nullptr);
    regel->selectAll();
    QKeyEvent wis(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(veld, &wis);
    for (const QChar c : tekst) {
        QKeyEvent toets(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(veld, &toets);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(veld, &enter);
    QFocusEvent weg(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(veld, &weg);
}

// Whether the field's text is its value as the field writes it.
inline bool veldtoontwaarde(QAbstractSpinBox* veld)
{
    if (auto* r = qobject_cast<TRVSpinEdit*>(veld)) {
        const auto gelezen = r->leestekst(r->invoerveld()->text());
        return gelezen && std::abs(*gelezen - r->Value()) <= 1e-9L * std::max<ext>(1, std::abs(r->Value()));
    }
    if (auto* s = qobject_cast<QSpinBox*>(veld)) {
        bool ok = false;
        const int v = s->locale().toInt(s->cleanText(), &ok);
        return ok && v == s->value();
    }
    if (auto* d = qobject_cast<QDoubleSpinBox*>(veld)) {
        bool ok = false;
        const double v = d->locale().toDouble(d->cleanText(), &ok);
        return ok && std::abs(v - d->value()) <= std::pow(10.0, -d->decimals());
    }
    return true;
}

// Every enabled, shown number field of the window, each input in turn;
// `daarna` runs after each input (to check what the window shows). A window
// without such a field fails: the test would then try nothing.
template <class Daarna>
void proefvelden(QWidget& venster, Daarna daarna)
{
    bool gevonden = false;
    for (QAbstractSpinBox* veld : venster.findChildren<QAbstractSpinBox*>()) {
        if (!veld->isVisibleTo(&venster) || !veld->isEnabled() || veld->isReadOnly())
            continue;
        gevonden = true;
        for (const char* invoer : veldinvoer) {
            SCOPED_TRACE(veld->objectName().toStdString() + " <- \"" + invoer + "\"");
            tmeldingvanger meldingen;
            veldtyp(veld, QString::fromUtf8(invoer));
            EXPECT_TRUE(veldtoontwaarde(veld)) << "shows \"" << veld->text().toStdString() << "\"";
            for (const std::string& t : meldingen.teksten)
                EXPECT_FALSE(t.empty());
            daarna(*veld);
        }
    }
    EXPECT_TRUE(gevonden) << "no number field to type into";
}

inline void proefvelden(QWidget& venster)
{
    proefvelden(venster, [](QAbstractSpinBox&) {});
}
