#pragma once
// The best-line search of the regression-lines lesson: 16 points from one
// of five linear models, and a line that the pupil moves with two scroll
// bars (slope and constant, 0 .. 100, a step of 0.01 each) to make the sum
// of squared residuals as small as possible.
#include <string>
#include <vector>

#include "modules/regression/regressielijnen.h"

// One of the exercise's models: y normal about helling·x + constante.
struct tzoekmodel {
    ext helling, constante, sigma;
};
inline constexpr tzoekmodel zoekmodellen[5] = {
    {1, -1, 1}, {-1, 1, 1}, {0.5L, 0.71L, 0.5L}, {0.5L, -0.71L, 0.5L}, {0.8L, 0.3L, 0.2L},
};

// Whether the slopes the slope bar reaches hold 0 strictly inside: with the
// best slope b at the hidden position p, the bar (0 .. 100, steps of 0.01)
// reaches b - p / 100 .. b + (100 - p) / 100.
bool zoekbereikhoudtnul(ext b, int32_t hellingpositie);

class tzoekoefening {
public:
    static constexpr int aantalpunten = 16;
    static constexpr int32_t schuifmaximum = 100;

    std::vector<tpunt> zoekpunten;
    // The plane: 6 units wide, as high as the paint box's shape makes it.
    tvlak vlak;
    // The least-squares line of the points; without `ok` there is no exercise.
    tregressielijnen beste;
    bool zoeklijnok() const { return beste.ok; }
    int model = -1;
    // The scroll-bar positions at which the pupil's line is the best one.
    int32_t hellingpositie = 50, constantepositie = 50;
    // The pupil's line, its squares and the two labels: the equation
    // (Label16) and the sum of squares (Label14).
    ext helling = 0, constante = 0, kwadratensom = 0;
    std::string label16 = "...", label14 = "....";

    // The points need room: a paint box of at least 50 pixels each way
    // whose plane's middle 80 % is at least 0.4 units high.
    static bool bruikbaar(int32_t w, int32_t h);

    // A new exercise on a paint box of w x h pixels: models are drawn until
    // the slopes that the slope bar reaches hold 0 strictly inside, and the
    // bars' positions are chosen. False, and no exercise, on a paint box too
    // small for the points, or when the bounded tries ran out.
    bool preparezoek(int32_t w, int32_t h, int32_t& helling_schuif, int32_t& constante_schuif);
    // The pupil's line from the two positions, with its squares and labels.
    void bepaalzoeklijn(int32_t helling_schuif, int32_t constante_schuif);
    // The page into a canvas of the paint box's size.
    void zoekteken(TCanvas& canvas, bool toonbeste, bool kwadraten);

private:
    // Draws the points of model k; false when a point could not be placed
    // within its tries or the budget of draws ran out.
    bool trekpunten(int k, long& budget);
    void startzoeken(int32_t& helling_schuif, int32_t& constante_schuif);
};
