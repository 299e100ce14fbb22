// The web version's folder: its file set, pages, scripts and archive.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <set>

#include "survey/web/webpagina.h"
#include "survey/web/webscripts.h"
#include "tests/survey/webproef.h"

using namespace enq;
using webproef::tgeexporteerd;

namespace {

QStringList zipnamen(const QString& pad)
{
    QByteArray uit;
    const int rc = webproef::draai(QStringLiteral("/usr/bin/python3"),
                                   {QStringLiteral("-c"),
                                    QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)"),
                                    pad},
                                   &uit);
    EXPECT_EQ(rc, 0) << uit.toStdString();
    QStringList n = QString::fromUtf8(uit).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    n.sort();
    return n;
}

} // namespace

TEST(Webexport, BestandenMapEnArchief)
{
    tgeexporteerd x;
    ASSERT_TRUE(x.u.compleet()) << x.u.fout.toStdString();
    QStringList verwacht{"img1.png",         "index.php",   "invitation.php",   "jfunc.js",
                         "jquery.js",        "knockout.js", "ophalen.php",      "process_leeg.php",
                         "process_naam.php", "thanks.php",  "verwerk.php",      "vragenlijst.css",
                         "vragenlijst.js"};
    QStringList bestanden = QDir(x.map).entryList(QDir::Files);
    bestanden.removeAll("proef.zip");
    bestanden.sort();
    EXPECT_EQ(bestanden, verwacht);
    // The archive: the file set, no folder, no earlier archive.
    EXPECT_EQ(zipnamen(x.pad("proef.zip")), verwacht);
    // The data folder is closed to visitors and to other users.
    const QFileInfo data(x.pad("data"));
    ASSERT_TRUE(data.isDir());
    const auto alle = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                      QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(data.permissions() & alle, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    EXPECT_TRUE(x.tekst("data/.htaccess").contains("Require all denied"));
    EXPECT_EQ(QDir(x.pad("data")).entryList(QDir::Files).size(), 0);

    // Every generated file is UTF-8 with CR LF.
    for (const QString& n : verwacht) {
        if (n.endsWith(".png") || n == "jquery.js" || n == "knockout.js")
            continue;
        const QByteArray b = webproef::inhoud(x.pad(n));
        EXPECT_FALSE(QByteArray(b).replace("\r\n", "").contains('\n')) << n.toStdString();
        EXPECT_EQ(QString::fromUtf8(b).toUtf8(), b) << n.toStdString();
    }
    // Every script passes PHP's own check.
    for (const QString& n : verwacht) {
        if (!n.endsWith(".php"))
            continue;
        QByteArray uit;
        EXPECT_EQ(webproef::draai("php", {"-l", x.pad(n)}, &uit), 0) << n.toStdString() << uit.toStdString();
    }
}

TEST(Webexport, PaginaVeldenEnDivisies)
{
    tgeexporteerd x;
    const QStringList r = x.tekst("index.php").split("\r\n");
    ASSERT_GT(r.size(), 10);
    EXPECT_TRUE(r[0].startsWith("<?php ")) << r[0].toStdString();
    EXPECT_TRUE(r[0].contains("session_name('" + x.u.sessie + "')"));
    EXPECT_TRUE(x.u.sessie.startsWith("SESSIE"));
    const auto heeft = [&](const QString& regel) { return r.contains(regel); };
    const auto bevat = [&](const QString& stuk) {
        return std::any_of(r.begin(), r.end(), [&](const QString& l) { return l.contains(stuk); });
    };
    EXPECT_TRUE(heeft("<title>proef.poll</title>"));
    EXPECT_TRUE(heeft("<div id=\"id1\" class=\"inhoud\" data-bind=\"visible:Vragenlijst.huidigeVraag().nummer==1\" > "));
    EXPECT_TRUE(heeft("<div id=\"id2\" class=\"inhoud\" data-bind=\"visible:Vragenlijst.huidigeVraag().nummer==2\" > "));
    const char* velden[] = {
        "<input type=\"text\" class=\"moet\" id=\"id1f0\" name=\"f0\" style=\"width: 100px\" >",
        "<input type=\"text\" class=\"integer\" autocomplete=\"off\" id=\"id1f1\" name=\"f1\" style=\"width: 100px\" >",
        "<input type=\"text\" class=\"kommagetal\" id=\"id1f2\" name=\"f2\" style=\"width: 100px\" >",
        "<select id = \"id1c3\"  style=\"width: 100px\" > <option value=\"1\" > 4 </option><option value=\"2\" > 5 "
        "&lt;havo&gt; </option><option value=\"3\" > 6 </option>  </select> ",
        "<input type=\"checkbox\" class=\"check\" id=\"f4\"  > ",
        "<textarea style=\"width: 100px;height: 60px\" id=\"id1f6\"  name=\"f6\"   ></textarea>",
        "Vul in &lt;b&gt;eerlijk&lt;/b&gt; &amp; snel",
        "<a href=\"https://example.org/?a=1&amp;b=2\"><span",
        "<img src=\"img1.png\" width=\"40\" height=\"30\" alt=\"\">",
        "$(\"#id1c3\").prop(\"selectedIndex\",-1);",
    };
    for (const char* v : velden)
        EXPECT_TRUE(bevat(v)) << v;
    // A link to a script is left as text.
    EXPECT_FALSE(bevat("javascript:"));
    EXPECT_TRUE(bevat(" kwaad"));
    // A cell's input stands inside its first paragraph.
    const char* cellen[] = {
        "<p><input type=\"radio\" class=\"radios moet \" id=\"id1r7_1\" name=\"r7\" value=\"1\"><span",
        "<p><input type=\"checkbox\" class=\"check\" id=\"k8_3\" name=\"k8\"> <span",
        "<p><input  type =\"radio\"  class=\"radios\" name=\"f10\" id=\"f10_2\" value=\"2\"></p>",
        // The mixed table: the check cells name their own variable.
        "<p><input type=\"radio\" class=\"radios\" id=\"id1r11_2\" name=\"r11\" value=\"2\"><span",
        "<p><input type=\"checkbox\" class=\"check\" id=\"k12_2\" name=\"k12\"> <span",
    };
    const auto begint = [&](const QString& stuk) {
        return std::any_of(r.begin(), r.end(), [&](const QString& l) { return l.startsWith(stuk); });
    };
    for (const char* c : cellen)
        EXPECT_TRUE(begint(c)) << c;
    // The slider and the spin edit have no field.
    EXPECT_FALSE(bevat("id1f5"));
    // Two items: the navigation buttons in both bars, the send button hidden until all is seen.
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const QString& l) { return l.contains(">Volgende onderdeel<"); }), 2);
    EXPECT_TRUE(bevat("data-bind=\"css:{verborgen: !allesGezien()}\">Verzenden</button>"));

    // Letters: the frame, titled by the file's name; PHP in their text is text.
    EXPECT_TRUE(x.tekst("invitation.php").contains("<title>proef.poll</title>"));
    EXPECT_TRUE(x.tekst("invitation.php").contains("<img src=\"img1.png\""));
    EXPECT_TRUE(x.tekst("thanks.php").contains("Bedankt &lt;?php echo 1; ?&gt;"));
    EXPECT_FALSE(x.tekst("thanks.php").contains("<?"));
}

TEST(Webexport, Vraagmodellen)
{
    tgeexporteerd x;
    const QStringList r = x.tekst("vragenlijst.js").split("\r\n");
    // Answer units of page 1: seven controls, the radio table, three check
    // cells, two grid rows of two, one radio and two check units: 18.
    EXPECT_TRUE(r.contains("   new VraagViewModel(1,\"Vragen\",0,18,true,true),"));
    EXPECT_TRUE(r.contains("   new VraagViewModel(2,\"Slot \\\"2\\\" \\\\ \\u003c/script>\",18,18,true,false)];"));
    EXPECT_EQ(scripttekst(QString::fromUtf8("a\u2028b\r\n'")), QString("a\\u2028b\\r\\n\\'"));
    EXPECT_EQ(htmlveilig("<a href='x'>&\""), QString("&lt;a href=&#39;x&#39;&gt;&amp;&quot;"));
}

TEST(Webexport, VolleMapEnOntbrekendeBibliotheek)
{
    tgeexporteerd x;
    webproef::schrijfbestand(x.pad("eigen.txt"), "van de docent");
    webproef::schrijfbestand(x.pad("img9.png"), "oud plaatje");
    const twebmapinhoud m = webmapinhoud(x.map, "PROEF.ZIP");
    EXPECT_TRUE(m.eigen.contains("index.php"));
    EXPECT_TRUE(m.eigen.contains("img9.png"));
    EXPECT_FALSE(m.eigen.contains("jquery.js"));
    EXPECT_EQ(m.overige, QStringList{"eigen.txt"});

    // Again, from a program folder without libraries: the folder's own stay.
    QTemporaryDir leeg;
    const twebexportuitkomst u = schrijfwebversie(*x.w.e, x.map, leeg.path());
    EXPECT_TRUE(u.compleet()) << u.fout.toStdString();
    EXPECT_FALSE(QFile::exists(x.pad("img9.png")));
    EXPECT_EQ(webproef::inhoud(x.pad("eigen.txt")), "van de docent");
    EXPECT_FALSE(zipnamen(x.pad("proef.zip")).contains("eigen.txt"));

    // A fresh folder and no libraries anywhere: named, and not complete.
    QTemporaryDir nieuw;
    const twebexportuitkomst v = schrijfwebversie(*x.w.e, nieuw.filePath("w"), leeg.path());
    EXPECT_TRUE(v.gelukt);
    EXPECT_FALSE(v.compleet());
    EXPECT_EQ(v.ontbrekend, (QStringList{"jquery.js", "knockout.js"}));
    EXPECT_TRUE(ontbrekendmelding(v.ontbrekend).contains("jquery.js en knockout.js"));
}

TEST(Webexport, ScriptsNemenAlleenVeldenVanDeExport)
{
    const std::vector<twebveld> velden{{"id1f0", false}, {"id1f6", true}, {"k8_1", false}, {"id1f0", false}};
    const QString post = maakpost("SESSIE1", velden).join("\n");
    EXPECT_TRUE(post.contains("    'id1f0' => 1,\n    'id1f6' => 2,\n    'k8_1' => 1\n);"));
    EXPECT_FALSE(post.contains("@"));
    EXPECT_EQ(phptekst("a'b\\c"), QString("'a\\'b\\\\c'"));
    // An identifier cannot break out of its literal.
    const QString verwerk = maakverwerk("SESSIE1", "x'); system('ls").join("\n");
    EXPECT_TRUE(verwerk.contains("$antwoorden['identifier'] = 'x\\'); system(\\'ls';"));
}
