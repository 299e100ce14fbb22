// A screenshot of a survey page as a respondent sees it (read-only), with
// every answer control and cell kind, for docs/screenshots. Made only when
// QUIBEX_SCHERMEN names a folder; run under a real X server, from the top folder:
//   QUIBEX_SCHERMEN=docs/screenshots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24"
//   build/test_survey --gtest_filter='Enqschermen*'
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTextTable>
#include <QThread>

#include "platform/richtext/ui/richview.h"
#include "tests/survey/enquetehulp.h"
#include "tests/schermhulp.h"

namespace {

// enqcelvan hands back a copy of the cell's answer data, so ticking e changes nothing on the page
// until zetenqcel writes it back to the same cell. Rows and columns count from 0: zet(radio, 0, 1,
// true) ticks "Biologie".
void zet(QTextTable* t, int r, int k, bool aan)
{
    QTextTableCell c = t->cellAt(r, k);
    tenqcel e = enqcelvan(c);
    e.aangevinkt = aan;
    zetenqcel(*t, c, e);
}

} // namespace

TEST(Enqschermen, EenPaginaMetElkeSoortAntwoord)
{
    const std::string map = qgetenv("QUIBEX_SCHERMEN").toStdString();
    // A variable that is unset and one that is set but empty both give an empty string here, so an
    // ordinary test run skips before it builds a page or writes a picture.
    if (map.empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN is not set";
    enqhulp::tpagina p;
    QTextCharFormat kop;
    kop.setFontPointSize(14);
    kop.setFontWeight(QFont::Bold);
    p.c.insertText("Enquête studiegewoonten", kop);
    // The explicit empty formats end the heading: insertBlock() without them would carry the bold
    // 14 point format into the next block.
    p.c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    p.tekst("Naam: ");
    p.control(tobjectsoort::enqedit, "1_naam", [](tdocumentobject& o) {
        o.tekst = "Sanne";
        o.breedte = 160;
    });
    p.tekst("   Leeftijd: ");
    p.control(tobjectsoort::edit, "2_leeftijd%1%1%2%21", [](tdocumentobject& o) {
        o.tekst = "16";
        o.breedte = 50;
    });
    p.tekst("   Klas: ");
    p.control(tobjectsoort::enqcombobox, "1_klas", [](tdocumentobject& o) {
        o.items = {"4 havo", "5 havo", "5 vwo", "6 vwo"};
        o.itemindex = 2;
        o.hoogte = 24;
    });
    p.c.insertBlock();
    p.tekst("Uren huiswerk per week: ");
    p.control(tobjectsoort::enqspinedit, "2_uren", [](tdocumentobject& o) {
        o.maximum = 40;
        o.stand = 6;
        o.breedte = 60;
    });
    p.tekst("   Hoe tevreden ben je over je rooster? ");
    p.control(tobjectsoort::enqtrackbar, "2_tevreden", [](tdocumentobject& o) {
        o.minimum = 1;
        o.stand = 7;
        o.breedte = 200;
        o.hoogte = 30;
    });
    p.c.insertBlock();
    p.control(tobjectsoort::checkbox, "2_loting", [](tdocumentobject& o) {
        o.tekst = "Ik doe mee aan de loting";
        o.aangevinkt = true;
        o.breedte = 220;
    });
    p.c.insertBlock();
    p.tekst("Welk vak vind je het leukst?");
    p.c.insertBlock();
    QTextTable* radio = p.tabel({{celradio, celradio, celradio, celradio}},
                                {{"Wiskunde", "Biologie", "Geschiedenis", "Tekenen"}}, "1_leukst");
    zet(radio, 0, 1, true);
    p.tekst("Welke vakken volg je?");
    p.c.insertBlock();
    QTextTable* vink = p.tabel({{celcheck, celcheck, celcheck, celcheck}},
                               {{"Economie", "Natuurkunde", "Frans", "Muziek"}}, "2_vakken");
    zet(vink, 0, 0, true);
    zet(vink, 0, 2, true);
    p.tekst("Hoe vaak doe je dit?");
    p.c.insertBlock();
    // Row 0 and column 0 are plain cells that hold the headings; the six celrang cells take the
    // answers. The ticks that follow use the whole table's coordinates: (1, 3) is "Samenvatten"
    // with "vaak", (2, 2) is "Oefentoetsen maken" with "soms".
    QTextTable* raster = p.tabel({{celnormaal, celnormaal, celnormaal, celnormaal},
                                  {celnormaal, celrang, celrang, celrang},
                                  {celnormaal, celrang, celrang, celrang}},
                                 {{"", "nooit", "soms", "vaak"}, {"Samenvatten", "", "", ""}, {"Oefentoetsen maken", "", "", ""}},
                                 "2_");
    zet(raster, 1, 3, true);
    zet(raster, 2, 2, true);
    p.tekst("Opmerkingen:");
    p.c.insertBlock();
    p.control(tobjectsoort::enqmemo, "2_opmerkingen", [](tdocumentobject& o) {
        o.tekst = "Meer tijd voor\nde profielwerkstukken.";
        o.breedte = 360;
        o.hoogte = 54;
    });
    p.c.insertBlock();
    p.control(tobjectsoort::bitbtn, "", [](tdocumentobject& o) {
        o.tekst = "Volgende";
        o.breedte = 90;
        o.hoogte = 28;
    });

    TRichView view;
    view.setWindowTitle("Enquête afnemen");
    // The page goes through its stored form: p.bytes() is loaded in a separate view, and a failed
    // load stops the test before it can save a picture of an empty window.
    ASSERT_TRUE(view.laad(p.bytes(), true));
    view.setReadOnly(true);
    QPalette pal = view.palette();
    // QColor takes red, green, blue, while the page colour number holds red in its lowest byte:
    // 0xCEFFFF splits into blue CE, green FF and red FF.
    pal.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xCE)); // the page colour 0xCEFFFF
    view.setPalette(pal);
    // The picture takes the size of the screen it is made on, so the screen given to xvfb-run sets
    // its dimensions.
    view.resize(QApplication::primaryScreen()->availableGeometry().size());
    view.show();
    schermwacht();
    ASSERT_TRUE(view.grab().save(QString::fromStdString(map + "/enquete-pagina.png")));
}

#include <QSlider>
#include <QSpinBox>

#include "survey/ui/bewerkcontrolform.h"
#include <QLineEdit>

#include "survey/ui/enqwebfileform.h"
#include "survey/ui/insertmcform.h"

// The designer's control dialogs, each as it first opens.
TEST(Enqschermen, Controldialogen)
{
    const std::string map = qgetenv("QUIBEX_SCHERMEN").toStdString();
    if (map.empty())
        GTEST_SKIP() << "QUIBEX_SCHERMEN is not set";
    // An ASSERT in a lambda leaves just the lambda: a picture that can't be saved fails the test,
    // skips the hide() and lets the remaining dialogs go on. The lambda must return void for
    // ASSERT to compile.
    auto bewaar = [&](QDialog& d, const char* naam) {
        d.show();
        schermwacht();
        ASSERT_TRUE(d.grab().save(QString::fromStdString(map + "/" + naam)));
        d.hide();
    };
    {
        enq::Tbewerkcontrolform d;
        tdocumentobject o;
        o.soort = tobjectsoort::enqedit;
        const QString mark = "1_leeftijd%1%1Leeftijd in jaren%2%21";
        d.SetItem(o, {}, mark);
        bewaar(d, "enquete-dialoog-bewerken.png");
        // The dialog is filled a second time without being made anew, so SetItem has to replace
        // what the edit left on it. The object keeps its other fields; just the kind and the items
        // change.
        o.soort = tobjectsoort::enqcombobox;
        o.items = {"havo", "vwo", "vmbo"};
        d.SetItem(o, {}, "2_niveau%1%1Schoolsoort");
        bewaar(d, "enquete-dialoog-keuzelijst.png");
    }
    {
        enq::Tafmetingenform d;
        enq::tobjectopmaak m;
        d.zetopmaak(m);
        bewaar(d, "enquete-dialoog-layout.png");
    }
    {
        enq::Tinsertmc d;
        d.zetaantalkeuzes(4);
        bewaar(d, "enquete-dialoog-mc.png");
    }
    {
        enq::Tinsertmultimc d;
        d.aantalkeuzes->setValue(4);
        bewaar(d, "enquete-dialoog-multimc.png");
    }
    {
        enq::Tenqwebform d;
        bewaar(d, "enquete-dialoog-web.png");
    }
    {
        auto* d = new enq::Tenqwebfileform; // frees itself on closing
        d->Edit1->setText("www.school.nl/enquete");
        bewaar(*d, "enquete-dialoog-importeren.png");
        // bewaar leaves the dialog hidden, and hiding isn't closing: this close() is what lets it
        // free itself. It must come last, as d may not be used afterwards.
        d->close();
    }
    {
        auto* d = new enq::Tenqkoppelform;
        bewaar(*d, "enquete-dialoog-koppelen.png");
        d->close();
    }
}
