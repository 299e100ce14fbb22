/*
 * Documents named on the command line are handed to the reader registered for their extension, or
 * kept by name when there is none. The fixture prepares two files and a local web server, and
 * registers a reader that records what it receives before it answers as the test wants. The tests
 * then compare those records with the messages shown and the names kept in balbestand and
 * gamesbestand. Readers are registered globally, so TearDown has to withdraw the one for ".ball".
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/base/errors.h"
#include "shell/base/startdocument.h"
#include "shell/startup/opdrachtregel.h"
#include "shell/startup/opstart.h"
#include "tests/platform/proefserver.h"
#include "tests/shell/startup/starthulp.h"

namespace {

// What a module's reader was handed.
struct tgelezen {
    std::string naam;
    bool adres = false;
    QByteArray inhoud;
};

class Startdocument : public tstartproef {
public:
    tproefserver server;
    // One entry for each call of the reader, in the order of the calls.
    std::vector<tgelezen> gelezen;

    void SetUp() override
    {
        tstartproef::SetUp();
        // Stands for a module left out of the program.
        registreerdocumentlezer(".games", nullptr);
        schrijf(start, "spel.ball", "BALLEN");
        schrijf(start, "spellen.games", "BOOM");
        server.antwoorden["/spel.ball"] = tproefserver::antwoord(200, "WEBBALLEN");
        // An address that the server knows but answers with an error, for the download that fails.
        server.antwoorden["/weg.ball"] = tproefserver::antwoord(404, "");
    }

    void TearDown() override
    {
        // The reader holds a pointer to this fixture, so it may not stay registered after the test
        // object is gone.
        registreerdocumentlezer(".ball", nullptr);
        tstartproef::TearDown();
    }

    // A reader that keeps what it was given and answers with `uitkomst`.
    void registreer(std::function<bool(tstartdocument&, std::string&)> uitkomst)
    {
        // Registered in capitals while the files end in ".ball": the kind is found whatever the
        // case of its letters.
        registreerdocumentlezer(".BALL", [this, uitkomst](tstartdocument& d, std::string& fout) {
            // Recorded before `uitkomst` runs, because that may move the read position or refuse
            // the document. The bytes are copied, so the record stays valid after the document is
            // gone.
            gelezen.push_back({d.naam, d.adres,
                               QByteArray(reinterpret_cast<const char*>(d.inhoud.data()),
                                          static_cast<qsizetype>(d.inhoud.size()))});
            return uitkomst(d, fout);
        });
    }
};

bool gelukt(tstartdocument&, std::string&) { return true; }

TEST_F(Startdocument, ARegisteredReaderReadsFileAndAddressAtOnce)
{
    registreer(gelukt);
    std::string webadres = server.adres("/spel.ball");
    // An address typed with backslashes must still be recognised, and reach the reader with
    // forward slashes, as the check on gelezen[1].naam shows.
    std::replace(webadres.begin(), webadres.end(), '/', '\\');
    open_met({"Spel.BALL", "spel.ball", webadres, "weg.ball"});

    // "Spel.BALL" names no file on a case-sensitive disk and "weg.ball" none
    // at all: neither reaches the reader.
    ASSERT_EQ(gelezen.size(), 2u);
    EXPECT_EQ(gelezen[0].naam, startmap + "spel.ball");
    EXPECT_FALSE(gelezen[0].adres);
    EXPECT_EQ(gelezen[0].inhoud, "BALLEN");
    EXPECT_EQ(gelezen[1].naam, server.adres("/spel.ball"));
    EXPECT_TRUE(gelezen[1].adres);
    EXPECT_EQ(gelezen[1].inhoud, "WEBBALLEN");
    // Read, not kept by name, and nothing to say.
    EXPECT_TRUE(balbestand.empty());
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Startdocument, WhatGoesWrongIsShownAndTheStartGoesOn)
{
    struct Geval {
        const char* naam;
        std::function<bool(tstartdocument&, std::string&)> lezer;
        std::function<std::vector<std::string>(Startdocument&)> argumenten;
        // How often the reader is expected to be called: 0 when the document never arrives.
        size_t gelezen;
        std::string melding; // a part of the one message; empty: none
    };
    const Geval gevallen[] = {
        {"the reader refuses with its message",
         [](tstartdocument&, std::string& fout) {
             fout = "File is made with a more recent version of quibex";
             return false;
         },
         [](auto&) { return std::vector<std::string>{"spel.ball"}; }, 1,
         "File is made with a more recent version of quibex"},
        {"a reader that said why itself",
         [](tstartdocument&, std::string&) { return false; },
         [](auto&) { return std::vector<std::string>{"spel.ball"}; }, 1, ""},
        {"a document that ends too early",
         [](tstartdocument& d, std::string&) {
             // Reading four bytes from the end runs past it. The reader still returns true, so the
             // damage has to be noticed from the read itself and not from the answer.
             d.inhoud.seek(d.inhoud.size());
             d.inhoud.readI32();
             return true;
         },
         [](auto&) { return std::vector<std::string>{"spel.ball"}; }, 1, " is beschadigd en is niet gelezen."},
        {"a download that fails", gelukt,
         [](auto& t) { return std::vector<std::string>{t.server.adres("/weg.ball")}; }, 0, "404"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case gets a fresh start by hand, since the test framework does this only once for
        // the whole test. The records are a plain member that neither call empties, hence the
        // clear below.
        TearDown();
        SetUp();
        gelezen.clear();
        registreer(g.lezer);
        open_met(g.argumenten(*this));
        EXPECT_EQ(gelezen.size(), g.gelezen);
        // A reader that refuses without filling in a text has told the user itself, so no second
        // message may follow.
        if (g.melding.empty()) {
            EXPECT_TRUE(meldingen.empty());
        } else {
            ASSERT_EQ(meldingen.size(), 1u);
            EXPECT_NE(meldingen[0].tekst.find(g.melding), std::string::npos) << meldingen[0].tekst;
            EXPECT_EQ(meldingen[0].type, mtError);
        }
        // A document that could not be read is not kept by name either.
        EXPECT_TRUE(balbestand.empty());
        // The items after it are still applied.
        open_met({"spellen.games", "5001"});
        EXPECT_EQ(startcode, 5001);
    }
}

TEST_F(Startdocument, AKindWithoutAReaderIsKeptByName)
{
    registreer(gelukt);
    // Withdrawn in small letters although it was registered in capitals; the same entry is meant.
    registreerdocumentlezer(".ball", nullptr);
    EXPECT_FALSE(documentlezerbestaat(".ball"));
    open_met({"spel.ball", "spellen.games", server.adres("/spel.ball")});
    EXPECT_TRUE(gelezen.empty());
    // The last item of a kind wins, as before.
    EXPECT_EQ(balbestand, server.adres("/spel.ball"));
    EXPECT_EQ(gamesbestand, startmap + "spellen.games");
    EXPECT_TRUE(meldingen.empty());
}

} // namespace
