// Names the program invents for variables, finding a variable by name, and
// the check of a variable's design.
#include <QString>

#include "core/variabele.h"

namespace {
// The pseudo-variable that stands for the record number in formulas.
constexpr int16_t recordnummerindex = 32000;
QString hoofdletters(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toUpper(); }

bool heeftnaam(const tvarlist& l, const std::string& naam)
{
    const QString n = hoofdletters(naam);
    for (const auto& v : l.items())
        if (hoofdletters(v->naam) == n)
            return true;
    return false;
}
} // namespace

int16_t tvarlist::zoekvariabele(const std::string& naam) const
{
    const QString n = hoofdletters(naam);
    if (n == QStringLiteral("RECORDNUMMER"))
        return recordnummerindex;
    for (int i = Count() - 1; i >= 0; --i)
        if (hoofdletters(Items(i)->naam) == n)
            return static_cast<int16_t>(i);
    return -1;
}

std::string tvarlist::nieuwenaam() const
{
    std::string s = nieuwenamen(1);
    s.pop_back();
    return s;
}

std::string tvarlist::nieuwenamen(int n) const
{
    std::string s;
    for (int k = 1, gevonden = 0; gevonden < n; ++k) {
        // Appended rather than "V" + to_string: GCC 12 at -O3 takes the
        // insert at the front for an overlapping copy of unbounded length.
        std::string naam = "V";
        naam += std::to_string(k);
        if (!heeftnaam(*this, naam)) {
            s += naam + " ";
            ++gevonden;
        }
    }
    return s;
}

std::string tvarlist::uniekenaam(const std::string& naam) const
{
    if (!heeftnaam(*this, naam))
        return naam;
    // Counting goes on past _1000, so even a list holding all those endings
    // gets a name of its own; a finite list always leaves one free.
    for (long k = 1;; ++k) {
        const std::string kandidaat = naam + "_" + std::to_string(k);
        if (!heeftnaam(*this, kandidaat))
            return kandidaat;
    }
}

bool tvariabele::controleer(std::string& melding)
{
    if (soort == soortcategorie) {
        tlabellist& l = *indeling->labels;
        l.sorteer();
        for (int i = l.Count() - 1; i >= 0; --i)
            if (l.Items(i)->waarde == 2147483647)
                l.Delete(i);
        for (int i = 1; i < l.Count(); ++i)
            if (l.Items(i)->waarde == l.Items(i - 1)->waarde) {
                melding = "Label" + std::to_string(l.Items(i)->waarde) + "bij variabele" + " bij variabele " + naam +
                          " komt meerdere keren voor. Kies andere naam";
                return false;
            }
    }
    if (soort == soortgeheel && indeling->keuze == 1 && indeling->vrij->Count() < 3) {
        melding = "Minimaal twee klassen bij de vrije indeling bij variabele " + naam;
        return false;
    }
    if ((soort == soortgeheel && ondergrensint > bovengrensint) || (soort == soortreal && !(bovengrens > ondergrens))) {
        melding = "Variabele" + naam + " Ondergrens >= bovengrens bij variabele " + naam;
        return false;
    }
    if ((soort == soortgeheel || soort == soortreal) && indeling->keuze == 0) {
        const tfixedIndeling& f = *indeling->vast;
        if (f.breedte <= 0 && f.start != 1e100L) {
            melding = "Interval >0 ";
            return false;
        }
    }
    return true;
}
