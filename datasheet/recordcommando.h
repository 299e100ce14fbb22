#pragma once
// The record and selection commands of the data sheet that need no dialog
// of their own: clearing the selection, deleting a range or the excluded
// records, sorting, and drawing a sample of the selected records.
#include <memory>
#include <string>

class tsetup;
class tvariabele;

// Every record included again; cached summaries are stale.
void opheffenselectie(tsetup& d);

// What deleting a range did.
struct tbereikuitkomst {
    int verwijderd = 0;
    bool leeg = false;  // the range held no record (reversed, or outside the records)
};
// Deletes records `van` to `tot` (numbered from 1, both included) as far as
// they exist. A reversed range, or one that holds no record, deletes
// nothing. Deleting records is a change of the data set.
tbereikuitkomst verwijderbereik(tsetup& d, int van, int tot);
// The message of a range that held no record.
std::string meldinglegebereik(int van, int tot);

// Deletes every excluded record; gives how many went.
int verwijderuitgesloten(tsetup& d);
// "15 records zullen worden verwijderd. Doorgaan?"
std::string verwijdervraag(int aantal);

// Sorts the records on the variable (included records first, ties in their
// order) and marks the data set changed.
void sorteerrecords(tsetup& d, const tvariabele& v, bool oplopend);

// The proposed sample size for a population of `omvang` records: ten times
// the hundreds (rounded, halves to even) above 100, else a third.
int steekproefvoorstel(int omvang);

// A new data set with the same variables and `n` records drawn at random
// without replacement from the included records of `bron`, in their order
// in `bron` when fewer than half are drawn, else in the order they keep
// after the others were removed. Draws from the program's one generator.
// `bron` is not changed. n is clamped to 0..number of included records.
std::unique_ptr<tsetup> treksteekproef(const tsetup& bron, int n);

// "Steekproef : 20 records van bestand klas3b.qbx".
std::string steekproefcaption(int n, const tsetup& bron);
