#pragma once
// Where the balls of a resample are while they fall: the ball of a set
// that is on its way, how far down it is, and the height of the
// statistic's ball above the distribution. Times are in milliseconds.
#include <cstdint>

#include "core/vars.h"

// The ball falling `t` ms into a set of `n` balls (n > 0), one every `balduur` ms.
int32_t valendebal(int64_t t, double balduur, int32_t n);
// How far that ball is on its way down: 0 at the top, 1 landed.
ext valgedeelte(int64_t t, double balduur, int32_t bal);
// The height of a ball that has gone `gedeelte` of the way to `doel`.
int32_t valhoogte(ext gedeelte, int32_t doel);
// The statistic's ball, which falls from twice the text height to `doely`
// between `eindpauze` and `eindval`.
int32_t statistiekhoogte(int64_t t, int64_t eindpauze, int64_t eindval, int32_t teksthoogte, int32_t doely);
