#pragma once
// The chart commands of the data sheet's Zorovuze mode: the typed-in
// frequency columns as a bar, line or pie chart in the chart window, the
// statistics of frequency data and the normal approximation.
class Tppnform;

// kind -1 bar chart, 0 line chart, 1 pie chart.
void maakplot(Tppnform& blad, int soort);
void Centrummaten3Click(Tppnform& blad);
void Normalebenadering1Click(Tppnform& blad);
