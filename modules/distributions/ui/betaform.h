#pragma once
// "Onderscheidingsvermogen": the power of the binomial test. The pupil sets
// n, p0, the level, the side and p1; the upper chart shows the null and the
// alternative distribution with the critical region coloured, the lower
// chart the power curve with the marker at p1, which the pupil drags.
// Every change redraws at once; input out of range is not taken, and is
// named on the red banner while the charts and labels stand empty.
#include <QImage>

#include "core/assen.h"
#include "modules/distributions/onderscheiding.h"
#include "platform/canvas.h"
#include "modules/distributions/ui/tweebinvenster.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSplitter;
class QToolButton;
class TRVSpinEdit;
class tfaltknop;
class tgrafiekvlak;
class tniveaukeuze;

class Tbetaform : public Ttweebinvenster {
public:
    explicit Tbetaform(QWidget* parent = nullptr);
    ~Tbetaform() override;

    // Draws both charts and sets the power label; while a field does not
    // read, shows its refusal over blank charts and empty labels instead.
    void tekentweebin() override;
    // The refusal of the first field that does not read; empty when all do.
    std::string weigering() const;
    const tonderscheiding& model() const { return m_; }
    const tonderscheidingbeeld& beeld() const { return beeld_; }
    const QImage& bovenbeeld() const { return bovenbeeld_; }
    const QImage& onderbeeld() const { return onderbeeld_; }
    static constexpr int helpid = 1250;

    QLineEdit* Edit1 = nullptr;      // p0
    tniveaukeuze* ComboBox2 = nullptr;
    QButtonGroup* toetsgroep = nullptr;  // "Linkszijdig", "Rechtszijdig", "Tweezijdig"
    TRVSpinEdit* LMDSpinEdit1 = nullptr; // n
    QLabel* Label5 = nullptr;        // the critical region
    QLineEdit* Edit2 = nullptr;      // p1
    QLabel* Label10 = nullptr;       // the power
    QSplitter* Splitter1 = nullptr;
    tgrafiekvlak* PaintBox1 = nullptr;
    tgrafiekvlak* PaintBox2 = nullptr;
    tfaltknop* faltbutton = nullptr;

private:
    void maakbediening(QWidget* paneel, QHBoxLayout* rij) override;
    void Edit1Change();
    void ComboBox2Change();
    void LMDSpinEdit1Change();
    void RadioButton1Click();
    void Edit2Change();
    void sleepp1(int kolom);

    tonderscheiding m_;
    tonderscheidingbeeld beeld_;
    TBitmap boven_, onder_;
    t_assen bassen_, oassen_;
    QImage bovenbeeld_, onderbeeld_;
};
