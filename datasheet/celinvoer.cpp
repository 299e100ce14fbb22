/*
 * Decides per key what a cell accepts, turns finished text into a typed value and stores it,
 * adding variables and records when the cell lies beyond them. Text passes from `zetceltekst`
 * through `zetveldtekst` to `leescelwaarde`, and reaches the data set only after parsing and
 * bounds checks succeed. Text for a new column takes a shorter way, since it decides the column's
 * type itself. Changes to the records also mark the data set as changed and drop statistics where
 * old values could linger.
 */
#include "datasheet/celinvoer.h"

#include <type_traits>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/streamtext.h"
#include "core/vars.h"

namespace {

constexpr char16_t toetsbackspace = 8;
constexpr char16_t toetsenter = 13;
constexpr char16_t toetsesc = 27;
constexpr char16_t toetstab = 9;

bool celiscijfer(char16_t c) { return c >= u'0' && c <= u'9'; }
bool celisletter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool celisbesturing(char16_t c) { return c == toetsbackspace || c == toetsenter || c == toetsesc; }

bool celisgeheel(const tvariabele& v) { return v.soort == soortgeheel || v.soort == soortcategorie; }

// Text of only white space becomes empty, which the number cells read as missing. For "  12 " b is
// 2 and e is 3, so two characters remain.
std::string celtrim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Only the first character counts, so "*5" is missing too.
bool celontbrekend(const std::string& t) { return t.empty() || t[0] == '*'; }

// A number typed in a cell into `doel`: missing for an empty or starred
// cell, else read by `lees` and refused with `onderfout` or `bovenfout`
// outside the variable's bounds.
template <typename T, typename Lees>
bool leesbegrensd(const std::string& t, T& doel, std::type_identity_t<T> ontbreekt, std::type_identity_t<T> onder,
                  std::type_identity_t<T> boven, Lees lees, const std::string& onderfout, const std::string& bovenfout,
                  std::string& melding)
{
    if (celontbrekend(t)) {
        doel = ontbreekt;
        return true;
    }
    // Parsed into a local first, so `doel` keeps its old value when the text is refused. Both
    // bounds are themselves allowed: with 0 to 10, a 10 is stored and an 11 is refused.
    T x = 0;
    if (!lees(t, x, melding))
        return false;
    if (x < onder) {
        melding = onderfout;
        return false;
    }
    if (x > boven) {
        melding = bovenfout;
        return false;
    }
    doel = x;
    return true;
}

} // namespace

// Judges a single character, not the text it lands in: a minus sign passes at any position, and
// `leescelwaarde` deals with the whole text later.
ttoetsuitkomst toetsfilter(const tvariabele* v, bool vastestructuur, bool isrecord, char16_t c)
{
    if (!v)
        return ttoetsuitkomst::door;
    if (vastestructuur)
        return ttoetsuitkomst::slikken;
    auto als = [](bool goed) { return goed ? ttoetsuitkomst::door : ttoetsuitkomst::weigeren; };
    switch (v->soort) {
    case soortreal:
        return als(celisbesturing(c) || c == u'*' || c == u',' || c == u'-' || c == u'.' || celiscijfer(c));
    case soortmultipunt:
        return als(celisbesturing(c) || c == u' ' || celisletter(c));
    case soortgeheel:
    case soortcategorie:
        // A cell that shows labels takes no typed digits. Other keys open the pick list for a
        // categorical variable in a record row, and are dropped elsewhere.
        if (v->toonlabels && c != toetstab) {
            if (c == toetsesc || c == toetsenter)
                return ttoetsuitkomst::door;
            return v->iscategorisch() && isrecord ? ttoetsuitkomst::kieslijst : ttoetsuitkomst::slikken;
        }
        // Kept apart from an ordinary refusal so that the caller can explain it with
        // `decimaaltekenmelding`.
        if (c == u',' || c == u'.')
            return ttoetsuitkomst::decimaalteken;
        return als(celisbesturing(c) || c == u'*' || c == u'-' || celiscijfer(c));
    default:
        return ttoetsuitkomst::door;
    }
}

std::string decimaaltekenmelding(const tvariabele& v)
{
    return "De variabele " + v.naam +
           " bevat gehele getallen: een decimaalteken (\",\" of \".\") wordt niet aangenomen.\n"
           "Maak van de variabele een kommagetal (Wijzigen) om getallen met decimalen in te voeren.";
}

bool leescelwaarde(const tvariabele& v, const std::string& tekst, tgegrecord& w, std::string& opslag,
                   std::string& melding)
{
    const std::string t = celtrim(tekst);
    switch (v.soort) {
    case soortgeheel:
    case soortcategorie:
        // The type follows from `w.intwaarde` alone; the missing value and the bounds are
        // converted to it. A text above an upper bound of 10 for "Klas" gives the message "Klas <=
        // 10".
        return leesbegrensd(t, w.intwaarde, ontbrekendint, v.ondergrensint, v.bovengrensint, leesgeheelgetal,
                            std::to_string(v.ondergrensint) + "<=" + v.naam,
                            v.naam + " <= " + std::to_string(v.bovengrensint), melding);
    case soortreal:
        return leesbegrensd(t, w.realwaarde, ontbrekend, v.ondergrens, v.bovengrens, leesgetal,
                            algemenetekst(v.ondergrens) + "<=" + v.naam,
                            algemenetekst(v.bovengrens) + " >= " + v.naam, melding);
    case soortmultipunt: {
        melding = "Kies letters van A tot Z of a tot z";
        tset64 s = 0;
        if (celontbrekend(t)) {
            w.setwaarde = 0;
            return true;
        }
        if (!tekstnaarset(t, s))
            return false;
        w.setwaarde = s;
        return true;
    }
    case soorttekst:
    case soortmemo:
        // A star is ordinary text here, not a missing value. Empty text becomes a null pointer;
        // otherwise `w` points into the caller's `opslag`.
        opslag = t;
        w.tekst = t.empty() ? nullptr : &opslag;
        return true;
    default:
        return false;
    }
}

bool vulrecordsaan(tsetup& d, int record)
{
    bool erbij = false;
    // With 3 records and `record` 5, the records 3, 4 and 5 are added.
    while (d.personen->Count() <= record) {
        d.voegrecordtoe();
        erbij = true;
    }
    if (erbij)
        d.gewijzigd = true;
    return erbij;
}

void voegrecordin(tsetup& d, int index)
{
    d.personen->Insert(index, d.personen->nieuwitem());
    d.gewijzigd = true;
}

bool verwijderrecord(tsetup& d, int index)
{
    if (index < 0 || index >= d.personen->Count())
        return false;
    d.personen->Delete(index);
    // The removed record may have held the minimum or maximum and was counted in the statistics,
    // so neither may be reused.
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    d.gewijzigd = true;
    return true;
}

// Afterwards all records form one group: the group counts are 1 and each record has group index 0.
// The statistics were computed per subgroup and must be computed again.
void splitsingopheffen(tsetup& d)
{
    d.gesplitst = false;
    d.splitsing1.reset();
    d.splitsing2 = nullptr;
    d.aantal1 = d.aantal2 = d.aantalgroepen = 1;
    d.statgeldig1 = d.statgeldig2 = false;
    for (const auto& p : d.personen->items())
        p->groep1 = p->groep2 = p->groepnummer = 0;
}

tcelinvoer zetveldtekst(tsetup& d, tvariabele& v, tpersoon& r, const std::string& tekst, bool labelsaan)
{
    tcelinvoer uit;
    uit.variabele = &v;
    // Labels are chosen from the pick list, never typed.
    if (celisgeheel(v) && labelsaan && v.toonlabels)
        return uit;
    // `opslag` lives beside `w` because a text value points into it until `zetwaarde` has run.
    tgegrecord w;
    std::string opslag;
    if (leescelwaarde(v, tekst, w, opslag, uit.melding)) {
        d.zetwaarde(v, r, w);
        uit.opgeslagen = true;
    }
    return uit;
}

tcelinvoer zetceltekst(tsetup& d, ttoonlijst& toon, int kolom, int record, const std::string& tekst,
                       bool labelsaan, bool vastestructuur)
{
    tcelinvoer uit;
    if (vastestructuur || kolom < 0 || record < 0)
        return uit;
    const std::string t = celtrim(tekst);
    tgegrecord w;
    std::string opslag;

    // Beyond the shown columns there is no variable yet. Empty text creates nothing, so merely
    // leaving such a cell does not grow the data set.
    if (kolom >= static_cast<int>(toon.size())) {
        if (t.empty())
            return uit;
        // The text decides the type of every new column up to this one.
        ext getal = 0;
        std::string geenmelding;
        const uint16_t soort = leesgetal(t, getal, geenmelding) ? soortreal : soorttekst;
        // With 3 shown columns and `kolom` 5, three variables are made, for columns 3, 4 and 5.
        // All get the same type, and only the last receives the value.
        const int nieuw = kolom - static_cast<int>(toon.size()) + 1;
        for (int i = 0; i < nieuw; ++i) {
            auto v = std::make_unique<tvariabele>();
            v->soort = soort;
            v->naam = d.variabelen->nieuwenaam();
            v->toonlabels = false;
            v->kolombreedte = 10;
            zettoonpositie(*v, positieongeplaatst);
            d.vervangvariabele(nullptr, std::move(v), -2);
        }
        // The shown list must be rebuilt because the caller goes on using it with the new
        // variables.
        maaktoonlijst(*d.variabelen, toon);
        uit.nieuwevariabelen = true;
        tvariabele* v = d.variabelen->Last();
        uit.variabele = v;
        uit.nieuwerecords = vulrecordsaan(d, record);
        if (soort == soortreal) {
            w.realwaarde = getal;
        } else {
            opslag = t;
            w.tekst = &opslag;
        }
        d.zetwaarde(*v, *d.personen->Items(record), w);
        uit.opgeslagen = true;
        return uit;
    }

    tvariabele* v = toon[static_cast<size_t>(kolom)];
    // Tested before records are appended, so that empty text or a label cell below the last record
    // leaves no empty records behind.
    if (record >= d.personen->Count()) {
        // Labels are chosen from the pick list, never typed.
        if (t.empty() || (celisgeheel(*v) && labelsaan && v->toonlabels)) {
            uit.variabele = v;
            return uit;
        }
        uit.nieuwerecords = vulrecordsaan(d, record);
    }
    // `zetveldtekst` returns a fresh result that knows nothing of appended records, so the flag is
    // carried across the assignment.
    const bool erbij = uit.nieuwerecords;
    uit = zetveldtekst(d, *v, *d.personen->Items(record), t, labelsaan);
    uit.nieuwerecords = erbij;
    return uit;
}
