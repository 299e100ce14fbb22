#pragma once
// "Cournot-duopolie": the price line, the reaction diagram in which both
// productions are dragged, the signs of a small change of each firm's own
// production, the Nash equilibrium and its worked solution. Nothing is
// saved: every opening starts from the defaults.
#include "modules/games/cournot/cournot.h"
#include "modules/games/ui/spelvenster.h"
#include "platform/canvas.h"

class QLabel;
class QSpinBox;
class QSplitter;
class tgrafiekvlak;
class tuitwerkingview;

class TcournotForm : public Tspelvenster {
public:
    explicit TcournotForm(QWidget* ouder = nullptr);

    void prepareform();
    void tekenen() override; // the reaction diagram
    void tekenaanbod(); // the price picture, then the worked solution
    void maaklabels();
    void bewerkenuitwerking();
    void var1Change();
    void SpeedButton1Click() override;

    // The mouse on the reaction diagram (1) and on the price picture (2).
    void muisneer(int vlak, QPoint p);
    void muisbeweeg(int vlak, QPoint p);
    void muisop();

    tcournot model;
    TBitmap diagrambitmap, prijsbitmap;

    QSpinBox* var1 = nullptr;
    QSpinBox* var2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSplitter* splitter = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    tuitwerkingview* RichView1 = nullptr;

protected:
    void hertekenen() override;

private:
    void maakbediening();
    void verbind();
    int sleepdiagram_ = cournotsleep::niets;
    int sleepprijs_ = cournotsleep::niets;
    bool klaar_ = false;
};
