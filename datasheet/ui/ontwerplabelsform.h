#pragma once
// The labels dialog: the value labels of a categorical or integer variable,
// or the options of a multipoint variable, edited in a grid on a working
// copy of the variable's division.
#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class TListGrid;
class tindeling;
class tvariabele;

class Tontwerplabelsform : public QDialog {
public:
    explicit Tontwerplabelsform(QWidget* ouder = nullptr);
    ~Tontwerplabelsform() override;

    tvariabele* variabele = nullptr;      // only its type and name are read
    std::unique_ptr<tindeling> indeling;  // the working copy whose labels or options are edited

    TListGrid* ListGrid3;
    QPushButton* Verwijderknop;
    QPushButton* Invoegknop;
    QMenu* Bewerken;
    QAction* Labeltussenvoegen;
    QAction* Labelverwijderen;
    QAction* Labelssorteren;
    QAction* Kopieerlabels;
    QAction* Plakken;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void prepareform();
    bool multipunt() const;

    void done(int r) override;

private:
    void tekencel(int col, int row, const QRect& rect, QPainter& p);
    void sorteren();
    void plakken();
    bool gewijzigd_ = false;
};
