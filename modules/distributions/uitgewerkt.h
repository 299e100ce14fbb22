#pragma once
// The worked conclusion of a hypothesis test: the lines the pupil would
// write on paper, as rich-text paragraphs for `tekstnaarrtf`. Every text
// the pupil typed is escaped here, so it reads back exactly as typed and
// can never close a group or start a field or control word of its own.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/ext80.h"
#include "modules/distributions/binomiaaltoets.h"
#include "modules/distributions/poissontoets.h"
#include "modules/distributions/ttoets.h"
#include "modules/distributions/ztoets.h"

// A plain UTF-8 text as RTF: \ { } as control symbols, everything outside
// ASCII as \uN with its code-page byte.
std::string rtfletterlijk(const std::string& tekst);

// The three Symbol-font fields: left and right arrow and the root sign.
extern const char* const rtfpijllinks;
extern const char* const rtfpijlrechts;
extern const char* const rtfwortel;

// The decision phrase of the conclusion.
const char* conclusiebesluit(bool verworpen);

// The critical-region texts; empty (page 3: "Leeg") without any part.
std::string binomiaalgebiedtekst(const tbinomiaalkritiek& k, int32_t n);
std::string zgebiedtekst(const tzgrenzen& g);
std::string tgebiedtekst(const ttgrenzen& g);
std::string poissongebiedtekst(const tpoissonkritiek& k);

// What every page hands over. Texts are as the pupil typed them, labels as
// the page shows them (plain text).
struct tconclusiebasis {
    std::string titel;
    int zijde = 0;
    std::string niveau;             // the level box's text
    bool kritiekewaarden = true;    // the critical-region line
};

struct tbinomiaalconclusie : tconclusiebasis {
    std::string onderwerp, p0, statistiek, overschrijding;
    int32_t n = 0, k = 0;
    tbinomiaalkritiek kritiek;
};
std::vector<std::string> binomiaalconclusie(const tbinomiaalconclusie& c);

struct tzconclusie : tconclusiebasis {
    std::string mu0, sigma, xgem;
    std::string overschrijding;     // the page's worked-conclusion sentence (already RTF)
    int32_t n = 0;
    ext xgemwaarde = 0, standaardfout = 0;
    tzgrenzen grenzen;
};
std::vector<std::string> zconclusie(const tzconclusie& c);

struct ttconclusie : tconclusiebasis {
    std::string mu0, s, xgem, overschrijding;
    int32_t n = 0;
    ext t = 0;
    ttgrenzen grenzen;
};
std::vector<std::string> tconclusie(const ttconclusie& c);

struct tpoissonconclusie : tconclusiebasis {
    std::string onderwerp, lambda0, overschrijding;
    int32_t k = 0;
    tpoissonkritiek kritiek;
};
std::vector<std::string> poissonconclusie(const tpoissonconclusie& c);
