#pragma once
// A small Dutch lesson for the screenshots, written in the lesson file layout.
#include <string>

// Writes the lesson file; false when it cannot be written.
bool schrijfdemoles(const std::string& naam);
