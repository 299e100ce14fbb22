#pragma once
// Reading the first sheet of a spreadsheet file for the spreadsheet import:
// .xlsx and .ods (a zip of XML parts) and .xls (the older binary form).
// Only the values the file holds are read (for a formula its last
// result); links, macros and references to other files are never followed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cells beyond this many are refused: a damaged file could claim millions.
inline constexpr int64_t maxspreadsheetcellen = 4'000'000;

struct tspreadsheetinhoud {
    int32_t kolommen = 0;
    // The used range, trimmed, column after column: cell (r, c) is item
    // c * rijen + r.
    std::vector<std::string> cellen;
    std::string melding;  // Dutch; empty when the sheet was read
};

// Opens the file, reads the used range of its first sheet and closes it.
// The kind is taken from the content, not from the name. Never raises.
tspreadsheetinhoud openexcelfile(const std::string& bestandsnaam);

// The same for a file's bytes; `naam` only names it in a message.
tspreadsheetinhoud leesspreadsheet(std::string_view bytes, const std::string& naam);

// For fuzzing our own .xls code (the cells taken from the library, the
// cell store): the .xls reading of `leesspreadsheet` once more in this
// process, where a sanitizer sees its faults. The child reads the bytes
// first; where the library ran past its memory, a sanitizer reported a
// fault from within the library (freeing a block twice among them) or it
// asked for a block no sheet needs, and without a sanitizer, the child's
// reading stands. The library's over-reads that stay in its memory are for
// the sanitizer's suppressions (fuzz/freexl.supp).
tspreadsheetinhoud leesxlsinditproces(std::string_view bytes, const std::string& naam);

// A number as the import reads it back: whole numbers plainly, others with
// at most 15 significant digits and a point.
std::string spreadsheetgetaltekst(double x);
