#pragma once
// What the benchmarks share: the start of a run in the Qt application a
// benchmark needs.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Pictures and windows are drawn offscreen unless the caller chose a platform.
inline void benchoffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The one `G` of a run, built on first use, so a large data set or file is
// made once for all the benchmarks that read it.
template <class G>
G& benchgedeeld()
{
    static G g;
    return g;
}

// The benchmarks named on the command line, in an application of kind `App`
// (text is measured with a QGuiApplication's fonts; windows need a
// QApplication); `vooraf` runs once the application is there.
template <class App>
int benchmain(int argc, char** argv, const std::function<void()>& vooraf = {})
{
    App app(argc, argv);
    if (vooraf)
        vooraf();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
