#pragma once
// Small data sets for the tests of cells, counting, statistics and sorting.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/setup.h"
#include "core/vars.h"
#include "core/profile/instelobject.h"

namespace bouwer {

inline tvariabele* voegtoe(tsetup& d, const std::string& naam, uint16_t soort)
{
    tvariabele* v = d.variabelen->voegtoe(naam, soort);
    d.maaklegerecord();
    return v;
}

inline tvariabele* categorie(tsetup& d, const std::string& naam, const std::vector<std::string>& labels)
{
    tvariabele* v = voegtoe(d, naam, soortcategorie);
    for (size_t i = 0; i < labels.size(); ++i)
        v->indeling->labels->voegtoe(static_cast<int32_t>(i + 1), labels[i]);
    return v;
}

inline int o(const tvariabele* v) { return v->positie - 1; }

// Real variables named `namen` and a record for each row of `kolommen`, a
// column a variable.
inline std::vector<tvariabele*> realkolommen(tsetup& d, const std::vector<std::string>& namen,
                                             const std::vector<std::vector<ext>>& kolommen)
{
    std::vector<tvariabele*> v;
    for (const std::string& naam : namen)
        v.push_back(voegtoe(d, naam, soortreal));
    for (size_t r = 0; r < kolommen[0].size(); ++r) {
        tpersoon* p = d.voegrecordtoe();
        for (size_t i = 0; i < v.size(); ++i)
            p->zetreal(o(v[i]), kolommen[i][r]);
    }
    return v;
}

// Splits the data set on one or two category variables, as the split dialog
// does: divisions with titles, group numbers of every record.
inline void splits(tsetup& d, tvariabele* v1, tvariabele* v2 = nullptr)
{
    d.splitsing1 = tindeling::Createkopie(*v1->indeling);
    d.splitsing1->variabele = v1;
    d.splitsing1->maaktitels();
    d.splitsing2 = nullptr;
    if (v2) {
        v2->indeling->variabele = v2;
        v2->indeling->maaktitels();
        d.splitsing2 = v2->indeling.get();
    }
    d.gesplitst = true;
    d.statgeldig1 = d.statgeldig2 = false;
    d.berekengroepstatistiek();
    if (v2)
        d.berekengroepstatistiek2();
    d.aantal1 = d.splitsklassen1();
    d.aantal2 = d.splitsklassen2();
    d.aantalgroepen = d.aantal1 * d.aantal2;
    for (const auto& p : d.personen->items()) {
        if (!v2)
            p->groep2 = 0;
        p->groepnummer = p->groep1 == ontbrekendint || p->groep2 == ontbrekendint
                             ? ontbrekendint
                             : p->groep1 * d.aantal2 + p->groep2;
    }
}

// Sets the two statistics switches of the active profile for one test.
class Schakelaars {
public:
    Schakelaars(bool sdn, bool kwartned)
        : sdn_(actiefprofiel->selboL_sdn), kwartned_(actiefprofiel->selbol_kwartned)
    {
        actiefprofiel->selboL_sdn = sdn;
        actiefprofiel->selbol_kwartned = kwartned;
    }
    ~Schakelaars()
    {
        actiefprofiel->selboL_sdn = sdn_;
        actiefprofiel->selbol_kwartned = kwartned_;
    }

private:
    bool sdn_, kwartned_;
};

// The decimal separator numbers are written with while the guard lives.
class Decimaalteken {
public:
    explicit Decimaalteken(char teken) : oud_(systeemdecimaalteken) { systeemdecimaalteken = teken; }
    ~Decimaalteken() { systeemdecimaalteken = oud_; }
    Decimaalteken(const Decimaalteken&) = delete;
    Decimaalteken& operator=(const Decimaalteken&) = delete;

private:
    char oud_;
};

// The decimal separator fixed to a point for tests that compare texts.
class Punt : public Decimaalteken {
public:
    Punt() : Decimaalteken('.') {}
};

} // namespace bouwer
