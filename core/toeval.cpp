#include "core/toeval.h"

#include <QCoreApplication>

#include <chrono>

uint32_t randseed = 0;

namespace {
bool zaadisvast = false;
uint32_t vastezaadwaarde = 0;
// Counts the seedings, so that two in the same clock tick still differ.
uint64_t zaaiingen = 0;

void stap() { randseed = volgendzaad(randseed); }

// The finaliser of SplitMix64 (Steele, Lea and Flood, "Fast splittable
// pseudorandom number generators", OOPSLA 2014): every input bit reaches
// every output bit, so seeds from nearby instants share no pattern. Plain
// nearby seeds would not do: the generator's first draws from seeds s and
// s + 1 differ by only 134775813 / 2^32.
uint64_t mengzaad(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

} // namespace

ext trekuniform()
{
    stap();
    return static_cast<ext>(randseed) / 4294967296.0L;
}

uint32_t trekgeheel(uint32_t n)
{
    stap();
    return geheeluitzaad(randseed, n);
}

void zaaitoeval()
{
    if (zaadisvast) {
        randseed = vastezaadwaarde;
        return;
    }
    using namespace std::chrono;
    const auto teller = static_cast<uint64_t>(steady_clock::now().time_since_epoch().count());
    const auto wandklok = static_cast<uint64_t>(system_clock::now().time_since_epoch().count());
    // The process id keeps two programs started in the same instant apart.
    const auto proces = static_cast<uint64_t>(QCoreApplication::applicationPid());
    const uint64_t h = mengzaad(teller ^ mengzaad(wandklok ^ mengzaad(proces + ++zaaiingen)));
    randseed = static_cast<uint32_t>(h ^ (h >> 32));
}

void zetvastzaad(uint32_t zaad)
{
    zaadisvast = true;
    vastezaadwaarde = zaad;
    randseed = zaad;
}

void wisvastzaad() { zaadisvast = false; }

tvastzaad::tvastzaad(uint32_t zaad) : hadvast_(zaadisvast), vorige_(vastezaadwaarde) { zetvastzaad(zaad); }

tvastzaad::~tvastzaad()
{
    zaadisvast = hadvast_;
    vastezaadwaarde = vorige_;
}
