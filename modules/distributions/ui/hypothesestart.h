#pragma once
// The starters of the hypothesis-test windows' module codes, and the
// hand-over through which another module opens its t-test page.
#include "shell/base/modulestart.h"

// 3001, 3002, 3005 and 3006: the window on the row's page.
void starthypothese(const tmodulestart& module);
// 3007, the power of the binomial test, and 3008, the test between two alternatives.
void startonderscheiding(const tmodulestart& module);
void startalternatieven(const tmodulestart& module);
// Registers `overdracht::ttoets`: the t-test page with "mu0", "gemiddelde"
// and "sd" as texts and "n" as the sample size, over the caller's window.
void koppelhypotheseoverdracht();
// Registers the starters of 3001-3002, 3005-3008, and that hand-over.
void koppelhypothesen();
