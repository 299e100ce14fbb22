#pragma once
// The runner of the windows that animate one experiment in "Stap": a 10 ms
// timer throws the current experiment throw by throw and then waits;
// "Normaal" and "Snel" make one whole experiment per tick. The
// window hooks its drawing into every throw; what it does at the start and
// the stop it gives as the runner's own `voorbereiden` and `afsluiten`,
// and its `voorbereiden` then starts the model itself. Plain code on the
// runner, so a test steps it by hand.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/loper.h"
#include "modules/gedeeld/loperontkoppeling.h"

// How windows differ at the end of an animated experiment and at a faster
// speed.
struct texperimentgedrag {
    // Pause state at the end of an experiment in "Stap": 1 waits with
    // "Volgende" (coins); 2 leaves the hint as it is (dice).
    int32_t eindpauze = 1;
    // A faster speed during a run finishes the experiment at once (coins);
    // otherwise the next tick does (dice).
    bool snelleraf = true;
};

// M has start(), volgendeworp() giving M::tworp with `einde`,
// volgendexperiment(), experimentklaar() and worpteller().
template <class M>
class texperimentloper {
public:
    using tworp = typename M::tworp;

    texperimentloper(M& model, const tloperrij& rij, std::unique_ptr<ttikbron> timer,
                     const tmsklok& klok = systeemklok(), texperimentgedrag gedrag = {})
        : loper(rij, std::move(timer), klok), model_(model), gedrag_(gedrag)
    {
        loper.voorbereiden = [this] {
            model_.start();
            return true;
        };
        loper.volgendestap = [this](bool teken) { stap(teken); };
        loper.animatieklaar = [this] { return model_.experimentklaar(); };
        loper.volgendexperiment = [this] {
            model_.volgendexperiment();
            worp();
        };
        loper.snelheidgewijzigd = [this] {
            if (gedrag_.snelleraf && loper.bezig() && loper.snelheid() > 0)
                stap(true);
        };
    }

    tloper loper;
    // The window's drawing of one throw; what it shows depends on the speed
    // mode (loper.snelheid()).
    std::function<void(const tworp&)> bijworp;

    // The closing window stops the timer and takes back its callbacks.
    void ontkoppel()
    {
        ontkoppelloper(loper);
        bijworp = nullptr;
    }

private:
    void worp()
    {
        const tworp w = model_.volgendeworp();
        if (bijworp)
            bijworp(w);
        if (w.einde && loper.snelheid() == 0)
            loper.onderbreken(gedrag_.eindpauze);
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
    texperimentgedrag gedrag_;
};
