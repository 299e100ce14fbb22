#pragma once
// "Uitvoer" of a module window whose picture is the window itself: its
// client area as it stands on the screen, with the given widgets (its tool
// bar, say) hidden while the picture is taken, handed to the picture-output
// form. The hidden widgets are shown again afterwards, and a module window's
// assignment window is put away meanwhile, as for any window of its own.
#include <QImage>

#include <initializer_list>

class QWidget;

// The client area of the window, without the widgets named.
QImage clientplaatje(QWidget* venster, std::initializer_list<QWidget*> verbergen = {});

// That picture in the picture-output form ("Uitvoer"), shown modally.
void printclientplaatje(QWidget* venster, std::initializer_list<QWidget*> verbergen = {});
