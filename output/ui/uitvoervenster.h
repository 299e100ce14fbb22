#pragma once
// The shared output windows ("Word-uitvoer", the rich-text window) live for
// the whole run and stand beside whichever modal window is open: a module,
// an analysis, the data sheet. A modal window blocks every window that is
// not its own, so such a window is attached to the modal window that is
// open, as a window that belongs to it (a transient window, never a child
// that would be freed with it), to the next one when that one goes, and to
// a modal window that one opens in its turn. Its own dialogs, and message
// boxes that belong to no window, still block it, as a dialog should.
class QWidget;

// Attaches the window to the modal window open now, if any, and keeps
// following the modal windows from now on.
void houbijmodaalvenster(QWidget* venster);

// Off when the program ends: the windows follow no modal window any more,
// so the questions about saving them stand above them.
void volgmodaalvensters(bool aan);
