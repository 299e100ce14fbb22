/*
 * Prepares divisions for splitting, installs them in the data set and reads the result back for
 * table headings. installeersplitsing first settles which divisions count, then computes the group
 * statistics per split, and last combines the two class numbers of a record into one. tsplitskop
 * copies titles and names, so it has to be read again after a new split is installed.
 */
#include "charts/subgroepen.h"

#include "core/indeling.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {
// A division without a variable counts as none too, just like one without titles.
bool splits_bruikbaar(const std::unique_ptr<tindeling>& d) { return d && d->variabele && !d->titels.empty(); }
} // namespace

std::unique_ptr<tindeling> nieuwesplitsindeling(tsetup& d, tvariabele& v)
{
    d.bepaalextremen(v);
    // Works on a copy, so the titles with the name in front do not end up in the variable's own
    // division.
    auto k = tindeling::Createkopie(*v.indeling);
    k->variabele = &v;
    k->maaktitels();
    k->titelsmetnaam();
    return k;
}

void installeersplitsing(tsetup& d, std::unique_ptr<tindeling> eerste, std::unique_ptr<tindeling> tweede)
{
    if (!splits_bruikbaar(eerste))
        eerste.reset();
    if (!splits_bruikbaar(tweede))
        tweede.reset();
    // The move leaves tweede null, so the rest of the method treats this as a single split.
    if (!eerste && tweede)
        eerste = std::move(tweede);
    // Cleared before the division it may point to is replaced further down, so it does not dangle.
    d.splitsing2 = nullptr;
    d.splitsing1.reset();
    d.splitsing1 = std::move(eerste);
    d.statgeldig1 = d.statgeldig2 = false;
    d.gesplitst = d.splitsing1 != nullptr;
    d.aantal1 = d.gesplitst ? static_cast<int32_t>(d.splitsing1->titels.size()) : 1;
    if (d.gesplitst)
        d.berekengroepstatistiek();
    else
        for (const auto& p : d.personen->items())
            p->groep1 = 0;
    if (tweede) {
        // The data set refers to its second division without owning it (it
        // may be a variable's own); one installed here it keeps beside it.
        d.splitsing2 = tweede.get();
        d.eigensplitsing2 = std::move(tweede);
        d.berekengroepstatistiek2();
        d.aantal2 = static_cast<int32_t>(d.splitsing2->titels.size());
    } else {
        d.eigensplitsing2.reset();
        d.aantal2 = 1;
        for (const auto& p : d.personen->items())
            p->groep2 = 0;
    }
    // With aantal2 = 3, classes 2 and 1 give group 2 * 3 + 1 = 7. Without a second split aantal2
    // is 1 and groep2 is 0, which leaves groep1 itself. This runs last because it needs both class
    // numbers and aantal2.
    for (const auto& p : d.personen->items())
        p->groepnummer = p->groep1 == ontbrekendint || p->groep2 == ontbrekendint
                             ? ontbrekendint
                             : p->groep1 * d.aantal2 + p->groep2;
    d.aantalgroepen = d.aantal1 * d.aantal2;
}

std::vector<std::pair<std::string, std::string>> splitsrijen(const tindeling& d)
{
    std::vector<std::pair<std::string, std::string>> r;
    for (size_t i = 0; i < d.titels.size(); ++i)
        r.emplace_back("   " + std::to_string(i + 1), d.titels[i]);
    return r;
}

void tsplitskop::leessplitsing(const tsetup& d)
{
    gesplitst = d.gesplitst && d.splitsing1;
    twee = gesplitst && d.heeftsplitsing2();
    aantal1 = gesplitst ? d.splitsklassen1() : 1;
    aantal2 = twee ? d.splitsklassen2() : 1;
    titels1 = gesplitst ? d.splitsing1->titels : std::vector<std::string>{};
    titels2 = twee ? d.splitsing2->titels : std::vector<std::string>{};
    splitsnaam1 = gesplitst && d.splitsing1->variabele ? d.splitsing1->variabele->naam : std::string();
    splitsnaam2 = twee && d.splitsing2->variabele ? d.splitsing2->variabele->naam : std::string();
}
