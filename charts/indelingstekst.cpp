/*
 * Writes the equal-width classes of a division as a line of text, recomputes their start and width
 * for a new number of classes, and carries freely typed boundaries to grid rows and back. The
 * `tindeling` passed in holds the result. `vulvrijegrenzen` sends each text through
 * `tfreerecord::zettekst`, and `neemvrijegrenzenover` relies on the `geldig` and `waarde` set
 * there.
 */
#include "charts/indelingstekst.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/variabele.h"
#include "core/vars.h"

namespace {

bool gezet(ext x) { return x != ontbrekend && std::isfinite(x); }

// Rounded to the nearest whole number, halves to the even neighbour.
ext heelevenaf(ext x) { return std::nearbyint(x); }

std::string heletekst(ext x) { return vastetekst(0, heelevenaf(x)); }

bool bruikbareextremen(const tvariabele& v)
{
    if (v.aantalwaarden < 1)
        return false;
    if (v.soort == soortgeheel || v.soort == soortcategorie)
        return v.minint != ontbrekendint && v.maxint != ontbrekendint && v.minint <= v.maxint;
    return bruikbaar(v.minreal) && bruikbaar(v.maxreal) && v.minreal <= v.maxreal;
}

// Start and width of n classes over the variable's computed range.
void herbereken(tfixedIndeling& f, const tvariabele& bereik, int decimalen, bool geheel, int n)
{
    const ext lo = geheel ? static_cast<ext>(bereik.minint) : bereik.minreal;
    const ext hi = geheel ? static_cast<ext>(bereik.maxint) : bereik.maxreal;
    bepaalklasseindeling(decimalen, lo, hi, n, f.start, f.breedte);
}

} // namespace

std::string indelingsgetaltekst(ext x) { return gezet(x) ? algemenetekst(x) : std::string(); }

int klassengrensdecimalen(int basis, ext s, ext w)
{
    constexpr int meeste = 6;
    if (!gezet(s) || !gezet(w))
        return basis;
    // The cap of 6 holds only for what start and width ask for; a larger `basis` still wins.
    return std::max(basis, std::min(meeste, std::max(geefaantaldecimalen(s), geefaantaldecimalen(w))));
}

std::string geefintervaltekst(const tindeling& d)
{
    const tfixedIndeling& f = *d.vast;
    const ext s = f.start, w = f.breedte;
    if (!gezet(s) || !gezet(w) || !(w > 0))
        return {};
    const int n = std::max<int>(f.klassen, 1);
    const tvariabele* v = d.variabele;
    std::string t = "Grenzen intervallen :\n\n";
    const bool geheel = v && v->soort == soortgeheel;
    if (geheel && s == heelevenaf(s) && w == heelevenaf(w)) {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                t += " - ";
            t += heletekst(s + i * w);
        }
        // A class stops just below the next start, so the last whole number is the end minus 1:
        // start 0, width 5 and 3 classes read 0 - 5 - 10 - 14. At width 1 the last start is itself
        // that number.
        if (w >= 2)
            t += " - " + vastetekst(0, s + n * w - 1);
        return t;
    }
    // Bounds between whole numbers are written as they are; the list of
    // whole numbers then ends at the last one the last class holds.
    const int dec = klassengrensdecimalen(geheel ? 0 : std::clamp(v ? v->geefdecimalen() : 2, 0, 10), s, w);
    auto waarde = [&](int i) { return vastetekst(dec, s + i * w, 1); };
    if (n <= 5) {
        for (int i = 0; i < n; ++i) {
            if (i > 0)
                t += " - ";
            t += waarde(i);
        }
    } else {
        t += waarde(0) + " - " + waarde(1) + " - " + waarde(2) + " - ..... ";
        t += " - " + waarde(n - 2) + " - " + waarde(n - 1);
    }
    if (geheel) {
        // With start 0, width 2.5 and 3 classes the end is 7.5, so 7 closes the list; an end of
        // exactly 10 gives 9. With a width below 1 the last start may already lie past this
        // number, and then nothing is added.
        const ext laatste = std::ceil(s + n * w) - 1;
        if (laatste > s + (n - 1) * w)
            t += " - " + vastetekst(0, laatste);
        return t;
    }
    const ext u = machtvantien(-dec);
    // The closing value is one unit of the last decimal below the end: with 1 decimal, an end of 5
    // is written as 4.9.
    if (w > u)
        t += " - " + vastetekst(dec, s + n * w - u, 1);
    return t;
}

bool zetaantalklassen(tindeling& d, int n)
{
    // This range also keeps the cast to `int16_t` below from overflowing.
    if (n < 2 || n > 100)
        return false;
    tfixedIndeling& f = *d.vast;
    f.klassen = static_cast<int16_t>(n);
    tvariabele* v = d.variabele;
    if (!v || !v->origineel)
        return true;
    const tvariabele& bron = *v->origineel;
    const bool geheel = v->soort == soortgeheel;
    // The source's range is used only with more than 5 values of the same kind; otherwise the
    // variable's own range serves. If neither is usable, start and width stay as they were.
    if (bron.aantalwaarden > 5 && bron.soort == v->soort && bruikbareextremen(bron)) {
        herbereken(f, bron, geheel ? 0 : v->geefdecimalen(), geheel, n);
    } else if (bruikbareextremen(*v)) {
        // An integer variable goes by its own computed whole-number range.
        herbereken(f, *v, geheel ? 0 : v->geefdecimalen(), geheel, n);
    }
    return true;
}

void tfreerecord::zettekst(const std::string& t)
{
    tekst = t;
    ext x = 0;
    std::string melding;
    // On unreadable text `waarde` keeps its earlier value, so read it only when `geldig` is true.
    geldig = leesgetal(tekst, x, melding) && bruikbaar(x);
    if (geldig)
        waarde = x;
}

void vulvrijegrenzen(const tfreeindeling& vrij, tfreerecords& grenzen)
{
    grenzen.Clear();
    for (int i = 0; i < vrij.Count(); ++i) {
        auto r = std::make_unique<tfreerecord>();
        r->zettekst(vrij.Strings(i));
        grenzen.Add(std::move(r));
    }
}

void neemvrijegrenzenover(tfreerecords& grenzen, tindeling& d, bool vrijepagina)
{
    auto& items = grenzen.items();
    // Must come before sorting, because invalid rows may hold an old `waarde`.
    std::erase_if(items, [](const tfreerecords::ptr& r) { return !r->geldig; });
    std::stable_sort(items.begin(), items.end(),
                     [](const tfreerecords::ptr& a, const tfreerecords::ptr& b) { return a->waarde < b->waarde; });
    // Going backwards, an erase shifts only rows already handled. The sort is stable, so of equal
    // values the text typed first survives: "2.0", "1", "2" becomes "1", "2.0".
    for (size_t i = items.size(); i-- > 1;)
        if (items[i]->waarde == items[i - 1]->waarde)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    d.vrij->Clear();
    for (const auto& r : items)
        d.vrij->Add(r->tekst);
    d.keuze = vrijepagina && items.size() >= 3 ? 1 : 0;
}
