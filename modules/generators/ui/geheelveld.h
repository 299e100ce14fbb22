#pragma once
// The whole-number field of the generator windows, named as their tests and
// handlers know it.
class QSpinBox;
class QWidget;

// A spin box on `ouder` named `naam`, from `laagste` to `hoogste`, showing `waarde`.
QSpinBox* generatorgeheel(QWidget* ouder, const char* naam, int laagste, int hoogste, int waarde);
