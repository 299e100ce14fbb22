#pragma once
// The random-number lab's kinds of random numbers: the settings of the
// parameter pages as plain values, their check, and the draws of one kind.
// The window holds a `ttoevalinstellingen` per control group and a `ttoeval`
// that the check fills and the run draws from.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "core/toeval.h"
#include "core/streamtext.h"

inline constexpr int32_t toevalaantalsoorten = 15;
// "Aantal getallen per trekking" as the control allows it.
inline constexpr int32_t toevalmaxpertrekking = 10000;
// Faces a throw-until draw writes into "Worpen" before it writes "....".
inline constexpr size_t toevalmaxworpentekst = 200;

// The captions of `ComboBox1`, by kind.
extern const char* const toevalsoortnamen[toevalaantalsoorten];

// The values of the lab's controls. Edit boxes keep their text, which the
// check reads as a number; spin edits keep their number.
struct ttoevalinstellingen {
    int32_t soort = 1;
    int32_t pertrekking = 1; // "Aantal getallen per trekking"
    int32_t aantalkeer = 10000;
    ext uniformvan = 0, uniformtot = 1;              // kind 0
    int32_t geheelvan = 1, geheeltot = 6;            // kind 1
    int32_t zondervan = 1, zondertot = 10;           // kind 2
    std::string kanssucces = "0.5";                  // kind 3
    int32_t binaantal = 10;                          // kind 4
    std::string binkans = "0.5";
    std::string normmu = "0", normsigma = "1";       // kind 5
    ext lambda = 1;                                  // kind 6
    ext expgemiddelde = 1;                           // kind 7
    int32_t gooivan = 1, gooitot = 6, gooigetal = 4, gooikeer = 1; // kind 8
    tstrings lijst = {"87;84;85.2;76"};              // kinds 9, 10
    int32_t uniekvan = 1, uniektot = 6, uniekaantal = 3;            // kind 11
    std::string wildm1 = "0", wilds1 = "1", wildm2 = "2", wilds2 = "1", wildkans = "0.5"; // kind 12
    ext hyperpopulatie = 30, hyperdeelgroep = 10, hypersteekproef = 15;                  // kind 13
    ext driehoekmin = 1, driehoektop = 3, driehoekmax = 4;                               // kind 14
    // The formula lines and the view.
    tstrings formules;
    bool toonsom = true, toongemiddelde = true, toonspreiding = false;
    bool tabel = true, grafiek = true;
    int32_t intervallen = 10;
    bool normalebenadering = false;
    int32_t getoondevariabele = 0;

    bool operator==(const ttoevalinstellingen&) const = default;
};

// A whole number in 0..n-1 from the program's generator.
inline int32_t toevalrandom(int64_t n)
{
    return n <= 0 ? 0 : static_cast<int32_t>(trekgeheel(static_cast<uint32_t>(n)));
}

// Whether "Aantal getallen per trekking" applies: not to the throw-until
// kinds, whose draws have one number.
bool toevalheeftpertrekking(int32_t soort);

class ttoeval {
public:
    int32_t soort = 1;
    int32_t simaantal = 1; // numbers per draw after the check
    ext ondergrens = 1, bovengrens = 10; // the display range before any check
    int32_t decimalen = 0;

    ext uniformvan = 0, uniformtot = 1;
    int32_t geheelvan = 1, geheeltot = 6;
    int32_t zondervan = 1;
    ext kans = 0.5L;
    int32_t binomiaaln = 10;
    ext gemiddelde = 0, spreiding = 1;
    int32_t worpvan = 1, worptot = 6, worpgetal = 4, worpkeer = 1, worpverschillend = 3;
    std::vector<ext> lijstwaarden;
    tstrings lijstregels;
    int32_t aantalwaarden = 0;
    std::vector<int32_t> pot;
    std::vector<uint8_t> gezien;
    ext ruism1 = 0, ruiss1 = 1, ruism2 = 2, ruiss2 = 1, ruiskans = 0.5L;
    int32_t populatie = 30, deelgroep = 10, steekproef = 15;
    ext driehoekmin = 1, driehoektop = 3, driehoekmax = 4;
    ext driehoekfc = 0, driehoekc1 = 0, driehoekc2 = 0;
    std::string worpen;

    // Reads and checks the chosen kind's settings into the fields. False on
    // the first failure, with its Dutch text in `melding` (empty where the
    // failure has no text of its own); fields set before it stay changed.
    bool startparameters(const ttoevalinstellingen& in, std::string& melding);

    // Whether the drawn numbers are stored as whole numbers.
    bool geeftgehele() const { return decimalen == 0; }
    // Kinds 2 and 10, which draw without replacement within one draw.
    bool zonderteruglegging() const { return soort == 2 || soort == 10; }
    // Kinds 8 and 11, whose one number is a count of throws.
    bool gooittot() const { return soort == 8 || soort == 11; }

    // One number of the chosen kind (all kinds but 2 and 10).
    ext geefrandom();
    // The number of kind 1 as the whole number it is; inline, as a lab step
    // draws it for every number.
    int32_t geefgeheel() { return geheelvan + toevalrandom(int64_t(geheeltot) - geheelvan + 1); }
    // Refills the urn and shuffles its first `simaantal` places: at the start
    // of every draw of kinds 2 and 10.
    void vulpot();
    // The number at `positie` (0-based) of the current draw, kinds 2 and 10.
    ext geefvolgende(int32_t positie) const;

private:
    bool verwerklijst(const tstrings& lijst, std::string& melding);
    int32_t gooitotgetal();
    int32_t gooitotverschillend();
};
