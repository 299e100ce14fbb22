#pragma once
// The number-field cases of the game windows: a text typed into a payoff
// or a probability field, taken or refused with the one Dutch message.
#include <gtest/gtest.h>

#include <string>

#include "core/vars.h"
#include "tests/meldingvanger.h"

struct tgetalveldgeval {
    bool kans;  // the probability field, else a payoff
    const char* tekst;
    bool goed;
    ext waarde;  // what a taken text gives
};

// The case as a trace names it.
inline std::string getalveldnaam(const tgetalveldgeval& g)
{
    return (g.kans ? "kans \"" : "payoff \"") + std::string(g.tekst) + "\"";
}

// A taken text gives its value `na` without a message; a refused one gives
// one message saying the value stays. The window's own checks of what stays
// follow.
inline void verwachtgetalveld(const tgetalveldgeval& g, const tmeldingvanger& meldingen, ext na)
{
    if (g.goed) {
        EXPECT_TRUE(meldingen.teksten.empty());
        EXPECT_EQ(na, g.waarde);
    } else {
        ASSERT_EQ(meldingen.teksten.size(), 1u);
        EXPECT_NE(meldingen.teksten[0].find("blijft zoals ze was"), std::string::npos);
    }
}
