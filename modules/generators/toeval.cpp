// The check of the lab's parameter pages and the draws of each kind.
#include "modules/generators/toeval.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "core/dichtheid.h"
#include "core/toeval.h"
#include "formula/trekkingen.h"
#include "modules/generators/getallenregels.h"

// Indexed by `soort`, so the order must match the case numbers in startparameters and geefrandom:
// entry 3 is the single draw against `kans`, entry 8 the throws until `worpgetal` has come up.
const char* const toevalsoortnamen[toevalaantalsoorten] = {
    "Uniform continu",
    "Gehele getallen met teruglegging",
    "Gehele getallen zonder teruglegging",
    "Bernouilli",
    "Binomiale verdeling",
    "Normale verdeling",
    "Poisson verdeling",
    "Exponentiele verdeling",
    "Gooien tot",
    "Lijst getallen met teruglegging",
    "Lijst getallen zonder teruglegging",
    "Gooien totdat aantal verschillend",
    "Wild shots(twee normale verdelingen)",
    "Hypergeometrische verdeling",
    "Driehoeksverdeling",
};

namespace {
// Probabilities this close to 0 or 1 leave nothing to simulate.
constexpr ext toevalkleinstekans = 0.0000000001L;
constexpr ext toevalgrootstekans = 0.9999999999L;
// A spread must lie strictly above this; one equal to it is refused.
constexpr ext toevalkleinstespreiding = 0.0000000001L;

// Infinity and NaN become 0 here, so the rounding only sees finite values.
int32_t toevalafgerond(ext x)
{
    if (!std::isfinite(x))
        return 0;
    return rondaf(x);
}

// D(x): decimals a range needs, never below 0.
int32_t toevaldecimalenvan(ext x) { return std::max(0, aantaldecimalen(x)); }

// Tabs, quotes and ";" separate numbers as blanks do; runs of blanks are one.
std::string toevalschoonregel(const std::string& regel)
{
    std::string s = trimmen(regel);
    std::string uit;
    uit.reserve(s.size());
    for (char c : s) {
        if (c == '\t' || c == '"' || c == '\'' || c == ';')
            c = ' ';
        // Tests the character after its replacement, so mixed separators shrink together too: 1;;2
        // and 1;" 2 both become "1 2".
        if (c == ' ' && !uit.empty() && uit.back() == ' ')
            continue;
        uit.push_back(c);
    }
    return uit;
}

} // namespace

// Kinds 8 and 11 throw until a goal is met, so one draw is already a whole run of throws and
// startparameters sets `simaantal` to 1 for them.
bool toevalheeftpertrekking(int32_t soort) { return soort != 8 && soort != 11; }

// Copies the settings of the chosen kind, checks them and derives what the draws and the picture
// need: range, decimals and working arrays. On false the message can be empty and members may
// already be overwritten, so draw only after true. Kinds 8 and 11 leave the bounds as they were.
bool ttoeval::startparameters(const ttoevalinstellingen& in, std::string& melding)
{
    melding.clear();
    soort = in.soort;
    if (soort < 0 || soort >= toevalaantalsoorten) {
        melding = "Onbekende soort toevalsgetallen";
        return false;
    }
    if (in.pertrekking > 100000) {
        melding = "Too many draws";
        return false;
    }
    // Set before the switch because the kinds without replacement compare it with the number of
    // values they have. Zero or less counts as one draw.
    simaantal = toevalheeftpertrekking(soort) ? std::max(1, in.pertrekking) : 1;
    switch (soort) {
    case 0: {
        uniformvan = in.uniformvan;
        uniformtot = in.uniformtot;
        // Written as a negation so that NaN is refused as well.
        if (!(uniformtot > uniformvan))
            return false;
        const ext d = uniformtot - uniformvan;
        // A tenth of the range is added on both sides: 0 to 10 is shown from -1 to 11.
        ondergrens = uniformvan - 0.1L * d;
        bovengrens = uniformtot + 0.1L * d;
        decimalen = toevaldecimalenvan(d) + 3;
        break;
    }
    case 1:
        geheelvan = in.geheelvan;
        geheeltot = in.geheeltot;
        if (geheeltot <= geheelvan)
            return false;
        // Half a unit on either side keeps whole numbers centred in their place: 1 to 6 runs from
        // 0.5 to 6.5.
        ondergrens = geheelvan - 0.5L;
        bovengrens = geheeltot + 0.5L;
        decimalen = 0;
        break;
    case 2: {
        zondervan = in.zondervan;
        // Counted in 64 bits, since the difference of two 32-bit ends may not fit in 32. From 1 to
        // 49 gives 49 values, so 50 draws without replacement are refused.
        const int64_t n = int64_t(in.zondertot) - in.zondervan + 1;
        if (n < simaantal) {
            melding = "Te weinig getallen in de lijst";
            return false;
        }
        aantalwaarden = static_cast<int32_t>(n);
        // Only sizes the array; vulpot puts the offsets in before values are taken.
        pot.assign(static_cast<size_t>(aantalwaarden), 0);
        ondergrens = in.zondervan;
        bovengrens = in.zondertot;
        decimalen = 0;
        break;
    }
    case 3:
    case 4: {
        if (soort == 4) {
            binomiaaln = in.binaantal;
            if (binomiaaln < 1)
                return false;
        }
        ext p = 0;
        if (!leesgetal(soort == 3 ? in.kanssucces : in.binkans, p, melding))
            return false;
        if (p < toevalkleinstekans || p > toevalgrootstekans)
            return false;
        kans = p;
        if (soort == 3) {
            ondergrens = 0;
            bovengrens = 1;
        } else {
            const ext np = binomiaaln * kans;
            // With n = 101 and p = 0.25, np is 25.25 and the width 4 * sqrt(25) = 20, so the range
            // is 5.25 to 45.25. A small np gets a range from 0 to at least 5 instead.
            if (np > 5) {
                // sqrt(np - p), not of np(1 - p): the range the pictures have always had.
                const ext breedte = 4 * std::sqrt(np - kans);
                ondergrens = std::max<ext>(0, np - breedte);
                bovengrens = std::min<ext>(binomiaaln, np + breedte);
            } else {
                ondergrens = 0;
                bovengrens = std::max<ext>(5, 3 * np);
            }
        }
        decimalen = 0;
        break;
    }
    case 5: {
        ext m = 0, s = 0;
        if (!leesgetal(in.normmu, m, melding) || !leesgetal(in.normsigma, s, melding))
            return false;
        if (!(s > toevalkleinstespreiding))
            return false;
        gemiddelde = m;
        spreiding = s;
        ondergrens = m - 3 * s;
        bovengrens = m + 3 * s;
        decimalen = toevaldecimalenvan(6 * s) + 3;
        break;
    }
    case 6:
        gemiddelde = in.lambda;
        if (!(gemiddelde >= toevalkleinstekans))
            return false;
        ondergrens = 0;
        // Three standard deviations above the mean, as the variance equals the mean: 9 gives 18,
        // while 0.25 would give 1.75 and is raised to 4.
        bovengrens = std::max<ext>(4, gemiddelde + 3 * std::sqrt(gemiddelde));
        decimalen = 0;
        break;
    case 7:
        gemiddelde = in.expgemiddelde;
        if (!(gemiddelde >= toevalkleinstekans))
            return false;
        // A mean of 16 gives 4 to 28; a mean of 4 would start at -2 and is held at 0.
        ondergrens = std::max<ext>(0, gemiddelde - 3 * std::sqrt(gemiddelde));
        bovengrens = std::max<ext>(4, gemiddelde + 3 * std::sqrt(gemiddelde));
        decimalen = 4;
        break;
    case 8:
        worptot = in.gooitot;
        worpvan = in.gooivan;
        worpgetal = in.gooigetal;
        worpkeer = in.gooikeer;
        // Without these no throw could end the draw.
        if (worpvan > worptot) {
            melding = "Van is groter dan tot";
            return false;
        }
        if (worpgetal < worpvan || worpgetal > worptot) {
            melding = "Het getal ligt niet tussen Van en tot";
            return false;
        }
        if (worpkeer < 1)
            return false;
        decimalen = 0;
        break;
    case 9:
    case 10:
        // Sets bounds, decimals and values itself, and for kind 10 the array of offsets too.
        if (!verwerklijst(in.lijst, melding))
            return false;
        break;
    case 11: {
        worptot = in.uniektot;
        worpvan = in.uniekvan;
        worpverschillend = in.uniekaantal;
        const int64_t n = int64_t(worptot) - worpvan + 1;
        // With fewer values than distinct ones asked for, the loop in gooitotverschillend would
        // never end.
        if (n < worpverschillend) {
            melding = "Niet genoeg getallen";
            return false;
        }
        if (worpverschillend < 1)
            return false;
        // One flag for each value, where 1 means not thrown yet and 0 already thrown.
        gezien.assign(static_cast<size_t>(n), 1);
        decimalen = 0;
        break;
    }
    case 12: {
        ext m1 = 0, s1 = 0, m2 = 0, s2 = 0, p = 0;
        if (!leesgetal(in.wildm1, m1, melding) || !leesgetal(in.wilds1, s1, melding))
            return false;
        ruism1 = m1;
        ruiss1 = s1;
        if (!leesgetal(in.wildm2, m2, melding) || !leesgetal(in.wilds2, s2, melding))
            return false;
        ruism2 = m2;
        ruiss2 = s2;
        if (!(s1 > toevalkleinstespreiding) || !(s2 > toevalkleinstespreiding))
            return false;
        // Wide enough for both distributions: means 0 and 5 with spreads 1 and 2 give -3 to 11.
        ondergrens = std::min(m1 - 3 * s1, m2 - 3 * s2);
        bovengrens = std::max(m1 + 3 * s1, m2 + 3 * s2);
        decimalen = toevaldecimalenvan(bovengrens - ondergrens) + 3;
        if (!leesgetal(in.wildkans, p, melding))
            return false;
        // Both ends are allowed here, unlike for kinds 3 and 4: 0 leaves only the second
        // distribution, 1 the first.
        if (p < 0 || p > 1)
            return false;
        ruiskans = p;
        break;
    }
    case 13:
        populatie = toevalafgerond(in.hyperpopulatie);
        deelgroep = toevalafgerond(in.hyperdeelgroep);
        steekproef = toevalafgerond(in.hypersteekproef);
        if (steekproef > populatie || deelgroep > populatie || steekproef < 0 || deelgroep < 0)
            return false;
        // The least and the most successes possible. With a population of 10, a subgroup of 7 and
        // a sample of 5, only 3 others exist, so at least 2 successes must come and at most 5.
        ondergrens = std::max(0, steekproef - (populatie - deelgroep));
        bovengrens = std::min(deelgroep, steekproef);
        decimalen = 0;
        break;
    case 14:
        driehoekmin = in.driehoekmin;
        driehoektop = in.driehoektop;
        driehoekmax = in.driehoekmax;
        if (driehoekmin > driehoektop || driehoekmax < driehoektop)
            return false;
        if (driehoekmax == driehoekmin) {
            melding = "Minimum en maximum mogen niet gelijk zijn";
            return false;
        }
        // Two finite ends can still differ by more than the type holds, which would make the
        // constants below useless.
        if (!std::isfinite(driehoekmax - driehoekmin)) {
            melding = "Minimum en maximum liggen te ver uit elkaar";
            return false;
        }
        {
            // A top at an end leaves one side unreachable; its constant
            // stays 0. So does a side too narrow for its square.
            const ext links = (driehoektop - driehoekmin) * (driehoektop - driehoekmin);
            const ext rechts = (driehoekmax - driehoektop) * (driehoekmax - driehoektop);
            if (!(links > 0) && !(rechts > 0)) {
                melding = "Minimum en maximum mogen niet gelijk zijn";
                return false;
            }
            // `driehoekfc` is the chance of landing below the top, and the two constants scale the
            // squares on either side. For minimum 0, top 1 and maximum 4 the squares are 1 and 9,
            // so it is 0.25, with constants 0.25 and -0.75 / 9 = -1/12.
            driehoekfc = !(links > 0) ? 0 : !(rechts > 0) ? 1 : (driehoektop - driehoekmin) / (driehoekmax - driehoekmin);
            driehoekc1 = links > 0 ? driehoekfc / links : 0;
            driehoekc2 = rechts > 0 ? (driehoekfc - 1) / rechts : 0;
        }
        ondergrens = driehoekmin;
        bovengrens = driehoekmax;
        decimalen = 3;
        break;
    }
    return true;
}

// Reads the numbers of the list kinds, in list order. Every separator counts
// one more number, so a word that is no number, or a separator at the end
// of a line, leaves fewer numbers than expected.
bool ttoeval::verwerklijst(const tstrings& lijst, std::string& melding)
{
    lijstregels.clear();
    decimalen = 0;
    // Starts the bounds the wrong way round, so that the first number read replaces both.
    ondergrens = 1e100L;
    bovengrens = -1e100L;
    size_t verwacht = 0;
    for (const std::string& regel : lijst) {
        const std::string s = toevalschoonregel(regel);
        if (s.empty())
            continue;
        lijstregels.push_back(s);
        // Runs of blanks are already one, so "3 4 5" has two blanks and promises three numbers.
        verwacht += 1 + static_cast<size_t>(std::count(s.begin(), s.end(), ' '));
    }
    lijstwaarden.clear();
    lijstwaarden.reserve(verwacht);
    leesgetallenregels(lijstregels, [this](const std::string&, ext x, int dec) {
        lijstwaarden.push_back(x);
        ondergrens = std::min(ondergrens, x);
        bovengrens = std::max(bovengrens, x);
        decimalen = std::max(decimalen, dec);
    });
    // An empty list is refused along with one that gave fewer numbers than promised.
    if (verwacht == 0 || lijstwaarden.size() < verwacht) {
        melding = "Verkeerd getal in lijst";
        return false;
    }
    aantalwaarden = static_cast<int32_t>(std::min<size_t>(lijstwaarden.size(), INT32_MAX));
    // Drawing without replacement cannot give more values than the list holds; equal numbers in
    // the list count separately, as positions are drawn.
    if (soort == 10) {
        if (simaantal > aantalwaarden) {
            melding = "Te weinig getallen in de lijst";
            return false;
        }
        pot.assign(static_cast<size_t>(aantalwaarden), 0);
    }
    return true;
}

// One draw of the kind that startparameters accepted. Kinds 2 and 10 end in the default and give
// 0, because their values come from vulpot and geefvolgende.
ext ttoeval::geefrandom()
{
    bool ok = true;
    switch (soort) {
    case 0: return uniformvan + trekuniform() * (uniformtot - uniformvan);
    case 1: return geefgeheel();
    case 3: return trekuniform() < kans ? 1 : 0;
    case 4: return binomiaalgetal(binomiaaln, kans);
    case 5: return randomnormaal(gemiddelde, spreiding, ok);
    case 6: return poissongetal(gemiddelde);
    // Inverse of the exponential distribution function: a uniform draw of 0 gives 0, one of 0.5
    // about 0.693 times the mean.
    case 7: return -gemiddelde * std::log(1 - trekuniform());
    case 8: return gooitotgetal();
    case 9:
        return lijstwaarden.empty() ? 0 : lijstwaarden[static_cast<size_t>(toevalrandom(int64_t(lijstwaarden.size())))];
    case 11: return gooitotverschillend();
    case 12:
        // A first uniform draw picks the distribution, then the value is drawn from that one
        // alone.
        return trekuniform() < ruiskans ? randomnormaal(ruism1, ruiss1, ok) : randomnormaal(ruism2, ruiss2, ok);
    case 13: {
        int32_t successen = 0;
        // Draws without replacement by adjusting the chance each time. With 4 of 10 in the
        // subgroup the first chance is 4/10, then 3/9 after a success or 4/9 after a miss.
        for (int32_t i = 0; i < steekproef; ++i)
            if (trekuniform() < ext(deelgroep - successen) / ext(populatie - i))
                ++successen;
        return successen;
    }
    case 14: {
        // The same draw picks the side and the place on it, so it must be taken once. With 0, 1
        // and 4 as minimum, top and maximum, u = 0.0625 gives sqrt(0.0625 / 0.25) = 0.5, and u =
        // 0.25 gives 4 - sqrt(9) = 1, the top itself.
        const ext u = trekuniform();
        if (u < driehoekfc)
            return driehoekmin + std::sqrt(u / driehoekc1);
        return driehoekmax - std::sqrt((u - 1) / driehoekc2);
    }
    default: return 0;
    }
}


// Gives the number of throws up to and including the one that completes `worpkeer` hits. The loop
// can only end because startparameters made sure that `worpgetal` lies in the range.
int32_t ttoeval::gooitotgetal()
{
    worpen.clear();
    int32_t worpen_n = 0, treffers = 0;
    do {
        const int32_t x = worpvan + toevalrandom(int64_t(worptot) - worpvan + 1);
        ++worpen_n;
        // Only the text is limited; throwing and counting go on past it.
        if (worpen.size() < toevalmaxworpentekst)
            worpen += std::to_string(x) + " ";
        if (x == worpgetal)
            ++treffers;
    } while (treffers < worpkeer);
    if (worpen.size() >= toevalmaxworpentekst)
        worpen += "....";
    return worpen_n;
}

int32_t ttoeval::gooitotverschillend()
{
    // The previous draw cleared the flags of its values, so all are set again first.
    std::fill(gezien.begin(), gezien.end(), uint8_t(1));
    worpen.clear();
    int32_t worpen_n = 0, verschillend = 0;
    do {
        // An offset from `worpvan`, used directly as index of the flags; the text adds `worpvan`
        // back.
        const int32_t r = toevalrandom(int64_t(gezien.size()));
        ++worpen_n;
        if (worpen.size() < toevalmaxworpentekst)
            worpen += std::to_string(worpvan + r) + " ";
        // Only the first throw of a value counts as a new one; repeats just raise the number of
        // throws.
        if (gezien[static_cast<size_t>(r)] == 1) {
            ++verschillend;
            gezien[static_cast<size_t>(r)] = 0;
        }
    } while (verschillend < worpverschillend);
    if (worpen.size() >= toevalmaxworpentekst)
        worpen += "....";
    return worpen_n;
}

// Prepares one round without replacement by shuffling only as many places as will be drawn. With 5
// values and 2 draws, place 0 swaps with one of 0 to 4, then place 1 with one of 1 to 4, so no
// offset can come twice.
void ttoeval::vulpot()
{
    // Puts every offset in once; the zeros from startparameters would otherwise give the first
    // value each time.
    for (int32_t i = 0; i < aantalwaarden; ++i)
        pot[static_cast<size_t>(i)] = i;
    const int32_t n = std::min(simaantal, aantalwaarden);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t j = toevalrandom(aantalwaarden - i);
        std::swap(pot[static_cast<size_t>(i)], pot[static_cast<size_t>(i + j)]);
    }
}

// Reads place `positie` of the round vulpot prepared, so call that first. Places from `simaantal`
// on were not shuffled on their own account. A position outside the values gives 0.
ext ttoeval::geefvolgende(int32_t positie) const
{
    if (positie < 0 || positie >= aantalwaarden)
        return 0;
    const int32_t k = pot[static_cast<size_t>(positie)];
    // Kind 2 keeps no list: the offset is added to the start, so from 10 an offset of 3 means 13.
    // Kind 10 looks the offset up in the list.
    return soort == 2 ? ext(zondervan + k) : lijstwaarden[static_cast<size_t>(k)];
}
