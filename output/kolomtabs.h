#pragma once
// Lines that form a table: results windows send their tables to the text
// output as lines whose cells are joined by tabs. On paper a tab moves to
// the next half inch; in a word-processor document such lines get tab stops
// of their own, set from the widths of their columns, so that the columns
// line up in every word processor (a tab without a stop there moves to the
// next default stop, or hardly at all, and the numbers run together).
#include <vector>

class QTextDocument;

// Room between two columns, pixels (96 per inch); less when the lines would
// not fit the page's text width otherwise.
inline constexpr double kolomtussenruimte = 16;
inline constexpr double kleinstekolomtussenruimte = 4;

struct tkolomstop {
    double plek = 0;     // pixels from the paragraph's left edge
    bool rechts = false; // a column of numbers: right-aligned at its right edge
};

// The stops of one group of lines: `breedtes[k]` the widest text of column k
// (the text before the first tab is column 0), `getallen[k]` whether
// column k holds numbers. One stop per column after the first.
std::vector<tkolomstop> kolomstops(const std::vector<double>& breedtes, const std::vector<bool>& getallen,
                                   double ruimte);

// Every run of consecutive paragraphs of the main text, from the one that
// holds position `vanaf` to the end, whose texts hold a tab and that have
// no tab stops of their own, gets one set of stops for the whole run.
// A table, a line without a tab or a paragraph with its own stops ends a run.
void zetkolomtabs(QTextDocument& doc, int vanaf = 0);
