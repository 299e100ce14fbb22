#pragma once
// A chart or table window that a show-all container can dock: it tells the
// container once that it closed, whichever way it closes.
#include <QPointer>
#include <QString>

#include <functional>

#include "shell/base/showeditform.h"

class QMenu;
class QMenuBar;
class QVBoxLayout;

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
