#pragma once
// A text without the blanks and control characters (every byte up to the
// space) at either end, as the program's files and dialogs have always
// trimmed their texts.
#include <string>

inline std::string trimmen(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}
