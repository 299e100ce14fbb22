#pragma once
// A module window's name, as its tests and the dispatcher know it, and its
// caption; it can be minimised and maximised.
class QWidget;

void zetmodulevenster(QWidget* venster, const char* naam, const char* titel);
// Enter in a field of the window confirms the field; it presses none of the
// window's buttons as the dialog's default.
void geenstandaardknoppen(QWidget* venster);
