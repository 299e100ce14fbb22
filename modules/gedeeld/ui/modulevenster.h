#pragma once
// A module window's name, as its tests and the dispatcher know it, and its
// caption; it can be minimised and maximised.
class QWidget;

void zetmodulevenster(QWidget* venster, const char* naam, const char* titel);
