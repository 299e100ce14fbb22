// Every window of the program driven by seeded random input, as a new user
// tries it but faster: clicks at random points of the window and its
// children, double clicks, drags, wheel turns, keys (Tab, Enter, Escape,
// Delete, the arrows ...) and short typed texts, with every dialog, message
// box and popup menu that opens visited briefly and closed again. A
// sanitizer report, a crash, a window that does not close again or one
// that stops answering fails the run.
//
// QUIBEX_GRILLIG_EVENTS  events per window and seed (default 300)
// QUIBEX_GRILLIG_SEEDS   seeds per window (default 1)
// QUIBEX_GRILLIG_SEED    the first seed (default 1); a failing run names
//                        its seed, window and event, and that seed with a
//                        filter on the window replays it
// QUIBEX_GRILLIG_LOG     1: every event on stderr
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/base/ondersanitizer.h"
#include "core/setup.h"
#include "core/toeval.h"
#include "platform/drawgrid.h"
#include "shell/startup/moduletabel.h"
#include "shell/startup/resourcesform.h"
#include "shell/startup/vangnet.h"
#include "tests/programma/programmahulp.h"

#if QBX_ONDERADRESSANITIZER && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define QBX_GRILLIG_SANITIZER 1
#endif

namespace {

int grilliggetal(const char* naam, int standaard)
{
    const char* t = std::getenv(naam);
    if (!t || !*t)
        return standaard;
    char* eind = nullptr;
    const long v = std::strtol(t, &eind, 10);
    return eind && *eind == 0 && v >= 0 ? static_cast<int>(v) : standaard;
}

// Where the run is, kept where a crash handler can write it out without
// allocating: the window, the seed, the event and the last events.
struct tgrilligpositie {
    std::atomic<int> code{0};
    std::atomic<unsigned> zaad{0};
    std::atomic<int> gebeurtenis{0};
    std::atomic<long long> hartslag{0};
    static constexpr int ringgrootte = 12;
    char ring[ringgrootte][160] = {};
    std::atomic<int> ringplek{0};
} positie;

void schrijf(const char* s) { [[maybe_unused]] ssize_t n = write(2, s, std::strlen(s)); }

void schrijfgetal(long long v)
{
    char b[24];
    int i = 23;
    b[i] = 0;
    const bool negatief = v < 0;
    unsigned long long u = negatief ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        b[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (negatief)
        b[--i] = '-';
    schrijf(b + i);
}

// The line a failing run prints: enough to replay it.
void schrijfpositie()
{
    schrijf("\ngrillig: venster ");
    schrijfgetal(positie.code);
    schrijf(", QUIBEX_GRILLIG_SEED=");
    schrijfgetal(positie.zaad);
    schrijf(", gebeurtenis ");
    schrijfgetal(positie.gebeurtenis);
    schrijf("; laatste gebeurtenissen:\n");
    const int n = positie.ringplek;
    for (int i = std::max(0, n - tgrilligpositie::ringgrootte); i < n; ++i) {
        schrijf("  ");
        schrijf(positie.ring[i % tgrilligpositie::ringgrootte]);
        schrijf("\n");
    }
}

void bijstoring(int sig)
{
    schrijfpositie();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installeerstoringsmelder()
{
    static bool klaar = false;
    if (klaar)
        return;
    klaar = true;
#ifdef QBX_GRILLIG_SANITIZER
    __sanitizer_set_death_callback(schrijfpositie);
#endif
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(sig, bijstoring);
}

// A step that does not come back within this many seconds is a window
// that stopped answering: the run says where and stops.
class twaakhond {
public:
    explicit twaakhond(int seconden) : seconden_(seconden), draad_([this] { waak(); }) {}
    ~twaakhond()
    {
        {
            std::lock_guard<std::mutex> slot(m_);
            klaar_ = true;
        }
        cv_.notify_all();
        draad_.join();
    }

private:
    void waak()
    {
        long long vorige = -1;
        int stil = 0;
        std::unique_lock<std::mutex> slot(m_);
        while (!cv_.wait_for(slot, std::chrono::seconds(1), [this] { return klaar_; })) {
            const long long nu = positie.hartslag;
            stil = nu == vorige ? stil + 1 : 0;
            vorige = nu;
            if (stil >= seconden_) {
                schrijf("\ngrillig: het venster antwoordt niet meer");
                schrijfpositie();
                std::_Exit(3);
            }
        }
    }
    int seconden_;
    std::mutex m_;
    std::condition_variable cv_;
    bool klaar_ = false;
    std::thread draad_;
};

const char* const getypt[] = {"abc", "-1", "0", "1e9", "0,5", "1x5", ""};

struct ttoets {
    Qt::Key key;
    const char* naam;
};
const ttoets toetsen[] = {
    {Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Backtab"}, {Qt::Key_Return, "Enter"},
    {Qt::Key_Escape, "Escape"}, {Qt::Key_Delete, "Delete"},   {Qt::Key_Backspace, "Backspace"},
    {Qt::Key_Left, "Links"},    {Qt::Key_Right, "Rechts"},    {Qt::Key_Up, "Op"},
    {Qt::Key_Down, "Neer"},     {Qt::Key_Home, "Home"},       {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PgUp"},   {Qt::Key_PageDown, "PgDn"},   {Qt::Key_Space, "Spatie"},
    {Qt::Key_F2, "F2"},
};

bool isveld(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w))
        return w->isEnabled();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->isEditable() && c->isEnabled();
    return dynamic_cast<TDrawGrid*>(w) != nullptr && w->isEnabled();
}

// Sends the random events of one seed to the windows of one module.
class tgrilligedrijver {
public:
    tgrilligedrijver(tvensterwachter& w, unsigned zaad, int aantal) : w_(w), rng_(zaad), aantal_(aantal) {}

    int verstuurd() const { return verstuurd_; }

    void bezoek(QWidget& venster, int diepte)
    {
        // Dialogs that open get a few events of their own; the rest are
        // the window's.
        const int eigen = diepte == 0 ? aantal_ : diepte == 1 ? 12 : 5;
        QPointer<QWidget> v = &venster;
        // A window that one event opens again and again (a message box
        // that comes back as soon as it is closed) stops the run here.
        if (diepte > 0 && ++geopendinstap_ > 40) {
            if (geopendinstap_ == 41) {
                w_.fouten.push_back(tvensterwachter::beschrijf(&venster) + " gaat steeds weer open (gebeurtenis " +
                                    std::to_string(positie.gebeurtenis.load()) + ")");
                std::fprintf(stderr, "grillig: %s\n", w_.fouten.back().c_str());
            }
            return;
        }
        // As the user's window: active, so that its focus is real.
        if (!venster.isActiveWindow() && !venster.windowFlags().testFlag(Qt::Popup)) {
            venster.activateWindow();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < eigen && verstuurd_ < aantal_; ++i) {
            if (!v || !v->isVisible())
                return;
            positie.gebeurtenis = verstuurd_;
            ++verstuurd_;
            if (diepte == 0)
                geopendinstap_ = 0;
            w_.stuur(diepte, [&] {
                stap(*v, diepte);
                QCoreApplication::processEvents();
            });
            ++positie.hartslag;
        }
    }

private:
    unsigned kies(unsigned n) { return n ? static_cast<unsigned>(rng_() % n) : 0; }
    bool kans(unsigned procent) { return kies(100) < procent; }

    void noteer(int diepte, const std::string& wat, const QWidget* doel)
    {
        const std::string regel = std::to_string(verstuurd_ - 1) + " [" + std::to_string(diepte) + "] " + wat +
                                  (doel ? " @ " + tvensterwachter::beschrijf(doel) +
                                              (doel->objectName().isEmpty() ? "" : " " + doel->objectName().toStdString())
                                        : "");
        const int plek = positie.ringplek % tgrilligpositie::ringgrootte;
        std::snprintf(positie.ring[plek], sizeof positie.ring[plek], "%s", regel.c_str());
        ++positie.ringplek;
        if (grilliggetal("QUIBEX_GRILLIG_LOG", 0))
            std::fprintf(stderr, "grillig %d: %s\n", positie.code.load(), regel.c_str());
    }

    // The shown children of the window, itself included.
    std::vector<QWidget*> zichtbare(QWidget& venster)
    {
        std::vector<QWidget*> uit{&venster};
        for (QWidget* c : venster.findChildren<QWidget*>())
            if (c->isVisible() && c->window() == &venster && c->width() > 0 && c->height() > 0)
                uit.push_back(c);
        return uit;
    }

    // A random point of a random child, in the window's coordinates.
    QPoint punt(QWidget& venster, QWidget** doel)
    {
        const std::vector<QWidget*> kinderen = zichtbare(venster);
        QWidget* c = kinderen[kies(static_cast<unsigned>(kinderen.size()))];
        const QPoint p(static_cast<int>(kies(static_cast<unsigned>(c->width()))),
                       static_cast<int>(kies(static_cast<unsigned>(c->height()))));
        *doel = c;
        const QPoint inv = c == &venster ? p : c->mapTo(&venster, p);
        return QPoint(std::clamp(inv.x(), 0, venster.width() - 1), std::clamp(inv.y(), 0, venster.height() - 1));
    }

    Qt::KeyboardModifiers wijzigers()
    {
        Qt::KeyboardModifiers m;
        if (kans(12))
            m |= Qt::ShiftModifier;
        if (kans(8))
            m |= Qt::ControlModifier;
        return m;
    }

    void stap(QWidget& venster, int diepte)
    {
        QWindow* raam = venster.windowHandle();
        if (!raam)
            return;
        QWidget* doel = nullptr;
        const unsigned soort = kies(100);
        if (soort < 38) {
            const QPoint p = punt(venster, &doel);
            const Qt::MouseButton knop = kans(10) ? Qt::RightButton : Qt::LeftButton;
            noteer(diepte, std::string(knop == Qt::RightButton ? "rechtsklik" : "klik"), doel);
            QTest::mouseClick(raam, knop, wijzigers(), p);
        } else if (soort < 44) {
            const QPoint p = punt(venster, &doel);
            noteer(diepte, "dubbelklik", doel);
            QTest::mouseDClick(raam, Qt::LeftButton, {}, p);
        } else if (soort < 50) {
            const QPoint van = punt(venster, &doel);
            QWidget* naar = nullptr;
            const QPoint tot = kans(50) && doel != &venster
                                   ? doel->mapTo(&venster, QPoint(static_cast<int>(kies(static_cast<unsigned>(doel->width()))),
                                                                  static_cast<int>(kies(static_cast<unsigned>(doel->height())))))
                                   : punt(venster, &naar);
            noteer(diepte, "sleep", doel);
            QPointer<QWindow> r = raam;
            QTest::mousePress(raam, Qt::LeftButton, {}, van);
            for (int i = 1; i <= 3 && r; ++i)
                QTest::mouseMove(r, van + (tot - van) * i / 3);
            if (r)
                QTest::mouseRelease(r, Qt::LeftButton, {}, tot);
        } else if (soort < 54) {
            const QPoint p = punt(venster, &doel);
            noteer(diepte, "wiel", doel);
            const QPoint lokaal = doel->mapFrom(&venster, p);
            QWheelEvent e(QPointF(lokaal), QPointF(doel->mapToGlobal(lokaal)), QPoint(), QPoint(0, kans(50) ? 120 : -120),
                          Qt::NoButton, wijzigers(), Qt::NoScrollPhase, false);
            QApplication::sendEvent(doel, &e);
        } else if (soort < 78) {
            const ttoets& t = toetsen[kies(std::size(toetsen))];
            noteer(diepte, std::string("toets ") + t.naam, venster.focusWidget());
            QTest::keyClick(raam, t.key, wijzigers());
        } else {
            typ(venster, raam, diepte);
        }
    }

    // A short text into a field, mostly after a click into a field of the
    // window; sometimes after selecting what it held, sometimes at its end.
    void typ(QWidget& venster, QWindow* raam, int diepte)
    {
        std::vector<QWidget*> velden;
        for (QWidget* c : zichtbare(venster))
            if (isveld(c))
                velden.push_back(c);
        QPointer<QWindow> r = raam;
        if (!velden.empty() && kans(75)) {
            QWidget* veld = velden[kies(static_cast<unsigned>(velden.size()))];
            const QPoint p = veld->mapTo(&venster, QPoint(static_cast<int>(kies(static_cast<unsigned>(veld->width()))),
                                                        static_cast<int>(kies(static_cast<unsigned>(veld->height())))));
            QTest::mouseClick(raam, Qt::LeftButton, {}, p);
        }
        const char* tekst = getypt[kies(std::size(getypt))];
        noteer(diepte, std::string("typ \"") + tekst + "\"", venster.focusWidget());
        if (!r)
            return;
        const unsigned begin = kies(3);
        if (begin == 0 || !*tekst)
            QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
        else if (begin == 1)
            QTest::keyClick(r, Qt::Key_End);
        if (!*tekst && r)
            QTest::keyClick(r, Qt::Key_Delete);
        for (const char* c = tekst; *c && r; ++c)
            QTest::keyClick(r, *c);
        if (r && kans(50))
            QTest::keyClick(r, kans(60) ? Qt::Key_Return : Qt::Key_Tab);
    }

    tvensterwachter& w_;
    std::mt19937 rng_;
    int aantal_;
    int verstuurd_ = 0;
    int geopendinstap_ = 0;
};

// Every module code of the table, and the data sheet's two modes on a data
// set.
std::vector<int32_t> grilligecodes()
{
    std::vector<int32_t> codes;
    for (const tmodule& m : moduletabel())
        codes.push_back(m.code);
    return codes;
}

class Grillig : public tprogrammaproef, public ::testing::WithParamInterface<int32_t> {};

TEST_P(Grillig, RandomInputLeavesNoFault)
{
    const int32_t code = GetParam();
    ASSERT_TRUE(modulebeschikbaar(code)) << code;
    installeerstoringsmelder();
    const int aantal = grilliggetal("QUIBEX_GRILLIG_EVENTS", 300);
    const int zaden = std::max(1, grilliggetal("QUIBEX_GRILLIG_SEEDS", 1));
    const unsigned eerste = static_cast<unsigned>(grilliggetal("QUIBEX_GRILLIG_SEED", 1));
    twaakhond hond(grilliggetal("QUIBEX_GRILLIG_WACHTTIJD", 120));
    for (int z = 0; z < zaden; ++z) {
        const unsigned zaad = eerste + static_cast<unsigned>(z);
        positie.code = code;
        positie.zaad = zaad;
        positie.gebeurtenis = 0;
        SCOPED_TRACE("venster " + std::to_string(code) + ", QUIBEX_GRILLIG_SEED=" + std::to_string(zaad));
        const tvastzaad vast(zaad * 100003u + static_cast<unsigned>(code));
        if (code == 1000 || code == 7000) {
            delete huidigesetup;
            huidigesetup = maakproefdataset();
            if (code == 7000) {
                delete dataplotsetup;
                dataplotsetup = maakproefdataset();
            }
        }
        tgrilligedrijver* drijver = nullptr;
        tvensterwachter w([&drijver](QWidget& v, int diepte) { drijver->bezoek(v, diepte); });
        tgrilligedrijver d(w, zaad * 7919u + static_cast<unsigned>(code), aantal);
        drijver = &d;
        // A window that closes itself (its "Sluiten" was clicked) opens
        // again until its events are spent.
        // An exception the program's net caught is a fault as well.
        for (int keer = 0; keer < 25 && d.verstuurd() < aantal; ++keer) {
            const int gevangen = gevangenfouten();
            const bool goed = w.openmodule(code);
            EXPECT_TRUE(goed) << "na gebeurtenis " << positie.gebeurtenis << ":\n" << w.verslag() << "gesloten:\n"
                              << [&w] {
                                     std::string t;
                                     for (const std::string& g : w.gesloten)
                                         t += "  " + g + "\n";
                                     return t;
                                 }();
            EXPECT_EQ(gevangenfouten(), gevangen)
                << "na gebeurtenis " << positie.gebeurtenis << ": uitzondering " << laatstegevangenfout();
            if (!goed || gevangenfouten() != gevangen)
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Venster, Grillig, ::testing::ValuesIn(grilligecodes()),
                         [](const ::testing::TestParamInfo<int32_t>& i) { return "m" + std::to_string(i.param); });

} // namespace
