#pragma once
// The stem-and-leaf window: the displays of one variable of the current
// data set, per group or back to back, in a scroll box, with output to the
// printer, a file, the clipboard or Word. The displays are the model of
// charts/steelblad.h; this window places and paints them.
#include "charts/steelblad.h"
#include "charts/ui/grafiekvlak.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QPushButton;
class QScrollArea;
class QWidget;
class tgrafiekvlak;

inline constexpr int steelbladhelpcontext = 1580;

class Tsteelbladform : public TshoweditForm, public tgrafiekknoppen {
public:
    explicit Tsteelbladform(QWidget* parent = nullptr);
    ~Tsteelbladform() override;

    // The displays of the current data set; the caller sets the variable,
    // then calls maakuitvoer and prepareform.
    tsteelbladmodel model;

    void maakuitvoer();
    void prepareform();
    // Measures the tables and sizes the paint box to them.
    void naarcanvas();
    // One print job of every table, a new page where one does not fit.
    void printtabellen();
    const tsteelbladplaatsing& plaatsing() const { return plaats_; }

    QScrollArea* ScrollBox1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button5 = nullptr;   // "Splitsen"
    QCheckBox* CheckBox1 = nullptr;   // "Dubbelblad"

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Button1Click();
    void Button5Click();
    void BitBtn4Click();
    void naarword();

    tsteelbladplaatsing plaats_;
};
