#pragma once
// Memory for large byte buffers and record chunks: not zero-filled (the
// reader overwrites it at once), and for large blocks aligned so the kernel
// can back them with huge pages, which saves most page faults when a data set
// of a million records is read.
#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

void* neemgrootgeheugen(size_t n);
void geefgrootgeheugenterug(void* p, size_t n);

template <class T>
struct grootallocator {
    using value_type = T;
    grootallocator() = default;
    template <class U>
    grootallocator(const grootallocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(neemgrootgeheugen(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { geefgrootgeheugenterug(p, n * sizeof(T)); }
    // Default-initialise: no zero fill on resize.
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <class U>
    bool operator==(const grootallocator<U>&) const noexcept { return true; }
};

using tbytes = std::vector<uint8_t, grootallocator<uint8_t>>;
