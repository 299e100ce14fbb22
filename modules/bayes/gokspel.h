#pragma once
// One game of "Kies de verdeling": the hidden choice, the values drawn from
// it in batches, the 100 simulated samples of each distribution that grow
// with them, the animation that lets the values fall one by one into the
// sample picture, the posterior odds and the score. Time comes in from the
// caller in milliseconds, so a test steps the animation on its own clock.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/positie.h"
#include "modules/bayes/gok.h"

// The pages of the game window, one game kind each.
enum tgoksoort : int { gokbak = 0, gokproportie = 1, goknormaal = 2 };

// Where the sample picture puts values and counts; the picture sets it
// when it lays out its axes.
struct tgokafbeelding {
    ext schaal = 1, verschuiving = 0;  // x = round(schaal * value + verschuiving)
    ext stap = -8, basis = 0;          // y = round(stap * count + basis)
    int32_t asboven = 0, asonder = 0;  // top and bottom pixel of the vertical axis
    bool staven = false;               // counts as bars (or a histogram), not stacked balls
};

// What one animation step changed.
struct tgokanimatie {
    bool bezig = false;      // the batch is still falling
    bool geland = false;     // values were added to the shown totals
    bool klaar = false;      // the batch ended in this step
    int32_t balx = 0, baly = 0;  // the falling ball, while bezig
};

class tgokspel {
public:
    explicit tgokspel(tgok& document) : gok(document) {}

    tgok& gok;
    tgoksoort soort = gokbak;
    tgokafbeelding beeld;

    bool spelbezig = false;
    bool uitverdeling1 = false;
    tpositionarray getrokken;
    int32_t aantalgetoond = 0;
    int32_t stapgrootte = 0;
    std::vector<int32_t> getrokkenaantallen, getoondeaantallen;
    int32_t aantalzwart = 0, aantalzwartgetoond = 0;
    ext som = 0, kwadratensom = 0;
    ext verborgenmu = 0, verborgensigma = 1;
    int32_t simmax = 0, simas = 0;

    // Animation: frames run at `tempo` per millisecond from `starttijd`,
    // 15 frames per value.
    bool animeert = false;
    int64_t starttijd = 0;
    ext tempo = 0;
    int64_t frame = 0, laatsteframe = 0;
    int32_t verwerkt = 0;

    int32_t score = 0, aantalgespeeld = 0, aantalgoed = 0;
    int32_t antwoordstand = -1;
    bool toonsimulatie = false;

    // Starts a game with a new hidden choice. False with a Dutch message
    // when the number page's lists hold no numbers or do not parse; then
    // nothing changes.
    bool startsimuleren(std::string& fout);
    // Draws a batch of n values and starts its animation at `nu`. A batch
    // asked for while one still falls first keeps what has landed.
    void volgendestap(int32_t n, int64_t nu);
    // Draws n values from the hidden distribution and grows the simulated
    // samples by n draws; each value costs a point.
    void opvoorraad(int32_t n);
    // One step of the animation at `nu`.
    tgokanimatie animatiestap(int64_t nu);
    // Ends the batch at once (shown totals = drawn totals).
    void rondbatchaf();

    // The posterior odds P(1 | sample) / P(2 | sample) of the shown values
    // with equal priors; `oneindig` when distribution 2 cannot give the
    // sample. The text has 4 decimals, or "..." for `oneindig`.
    ext odds(bool& oneindig) const;
    // The natural logarithm of the odds, finite far beyond where the odds
    // themselves overflow; -inf when distribution 1 cannot give the sample,
    // NaN when the parameters leave it undefined.
    ext logodds(bool& oneindig) const;
    std::string oddstekst() const;

    // The answer: 1 or 2. Scores it and gives whether it was right; the
    // game goes on until `stopsimuleren`.
    bool antwoord(int keuze);
    // Ends the game (not the results).
    void stopsimuleren();
    // Ends the game and clears the score and counters.
    void wisresultaten();

    // The x of every record from the current mapping, and on the normal
    // page the stacking again: after the picture was laid out anew.
    void plaatsopnieuw();
    // The largest drawn or simulated count of a distinct value, for the
    // bar picture's vertical axis.
    int32_t grootstetelling() const;
    // Rounded up to a multiple of 50 from 80, else of 25.
    static int32_t asmaximum(int32_t m);

    int32_t aantalgetrokken() const { return static_cast<int32_t>(getrokken.size()); }

private:
    int32_t recordx(ext waarde) const;
    void stapelnormaal();
    void tel(int32_t van, int32_t tot);
};

// The fall of one value: 15 frames, 5 waiting at the top, then 10 down.
inline constexpr int gokframespervalue = 15;
// Frames per millisecond for a batch of n: 2 seconds a batch up to 10
// values, 4 seconds above.
ext goktempo(int32_t n);
