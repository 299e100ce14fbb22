// The shared output forms go before the application does.
#include <gtest/gtest.h>

#include "output/ui/uitvoerformulieren.h"

namespace {

class tuitvoerformulierenopruimer : public ::testing::Environment {
public:
    void TearDown() override { ruimuitvoerformulierenop(); }
};

const auto* uitvoeropruimer = ::testing::AddGlobalTestEnvironment(new tuitvoerformulierenopruimer);

} // namespace
