#pragma once
// Registers the scatter-plot window in the data sheet's window table, so
// the sheet's "Puntenwolk" opens it.
void koppelpuntenwolk();
