#pragma once
// The starters of the distributions window's module codes.
#include "shell/base/modulestart.h"

// 2001: the binomial page.
void startbinomiaal(const tmodulestart& module);
// 2002: the normal page, with its fields set for the bound mode and solved.
void startnormaal(const tmodulestart& module);
