#pragma once
// The bootstrap and randomisation-test windows on two hand-moved timers and
// the test clock, for the window and screenshot tests.
#include <QApplication>

#include <memory>

#include "modules/resampling/resampledoc.h"
#include "modules/resampling/ui/resamplehulp.h"
#include "tests/core/testloper.h"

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
};
