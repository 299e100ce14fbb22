#include "core/base/grootgeheugen.h"

#include <cstdlib>

void* neemgrootgeheugen(size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void geefgrootgeheugenterug(void* p, size_t) { std::free(p); }
