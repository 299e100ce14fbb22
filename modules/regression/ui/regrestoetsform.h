#pragma once
// "Toetsen": the inference of the scatter-plot window's whole-data-set fit
// of one model: parameters, analysis of variance, the prediction at a
// chosen X with its intervals, and the residuals. What it shows comes from
// `tregressietoetsen`; this window lays it out and sends its text output.
#include <QDialog>

#include <string>

#include "modules/regression/regressietoetsen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTabWidget;
class TDrawGrid;

class Tregrestoetsform : public QDialog {
public:
    explicit Tregrestoetsform(QWidget* ouder = nullptr);
    ~Tregrestoetsform() override;

    // Set by the scatter window before `prepareform`.
    tregressietoetsen toetsen;
    std::string niveautekst = "0.95";  // the scatter window's band level

    void prepareform();
    void toonvoorspelling();
    void Edit1Change();
    void ComboBox1Change();
    // The text output through the output form, or straight to Word.
    void BitBtn4Click(bool naarword);

    QLabel* Label1 = nullptr;  // title with its raised part
    QLabel* Label3 = nullptr;  // equation with its raised part
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Uitvoer"
    QPushButton* BitBtn1 = nullptr;  // close
    QPushButton* BitBtn2 = nullptr;  // "Word"
    QTabWidget* PageControl1 = nullptr;
    TDrawGrid* DrawGrid1 = nullptr;  // parameters
    TDrawGrid* DrawGrid2 = nullptr;  // analysis of variance
    QLabel* Label5 = nullptr;        // "Waarde voor X"
    QLineEdit* Edit1 = nullptr;      // x0
    QComboBox* ComboBox1 = nullptr;  // level
    QLabel* Label7 = nullptr;        // "Voorspelling voor Y"
    QLabel* Label8 = nullptr;        // the predicted value
    TDrawGrid* DrawGrid3 = nullptr;  // confidence interval
    TDrawGrid* DrawGrid4 = nullptr;  // prediction interval
    TDrawGrid* DrawGrid5 = nullptr;  // residuals
    QGroupBox* GroupBox1 = nullptr;  // "Residuen"
    QLabel* Label9 = nullptr;        // skewness
    QLabel* Label10 = nullptr;       // kurtosis

private:
    void pasbreedtesaan();
    bool bezig_ = false;
};
