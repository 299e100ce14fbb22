#pragma once
// The dialogs of other windows that the pie window and the show-all
// containers open: the split dialog and the class-interval dialog. The
// windows that own them fill these at start-up; while one is unset, its
// command says that it is not in this version.
#include <functional>

class QWidget;
class tindeling;

struct tgrafiekdialogen {
    // The split dialog on the current data set; true when the split changed.
    std::function<bool(QWidget* ouder)> splitsen;
    // The class-interval dialog on a copy of a division; true on OK, with
    // `meenemen` set when the variable is to get the division as its own.
    std::function<bool(QWidget* ouder, tindeling& kopie, bool& meenemen)> indeling;
};
tgrafiekdialogen& grafiekdialogen();
