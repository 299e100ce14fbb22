#pragma once
// The live widget of a document object and back: which widget class each
// object kind gets, how the object's fields set it up, and how its state is
// written back into the object.
#include "platform/richtext/documentobject.h"

class QWidget;

// A new widget for the object, child of `ouder`, sized and filled from the
// object. A wave button gets its name text and sound straight from the
// object: no file is read. Null for an object of no known kind.
QWidget* maakcontrol(const tdocumentobject& o, QWidget* ouder);

// Writes the widget's state (text, choice, caption, tick, position, enabled, sound)
// into `o`; the other fields stay as they are.
void leescontrolstaat(const QWidget* w, tdocumentobject& o);
