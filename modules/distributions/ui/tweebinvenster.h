#pragma once
// The frame of the power and two-alternatives windows: the title panel, the
// assignment button shown only under an assignment, the picture output,
// and the charts drawn as the window first shows, at the size its layout
// then gives them.
#include "modules/distributions/ui/titelpaneel.h"
#include "shell/base/showeditform.h"

class Ttweebinvenster : public TshoweditForm, public ttitelpaneel {
public:
    explicit Ttweebinvenster(QWidget* parent) : TshoweditForm(parent) {}

    void prepareform();
    virtual void tekentweebin() = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void BitBtn4Click();  // picture output of the client area

    bool getoond_ = false;
};
