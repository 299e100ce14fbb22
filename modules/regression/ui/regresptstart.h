#pragma once
// Entry of the regression-lines lesson window for the dispatcher.
#include "shell/base/modulestart.h"

// Opens the window on the page of the module's row (5010: "Punten").
void startregrespt(const tmodulestart& module);
// Registers it for 5010, 5022, 5026 and 5027.
void koppelregrespt();
