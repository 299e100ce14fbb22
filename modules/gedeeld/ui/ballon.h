#pragma once
// The info balloon of the module windows: a small frameless window that
// shows a text of one or more lines at a point of the screen, or beside a
// control, until it is clicked. A window may hold several and show them at
// once; each closes on its own click.
#include <QFont>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <string>

class tballon : public QWidget {
public:
    // Owned by (and shown above) the window `eigenaar`; hidden until shown.
    explicit tballon(QWidget* eigenaar);

    // A red border, else a thin dark one. On at creation.
    void zetrodekader(bool aan);
    bool rodekader() const { return rodekader_; }
    // Bold Arial of 15 pixels at creation.
    void zetlettertype(const QFont& font);

    // Shows the text with the balloon's top-left corner just below and to
    // the right of the screen point, moved back inside the screen where it
    // would stick out. Lines break at "\n" and "\r\n"; a line wider than
    // half the screen wraps at its blanks. A balloon already shown moves
    // and takes the new text.
    void toon(const QPoint& schermpunt, const std::string& tekst);
    // The same at the middle of the lower edge of the control.
    void toonbij(const QWidget* control, const std::string& tekst);
    bool getoond() const { return isVisible(); }
    // Closes it without a click; OnSluit is not called.
    void verberg();

    std::string tekst() const { return tekst_; }

    // After the balloon closed by a click.
    std::function<void()> OnSluit;

    // Space between the border and the text, in pixels.
    static constexpr int marge = 10;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void pasaan(const QPoint& schermpunt);

    std::string tekst_;
    QString regels_;
    bool rodekader_ = true;
};
