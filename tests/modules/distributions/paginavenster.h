#pragma once
// The distributions window opened on one page, for the page tests.
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

#include "core/profile/instelobject.h"
#include "core/vars.h"
#include "modules/distributions/ui/verdelingsvenster.h"
#include "tests/modules/distributions/profielproef.h"

// The window on `pagina`, kept when it is closed, prepared and shown.
inline std::unique_ptr<Tverdelingsform> verdelingvenster(int pagina)
{
    auto v = std::make_unique<Tverdelingsform>();
    v->setAttribute(Qt::WA_DeleteOnClose, false);
    v->prepareform();
    v->zetpagina(pagina);
    v->show();
    QApplication::processEvents();
    return v;
}

// A point as the decimal sign during the test; the profile and the sign
// are put back after it, when the test's window `v` is gone.
class tverdelingvenstertest : public tprofielproef {
protected:
    std::unique_ptr<Tverdelingsform> v;
    void TearDown() override
    {
        v.reset();
        tprofielproef::TearDown();
    }
};

// The same with the window on `pagina`.
template <int pagina>
class tverdelingpaginatest : public tverdelingvenstertest {
protected:
    void SetUp() override
    {
        tverdelingvenstertest::SetUp();
        v = verdelingvenster(pagina);
    }
};
