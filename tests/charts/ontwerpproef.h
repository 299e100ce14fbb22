#pragma once
// A data-sheet test with the record commands and the class-division
// designer coupled, as start-up couples them; the designer is taken off
// after each test.
#include "charts/ui/ontwerpindelingform.h"
#include "datasheet/ui/ontwerpvarform.h"
#include "datasheet/ui/recordcommandos.h"
#include "tests/datasheet/ui/bladhulp.h"

class tontwerpproef : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        koppelrecordcommandos();
        koppelontwerpindeling();
    }
    void TearDown() override
    {
        zetindelingsontwerper(nullptr);
        Bladproef::TearDown();
    }
};
