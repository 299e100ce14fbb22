#pragma once

// The sheet and chart every distribution page starts from.

class QBoxLayout;
class QVBoxLayout;
class QWidget;
class tgrafiekvlak;

// A page's sheet, laid out top to bottom with a narrow margin.
QVBoxLayout* maakverdelingsblad(QWidget*& blad, const char* naam);

// The page's chart, taking the row's spare room.
tgrafiekvlak* maakverdelingsgrafiek(QWidget* blad, QBoxLayout* rij, const char* naam);
