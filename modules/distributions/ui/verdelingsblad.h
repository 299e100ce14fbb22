#pragma once

// The sheet and chart every distribution page starts from.

class QBoxLayout;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class tgrafiekvlak;

// A page's sheet, laid out top to bottom with a narrow margin.
QVBoxLayout* maakverdelingsblad(QWidget*& blad, const char* naam);

// A page's sheet laid out left to right with a narrow margin, its first
// item the column `links`.
QHBoxLayout* maakverdelingsrij(QWidget*& blad, const char* naam, QVBoxLayout*& links);

// The page's chart, taking the row's spare room.
tgrafiekvlak* maakverdelingsgrafiek(QWidget* blad, QBoxLayout* rij, const char* naam);
