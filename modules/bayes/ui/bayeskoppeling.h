#pragma once
// The starters of the Bayes window (6015) and the game "Kies de verdeling"
// (6019), and the reader of a ".gok" named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

void startbayes(const tmodulestart& m);
void startkiezen(const tmodulestart& m);
// A ".gok" named at start-up becomes `huidigegok` while there is none.
bool leesgokdocument(tstartdocument& document, std::string& fout);
void koppelbayes();
