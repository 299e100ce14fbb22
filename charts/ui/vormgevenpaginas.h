#pragma once
// The pages of the format dialog other than "Grafiektype" and "Assen": one
// series ("Opmaak Grafiek"), the title and foot texts, the legend, the
// panel, the walls and the 3-D view. Each writes into the chart model and
// calls its handler after every change.
#include <functional>

#include <QWidget>

#include "charts/grafiekmodel.h"
#include "charts/ui/vormgevenwaarde.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TRVSpinEdit;

// A colour chosen in the colour dialog, or `oud` on "Annuleren".
TColor kiesgrafiekkleur(QWidget* ouder, TColor oud);

class tvormgevenpagina : public QWidget {
public:
    // The page named `naam`, its controls in `vorm_`.
    tvormgevenpagina(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder, const char* naam);
    // Shows the model's state again (after a change elsewhere).
    virtual void vul() = 0;

protected:
    void gewijzigd();
    template <typename W, typename Signaal, typename Zet>
    void koppel(W* w, Signaal signaal, Zet zet)
    {
        koppelwaarde(this, vullen_, w, signaal, zet, [this] { gewijzigd(); });
    }
    // The colour button of `kleur`: the colour dialog, the page shown again.
    void koppelkleur(QPushButton* knop, TColor& kleur);
    tgrafiek& g_;
    QFormLayout* vorm_ = nullptr;
    bool vullen_ = false;

private:
    std::function<void()> bijwijziging_;
};

class TFormTeeSeries : public tvormgevenpagina {
public:
    TFormTeeSeries(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    int reeks = -1;
    void toonreeks(int r);
    void vul() override;

    QLabel* Naam;
    QLineEdit* Titel;
    QPushButton* Kleur;
    QCheckBox* KleurElk;
    QCheckBox* Zichtbaar;
    QCheckBox* Merken;
    QComboBox* Merkstijl;
    QCheckBox* Rond;

private:
    tgrafiekreeks* r();
};

class TFormTeeTitle : public tvormgevenpagina {
public:
    TFormTeeTitle(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    void vul() override;
    QComboBox* Welke;  // "Titel", "Voettekst"
    QPlainTextEdit* Tekst;
    QCheckBox* Zichtbaar;
    QPushButton* Lettertype;

private:
    tgrafiektekst& t();
};

class TFormTeeLegend : public tvormgevenpagina {
public:
    TFormTeeLegend(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    void vul() override;
    QCheckBox* Zichtbaar;
    QCheckBox* AlleenLabel;
    QComboBox* Plek;
    QPushButton* Kleur;
    QPushButton* Lettertype;
};

class TFormTeePanel : public tvormgevenpagina {
public:
    TFormTeePanel(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    void vul() override;
    QPushButton* Kleur;
};

class TFormTeeWall : public tvormgevenpagina {
public:
    TFormTeeWall(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    void vul() override;
    QCheckBox* Zichtbaar;
    QPushButton* Kleur;
};

class TFormTee3D : public tvormgevenpagina {
public:
    TFormTee3D(tgrafiek& g, std::function<void()> bijwijziging, QWidget* ouder = nullptr);
    void vul() override;
    QCheckBox* Driedee;
    TRVSpinEdit* Diepte;
};
