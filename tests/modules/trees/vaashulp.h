#pragma once
// Urns the urn tests share.
#include <cstdint>

#include "modules/trees/vaas.h"

namespace vaashulp {

// An urn of a balls of the first colour and b of the second, d draws; the
// other settings as a new urn has them.
inline tvaas vaas(int32_t a, int32_t b, int32_t d)
{
    tvaas v;
    v.kleur1aantal = a;
    v.kleur2aantal = b;
    v.aantaltrekkingen = d;
    return v;
}

// The urn built as a tree, with or without putting back, branches merged or not.
inline tvaas boom(int32_t a, int32_t b, int32_t d, bool terug, bool samen)
{
    tvaas v = vaas(a, b, d);
    v.terugleggen = terug;
    v.takkensamen = samen;
    v.bouw();
    return v;
}

} // namespace vaashulp
