#pragma once
// The paint box of a chart window: it paints what its window draws and
// hands the mouse and its size changes to it.
#include <QWidget>

#include <functional>

class QAbstractButton;
class QAction;
class QMouseEvent;
class QPainter;
class QPushButton;
class QVBoxLayout;
class TBitmap;
class TCanvas;

// A button of a chart window's button panel, added to its column.
QPushButton* grafiekknop(QWidget* ouder, QVBoxLayout* kolom, const char* tekst);

// The buttons every chart window's panel starts with, in their order: the
// assignment, help, close, output, Word and variable buttons. The windows
// hold them under these names.
struct tgrafiekknoppen {
    QPushButton* editorbutton = nullptr;
    QPushButton* helpbtn = nullptr;
    QPushButton* okbtn = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Uitvoer"
    QPushButton* BitBtn2 = nullptr;  // "Word"
    QPushButton* Button1 = nullptr;  // "Variabele"
};
void maakgrafiekknoppen(tgrafiekknoppen& k, QWidget* paneel, QVBoxLayout* kolom, const char* sluittekst);
// The button panel of `venster`, `breedte` wide, with those buttons on top;
// its column, for the window's own buttons below them.
QVBoxLayout* maakgrafiekpaneel(tgrafiekknoppen& k, QWidget* venster, QWidget*& paneel, int breedte,
                               const char* sluittekst);
// The close and help buttons of `venster`, and `variabele` on its variable button.
void koppelgrafiekknoppen(QWidget* venster, const tgrafiekknoppen& k, int helpcontext,
                          const std::function<void()>& variabele);
// The window's picture drawn by `teken` into `klad`, sized to the paint box
// `vlak`, on the default font; false when drawing failed.
bool tekenopvlakmaat(TBitmap& klad, const QWidget& vlak,
                     const std::function<void(TCanvas& c, int breedte, int hoogte)>& teken);
// `doe` on a panel button and on its menu item.
void koppelknopenitem(QObject* eigenaar, QAbstractButton* knop, QAction* item, const std::function<void()>& doe);

class tgrafiekvlak : public QWidget {
public:
    explicit tgrafiekvlak(QWidget* ouder = nullptr);

    std::function<void(QPainter& painter)> OnPaint;
    std::function<void(QMouseEvent* e)> OnMouseDown;
    std::function<void(QMouseEvent* e)> OnMouseMove;
    std::function<void(QMouseEvent* e)> OnMouseUp;
    std::function<void(QMouseEvent* e)> OnDblClick;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
