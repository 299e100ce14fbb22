#pragma once
// What the data sheet's file commands do to data sets, apart from the
// dialogs that ask for names: reading a data file or address into a new
// data set, appending the records of a second file, and where a data set
// may be saved without asking.
#include <memory>
#include <string>

class tsetup;

struct tgelezenbestand {
    enum tuitkomst {
        gelukt,      // `setup` holds the file, named after it
        beschadigd,  // the file was read but is damaged or no data file: no `setup`
        onleesbaar   // the file or address could not be read at all: no `setup`
    };
    tuitkomst uitkomst = onleesbaar;
    std::unique_ptr<tsetup> setup;
    std::string melding;  // the reader's Dutch message; empty when it worked
};

// Reads the data file or the http or https address into a new data set.
// Never raises.
tgelezenbestand leesdatabestand(const std::string& naam);

// The message of a start-up file that did not read, where an empty data
// set is opened in its place: for a damaged one it says so.
std::string openmelding(const tgelezenbestand& gelezen);

// Where "Opslaan" may write without asking for a name: the path the data
// set was read from or last saved to; none for a new data set or one that
// came from an address.
std::string bewaarpad(const tsetup& d);

// "Koppelen": appends the records of `bron` to `doel` when both have as many
// variables and the same type at every position (names, labels and
// divisions are not compared). Otherwise false with the message, and
// nothing changes. `bron` keeps its variables and loses its records.
bool koppel(tsetup& doel, tsetup& bron, std::string& melding);
