#pragma once
// Registers the ANOVA simulation's starters (modules 3009 and 3010).
void koppelanovasimulatie();
