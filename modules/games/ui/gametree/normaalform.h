#pragma once
// "NormalForm": the strategic form of the current game tree beside the
// editor. Best replies are underlined and pure equilibria lit; equal and
// dominated strategies can be hidden or greyed; a chosen cell shows its
// profile on the tree. A tool window that stays on top of the editor.
#include <QDialog>

#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QToolButton;
class TDrawGrid;
class tgamesboom;
class tnormaalvorm;
class ttabel;

class TNormalForm : public QDialog {
public:
    explicit TNormalForm(QWidget* ouder = nullptr);
    ~TNormalForm() override;

    // Computes the strategic form of `b`; OverflowError (with a Dutch
    // message) when it is too large or has too many players.
    void prepareform(tgamesboom& b);
    // At the left edge with its bottom on the bottom of the screen.
    void plaatsonderaan();

    void RadioGroup1Click(int modus);
    void BitBtn3Click(); // autofit
    // 0 printer, 1 text file, 2 clipboard, 3 word processor.
    bool maaktabel(int bestemming);
    void BitBtn1Click(); // "Uitvoer"
    void Button1Click(); // "Explain mixed strategy"
    void celgekozen(int kolom, int rij);

    // Tell the editor: the window closed / a cell was chosen.
    std::function<void()> OnGesloten;
    std::function<void()> OnCelGekozen;

    tnormaalvorm* model() const { return model_.get(); }

    QToolButton* BitBtn3 = nullptr;
    QToolButton* wordbutton = nullptr;
    QToolButton* BitBtn1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QButtonGroup* modi = nullptr;
    QRadioButton* items[4] = {};
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void tekencel(int kolom, int rij, const QRect& r, QPainter& p);
    int breedtepayoff(int32_t profiel) const;
    std::unique_ptr<tnormaalvorm> model_;
    tgamesboom* boom_ = nullptr;
};
