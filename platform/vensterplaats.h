#pragma once
// Every window opens on screen: a window placed partly off the screen (a
// dialog centred over a large owner, a position remembered from a larger
// screen) is moved, as it is shown, so that its title bar and as much of it
// as fits are on the screen it stands on.
#include <QPoint>
#include <QRect>

// Installs the watcher on the application, once; later calls do nothing.
void houdvenstersopscherm();

// Where a window with the frame `venster` stands on the screen area
// `scherm`: moved in as little as needed; a window larger than the screen
// keeps its top left corner (and so its title bar) on it.
QPoint plaatsopscherm(const QRect& venster, const QRect& scherm);
