#pragma once
// The game lessons' starters and their documents named at start-up.
#include <string>

struct tmodulestart;
struct tstartdocument;

bool leesbeslisdocument(tstartdocument& d, std::string& fout);
void startbeslis(const tmodulestart& m);
// The two-by-two game named at start-up becomes the current game.
bool leesmixeddocument(tstartdocument& d, std::string& fout);
void startmixed(const tmodulestart& m);
void startcournot(const tmodulestart& m);
bool leesmarkovdocument(tstartdocument& d, std::string& fout);
void startmarkov(const tmodulestart& m);
// The set of game trees named at start-up replaces the current set.
bool leesspeldocument(tstartdocument& d, std::string& fout);
void startspelbomen(const tmodulestart& m);
// 6012 and ".dt", 5030 and ".mixed", 5031, 6004 and ".mrk", 6013 and ".games".
void koppelgames();
