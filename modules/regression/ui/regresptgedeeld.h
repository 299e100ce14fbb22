#pragma once
// What the simulation and residual pages of the regression-lines window
// share: their spin edits, the model's formula and the labels over the
// edits.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <string>

#include "core/tekenhulp.h"
#include "platform/canvas.h"
#include "platform/rvspinedit.h"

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

// What the edit reads as it stands: an empty or unreadable text is 0. A
// text that shows the edit's value gives the value itself, with all its
// digits.
inline ext regrspinwaarde(const TRVSpinEdit& e)
{
    const QString t = e.invoerveld()->text();
    if (t == e.tekstvan(e.Value()))
        return e.Value();
    return e.leestekst(t).value_or(ext(0));
}

// Calls `bij` at every change of the edit's text, typed or set.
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
