#include "core/base/grootgeheugen.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace {
// Blocks from this size on are mapped whole, aligned to and rounded up to
// huge pages, and marked for them: the kernel then backs them with one page
// fault per 2 MB instead of one per 4 KB, which is most of the cost of
// filling fresh memory. Smaller blocks come from malloc.
constexpr size_t grotepagina = size_t(2) << 20;
#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer everything comes from malloc, so its checks of
// overruns and leaks cover the big blocks too.
constexpr size_t vanafgrotepagina = SIZE_MAX;
#else
constexpr size_t vanafgrotepagina = grotepagina;
#endif

size_t afgerond(size_t n) { return (n + grotepagina - 1) / grotepagina * grotepagina; }
} // namespace

void* neemgrootgeheugen(size_t n)
{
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
    return p;
}

void geefgrootgeheugenterug(void* p, size_t n)
{
    if (!p)
        return;
    if (n < vanafgrotepagina)
        std::free(p);
    else
        munmap(p, afgerond(n));
}
