#pragma once
// The chart windows of this library in the data sheet's window table, and
// the chart hooks that the layers below can fill now. Start-up calls it once.
void koppelgrafiekvensters();
