#pragma once
// "Discriminantanalyse": Fisher's linear discriminant function of two groups
// of records, formed by ranges of a grouping variable. The first page shows
// the weights of the chosen variables, the second every record's score in
// ascending order with the running counts of both groups.
#include <QAbstractTableModel>
#include <QDialog>

#include <string>
#include <vector>

#include "analyses/discriminant.h"
#include "analyses/grenzen.h"
#include "core/setup.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

// The score grid's cells, straight from the result.
class tdiscscoremodel : public QAbstractTableModel {
public:
    explicit tdiscscoremodel(QObject* ouder = nullptr) : QAbstractTableModel(ouder) {}
    const tdiscriminant* uitslag = nullptr;
    void ververs();
    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol) const override;
};

class Tdiscform : public QDialog {
public:
    explicit Tdiscform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;  // the current data set unless the opener sets one
    tvariabele* groepvariabele = nullptr;  // not owned
    std::vector<tvariabele*> variabelen;
    tgrenzen grenzen;
    tdiscriminant uitslag;

    QTabWidget* TabSet1 = nullptr;  // "Variabelen", "Scores individuen"
    QComboBox* ComboBox2 = nullptr;  // grouping variable
    QPushButton* Button2 = nullptr;  // "Keuze variabelen"
    QPlainTextEdit* Memo1 = nullptr; // weights
    QTableView* DrawGrid1 = nullptr; // scores
    tdiscscoremodel* scoremodel = nullptr;
    QPushButton* BitBtn4 = nullptr;  // output
    QPushButton* HelpBtn = nullptr;
    QPushButton* BitBtn1 = nullptr;  // close

    // The grouping variables to choose from (numeric, two values).
    void vulkandidaten(const tkeuzelijst& kandidaten);
    bool berekend() const { return uitslag.berekend; }
    // Shows the choices and computes once both are made.
    void herbereken();
    void ComboBox2Change(int index);
    // The shared many-variable picker; recomputes on OK.
    void Button2Click();
    void BitBtn4Click();
    std::vector<std::string> uitvoerregels() const;
};
