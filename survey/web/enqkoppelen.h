#pragma once
// Merging the responses of another survey file of the same design.
class tsetup;

namespace enq {

// Same variables position by position: type and name, and as many value
// labels or options where the type has them.
bool zelfdeopzet(const tsetup& doel, const tsetup& bron);
// Appends a copy of every record of `bron`, marked as included; gives how many.
int koppeldata(tsetup& doel, const tsetup& bron);

} // namespace enq
