#pragma once
// The runner's tool bar: "Start", "Onderbreken", "Doorgaan", the speed group
// "Stap", "Normaal", "Snel" and "Stop", each a picture with its hint. Bound
// to a runner, it forwards the clicks, sees every key of its window before
// the focused control (as the runner's key table needs) and its window's
// activation, and shows the runner's button state.
#include <QWidget>

#include <memory>

class QButtonGroup;
class QWindow;
class QToolButton;
class tloper;
struct tloperknoppen;

class tloperbalk : public QWidget {
    Q_OBJECT
public:
    explicit tloperbalk(QWidget* parent = nullptr);
    ~tloperbalk() override;

    // With `volgknoppen` false the bar forwards clicks, keys and activation
    // but does not follow the runner's buttons: a window with two bars on
    // one runner sets the runner's `bijknoppen` itself and shows the state
    // with `toon` on the bar of its page.
    void koppel(tloper& loper, bool volgknoppen = true);
    void toon(const tloperknoppen& knoppen);
    // The hint is the button's only text.
    static void zethint(QToolButton* knop, const QString& hint);

    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* doorgaanbutton;
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* Stopbutton;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    tloper* loper() const;
    void focusvenster(QWindow* w);

    QButtonGroup* snelheden_;
    tloper* loper_ = nullptr;
    std::weak_ptr<void> levend_;
    bool volgt_ = false;
    bool filtert_ = false;
    bool volgtfocus_ = false;
    // Another window of this program had the focus since this one had it
    // (so at first the window that opened it).
    bool andervenster_ = true;
};
