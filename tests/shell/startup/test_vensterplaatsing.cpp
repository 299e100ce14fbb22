// Every module window, and the windows named here that they open, lies on
// the small screens the program supports, title bar included. The windows
// are opened in a second run of this program on an offscreen screen of the
// size asked for, without frames, so the title bar is the one the window
// expects the window manager to draw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/vensterregister.h"
#include "modules/generators/ui/toevalform.h"
#include "modules/resampling/ui/simanovaform.h"
#include "modules/sampling/ui/samplingform.h"
#include "modules/trees/ui/optieform.h"
#include "modules/trees/ui/vaasform.h"
#include "platform/vensterplaats.h"
#include "shell/startup/modulekoppeling.h"
#include "tests/meldingvanger.h"
#include "tests/shell/startup/starthulp.h"

namespace {

constexpr const char* proefvlag = "QBX_PLAATSINGSPROEF";

bool isvenster(const QWidget* w)
{
    if (!w->isWindow() || !w->isVisible())
        return false;
    const Qt::WindowType t = w->windowType();
    return t == Qt::Window || t == Qt::Dialog || t == Qt::Tool || t == Qt::Sheet;
}

std::string maat(const QRect& r)
{
    std::ostringstream s;
    s << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
    return s.str();
}

// What of the window lies off the free area; empty when nothing does. A
// maximised window fills the area by itself: its minimum size must fit.
std::string buitenscherm(const QWidget* w)
{
    const QRect vak = vrijscherm(w);
    const QMargins rand = vensterrand(w);
    if (w->isMaximized()) {
        const QSize minimum = w->minimumSizeHint().expandedTo(w->minimumSize()).grownBy(rand);
        if (minimum.width() <= vak.width() && minimum.height() <= vak.height())
            return {};
        return "maximised, at least " + maat(QRect(QPoint(), minimum)) + " with its frame";
    }
    const QRect frame = w->geometry().marginsAdded(rand);
    return vak.contains(frame) ? std::string() : "frame " + maat(frame) + " on " + maat(vak);
}

// Looks at every window while one is open, does the step asked for on the
// module's window once, then closes the windows, the innermost first.
class tschermkijker {
public:
    std::set<std::string> fouten;
    std::function<void(QWidget*)> stap;
    std::string wat;

    void kijk()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isvenster(w)) {
                const std::string f = buitenscherm(w);
                if (!f.empty())
                    fouten.insert(wat + " \"" + w->windowTitle().toStdString() + "\": " + f);
            }
    }

    void draai(const std::function<void()>& open)
    {
        int tikken = 0;
        bool gedaan = !stap;
        QTimer klok;
        klok.setInterval(10);
        QObject::connect(&klok, &QTimer::timeout, [&] {
            ++tikken;
            kijk();
            QWidget* boven = QApplication::activeModalWidget();
            if (!gedaan && boven) {
                gedaan = true;
                QPointer<QWidget> venster = boven;
                QTimer::singleShot(0, [this, venster] {
                    if (venster)
                        stap(venster);
                });
                return;
            }
            if (tikken < 8)
                return;
            if (boven)
                boven->close();
            if (tikken > 300)
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (isvenster(w))
                        w->close();
        });
        klok.start();
        open();
        klok.stop();
        kijk();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (isvenster(w))
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

class Vensterplaatsing : public tstartproef {};


// The second run: every window on the screen this run was given.
TEST_F(Vensterplaatsing, BinnenHetGegevenScherm)
{
    if (qEnvironmentVariableIsEmpty(proefvlag))
        GTEST_SKIP() << "run by Schermplaatsing on a screen of its own";
    houdvenstersopscherm();
    koppelmodules();
    tschermkijker kijker;
    for (const tmodule& m : moduletabel()) {
        if (!modulebeschikbaar(m.code))
            continue;
        kijker.wat = std::to_string(m.code);
        kijker.stap = nullptr;
        if (m.code == 5015)
            kijker.stap = [](QWidget* w) {
                if (auto* f = dynamic_cast<Ttoevalform*>(w)) {
                    f->Memo1->setPlainText(QStringLiteral("x = [V1] / 2\ny = [x] + 1"));
                    f->CheckBox3->setChecked(true);
                }
            };
        if (m.code == 2004)
            kijker.stap = [](QWidget* w) {
                if (auto* f = dynamic_cast<TsamplingForm*>(w))
                    f->Button1Click();
            };
        // The dialogs of the windows that were wider than the small screen.
        if (m.code == 3009 || m.code == 3010)
            kijker.stap = [twee = m.code == 3010](QWidget* w) {
                if (auto* f = dynamic_cast<TsimanovaForm*>(w))
                    twee ? f->BitBtn6Click() : f->BitBtn3Click();
            };
        if (m.code == 6006)
            kijker.stap = [](QWidget* w) {
                if (auto* f = dynamic_cast<Tvaasform*>(w))
                    f->droomloting();
            };
        if (m.code == 6008)
            kijker.stap = [](QWidget* w) {
                if (auto* f = dynamic_cast<Toptieform*>(w))
                    f->Button1Click();
            };
        if (m.code == 7000)
            kijker.stap = [](QWidget* w) {
                if (auto* f = dynamic_cast<Tppnform*>(w))
                    f->BitBtn15->click();
            };
        // The lab's edited definition and the sampling window turned to its
        // test page are not saved when the window closes.
        std::optional<tmeldingvanger> nietbewaren;
        if (m.code == 5015 || m.code == 2004) {
            nietbewaren.emplace();
            nietbewaren->antwoorden.assign(1000, mrNo);
        }
        kijker.draai([&] { startmodule(m.code); });
        nietbewaren.reset();
        wisstaat();
        programmamap = prog.path().toStdString() + "/";
        startmap = start.path().toStdString() + "/";
    }
    // The statistics window the experiments open on their results.
    huidigesetup = tsetup::Createuitbestand(QBX_TESTDATA "/datafile/versie-7.qbx").release();
    ASSERT_TRUE(huidigesetup);
    kijker.wat = "Kentallen";
    kijker.stap = nullptr;
    kijker.draai([&] {
        tvenstervraag vraag;
        vraag.setup = huidigesetup;
        vraag.naam = "Kentallen";
        for (int i = 0; i < huidigesetup->variabelen->Count(); ++i)
            vraag.variabelen.push_back((*huidigesetup->variabelen)[i]);
        vraag.variabele = vraag.variabelen.empty() ? nullptr : vraag.variabelen.front();
        openvenster(venster::kentallen, vraag);
    });
    std::string lijst;
    for (const std::string& f : kijker.fouten)
        lijst += f + "\n";
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(kijker.fouten.empty()) << "on " << maat(scherm) << ":\n" << lijst;
}

TEST(Schermplaatsing, ElkModulevensterOpHetKleinsteScherm)
{
    if (!qEnvironmentVariableIsEmpty(proefvlag))
        GTEST_SKIP();
    for (const QSize scherm : {QSize(1024, 768), QSize(1366, 768)}) {
        QTemporaryDir map;
        const QString instelling = map.filePath(QStringLiteral("scherm.json"));
        QFile f(instelling);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("{\"windowFrameMargins\": false, \"screens\": [{\"name\": \"proef\", \"x\": 0, "
                               "\"y\": 0, \"width\": %1, \"height\": %2}]}")
                    .arg(scherm.width())
                    .arg(scherm.height())
                    .toUtf8());
        f.close();
        QProcess run;
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + instelling);
        omgeving.insert(QString::fromLatin1(proefvlag), QStringLiteral("1"));
        run.setProcessEnvironment(omgeving);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=Vensterplaatsing.BinnenHetGegevenScherm")});
        ASSERT_TRUE(run.waitForStarted());
        ASSERT_TRUE(run.waitForFinished(600000));
        const QByteArray uit = run.readAll();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 0) << scherm.width() << "x" << scherm.height() << ":\n" << uit.toStdString();
        EXPECT_TRUE(uit.contains("[  PASSED  ] 1 test")) << uit.toStdString();
    }
}

} // namespace
