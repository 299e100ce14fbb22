#pragma once
// Small widgets the regression, control-chart, time-series, two-group and
// correlation windows share.
class QLabel;
class QTableWidget;
class QWidget;

QLabel* regrvetlabel(const char* tekst, QWidget* ouder = nullptr);
void regrmaakvet(QWidget* w, bool vet = true);
// A read-only grid without headers, rows of the given height.
QTableWidget* regrrooster(int rijhoogte);
