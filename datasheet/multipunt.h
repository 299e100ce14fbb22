#pragma once
// Converting between a multipoint variable (a set of options per record)
// and one yes/no variable per option.
#include <cstdint>
#include <string>
#include <vector>

class tsetup;
class tvariabele;
class tvarlist;

// The code characters (code-page bytes) of the options that occur among
// the selected records, in set order.
std::string multipuntcodes(tsetup& d, tvariabele& v);

// Appends one categorical variable (1 "Ja", 0 "Nee") per option that occurs
// among the selected records of the multipoint variable at `index`, named
// after the option's text (or its code), made unique; fills them for every
// record. Every variable's shown position is reset. Gives the number of
// new variables.
int multipuntnaarjanee(tsetup& d, int index);

// One rule of the conversion of several categorical variables into one
// multipoint variable: a record holds the option `code` when the source
// cell equals `jawaarde`.
struct tmymulti {
    int32_t bron = -1;   // index into the data set's variables
    char code = ' ';     // code-page byte; a blank when none chosen yet
    uint8_t gekozen = 0; // scratch while the picker's result is merged
    int32_t jawaarde = 1;
    std::string label;
};

// Rules without a code get the first letter of their variable's name in
// upper case, when that is A..Z and no other rule has it.
void kenomzetletterstoe(std::vector<tmymulti>& regels, const tvarlist& vars);

// The warning that stops the conversion, or empty when it can go: a rule
// without a code, with a code that is no option character, or with the
// code of an earlier rule.
std::string controleeromzetregels(const std::vector<tmymulti>& regels);

// Replaces the target's options by one per rule and fills the target of
// every record. The caller has checked the rules.
void voermultipuntomzettinguit(tsetup& d, tvariabele& doel, const std::vector<tmymulti>& regels);

// Whether a code-page byte is one of the option characters.
bool isoptieteken(char c);
