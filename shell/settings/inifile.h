#pragma once
// Settings files in the ini layout: sections in square brackets, one
// "key=value" line per option. Keys and section names compare without regard
// to case. A write changes only the lines it writes: every other section,
// key, comment and blank line stays where it was, in its order.
// In memory the texts are UTF-8; files are in the Windows-1252 code page.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Larger settings files are refused rather than read.
inline constexpr size_t maxinigrootte = 4u * 1024 * 1024;

class tinifile {
public:
    tinifile();

    // From the bytes of a file: Windows-1252, or UTF-8 when they begin with
    // its byte-order mark. Throws FileError naming `naam` when they are more
    // than `maxinigrootte` or hold a zero byte (not a text file).
    static tinifile uitbytes(std::string_view bytes, const std::string& naam);
    // A file that does not exist reads as an empty one; one that cannot be
    // read, is too large or is no text throws FileError.
    static tinifile uitbestand(const std::string& naam);

    // The whole text as Windows-1252 bytes with CR LF line ends.
    std::string naarbytes() const;
    // The same for a file named `naam`; throws FileError when the reader
    // would refuse them (more than `maxinigrootte`), so no file is written
    // that cannot be read back.
    std::string bestandsbytes(const std::string& naam) const;
    // Writes the whole file at once, so a failed write leaves the old file
    // as it was. Throws FileError, also when the file would be too large.
    void bewaar(const std::string& naam) const;

    // The value as written after the "=", without surrounding blanks.
    std::optional<std::string> lees(std::string_view sectie, std::string_view sleutel) const;
    std::string leesstring(std::string_view sectie, std::string_view sleutel, const std::string& standaard) const;
    // Decimal, or hexadecimal after "0x" or "$"; `standaard` when the key is
    // missing or its text is not a whole number.
    int32_t leesgeheel(std::string_view sectie, std::string_view sleutel, int32_t standaard) const;

    // Replaces the value in place, or adds the key at the end of its section
    // (the section at the end of the file when it is new). Line breaks and
    // zero characters in the value become blanks, so a value never adds
    // lines of its own and the file stays text.
    void schrijfstring(std::string_view sectie, std::string_view sleutel, std::string_view waarde);
    void schrijfgeheel(std::string_view sectie, std::string_view sleutel, int32_t waarde);

    bool heeftsectie(std::string_view sectie) const;
    // Section names in file order, as spelled in the file.
    std::vector<std::string> secties() const;

private:
    struct Regel {
        std::string tekst;     // the whole line as it stands in the file
        std::string sleutel;   // as spelled in the file; empty for other lines
        std::string waarde;
    };
    struct Sectie {
        std::string naam;      // empty for the lines before the first section
        std::string kop;       // the header line as it stood
        std::vector<Regel> regels;
        std::unordered_map<std::string, size_t> index;  // folded key -> first line
    };

    const Regel* zoek(std::string_view sectie, std::string_view sleutel) const;
    Sectie& sectievoor(std::string_view sectie);
    void voegregeltoe(Sectie& s, Regel r);

    std::vector<Sectie> secties_;  // [0] holds the lines before the first header
    std::unordered_map<std::string, size_t> sectieindex_;
};
