#pragma once
// Independent pieces of one computation spread over the processors. Every
// piece writes only its own results, so the outcome is the same on one
// thread or many.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// The threads a computation may use: the processors this process may run
// on, at least 1 and at most 8.
int rekendraden();

// Calls werk(i) once for every i in [0, n): in order on this thread unless
// `verdelen`, else over up to rekendraden() threads, this one among them.
// When pieces raise, the exception of the lowest i is raised here once every
// thread has stopped, as an ordered loop would have raised it first; pieces
// above it may have run or not.
template <class F>
void verdeelwerk(size_t n, bool verdelen, F&& werk)
{
    const size_t draden = verdelen ? std::min(n, static_cast<size_t>(rekendraden())) : 1;
    if (draden <= 1) {
        for (size_t i = 0; i < n; ++i)
            werk(i);
        return;
    }
    std::atomic<size_t> volgende{0};
    std::atomic<size_t> eerstefout{n};
    std::vector<std::exception_ptr> fouten(n);
    auto draai = [&] {
        for (;;) {
            const size_t i = volgende.fetch_add(1, std::memory_order_relaxed);
            if (i >= n)
                return;
            if (i > eerstefout.load(std::memory_order_relaxed))
                continue;
            try {
                werk(i);
            } catch (...) {
                fouten[i] = std::current_exception();
                size_t f = eerstefout.load();
                while (i < f && !eerstefout.compare_exchange_weak(f, i)) {
                }
            }
        }
    };
    std::vector<std::thread> hulp;
    hulp.reserve(draden - 1);
    // A thread that cannot be started leaves its share to the others.
    try {
        for (size_t d = 1; d < draden; ++d)
            hulp.emplace_back(draai);
    } catch (const std::system_error&) {
    }
    draai();
    for (std::thread& t : hulp)
        t.join();
    if (const size_t f = eerstefout.load(); f < n)
        std::rethrow_exception(fouten[f]);
}
