#include "modules/gedeeld/stippen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/tekenhulp.h"

// The rule is quadratic as it stands: every placement meets every placed
// dot, and a dot that fails is tried again in every later pass. The same
// result comes cheaper here: dots are grouped in columns by `xpos`, and each
// column keeps the placed dots within 2r of it in index order, with their
// height and touch distance side by side, so a climb is one linear walk; and
// each waiting dot keeps the outcome of its last climb (its highest and its
// last height), which only a new neighbour can change, so a pass skips the
// dots that would fail again and passes that would place nothing are not
// made at all.

namespace {

struct tstapel {
    explicit tstapel(std::span<tposition* const> d, int64_t r) : d(d), r(r)
    {
        raak.resize(static_cast<size_t>(2 * r));
        for (int64_t dx = 0; dx < 2 * r; ++dx)
            raak[static_cast<size_t>(dx)] = std::llround(std::sqrt(static_cast<double>(4 * r * r - dx * dx)));
        // Columns: the distinct x of the dots, in order.
        std::vector<int64_t> xs;
        xs.reserve(d.size());
        for (tposition* p : d)
            xs.push_back(p->xpos);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        kolx = xs;
        kolom.resize(d.size());
        leden.resize(kolx.size());
        for (size_t i = 0; i < d.size(); ++i) {
            kolom[i] = std::lower_bound(kolx.begin(), kolx.end(), int64_t(d[i]->xpos)) - kolx.begin();
            leden[static_cast<size_t>(kolom[i])].push_back(static_cast<int32_t>(i));
        }
        buurt.resize(kolx.size());
        buurvan.resize(kolx.size());
        buurtot.resize(kolx.size());
        for (size_t c = 0; c < kolx.size(); ++c) {
            buurvan[c] = std::lower_bound(kolx.begin(), kolx.end(), kolx[c] - 2 * r + 1) - kolx.begin();
            buurtot[c] = std::upper_bound(kolx.begin(), kolx.end(), kolx[c] + 2 * r - 1) - kolx.begin();
        }
        hoogte.assign(d.size(), 0);
        geplaatst.assign(d.size(), false);
    }

    std::span<tposition* const> d;
    int64_t r;
    std::vector<int64_t> raak;  // by |dx|: how far above a dot another touches it
    std::vector<int64_t> kolx;
    std::vector<ptrdiff_t> kolom;                  // of each dot
    std::vector<std::vector<int32_t>> leden;       // dots of each column, in index order
    // A placed dot as a column's neighbourhood holds it.
    struct tbuur {
        int32_t i;
        int64_t h;
        int64_t raak;
    };
    std::vector<std::vector<tbuur>> buurt; // placed dots within 2r of each column, in index order
    std::vector<ptrdiff_t> buurvan, buurtot;       // the columns within 2r
    std::vector<int64_t> hoogte;
    std::vector<bool> geplaatst;

    // One climb of dot i from r over the placed dots it meets; top is the
    // highest height reached (or `top` unchanged), h the last one.
    struct tklim {
        int64_t h, top;
        int32_t laatstegezien;
    };
    tklim klimalles(int32_t i, int64_t top) const
    {
        tklim k{r, top, -1};
        for (const tbuur& b : buurt[static_cast<size_t>(kolom[static_cast<size_t>(i)])]) {
            if (b.h > k.h - r) {
                k.h = b.h + b.raak;
                k.top = std::max(k.top, k.h);
            }
            k.laatstegezien = b.i;
        }
        return k;
    }

    // One step of a climb past placed dot j; false when j is not in the way.
    bool klim(int32_t i, int32_t j, int64_t& h) const
    {
        const int64_t dx = std::llabs(int64_t(d[static_cast<size_t>(i)]->xpos) - d[static_cast<size_t>(j)]->xpos);
        if (dx >= 2 * r || !(hoogte[static_cast<size_t>(j)] > h - r))
            return false;
        h = hoogte[static_cast<size_t>(j)] + raak[static_cast<size_t>(dx)];
        return true;
    }

    void plaats(int32_t i, int64_t h)
    {
        hoogte[static_cast<size_t>(i)] = h;
        geplaatst[static_cast<size_t>(i)] = true;
        const ptrdiff_t c = kolom[static_cast<size_t>(i)];
        for (ptrdiff_t b = buurvan[static_cast<size_t>(c)]; b < buurtot[static_cast<size_t>(c)]; ++b) {
            auto& g = buurt[static_cast<size_t>(b)];
            const auto plek = std::upper_bound(g.begin(), g.end(), i, [](int32_t w, const tbuur& e) { return w < e.i; });
            g.insert(plek, tbuur{i, h, raak[static_cast<size_t>(std::llabs(kolx[static_cast<size_t>(b)] - kolx[static_cast<size_t>(c)]))]});
        }
    }

    // The heights shrunk into the room when the pile outgrew it, then as
    // canvas rows.
    void afronden(int64_t plafond, int32_t basis, int32_t ruimte)
    {
        const bool schaal = plafond > ruimte;
        for (size_t i = 0; i < d.size(); ++i) {
            int64_t h = hoogte[i];
            if (schaal)
                h = static_cast<int64_t>(std::nearbyint(static_cast<long double>(h) * ruimte / plafond));
            tposition* p = d[i];
            p->ypos = static_cast<int32_t>(std::clamp<int64_t>(int64_t(basis) - h, std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max()));
            p->geplaatst = geplaatst[i];
        }
    }

    // Passes over the dots 0..laatste under a ceiling from 2r, rising by r
    // after each pass; gives the ceiling after the last pass.
    int64_t passen(int32_t laatste)
    {
        const size_t n = static_cast<size_t>(laatste) + 1;
        // What each waiting dot's last climb came to; valid until a new
        // neighbour is placed in front of the dots it met.
        std::vector<int64_t> hoogste(n, 0), laatstehoogte(n, 0);
        std::vector<int32_t> laatstebuur(n, -1);
        std::vector<bool> geldig(n, false);
        auto reken = [&](int32_t i) {
            const tklim k = klimalles(i, std::numeric_limits<int64_t>::min());
            hoogste[static_cast<size_t>(i)] = k.top;
            laatstehoogte[static_cast<size_t>(i)] = k.h;
            laatstebuur[static_cast<size_t>(i)] = k.laatstegezien;
            geldig[static_cast<size_t>(i)] = true;
        };
        // A placed dot is met after every dot a waiting neighbour met before
        // when its index is higher: its climb then just goes on.
        auto nieuweburen = [&](int32_t geplaatste) {
            const ptrdiff_t c = kolom[static_cast<size_t>(geplaatste)];
            for (ptrdiff_t b = buurvan[static_cast<size_t>(c)]; b < buurtot[static_cast<size_t>(c)]; ++b)
                for (int32_t j : leden[static_cast<size_t>(b)]) {
                    if (j > laatste)
                        break;
                    if (geplaatst[static_cast<size_t>(j)] || !geldig[static_cast<size_t>(j)])
                        continue;
                    if (geplaatste > laatstebuur[static_cast<size_t>(j)]) {
                        int64_t h = laatstehoogte[static_cast<size_t>(j)];
                        if (klim(j, geplaatste, h)) {
                            laatstehoogte[static_cast<size_t>(j)] = h;
                            hoogste[static_cast<size_t>(j)] = std::max(hoogste[static_cast<size_t>(j)], h);
                        }
                        laatstebuur[static_cast<size_t>(j)] = geplaatste;
                    } else {
                        geldig[static_cast<size_t>(j)] = false;
                    }
                }
        };

        std::vector<int32_t> wachtend;
        wachtend.reserve(n);
        for (size_t i = 0; i < n; ++i)
            wachtend.push_back(static_cast<int32_t>(i));
        int64_t plafond = 2 * r;
        for (;;) {
            std::vector<int32_t> over;
            for (int32_t i : wachtend) {
                if (!geldig[static_cast<size_t>(i)])
                    reken(i);
                if (hoogste[static_cast<size_t>(i)] <= plafond) {
                    plaats(i, laatstehoogte[static_cast<size_t>(i)]);
                    nieuweburen(i);
                } else {
                    over.push_back(i);
                }
            }
            plafond += r;
            wachtend.swap(over);
            if (wachtend.empty())
                return plafond;
            // Passes below the lowest climb would place nothing.
            int64_t laagste = std::numeric_limits<int64_t>::max();
            for (int32_t i : wachtend) {
                if (!geldig[static_cast<size_t>(i)])
                    reken(i);
                laagste = std::min(laagste, hoogste[static_cast<size_t>(i)]);
            }
            if (laagste > plafond)
                plafond += (laagste - plafond + r - 1) / r * r;
        }
    }
};

} // namespace

void stapelposities(int32_t basis, int32_t hoogte, int32_t van, int32_t tot, std::span<tposition* const> stippen,
                    int32_t r)
{
    const int64_t eerste = std::max<int64_t>(van, 0);
    const int64_t laatste = std::min<int64_t>(tot, static_cast<int64_t>(stippen.size()) - 1);
    if (eerste > laatste)
        return;
    tstapel s(stippen.subspan(static_cast<size_t>(eerste), static_cast<size_t>(laatste - eerste + 1)),
              std::max<int32_t>(r, 1));
    const int64_t plafond = s.passen(static_cast<int32_t>(laatste - eerste));
    s.afronden(plafond, basis, hoogte);
}

void stapelstippenlijst(std::span<tposition* const> lijst, int32_t basis, int32_t hoogte, int32_t k, ext schaal,
                        ext verschuiving)
{
    constexpr int64_t r = 4;
    for (tposition* p : lijst)
        p->xpos = begrensint(p->waarde * schaal + verschuiving);
    tstapel s(lijst, r);
    const int32_t n = static_cast<int32_t>(lijst.size());
    int64_t plafond = 2 * r;
    if (k > 0) {
        if (n <= k)
            k = n - 1;
        plafond = k >= 0 ? s.passen(k) : plafond + r;
    }
    for (int32_t i = std::max(k, 0); i < n; ++i) {
        if (s.geplaatst[static_cast<size_t>(i)])
            continue;
        const int64_t top = s.klimalles(i, r).top;
        s.plaats(i, top);
        plafond = std::max(plafond, top);
    }
    s.afronden(plafond, basis, hoogte);
}
