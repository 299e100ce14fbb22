#pragma once
// The end of a top panel's row of tool buttons: "Opdracht", help and close.
#include <initializer_list>

class QBoxLayout;
class QToolButton;
class QWidget;

struct tslotknoppen {
    QToolButton* opdracht = nullptr;  // checkable: shows the assignment window
    QToolButton* help = nullptr;
    QToolButton* sluit = nullptr;
};

// Makes the three buttons, the close button with `sluithint`, and adds the
// buttons `ervoor`, then these three, to `rij`.
tslotknoppen maakslotknoppen(QWidget* ouder, QBoxLayout* rij, std::initializer_list<QToolButton*> ervoor,
                             const char* sluithint);
