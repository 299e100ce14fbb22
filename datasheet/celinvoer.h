#pragma once
// Typing in the data sheet: which keys a cell takes, how a typed text
// becomes a value of the cell's variable, and how typing past the last
// variable or record grows the data set. The records grid and the record
// card share these rules.
#include <cstdint>
#include <string>

#include "datasheet/toonlijst.h"

class tsetup;
class tvariabele;
class tgegrecord;
class tpersoon;

// What a typed key does in a cell.
enum class ttoetsuitkomst {
    door,      // the key goes on to the editor
    slikken,   // the key is dropped silently
    weigeren,  // the key is dropped with the system beep
    kieslijst, // the label pick list opens instead
    // A decimal sign in a whole-number cell: dropped with the beep and
    // `decimaaltekenmelding`, so 26,5 never becomes 265 unnoticed.
    decimaalteken
};

// The key filter of one cell; Enter and Esc are the window's own business
// and pass. `isrecord`: the row is one of the records.
ttoetsuitkomst toetsfilter(const tvariabele* v, bool vastestructuur, bool isrecord, char16_t c);

// Why a decimal sign is refused in the whole-number variable's cells.
std::string decimaaltekenmelding(const tvariabele& v);

// Parses a text for the variable into `w`; false with the status-line
// message when the text is no value or lies outside the variable's range.
// A text value refers to `opslag`, which must outlive `w`'s use. For a
// multipoint variable the message asks for letters whether they were valid
// or not.
bool leescelwaarde(const tvariabele& v, const std::string& tekst, tgegrecord& w, std::string& opslag,
                   std::string& melding);

// What storing a typed text did.
struct tcelinvoer {
    bool opgeslagen = false;       // a value was stored
    bool nieuwevariabelen = false; // variables were added: the shown list was rebuilt
    bool nieuwerecords = false;    // records were appended
    tvariabele* variabele = nullptr;  // the cell's variable afterwards
    std::string melding;           // for the status line; empty when all went well
};

// Stores the text typed in the cell of shown column `kolom` (0-based; at or
// past the shown variables creates new ones) and record `record` (0-based;
// past the last record appends records up to it). `toon` is rebuilt when
// the variables change. Nothing happens while the structure is fixed.
tcelinvoer zetceltekst(tsetup& d, ttoonlijst& toon, int kolom, int record, const std::string& tekst,
                       bool labelsaan, bool vastestructuur);

// Stores the text typed for the variable in an existing record (case of
// the record card, which never adds variables or records).
tcelinvoer zetveldtekst(tsetup& d, tvariabele& v, tpersoon& r, const std::string& tekst, bool labelsaan);

// Appends empty records until record index `record` exists; true when any
// were added. Appended records are a change of the data set.
bool vulrecordsaan(tsetup& d, int record);

// A new empty record inserted at `index` (0..count); a change of the data set.
void voegrecordin(tsetup& d, int index);
// Removes and frees a record; false when the index is no record.
bool verwijderrecord(tsetup& d, int index);

// Lifts the split into subgroups.
void splitsingopheffen(tsetup& d);
