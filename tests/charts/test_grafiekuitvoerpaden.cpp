// The chart windows' output goes through the program's output layer: the
// text-output form and its destination, the output file, the picture
// window, the clipboard, the Word document and the printer through the
// gate. Each window, each destination.
#include <QComboBox>
#include <QImageReader>
#include <QMimeData>
#include <QPushButton>
#include <QTextFrame>
#include <QTextTable>

#include "charts/ui/frekstatform.h"
#include "charts/ui/grafiekhaken.h"
#include "charts/ui/grafiekkoppeling.h"
#include "charts/ui/statplotform.h"
#include "charts/ui/steelbladform.h"
#include "charts/ui/taartform.h"
#include "output/ui/printbmp.h"
#include "tests/charts/frekstathulp.h"
#include "tests/datasheet/ui/bladhulp.h"
#include "tests/output/uitvoerhulp.h"

namespace {

class Grafiekuitvoer : public Bladproef {
protected:
    void SetUp() override
    {
        Bladproef::SetUp();
        haken_ = grafiekhaken();
        koppelgrafiekvensters();
        huidigesetup = &k.d;
    }
    void TearDown() override
    {
        grafiekhaken() = haken_;
        huidigesetup = nullptr;
        Bladproef::TearDown();
    }
    // What the message box said since `van`.
    std::vector<std::string> meldingensinds(size_t van) const
    {
        return {vanger.teksten.begin() + long(van), vanger.teksten.end()};
    }

    frekstattest::klasset k;
    tuitvoeromgeving omgeving;

private:
    tgrafiekhaken haken_;
};

QImage klembordplaatje()
{
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage() ? qvariant_cast<QImage>(m->imageData()) : QImage();
}

// Text: the statistics of frequency data ("Uitvoer" through the text-output
// form, "Word" at once) and the stem-and-leaf window (its tables printed,
// as lines to a file or the clipboard, as tables to Word).
TEST_F(Grafiekuitvoer, TextWindowsReachEveryDestination)
{
    for (const tuitvoergeval& g : uitvoergevallen) {
        {
            Tbesstafrekform f;
            f.setup = huidigesetup;
            f.vullijsten(*huidigesetup);
            f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(QStringLiteral("lengte")));
            f.ComboBox1Change();
            tuitvoerproef proef(omgeving, g);
            const size_t van = vanger.teksten.size();
            if (g.bestemming == bestemmingword) {
                f.BitBtn1->click();
            } else {
                bijtekstuitvoer(g.bestemming);
                f.BitBtn4->click();
            }
            proef.klopt("Waarnemingsgetallen lengte", meldingensinds(van));
        }
        {
            Tsteelbladform f;
            f.model.setup = huidigesetup;
            f.model.variabele = k.score;
            f.maakuitvoer();
            f.prepareform();
            tuitvoerproef proef(omgeving, g);
            const size_t van = vanger.teksten.size();
            if (g.bestemming == bestemmingword) {
                f.BitBtn2->click();
            } else {
                bijtekstuitvoer(g.bestemming);
                f.BitBtn4->click();
            }
            // The header row names the variable; 12 is leaf 2 on stem 1.
            proef.klopt("score", meldingensinds(van));
            if (g.bestemming == bestemmingbestand) {
                EXPECT_NE(proef.bestandstekst().find("0\t12345556789"), std::string::npos) << proef.bestandstekst();
            }
        }
    }
    // In Word the stem-and-leaf display is a real table, not lines.
    tuitvoerproef proef(omgeving, uitvoergevallen[4]);
    Tsteelbladform f;
    f.model.setup = huidigesetup;
    f.model.variabele = k.score;
    f.maakuitvoer();
    f.BitBtn2->click();
    int tabellen = 0;
    for (QTextFrame* fr : woordform().bak().document().rootFrame()->childFrames())
        tabellen += qobject_cast<QTextTable*>(fr) ? 1 : 0;
    EXPECT_EQ(tabellen, 1);
}

// Pictures: the pie chart's "Uitvoer" is the picture window (print, BMP and
// JPEG, clipboard, Word), its "Word" and the Zorovuze chart's "Word" and
// "Klembord" go straight on.
TEST_F(Grafiekuitvoer, PictureWindowsReachEveryDestination)
{
    Tshowtaartform taart;
    taart.indeling = tindeling::Createkopie(*k.klas->indeling);
    taart.indeling->variabele = k.klas;
    huidigesetup->bepaalextremen(*k.klas);
    taart.maakuitvoer();
    taart.resize(700, 500);
    taart.prepareform();

    struct geval {
        const char* naam;
        bool printen;
        std::function<void(Tprintbmpform&)> knop;
    };
    const QString bmp = omgeving.pad(QStringLiteral("taart.BMP"));
    const QString jpeg = omgeving.pad(QStringLiteral("taart.JPG"));
    const geval gevallen[] = {
        {"printer", true, [](Tprintbmpform& f) { f.OKBtn->click(); }},
        {"geweigerd", false, [](Tprintbmpform& f) { f.OKBtn->click(); f.reject(); }},
        {"bmp", true, [&](Tprintbmpform& f) { omgeving.antwoord = {bmp, 0}; f.bewaarbutton->click(); }},
        {"jpeg", true, [&](Tprintbmpform& f) { omgeving.antwoord = {jpeg, 1}; f.bewaarbutton->click(); }},
        {"klembord", true, [](Tprintbmpform& f) { f.BitBtn3Click(); }},
        {"word", true, [](Tprintbmpform& f) { f.BitBtn2Click(); }},
    };
    for (const geval& g : gevallen) {
        tuitvoerproef proef(omgeving, uitvoergevallen[0]);
        tprintschakelaar printen(g.printen);
        const size_t van = vanger.teksten.size();
        bijdialoog(
            [&](QDialog* d) {
                auto* f = dynamic_cast<Tprintbmpform*>(d);
                ASSERT_NE(f, nullptr) << g.naam;
                g.knop(*f);
            },
            true);
        taart.BitBtn4->click();
        const std::string naam = g.naam;
        EXPECT_EQ(pdfpaginas(leesalles(omgeving.pdf())), naam == "printer" ? 1 : 0) << naam;
        EXPECT_EQ(meldingensinds(van), naam == "geweigerd" ? std::vector<std::string>{"Printen niet toegestaan"}
                                                            : std::vector<std::string>{})
            << naam;
        EXPECT_EQ(QImageReader(bmp).format(), naam == "bmp" ? "bmp" : "") << naam;
        EXPECT_EQ(QImageReader(jpeg).format(), naam == "jpeg" ? "jpeg" : "") << naam;
        // Word keeps the picture on the clipboard as well.
        EXPECT_EQ(!klembordplaatje().isNull(), naam == "klembord" || naam == "word") << naam;
        EXPECT_EQ(proef.wordplaatjes(), naam == "word" ? 1 : 0) << naam;
        QFile::remove(bmp);
        QFile::remove(jpeg);
    }

    // "Word" of the pie chart and of the Zorovuze chart: a picture in the document.
    tuitvoerproef proef(omgeving, uitvoergevallen[4]);
    const size_t van = vanger.teksten.size();
    taart.BitBtn2->click();
    EXPECT_EQ(proef.wordplaatjes(), 1);
    Tstatplotform plot;
    plot.resize(584, 394);
    plot.BitBtn1Click();
    EXPECT_EQ(proef.wordplaatjes(), 2);
    QGuiApplication::clipboard()->clear();
    plot.BitBtn7Click();
    EXPECT_EQ(klembordplaatje().size(), plot.plaatje().size());
    EXPECT_TRUE(meldingensinds(van).empty());
}

} // namespace
