#pragma once
// Registers the one-way ("TANOVAform") and two-way ("Tanova2form")
// analysis-of-variance windows in the data sheet's window table. Start-up
// calls it once; each request carries the candidates of the window's lists.
void koppelanovavensters();
