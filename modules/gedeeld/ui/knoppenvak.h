#pragma once
// A group box of buttons stacked top to bottom, as the module windows put
// their options and choices beside a chart.
#include <QGroupBox>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

// The box titled `titel` on `ouder`, with a button of kind K (check box or
// radio button) a line: each made on the box with its text, in the order
// given, and kept in the member beside it.
template <class K>
QGroupBox* knoppenvak(QWidget* ouder, const QString& titel, std::initializer_list<std::pair<K**, const char*>> knoppen)
{
    auto* vak = new QGroupBox(titel, ouder);
    auto* v = new QVBoxLayout(vak);
    for (const auto& [knop, tekst] : knoppen) {
        *knop = new K(QString::fromUtf8(tekst), vak);
        v->addWidget(*knop);
    }
    return vak;
}
