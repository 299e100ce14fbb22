#pragma once
// The time-series window: the series of a value variable against a time
// variable with its moving average and its additive and multiplicative
// seasonal patterns, on three pages: the variables and patterns, the chart
// and the table.
#include <optional>
#include <string>

#include "analyses/tijdreeks.h"
#include "platform/canvas.h"
#include "shell/base/showeditform.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TRVSpinEdit;
class QTabWidget;
class QTableWidget;
class tgrafiekvlak;
class tsetup;
class tvariabele;

inline constexpr int tijdhelpcontext = 1620;

class Ttijdform : public TshoweditForm {
public:
    explicit Ttijdform(QWidget* ouder = nullptr);

    tsetup* setup = nullptr;
    tvariabele* tijdvariabele = nullptr;
    tvariabele* verticalevariabele = nullptr;
    ttijdreeks reeks;

    QTabWidget* TabSet1;  // "Variabelen", "Grafiek", "Tabel"
    QLabel* Tijdnaam;
    QLabel* Tijdcommentaar;
    QPushButton* Button1;  // chooses the time variable
    QLabel* Rodenoot;      // the times must all differ
    QLabel* Waardenaam;
    QLabel* Waardecommentaar;
    QPushButton* Button4;  // chooses the value variable
    TRVSpinEdit* SpinEdit1;  // "Periode", used as typed
    QCheckBox* CheckBox1;  // "Additieve model"
    QCheckBox* CheckBox2;  // "Multiplicatieve model"
    QCheckBox* CheckBox3;  // "Voortschrijdend gemiddelde"
    QLabel* Teweinig;      // "Te weinig gegevens"
    QLabel* Label2;        // "Het seizoenpatroon" over the additive table
    QLabel* Label3;        // ... over the multiplicative table
    QTableWidget* DrawGrid2;  // additive pattern
    QTableWidget* DrawGrid3;  // multiplicative pattern
    tgrafiekvlak* PaintBox1;
    QTableWidget* DrawGrid1;  // the data table
    QPushButton* editorbutton;
    QPushButton* BitBtn4;  // "&Uitvoer.."
    QPushButton* HelpBtn;
    QPushButton* BitBtn1;  // "&Sluiten"

    void prepform();
    // Everything again from the two variables, the period and the boxes.
    void preparevariabelen();
    ttijdopties opties() const;
    bool drawtijd();
    // Why the typed period is refused, or empty; while it is, the window
    // shows nothing of a period before.
    const std::string& periodefout() const { return periodefout_; }
    TBitmap& plaatje() { return plaatje_; }
    void BitBtn4Click();

private:
    void kiesvariabele(bool tijd);
    void vultabellen();
    // When the period box is left: a refused period is said once for each text.
    void periodegelezen();
    std::string periodefout_;
    std::optional<std::string> periodegemeld_;
    TBitmap plaatje_;
    bool bezig_ = false;
};
