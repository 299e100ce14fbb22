// Reading back the responses file of the web version into the survey's data set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/setup.h"
#include "core/vars.h"
#include "survey/runner/paginavuller.h"
#include "survey/web/webantwoorden.h"
#include "tests/survey/webhulp.h"

using namespace enq;

namespace {

struct twaproef : webhulp::tweb {
    using tweb::tweb;
    tsetup& d() const { return *e->data; }
    int personen() const { return d().personen->Count(); }
    tgegrecord cel(int persoon, int var) const
    {
        tgegrecord w;
        d().leeswaarde(*d().variabelen->items()[size_t(var)], d().personen->items()[size_t(persoon)].get(), w);
        return w;
    }
    std::string tekst(int persoon, int var) const
    {
        const tgegrecord w = cel(persoon, var);
        return w.tekst ? *w.tekst : std::string("<leeg>");
    }
    QByteArray record(const QString& regels) const
    {
        return ("Array\n(\n" + regels + "    [tijd] => 16/12/2026\n    [identifier] => " +
                QString::fromStdString(e->identifier) + "\n)\n\n")
            .toUtf8();
    }
    int lees(const QByteArray& b, const tvreemdvraag& v = nullptr) { return voegantwoordentoe(*e, antwoordregels(b), v); }
};

} // namespace

TEST(Webantwoorden, EenRecordMetElkSoortVeld)
{
    twaproef p;
    const QByteArray b = p.record(
        "    [id1f0] => Sanne de Vries\n"
        "    [id1f1] => 16\n"
        "    [id1f2] => 3,5\n"
        "    [id1c3] => 2\n"
        "    [f4] => 1\n"
        "    [id1f6] => regel een\n"
        "|    [id1f0] => nep\n"
        "|)\n"
        "    [r7] => 3\n"
        "    [k8_1] => 1\n"
        "    [k8_2] => 2\n"
        "    [k8_3] => 1\n"
        "    [f9] => 2\n"
        "    [f10] => 1\n"
        "    [r11] => 2\n"
        "    [k12_2] => 1\n");
    EXPECT_EQ(p.lees(b), 1);
    ASSERT_EQ(p.personen(), 1);
    EXPECT_EQ(p.tekst(0, 0), "Sanne de Vries");
    EXPECT_EQ(p.cel(0, 1).intwaarde, 16);
    EXPECT_DOUBLE_EQ(double(p.cel(0, 2).realwaarde), 3.5);
    EXPECT_EQ(p.cel(0, 3).intwaarde, 2);
    EXPECT_EQ(p.cel(0, 4).intwaarde, 1);
    EXPECT_EQ(p.cel(0, 5).intwaarde, ontbrekendint); // the slider has no field
    // The memo's continuation lines come back without their lead.
    EXPECT_EQ(p.tekst(0, 6), "regel een\r\n    [id1f0] => nep\r\n)");
    EXPECT_EQ(p.cel(0, 7).intwaarde, 3);
    // Cells 1 and 3 of three: options A and C.
    EXPECT_EQ(p.cel(0, 8).setwaarde, checkcelleden(0) | checkcelleden(2));
    EXPECT_EQ(p.cel(0, 9).intwaarde, 2);
    EXPECT_EQ(p.cel(0, 10).intwaarde, 1);
    // A table of radio and check cells: each answer reaches its own variable.
    EXPECT_EQ(p.cel(0, 11).intwaarde, 2);
    EXPECT_EQ(p.cel(0, 12).setwaarde, checkcelleden(1));
}

TEST(Webantwoorden, VerkeerdeEnOnvolledigeRegels)
{
    // Each case: the lines of one record's answers, what the name field and
    // the whole-number field then hold.
    struct tgeval {
        const char* regels;
        std::string naam;
        int32_t leeftijd;
    };
    const tgeval gevallen[] = {
        {"    [naam] => geen cijfers\n    [id1f1] => 12abc\n", "<leeg>", ontbrekendint},
        {"    [id1f99999999999999] => te groot\n    [id1f1] => 99999999999\n", "<leeg>", ontbrekendint},
        {"    [id1f_3] => onderstreept\n    [id1f1] => -7\n", "<leeg>", -7},
        {"    [id1f13] => buiten de variabelen\n    [zonder haak => x\n", "<leeg>", ontbrekendint},
        {"    [id1f0] => " "\xc3\xa9\xc3\xa9n\n", "\xc3\xa9\xc3\xa9n", ontbrekendint},
    };
    for (const tgeval& g : gevallen) {
        twaproef p;
        EXPECT_EQ(p.lees(p.record(QString::fromUtf8(g.regels))), 1) << g.regels;
        EXPECT_EQ(p.tekst(0, 0), g.naam) << g.regels;
        EXPECT_EQ(p.cel(0, 1).intwaarde, g.leeftijd) << g.regels;
    }

    // Windows-1252 and CR LF; then a record cut off by the end of the file.
    twaproef p;
    QByteArray b = p.record("    [id1f0] => cafX\n").replace("cafX", "caf\xe9");
    b.replace("\n", "\r\n");
    b += "Array\r\n(\r\n    [id1f0] => half\r\n";
    EXPECT_EQ(p.lees(b), 1);
    EXPECT_EQ(p.tekst(0, 0), "caf\xc3\xa9");
    // A first line without "[" skips the record.
    EXPECT_EQ(p.lees("Array\n(\ngeen sleutel\n)\n\n"), 0);
    EXPECT_EQ(p.lees(""), 0);
    EXPECT_EQ(p.personen(), 1);
}

TEST(Webantwoorden, VreemdeIdentifierJaNeeAnnuleren)
{
    twaproef p;
    const auto vreemd = [](const char* naam) {
        return QByteArray("Array\n(\n    [id1f0] => ") + naam + "\n    [tijd] => 1/1/2026\n    [identifier] => {ANDER}\n)\n\n";
    };
    const QByteArray b = vreemd("a") + p.record("    [id1f0] => eigen\n") + vreemd("b") + vreemd("c") + vreemd("d");
    std::vector<tvreemdkeuze> antwoorden{tvreemdkeuze::ja, tvreemdkeuze::nee, tvreemdkeuze::annuleren};
    size_t gevraagd = 0;
    EXPECT_EQ(p.lees(b, [&] { return antwoorden[gevraagd++]; }), 2);
    EXPECT_EQ(gevraagd, 3u); // "d" is never reached
    ASSERT_EQ(p.personen(), 2);
    EXPECT_EQ(p.tekst(0, 0), "a");
    EXPECT_EQ(p.tekst(1, 0), "eigen");
}

// The responses file grows: every download holds what was read before.
TEST(Webantwoorden, WatAlGelezenIsWordtOvergeslagen)
{
    twaproef p;
    const QByteArray eva = p.record("    [id1f0] => Eva\n    [id1f2] => 1,62\n");
    const QByteArray tweeling = p.record("    [id1f0] => Tim\n    [id1f1] => 15\n");
    const QByteArray vreemd("Array\n(\n    [id1f0] => gast\n    [tijd] => 1/1/2026\n    [identifier] => {ANDER}\n)\n\n");
    int gevraagd = 0;
    const tvreemdvraag ja = [&] {
        ++gevraagd;
        return tvreemdkeuze::ja;
    };
    // Two respondents who answered alike are two persons.
    const QByteArray eerste = eva + tweeling + tweeling + vreemd;
    int over = -1;
    EXPECT_EQ(voegantwoordentoe(*p.e, antwoordregels(eerste), ja, &over), 4);
    EXPECT_EQ(over, 0);
    EXPECT_EQ(gevraagd, 1);
    // The same file again: nothing new, and no question for what was kept.
    EXPECT_EQ(voegantwoordentoe(*p.e, antwoordregels(eerste), ja, &over), 0);
    EXPECT_EQ(over, 4);
    EXPECT_EQ(gevraagd, 1);
    // Then a third twin and one more: only those two are new.
    const QByteArray later = eerste + p.record("    [id1f0] => Noor\n") + tweeling;
    EXPECT_EQ(voegantwoordentoe(*p.e, antwoordregels(later), ja, &over), 2);
    EXPECT_EQ(over, 4);
    ASSERT_EQ(p.personen(), 6);
    EXPECT_EQ(p.tekst(4, 0), "Noor");
    EXPECT_EQ(p.tekst(5, 0), "Tim");
    // A value that differs in one variable only is a new response.
    EXPECT_EQ(p.lees(p.record("    [id1f0] => Eva\n    [id1f2] => 1,63\n")), 1);
    EXPECT_EQ(p.personen(), 7);
}

TEST(Webantwoorden, AlleenTijdEnIdentifierMetDatumvariabele)
{
    twaproef p(true);
    EXPECT_EQ(p.lees(p.record("")), 1);
    EXPECT_EQ(p.tekst(0, 0), "16/12/2026");
    EXPECT_EQ(p.tekst(0, 1), "<leeg>");
    EXPECT_EQ(p.cel(0, 2).intwaarde, ontbrekendint);
}

TEST(Webantwoorden, Ophaaladres)
{
    const std::string id = "{ID}";
    const std::string t = ophaaltoken(id);
    EXPECT_EQ(t.size(), 64u);
    EXPECT_NE(t, ophaaltoken("{ANDER}"));
    EXPECT_EQ(ophaaladres(" school.nl/enquete ", id), "https://school.nl/enquete/ophalen.php?token=" + t);
    EXPECT_EQ(ophaaladres("HTTP://school.nl/e/", id), "HTTP://school.nl/e/ophalen.php?token=" + t);
    EXPECT_EQ(ophaaladres("https://school.nl\\e\\", id), "https://school.nl/e/ophalen.php?token=" + t);
}

TEST(Webantwoorden, LokaalBestandOntbreektOfWordtHernoemd)
{
    QTemporaryDir map;
    twaproef p;
    twebimport bron;
    bron.lokaal = true;
    bron.bestand = map.filePath("weg.txt");
    twebimportuitkomst u = importeerweb(*p.e, bron, nullptr);
    EXPECT_FALSE(u.gelukt);
    EXPECT_EQ(u.melding, "Bestand " + map.filePath("weg.txt") + " bestaat niet");

    const QByteArray twee = p.record("    [id1f0] => een\n") + p.record("    [id1f0] => twee\n");
    QFile f(map.filePath("Datafile.TXT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(twee);
    f.close();
    QFile(map.filePath("Datafile1.txt")).open(QIODevice::WriteOnly); // taken already
    bron.bestand = map.filePath("Datafile.TXT");
    u = importeerweb(*p.e, bron, nullptr);
    EXPECT_TRUE(u.gelukt);
    EXPECT_EQ(u.toegevoegd, 2);
    EXPECT_EQ(u.melding, "File " + map.filePath("Datafile.TXT") + " is renamed to " + map.filePath("Datafile2.txt") +
                             "\r\nEr zijn 2 personen toegevoegd");
    EXPECT_TRUE(QFile::exists(map.filePath("Datafile2.txt")));
    EXPECT_TRUE(p.e->gewijzigd);

    // Another name is not renamed; old records go first when asked.
    QFile::copy(map.filePath("Datafile2.txt"), map.filePath("kopie.txt"));
    bron.bestand = map.filePath("kopie.txt");
    bron.wisoud = true;
    u = importeerweb(*p.e, bron, nullptr);
    EXPECT_EQ(u.melding, "Er zijn 2 personen toegevoegd");
    EXPECT_EQ(p.personen(), 2);
    EXPECT_TRUE(QFile::exists(map.filePath("kopie.txt")));
}
