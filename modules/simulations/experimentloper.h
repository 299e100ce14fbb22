#pragma once
// The runner of the windows that animate one experiment in "Stap": a 10 ms
// timer throws the current experiment throw by throw and then waits with
// "Volgende"; "Normaal" and "Snel" make one whole experiment per tick. The
// window hooks its drawing into every throw and its controls into start and
// stop. Plain code on the runner, so a test steps it by hand.
#include <functional>
#include <memory>

#include "core/loper.h"

// The rows of the coin and dice windows.
inline tloperrij muntenrij()
{
    tloperrij r;
    r.traag = 1000;
    r.snel = 100;
    r.stap = tstapsoort::animeren;
    r.knopvolgtsnelheid = true;
    r.timeruitbijstop = false;
    r.eerstestap = true;
    return r;
}
inline tloperrij dobbelenrij()
{
    tloperrij r = muntenrij();
    r.snel = 500;
    return r;
}

// M has start(), volgendeworp() giving M::tworp with `einde`,
// volgendexperiment(), experimentklaar() and worpteller().
template <class M>
class texperimentloper {
public:
    using tworp = typename M::tworp;

    texperimentloper(M& model, const tloperrij& rij, std::unique_ptr<ttikbron> timer,
                     const tmsklok& klok = systeemklok())
        : loper(rij, std::move(timer), klok), model_(model)
    {
        loper.voorbereiden = [this] {
            model_.start();
            if (bijstart)
                bijstart();
            return true;
        };
        loper.afsluiten = [this] {
            if (bijstop)
                bijstop();
        };
        loper.volgendestap = [this](bool teken) { stap(teken); };
        loper.animatieklaar = [this] { return model_.experimentklaar(); };
        loper.volgendexperiment = [this] {
            model_.volgendexperiment();
            worp();
        };
        // A faster speed finishes the experiment in progress at once.
        loper.snelheidgewijzigd = [this] {
            if (loper.bezig() && loper.snelheid() > 0)
                stap(true);
        };
    }

    tloper loper;
    // The window's drawing of one throw; what it shows depends on the speed
    // mode (loper.snelheid()).
    std::function<void(const tworp&)> bijworp;
    std::function<void()> bijstart;
    std::function<void()> bijstop;

private:
    void worp()
    {
        const tworp w = model_.volgendeworp();
        if (bijworp)
            bijworp(w);
        if (w.einde && loper.snelheid() == 0)
            loper.onderbreken(1);
    }

    // Every step draws: "Snel" differs only in what the window shows per throw.
    void stap(bool)
    {
        if (!loper.bezig())
            return;
        if (loper.snelheid() == 0) {
            if (!model_.experimentklaar())
                worp();
            return;
        }
        while (!model_.experimentklaar())
            worp();
        model_.volgendexperiment();
    }

    M& model_;
};
