/*
 * Copies the table layouts of the analyses into output tables member by member, so a member added
 * to both types must be copied here too or it is lost on the way out.
 */
#include "analyses/ui/opmaakuitvoer.h"

ttabel ttabelvanopmaak(const ttabelopmaak& t)
{
    // The size is given at once, so that the loops below can assign to existing cells.
    ttabel u(t.aantalrijen, t.aantalkolommen);
    u.titel = t.titel;
    for (int32_t r = 0; r < t.aantalrijen; ++r)
        for (int32_t k = 0; k < t.aantalkolommen; ++k) {
            const tcelopmaak& c = t.cel(r, k);
            // Both keep red in the low byte.
            u.cel(r, k) = {c.tekst, c.uitlijning, static_cast<TColor>(c.kleur), c.nadruk, c.vet};
        }
    for (const ttabelblokopmaak& b : t.blokken)
        u.blokken.push_back({b.eerstekolom, b.eersterij, b.laatstekolom, b.laatsterij});
    for (const ttabellijnopmaak& l : t.lijnen)
        u.lijnen.push_back({l.eerstekolom, l.eersterij, l.laatstekolom, l.laatsterij, l.soort, l.stijl});
    u.wordkader = t.wordkader;
    u.zonderrand = t.zonderrand;
    u.rooster = t.rooster;
    u.gelijkvan = t.gelijkvan;
    u.gelijktot = t.gelijktot;
    return u;
}

std::vector<ttabel> ttabellenvanopmaak(const std::vector<ttabelopmaak>& tabellen)
{
    std::vector<ttabel> u;
    u.reserve(tabellen.size());
    for (const auto& t : tabellen)
        u.push_back(ttabelvanopmaak(t));
    return u;
}
