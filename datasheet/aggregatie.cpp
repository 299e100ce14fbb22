/*
 * Condenses a data set into a new one with a record per value of a key variable and columns
 * holding means, sums, counts, category counts and percentages of other variables, repeated for
 * each split subgroup. `aggregeer` first creates the columns, then fixes their positions, then
 * makes the records, and finally tallies and writes one choice at a time. Columns are found again
 * by arithmetic from the first index kept in `tnieuwestat`, so the loops that create them and
 * those that fill them must use the same order.
 */
#include "datasheet/aggregatie.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "core/setup.h"
#include "core/vars.h"
#include "datasheet/hercodeer.h"

namespace {

// The titles of the subgroups: "" without a split, else "_" + class title
// of the first and, when there is one, of the second split variable.
std::vector<std::string> aggregatiegroeptitels(const tsetup& d, int groepen)
{
    std::vector<std::string> titels(static_cast<size_t>(groepen));
    if (!d.gesplitst || !d.splitsing1)
        return titels;
    // At least 1, because it divides below. Subgroups are numbered with the second split running
    // fastest: with n2 = 3, group 5 is class 1 of the first split and class 2 of the second,
    // counted from 0.
    const int n2 = std::max(1, static_cast<int>(d.aantal2));
    auto titel = [](const tindeling& s, int k) {
        // A class without a title is shown by its number counted from 1.
        return k < static_cast<int>(s.titels.size()) ? s.titels[static_cast<size_t>(k)] : std::to_string(k + 1);
    };
    for (int g = 0; g < groepen; ++g) {
        std::string t = "_" + titel(*d.splitsing1, g / n2);
        if (d.splitsing2)
            t += "_" + titel(*d.splitsing2, g % n2);
        titels[static_cast<size_t>(g)] = t;
    }
    return titels;
}

// Removes only the blank character itself; tabs and other white space stay.
std::string zonderblanco(std::string t)
{
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
}

// The categories a variable's category statistics count: its labels or options.
int aggregatiecategorieen(const tvariabele& v)
{
    // Other kinds give 0, which keeps the category loops from running and `categorietekst` from
    // being called for them.
    return v.soort == soortcategorie   ? v.indeling->labels->Count()
           : v.soort == soortmultipunt ? v.indeling->opties->Count()
                                       : 0;
}

std::string categorietekst(const tvariabele& v, int c)
{
    return v.soort == soortcategorie ? v.indeling->labels->Items(c)->tekst : v.indeling->opties->Items(c)->tekst;
}

// The new variables of one choice, in the order they are made.
struct tnieuwestat {
    // -1 means that the statistic was not asked for or does not fit the variable; the writing
    // loops test for it.
    int gem = -1, som = -1, aantal = -1, tel = -1, perc = -1;  // index of the first of each
};

} // namespace

// Expects a single bit: a combination of bits matches none of the comparisons and gives false. A
// category variable fits all five statistics, a multipunt variable only the two on categories.
bool aggregatiepast(const tvariabele& v, int32_t bit)
{
    if (bit == agggemiddelde || bit == aggsom || bit == aggaantal)
        return v.soort == soortgeheel || v.soort == soortreal || v.soort == soortcategorie;
    if (bit == aggtelcategorie || bit == aggpercategorie)
        return v.soort == soortcategorie || v.soort == soortmultipunt;
    return false;
}

// Reads the split state, group numbers and positions of d as they stand, so these must be up to
// date beforehand. The caller owns the result.
std::unique_ptr<tsetup> aggregeer(tsetup& d, const tvariabele& aggvar, const std::vector<taggregatiekeuze>& keuzes)
{
    auto uit = std::make_unique<tsetup>();
    const int groepen = d.gesplitst ? std::max(1, static_cast<int>(d.aantalgroepen)) : 1;
    const std::vector<std::string> titels = aggregatiegroeptitels(d, groepen);

    {
        // The key becomes a copy at index 0, where it is fetched again once the columns are
        // complete.
        auto eerste = tvariabele::Createkopie(aggvar);
        eerste->origineel = nullptr;
        eerste->toonlabels = true;
        uit->variabelen->Add(std::move(eerste));
    }
    // Adds a column at the end and returns its index, so consecutive calls give consecutive
    // indices.
    auto nieuw = [&](const std::string& naam, uint16_t soort, int decimalen) {
        auto v = std::make_unique<tvariabele>(zonderblanco(naam), soort);
        v->decimalen = static_cast<int16_t>(decimalen);
        uit->variabelen->Add(std::move(v));
        return uit->variabelen->Count() - 1;
    };
    std::vector<tnieuwestat> plekken(keuzes.size());
    for (size_t k = 0; k < keuzes.size(); ++k) {
        const tvariabele& v = *keuzes[k].variabele;
        const int32_t s = keuzes[k].statistieken;
        const std::string& naam = v.naam;
        tnieuwestat& p = plekken[k];
        // A statistic that was asked for but does not fit the variable is skipped silently.
        auto per = [&](int32_t bit) { return (s & bit) && aggregatiepast(v, bit); };
        if (per(agggemiddelde))
            for (int g = 0; g < groepen; ++g) {
                // The mean gets two decimals more than the variable. Only the index for group 0 is
                // kept; group g is found at p.gem + g.
                const int i = nieuw(naam + "_" + "Gem." + titels[g], soortreal, v.geefdecimalen() + 2);
                p.gem = g == 0 ? i : p.gem;
            }
        if (per(aggsom))
            for (int g = 0; g < groepen; ++g) {
                // The sum keeps the variable's own kind, so this column can hold integers or
                // reals.
                const int i = nieuw(naam + "_" + "Som" + titels[g], v.soort, v.geefdecimalen());
                p.som = g == 0 ? i : p.som;
            }
        if (per(aggaantal))
            for (int g = 0; g < groepen; ++g) {
                const int i = nieuw(naam + "_" + "Aantal" + titels[g], soortgeheel, 0);
                p.aantal = g == 0 ? i : p.aantal;
            }
        const int cats = aggregatiecategorieen(v);
        if (per(aggtelcategorie))
            for (int c = 0; c < cats; ++c)
                for (int g = 0; g < groepen; ++g) {
                    // Categories outside, groups inside: the column of category c and group g lies
                    // c × groepen + g after the first, for example 3 × 2 + 1 = 7 for c = 3, g = 1
                    // and two groups.
                    const int i = nieuw(naam + "_" + categorietekst(v, c) + titels[g], soortgeheel, 0);
                    p.tel = c == 0 && g == 0 ? i : p.tel;
                }
        if (per(aggpercategorie))
            for (int c = 0; c < cats; ++c)
                for (int g = 0; g < groepen; ++g) {
                    const int i = nieuw(naam + "%_" + categorietekst(v, c) + titels[g], soortreal, 2);
                    p.perc = c == 0 && g == 0 ? i : p.perc;
                }
    }
    // Has to wait until the last column is added and has to precede the reading of
    // sleutel.positie.
    uit->variabelen->berekenposities();
    uit->maaklegerecord();

    // The aggregated records and, per included record, the one it belongs to.
    tvariabele& sleutel = *uit->variabelen->Items(0);
    // Positions count from 1, while the get and set calls on a record count from 0.
    const int ks = sleutel.positie - 1;
    const int ko = aggvar.positie - 1;
    std::unordered_map<int32_t, int> pergeheel;
    // Real keys match only when they are equal to the last bit; nearly equal values get separate
    // records.
    std::map<ext, int> perreal;
    auto nieuwrecord = [&]() {
        uit->voegrecordtoe();
        return uit->personen->Count() - 1;
    };
    // The aggregated record of key `w`, made with `zetsleutel` the first time.
    auto recordvan = [&](auto& per, auto w, auto zetsleutel) {
        const auto f = per.find(w);
        if (f != per.end())
            return f->second;
        const int r = nieuwrecord();
        zetsleutel(r, w);
        per[w] = r;
        return r;
    };
    const auto zetgeheel = [&](int r, int32_t w) { uit->personen->Items(r)->zetint(ks, w); };
    const auto zetreeel = [&](int r, ext w) { uit->personen->Items(r)->zetreal(ks, w); };
    const bool geheel = aggvar.soort == soortgeheel || aggvar.soort == soortcategorie;
    // Makes the records of all labels first, in label order, so a label that no record uses still
    // gets a row. A value without a label gets a row after these, when it is first met.
    if (aggvar.soort == soortcategorie)
        for (const auto& l : aggvar.indeling->labels->items())
            recordvan(pergeheel, l->waarde, zetgeheel);
    const auto& records = d.personen->items();
    // -1 marks a record that does not take part; the tally below skips it.
    std::vector<int> doelrecord(records.size(), -1);
    for (size_t i = 0; i < records.size(); ++i) {
        const tpersoon& p = *records[i];
        if (!p.meetellen)
            continue;
        int r;
        if (geheel) {
            // The key is not tested for a missing value, so records whose key is missing come
            // together in a row of their own.
            r = recordvan(pergeheel, p.geefint(ko), zetgeheel);
        } else if (aggvar.soort == soortreal) {
            r = recordvan(perreal, p.geefreal(ko), zetreeel);
        } else {
            // A set is never looked up: every record is one of its own.
            r = nieuwrecord();
            uit->personen->Items(r)->zetset(ks, p.geefset(ko));
        }
        doelrecord[i] = r;
    }

    // Taken after the last record is made, since it fixes the size of the tables below.
    const int n = uit->personen->Count();
    const size_t ng = static_cast<size_t>(groepen);
    std::vector<ext> sommen;
    std::vector<int32_t> tellingen;
    std::vector<int32_t> cattellingen;
    tgegrecord w;
    for (size_t k = 0; k < keuzes.size(); ++k) {
        const tvariabele& v = *keuzes[k].variabele;
        const tnieuwestat& plek = plekken[k];
        // Nothing to write for this choice, so the pass over all records is saved.
        if (plek.gem < 0 && plek.som < 0 && plek.aantal < 0 && plek.tel < 0 && plek.perc < 0)
            continue;
        const int cats = aggregatiecategorieen(v);
        // The tables are flat, with cell r × ng + g for row r and group g, and are cleared for
        // each choice.
        sommen.assign(static_cast<size_t>(n) * ng, 0);
        tellingen.assign(static_cast<size_t>(n) * ng, 0);
        // Cell (r × cats + c) × ng + g. With 2 rows, 3 categories and 2 groups, the last one is (1
        // × 3 + 2) × 2 + 1 = 11 of 12 cells.
        cattellingen.assign(static_cast<size_t>(n) * ng * static_cast<size_t>(std::max(cats, 0)), 0);
        // The option index of each set member (-1: no option has its letter).
        std::vector<int> optievan(64, -1);
        if (v.soort == soortmultipunt)
            for (int m = 0; m < 64; ++m)
                for (int c = 0; c < cats; ++c)
                    if (static_cast<uint8_t>(v.indeling->opties->Items(c)->code) == settabel[m]) {
                        // The first option with the letter wins when two options share a code.
                        optievan[m] = c;
                        break;
                    }
        const int o = v.positie - 1;
        for (size_t i = 0; i < records.size(); ++i) {
            if (doelrecord[i] < 0)
                continue;
            const tpersoon& p = *records[i];
            int g = 0;
            if (d.gesplitst) {
                g = p.groepnummer;
                // A record outside the subgroups adds nothing to the statistics, though its key
                // already has a row.
                if (g < 0 || g >= groepen)
                    continue;
            }
            const size_t rg = static_cast<size_t>(doelrecord[i]) * ng + static_cast<size_t>(g);
            auto telcat = [&](int c) {
                // Drops the -1 of a set member that belongs to no option.
                if (c >= 0 && c < cats)
                    ++cattellingen[(static_cast<size_t>(doelrecord[i]) * static_cast<size_t>(cats) +
                                    static_cast<size_t>(c)) * ng + static_cast<size_t>(g)];
            };
            switch (v.soort) {
            case soortreal: {
                const ext x = p.geefreal(o);
                // Missing and non-finite values count neither in the sum nor in the number, so
                // they do not affect the mean. The `continue` leaves the switch and goes on to the
                // next record.
                if (x == ontbrekend || !std::isfinite(x))
                    continue;
                sommen[rg] += x;
                ++tellingen[rg];
                break;
            }
            case soortgeheel:
            case soortcategorie: {
                const int32_t x = p.geefint(o);
                if (x == ontbrekendint)
                    continue;
                // For a category variable this adds up the values of the labels.
                sommen[rg] += x;
                ++tellingen[rg];
                if (v.soort == soortcategorie) {
                    const auto& labels = v.indeling->labels->items();
                    // A value without a label was counted in the total above but in no category,
                    // so the percentages can add up to less than 100.
                    for (int c = 0; c < cats; ++c)
                        if (labels[static_cast<size_t>(c)]->waarde == x) {
                            telcat(c);
                            break;
                        }
                }
                break;
            }
            case soortmultipunt: {
                // Counts the record once, even with an empty set. As one record can choose several
                // options, the percentages can add up to more than 100.
                ++tellingen[rg];
                const tset64 s = p.geefset(o);
                for (int m = 0; m < 64; ++m)
                    if (s & (tset64(1) << m))
                        telcat(optievan[static_cast<size_t>(m)]);
                break;
            }
            default:
                break;
            }
        }
        for (int r = 0; r < n; ++r) {
            tpersoon& p = *uit->personen->Items(r);
            for (int g = 0; g < groepen; ++g) {
                const size_t rg = static_cast<size_t>(r) * ng + static_cast<size_t>(g);
                const int32_t aantal = tellingen[rg];
                if (plek.gem >= 0) {
                    // Without valid values there is no mean, so the cell is missing; the sum and
                    // the number below are then 0.
                    w.realwaarde = aantal > 0 ? sommen[rg] / aantal : ontbrekend;
                    uit->zetwaarde(*uit->variabelen->Items(plek.gem + g), p, w);
                }
                if (plek.som >= 0) {
                    // Both fields are filled because the column has the variable's own kind,
                    // integer or real.
                    w.intwaarde = geheelcelwaarde(sommen[rg]);
                    w.realwaarde = sommen[rg];
                    uit->zetwaarde(*uit->variabelen->Items(plek.som + g), p, w);
                }
                if (plek.aantal >= 0) {
                    w.intwaarde = aantal;
                    uit->zetwaarde(*uit->variabelen->Items(plek.aantal + g), p, w);
                }
                for (int c = 0; c < cats; ++c) {
                    const int32_t t = cattellingen[(static_cast<size_t>(r) * static_cast<size_t>(cats) +
                                                    static_cast<size_t>(c)) * ng + static_cast<size_t>(g)];
                    // Must mirror the order in which the category columns were created.
                    const int idx = c * groepen + g;
                    if (plek.tel >= 0) {
                        w.intwaarde = t;
                        uit->zetwaarde(*uit->variabelen->Items(plek.tel + idx), p, w);
                    }
                    if (plek.perc >= 0) {
                        // The base is the number of valid values in the same row and group: 3 of 8
                        // gives 37.5. With a base of 0 the percentage does not exist, while the
                        // count stays 0.
                        w.realwaarde = aantal > 0 ? static_cast<ext>(t) / aantal * 100 : ontbrekend;
                        uit->zetwaarde(*uit->variabelen->Items(plek.perc + idx), p, w);
                    }
                }
            }
        }
    }
    uit->wisextremen();
    uit->gewijzigd = true;
    return uit;
}
