#pragma once
// With QUIBEX_STARTTIJD=1 in the environment, the first time the start menu
// is on screen is logged to standard error as milliseconds since the process
// began, and as a wall-clock time for outside measurements.
void meldstarttijd();
