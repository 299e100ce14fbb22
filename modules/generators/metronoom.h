#pragma once
// The metronome experiment without its window: the tempo table, the taps
// with their grouping and numbering, the result data set, and the drawing
// of the metronome, its pendulum and the game view.
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class TBitmap;
class TCanvas;
class t_as;
class tsetup;

// Tempo choices 0..6 are fixed tempos, 7 "Instellen op metronoom", 8 music.
inline constexpr int metronoomzelf = 7;
inline constexpr int metronoommuziek = 8;
inline constexpr int32_t metronoomminbpm = 40, metronoommaxbpm = 208;
int32_t metronoomtempocode(int keuze);
// The tempo group's item text; "Muziek" for music.
std::string metronoomtempotekst(int keuze);
// The beat interval in ms: round(60000 / bpm), a half to even.
int32_t metronoominterval(int32_t bpm);
// A text that is a whole number and nothing else (blanks around allowed).
bool experimentleesgeheel(const std::string& tekst, int32_t& waarde);
// A tempo box text that reads as a whole number from 40 to 208.
bool metronoomleestempo(const std::string& tekst, int32_t& bpm);

// One interval between two taps.
struct tmetronoomscore {
    ext tempo = 0;           // 60000 / interval in ms
    int32_t bpm = 0;         // the metronome's tempo at the tap
    int32_t nummer = 0;      // running number within its group
    int32_t groepsaantal = 0; // in a group's first score: its taps
    int32_t tempokeuze = 0;
    std::string speler;
};

// The taps of all games; a group is one player at one metronome tempo, and
// numbering goes on over the games of a group.
class tmetronoomtikken {
public:
    std::deque<tmetronoomscore> scores; // stable addresses
    std::vector<tmetronoomscore*> spel;    // the current game
    std::vector<tmetronoomscore*> groepen; // the first score of each group
    tmetronoomscore* huidigegroep = nullptr;
    ext vorige = -1.0L;

    void beginspel();
    // A space press at `nu` ms since the game started; true when it made a
    // score (every press but the first of a game).
    bool tik(ext nu, int32_t bpm, int32_t tempokeuze, const std::string& speler);
    void wis();
};

// "Nummer", "Tempo", "bpm" and "Speler".
std::unique_ptr<tsetup> maakmetronoomresultaat(const std::deque<tmetronoomscore>& scores);

// The reference value of the game view: the metronome's tempo, none in a
// music game.
ext metronoomreferentie(bool muziekspel, int32_t interval);

// ---- Drawing ----

struct tmetronoommaten {
    int w = 0, h = 0, u = 0, q = 0, s = 0;
    tmetronoommaten(int breedte, int hoogte);
    int gewichty(int32_t bpm) const; // top of the weight at rest
    QPoint draaipunt() const { return {q, h - s - 20}; }
};
// The pendulum's angle t ms after a beat at bpm; 0 when it stands still.
ext metronoomhoek(int64_t t, int32_t bpm);
// A point turned about the pivot, mirrored on the other swing side.
QPoint metronoomdraai(QPoint p, QPoint as, ext hoek, bool kant);
// Whether a press falls in the resting weight's box.
bool metronoomopgewicht(const tmetronoommaten& m, int32_t bpm, int x, int y);
// The tempo of a drag from (starty, startbpm) to y, within 40..208; the
// start tempo when the area is too low to have a scale.
int32_t metronoomsleep(const tmetronoommaten& m, int32_t startbpm, int starty, int y);

// The pale printed-music background over the whole area.
void tekenmuziekachtergrond(TCanvas& c, int w, int h);
// The metronome without its pendulum; `kastlinks` and `kastboven` place the
// tempo box (its width and height given).
void tekenmetronoomkast(TCanvas& c, const tmetronoommaten& m, int kastbreedte, int kasthoogte);
// Where the tempo box goes.
QPoint metronoomkastplaats(const tmetronoommaten& m, int kastbreedte, int kasthoogte);
void tekenslingerarm(TCanvas& c, const tmetronoommaten& m, int32_t bpm, ext hoek, bool kant);
// The yellow prompt box; `midden` centres it when it would pass the right
// edge, otherwise it keeps 5 pixels from that edge.
void tekenprompt(TCanvas& c, int w, const std::string& tekst, bool midden);
// That box in a picture `w` wide, for a text `tekstbreedte` by
// `teksthoogte` in a font whose "w" is `wbreedte` wide and "h" `hhoogte`
// high: two w's wider and 20 pixels higher than the text, 5 lines less 10
// pixels from the top, from the middle unless it would pass the edge.
QRect metronoomprompt(int w, int tekstbreedte, int teksthoogte, int wbreedte, int hhoogte, bool midden);
// The game view: the dot diagram of the game's tempos and "Nummer n".
void tekenmetronoomspel(TBitmap& beeld, t_as& as, const std::vector<tmetronoomscore*>& spel, ext referentie);
