#pragma once
// Whole files in and out of memory streams.
#include <string>

#include "core/base/memorystream.h"

// Reads the whole file; throws FileError with a Dutch text when it cannot be
// opened or read.
MemoryStream leesbestand(const std::string& naam);

// Writes the stream to the file through a temporary file in the same folder
// that replaces the old file only once everything was written, so a failed
// save leaves the old file as it was. Throws FileError.
void schrijfbestand(const std::string& naam, const MemoryStream& s);

// The path made absolute against the current folder.
std::string volledigpad(const std::string& pad);

bool bestandbestaat(const std::string& naam);
