#pragma once
// "Test met twee alternatieven": p = p0 against p = p1 with a boundary on
// k. The chart shows both distributions with the wrong decisions coloured,
// the boundary the pupil drags and the decision strip under the axis; the
// table beside the controls gives the probabilities of the two kinds of
// error. Every change redraws at once; a drawing that cannot be made puts
// "Het tekenen is niet gelukt" on the red banner over the chart.
#include <QImage>

#include "core/assen.h"
#include "modules/distributions/alternatieven.h"
#include "platform/canvas.h"
#include "modules/distributions/ui/tweebinvenster.h"

class QCheckBox;
class QLabel;
class QToolButton;
class TRVSpinEdit;
class tfaltknop;
class tgrafiekvlak;
class tnumberedit;

class Talternativform : public Ttweebinvenster {
public:
    explicit Talternativform(QWidget* parent = nullptr);
    ~Talternativform() override;

    // Validates, recomputes and draws the chart, and has the table repainted.
    void tekentweebin() override;
    const talternatief& model() const { return m_; }
    const talternatiefbeeld& beeld() const { return beeld_; }
    const QImage& grafiekbeeld() const { return beeldplaatje_; }
    static constexpr int helpid = 1650;
    static constexpr int kolombreedte[3] = {88, 122, 111};
    static constexpr int rijhoogte[3] = {27, 37, 38};

    tnumberedit* tnumberedit1 = nullptr;  // p0
    tnumberedit* tnumberedit2 = nullptr;  // p1
    TRVSpinEdit* SpinEdit2 = nullptr;     // n
    TRVSpinEdit* SpinEdit1 = nullptr;     // the boundary
    QCheckBox* CheckBox1 = nullptr;       // "Grens"
    QCheckBox* CheckBox2 = nullptr;       // "Fouten"
    QCheckBox* CheckBox3 = nullptr;       // "Beslissingsgebied"
    QCheckBox* CheckBox4 = nullptr;       // "Foutentabel"
    tgrafiekvlak* DrawGrid1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    tfaltknop* faltbutton = nullptr;

private:
    void maakbediening(QWidget* paneel, QHBoxLayout* rij) override;
    void SpinEdit1Change();
    void SpinEdit1Verlaten();
    void tnumbereditChange();
    void SpinEdit2Change();
    void CheckBox1Click();
    void sleepgrens(int kolom);
    void tekentabel(QPainter& p);

    talternatief m_;
    talternatiefbeeld beeld_;
    TBitmap plaatje_;
    t_assen assen_;
    QImage beeldplaatje_;
    bool bezig_ = false;  // while the window writes into its own fields
    bool getekend_ = false;  // the chart and the table show the values in force
};
