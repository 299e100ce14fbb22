#pragma once
// Recoding: a target variable filled from a source variable through rules
// "Als bron <relatie> waarde dan doel = waarde". Records that no rule
// matches get the source value unchanged.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "datasheet/relatieteksten.h"

class tsetup;
class tvariabele;

// The relations in the order of the dialog's list.
enum tomzetrelatie : int32_t { relkleiner, relkleinergelijk, relgelijk, relgrotergelijk, relgroter, relontbrekend };

struct tomzet {
    ext bronwaarde = 0;     // the missing value for "**"
    ext doelwaarde = 0;     // the missing value when the target text is "*"
    int32_t relatie = relkleiner;
    int32_t sorteergroep = 0;  // set by sorteeromzetregels
};

// A rule from the dialog's fields; false (the caller beeps) when a value
// that the relation needs is no number. A target text starting with "*"
// means missing.
bool maakomzetregel(int32_t relatie, const std::string& brontekst, const std::string& doeltekst, tomzet& regel);

// Sorts in place: "=" and "**" first by ascending value, then "<" and "<="
// ascending, then ">=" and ">" descending, so the first rule that holds is
// the tightest.
void sorteeromzetregels(std::vector<tomzet>& regels);

// Whether the rule's test holds for x (the missing value for a missing cell).
bool omzetregelgeldt(const tomzet& regel, ext x);

// Sorts the rules, then fills the target of every record, selected or not.
void hercodeer(tsetup& d, const tvariabele& bron, tvariabele& doel, std::vector<tomzet>& regels);

// The rule as the dialog's list shows it.
std::string omzettekst(const tomzet& regel, const tvariabele& bron, const tvariabele& doel);

// A value stored into an integer or categorical cell: rounded to the
// nearest whole number, halves to the even neighbour; a missing value or
// one that does not fit gives the missing integer.
int32_t geheelcelwaarde(ext x);
