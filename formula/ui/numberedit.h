#pragma once
// A one-line edit for a number that also takes a short formula (1/6, p/2,
// sqrt(2)), with a small spin button at its edge. Every change of the text is
// validated: `value` follows the text, `correct` says whether it could, and
// the box is white when it could and red when it could not. A key the box
// refuses is said once a visit (the next ones beep), and Enter on a red box
// says why it is red rather than pressing the window's default button.
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <string>

#include "core/base/ext80.h"

// The two arrow halves of a spin button; pressing one steps once and then
// repeats while it is held.
class tspinknop : public QWidget {
public:
    explicit tspinknop(QWidget* parent = nullptr);

    std::function<void()> opklik;
    std::function<void()> neerklik;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void klik();
    QTimer herhaal_;
    int ingedrukt_ = 0; // 1 upper half, -1 lower half, 0 none
};

class tnumberedit : public QLineEdit {
public:
    explicit tnumberedit(QWidget* parent = nullptr);

    ext value = 0;         // what the text stands for (1e100 after a formula that failed)
    bool correct = false;  // the last validation succeeded
    ext Increment = 0;     // spin step; 0 takes the step from the caret
    bool kans = false;     // probability mode: fixed steps that slow down near 0 and 1
    bool EditorEnabled = true; // the user may type into the box
    bool AutoSelect = true;    // entering the box selects its text
    bool automatic = false;    // while set, text changes are not validated
    std::function<void()> OnChange; // after each validation caused by a change, and each spin step

    bool tospin() const { return tospin_; }
    void settospin(bool b);
    bool kanleeg() const { return kanleeg_; }
    void SetKanleeg(bool b);

    void zetwaarde(ext x);
    void zettekst(const std::string& tekst);
    void controleer();
    // Display text of a value with at most n decimals (n < 0: 7).
    static std::string formatteer(int n, ext x);

    virtual void UpClick();
    virtual void DownClick();
    // The key filter: may replace the key ("," and "." by the decimal
    // separator, "P" by "p").
    virtual bool IsValidChar(QChar& key);

    std::string tekst() const;
    // Why the text is not acceptable; empty while `correct`.
    const std::string& foutmelding() const { return melding_; }
    tspinknop* spinknop() const { return spin_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void wijzig();
    // One step of the spin buttons, as both arrows and keys take it.
    void stap(bool omhoog);
    void stapkans(bool omhoog);
    void stapgewoon(bool omhoog);
    ext geefstap();
    void zetkleur();
    void pashoogteaan();
    void plaatsspin();
    void zettekststil(const std::string& tekst);

    tspinknop* spin_;
    bool tospin_ = true;
    bool kanleeg_ = false;
    bool stapvancursor_ = true;
    int cursoroffset_ = 0;
    bool rood_ = false;
    std::string melding_;
    bool weigeringgemeld_ = false; // a refused key was explained since the box was entered
};
