#pragma once
// How the three experiments join the program: reaction time (5005), memory
// (5012) and metronome (5020).
void koppelexperimenten();
