#pragma once
// The window's hooks around a run on a model's runner: whether it may
// start, and what the window switches at the start and the stop. The
// runners of the experiments and of the board hold them beside their tloper.
#include <functional>
#include <memory>

#include "core/loper.h"

class trunhaken {
public:
    tloper loper;
    // Optional: false refuses the run (the window said why).
    std::function<bool()> magstarten;
    std::function<void()> bijstart;
    std::function<void()> bijstop;

protected:
    trunhaken(const tloperrij& rij, std::unique_ptr<ttikbron> timer, const tmsklok& klok)
        : loper(rij, std::move(timer), klok)
    {
    }

    bool magbeginnen() const { return !magstarten || magstarten(); }
    void meldstart()
    {
        if (bijstart)
            bijstart();
    }
    void meldstop()
    {
        if (bijstop)
            bijstop();
    }
    // The closing window stops the timer and takes back these hooks.
    void ontkoppelhaken()
    {
        loper.timer().zetaan(false);
        magstarten = nullptr;
        bijstart = nullptr;
        bijstop = nullptr;
    }
};
