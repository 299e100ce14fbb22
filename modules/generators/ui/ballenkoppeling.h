#pragma once
// How the ball box and the spinner join the program: the balls window
// (5025) and the ".ball" and ".spin" documents named at start-up.
#include <string>

struct tstartdocument;

// A ".ball" named at start-up becomes `baldata`, a ".spin" `spinnerdata`,
// which the windows take up when they open; a damaged or too new document
// is refused with the message in `fout` and the module keeps what it had.
bool leesballenbakdocument(tstartdocument& document, std::string& fout);
bool leesspinnerdocument(tstartdocument& document, std::string& fout);

// Registers the starter and both readers.
void koppelgenerators();
