#pragma once
// Module documents named on the command line (a ball box ".ball", a tree
// ".tre", a sample ".sample" ...). A module library registers the reader of
// its kind here; start-up then reads such a document at once, from a file or
// an http or https address, through that reader, which keeps it in the
// module's own document for the window to take up when it opens. A kind
// without a reader is kept by name until its module is in the program.
//
// A library registers its reader from its own registration function:
//
//   registreerdocumentlezer(".ball", [](tstartdocument& d, std::string& fout) {
//       return leesballenbak(d.inhoud, d.naam, baldata, fout);
//   });
#include <functional>
#include <string>

#include "core/base/memorystream.h"

// What a reader is given.
struct tstartdocument {
    std::string naam;    // the full file name, or the address with forward slashes
    bool adres = false;  // downloaded from an http or https address
    MemoryStream inhoud; // the whole document, at position 0
};

// Reads the document into the module's own document. False when it cannot:
// the module keeps the document it had, and start-up shows `fout` (left
// empty by a reader that has said why itself). A reader may throw on a
// stream that ends too early; start-up then says the file is damaged.
using tdocumentlezer = std::function<bool(tstartdocument& document, std::string& fout)>;

// An extension in the form kinds are compared in: its ASCII letters in
// lower case.
std::string kleineextensie(std::string extensie);

// The extension with its dot, in any case (".ball"); a later registration
// replaces an earlier one, and null takes it away.
void registreerdocumentlezer(const std::string& extensie, tdocumentlezer lezer);
bool documentlezerbestaat(const std::string& extensie);

// Reads the file or address `naam` through the reader of its kind, showing
// in the message box why it could not be read. False, without reading,
// when no reader is registered for the kind.
bool leesstartdocument(const std::string& extensie, const std::string& naam, bool adres);
