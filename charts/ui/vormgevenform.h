#pragma once
// "Vormgeven": the format dialog of a chart. On top the chart-wide boxes
// "3D", "Kleur elk" and "Gegevenslabel"; below them the pages "Grafiektype"
// (the series and their kind), "Opmaak Grafiek" (one series), "Assen",
// "Titels", "Legenda", "Paneel", "Wanden" and "3D". Every change goes into
// the chart model at once, and the caller's handler redraws the chart.
#include <array>
#include <functional>

#include <QDialog>

#include "charts/grafiekmodel.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class TFormTeeAxis;
class TFormTeeSeries;
class TFormTeeTitle;
class TFormTeeLegend;
class TFormTeePanel;
class TFormTeeWall;
class TFormTee3D;

class TChartEditForm : public QDialog {
public:
    TChartEditForm(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    ~TChartEditForm() override;

    int HelpContext = 320;

    QCheckBox* CheckBox1;  // "3D"
    QCheckBox* CheckBox2;  // "Kleur elk"
    QCheckBox* CheckBox3;  // "Gegevenslabel"
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QTabWidget* SubPage;
    // "Grafiektype"
    QListWidget* LBSeries;
    QPushButton* BMoveUp;
    QPushButton* BMoveDown;
    std::array<QToolButton*, aantalgrafieksoorten> ChartGalleryPanel1{};  // bar, pie, line, horizontal bar

    // The pages, made when first opened.
    TFormTeeSeries* opmaak = nullptr;
    TFormTeeAxis* assen = nullptr;
    TFormTeeTitle* titels = nullptr;
    TFormTeeLegend* legenda = nullptr;
    TFormTeePanel* paneel = nullptr;
    TFormTeeWall* wanden = nullptr;
    TFormTee3D* driedee = nullptr;

    enum tpagina { TabSeriesList, TabSeries, TabAxis, TabTitle, TabLegend, TabPanel, TabWalls, Tab3D };

    // The series selected in the list, -1 for none.
    int gekozenreeks() const;
    void kiesreeks(int r);
    // The gallery: the selected series becomes this kind.
    void kiessoort(tgrafieksoort soort);
    // "Opmaak Grafiek" for the series (double-click on the list).
    void openopmaak(int r);
    void verplaats(int richting);
    void openpagina(int pagina);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void vullijst();
    void LBSeriesClick();
    void zetvinkjes();
    void gewijzigd();

    tgrafiek& g_;
    std::function<void()> bijwijziging_;
    bool vullen_ = false;
};
