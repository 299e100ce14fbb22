/*
 * Forwards non-empty messages synchronously to the function last set; nothing is queued for later.
 */
#include "core/base/bericht.h"

namespace {
constinit tberichtmelder berichtmelder = nullptr;
} // namespace

void zetberichtmelder(tberichtmelder melder) { berichtmelder = melder; }

void meldbericht(const tbericht& b)
{
    if (berichtmelder && !b.leeg())
        berichtmelder(b);
}
