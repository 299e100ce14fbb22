#pragma once
// The dialogs of other windows that the pie window and the show-all
// containers open: the split dialog and the class-interval dialog. The
// windows that own them fill these at start-up; while one is unset, its
// command says that it is not in this version.
#include <functional>
#include <memory>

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

// "Indeling" of a chart window: the class-interval dialog on a copy of the
// window's division (its variable kept). On OK the window's division
// becomes the result and, with "Indeling meenemen" ticked, the variable
// gets a copy as its own; false on Cancel.
bool ontwerpvensterindeling(QWidget* ouder, std::unique_ptr<tindeling>& indeling);
