#pragma once
// With QUIBEX_STARTTIJD=1 in the environment, start-up measures itself: the
// phases marked below are kept in ms since the process began, and the first
// paint of the start menu while it is on screen logs them all to standard
// error, with a wall-clock time for outside measurements.
void merkstartfase(const char* fase);
void meldstarttijd();
