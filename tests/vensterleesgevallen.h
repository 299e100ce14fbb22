#pragma once
// The reader cases of `toetsleesgevallen` at a window: a good document is
// opened, then every refused file shows the kind's message once through the
// message box and leaves the open document, its title and its picture as
// they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "output/ui/bestandskeuze.h"
#include "tests/leesgevallen.h"
#include "tests/meldingvanger.h"

// Puts a unit-level document aside for the test and back afterwards.
template <class T>
struct tbewaard {
    std::unique_ptr<T>& plek;
    std::unique_ptr<T> oud;
    explicit tbewaard(std::unique_ptr<T>& p) : plek(p), oud(std::move(p)) {}
    ~tbewaard() { plek = std::move(oud); }
    tbewaard(const tbewaard&) = delete;
    tbewaard& operator=(const tbewaard&) = delete;
};

// The window's open button `knop` pressed with the open dialog answered by
// `pad`, as the user opens a file: true when `huidig` holds another
// document after.
template <class D>
bool openmetknop(const std::unique_ptr<D>& huidig, const std::string& pad, const std::function<void()>& knop)
{
    const D* voor = huidig.get();
    zetopenkiezer([&](const topenvraag&) { return QString::fromStdString(pad); });
    knop();
    zetopenkiezer(nullptr);
    return huidig.get() != voor;
}

struct tvensterlezing {
    QWidget* venster = nullptr;
    std::function<bool(const std::string& pad)> open; // opens a file as the user does
    std::function<std::vector<uint8_t>()> document; // the bytes of what is open
    std::function<std::string()> rest = [] { return std::string(); }; // name, changed state, tabs
};

inline void toetsvensterleesgevallen(const tleessoort& k, const tvensterlezing& w)
{
    SCOPED_TRACE(k.naam);
    struct tstaat {
        std::vector<uint8_t> document;
        std::string titel, rest;
        QImage beeld;
    };
    // The picture first: painting may lay the document out, as on screen.
    const auto staat = [&] {
        QImage beeld = w.venster->grab().toImage();
        return tstaat{w.document(), w.venster->windowTitle().toStdString(), w.rest(), std::move(beeld)};
    };
    const auto schrijf = [](const std::string& pad, const std::vector<uint8_t>& b) {
        std::ofstream f(pad, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    };
    // The messages name the file as the window was given it.
    // One name per process: two test runs on one machine never share a file.
    const std::string eigen = ::testing::TempDir() + std::to_string(QCoreApplication::applicationPid()) + "_";
    const std::string pad = eigen + k.naam;
    const auto metpad = [&](std::string t) {
        const size_t p = t.find(k.naam);
        return p == std::string::npos ? t : t.replace(p, k.naam.size(), pad);
    };

    tmeldingvanger m;
    const std::string goed = eigen + "goed_" + k.naam;
    schrijf(goed, k.goed);
    ASSERT_TRUE(w.open(goed));
    ASSERT_EQ(m.teksten, std::vector<std::string>{});
    // The window as on screen: its pending updates have landed.
    QApplication::processEvents();
    const tstaat voor = staat();

    const auto geweigerd = [&](const char* wat, const std::vector<uint8_t>& b, const std::string& tekst, bool begin) {
        SCOPED_TRACE(wat);
        schrijf(pad, b);
        m.teksten.clear();
        EXPECT_FALSE(w.open(pad));
        ASSERT_EQ(m.teksten.size(), 1u);
        if (begin)
            EXPECT_EQ(m.teksten[0].rfind(tekst, 0), 0u) << m.teksten[0];
        else
            EXPECT_EQ(m.teksten[0], tekst);
        const tstaat na = staat();
        EXPECT_TRUE(na.document == voor.document) << [&] {
            size_t i = 0;
            while (i < na.document.size() && i < voor.document.size() && na.document[i] == voor.document[i])
                ++i;
            return "the document's bytes differ from byte " + std::to_string(i) + " of " +
                   std::to_string(voor.document.size());
        }();
        EXPECT_EQ(na.titel, voor.titel);
        EXPECT_EQ(na.rest, voor.rest);
        EXPECT_TRUE(na.beeld == voor.beeld);
    };
    const std::string beschadigd = metpad(k.beschadigd);
    auto kapot = k.goed;
    k.beschadig(kapot);
    geweigerd("damaged body", kapot, beschadigd, k.beschadigdbegin);
    geweigerd("short", {k.goed.begin(), k.goed.begin() + static_cast<std::ptrdiff_t>(k.goed.size() / 2)}, beschadigd,
              k.beschadigdbegin);
    geweigerd("three bytes", {k.goed.begin(), k.goed.begin() + 3}, beschadigd, k.beschadigdbegin);
    geweigerd("empty", {}, beschadigd, k.beschadigdbegin);
    if (k.anderesoortnieuwer)
        geweigerd("another kind", k.anderesoort, k.nieuwer, false);
    else
        geweigerd("another kind", k.anderesoort, beschadigd, k.beschadigdbegin);
    for (const auto& [wat, b] : vreemdebestanden())
        geweigerd(wat, b, beschadigd, k.beschadigdbegin);
    if (k.versie && k.bijnieuwer != tleessoort::gelezen)
        geweigerd("newer", metversie(k.goed, *k.versie + 1), k.nieuwer, false);
    if (k.versie)
        geweigerd("beyond any later version", metversie(k.goed, *k.versie + verstenieuwereversie + 1), beschadigd,
                  k.beschadigdbegin);
    std::remove(goed.c_str());
    std::remove(pad.c_str());
}
