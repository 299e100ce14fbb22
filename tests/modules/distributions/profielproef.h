#pragma once
// A test of the distribution windows on its own decimal sign; the profile
// and the sign are put back after it.
#include <gtest/gtest.h>

#include "core/profile/instelobject.h"
#include "core/vars.h"

class tprofielproef : public ::testing::Test {
protected:
    explicit tprofielproef(char decimaalteken = '.') : gewenst(decimaalteken) {}
    tinstelobject bewaard = *actiefprofiel;
    char teken = systeemdecimaalteken;
    void SetUp() override { systeemdecimaalteken = gewenst; }
    void TearDown() override
    {
        *actiefprofiel = bewaard;
        systeemdecimaalteken = teken;
    }

private:
    char gewenst;
};
