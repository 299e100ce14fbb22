#pragma once
// Registers the windows of the two-group tests, the rank correlations, the
// correlation matrix with reliability and the discriminant analysis in the
// data sheet's window table. Start-up calls it once.
void koppeltweegroepvensters();
