#pragma once
// A live answer widget of a question page as the answer check sees it.
#include <QPointer>
#include <QWidget>

#include "shell/opdracht/antwoordcontrol.h"

class twidgetcontrol : public tantwoordcontrol {
public:
    twidgetcontrol(QWidget* w, tcontrolsoort soort, std::string hint)
        : widget_(w), soort_(soort), hint_(std::move(hint))
    {
    }
    tcontrolsoort soort() const override { return soort_; }
    std::string tekst() const override;
    std::string hint() const override { return hint_; }
    int itemindex() const override;
    std::string caption() const override;
    QWidget* widget() const { return widget_; }

private:
    QPointer<QWidget> widget_;
    tcontrolsoort soort_;
    std::string hint_;
};
