#pragma once
// What the pages of the regression-lines window share: the page with its
// panel of settings on top, and for the simulation and residual pages their
// spin edits, the model's formula and the labels over the edits.
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "charts/ui/grafiekvlak.h"

#include "core/tekenhulp.h"
#include "platform/canvas.h"
#include "platform/rvspinedit.h"
#include "platform/taal.h"

// A tab page: a column without margins whose first row is the page's panel
// of settings, `hoogte` high (0: as high as its contents).
struct tregrpagina {
    QVBoxLayout* kolom = nullptr;
    QWidget* paneel = nullptr;
};
inline tregrpagina regrpagina(QWidget*& blad, int hoogte)
{
    blad = new QWidget;
    tregrpagina p;
    p.kolom = new QVBoxLayout(blad);
    p.kolom->setContentsMargins(0, 0, 0, 0);
    p.kolom->setSpacing(0);
    p.paneel = new QWidget(blad);
    if (hoogte > 0)
        p.paneel->setFixedHeight(hoogte);
    p.kolom->addWidget(p.paneel);
    return p;
}

// A page's button whose hint repeats its caption.
inline QPushButton* regrknop(QWidget* ouder, const char* tekst)
{
    auto* k = new QPushButton(QString::fromUtf8(tekst), ouder);
    k->setToolTip(QString::fromUtf8(tekst));
    return k;
}

// The buttons "Opdracht", "Uitvoer", "Info", "Help" and "Sluiten" of the
// average and residual pages, made into `knoppen` in that order, in a grid:
// in one column, or in two with "Sluiten" across both under the others.
inline QGridLayout* regrknoppen(QWidget* ouder, bool eenkolom, const std::array<QPushButton**, 5>& knoppen)
{
    static const char* const teksten[] = {"Uitvoer", "Info", "Help", "Sluiten"};
    auto* rooster = new QGridLayout;
    *knoppen[0] = new QPushButton(QStringLiteral("Opdracht"), ouder);
    for (size_t i = 1; i < knoppen.size(); ++i)
        *knoppen[i] = regrknop(ouder, teksten[i - 1]);
    for (int i = 0; i < 4; ++i)
        rooster->addWidget(*knoppen[size_t(i)], eenkolom ? i : i / 2, eenkolom ? 0 : i % 2);
    if (eenkolom) {
        rooster->addWidget(*knoppen[4], 4, 0);
        rooster->setRowStretch(5, 1);
    } else {
        rooster->addWidget(*knoppen[4], 2, 0, 1, 2);
    }
    return rooster;
}

// The model as both pages write it.
inline const std::string regrmodelformule =
    "Y = {\\beta}{\\sub 0} + {\\beta}{\\sub 1}X + {\\eps} met {\\eps} ~ N(0,{\\sigma}{\\sup 2})";

// A result label of fixed size, wide enough for `breedste`: a label of
// fixed size asks for no new layout when its text changes, so a step
// repaints only the label, not the whole window.
inline void regrvastelabel(QLabel* l, const char* breedste)
{
    l->setFixedSize(l->fontMetrics().horizontalAdvance(QString::fromUtf8(breedste)) + 4, l->sizeHint().height());
}
// A new text for such a label; it grows (one new layout) only for a text
// wider than it is.
inline void regrlabeltekst(QLabel* l, const std::string& tekst)
{
    const QString t = QString::fromStdString(tekst);
    const int nodig = l->fontMetrics().horizontalAdvance(t) + 4;
    if (nodig > l->maximumWidth())
        l->setFixedWidth(nodig);
    l->setText(t);
}

// A spin edit from 0 to 1000 whose arrows step by 1.
inline TRVSpinEdit* regrspinedit(QWidget* ouder, ext waarde, bool geheel)
{
    auto* e = new TRVSpinEdit(ouder);
    e->setIntegerValue(geheel);
    e->setDigits(2);
    e->setMinValue(0);
    e->setMaxValue(1000);
    e->setIncrement(1);
    e->setValue(waarde);
    return e;
}

// What the edit reads as it stands. A text that shows the edit's value
// gives the value itself, with all its digits.
inline ext regrspinwaarde(const TRVSpinEdit& e)
{
    const QString t = e.invoerveld()->text();
    if (t == e.tekstvan(e.Value()))
        return e.Value();
    // A text that does not read (emptied, half typed) holds the value in
    // force, which the field shows again when it is left.
    return e.leestekst(t).value_or(e.Value());
}

// Calls `bij` at every change of the edit's text, typed or set. A typed
// text the field refuses when it is left, the field says itself.
template <class F>
void regrbijspin(TRVSpinEdit* e, QObject* ontvanger, F bij)
{
    QObject::connect(e->invoerveld(), &QLineEdit::textChanged, ontvanger, bij);
}

// Formula text in size 10 at (x, y) of a paint box.
inline void regrformule(QPainter& p, int x, int y, const std::string& tekst)
{
    TCanvas c(p);
    c.Font.Size = 10;
    c.Brush.Style = bsClear;
    int eind = 0;
    tekensymbooltekst(x, y, c, eind, tekst);
}

// The group "Lineair Regressie model": the model's formula over the whole
// width, then β0, β1 and σ over their spin edits (rows 0 to 2 of `rooster`;
// a page may add rows below).
struct tregrmodelgroep {
    QGroupBox* groep = nullptr;
    QGridLayout* rooster = nullptr;
    tgrafiekvlak* formule = nullptr;
    std::array<tgrafiekvlak*, 3> labels{};
    std::array<TRVSpinEdit*, 3> edits{};
};
inline tregrmodelgroep regrmodelgroep(QWidget* ouder, ext b0, ext b1, ext sigma)
{
    tregrmodelgroep m;
    m.groep = new QGroupBox(QStringLiteral("Lineair Regressie model"), ouder);
    m.rooster = new QGridLayout(m.groep);
    m.rooster->setContentsMargins(6, 2, 6, 2);
    m.rooster->setVerticalSpacing(1);
    tgrafiekvlak* formule = m.formule = new tgrafiekvlak(m.groep);
    formule->setFixedHeight(24);
    formule->setMinimumWidth(260);
    formule->OnPaint = [formule](QPainter& p) {
        p.fillRect(formule->rect(), formule->palette().color(QPalette::Window));
        regrformule(p, 3, 3, regrmodelformule);
    };
    m.rooster->addWidget(formule, 0, 0, 1, 3);
    const char* const namen[] = {"{\\beta}{\\sub 0}", "{\\beta}{\\sub 1}", "{\\sigma}"};
    const ext waarden[] = {b0, b1, sigma};
    for (int i = 0; i < 3; ++i) {
        tgrafiekvlak* vak = m.labels[i] = new tgrafiekvlak(m.groep);
        vak->setFixedHeight(20);
        const std::string naam = namen[i];
        vak->OnPaint = [vak, naam](QPainter& p) {
            p.fillRect(vak->rect(), vak->palette().color(QPalette::Window));
            regrformule(p, 0, 0, naam);
        };
        m.edits[i] = regrspinedit(m.groep, waarden[i], false);
        m.rooster->addWidget(vak, 1, i);
        m.rooster->addWidget(m.edits[i], 2, i);
    }
    return m;
}
