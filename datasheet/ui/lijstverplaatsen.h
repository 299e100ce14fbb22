#pragma once
// The two-list choosers (candidates and chosen): items carry a text and an
// object of the caller's, and move between the lists by their buttons and
// by double-clicks.
#include <QListWidget>

class QLabel;
class QPushButton;

#include <string>
#include <vector>

// An item with the caller's object.
QListWidgetItem* maakkeuzeitem(const std::string& tekst, void* object);
void* keuzeobject(const QListWidgetItem* item);
// The object of every item, in list order.
template <class T>
std::vector<T*> keuzeobjecten(const QListWidget& lijst)
{
    std::vector<T*> uit;
    for (int i = 0; i < lijst.count(); ++i)
        uit.push_back(static_cast<T*>(keuzeobject(lijst.item(i))));
    return uit;
}

// Moves the selected items of `van` to the end of `naar`, visiting `van`
// from its last item to its first (so items selected together arrive in
// reverse order); afterwards `van` selects the place of the first moved
// item, its last item when it became shorter, or item 0 when nothing was
// selected.
void verplaatsgeselecteerd(QListWidget& van, QListWidget& naar);
// Moves every item of `van`, in order, to the end of `naar`.
void verplaatsalles(QListWidget& van, QListWidget& naar);


// The narrow arrow buttons between the two lists.
QPushButton* maakpijlknop(const char* tekst);
// A white, word-wrapped label a few lines high for a comment.
QLabel* maakwitlabel();
