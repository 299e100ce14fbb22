#include "survey/designer/boomzetten.h"

namespace enq {

// Removing the node shifts only its later siblings, so every parent path
// below is one the removal leaves as it is: a prefix of the node's path or
// a path through an earlier sibling.

std::optional<tboomdoel> omhoogdoel(const tboompad& knoop, const tkindertelling&)
{
    for (size_t lengte = knoop.size(); lengte > 0; --lengte)
        if (knoop[lengte - 1] > 0) {
            tboompad ouder(knoop.begin(), knoop.begin() + static_cast<long>(lengte) - 1);
            return tboomdoel{ouder, knoop[lengte - 1] - 1};
        }
    return std::nullopt;
}

std::optional<tboomdoel> omlaagdoel(const tboompad& knoop, const tkindertelling& tel)
{
    for (size_t lengte = knoop.size(); lengte > 0; --lengte) {
        const tboompad ouder(knoop.begin(), knoop.begin() + static_cast<long>(lengte) - 1);
        const int i = knoop[lengte - 1];
        const int n = tel(ouder);
        if (i + 1 >= n)
            continue;
        const bool zelf = lengte == knoop.size();
        if (i + 2 < n)
            return tboomdoel{ouder, zelf ? i + 1 : i + 2};
        const int boven = tel({}) - (knoop.size() == 1 ? 1 : 0);
        return tboomdoel{{}, boven};
    }
    return std::nullopt;
}

std::optional<tboomdoel> naarlinksdoel(const tboompad& knoop)
{
    if (knoop.size() < 2)
        return std::nullopt;
    tboompad grootouder(knoop.begin(), knoop.end() - 2);
    return tboomdoel{grootouder, knoop[knoop.size() - 2] + 1};
}

std::optional<tboomdoel> naarrechtsdoel(const tboompad& knoop, const tkindertelling& tel)
{
    if (knoop.empty() || knoop.back() == 0)
        return std::nullopt;
    tboompad vorige = knoop;
    vorige.back() -= 1;
    return tboomdoel{vorige, tel(vorige)};
}

} // namespace enq
