/*
 * Compiles formula texts and runs them over the records, either to exclude records or to fill a
 * variable. Both uses compile through vertaalformuletekst, and berekenaggregaten must have patched
 * the code before a tformuleprogramma evaluates it. pasformulefiltertoe and berekenformule take
 * care of that order themselves, while voertransformatieuit leaves it to its caller. The editor's
 * proposed target is kept in one variable shared by the whole program and is checked against the
 * data set each time it is asked for.
 */
#include "datasheet/formulecode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/trimmen.h"
#include "core/setup.h"
#include "core/vars.h"
#include "formula/aggregaten.h"
#include "formula/interpreter.h"
#include "formula/parser.h"

namespace {

constexpr const char* filterbegin = "als(";

size_t eersteniettekenpositie(const std::string& s)
{
    size_t b = 0;
    // The cast makes UTF-8 bytes above 127 compare as large values; as negative chars they would
    // count as blanks. A text of blanks only gives its size.
    while (b < s.size() && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    return b;
}

// Character offsets are counted in characters, not UTF-8 bytes.
int tekens(const std::string& s)
{
    int n = 0;
    // Continuation bytes have the bit pattern 10xxxxxx and are skipped, so a two-byte letter such
    // as "é" counts once.
    for (const unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// The name is a copy, so the target can still be looked up after the variable object itself is
// gone.
struct tformuledoelplek {
    const tsetup* setup = nullptr;
    const tvariabele* variabele = nullptr;
    std::string naam;
};
tformuledoelplek formuledoel_;

bool isdoelsoort(const tvariabele& v)
{
    return v.soort == soortreal || v.soort == soortgeheel || v.soort == soortcategorie;
}

} // namespace

tformulecode vertaalformuletekst(const tsetup& d, const std::string& tekst)
{
    tformulecode c;
    // Stays -1 when the engine fails without giving a position.
    int32_t positie = -1;
    try {
        c.gelukt = vertaalformule(tekst, c.code, c.aantalconstanten, d, c.fout, c.constanten, &positie);
    } catch (const std::exception&) {
        c.gelukt = false;
    }
    if (!c.gelukt) {
        // A failed compile must leave no partial code, because the functions that run a formula
        // look at code.empty() and not at gelukt.
        c.code.clear();
        c.aantalconstanten = 0;
        if (c.fout.empty())
            c.fout = "foute formule";
    }
    c.foutpositie = c.gelukt ? -1 : positie;
    return c;
}

// Turns a condition into a formula with a numeric result: "x > 3" becomes "als(x > 3 ;1 ; 0)", and
// pasformulefiltertoe keeps the records whose result is not 0.
std::string filtervoorwaarde(const std::string& conditie) { return filterbegin + conditie + " ;1 ; 0)"; }

tformulecode vertaalfilter(const tsetup& d, const std::string& tekst)
{
    const std::string t = trimmen(tekst);
    if (t.empty()) {
        tformulecode leeg;
        leeg.gelukt = true;
        return leeg;
    }
    tformulecode c = vertaalformuletekst(d, filtervoorwaarde(t));
    // Maps the position back to the typed text. For "  a+" an error at 6 in the wrapped text
    // becomes 6 - 4 = 2 within the condition, and the two leading blanks make it 4. The clamp puts
    // an error in the added tail at the end of the condition.
    if (!c.gelukt && c.foutpositie >= 0) {
        const int voor = tekens(tekst.substr(0, eersteniettekenpositie(tekst)));
        const int binnen = std::clamp(c.foutpositie - tekens(filterbegin), 0, tekens(t));
        c.foutpositie = voor + binnen;
    }
    return c;
}

int pasformulefiltertoe(tsetup& d, tformulecode& c)
{
    auto& records = d.personen->items();
    // Without code the records are only counted; the selection and the summaries stay as they
    // were.
    if (c.code.empty()) {
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [](const tppnlist::ptr& p) { return !p->meetellen; }));
    }
    berekenaggregaten(d, c.code, c.constanten);
    int uit = 0;
    tformuleprogramma programma(c.code, c.constanten, d);
    // The test precedes the decrement, so the unsigned index runs from size - 1 down to 0 without
    // wrapping.
    for (size_t i = records.size(); i-- > 0;) {
        tpersoon& p = *records[i];
        if (p.meetellen) {
            bool gelukt = true;
            const ext x = programma.evalueer(gelukt, &p, static_cast<ext>(i + 1));
            p.meetellen = gelukt && bruikbaar(x) && x != 0;
        }
        if (!p.meetellen)
            ++uit;
    }
    d.wisextremen();
    d.statgeldig1 = d.statgeldig2 = false;
    return uit;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range test on the rounded
// value must precede the cast, which is undefined for values an int32_t cannot hold.
int32_t naargeheel(ext x, bool gelukt)
{
    if (!gelukt || !bruikbaar(x))
        return ontbrekendint;
    const ext r = std::nearbyint(x);
    if (std::fabs(r) >= static_cast<ext>(ontbrekendint))
        return ontbrekendint;
    return static_cast<int32_t>(r);
}

ext naarreeel(ext x, bool gelukt) { return gelukt && bruikbaar(x) ? x : ontbrekend; }

void voertransformatieuit(tsetup& d, tvariabele& doel, const tformulecode& c, bool alleenselectie)
{
    // A target of another kind, or a formula without code, leaves every cell untouched.
    if (!isdoelsoort(doel) || c.code.empty())
        return;
    auto& records = d.personen->items();
    // Values first: the formula may read the target itself, and every
    // record must see the values from before the fill.
    std::vector<ext> waarden(records.size());
    std::vector<char> gelukt(records.size());
    tformuleprogramma programma(c.code, c.constanten, d);
    for (size_t i = records.size(); i-- > 0;) {
        if (alleenselectie && !records[i]->meetellen)
            continue;
        bool ok = true;
        waarden[i] = programma.evalueer(ok, records[i].get(), static_cast<ext>(i + 1));
        gelukt[i] = ok;
    }
    // The second pass must skip the same records as the first; their entries in waarden were never
    // computed.
    const bool reeel = doel.soort == soortreal;
    for (size_t i = records.size(); i-- > 0;) {
        if (alleenselectie && !records[i]->meetellen)
            continue;
        tgegrecord cel;
        if (reeel)
            cel.realwaarde = naarreeel(waarden[i], gelukt[i]);
        else
            cel.intwaarde = naargeheel(waarden[i], gelukt[i]);
        d.zetwaarde(doel, *records[i], cel);
    }
    doel.extremengeldig = false;
}

bool berekenformule(tsetup& d, tvariabele& doel, const std::string& tekst, bool alleenselectie,
                    std::string& melding)
{
    tformulecode c = vertaalformuletekst(d, tekst);
    if (!c.gelukt) {
        melding = "Foute formule\n" + c.fout;
        return false;
    }
    // Runs before the fill, so aggregates over the target itself use its old values.
    berekenaggregaten(d, c.code, c.constanten);
    voertransformatieuit(d, doel, c, alleenselectie);
    doel.naam2 = tekst;
    // Cleared here as well, since voertransformatieuit can return early without doing so.
    doel.extremengeldig = false;
    d.bepaalextremen(doel);
    return true;
}

const std::string& opgeslagenformule(const tvariabele& v) { return v.naam2; }

void zetformuledoel(const tsetup* d, const tvariabele* v)
{
    // Forgets the old target first, so a null argument simply clears it.
    formuledoel_ = {};
    if (!d || !v)
        return;
    formuledoel_.setup = d;
    formuledoel_.variabele = v;
    formuledoel_.naam = v->naam;
}

tvariabele* formuledoel(const tsetup* d)
{
    const tformuledoelplek& p = formuledoel_;
    // A target remembered for another data set is not looked up in this one.
    if (!d || p.setup != d)
        return nullptr;
    const tvarlist& l = *d->variabelen;
    // The same object (only its address is compared), or the copy of that
    // name that took its place.
    int i = l.IndexOf(p.variabele);
    // A matching address is not enough: the object there may have been renamed or be a different
    // variable, so the name must match too.
    if (i < 0 || l.Items(i)->naam != p.naam)
        i = l.zoekvariabele(p.naam);
    if (i < 0 || i >= l.Count())
        return nullptr;
    tvariabele* v = l.Items(i);
    // Whatever the lookup accepted, the result must carry exactly the remembered name and still be
    // of a kind that a formula can fill.
    if (v->naam != p.naam || !isdoelsoort(*v))
        return nullptr;
    return v;
}
