#pragma once
// How the two tree diagrams join the program: their module windows (6001
// and 6005) and the ".tre" and ".tree" documents named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

void startkansboom(const tmodulestart& module);
void startvrijeboom(const tmodulestart& module);

// A ".tre" named at start-up waits in `huidigeboom` for the regular tree's
// window; a damaged one is refused with the message in `fout`.
bool leeskansboomdocument(tstartdocument& document, std::string& fout);
// A ".tree" named at start-up becomes `vrijeboom`, but only while no free
// tree is kept: the one the user worked on is never replaced unasked.
bool leesvrijeboomdocument(tstartdocument& document, std::string& fout);

// Registers both starters and both readers.
void koppelbomen();
