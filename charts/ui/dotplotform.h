#pragma once
// The dot plot window: the plot of one numeric variable of the current data
// set with its record grid, the view, dot, slider and box-plot controls,
// and picture output. The plot itself is the model of charts/dotplot.h;
// this window holds it, draws it into its picture and forwards the mouse.
#include <string>

#include "charts/dotplot.h"
#include "platform/canvas.h"
#include "charts/ui/grafiekvlak.h"
#include "shell/base/showeditform.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class TRVSpinEdit;
class QToolButton;
class QWidget;
class TDrawGrid;
class tgrafiekvlak;

inline constexpr int dotplothelpcontext = 370;

class Tdotplotform : public TshoweditForm, public tgrafiekknoppen {
public:
    explicit Tdotplotform(QWidget* parent = nullptr);
    ~Tdotplotform() override;

    // The plot on the current data set; callers set its variable, view and
    // title, then call maakuitvoer, prepform and prepareform.
    tdotplot model;

    void maakuitvoer();
    // The grid's name column as wide as the widest variable name.
    void prepform();
    // Sets up the controls for the data set and draws the plot.
    void prepareform(TColor kleur);
    // Sizes the picture to the paint box and draws; false when drawing failed.
    bool tekendotplot(TColor kleur);
    // Draws again without placing the dots again.
    void drawdotplot(TColor kleur);
    void schoneschuiven();
    // The picture as last drawn.
    const QImage& plaatje();

    // Controls, as the window's form names them.
    QMenuBar* menubalk = nullptr;
    QAction* Splitsen1 = nullptr;
    QAction* Titel1 = nullptr;
    QAction* Variabele1 = nullptr;
    QAction* Buttons1 = nullptr;
    QAction* Sluiten1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Verwijderschuif1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button5 = nullptr;   // "Splitsen"
    QPushButton* Button4 = nullptr;   // "Titel"
    QCheckBox* CheckBox4 = nullptr;   // dots visible
    TRVSpinEdit* LMDSpinEdit1 = nullptr;  // radius
    QCheckBox* CheckBox1 = nullptr;   // sliders visible
    QRadioButton* RadioButton1 = nullptr;  // "Aantallen"
    QRadioButton* RadioButton2 = nullptr;  // "Percentages"
    QCheckBox* CheckBox2 = nullptr;   // box plot visible
    QCheckBox* CheckBox3 = nullptr;   // "Uitschieters"
    QCheckBox* LMDCheckBox2 = nullptr;  // the median interval
    QToolButton* SpeedButton3 = nullptr;  // one plot per group
    QToolButton* SpeedButton2 = nullptr;  // one plot
    QGroupBox* GroupBox1 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;

private:
    void vernieuw();
    void tekenopnieuw();
    void Button1Click();
    void Button5Click();
    void Button4Click();
    void viewklik(int tag);
    void uitvoer(bool naarword);
    void muisdruk(QMouseEvent* e);
    void muisbeweging(QMouseEvent* e);

    TBitmap klad_;
};
