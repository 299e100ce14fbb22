#pragma once
// The data sheet's commands of data exchange and conversion: recode,
// multipoint conversion, aggregation, text and spreadsheet import, adding
// records, and the JSON, text and spreadsheet exports.
void koppeluitwisselingcommandos();
