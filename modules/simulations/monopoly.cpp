#include "modules/simulations/monopoly.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/numbertext.h"
#include "core/toeval.h"

namespace {

constexpr TColor monopoly_rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr TColor monopoly_g1 = monopoly_rgb(0xFF, 0x80, 0xFF);
constexpr TColor monopoly_g2 = monopoly_rgb(0x00, 0xFF, 0xFF);
constexpr TColor monopoly_g3 = monopoly_rgb(0xFF, 0x00, 0xFF);
constexpr TColor monopoly_g4 = monopoly_rgb(0xFF, 0x80, 0x40);
constexpr TColor monopoly_g5 = monopoly_rgb(0xFF, 0x00, 0x00);
constexpr TColor monopoly_g6 = monopoly_rgb(0xFF, 0xFF, 0x00);
constexpr TColor monopoly_g7 = monopoly_rgb(0x80, 0x80, 0x00);
constexpr TColor monopoly_g8 = monopoly_rgb(0x00, 0x00, 0xFF);
constexpr TColor monopoly_zilver = clSilver;

// Where the Fonds cards and the jail square's move begin in the one card table.
constexpr int32_t monopolyfondskaart = 8;
constexpr int32_t monopolygevangeniskaart = 12;

std::string monopoly_regel(const char* patroon, int32_t n)
{
    char b[64];
    std::snprintf(b, sizeof b, patroon, n);
    return b;
}

} // namespace

const std::array<tmonopolyvak, monopolyvakken> monopolybord = {{
    {"START", "", monopoly_zilver},
    {"DORPS", "STRAAT", monopoly_g1},
    {"ALGEMENE", " FONDS", monopoly_zilver},
    {"BRINK", "", monopoly_g1},
    {"INKOMSTEN", " BELASTING", monopoly_zilver},
    {"STATION", " ZUID", monopoly_zilver},
    {"STEEN", "STRAAT", monopoly_g2},
    {"KANS", "", monopoly_zilver},
    {"KETEL", "STRAAT", monopoly_g2},
    {"VELPERPLEIN", "", monopoly_g2},
    {"GEVANGENIS", "", monopoly_zilver},
    {"BARTELJORIS", "STRAAT", monopoly_g3},
    {"ELECTICITEITS", "BEDRIJF", monopoly_zilver},
    {"ZIJLWEG", "", monopoly_g3},
    {"HOUTSTRAAT", "", monopoly_g3},
    {"STATION", " WEST", monopoly_zilver},
    {"NEUDE", "", monopoly_g4},
    {"ALGEMENE", " FONDS", monopoly_zilver},
    {"BILTSTRAAT", "", monopoly_g4},
    {"VREEBURG", "", monopoly_g4},
    {"VRIJ", " PARKEREN", monopoly_zilver},
    {"A-KERKHOF", "", monopoly_g5},
    {"KANS", "", monopoly_zilver},
    {"GROOTE", " MARKT", monopoly_g5},
    {"HEERE", "STRAAT", monopoly_g5},
    {"STATION", " NOORD", monopoly_zilver},
    {"SPUI", "", monopoly_g6},
    {"PLEIN", "", monopoly_g6},
    {"WATER", "LEIDING", monopoly_zilver},
    {"LANGE", " POTEN", monopoly_g6},
    {"NAAR DE", " GEVANGENIS", monopoly_zilver},
    {"HOFPLEIN", "", monopoly_g7},
    {"BLAAK", "", monopoly_g7},
    {"ALGEMENE", " FONDS", monopoly_zilver},
    {"COOLSINGEL", "", monopoly_g7},
    {"STATION", " OOST", monopoly_zilver},
    {"KANS", "", monopoly_zilver},
    {"LEIDSE", "STRAAT", monopoly_g8},
    {"EXTRA", " BELASTING", monopoly_zilver},
    {"KALVER", "STRAAT", monopoly_g8},
}};

tmonopoly::tmonopoly() { zetkaarten(kansplaatsen_, fondsplaatsen_); }

void tmonopoly::init()
{
    // The swap with any place, as the board has always shuffled (not a
    // uniform permutation, but the card shares depend on it).
    std::array<int32_t, monopolykaarten + 1> a{};
    for (int32_t i = 1; i <= monopolykaarten; ++i)
        a[i] = i;
    const auto schud = [&a] {
        for (int32_t i = 1; i <= monopolykaarten; ++i) {
            const int32_t j = 1 + static_cast<int32_t>(trekgeheel(monopolykaarten));
            std::swap(a[i], a[j]);
        }
    };
    std::array<int32_t, 7> kans{};
    std::array<int32_t, 3> fonds{};
    schud();
    for (size_t k = 0; k < kans.size(); ++k)
        kans[k] = a[k + 1];
    schud();
    for (size_t k = 0; k < fonds.size(); ++k)
        fonds[k] = a[k + 1];
    zetkaarten(kans, fonds);
    kansteller = 0;
    fondsteller = 0;
}

void tmonopoly::zetkaarten(const std::array<int32_t, 7>& kans, const std::array<int32_t, 3>& fonds)
{
    kansplaatsen_ = kans;
    fondsplaatsen_ = fonds;
    int8_t* const kansop = kaartop_.data();
    int8_t* const fondsop = kansop + monopolykaarten + 1;
    int8_t* const gevangenisop = fondsop + monopolykaarten + 1;
    std::fill(kansop, fondsop, int8_t{0});
    std::fill(fondsop, gevangenisop, static_cast<int8_t>(monopolyfondskaart));
    std::fill(gevangenisop, kansop + kaartop_.size(), static_cast<int8_t>(monopolygevangeniskaart));
    for (size_t k = 0; k < kans.size(); ++k)
        if (kans[k] >= 1 && kans[k] <= monopolykaarten)
            kansop[kans[k]] = static_cast<int8_t>(k + 1);
    for (size_t k = 0; k < fonds.size(); ++k)
        if (fonds[k] >= 1 && fonds[k] <= monopolykaarten)
            fondsop[fonds[k]] = static_cast<int8_t>(monopolyfondskaart + k + 1);
}

void tmonopoly::start()
{
    worpen = beurten = posities = positie = langsstart = 0;
    bezoeken.fill(0);
    pad.clear();
}

namespace {

// What a square does after a landing: 1 Kans, 2 Fonds, 4 to jail. A table,
// so an ordinary square costs one well-predicted test.
constexpr std::array<uint8_t, monopolyvakken> monopoly_soort = [] {
    std::array<uint8_t, monopolyvakken> a{};
    a[7] = a[22] = a[36] = 1;
    a[2] = a[17] = a[33] = 2;
    a[monopolynaardegevangenis] = 4;
    return a;
}();

// The sums of a square and a throw (0..51) that end on a square with a card
// or "Naar de gevangenis": the test after a landing needs not wait for the
// square's table look-up.
constexpr uint64_t monopoly_bijzondersom = [] {
    uint64_t m = 0;
    for (int32_t s = 0; s < 64; ++s)
        if (s < 2 * monopolyvakken && monopoly_soort[static_cast<size_t>(s % monopolyvakken)] != 0)
            m |= uint64_t{1} << s;
    return m;
}();

} // namespace

// A move card as data, so a draw takes no branch on which card it is: the
// square it sends the token to (the square itself plus doel when relatief),
// the square beyond which the move passes the start (-1: always; 40: never),
// whether the landing counts and its message. The Kans cards come first, the
// Fonds cards from monopolyfondskaart on, each deck's entry 0 being the place
// in the cycle without a card; the last entry is the jail square's move, so
// a fast run draws it as one more card.
struct tmonopolykaart {
    int32_t doel;
    bool relatief;
    int32_t langsboven;
    const char* melding;  // nullptr: the message stays
    int32_t telt;         // 1 when the token moves
};

namespace {

constexpr std::array<tmonopolykaart, 13> monopoly_kaarten = {{
    {0, true, monopolyvakken, nullptr, 0},
    {24, false, 24, "Kans: Ga verder naar Heerestraat", 1},
    {39, false, monopolyvakken, "Kans: Ga verder naar Kalverstraat", 1},
    {0, false, -1, "Kans: Ga verder naar Af", 1},
    {15, false, 15, "Kans: Ga verder naar Station West", 1},
    {-3, true, monopolyvakken, "Kans: Ga drie plaatsen terug", 1},
    {11, false, 11, "Kans: Ga verder naar Barteljorisstraat", 1},
    {monopolygevangenis, false, monopolyvakken, "Kans: Ga direct naar de gevangenis", 1},
    {0, true, monopolyvakken, nullptr, 0},
    {0, false, -1, "Fonds: Ga verder naar AF", 1},
    {1, false, monopolyvakken, "Fonds: Ga terug naar Dorpsstraat", 1},
    {monopolygevangenis, false, monopolyvakken, "Fonds: Ga direct naar de gevangenis", 1},
    // An undrawn throw leaves the message of "Naar de gevangenis" unset.
    {monopolygevangenis, false, monopolyvakken, nullptr, 1},
}};

// Each special square's deck (0 Kans, 1 Fonds, 2 the jail square's one card):
// its counter and its block of places in kaartop_.
constexpr std::array<uint8_t, monopolyvakken> monopoly_stapel = [] {
    std::array<uint8_t, monopolyvakken> a{};
    for (int32_t v = 0; v < monopolyvakken; ++v)
        a[static_cast<size_t>(v)] = monopoly_soort[static_cast<size_t>(v)] == 2   ? 1
                                    : monopoly_soort[static_cast<size_t>(v)] == 4 ? 2
                                                                                   : 0;
    return a;
}();

} // namespace

template <bool teken>
void tmonopoly::landop(int32_t vak)
{
    positie = vak;
    if constexpr (teken)
        pad.push_back(vak);
    ++bezoeken[vak];
    ++posities;
}

// The next card of a deck; a place without a card leaves the token, the
// counts and the message as they are. True when the token moved.
template <bool teken>
bool tmonopoly::trekkaart(int32_t& teller, const int8_t* op)
{
    // Unsigned: the cycle never holds a negative place, and the remainder
    // is then one mask.
    teller = static_cast<int32_t>(static_cast<uint32_t>(teller) % monopolykaarten) + 1;
    const tmonopolykaart& k = monopoly_kaarten[static_cast<size_t>(op[teller])];
    const int32_t oud = positie;
    const bool heeft = k.telt != 0;
    langsstart += oud > k.langsboven;
    // Selected, not jumped to: a place holds a card 7 or 3 times in 16.
    const char* const keuze[2] = {melding, k.melding};
    melding = keuze[heeft];
    const int32_t doel = k.doel + (oud & -static_cast<int32_t>(k.relatief));
    if constexpr (teken) {
        if (heeft)
            landop<true>(doel);
    } else {
        // Without a card doel is the square itself, counted zero times.
        positie = doel;
        bezoeken[doel] += k.telt;
        posities += k.telt;
    }
    return heeft;
}

// The cards and the jail square after a landing on a Kans, Fonds or "Naar de
// gevangenis" square; out of line, so the ordinary throw keeps few registers.
template <bool teken>
[[gnu::noinline]] void tmonopoly::bijzondervak()
{
    bool herhaal = false;
    do {
        herhaal = false;
        if (monopoly_soort[positie] == 1)
            herhaal = trekkaart<teken>(kansteller, kaartop_.data());
        // Also on the square a Kans card has just moved the token to.
        if (monopoly_soort[positie] == 2)
            herhaal |= trekkaart<teken>(fondsteller, kaartop_.data() + monopolykaarten + 1);
        if (positie == monopolynaardegevangenis) {
            if constexpr (teken)
                melding = "Ga naar de gevangenis";
            landop<teken>(monopolygevangenis);
        }
    } while (herhaal);
}

// The same for an undrawn throw, whose first card is drawn without a branch
// on the square's kind: that kind changes at random from landing to landing.
// Only a Kans card onto a Fonds square ("drie plaatsen terug" from 36) goes on
// through the loop above.
[[gnu::noinline]] void tmonopoly::snelbijzondervak()
{
    static constexpr int32_t tmonopoly::*tellers[] = {&tmonopoly::kansteller, &tmonopoly::fondsteller,
                                                      &tmonopoly::gevangenisteller_};
    const int32_t oud = positie;
    const uint32_t stapel = monopoly_stapel[static_cast<size_t>(oud)];
    int32_t& teller = this->*tellers[stapel];
    teller = static_cast<int32_t>(static_cast<uint32_t>(teller) % monopolykaarten) + 1;
    const tmonopolykaart& k =
        monopoly_kaarten[static_cast<size_t>(kaartop_[stapel * (monopolykaarten + 1) + static_cast<uint32_t>(teller)])];
    langsstart += oud > k.langsboven;
    const char* const keuze[2] = {melding, k.melding};
    melding = keuze[k.melding != nullptr];
    const int32_t doel = k.doel + (oud & -static_cast<int32_t>(k.relatief));
    positie = doel;
    bezoeken[doel] += k.telt;
    posities += k.telt;
    // A card that moved the token onto a square with a card; one test, as
    // whether a card moves is as random as the card.
    if ((monopoly_soort[static_cast<size_t>(doel)] & -k.telt) != 0) [[unlikely]] {
        // The rest of the first pass on the new square, then the passes a
        // move card repeats.
        if (monopoly_soort[static_cast<size_t>(doel)] == 2)
            trekkaart<false>(fondsteller, kaartop_.data() + monopolykaarten + 1);
        bijzondervak<false>();
    }
}

template <bool teken>
void tmonopoly::worpmet(int32_t d1, int32_t d2)
{
    tworp& w = laatste_;
    w.d1 = d1;
    w.d2 = d2;
    w.van = positie;
    w.nieuwebeurt = dubbel == 0;
    // Counted before clear(), whose test keeps it apart from beurten: side
    // by side the compiler adds the two as one vector, at a higher cost.
    ++worpen;
    if constexpr (teken) {
        if (w.nieuwebeurt) {
            pad.clear();
            pad.push_back(positie);
        }
        melding = "";
    } else {
        pad.clear();
    }
    beurten += w.nieuwebeurt;
    const int32_t som = positie + d1 + d2;
    langsstart += som > monopolyvakken - 1;
    landop<teken>(som >= monopolyvakken ? som - monopolyvakken : som);
    // Without a jump: a double comes every sixth throw, unpredictably.
    dubbel = (dubbel + 1) * static_cast<int32_t>(d1 == d2);
    if (dubbel == 3) {
        if (positie != monopolygevangenis)
            landop<teken>(monopolygevangenis);
        positie = monopolygevangenis;
        melding = "Drie keer dubbel. Naar de gevangenis";
        dubbel = 0;
    } else if ((monopoly_bijzondersom >> som) & 1u) {
        if constexpr (teken)
            bijzondervak<true>();
        else
            snelbijzondervak();
    }
}

void tmonopoly::getekendeworp()
{
    const int32_t d1 = 1 + static_cast<int32_t>(trekgeheel(6));
    const int32_t d2 = 1 + static_cast<int32_t>(trekgeheel(6));
    worpmet<true>(d1, d2);
}

void tmonopoly::snelleworp()
{
    // The dice of two calls of trekgeheel(6), both seeds from the one before,
    // so that the test for a special square waits as little as it can: that
    // branch goes wrong on every fifth throw of a fast run.
    const uint32_t z1 = volgendzaad(randseed);
    const uint32_t z2 = tweedezaad(randseed);
    randseed = z2;
    worpmet<false>(1 + static_cast<int32_t>(geheeluitzaad(z1, 6)),
                          1 + static_cast<int32_t>(geheeluitzaad(z2, 6)));
}

tmonopoly::tworp tmonopoly::worp(int32_t d1, int32_t d2, bool teken)
{
    if (teken)
        worpmet<true>(d1, d2);
    else
        worpmet<false>(d1, d2);
    return laatste_;
}

std::string tmonopoly::tallytekst(int32_t vak, bool percentages) const
{
    if (!percentages)
        return std::to_string(bezoeken[vak]);
    if (posities <= 0)
        return "";
    return vastetekst(2, static_cast<ext>(bezoeken[vak]) / posities * 100);
}

std::vector<std::string> tmonopoly::tekstuitvoer(bool percentages) const
{
    std::vector<std::string> r;
    r.push_back("Monopoly ");
    r.push_back(monopoly_regel("Aantal beurten %7d", beurten));
    r.push_back(monopoly_regel(" aantal worpen  %7d", worpen));
    r.push_back(monopoly_regel("Aantal posities %7d", posities));
    r.push_back(monopoly_regel("Aantal keren langs start %7d", langsstart));
    if (posities > 0)
        for (int32_t i = 0; i < monopolyvakken; ++i)
            r.push_back(std::string(monopolybord[i].naam1) + " " + monopolybord[i].naam2 + "\t" +
                        tallytekst(i, percentages));
    return r;
}
