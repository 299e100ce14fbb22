#pragma once
// The frame the hypothesis-test, power and two-alternatives windows share:
// the title panel with its tool bar, the window's font and layout, the
// wiring of the tool bar and the silencing of the children at the close.
#include <QString>

#include <functional>

class QLabel;
class QObject;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TshoweditForm;

// The title panel: the title in bold on the left, and on the right the tool
// bar with the assignment, output ("Uitvoer"), help and close ("Verlaten")
// buttons. The windows hold these under the names below.
struct ttitelpaneel {
    QWidget* titelpanel = nullptr;
    QLabel* titellabel = nullptr;
    QWidget* ToolBar1 = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* BitBtn4 = nullptr;  // "Uitvoer"
    QToolButton* HelpBtn = nullptr;
    QToolButton* BitBtn1 = nullptr;  // "Verlaten"
};

// Builds the title panel in `venster`; the assignment button is bound to the
// window's assignment window.
void maaktitelpaneel(TshoweditForm* venster, ttitelpaneel& t, const char* titel);

// Names and titles the window, gives it Arial of `letter` pixels (bold when
// `vet`) and the maximise button, and returns its margin-free vertical layout
// with the title panel, titled `paneeltitel`, on top.
QVBoxLayout* maakkader(TshoweditForm* venster, ttitelpaneel& t, const char* naam, const QString& venstertitel,
                       const char* paneeltitel, int letter, bool vet);

// Wires help, "Uitvoer" and "Verlaten", then opens the window maximised.
void verbindtitelknoppen(TshoweditForm* venster, const ttitelpaneel& t, std::function<void()> help,
                         std::function<void()> uitvoer);

// The children outlive a window's members: a focused field left while they
// are freed must reach no handler that draws into those members. Called
// first in the window's destructor.
void zwijgkinderen(QObject* venster);
