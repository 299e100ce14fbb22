#pragma once
// The data sheet as tables of text cells: the chosen variables as columns,
// the records as rows. On paper the records are numbered 1, 2, 3 ... over
// all pages; in a file, on the clipboard and in the document the rows carry
// each record's place in the data set.
#include <memory>
#include <string>
#include <vector>

#include "output/ttabel.h"

class tsetup;
class tvariabele;
class tpersoon;

struct tdatabladkeuze {
    std::vector<tvariabele*> kolommen; // in this order; not owned
    bool alleengeselecteerd = true;    // only records whose included flag is on
};

// The records that go out, in data-set order, with their 1-based place in the data set.
struct tuitvoerrecord {
    tpersoon* record = nullptr;
    int plaats = 0;
};
std::vector<tuitvoerrecord> uitvoerrecords(const tsetup& setup, bool alleengeselecteerd);

// Characters a printed line needs: the column widths of the variables.
int regelbreedtevan(const std::vector<tvariabele*>& kolommen);

// Records per page for a page of `paginahoogte` dots, a resolution of `dpiy`
// and the height of "X": page height div (height + dpiy div 15), less 3.
// Zero or less means not one record fits.
int recordsperpagina(int paginahoogte, int dpiy, int hoogtex);

// The printed pages, each a table of (records on the page + 1) rows:
// "Nr" and the names, then running numbers and display texts.
// `perpagina` must be positive.
std::vector<std::unique_ptr<ttabel>> maakprintpaginas(const tsetup& setup, const tdatabladkeuze& keuze,
                                                      int perpagina);

// The one table of the other outputs, titled with the data set's caption,
// its rows numbered by their place in the data set.
std::unique_ptr<ttabel> maakuitvoertabel(const tsetup& setup, const tdatabladkeuze& keuze);
