#pragma once
// Registers the multiple-regression, X and R chart, p and c chart and
// time-series windows in the data sheet's window table.
void koppelregressievensters();
