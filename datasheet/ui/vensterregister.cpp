/*
 * Keeps a table from class name to opener function, and opens a window by looking up its class and
 * running the opener on the request.
 */
#include "datasheet/ui/vensterregister.h"

#include <map>

#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/naamregister.h"

namespace {

// The table is made at its first use, so a registration works however early it comes.
std::map<std::string, tvensteropener>& venstertabel()
{
    static std::map<std::string, tvensteropener> tabel;
    return tabel;
}

} // namespace

void registreervenster(const std::string& klasse, tvensteropener opener)
{
    zetinregister(venstertabel(), klasse, std::move(opener));
}

bool vensterbeschikbaar(const std::string& klasse) { return venstertabel().count(klasse) > 0; }

// The map is ordered by key, so the names come out sorted, not in order of registration.
std::vector<std::string> geregistreerdevensters()
{
    std::vector<std::string> namen;
    for (const auto& [klasse, opener] : venstertabel())
        namen.push_back(klasse);
    return namen;
}

void meldvensternietbeschikbaar(const tvenstervraag& vraag) { meldcommandonietbeschikbaar(vraag.naam); }

int openvenster(const std::string& klasse, tvenstervraag& vraag)
{
    const auto i = venstertabel().find(klasse);
    if (i == venstertabel().end()) {
        meldvensternietbeschikbaar(vraag);
        return -1;
    }
    // A copy: an opener may register again while its window runs.
    const tvensteropener opener = i->second;
    return opener(vraag);
}
