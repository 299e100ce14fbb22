#pragma once
// What a module window needs of the current assignment: the assignment
// subsystem installs a link when the command line names an assignment text or
// lesson; without one, module windows offer no assignment buttons.
#include <QDialog>

class QAbstractButton;

// The assignment window beside one module window. It is modeless and owned
// by that window (its Qt parent). When it closes or hides it stores its place
// and scroll position in the assignment, and releases the button it was given.
class Teditorvenster : public QDialog {
public:
    using QDialog::QDialog;
    // Height in pixels of the text it shows.
    virtual int teksthoogte() const = 0;
    virtual void scrollnaar(int positie) = 0;
};

// Placement of the assignment window in screen pixels.
struct topdrachtplaats {
    int left = 0, top = 0, right = 0, bottom = 0;
};

class topdrachtkoppeling {
public:
    virtual ~topdrachtkoppeling() = default;
    // The assignment window is meant to be shown beside module windows.
    virtual bool zichtbaar() const = 0;
    virtual void zetzichtbaar(bool z) = 0;
    virtual topdrachtplaats plaats() const = 0;
    virtual int scrollpositie() const = 0;
    virtual bool heeftles() const = 0;
    // A new assignment window owned by `eigenaar`; it releases `knop` when it closes.
    virtual Teditorvenster* maakvenster(QWidget* eigenaar, QAbstractButton* knop) = 0;
};

// The current assignment; null when there is none. Not owned.
topdrachtkoppeling* opdrachtkoppeling();
void zetopdrachtkoppeling(topdrachtkoppeling* k);
