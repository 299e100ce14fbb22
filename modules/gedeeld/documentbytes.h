#pragma once
// Module documents: their names as window captions show them, and their
// bytes, read from a file or an http or https address and written through a
// temporary file so a failed save keeps the old one.
#include <string>

#include "core/base/memorystream.h"

// The full file name or address, or only its file-name part when the active
// profile asks for short names.
std::string getoondedocumentnaam(const std::string& naam);
// `titel` alone without a file name, else `titel` + " Bestand " + the shown name.
std::string captionmetbestand(const std::string& titel, const std::string& naam);

// The bytes of a document from a file or an http or https address: false
// with a Dutch message in `fout`. `naam` becomes the address as fetched.
bool haaldocumentbytes(std::string& naam, MemoryStream& s, std::string& fout);
// Writes a document; false after the message when it could not be written.
bool bewaardocumentbytes(const std::string& naam, const MemoryStream& s);
