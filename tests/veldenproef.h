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
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/toeval.h"
#include "platform/drawgrid.h"
#include "platform/rvspinedit.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"

inline const char* const veldinvoer[] = {"abc", "", "1,5", "1.5", "0", "-3", "99999999999"};

// Replaces the field's text key by key, as typing does, and stays in it.
inline void veldinvullen(QAbstractSpinBox* veld, const QString& tekst)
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
}

// Types the text as veldinvullen does, then presses Enter and leaves the
// field.
inline void veldtyp(QAbstractSpinBox* veld, const QString& tekst)
{
    veldinvullen(veld, tekst);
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
        if (ok)
            return v == s->value();
        // A field that writes some values in its own way (empty for an
        // automatic count): a step of 0 writes the value afresh.
        const QString getoond = s->text();
        const int waarde = s->value();
        s->stepBy(0);
        return s->value() == waarde && s->text() == getoond;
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

// What a window shows that a typed value could change: the texts of its
// labels and the sizes of its grids.
inline std::vector<std::string> vensterafdruk(QWidget& venster)
{
    std::vector<std::string> afdruk;
    for (QLabel* l : venster.findChildren<QLabel*>())
        afdruk.push_back(l->objectName().toStdString() + "=" + l->text().toStdString());
    // The grid has no meta object of its own: found as the scroll area it is.
    for (QAbstractScrollArea* vlak : venster.findChildren<QAbstractScrollArea*>())
        if (auto* g = dynamic_cast<TDrawGrid*>(vlak))
            afdruk.push_back(g->objectName().toStdString() + ":" + std::to_string(g->RowCount()) + "x" +
                             std::to_string(g->ColCount()));
    return afdruk;
}

// A number is taken when it is typed in full, never digit by digit: typing
// the first digit of a two-digit value into each whole-number field of the
// window changes nothing it shows, and Enter then shows what the whole
// value gives. Fields whose range has no two-digit value are passed over.
inline void proefdeeltypen(QWidget& venster)
{
    for (QSpinBox* veld : venster.findChildren<QSpinBox*>()) {
        if (!veld->isVisibleTo(&venster) || !veld->isEnabled() || veld->isReadOnly())
            continue;
        int eerste = 0, geheel = 0;
        for (int c = 1; c <= 9 && geheel == 0; ++c)
            for (int d = 0; d <= 9 && geheel == 0; ++d) {
                const int t = 10 * c + d;
                if (c >= veld->minimum() && c != veld->value() && t <= veld->maximum() && t != veld->value()) {
                    eerste = c;
                    geheel = t;
                }
            }
        if (geheel == 0)
            continue;
        SCOPED_TRACE(veld->objectName().toStdString() + " <- " + std::to_string(geheel));
        const std::vector<std::string> voor = vensterafdruk(venster);
        veldinvullen(veld, QString::number(eerste));
        EXPECT_EQ(vensterafdruk(venster), voor) << "typing " << eerste << " of " << geheel;
        veldtyp(veld, QString::number(geheel));
        EXPECT_EQ(veld->value(), geheel);
    }
}

// A window of a table to try, made afresh; a runner in it runs on the test
// clock.
struct tproefvenster {
    const char* naam;
    std::function<std::unique_ptr<QWidget>(const ttestklok&)> maak;
};

// A window whose runner has a tick source of its own, prepared.
template <class F>
std::unique_ptr<QWidget> proefmetloper(const ttestklok& klok)
{
    auto f = std::make_unique<F>(nullptr, std::make_unique<ttesttikbron>(), &klok);
    f->prepareform();
    return f;
}

// A window without a runner, prepared.
template <class F>
std::unique_ptr<QWidget> proefzonderloper(const ttestklok&)
{
    auto f = std::make_unique<F>();
    f->prepareform();
    return f;
}

// Each window of the table with its draws seeded: every field with every
// input, then a value typed in part.
template <class Vensters>
void proefvensters(const Vensters& vensters)
{
    for (const tproefvenster& v : vensters) {
        SCOPED_TRACE(v.naam);
        const tvastzaad vast(1);
        ttestklok klok;
        std::unique_ptr<QWidget> f = v.maak(klok);
        proefvelden(*f);
        proefdeeltypen(*f);
    }
}
