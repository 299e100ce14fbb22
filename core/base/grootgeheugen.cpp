#include "core/base/grootgeheugen.h"
#include "core/base/ondersanitizer.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {
// Blocks from this size on are mapped whole, aligned to and rounded up to
// huge pages, and marked for them: the kernel then backs them with one page
// fault per 2 MB instead of one per 4 KB, which is most of the cost of
// filling fresh memory. Smaller blocks come from malloc.
constexpr size_t grotepagina = size_t(2) << 20;
#if QBX_ONDERADRESSANITIZER
// Under the address sanitizer everything comes from malloc, so its checks of
// overruns and leaks cover the big blocks too.
constexpr size_t vanafgrotepagina = SIZE_MAX;
#else
constexpr size_t vanafgrotepagina = grotepagina;
#endif

size_t afgerond(size_t n) { return (n + grotepagina - 1) / grotepagina * grotepagina; }

// Freed blocks from this size on are kept for the next block of the same
// length, up to `bewaarhoogstens` in all: a run that follows a freed data
// set fills memory that is resident already, instead of paying a page
// fault and a zeroed page again for every page of its records. The oldest
// go back first.
constexpr size_t bewaarvanaf = size_t(64) << 10;
constexpr size_t bewaarhoogstens = size_t(32) << 20;

// The length a block of n bytes takes: whole huge pages when mapped.
size_t bloklengte(size_t n) { return n < vanafgrotepagina ? n : afgerond(n); }

void geefbloktoe(void* p, size_t lengte)
{
    if (lengte < vanafgrotepagina)
        std::free(p);
    else
        munmap(p, lengte);
}

#if !QBX_ONDERADRESSANITIZER
class tblokvoorraad {
public:
    void* neem(size_t lengte)
    {
        const std::lock_guard<std::mutex> slot(slot_);
        for (size_t i = blokken_.size(); i-- > 0;)
            if (blokken_[i].lengte == lengte) {
                void* p = blokken_[i].p;
                blokken_.erase(blokken_.begin() + static_cast<ptrdiff_t>(i));
                bewaard_ -= lengte;
                return p;
            }
        return nullptr;
    }
    bool bewaar(void* p, size_t lengte)
    {
        if (lengte > bewaarhoogstens)
            return false;
        const std::lock_guard<std::mutex> slot(slot_);
        while (bewaard_ + lengte > bewaarhoogstens && !blokken_.empty()) {
            geefbloktoe(blokken_.front().p, blokken_.front().lengte);
            bewaard_ -= blokken_.front().lengte;
            blokken_.erase(blokken_.begin());
        }
        try {
            blokken_.push_back({p, lengte});
        } catch (const std::bad_alloc&) {
            return false;
        }
        bewaard_ += lengte;
        return true;
    }

private:
    struct tblok {
        void* p;
        size_t lengte;
    };
    std::mutex slot_;
    std::vector<tblok> blokken_;
    size_t bewaard_ = 0;
};

// Never destroyed: data sets are freed until the very end of the program,
// some on a thread of their own.
tblokvoorraad& voorraad()
{
    static auto* v = new tblokvoorraad;
    return *v;
}
#endif
} // namespace

void* neemgrootgeheugen(size_t n)
{
#if !QBX_ONDERADRESSANITIZER
    if (n >= bewaarvanaf)
        if (void* p = voorraad().neem(bloklengte(n)))
            return p;
#endif
    if (n < vanafgrotepagina) {
        void* p = std::malloc(n ? n : 1);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    const size_t lengte = afgerond(n);
    // Mapped one huge page longer, so an aligned start lies inside; the
    // slack on either side goes back at once.
    void* ruw = mmap(nullptr, lengte + grotepagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (ruw == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t begin = reinterpret_cast<uintptr_t>(ruw);
    const uintptr_t uitgelijnd = (begin + grotepagina - 1) / grotepagina * grotepagina;
    if (uitgelijnd > begin)
        munmap(ruw, uitgelijnd - begin);
    const uintptr_t eind = begin + lengte + grotepagina;
    if (eind > uitgelijnd + lengte)
        munmap(reinterpret_cast<void*>(uitgelijnd + lengte), eind - (uitgelijnd + lengte));
    void* p = reinterpret_cast<void*>(uitgelijnd);
    // Only advice: without transparent huge pages the block works as well.
    madvise(p, lengte, MADV_HUGEPAGE);
#ifdef MADV_POPULATE_WRITE
    // Every block is filled soon after it is taken: its pages are made
    // resident in one call rather than by a fault on each first touch.
    madvise(p, lengte, MADV_POPULATE_WRITE);
#endif
    return p;
}

void geefgrootgeheugenterug(void* p, size_t n)
{
    if (!p)
        return;
#if !QBX_ONDERADRESSANITIZER
    if (n >= bewaarvanaf && voorraad().bewaar(p, bloklengte(n)))
        return;
#endif
    geefbloktoe(p, bloklengte(n));
}
