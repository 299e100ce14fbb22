#pragma once
// The runners of the Galton board and the lattice diagram on the board
// model: one ball or one route per step, with catch-up in "Snel" counted on
// the balls dropped or the routes counted. Plain code on the runner, so a
// test drives it on a test clock.
#include <functional>
#include <memory>

#include "core/loper.h"
#include "modules/simulations/galton.h"
#include "modules/gedeeld/loperontkoppeling.h"

inline tloperrij galtonrij()
{
    tloperrij r;
    r.beginsnelheid = 1;
    r.traag = 1000;
    r.snel = 5;
    r.inhalen = true;
    r.deactiverenstopttimer = true;
    r.onderbrbijbegin = true;
    r.eerstestap = true;
    return r;
}

inline tloperrij roosterrij()
{
    tloperrij r;
    r.traag = 500;
    r.snel = 15;
    r.inhalen = true;
    r.toetsen = ttoetsen::spatie;
    r.onderbrbijbegin = true;
    return r;
}

// The board's run. `tekenen` draws the picture. A window that switches its
// settings controls at the start and the stop gives its own `voorbereiden`
// and `afsluiten` to the runner, and they call `begin` and `eind`.
class tbordloper {
public:
    tbordloper(tgalton& bord, bool rooster, std::unique_ptr<ttikbron> timer,
               const tmsklok& klok = systeemklok())
        : loper(rooster ? roosterrij() : galtonrij(), std::move(timer), klok), bord_(bord), rooster_(rooster)
    {
        loper.voorbereiden = [this] {
            begin();
            teken();
            return true;
        };
        loper.afsluiten = [this] { eind(); };
        loper.stapteller = [this] { return bord_.gedaan; };
        loper.volgendestap = [this](bool tekenen) { stap(tekenen); };
    }

    tloper loper;
    std::function<void()> tekenen;

    // The board at the start of a run: its tallies or routes afresh.
    void begin()
    {
        if (rooster_)
            bord_.startroutes();
        else
            bord_.wisaantallen();
        bord_.runN = bord_.N;
        bord_.bezig = true;
    }
    // The board at the stop: the balls dropped counted into the nodes.
    void eind()
    {
        bord_.verwerkballen();
        bord_.bezig = false;
    }

    // The closing window stops the timer and takes back its callbacks.
    void ontkoppel()
    {
        ontkoppelloper(loper);
        tekenen = nullptr;
    }

private:
    void teken()
    {
        if (tekenen)
            tekenen();
    }

    void stap(bool tekenen)
    {
        if (rooster_) {
            // The lattice draws every step, also those the catch-up runs.
            if (bord_.meerroutes && !bord_.routestap() && loper.bezig())
                loper.stopsimuleren();
            teken();
            return;
        }
        if (bord_.gedaan >= bord_.N) {
            teken();
            return;
        }
        // An undrawn ball is counted by its route alone; the drawn step that
        // ends every tick, and the end of the run, count them into the nodes.
        if (tekenen) {
            bord_.valbal();
            teken();
        } else {
            bord_.valbalsnel();
            if (bord_.gedaan >= bord_.N)
                bord_.verwerkballen();
        }
        if (bord_.gedaan >= bord_.N && loper.bezig())
            loper.stopsimuleren();
    }

    tgalton& bord_;
    bool rooster_;
};
