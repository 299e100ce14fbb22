#pragma once
// The starters of the distributions window's module codes.
#include "shell/base/modulestart.h"

// 2001: the binomial page.
void startbinomiaal(const tmodulestart& module);
// 2002: the normal page, with its fields set for the bound mode and solved.
void startnormaal(const tmodulestart& module);
// 2003: the set of distributions, with the open, save and clear buttons.
void startdiverseverdelingen(const tmodulestart& module);
// The pages with nothing further to set up (2005, 2006, 2007).
void startverdeling(const tmodulestart& module);
// Registers the start-up reader of ".dst" distribution sets.
void registreerverdelingenlezer();
// Registers the starters of 2001-2003 and 2005-2007, and that reader.
void koppelverdelingen();
