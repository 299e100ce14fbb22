#pragma once
// The chart windows of this library in the data sheet's window table (bar
// and line diagram, pie chart, dot plot, Lorenz curve, stem-and-leaf,
// show-all container, box plot, bulk output), and the chart hooks that the
// picker and the output layer fill. Start-up calls it once.
void koppelgrafiekvensters();
