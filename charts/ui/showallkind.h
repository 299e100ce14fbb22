#pragma once
// A chart or table window that a show-all container can dock: it tells the
// container once that it closed, whichever way it closes.
#include <QPointer>

#include <functional>

#include "shell/base/showeditform.h"

class Tshowallkind : public TshoweditForm {
public:
    using TshoweditForm::TshoweditForm;

    QPointer<QWidget> dockpaneel;       // the container's panel while docked
    std::function<void()> bijsluiten;  // tells the container the window closed

protected:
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
