#pragma once
// Program-wide values and small state that many parts of the program read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/ext80.h"

// Missing-value marks. A value equal to a mark is missing; compare exactly.
inline constexpr ext ontbrekend = 1e100L;
inline constexpr ext ontbrekend2 = ontbrekend;
inline constexpr int32_t ontbrekendint = 2147483647;
inline constexpr int32_t ontbrekendint2 = ontbrekendint;
inline constexpr int32_t minmaxint = -ontbrekendint;

// A value that can be computed with: finite and not missing.
inline bool bruikbaar(ext x) { return std::isfinite(x) && fabsl(x) < ontbrekend; }

inline constexpr ext pi_ext = 3.14159265358979323846264338327950288L;

// Character of each member 0..62 of an option set; member 63 is the zero byte
// at index 63. Bytes are in the file code page (byte 255 is "ÿ").
extern const std::array<uint8_t, 64> settabel;

// The decimal separator numbers are written with; taken from the system
// locale at start-up, set by tests.
extern char systeemdecimaalteken;

extern int32_t gekozencode;
extern bool opstartklaar;
extern std::unique_ptr<std::vector<std::string>> parameterlijst;

struct tplaatsing {
    int32_t left, top, width, height;
};
extern tplaatsing plaatsingopdracht;
// The default placement depends on the screen width, known once a screen exists.
void zetplaatsingopdracht(int schermbreedte);

extern std::vector<std::string> uitvoerregels;
extern std::vector<std::string> formuleregels;
extern std::array<int32_t, 2> celwaarden;
// The statistics last chosen in the many-samples window, all off at start.
extern std::array<bool, 12> steekproefkeuzes;
extern bool menupaintvlag;

// Tally of one experiment of the smoking and randomized-response simulations.
struct ttelsom {
    std::array<int32_t, 19> teller{};
};
