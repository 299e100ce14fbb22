#pragma once
// The name of a document as the tree and table windows show it in their
// captions: the full file name or address, or only its file-name part when
// the active profile asks for short names.
#include <string>

std::string getoondedocumentnaam(const std::string& naam);

// `titel` alone without a file name, else `titel` + " Bestand " + the shown name.
std::string captionmetbestand(const std::string& titel, const std::string& naam);

#include "modules/gedeeld/documentbytes.h"
