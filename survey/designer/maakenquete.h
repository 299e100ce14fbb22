#pragma once
// Fixing a survey: every answer control and choice table of its pages
// becomes one or more variables of a new, empty response data set, every
// control's mark gets the numbers that tie it to its variable, its answer
// count and its page, every choice cell its input for the web version, and
// the design a new identifier. Responses collected before are discarded.
#include <vector>

#include "survey/document/enquete.h"

namespace enq {

// Fixes the survey. Gives the items whose page could not be read (not our
// format, or damaged): they keep their bytes and count no answers.
std::vector<const tquestion*> maakenquete(tenquete& e);

} // namespace enq
