#pragma once
// The bootstrap and randomisation-test windows on two hand-moved timers and
// the test clock, for the window and screenshot tests.
#include <gtest/gtest.h>

#include <QApplication>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/resampling/resampledoc.h"
#include "modules/resampling/ui/resamplehulp.h"
#include "tests/core/testloper.h"
#include "tests/meldingvanger.h"

// The window shown at a fixed size over the document given, which is the
// module's document for as long as the window lives.
template <class F, class Doc>
struct tresamplevenster {
    std::unique_ptr<Doc>& data;
    ttestklok klok;
    ttesttikbron* t1 = new ttesttikbron;
    ttesttikbron* t2 = new ttesttikbron;
    std::unique_ptr<F> f;
    tresamplevenster(std::unique_ptr<Doc>& moduledata, std::unique_ptr<Doc> doc) : data(moduledata)
    {
        data = std::move(doc);
        f = std::make_unique<F>(nullptr, handtimers<tboottimers>(klok, t1, t2));
        f->setWindowState(Qt::WindowNoState);
        f->resize(1300, 740);
        f->prepareform();
        f->show();
        QApplication::processEvents();
    }
    ~tresamplevenster()
    {
        f.reset();
        data.reset();
    }
    tresamplevenster(const tresamplevenster&) = delete;
    tresamplevenster& operator=(const tresamplevenster&) = delete;
    // `ms` on the clock and a tick of the falling balls' timer.
    void tik(int ms)
    {
        klok.tijd += ms;
        t2->tik();
    }
    // Up to `stappen` ticks of the fast runs, while the run lasts.
    void snel(int stappen)
    {
        for (int i = 0; i < stappen && f->loper.bezig(); ++i)
            t1->tik();
    }
    // A fast run whose records are filled to one short of `capaciteit`: the
    // next step takes the last place, the one after stops the run. The
    // messages of that last step.
    std::vector<std::string> vulrecords(int32_t capaciteit)
    {
        f->loper.SpeedButton0Click(2);
        f->loper.startsimuleren();
        EXPECT_TRUE(f->loper.bezig());
        while (f->run.aantalresamples < capaciteit - 1)
            f->run.neemop(0, 0, 0, 0, data->asmin, data->asmax);
        t1->tik();
        EXPECT_EQ(f->run.aantalresamples, capaciteit);
        tmeldingvanger m;
        t1->tik();
        EXPECT_FALSE(f->loper.bezig());
        EXPECT_EQ(f->run.aantalresamples, capaciteit);
        return m.teksten;
    }
};
