#pragma once
// Where a typed number may hold blanks: around it, after its sign ("- 2,5",
// as negative numbers are written with a blank) and between groups of three
// digits before the decimal sign ("1 234 567,5", "1234 567"). A blank
// anywhere else ("2 3", "2 ,5", "1 e5") splits what may be two numbers;
// reading the rest as one would use a number that was never typed.
#include <optional>
#include <string>
#include <string_view>

// The number text without its blanks (character 32) and without the blanks
// and control characters at either end; empty when a blank stands where a
// number holds none.
inline std::optional<std::string> getalzonderblanks(std::string_view tekst)
{
    size_t b = 0, e = tekst.size();
    while (b < e && static_cast<unsigned char>(tekst[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(tekst[e - 1]) <= ' ')
        --e;
    const std::string_view t = tekst.substr(b, e - b);
    const auto cijfer = [](char c) { return c >= '0' && c <= '9'; };
    std::string uit;
    uit.reserve(t.size());
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        uit += t[i++];
    while (i < t.size() && t[i] == ' ')
        ++i;
    // The whole part: digit groups, each after a blank exactly three digits.
    while (i < t.size() && cijfer(t[i])) {
        while (i < t.size() && cijfer(t[i]))
            uit += t[i++];
        if (i == t.size() || t[i] != ' ')
            break;
        size_t j = i;
        while (j < t.size() && t[j] == ' ')
            ++j;
        size_t k = j;
        while (k < t.size() && cijfer(t[k]))
            ++k;
        if (k - j != 3 || (k < t.size() && t[k] != ' ' && t[k] != ',' && t[k] != '.' && t[k] != 'e' &&
                           t[k] != 'E'))
            return std::nullopt;
        i = j;
    }
    for (; i < t.size(); ++i) {
        if (t[i] == ' ')
            return std::nullopt;
        uit += t[i];
    }
    return uit;
}
