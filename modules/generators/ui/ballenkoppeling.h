#pragma once
// How the random generator, the ball box and the spinner join the program:
// their windows (5015, 5025, 5029) and the ".ball" and ".spin" documents
// named at start-up.
#include <string>

struct tstartdocument;

// A ".ball" named at start-up becomes `baldata`, a ".spin" `spinnerdata`,
// which the windows take up when they open; a damaged or too new document
// is refused with the message in `fout` and the module keeps what it had.
bool leesballenbakdocument(tstartdocument& document, std::string& fout);
bool leesspinnerdocument(tstartdocument& document, std::string& fout);

// Registers the three starters and both readers.
void koppelgenerators();
