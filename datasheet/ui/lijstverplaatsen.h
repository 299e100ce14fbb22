#pragma once
// The two-list choosers (candidates and chosen): items carry a text and an
// object of the caller's, and move between the lists by their buttons and
// by double-clicks.
#include <QDialog>
#include <QListWidget>

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

#include <functional>
#include <string>
#include <vector>

class tvariabele;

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

// What a closed picker remembered, found again: the variable of the name in
// the current data set when that is still the file of `bestandsnaam`.
tvariabele* kiezervariabeleopnaam(const std::string& naam, const std::string& bestandsnaam);

// Moves the selected items of `van` to the end of `naar`, visiting `van`
// from its last item to its first (so items selected together arrive in
// reverse order); afterwards `van` selects the place of the first moved
// item, its last item when it became shorter, or item 0 when nothing was
// selected.
void verplaatsgeselecteerd(QListWidget& van, QListWidget& naar);
// Moves every item of `van`, in order, to the end of `naar`.
void verplaatsalles(QListWidget& van, QListWidget& naar);
// The move buttons enabled by what each list holds to move.
void zetpijlknoppen(QPushButton* erin, QPushButton* allesin, QPushButton* eruit, QPushButton* allesuit,
                    const QListWidget& bron, const QListWidget& doel);
// The move buttons and the double-clicks of the lists handed to `verplaats`
// with the list to move from, the one to move to and whether all items go.
void koppelpijlen(QObject* eigenaar, QPushButton* erin, QPushButton* allesin, QPushButton* eruit,
                  QPushButton* allesuit, QListWidget* bron, QListWidget* doel,
                  const std::function<void(QListWidget& van, QListWidget& naar, bool alles)>& verplaats);


// The narrow arrow buttons between the two lists.
QPushButton* maakpijlknop(const char* tekst);
// ">", ">>", "<" and "<<" in that order, centred in a column.
QVBoxLayout* maakpijlkolom(QPushButton*& erin, QPushButton*& allesin, QPushButton*& eruit, QPushButton*& allesuit);
// A white, word-wrapped label a few lines high for a comment.
QLabel* maakwitlabel();

// The shared part of the pickers with two lists: the candidates on the left,
// the chosen ones on the right, the four move buttons between them and the
// double-clicks that move an item. The layout's rows 0 and 1 hold them; a
// picker adds its own rows below.
class Ttweelijstenform : public QDialog {
public:
    Ttweelijstenform(QWidget* ouder, const char* bronnaam);

    QLabel* SrcLabel;
    QListWidget* SrcList;
    QLabel* DstLabel;  // "Selectie"
    QListWidget* DstList;
    QPushButton* IncludeBtn;
    QPushButton* IncAllBtn;
    QPushButton* ExcludeBtn;
    QPushButton* ExAllBtn;
    int HelpContext = 0;

    void IncludeBtnClick() { verplaats(*SrcList, *DstList, false); }
    void ExcludeBtnClick() { verplaats(*DstList, *SrcList, false); }
    void IncAllBtnClick() { verplaats(*SrcList, *DstList, true); }
    void ExcAllBtnClick() { verplaats(*DstList, *SrcList, true); }
    // The move buttons enabled by what there is to move; pickers add their own.
    virtual void zetknoppen();

protected:
    // False while the lists are only shown.
    virtual bool magverplaatsen() const { return true; }
    void verplaats(QListWidget& van, QListWidget& naar, bool alles);
    void showEvent(QShowEvent* e) override;
    QGridLayout* raster;
};
