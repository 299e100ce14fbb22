#pragma once
// "Printen Kansboom": prints a regular tree (a print copy) or a free tree
// as a handout, on a whole or half page, with or without its texts and the
// numbers in the boxes. Both tree windows open it.
#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class tboom;
class tfreeboom;

inline constexpr int printkanshelpcontext = 1025;

class Tprintkansform : public QDialog {
public:
    explicit Tprintkansform(QWidget* ouder = nullptr);

    // One of the two is set by the window that opens the dialog; `huidig`
    // is the window's own tree, from which the copy takes its step word.
    tboom* kansboom = nullptr;
    const tboom* huidigeboomvenster = nullptr;
    tfreeboom* vrijeboomdoc = nullptr;

    QRadioButton* helepagina;
    QRadioButton* halvepagina;
    QCheckBox* CheckBox1; // "Print getallen in de hokjes"
    QCheckBox* CheckBox2; // "Print tekst in de handout"
    QPushButton* fontknop;
    QPushButton* instelknop;
    QPushButton* helpknop;
    QPushButton* annuleerknop;
    QPushButton* printknop;

    // "Print": through the print gate; false when refused or cancelled.
    bool printen();
};
