#pragma once
// "Aggregeren van de data": the choice of the aggregation variable and of
// the statistics per variable; the aggregated data set becomes the data set
// of the Zorovuze mode.
#include <QDialog>

#include <cstdint>
#include <memory>
#include <vector>

#include "datasheet/aggregatie.h"
#include "platform/drawgrid.h"

class QComboBox;
class QLabel;
class QPushButton;
class Tppnform;
class tsetup;
class tvariabele;

// The grid of check boxes; a press reports its cell before the grid moves.
class Taggregatieraster : public TDrawGrid {
public:
    using TDrawGrid::TDrawGrid;
    std::function<void(int col, int row)> OnMuisNeer;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class Taggregateform : public QDialog {
public:
    explicit Taggregateform(QWidget* ouder = nullptr);

    Taggregatieraster* DrawGrid1;
    QComboBox* ComboBox1;  // "Aggregatie variabele"
    QLabel* Label1;
    QPushButton* Button1;  // "Splitsen"
    QPushButton* HelpBtn;
    QPushButton* CancelBtn;
    QPushButton* OKBtn;

    // Set by the caller before prepareform.
    std::vector<tvariabele*> kandidaten;
    std::vector<int32_t> aggregatie;  // the chosen statistics of each candidate
    tvariabele* aggregatievariabele = nullptr;
    Tppnform* blad = nullptr;  // for the split dialog

    void prepareform();
    // A press in the grid: a statistic of one variable, or of all on the header.
    void DrawGrid1MouseDown(int col, int row);
    void ComboBox1Change();
    void Button1Click();
    // The choices for `aggregeer`.
    std::vector<taggregatiekeuze> keuzes() const;

private:
    void DrawGrid1DrawCell(int col, int row, const QRect& rect, unsigned state, QPainter& p);
};

// "Aggregatie" of the Opties menu.
void aggregatie1Click(Tppnform& blad);
