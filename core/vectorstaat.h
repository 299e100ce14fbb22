#pragma once

// SSE code pays a penalty on every instruction while the upper halves of the
// AVX registers are dirty, a state some of Qt's drawing code leaves behind.
// A numeric loop that runs right after drawing calls this first; on a
// processor without AVX it does nothing.
void maakavxschoon();
