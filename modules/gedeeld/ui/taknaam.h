#pragma once
// The questions every tree editor asks before it adds or removes a branch.
#include <string>

// The name of the new branch into `naam`; false when cancelled.
bool vraagtaknaam(std::string& naam);
// True when the user confirms that the branch goes.
bool vraagtakweg();
