#pragma once
// The reaction-time experiment without its window: the scores, the run's
// fastest and slowest answer per kind, the places of the stimulus, the
// statistics grid's texts and the result data set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;

// One answer.
struct treactiescore {
    ext duur = 0;         // seconds, whole milliseconds / 1000
    bool muis = false;    // answered with the mouse
    bool gemengd = false; // both kinds were switched on in its run
    std::string speler;
};

// The statistics of one run; a fastest value of 1e100 is still missing.
struct treactiestatistiek {
    ext snelstemuis = 1e100L, langzaamstemuis = -1.0L;
    ext snelstespatie = 1e100L, langzaamstespatie = -1.0L;
    int32_t aantalmuis = 0, aantalspatie = 0;
    int32_t poging = 0; // trials completed in the run

    void wis() { *this = treactiestatistiek{}; }
    void voegtoe(const treactiescore& s);
};

// The text of the statistics grid's cell (3 columns by 4 rows); `leeg`
// when there are no scores at all.
std::string reactiecel(const treactiestatistiek& s, bool leeg, int kolom, int rij);

// Random(n) that never asks for a range below 1.
int32_t reactiewillekeurig(int32_t n);

// The disc's centre for a new trial in a drawing area of w x h.
void reactiemiddelpunt(int32_t w, int32_t h, int32_t& x, int32_t& y);
// The disc after `seconden` of growth: 5 pixels a second from 8, no more
// than half the smaller side, and moved inward so that it stays whole.
void reactieschijf(ext seconden, int32_t w, int32_t h, int32_t& x, int32_t& y, int32_t& straal);
// Where the target button goes, relative to the drawing area.
void reactieknopplaats(int32_t w, int32_t h, int32_t knopbreedte, int32_t knophoogte, int32_t& links,
                       int32_t& boven);

// The answer kind of a trial: with both switched on a mouse trial when
// Random(2) = 1.
bool reactiemuisproef(bool spatie, bool muis);

// The instructions on the drawing area of w x h before a run, a line for
// each way of answering switched on (space bar first, a blank line between)
// or the prompt to choose one; each line's top left from a fifth across and
// a third down, `regelhoogte` the font's line height.
struct treactieregel {
    int32_t x = 0, y = 0;
    std::string tekst;
};
std::vector<treactieregel> reactieaanwijzingen(bool spatie, bool muis, int32_t w, int32_t h, int32_t regelhoogte);

// The data set of the scores: "Type", "Duur", "Speler " and "Nummer".
std::unique_ptr<tsetup> maakreactieresultaat(const std::vector<treactiescore>& scores);

class TCanvas;
// The drawing area of w x h: grey, with the disc when `schijf`.
void tekenreactievlak(TCanvas& c, int32_t w, int32_t h, bool schijf, int32_t x, int32_t y, int32_t straal);

// The displayed clock: minutes ":" seconds "." hundredths.
std::string reactieklok(ext seconden);
