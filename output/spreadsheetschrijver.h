#pragma once
// Writing data sets as spreadsheet sheets: real .xlsx workbooks in which
// numbers are numeric cells and every other value a text cell, so that no
// text (not even one beginning with "=") ever becomes a formula.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class tsetup;

// One sheet, row after row; a cell is empty, a number or a text.
class tspreadsheetblad {
public:
    enum tcelsoort : uint8_t { leeg, getal, tekst };

    std::string naam;

    void nieuwerij() { rijbegin_.push_back(soorten_.size()); }
    void leegcel() { voeg(leeg, 0); }
    void getalcel(double x) { voeg(getal, x); }
    void tekstcel(std::string t);

    size_t rijen() const { return rijbegin_.size(); }
    size_t cellenin(size_t rij) const;
    tcelsoort soort(size_t rij, size_t kolom) const { return soorten_[rijbegin_[rij] + kolom]; }
    double getalvan(size_t rij, size_t kolom) const { return getallen_[rijbegin_[rij] + kolom]; }
    const std::string& tekstvan(size_t rij, size_t kolom) const;

private:
    void voeg(tcelsoort s, double x);
    std::vector<size_t> rijbegin_;
    std::vector<tcelsoort> soorten_;
    std::vector<double> getallen_;  // for a text cell: its index in teksten_
    std::vector<std::string> teksten_;
};

// A sheet name the spreadsheet takes: ":", "/", "\", "?", "*", "[", "]" and
// the double quote become "_", blanks are trimmed, "Plan" and the number
// when nothing is left, at most 31 characters.
std::string geldigebladnaam(const std::string& naam, int aantalbladen);

// Row 1 the variable names, then one row per record: integers and codes as
// numbers (also when labels are shown), decimals as numbers, a missing value
// as an empty cell, multipoint, text and memo values as their text. After
// each record `narecord` is asked whether to go on; when it says no, the
// rows written so far stay and the result is false.
bool vulblad(tspreadsheetblad& blad, const tsetup& d, const std::function<bool(int32_t record)>& narecord = {});

// Writes the sheets, in order, as a workbook; false with a Dutch message
// when the file can't be written (an old file is then left as it was).
bool schrijfwerkboek(const std::string& pad, const std::vector<tspreadsheetblad>& bladen, std::string& melding);

// The rows and columns a sheet holds.
inline constexpr size_t maxwerkbladrijen = 1'048'576;
inline constexpr size_t maxwerkbladkolommen = 16'384;
