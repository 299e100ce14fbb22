#pragma once
// Windows the whole program shares. The shared dialogs (file dialogs,
// variable pickers, record selection, printing and export forms, ...) are
// made the first time they are asked for and freed at the end, so none of
// them costs start-up time. The data sheet of module 1000 and the last two
// chart containers are held where every window can reach them; a window
// that frees itself leaves a null pointer there, never a dangling one.
#include <QDialog>
#include <QPointer>

class tvariabele;

namespace gedeeld_detail {
// Freed, with the others, by ruimgedeeldevenstersop.
void bewaar(QObject* form);
} // namespace gedeeld_detail

// The one shared form of type T, made without owner on first use.
template <class T>
T& gedeeldform()
{
    static QPointer<T> form;
    if (!form) {
        form = new T();
        gedeeld_detail::bewaar(form.data());
    }
    return *form;
}

// Frees every shared form, the last one made first. The program calls it
// before the application object goes.
void ruimgedeeldevenstersop();

// The data sheet of module 1000 while it is open.
extern QPointer<QDialog> ppnform;
// The last show-all container made by startshowall, and the last normal-plot
// container made by startnormaalplot; the chart windows docked in them reach
// them here.
extern QPointer<QDialog> showallform;
extern QPointer<QDialog> normaalplotform;

// The charts library supplies how the two containers are made.
using tshowallmaker = QDialog* (*)(tvariabele* variabele);
using tnormaalplotmaker = QDialog* (*)();
void zetshowallmaker(tshowallmaker maker);
void zetnormaalplotmaker(tnormaalplotmaker maker);

// A new show-all container (no owner) for the variable, held in
// `showallform`; the caller shows it. Null while the charts are not in the
// program.
QDialog* startshowall(tvariabele* variabele);
// A new normal-plot container (no owner), held in `normaalplotform`; the
// caller fills and shows it. Null while the charts are not in the program.
QDialog* startnormaalplot();
