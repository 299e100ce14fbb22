#pragma once
// A chart or table window that a show-all container can dock: it tells the
// container once that it closed, whichever way it closes.
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <tuple>

#include "shell/base/showeditform.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class tindeling;

class Tshowallkind : public TshoweditForm {
public:
    using TshoweditForm::TshoweditForm;

    QPointer<QWidget> dockpaneel;       // the container's panel while docked
    std::function<void()> bijsluiten;  // tells the container the window closed

protected:
    // The frame these windows share: kept when it closes (its caller or the
    // container frees it), and a layout without margins under a menu bar
    // whose one menu is returned.
    QMenu* maakkader(const QString& naam, int breedte, int hoogte, QMenuBar*& menubalk, const QString& menutitel,
                     QVBoxLayout*& hoofd);
    // Closes the menu with a separator and "Sluiten".
    void voegsluitentoe(QMenu* m);
    // A button of the side panel, added to its column.
    static QPushButton* paneelknop(QVBoxLayout* l, const char* naam, const char* tekst);
    // The head of the side panel: the assignment editor's "Opdracht", "Help"
    // on the page `helpcontext` holds when pressed, "Verlaten" (closes),
    // "Uitvoer" and "Word" (named `wordnaam`) doing `uitvoer` and `word`,
    // in that order.
    std::tuple<QToolButton*, QPushButton*, QPushButton*, QPushButton*, QPushButton*>
    maakpaneelkop(QVBoxLayout* l, const int& helpcontext, const char* wordnaam, const std::function<void()>& uitvoer,
                  const std::function<void()>& word);
    // A panel button and a menu item that do the same.
    void koppelknop(QAbstractButton* knop, QAction* item, const std::function<void()>& doe);
    // "Variabele": a countable variable asked for under `titel`, with the
    // editor out of the way; the copy of its division with the variable set
    // and its extremes found, or null when none was chosen.
    std::unique_ptr<tindeling> kiesvariabele(const char* titel, int helpcontext);

    void closeEvent(QCloseEvent* e) override
    {
        meldgesloten();
        TshoweditForm::closeEvent(e);
    }
    void done(int r) override
    {
        meldgesloten();
        TshoweditForm::done(r);
    }
    // Runs once, before the container hears of the close.
    virtual void bijsluitenstart() {}

private:
    void meldgesloten()
    {
        bijsluitenstart();
        if (gemeld_)
            return;
        gemeld_ = true;
        if (dockpaneel && bijsluiten)
            bijsluiten();
    }
    bool gemeld_ = false;
};
