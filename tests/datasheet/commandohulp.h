/*
 * Builds a fixed data set in memory from a literal table and offers readers to check what a
 * command did to it. The constructor first creates the variables, then turns each table row into a
 * record. A test runs a command on the data set and afterwards compares the counts, the names or
 * single records. The readers look only at the current state of the data set, so they can be
 * called before and after a command.
 */
#pragma once
// A small class of pupils for the tests of the record, selection and
// transformation commands: a text, a decimal, an integer, a categorical,
// a multipoint and a date-text variable, with missing values where noted.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/setup.h"
#include "core/streamtext.h"
#include "tests/core/datasetbouwer.h"

namespace commandohulp {

// Missing values are an empty optional for the numbers and an empty string for sport and datum.
struct tleerling {
    const char* naam;
    std::optional<double> lengte;  // cm
    std::optional<int> leeftijd;
    int geslacht;                  // 1 Jongen, 2 Meisje
    const char* sport;             // option letters
    // Valid dates stand beside texts that are none: 29-2-2023 falls outside a leap year, 1-13-2000
    // has month 13.
    const char* datum;             // as typed
};

// The table is built on the first call and shared as const by every fixture, so a test changes its
// own records and not the source.
inline const std::vector<tleerling>& leerlingen()
{
    static const std::vector<tleerling> l = {
        {"Anouk", 168.5, 15, 2, "A", "01-01-2000"},  {"Bram", 181.0, 16, 1, "BC", "1/1/2000"},
        {"Carmen", 175.0, 15, 2, "", "31-12-1999"}, {"Daan", 192.5, 17, 1, "AD", "15-3-2005"},
        {"Eva", std::nullopt, 16, 2, "C", ""},      {"Finn", 180.0, std::nullopt, 1, "B", "29-2-2023"},
        {"Gijs", 185.5, 18, 1, "ACD", "4-7-1999"},  {"Hanna", 162.0, 15, 2, "D", "geen datum"},
        {"Iris", 170.0, 17, 2, "A", "29-2-2024"},   {"Jesse", 180.5, 16, 1, "", "1-13-2000"},
        {"Kim", 177.0, 66, 2, "B", "1-1-00"},       {"Lars", 188.0, 70, 1, "C", "01-01-2000"},
    };
    return l;
}

struct tklas {
    std::unique_ptr<tsetup> d = std::make_unique<tsetup>();
    // Borrowed pointers into d. A command that replaces the variable objects leaves them dangling,
    // so look the variables up again in d after it.
    tvariabele *naam, *lengte, *leeftijd, *geslacht, *sport, *datum;

    tklas()
    {
        tsetup& s = *d;
        naam = bouwer::voegtoe(s, "naam", soorttekst);
        lengte = bouwer::voegtoe(s, "lengte", soortreal);
        lengte->decimalen = 1;
        leeftijd = bouwer::voegtoe(s, "leeftijd", soortgeheel);
        leeftijd->toonlabels = false;
        geslacht = bouwer::categorie(s, "geslacht", {"Jongen", "Meisje"});
        sport = bouwer::voegtoe(s, "sport", soortmultipunt);
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('A', "Voetbal"));
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('B', "Hockey"));
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('C', "Zwemmen"));
        sport->indeling->opties->Add(std::make_unique<tmultipunt>('D', "Tennis"));
        datum = bouwer::voegtoe(s, "datum", soorttekst);
        // A row without lengte or leeftijd gets the missing code of its type: Eva gets ontbrekend,
        // Finn ontbrekendint.
        for (const tleerling& l : leerlingen()) {
            tpersoon* p = s.voegrecordtoe();
            p->zettekst(bouwer::o(naam), std::string(l.naam));
            p->zetreal(bouwer::o(lengte), l.lengte ? static_cast<ext>(*l.lengte) : ontbrekend);
            p->zetint(bouwer::o(leeftijd), l.leeftijd ? *l.leeftijd : ontbrekendint);
            p->zetint(bouwer::o(geslacht), l.geslacht);
            tset64 set = 0;
            tekstnaarset(l.sport, set);
            p->zetset(bouwer::o(sport), set);
            // An empty date is not stored, so Eva's record keeps the state that voegrecordtoe gave
            // it.
            if (*l.datum)
                p->zettekst(bouwer::o(datum), std::string(l.datum));
        }
    }

    int aantal() const { return d->personen->Count(); }
    tpersoon* record(int i) const { return d->personen->Items(i); }
    int uitgesloten() const
    {
        int n = 0;
        for (const auto& p : d->personen->items())
            n += p->meetellen ? 0 : 1;
        return n;
    }
    // The names of the selected records, in order. The name variable is
    // taken afresh: a restructuring replaces every variable object.
    std::vector<std::string> geselecteerd() const
    {
        std::vector<std::string> n;
        // Relies on the name being the first variable and on each selected record having a text
        // there, as the result is dereferenced directly.
        for (const auto& p : d->personen->items())
            if (p->meetellen)
                n.push_back(*p->geeftekst(bouwer::o(d->variabelen->Items(0))));
        return n;
    }
    // Includes the excluded records, unlike geselecteerd, so it shows the order and presence of
    // records whatever the selection.
    std::vector<std::string> namen() const
    {
        std::vector<std::string> n;
        for (const auto& p : d->personen->items())
            n.push_back(*p->geeftekst(bouwer::o(d->variabelen->Items(0))));
        return n;
    }
};

} // namespace commandohulp
