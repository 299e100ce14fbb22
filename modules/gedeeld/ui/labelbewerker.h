#pragma once
// The in-place editors of the diagram windows: one line edit that opens on a
// label of the drawing (Enter applies, Escape hides it unchanged), and the
// line a dragged node follows, painted over the drawing.
#include <QLineEdit>
#include <QPoint>

#include <functional>
#include <string>

class QPainter;

class tlabelbewerker : public QLineEdit {
public:
    // A child of the paint area, hidden until a label is clicked.
    explicit tlabelbewerker(QWidget* vlak);

    // Gets the typed text; false keeps the editor open (the text is refused).
    std::function<bool(const std::string& tekst)> OnToepassen;
    // Leaving the editor applies its text as Enter does.
    bool toepassenbijverlaten = false;

    // Opens on (x, y) of the paint area with `tekst`, `breedte` wide; focused.
    void open(int x, int y, int breedte, const std::string& tekst);
    // Applies the text when open; true when the editor is closed afterwards.
    bool pastoe();
    // Hides the editor, its text discarded.
    void sluit();
    bool isopen() const { return isVisible() || open_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool open_ = false;   // shown, also while the window itself is not yet visible
    bool bezig_ = false;  // applying: the focus leaving then is not a second apply
};

// The rubber-band line from a dragged node to the mouse.
struct tsleeplijn {
    bool actief = false;
    QPoint van, naar;

    void begin(QPoint start, QPoint einde)
    {
        actief = true;
        van = start;
        naar = einde;
    }
    void stop() { actief = false; }
    // Over the finished drawing, so nothing has to be erased by hand.
    void teken(QPainter& p) const;
};
