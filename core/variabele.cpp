/*
 * Describes the variables of a data set and lays them out in a record. The type code of a variable
 * is a single bit that soortindex turns into a row of the name and size tables, and the same code
 * decides whether the whole-number or the real bounds count. A list gives its variables
 * consecutive byte positions; voegtoe redoes that layout itself, but after any other change of
 * order, number or type berekenposities has to run again before positions are used.
 */
#include "core/variabele.h"

#include <algorithm>
#include <cmath>

#include "core/base/codepage.h"
#include "core/numbertext.h"
#include "core/vars.h"

namespace {
constexpr const char* soortnamen[7] = {"", "Kommagetal", "Categorie", "Tekst", "Multipunt", "Geheel getal", "Memo"};
// Bytes one value takes in a record, in the same order as the names above.
constexpr int soortgroottes[7] = {0, 10, 4, 4, 8, 4, 4};

// The bound that belongs to the kind: the whole-number one for whole numbers
// and categories, the real one for reals, none for the other kinds.
ext grensvansoort(unsigned soort, int32_t geheel, ext reeel)
{
    if (soort == soortgeheel || soort == soortcategorie)
        return geheel;
    if (soort == soortreal)
        return reeel;
    return ontbrekend;
}
} // namespace

int soortindex(unsigned soort)
{
    switch (soort) {
    case 0: return 0;
    case 2: return 1;
    case 16: return 2;
    case 8: return 3;
    case 4: return 4;
    case 1: return 5;
    case 32: return 6;
    default:
        if (soort > 32)
            throw RangeError("Onbekend variabeletype");
        return 0;
    }
}

std::string soortnaam(unsigned soort) { return soortnamen[soortindex(soort)]; }
int soortgrootte(unsigned soort) { return soortgroottes[soortindex(soort)]; }

int geefaantaldecimalen(ext x)
{
    const std::string t = algemenetekst(x);
    const size_t sep = t.find_last_of(".,");
    // The text 12.340 has its separator at 2 and a length of 6; dropping the zero makes eind 5, so
    // the answer is 5 - 2 - 1 = 2.
    if (sep == std::string::npos) {
        if (x == std::nearbyint(x))
            return 0;
        // An exponent form without a separator (1E-5): the decimals it stands for.
        const size_t e = t.find('E');
        if (e != std::string::npos)
            return std::max(0, -std::atoi(t.c_str() + e + 1));
        return 0;
    }
    size_t eind = t.size();
    const size_t e = t.find('E');
    if (e != std::string::npos && e > sep)
        eind = e;
    while (eind > sep + 1 && t[eind - 1] == '0')
        --eind;
    return static_cast<int>(eind - sep - 1);
}

// ---- tvariabele ----

tvariabele::tvariabele() : indeling(std::make_unique<tindeling>()) {}

tvariabele::tvariabele(std::string n, uint16_t s) : tvariabele()
{
    naam = std::move(n);
    soort = s;
}

tvariabele::~tvariabele() = default;

// The copy gets its own indeling, since each variable owns one. The extremes are marked invalid,
// and optieunie, kenwaarden, aantalwaarden and allesgeheel keep their defaults. The origineel
// pointer leads back to v without owning it, so v must outlive its use; the const is cast away, so
// v can be changed through it.
std::unique_ptr<tvariabele> tvariabele::Createkopie(const tvariabele& v)
{
    auto k = std::make_unique<tvariabele>();
    k->naam = v.naam;
    k->soort = v.soort;
    k->minint = v.minint;
    k->maxint = v.maxint;
    k->minreal = v.minreal;
    k->maxreal = v.maxreal;
    k->extra1 = v.extra1;
    k->extra2 = v.extra2;
    k->decimalen = v.decimalen;
    k->kenmerk1 = v.kenmerk1;
    k->kenmerk2 = v.kenmerk2;
    k->kenmerk3 = v.kenmerk3;
    k->kenmerk4 = v.kenmerk4;
    k->kolombreedte = v.kolombreedte;
    k->labelbreedte = v.labelbreedte;
    k->breedte3 = v.breedte3;
    k->breedte4 = v.breedte4;
    k->toonlabels = v.toonlabels;
    k->positie = v.positie;
    k->bovengrens = v.bovengrens;
    k->ondergrens = v.ondergrens;
    k->bovengrensint = v.bovengrensint;
    k->ondergrensint = v.ondergrensint;
    k->commentaar = v.commentaar;
    k->naam2 = v.naam2;
    k->indeling = tindeling::Createkopie(*v.indeling);
    k->extremengeldig = false;
    k->kenmerk5 = 1;
    k->origineel = const_cast<tvariabele*>(&v);
    return k;
}

std::unique_ptr<tvariabele> tvariabele::Createjanee()
{
    auto v = std::make_unique<tvariabele>();
    v->soort = soortcategorie;
    v->indeling->labels->voegtoe(1, "Ja");
    v->indeling->labels->voegtoe(2, "Nee");
    return v;
}

// The stored decimalen starts at 2 for every type, so whole numbers and categories must ignore it
// or 5 would be written as 5.00.
int tvariabele::geefdecimalen() const
{
    return (soort == soortgeheel || soort == soortcategorie) ? 0 : decimalen;
}

std::string tvariabele::geefnaammetcommentaar() const
{
    return commentaar.empty() ? naam : naam + " (" + commentaar + ")";
}

ext tvariabele::geefmin() const { return grensvansoort(soort, minint, minreal); }

ext tvariabele::geefmax() const { return grensvansoort(soort, maxint, maxreal); }

std::string tvariabele::geefmintekst() const
{
    // A bound still at its default means no limit and gives an empty text. The comparison is
    // exact, so the constants here must equal the defaults in the class.
    if (soort == soortgeheel || soort == soortcategorie)
        return minint == -2147483647 ? std::string() : std::to_string(minint);
    return minreal == -1e100L ? std::string() : vastetekst(geefdecimalen(), minreal);
}

std::string tvariabele::geefmaxtekst() const
{
    if (soort == soortgeheel || soort == soortcategorie)
        return maxint == 2147483647 ? std::string() : std::to_string(maxint);
    return maxreal == 1e100L ? std::string() : vastetekst(geefdecimalen(), maxreal);
}

bool tvariabele::iscategorisch() const
{
    return soort == soortcategorie || (soort == soortgeheel && indeling->labels->Count() >= 2);
}

// Without labels the start value comes back: 2147483647 here and -2147483646 from maxlabelwaarde,
// so the minimum then exceeds the maximum.
int32_t tvariabele::minlabelwaarde() const
{
    int32_t m = 2147483647;
    for (const auto& l : indeling->labels->items())
        m = std::min(m, l->waarde);
    return m;
}

int32_t tvariabele::maxlabelwaarde() const
{
    int32_t m = -2147483646;
    for (const auto& l : indeling->labels->items())
        m = std::max(m, l->waarde);
    return m;
}

// Width in characters. A nonzero stored width for the current label mode wins; otherwise the type
// gives an estimate, raised to the length of the name, plus 2 for margin. A whole number without
// labels and with a name of 8 characters gets max(5, 8) + 2 = 10.
int tvariabele::geefkolombreedte() const
{
    if (toonlabels && labelbreedte != 0)
        return labelbreedte;
    if (!toonlabels && kolombreedte != 0)
        return kolombreedte;
    size_t w = 5;
    switch (soort) {
    case soortreal: {
        w = static_cast<size_t>(std::max(0, static_cast<int>(decimalen))) + 2;
        // Without valid extremes, minreal and maxreal may still be the default bounds, which say
        // nothing about the data.
        if (extremengeldig && aantalwaarden >= 2) {
            w = std::max(w, vastetekst(decimalen, minreal, 1).size());
            w = std::max(w, vastetekst(decimalen, maxreal, 1).size());
        }
        const tfixedIndeling& f = *indeling->vast;
        // The end of the first class is measured too, as it can be longer than the start: 9.50
        // plus 1 becomes 10.50.
        if (f.start != ontbrekend && f.breedte != ontbrekend) {
            w = std::max(w, vastetekst(decimalen, f.start, 1).size());
            w = std::max(w, vastetekst(decimalen, f.start + f.breedte, 1).size());
        }
        break;
    }
    case soortmultipunt:
        w = 5;
        break;
    case soorttekst:
    case soortmemo:
        w = 10;
        break;
    case soortgeheel:
        w = (toonlabels && indeling->labels->Count() > 0) ? static_cast<size_t>(indeling->labels->maxtekstlengte()) : 5;
        break;
    default:
        w = 5;
        break;
    }
    w = std::max(w, cplengte(naam));
    return static_cast<int>(w) + 2;
}

// Writes x and x + stap with the variable's own decimals and reads them back, so that rounding
// noise is gone before the decimals are counted. With 2 decimals, x 0.5 and stap 0.25 the values
// 0.5 and 0.75 need 1 and 2, so the result is 2.
int tvariabele::bepaaldecimalen(ext x, ext stap) const
{
    const int d = geefdecimalen();
    if (d <= 0)
        return 0;
    ext a = x, b = x + stap;
    std::string melding;
    leesgetal(vastetekst(d, x, 1), a, melding);
    leesgetal(vastetekst(d, x + stap, 1), b, melding);
    return std::min(d, std::max(geefaantaldecimalen(a), geefaantaldecimalen(b)));
}

// ---- tvarlist ----

std::unique_ptr<tvarlist> tvarlist::Createkopie(const tvarlist& l)
{
    auto k = std::make_unique<tvarlist>();
    for (const auto& v : l.items())
        k->Add(tvariabele::Createkopie(*v));
    // The copied variables keep their positions, so the record size is copied along and not
    // computed again.
    k->recordgrootte = l.recordgrootte;
    return k;
}

bool tvarlist::isleeg(int index) const
{
    const tvariabele* v = Items(index);
    return v->naam.empty() && v->soort == 0;
}

// Positions count from 1, so recordgrootte ends one above the bytes used: a real, a category and a
// whole number get 1, 11 and 15 and leave 19. The sum is kept in 32 bits so that passing 65535 is
// noticed before the cast to 16 bits. On a throw recordgrootte keeps its old value, while the
// positions set so far stay changed.
void tvarlist::berekenposities()
{
    uint32_t pos = 1;
    for (auto& v : items()) {
        if (pos > 65535)
            throw OverflowError("Record te groot");
        v->positie = static_cast<uint16_t>(pos);
        pos += static_cast<uint32_t>(soortgrootte(v->soort));
    }
    if (pos > 65535)
        throw OverflowError("Record te groot");
    recordgrootte = static_cast<uint16_t>(pos);
}

tvariabele* tvarlist::voegtoe(const std::string& naam, uint16_t soort)
{
    // The list owns the variable, which is already in it if the layout throws.
    tvariabele* v = Add(std::make_unique<tvariabele>(naam, soort));
    berekenposities();
    return v;
}
