/*
 * Fits a normal distribution to a table of classes and can store the fitted frequencies as a new
 * column. The calculation reads a value and a frequency from each record, sums them, sorts the
 * classes by value and derives mean, deviation, bounds and expected frequencies, leaving the data
 * set as it was. The function that does change the data set runs this calculation first and stops
 * when the result is not valid. Only then does it add the variable, reorder the records by the
 * sorted positions in the result and fill the column.
 */
#include "charts/normaalbenadering.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/specfun.h"
#include "core/statistiek.h"

namespace {

std::string normaalgrenstekst(int d, ext x) { return vastetekst(d, x); }

} // namespace

tnormaalbenadering berekennormaalbenadering(const tsetup& d, const tvariabele* waarde, const tvariabele* frequentie)
{
    tnormaalbenadering b;
    if (!waarde)
        return b;
    b.geldig = true;
    // A point halfway between two values can need one decimal more than they have: 1 and 2 give
    // 1.5.
    b.decimalen = waarde->geefdecimalen() + 1;
    const int n = d.personen->Count();
    std::vector<ext> sleutel(static_cast<size_t>(n)), gewicht(static_cast<size_t>(n), 0);
    // Sums of deviations from the first class value keep the spread's
    // digits when the values share a large offset.
    bool verschoven = false;
    ext c = 0, som = 0, kwadraten = 0;
    int64_t totaal = 0;
    // A fault does not end the loop, since every record needs a key for the sort and the bounds
    // are still wanted. The sums do stop at the first fault; no mean is computed from them then.
    for (int i = 0; i < n; ++i) {
        const tpersoon* p = d.personen->Items(i);
        ext x;
        if (!d.geefgetal(*waarde, p, x)) {
            sleutel[static_cast<size_t>(i)] = ontbrekend;
            b.fout = "Ontbrekende waarden bij variabele " + waarde->naam;
            b.geldig = false;
            continue;
        }
        sleutel[static_cast<size_t>(i)] = x;
        // Without a frequency variable totaal stays 0, which makes the table invalid further on.
        if (!frequentie) {
            gewicht[static_cast<size_t>(i)] = 1;
            continue;
        }
        ext f;
        if (!d.geefgetal(*frequentie, p, f)) {
            sleutel[static_cast<size_t>(i)] = ontbrekend;
            b.geldig = false;
            b.fout = "Ontbrekende waarden bij variabele " + frequentie->naam;
            continue;
        }
        if (f != nearbyintl(f)) {
            b.fout = "Alleen gehele getallen zijn toegestaan bij Frequentie";
            b.geldig = false;
        } else if (f < 0) {
            b.fout = "Negatieve frequenties zijn niet toegestaan bij Frequentie";
            b.geldig = false;
        }
        gewicht[static_cast<size_t>(i)] = nearbyintl(f);
        if (b.geldig) {
            if (!verschoven) {
                c = x;
                verschoven = true;
            }
            b.somfx += f * x;
            b.somfxx += f * x * x;
            // Values 1001, 1002, 1003 with frequencies 1, 2, 1 give c = 1001, som = 4 and totaal =
            // 4, so the mean becomes 1001 + 4 / 4 = 1002.
            som += f * (x - c);
            kwadraten += f * (x - c) * (x - c);
            totaal += static_cast<int64_t>(nearbyintl(f));
        }
    }
    b.record.resize(static_cast<size_t>(n));
    std::iota(b.record.begin(), b.record.end(), 0);
    // A stable sort, so classes of equal value keep their record order.
    std::stable_sort(b.record.begin(), b.record.end(),
                     [&](int a, int e) { return sleutel[static_cast<size_t>(a)] < sleutel[static_cast<size_t>(e)]; });
    for (int r : b.record) {
        b.waarde.push_back(sleutel[static_cast<size_t>(r)]);
        b.gewicht.push_back(gewicht[static_cast<size_t>(r)]);
    }
    b.totaal = static_cast<int32_t>(std::min<int64_t>(totaal, 2147483647));
    // The 64-bit total is tested as well, because the capped b.totaal would hide that the sum did
    // not fit.
    if (b.totaal > 1 && b.geldig && totaal <= 2147483647) {
        b.gemiddelde = c + som / static_cast<ext>(totaal);
        b.standaarddeviatie = berekensd(b.totaal, som, kwadraten);
        // A table of one value has no spread to fit a normal curve to.
        if (!(b.standaarddeviatie > 0) || !bruikbaar(b.standaarddeviatie))
            b.geldig = false;
    } else {
        b.geldig = false;
    }
    if (n < 3) {
        b.geldig = false;
        b.fout = "Te weinig klassen";
    }

    const int k = n;
    const std::vector<ext>& x = b.waarde;
    auto ontbreekt = [&](int i) { return x[static_cast<size_t>(i)] == ontbrekend; };
    // Inner bounds lie halfway between neighbours; the outer ones mirror the nearest half
    // distance. Values 10, 20, 40 give 5, 15, 30, 50. A bound next to a missing value stays
    // missing.
    if (k >= 2) {
        b.grenzen.resize(static_cast<size_t>(k) + 1, ontbrekend);
        if (!ontbreekt(0) && !ontbreekt(1))
            b.grenzen[0] = x[0] - (x[1] - x[0]) / 2;
        for (int i = 1; i < k; ++i)
            if (!ontbreekt(i - 1) && !ontbreekt(i))
                b.grenzen[static_cast<size_t>(i)] = (x[static_cast<size_t>(i) - 1] + x[static_cast<size_t>(i)]) / 2;
        if (!ontbreekt(k - 1) && !ontbreekt(k - 2))
            b.grenzen[static_cast<size_t>(k)] =
                x[static_cast<size_t>(k) - 1] + (x[static_cast<size_t>(k) - 1] - x[static_cast<size_t>(k) - 2]) / 2;
        std::string regel =
            b.grenzen[0] == ontbrekend ? std::string("*") : normaalgrenstekst(b.decimalen, b.grenzen[0]);
        for (int i = 1; i <= k; ++i) {
            const ext g = b.grenzen[static_cast<size_t>(i)];
            regel += g == ontbrekend ? std::string(" *  ") : " - " + normaalgrenstekst(b.decimalen, g);
        }
        b.intervallen = regel;
    }
    // A valid table has at least three classes and none missing, so every bound exists and s is
    // above 0. The expected frequencies replace the observed ones; their sum stays below the
    // total, as the tails beyond the outer bounds belong to no class.
    if (frequentie && b.geldig) {
        const ext m = b.gemiddelde, s = b.standaarddeviatie;
        for (int i = 0; i < k; ++i) {
            const ext lo = b.grenzen[static_cast<size_t>(i)], hi = b.grenzen[static_cast<size_t>(i) + 1];
            b.gewicht[static_cast<size_t>(i)] =
                b.totaal * (normoverschrijding((lo - m) / s) - normoverschrijding((hi - m) / s));
        }
    }
    return b;
}

std::string normaalbenaderingnaam(const tsetup& d)
{
    const std::string basis = "Normale benadering";
    std::string naam = basis;
    for (int i = 2; d.variabelen->zoekvariabele(naam) >= 0; ++i)
        naam = basis + std::to_string(i);
    return naam;
}

bool voegnormaalbenaderingtoe(tsetup& d, tvariabele*& waarde, tvariabele*& frequentie, tvariabele** nieuw)
{
    if (!waarde || !frequentie)
        return false;
    // Positions are noted before the variable list changes, because the pointers are looked up
    // again by position afterwards.
    const int wi = d.variabelen->IndexOf(waarde), fi = d.variabelen->IndexOf(frequentie);
    if (wi < 0 || fi < 0)
        return false;
    const tnormaalbenadering b = berekennormaalbenadering(d, waarde, frequentie);
    if (!b.geldig)
        return false;
    const int dec = waarde->geefdecimalen() + 2;
    auto v = std::make_unique<tvariabele>(normaalbenaderingnaam(d), soortreal);
    v->decimalen = 2;
    v->commentaar = "Gemiddelde " + vastetekst(dec, b.gemiddelde) + " Standaarddeviatie " +
                    vastetekst(dec, b.standaarddeviatie);
    d.vervangvariabele(nullptr, std::move(v), -2);
    waarde = d.variabelen->Items(wi);
    frequentie = d.variabelen->Items(fi);
    tvariabele* kolom = d.variabelen->Items(d.variabelen->Count() - 1);
    // The records themselves now stand in the order of the classes.
    auto& r = d.personen->items();
    std::vector<tppnlist::ptr> gesorteerd;
    gesorteerd.reserve(r.size());
    // b.record holds each position once, so every record is moved exactly once and none is lost.
    for (int i : b.record)
        gesorteerd.push_back(std::move(r[static_cast<size_t>(i)]));
    r = std::move(gesorteerd);
    tgegrecord w;
    // b.gewicht is in class order, so its index matches the record index only after the reordering
    // above.
    for (int i = 0; i < d.personen->Count(); ++i) {
        w.realwaarde = b.gewicht[static_cast<size_t>(i)];
        d.zetwaarde(*kolom, *d.personen->Items(i), w);
    }
    if (nieuw)
        *nieuw = kolom;
    return true;
}
