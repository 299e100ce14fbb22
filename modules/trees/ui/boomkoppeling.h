#pragma once
// How the tree diagrams and "Kruistabellen vergelijken" join the program:
// their module windows (6001, 6005, 6006, 6007, 6008, 6014) and the ".tre",
// ".tree", ".par" and ".qxf" documents named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

void startkansboom(const tmodulestart& module);
void startvrijeboom(const tmodulestart& module);
void startsimpson(const tmodulestart& module);
void startoptie(const tmodulestart& module);
void startvaas(const tmodulestart& module);
void startraster(const tmodulestart& module);

// A ".tre" named at start-up waits in `huidigeboom` for the regular tree's
// window; a damaged one is refused with the message in `fout`.
bool leeskansboomdocument(tstartdocument& document, std::string& fout);
// A ".tree" named at start-up becomes `vrijeboom`, but only while no free
// tree is kept: the one the user worked on is never replaced unasked.
bool leesvrijeboomdocument(tstartdocument& document, std::string& fout);

// A ".par" named at start-up becomes `huidigesimpmat`; a damaged one is
// refused with the message in `fout` and the pair stays.
bool leessimpsondocument(tstartdocument& document, std::string& fout);

// A ".qxf" named at start-up waits in `huidigraster` for the grid window; a
// damaged one is refused with the message in `fout`.
bool leesrasterdocument(tstartdocument& document, std::string& fout);

// Registers the starters and the readers.
void koppelbomen();
