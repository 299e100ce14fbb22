#pragma once
// Registers the cross-table window and the bulk cross tables in the window
// table of the data sheet's launch pads.
void koppelkruisvensters();
