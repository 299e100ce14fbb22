#pragma once
// Web addresses in place of file names: recognising them and fetching a
// document whole into a memory stream for the ordinary reader.
#include <string>

#include "core/base/memorystream.h"

// True when the text starts, in any case, with "http://", "https://",
// "http:\" or "https:\"; then every backslash in it becomes "/".
bool isurl(std::string& tekst);

// True when the text starts with "http://" or "https://", in any case.
bool ishttpadres(const std::string& tekst);

// Replaces the stream's contents by the document at the address; the stream
// is at position 0 afterwards and empty on failure, when `fout` (if given)
// holds a Dutch message.
bool downloadurl(const std::string& adres, MemoryStream& stream, std::string* fout = nullptr);

// True when the text is an address (see isurl, which also fixes its
// backslashes) that answers.
bool urlbereikbaar(std::string& tekst);
