// The rules of the designer's control dialogs, apart from their widgets.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "survey/designer/controldialogen.h"
#include "survey/document/markering.h"

using namespace enq;

// The rules behind the control dialogs are called directly with small values: making and reading
// back marks, judging names, trimming lists, choosing pages, rounding sizes, converting fonts and
// making the web folder. No dialog is opened, and only the folder test touches the disk, inside a
// temporary folder.
TEST(Controldialogen, MarkeringLeestTerugWatErInging)
{
    struct geval {
        bool vereist;
        QString naam, toelichting;
        int type;
        QString mark;
    };
    // A mark starts with 1 for required or 2 for optional, then an underscore, the name, "%1%1"
    // and the explanation. A type of 0 or more follows after "%2%2", so the last "2" of the first
    // mark is its type.
    const geval gevallen[] = {
        {false, "leeftijd", "in jaren", 2, "2_leeftijd%1%1in jaren%2%22"},
        {true, "leeftijd", "in jaren", 1, "1_leeftijd%1%1in jaren%2%21"},
        {true, " klas", "", -1, "1_ klas%1%1"},  // a leading blank stays
        {false, "kleur", "lievelingskleur", -1, "2_kleur%1%1lievelingskleur"},
    };
    for (const geval& g : gevallen) {
        const QString m = maakcontrolmarkering(g.vereist, g.naam, g.toelichting, g.type);
        EXPECT_EQ(m, g.mark);
        EXPECT_EQ(isvereist(m), g.vereist);
        EXPECT_EQ(geefnaam(m), g.naam);
        EXPECT_EQ(geeftoelichting(m), g.toelichting);
        // Type -1 is left out of the mark and therefore reads back as 0.
        EXPECT_EQ(geeftype(m), std::max(0, g.type));
    }
}

TEST(Controldialogen, NaamRegels)
{
    const QString leeg = "Naam variabele nog niet ingevuld.";
    struct geval {
        QString naam, toelichting;
        bool goed;
    };
    // Doubled codes such as "%1%1" separate the parts of a mark, so the ones tried here are
    // refused in a name or explanation. A single "%1" or "%2" is harmless, and "%7%7" is accepted.
    const geval gevallen[] = {
        {"", "", false},       {"   ", "uitleg", false}, {" a", "", true},
        {"a%3%3b", "", false}, {"a", "x%6%6", false},    {"a%1%1", "", false},
        {"a%7%7", "50%", true}, {"a%1", "%2", true},
    };
    for (const geval& g : gevallen) {
        const QString f = controlnaamfout(g.naam, g.toelichting);
        EXPECT_EQ(f.isEmpty(), g.goed) << g.naam.toStdString() << " / " << g.toelichting.toStdString();
        // A name of blanks only counts as empty, whatever the explanation says, while " a" is
        // accepted with its blank.
        if (g.naam.trimmed().isEmpty()) {
            EXPECT_EQ(f, leeg);
        }
    }
}

TEST(Controldialogen, LijstRegelsEnBevestigen)
{
    // Blank lines, tabs included, are dropped from the end only; one between filled lines stays.
    EXPECT_EQ(snoeilijstregels({"a", "b", "", " ", "\t"}), QStringList({"a", "b"}));
    EXPECT_EQ(snoeilijstregels({"a", "", "b", ""}), QStringList({"a", "", "b"}));
    EXPECT_EQ(snoeilijstregels({" ", "", ""}), QStringList({" "})); // the first line stays
    // A list needs at least one line that is not blank, wherever it stands; a memo may be empty.
    EXPECT_FALSE(controlbevestigbaar(paginalijst, " \n \n"));
    EXPECT_TRUE(controlbevestigbaar(paginalijst, "\nja"));
    EXPECT_TRUE(controlbevestigbaar(paginamemo, ""));
}

TEST(Controldialogen, PaginaPerSoortEnVerplicht)
{
    EXPECT_EQ(controlpaginavan(tobjectsoort::enqedit), paginaedit);
    EXPECT_EQ(controlpaginavan(tobjectsoort::edit), paginaedit);
    EXPECT_EQ(controlpaginavan(tobjectsoort::enqtrackbar), paginaschuif);
    EXPECT_EQ(controlpaginavan(tobjectsoort::memo), paginamemo);
    EXPECT_EQ(controlpaginavan(tobjectsoort::enqcombobox), paginalijst);
    EXPECT_EQ(controlpaginavan(tobjectsoort::checkbox), paginajanee);
    EXPECT_EQ(controlpaginavan(tobjectsoort::label), -1);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(verplichtzichtbaar(p), p == 0 || p == 1 || p == 3) << p;
}

TEST(Controldialogen, SchuifMiddenKaptNaarNul)
{
    // The sum is halved and cut off towards zero: (-5 + 0) / 2 = -2.5 gives -2, and (-5 - 2) / 2 =
    // -3.5 gives -3. Rounding down would give -3 and -4.
    EXPECT_EQ(schuifmidden(-5, 0), -2);
    EXPECT_EQ(schuifmidden(-5, -2), -3);
    EXPECT_EQ(schuifmidden(1, 4), 2);
}

TEST(Controldialogen, RondOpmaak)
{
    tobjectopmaak m;
    m.verschuiving = -12.5L;
    m.breedte = 99.6L;
    m.hoogte = 20.4L;
    m = rondopmaak(m);
    // A half goes away from zero; rounding to the nearest even number would give -12.
    EXPECT_EQ(m.verschuiving, -13);
    EXPECT_EQ(m.breedte, 100);
    EXPECT_EQ(m.hoogte, 20);
}

TEST(Controldialogen, MultiMcVoorbeeldMaten)
{
    const tmultimcvoorbeeld v{4, 3, 87};
    // With 4, 3 and 87 the width comes to 120 + 87 + 30 = 237.
    EXPECT_EQ(v.breedte(), 30 * 4 + 87 + 30);
    EXPECT_EQ(v.hoogte(), 96);
}

TEST(Controldialogen, FontHeenEnTerug)
{
    // Style bits 1 and 2 stand for bold and italic, and the negative height of -15 becomes a size
    // of 15 pixels.
    const tenqfont f{"Arial", 1 | 2, -15, 0, 0x0000FF};
    const QFont q = qfontvan(f);
    EXPECT_EQ(q.pixelSize(), 15);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_FALSE(q.underline());
    // A QFont carries no colour, so the colour has to be passed along for the way back to give an
    // equal font.
    EXPECT_EQ(enqfontvan(q, f.kleur), f);
}

TEST(Controldialogen, WebMapMaken)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    EXPECT_EQ(maakwebmap(""), tmapuitkomst::leeg);
    EXPECT_EQ(mapmelding(tmapuitkomst::leeg, ""), "Naam enquête is leeg");

    // Three levels that do not exist yet, so the missing parents must be made as well.
    const QString diep = tmp.path() + "/web/enquete/versie1";
    EXPECT_EQ(maakwebmap(diep), tmapuitkomst::gemaakt);
    EXPECT_TRUE(QDir(diep).exists());
    EXPECT_EQ(mapmelding(tmapuitkomst::gemaakt, diep), "Directory " + diep + " is gemaakt");

    // A second time leaves what is there alone.
    QFile f(diep + "/index.php");
    // This file shows whether a second call empties or rebuilds the folder.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EXPECT_EQ(maakwebmap(diep), tmapuitkomst::bestaat);
    // Still exactly the one file: nothing removed and nothing added.
    EXPECT_EQ(QDir(diep).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"index.php"});
    EXPECT_EQ(mapmelding(tmapuitkomst::bestaat, diep), "Folder " + diep + " already exists");

    // Under a file no folder can be made.
    EXPECT_EQ(maakwebmap(diep + "/index.php/sub"), tmapuitkomst::mislukt);
}
