#pragma once
// A test fixture whose tests run with the decimal comma of a Dutch system;
// the separator the run had comes back after each test.
#include <gtest/gtest.h>

#include "core/vars.h"

class tkommatest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oud_ = systeemdecimaalteken;
        systeemdecimaalteken = ',';
    }
    void TearDown() override { systeemdecimaalteken = oud_; }

private:
    char oud_ = '.';
};
