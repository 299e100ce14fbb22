/*
 * Gives each player name a code by a linear search through the names seen so far, adding a label
 * for each new one.
 */
#include "modules/generators/spelercodes.h"

#include <algorithm>

#include "core/indeling.h"
#include "core/variabele.h"

int32_t tspelercodes::code(const std::string& naam)
{
    auto g = std::find(namen_.begin(), namen_.end(), naam);
    if (g == namen_.end()) {
        namen_.push_back(naam);
        speler_.indeling->labels->voegtoe(static_cast<int32_t>(namen_.size()), naam);
        // push_back may have moved the names, so the old iterator cannot be used.
        g = namen_.end() - 1;
    }
    return static_cast<int32_t>(g - namen_.begin()) + 1;
}
