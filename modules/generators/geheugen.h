#pragma once
// The memory game without its window: the drawn words, the participants
// and games of a series, the results grid's texts and edit rules, the
// result data set and the inputs of the test of a mean.
#include <QPoint>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class tsetup;

enum tgeheugenmodus : int32_t { geheugenindividueel = 0, geheugenklas = 1, geheugenanoniem = 2 };

// One participant: a count per game.
struct tresultaat {
    std::string naam;
    std::vector<int32_t> goed, fout;
};

// One game.
struct tplay {
    ext toontijd = 1.0L; // seconds per word
    int32_t woorden = 0;
};

// n different indexes of the word table (n at most its size).
std::vector<int32_t> trekwoorden(int32_t n);

// Where the words of a game stand when it shows them all at its end, in a
// picture `breedte` by `hoogte` with lines `regel` high: down the first
// column, then the next, each as wide as the widest word and 30 pixels, or
// narrower so the columns fit. The top left of each word's text.
std::vector<QPoint> geheugenwoordplaatsen(int breedte, int hoogte, int regel, size_t aantal, int breedstewoord);

// The inputs of the t-test: n, the mean and the sample standard deviation.
struct tgeheugentoets {
    int32_t n = 0;
    ext gemiddelde = 0, sd = 0;
};

class tgeheugen {
public:
    tgeheugenmodus modus = geheugenindividueel;
    std::vector<tresultaat> deelnemers;
    std::vector<tplay> klasspellen, enkelspellen;
    tresultaat speler;
    // The results may be edited: false while the words are shown.
    bool bewerkbaar = true;

    // A new series: no games; mode "Anoniem" gets `aantal` unnamed participants.
    void beginopnieuw(int32_t aantal);
    void zetmodus(tgeheugenmodus m, int32_t aantal);
    // A game: appended with a 0 for every participant.
    void startspel(int32_t woorden, ext toontijd);
    int32_t spellen() const;
    // The trimmed non-empty lines; a change of count makes new participants.
    void leesnamen(const std::string& tekst);
    // Mode "Anoniem": more participants get 0 for every existing game.
    void zetaantaldeelnemers(int32_t n);

    // The results grid.
    int32_t kolommen() const;
    int32_t rijen() const;
    std::string celtekst(int32_t kolom, int32_t rij) const;
    bool magbewerken(int32_t kolom, int32_t rij) const;
    // The stored count the editor starts with.
    std::string bewerktekst(int32_t kolom, int32_t rij) const;
    // An entered text counts only as a whole number from 0 to `maximum`.
    bool zetcel(int32_t kolom, int32_t rij, const std::string& tekst, int32_t maximum);
    // The games list of modes 1 and 2.
    std::string speltekst(int32_t kolom, int32_t rij) const;

    std::unique_ptr<tsetup> vertaalexperiment() const;
    // Over every Goed count of the series.
    tgeheugentoets toetsinvoer() const;

private:
    const std::vector<tplay>& spelen() const;
};
