/*
 * Drops random points on a field of cells and keeps, per shower, how many cells received 0, 1, 2
 * and so on drops. start() fixes the highest category T and the record width, and bui() then
 * appends one record to the flat array records_ and adds it to totalen_. The grid's columns are
 * only a view on these counts: the last column sums the tail, so columns can be added or removed
 * without a new run. Texts, means and the data set follow the current columns.
 */
#include "modules/simulations/regen.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "core/variabele.h"

// top_ is declared before totalen_ and so already holds its 10 here; the totals can take a shower
// even before the first start().
tregen::tregen() : totalen_(top_ + 5, 0) {}

void tregen::zetrijen(int32_t r)
{
    rijen_ = std::clamp(r, 1, regenmaxrijen);
    celtellingen_.clear();
}

void tregen::zetkolommen(int32_t c)
{
    kolommen_ = std::clamp(c, 1, regenmaxkolommen);
    celtellingen_.clear();
}

void tregen::zetpunten(int32_t d)
{
    punten_ = std::clamp(d, 1, regenmaxpunten);
    celtellingen_.clear();
}

void tregen::zetkeer(int32_t w) { keer_ = std::clamp(w, 1, regenmaxkeer); }

void tregen::start()
{
    druppels_.assign(punten_, {});
    crijen_ = rijen_;
    ckolommen_ = kolommen_;
    celtellingen_.assign(static_cast<size_t>(crijen_) * ckolommen_, 0);
    records_.clear();
    // T lies at least 3 above L, so there is room to add columns during the run: L = 3 gives T =
    // 10, L = 9 gives T = 12. aantal() divides by breedte_, so the width may change only while
    // records_ is empty.
    top_ = std::max(laatstekolom() + 3, 10);
    breedte_ = static_cast<size_t>(top_) + 2;
    totalen_.assign(top_ + 5, 0);
}

void tregen::bui()
{
    if (crijen_ != rijen_ || ckolommen_ != kolommen_ || druppels_.size() != static_cast<size_t>(punten_)) {
        // The settings are fixed during a run; a shower outside one takes them up.
        crijen_ = rijen_;
        ckolommen_ = kolommen_;
        druppels_.assign(punten_, {});
    }
    celtellingen_.assign(static_cast<size_t>(crijen_) * ckolommen_, 0);
    for (tdruppel& d : druppels_) {
        d.x = trekuniform();
        d.y = trekuniform();
        // Row 6 of 12 for y = 0.5. The minimum keeps a product that reaches crijen_ inside the
        // last row.
        const int32_t i = std::min(static_cast<int32_t>(crijen_ * d.y), crijen_ - 1);
        const int32_t j = std::min(static_cast<int32_t>(ckolommen_ * d.x), ckolommen_ - 1);
        ++celtellingen_[static_cast<size_t>(i) * ckolommen_ + j];
    }
    const size_t begin = records_.size();
    records_.resize(begin + breedte_, 0);
    // Taken after the resize, which may move the array.
    int32_t* record = records_.data() + begin;
    for (int32_t n : celtellingen_) {
        // With T = 10 a cell of 14 drops counts in slot 10. Each cell lands in exactly one slot,
        // so a record adds up to the number of cells.
        const int32_t k = std::min(n, top_);
        ++record[k];
        ++totalen_[k];
    }
}

bool tregen::kolomerbij()
{
    // Column T + 1 counts T or more drops: a column beyond it would have no category.
    if (gridkolommen_ >= top_ + 2)
        return false;
    ++gridkolommen_;
    return true;
}

bool tregen::kolomeraf()
{
    if (gridkolommen_ <= regenminkolommen)
        return false;
    --gridkolommen_;
    return true;
}

// Needs c of at least 1, as c = 0 would read the slot before the record; celtekst() handles that
// column itself. With L = 3 and T = 10, column 3 adds the counts 2 to 10 under the heading ">1
// pt.".
int32_t tregen::kolomwaarde(int32_t i, int32_t c) const
{
    const int32_t L = laatstekolom();
    if (c < L)
        return telling(i, c - 1);
    int32_t som = 0;
    for (int32_t k = L - 1; k <= top_; ++k)
        som += telling(i, k);
    return som;
}

std::string tregen::kop(int32_t c) const
{
    if (c == 0)
        return "Nr";
    const int32_t L = laatstekolom();
    if (c == L)
        return ">" + std::to_string(L - 2) + " pt.";
    return std::to_string(c - 1) + " pt.";
}

std::string tregen::celtekst(int32_t c, int32_t r) const
{
    if (c < 0 || c > laatstekolom() || r < 0)
        return "";
    if (r == 0)
        return kop(c);
    if (r > aantal())
        return "";
    if (c == 0)
        return std::to_string(r);
    return std::to_string(kolomwaarde(r - 1, c));
}

std::string tregen::gemiddeldetekst(int32_t c) const
{
    if (c == 0)
        return "Gem.";
    const int32_t L = laatstekolom();
    if (c < 0 || c > L)
        return "";
    if (aantal() == 0)
        return "..";
    // Works from the running totals, so the cost does not grow with the number of showers. The
    // tail starts at L - 1, as in kolomwaarde(), so the mean matches the column above it.
    int64_t som = 0;
    if (c < L)
        som = totalen_[c - 1];
    else
        for (int32_t k = L - 1; k <= top_; ++k)
            som += totalen_[k];
    return vastetekst(2, static_cast<ext>(som) / aantal());
}

std::unique_ptr<tsetup> tregen::maakdataset() const
{
    auto s = std::make_unique<tsetup>();
    tvarlist& vars = *s->variabelen;
    const int32_t L = laatstekolom();
    for (int32_t c = 1; c <= L; ++c) {
        tvariabele* v = vars.voegtoe(kop(c), soortgeheel);
        v->indeling->vast->klassen = regenklassen;
    }
    s->maaklegerecord();
    s->personen->reserve(aantal());
    tgegrecord& w = *s->waarde;
    for (int32_t i = 0; i < aantal(); ++i) {
        tpersoon* r = s->voegrecordtoe();
        for (int32_t c = 1; c <= L; ++c) {
            w.intwaarde = kolomwaarde(i, c);
            s->zetwaarde(*vars[c - 1], *r, w);
        }
    }
    return s;
}
