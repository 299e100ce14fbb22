#pragma once
// A window whose pictures follow its size: it draws them again each time it
// is shown and each time it is resized.
#include <QResizeEvent>
#include <QShowEvent>

template <class Basis>
class Thertekenvenster : public Basis {
public:
    using Basis::Basis;

protected:
    // Draws the window's pictures for its present size.
    virtual void hertekenen() = 0;

    void resizeEvent(QResizeEvent* e) override
    {
        Basis::resizeEvent(e);
        hertekenen();
    }
    void showEvent(QShowEvent* e) override
    {
        Basis::showEvent(e);
        hertekenen();
    }
};
