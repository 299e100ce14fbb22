#pragma once
// Small helpers around file names: the name shown for a file or address, the
// first free numbered result file, and plain lines wrapped as RTF.
#include <string>
#include <vector>

// The file-name part: for an http or https address what follows its last
// "/" or ":", for a local name what follows its folder and drive.
std::string bestandsnaamvan(const std::string& naam);

// The first name data folder + prefix + number (at least four digits) +
// ".qbx" that is not taken, the data folder being that of the active
// profile. After `maxpogingen` taken names the last one tried is given.
inline constexpr int standaardmaxpogingen = 100000;
std::string vrijebestandsnaam(const std::string& prefix, int maxpogingen = standaardmaxpogingen);

// Turns the lines into a minimal RTF document, in place. The lines may hold
// RTF control words of their own, so nothing in them is escaped.
void tekstnaarrtf(std::vector<std::string>& regels);
