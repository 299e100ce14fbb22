#pragma once
// Small widgets the regression, control-chart and time-series windows share.
class QLabel;
class QTableWidget;
class QWidget;

QLabel* regrvetlabel(const char* tekst);
void regrmaakvet(QWidget* w, bool vet = true);
// A read-only grid without headers, rows of the given height.
QTableWidget* regrrooster(int rijhoogte);
