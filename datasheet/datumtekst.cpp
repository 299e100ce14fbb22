/*
 * Fills a target variable from the texts of another, as day numbers, as label codes or as a found
 * or not found value. Each conversion goes through all records and then marks the target's
 * extremes as invalid, since they belonged to its former values. A page number ties the
 * conversions to their targets: one function makes a suitable new variable, another tests an
 * existing one.
 */
#include "datasheet/datumtekst.h"

#include <QString>

#include <algorithm>
#include <map>
#include <vector>

#include "core/datums.h"
#include "core/setup.h"
#include "core/vars.h"

namespace {

QString alsqstring(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Changes only a to z, 32 places above A to Z in ASCII. The bytes of accented letters in UTF-8 lie
// outside that range and stay as they are, so "é" does not match "É".
std::string hoofdletterszoeken(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
    return s;
}

std::string celtekstvan(const tsetup& d, const tvariabele& v, const tpersoon* p)
{
    std::string t;
    bool isgetal = false, rechts = false;
    d.geefwaardetekst(&v, p, t, isgetal, rechts);
    return t;
}

} // namespace

bool startdagvan(int jaar, int maand, int dag, int32_t& dagnummer) { return datumnaardag(jaar, maand, dag, dagnummer); }

void datumnaardagen(tsetup& d, tvariabele& bron, tvariabele& doel, int formaat, int32_t startdag)
{
    d.datumnaargetal(bron, doel, startdag, formaat);
    doel.extremengeldig = false;
}

void tekstnaarlabels(tsetup& d, const tvariabele& bron, tvariabele& doel)
{
    const auto& records = d.personen->items();
    // Case-folded text -> the spelling met first.
    std::map<QString, std::string> verschillend;
    // The key of each record is kept for the second pass, because codes are known only once all
    // texts have been seen and sorted.
    std::vector<QString> sleutels(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string t = celtekstvan(d, bron, records[i].get());
        QString k = alsqstring(t).toCaseFolded();
        // `emplace` leaves an existing entry alone. "Nee", "Ja", "ja" give the labels 1 "Ja" and 2
        // "Nee", and the records get 2, 1, 1.
        verschillend.emplace(k, t);
        sleutels[i] = std::move(k);
    }
    // The map keeps them sorted on the case-folded text.
    const std::vector<std::pair<QString, std::string>> lijst(verschillend.begin(), verschillend.end());
    std::map<QString, int32_t> codes;
    doel.indeling->labels->Clear();
    for (size_t i = 0; i < lijst.size(); ++i) {
        const int32_t code = static_cast<int32_t>(i + 1);
        doel.indeling->labels->voegtoe(code, lijst[i].second);
        codes.emplace(lijst[i].first, code);
    }
    doel.toonlabels = true;
    tgegrecord w;
    for (size_t i = 0; i < records.size(); ++i) {
        // The lookup cannot fail: each key was put in the map during the first pass.
        w.intwaarde = codes.at(sleutels[i]);
        d.zetwaarde(doel, *records[i], w);
    }
    doel.extremengeldig = false;
}

void tekstvinden(tsetup& d, const tvariabele& bron, tvariabele& doel, const std::string& zoektekst,
                 bool hoofdlettergevoelig)
{
    int32_t nietgevonden = 1, gevonden = 2;
    const auto& labels = *doel.indeling->labels;
    if (labels.Count() >= 2) {
        nietgevonden = labels.Items(0)->waarde;
        gevonden = labels.Items(1)->waarde;
    }
    // Search text and cell text must be folded the same way. An empty search text is found in
    // every record.
    const std::string zoek = hoofdlettergevoelig ? zoektekst : hoofdletterszoeken(zoektekst);
    tgegrecord w;
    for (const auto& p : d.personen->items()) {
        std::string t = celtekstvan(d, bron, p.get());
        if (!hoofdlettergevoelig)
            t = hoofdletterszoeken(std::move(t));
        w.intwaarde = t.find(zoek) != std::string::npos ? gevonden : nietgevonden;
        d.zetwaarde(doel, *p, w);
    }
    doel.extremengeldig = false;
}

// Only type and labels are set here; the variable has no name yet.
std::unique_ptr<tvariabele> nieuwtekstdoel(int pagina)
{
    auto v = std::make_unique<tvariabele>();
    v->soort = pagina == 1 ? soortreal : soortcategorie;
    if (pagina == 3) {
        v->indeling->labels->voegtoe(0, "Nee");
        v->indeling->labels->voegtoe(1, "Ja");
    }
    return v;
}

bool pastalsdoel(int pagina, const tvariabele& v)
{
    switch (pagina) {
    // Day numbers are whole, so the whole-number types can hold them as well as decimals.
    case 1: return v.soort == soortreal || v.soort == soortgeheel || v.soort == soortcategorie;
    case 2: return v.soort == soortcategorie;
    case 3: return v.soort == soortgeheel || v.soort == soortcategorie;
    default: return false;
    }
}
