#pragma once
// The reaction-time window "Reactiesnelheid" (module 5005): after a random
// wait a growing disc to be answered with the space bar, or a small button
// to be clicked. The scores and their data set are the plain model of
// modules/generators/reactie.h; the times come from the stopwatch.
#include <memory>
#include <vector>

#include "modules/gedeeld/ui/venstertimers.h"
#include "modules/generators/reactie.h"
#include "modules/generators/stopwatch.h"
#include "modules/generators/ui/meetvenster.h"
#include "shell/base/modulestart.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class TDrawGrid;
class tsetup;

inline constexpr int reactiehelpcontext = 1400;

using treactietimers = tmeettimers;

class TreactieForm : public Tmeetvenster {
public:
    explicit TreactieForm(QWidget* ouder = nullptr, treactietimers timers = {});

    void startsimuleren();
    void startvolgendeworp();
    void Timer1Timer();
    void toonstraal();
    void afrondenworp();
    void stopsimuleren();
    // The space bar; false when the key is not the window's.
    bool spatie();
    void BitBtn1Click();
    void Panel2Click(const QPoint& p);
    void BitBtn4Click();
    void BitBtn3Click();
    void SpeedButton1Click();
    void SpeedButton4Click();
    void CheckBoxClick();

    std::unique_ptr<tsetup> vertaalexperiment() const;
    void bewaarexperiment();

    // The drawing area, for the stage's painter.
    void tekenpaintbox(QPainter& p) const;

    // State the tests read.
    std::vector<treactiescore> scores;
    treactiestatistiek stat;
    bool muisproef = false;
    bool wachten = false;
    bool getoond = false;
    bool bezig = false;
    int32_t tikken = 0, wachttikken = 0;
    int32_t straal = 8, middenx = 0, middeny = 0;
    int64_t moment = 0;

    QLabel* titel = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Panel1 = nullptr;
    QPushButton* OKbtn = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QWidget* Panel2 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QToolButton* bitbtn1 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton4 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void schikstage();
    void waarschuw();
};

void startreactie(const tmodulestart& module);
