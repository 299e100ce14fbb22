// The lab's settings to and from a ".sim" definition.
#include "modules/generators/toevalbestand.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/numbertext.h"

namespace {
// Reads an edit box's text as a number. When `leesgetal` refuses the text, its message is dropped
// and `standaard` is returned, so an unreadable box does not stop a save.
ext toevalbestandreeel(const std::string& tekst, ext standaard)
{
    ext x = 0;
    std::string melding;
    return leesgetal(tekst, x, melding) ? x : standaard;
}

std::string toevalbestandtekst(ext x) { return getalnaartekst(cijfers, x); }

int32_t toevalbegrens(int32_t x, int32_t laag, int32_t hoog) { return std::clamp(x, laag, hoog); }

// The finite test comes first because `std::clamp` hands a NaN straight back. Any value that is
// not finite becomes `laag`, so plus infinity lands on the lower bound too.
ext toevalbegrensreeel(ext x, ext laag, ext hoog) { return std::isfinite(x) ? std::clamp(x, laag, hoog) : laag; }

// Copies only the first `toevalmaxregels` lines and cuts each to `toevalmaxregellengte` bytes.
// What lies beyond is dropped without a message.
tstrings toevalbegrensregels(const tstrings& regels)
{
    tstrings uit(regels.begin(), regels.begin() + static_cast<ptrdiff_t>(std::min(regels.size(), toevalmaxregels)));
    for (std::string& r : uit)
        if (r.size() > toevalmaxregellengte)
            r.resize(toevalmaxregellengte);
    return uit;
}

// Clamps before the cast, as converting a real outside the 32-bit range is undefined. Halves go to
// the even neighbour in the default rounding mode: 14.5 gives 14 and 15.5 gives 16. NaN and the
// infinities give 0.
int32_t toevalbestandheel(ext x)
{
    return std::isfinite(x) ? static_cast<int32_t>(std::clamp(std::nearbyintl(x), ext(INT32_MIN), ext(INT32_MAX))) : 0;
}
} // namespace

// Takes the first four bytes of the field's 80-bit image as they stand; the field's value as a
// real plays no part.
int32_t toevalleesbinomiaal(ext veld)
{
    uint8_t b[Ext80Size];
    putExt80(b, veld);
    int32_t n = 0;
    std::memcpy(&n, b, 4);
    return n;
}

// Replaces only the first four bytes of the image and keeps the others from `veld`, so the result
// is a carrier for `n` and not a real equal to `n`.
ext toevalzetbinomiaal(ext veld, int32_t n)
{
    uint8_t b[Ext80Size];
    putExt80(b, veld);
    std::memcpy(b, &n, 4);
    return getExt80(b);
}

void toevalgetform(const ttoevalinstellingen& in, tsimulatie& d)
{
    // Must come first: the fresh definition clears what the caller had in `d`, and its defaults
    // are the fallbacks for the text boxes below.
    d = tsimulatie();
    d.model = in.soort;
    d.formules = in.formules;
    d.lijst = in.lijst;
    d.kansbernoulli = toevalbestandreeel(in.kanssucces, d.kansbernoulli);
    d.vangeheel = in.geheelvan;
    d.totgeheel = in.geheeltot;
    d.lootjesmax = in.zondertot;
    d.lootjesmin = in.zondervan;
    d.vanreeel = in.uniformvan;
    d.totreeel = in.uniformtot;
    d.mu = toevalbestandreeel(in.normmu, d.mu);
    d.sigma = toevalbestandreeel(in.normsigma, d.sigma);
    d.kansbinomiaal = toevalbestandreeel(in.binkans, d.kansbinomiaal);
    d.aantalbinomiaal = toevalzetbinomiaal(d.aantalbinomiaal, in.binaantal);
    d.gemexponentieel = in.expgemiddelde;
    d.lambda = in.lambda;
    d.pertrekking = in.pertrekking;
    d.aantalkeer = in.aantalkeer;
    d.toonsom = in.toonsom;
    d.toongemiddelde = in.toongemiddelde;
    d.toonspreiding = in.toonspreiding;
    // 2 is table and graph, 0 the table alone, 1 all else. With both switched off, 1 is stored
    // too, which loads as the graph alone.
    d.weergave = in.tabel && in.grafiek ? 2 : in.tabel ? 0 : 1;
    d.getoondevariabele = in.getoondevariabele;
    d.intervallen = in.intervallen > 0 ? in.intervallen : 1;
    d.normalebenadering = in.normalebenadering;
    d.gooivan = in.gooivan;
    d.gooitot = in.gooitot;
    d.gooigetal = in.gooigetal;
    d.gooikeer = in.gooikeer;
    d.uniekvan = in.uniekvan;
    d.uniektot = in.uniektot;
    d.uniekaantal = in.uniekaantal;
    // The pairs are stored crosswise: `reserve1` and `reserve2` hold `wildm1` and `wildm2`,
    // `reserve3` and `reserve4` hold `wilds1` and `wilds2`. `toevalsetform` must keep the same
    // order.
    d.reserve1 = toevalbestandreeel(in.wildm1, 0);
    d.reserve3 = toevalbestandreeel(in.wilds1, 1);
    d.reserve2 = toevalbestandreeel(in.wildm2, 2);
    d.reserve4 = toevalbestandreeel(in.wilds2, 1);
    d.kanswild = toevalbestandreeel(in.wildkans, 0.5L);
    d.driehoekmin = in.driehoekmin;
    d.driehoektop = in.driehoektop;
    d.driehoekmax = in.driehoekmax;
    d.hyperpopulatie = toevalbestandheel(in.hyperpopulatie);
    d.hyperdeelgroep = toevalbestandheel(in.hyperdeelgroep);
    d.hypersteekproef = toevalbestandheel(in.hypersteekproef);
}

bool toevalsetform(const tsimulatie& d, ttoevalinstellingen& in, std::string& melding)
{
    if (d.model < 0 || d.model >= toevalaantalsoorten) {
        melding = "Het toevalsexperiment heeft een onbekende soort toevalsgetallen (" + std::to_string(d.model) +
                  "); het is niet toegepast";
        return false;
    }
    // Work on a copy, moved into `in` at the end. Fields that are not taken from the definition
    // thus keep the control's present value, and an exception halfway leaves `in` whole.
    ttoevalinstellingen u = in;
    u.soort = d.model;
    u.formules = toevalbegrensregels(d.formules);
    u.lijst = toevalbegrensregels(d.lijst);
    u.kanssucces = toevalbestandtekst(d.kansbernoulli);
    // Each end is clamped by itself: -250000 becomes -100000. Nothing here puts the two ends in
    // order.
    u.geheelvan = toevalbegrens(d.vangeheel, -100000, 1000000);
    u.geheeltot = toevalbegrens(d.totgeheel, -100000, 1000000);
    u.zondertot = toevalbegrens(d.lootjesmax, -10000, 10000);
    u.zondervan = toevalbegrens(d.lootjesmin, -10000, 10000);
    u.uniformvan = toevalbegrensreeel(d.vanreeel, -100000000000.0L, 100000000000.0L);
    u.uniformtot = toevalbegrensreeel(d.totreeel, -100000000000.0L, 100000000000.0L);
    u.normmu = toevalbestandtekst(d.mu);
    u.normsigma = toevalbestandtekst(d.sigma);
    u.binkans = toevalbestandtekst(d.kansbinomiaal);
    // A count outside the range is passed over, not clamped: four bytes of an ordinary real could
    // be any number, and clamping would turn them into a plausible 1 or 1000.
    const int32_t n = toevalleesbinomiaal(d.aantalbinomiaal);
    if (n >= 1 && n <= 1000)
        u.binaantal = n;
    u.expgemiddelde = toevalbegrensreeel(d.gemexponentieel, 0, 1000);
    u.lambda = toevalbegrensreeel(d.lambda, 0, 1000);
    u.pertrekking = toevalbegrens(d.pertrekking, 1, toevalmaxpertrekking);
    u.aantalkeer = toevalbegrens(d.aantalkeer, 0, 1000000000);
    u.toonsom = d.toonsom != 0;
    u.toongemiddelde = d.toongemiddelde != 0;
    u.toonspreiding = d.toonspreiding != 0;
    // The reverse of the choice in `toevalgetform`. Any value other than 0 and 1 shows both, so at
    // least one view is on after loading.
    u.tabel = d.weergave != 1;
    u.grafiek = d.weergave != 0;
    u.getoondevariabele = d.getoondevariabele;
    u.intervallen = toevalbegrens(d.intervallen, 1, 100);
    u.normalebenadering = d.normalebenadering != 0;
    u.gooivan = toevalbegrens(d.gooivan, -10000, 10000);
    u.gooitot = toevalbegrens(d.gooitot, -10000, 10000);
    u.gooigetal = toevalbegrens(d.gooigetal, 1, 10000);
    u.gooikeer = toevalbegrens(d.gooikeer, 1, 1000);
    u.uniekvan = toevalbegrens(d.uniekvan, -10000, 10000);
    u.uniektot = toevalbegrens(d.uniektot, -10000, 10000);
    u.uniekaantal = toevalbegrens(d.uniekaantal, 1, 10000);
    // Files from before the wild-shots fields hold zeros there.
    if (!(d.reserve1 == 0 && d.reserve2 == 0 && d.reserve3 == 0 && d.reserve4 == 0)) {
        // One field other than zero is enough to take all four, zeros included.
        u.wildm1 = toevalbestandtekst(d.reserve1);
        u.wilds1 = toevalbestandtekst(d.reserve3);
        u.wildm2 = toevalbestandtekst(d.reserve2);
        u.wilds2 = toevalbestandtekst(d.reserve4);
    }
    // Bounded before it becomes text, unlike the other chances, which reach their edit boxes as
    // stored.
    u.wildkans = toevalbestandtekst(toevalbegrensreeel(d.kanswild, 0, 1));
    u.driehoekmin = toevalbegrensreeel(d.driehoekmin, 0, 10000000);
    u.driehoektop = toevalbegrensreeel(d.driehoektop, 0, 10000000);
    u.driehoekmax = toevalbegrensreeel(d.driehoekmax, 0, 10000000);
    u.hyperpopulatie = toevalbegrens(d.hyperpopulatie, 0, 1000);
    u.hyperdeelgroep = toevalbegrens(d.hyperdeelgroep, 0, 1000);
    u.hypersteekproef = toevalbegrens(d.hypersteekproef, 0, 1000);
    in = std::move(u);
    return true;
}
