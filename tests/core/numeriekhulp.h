#pragma once
// Checks shared by the numeric tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/base/ext80.h"

// |got - ref| within rel·|ref|, or within abs when ref is near 0.
inline void verwachtBijna(ext got, double ref, double rel, double abs = 0)
{
    EXPECT_NEAR(static_cast<double>(got), ref, std::max(rel * std::fabs(ref), abs))
        << "got " << static_cast<double>(got) << " expected " << ref;
}

// The text of the exception of type E that f throws; "<geen fout>" when none.
template <class E>
std::string foutTekst(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "<geen fout>";
}
