#pragma once
// The formula keypad that the formula filter, the formula editor and the
// formula scripts share, as far as it needs no window: which variables get
// a button, the texts the operator buttons insert, the function menu made
// from the engine's function table, and the overview of variables.
#include <string>
#include <vector>

class tsetup;
class tvariabele;

// The decimal, integer and categorical variables in data-set order, then
// a null entry that stands for the record number.
std::vector<tvariabele*> aangebodenvariabelen(const tsetup& d);
// "[name]", or "[Recordnummer]" for the null entry.
std::string variabeleknoptekst(const tvariabele* v);

// Operator buttons by tag, 100 to 115: "." "+" "-" "*", nothing at 104 and
// 105, "/" "^" "|  |" "(" ")" "<" "<=" "=" ">=" ">"; empty for other tags.
std::string operatortekst(int tag);

// A function's menu text from its name and argument count: "name(  )" for
// one or any number, "name(  ;  )" for two, "name(   ;   ;  )" for three,
// the bare name for none.
std::string functiemenutekst(const std::string& naam, int argumenten);

// The function menu in table order, each text once, by group: 0 and 1
// mathematical, 2 aggregates, 3 random numbers.
struct tfunctiemenu {
    std::vector<std::string> wiskundig, statistisch, toeval;
};
tfunctiemenu maakfunctiemenu();

// The scroll bar of the variable buttons: its largest position (0 when all
// entries fit, and then it is hidden).
int schuifmaximum(int entries, int knoppen);

// One node of the overview: a variable ("name     comment") with its labels
// ("value text") when it shows them.
struct toverzichtknoop {
    std::string tekst;
    std::vector<std::string> labels;
};
std::vector<toverzichtknoop> maakoverzicht(const std::vector<tvariabele*>& aangeboden);
