#pragma once
// The game lessons' starters and their documents named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

bool leesbeslisdocument(tstartdocument& d, std::string& fout);
void startbeslis(const tmodulestart& m);
bool leesmarkovdocument(tstartdocument& d, std::string& fout);
void startmarkov(const tmodulestart& m);
// 6012 and ".dt", 6004 and ".mrk".
void koppelgames();
