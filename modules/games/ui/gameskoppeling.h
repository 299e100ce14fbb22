#pragma once
// The game lessons' starters and their documents named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

bool leesbeslisdocument(tstartdocument& d, std::string& fout);
void startbeslis(const tmodulestart& m);
// 6012 and ".dt".
void koppelgames();
