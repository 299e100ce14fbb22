#pragma once
// A tree module opened as the start menu opens it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "modules/trees/ui/boomkoppeling.h"
#include "shell/base/modulestart.h"
#include "tests/dialooghulp.h"

// Module `code` started under `naam` by the starter the trees register for
// it, which must be `starter`: `controleer` sees its window, which is then
// closed.
template <class F>
void toetsboomstart(int32_t code, const std::string& naam, tstarter starter,
                    const std::function<void(F*)>& controleer)
{
    koppelbomen();
    ASSERT_EQ(geregistreerdestarter(code), starter);
    bool gezien = false;
    bijvenster<F>(gezien, [&](F* f) {
        controleer(f);
        f->close();
    });
    starter(tmodulestart{code, naam, "", -1});
    EXPECT_TRUE(gezien);
}
