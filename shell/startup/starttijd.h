#pragma once
// With QUIBEX_STARTTIJD=1 in the environment, start-up measures itself: the
// first paint of the start menu while it is on screen logs to standard error
// the ms since the process began (from /proc, to 10 ms), the processor time,
// the wall clock and the boot clock (for outside measurements), and for each
// phase marked below how many ms before that paint it was reached.
// QUIBEX_STARTTIJD=stop does the same and then ends the program at once, so a
// profiler sees the start and nothing after it.
void merkstartfase(const char* fase);
void meldstarttijd();
