#pragma once
// One way to save a document: its writer fills a stream, the stream goes to
// the file through a temporary file, and a failure is reported through
// `meldbericht` (the message box) while an existing file stays as it was.
#include <functional>
#include <string>

#include "core/base/memorystream.h"

// False after the message when the file could not be written: the reason as
// an error, or `misluktmelding` as a warning when one is given.
bool bewaardocument(const std::string& naam, const std::function<void(MemoryStream&)>& schrijf,
                    const char* misluktmelding = nullptr);
// The same for a stream that is already written.
bool bewaarstream(const std::string& naam, const MemoryStream& s, const char* misluktmelding = nullptr);
