#pragma once
// Registers the frequency table ("Tshowfrekform") and the statistics
// window ("Tbesstaform") in the window table, the split dialog as the
// sheet's commands "Splitsen2Click" and "Splitsingopheffen1Click", and the
// split and class-division dialogs as the chart windows' hooks, and both
// windows as children of the show-all containers.
void koppelfrekstatvensters();
