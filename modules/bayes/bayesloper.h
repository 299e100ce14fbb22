#pragma once
// The one runner of the Bayes window. Two pages animate through it: the
// decision page sweeps a strip (steps 1..199) and the normal page builds up
// a marginal (steps 1..148). One timer, one speed and one pause state; each
// page has its own row of buttons, which shows the speed last chosen in it.
// No keys. A change of page stops a run and restores both rows.
#include <functional>
#include <memory>

#include "core/loper.h"

enum class tbayesrunpagina { geen = -1, beslis = 0, normaal = 1 };

class tbayesloper {
public:
    static constexpr int beslisstappen = 200;   // step 200 ends the run
    static constexpr int ontstaanstappen = 149;  // step 149 ends the build-up

    explicit tbayesloper(std::unique_ptr<ttikbron> timer, const tmsklok& klok = systeemklok());

    // ---- What the window gives ----
    std::function<void()> tekenbeslis;              // draws the strip of beslisstap
    std::function<void(int)> tekennormaalextra;     // draws build-up step k
    std::function<void()> tekennormaal;             // the page without build-up
    std::function<void()> eindbericht;              // the build-up's end message, modal
    std::function<void()> bijknoppen;               // a row's state may have changed

    // ---- The buttons of a row ----
    void start(tbayesrunpagina p);
    void stop(tbayesrunpagina p);
    void onderbrklik(tbayesrunpagina p);
    void snelheidsklik(tbayesrunpagina p, int tag);
    void paginawissel();  // the window's page changed

    tloperknoppen knoppen(tbayesrunpagina p) const;
    bool snelheidsknoppenaan(tbayesrunpagina p) const;

    int beslisstap = -1;
    int ontstaanstap = -1;
    tbayesrunpagina run() const { return run_; }
    tloper& loper() { return loper_; }
    const tloper& loper() const { return loper_; }

private:
    void volgendestap();
    static size_t rij(tbayesrunpagina p) { return p == tbayesrunpagina::normaal ? 1 : 0; }

    tloper loper_;
    tbayesrunpagina run_ = tbayesrunpagina::geen;
    int gekozen_[2] = {2, 2};
    bool bericht_ = false;
};
