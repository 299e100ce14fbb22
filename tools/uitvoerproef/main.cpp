// The proofs of the output layer, for looking at them:
//   uitvoerproef maak <folder>   writes the PDFs, documents, RTF and pictures
//   uitvoerproef toon <venster> <png>   shows one output window and saves it
// (vensters: richview, word, plaatje, datablad, tekstuitvoer)
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>
#include <QStringList>
#include <QTextCursor>
#include <QTextFormat>
#include <QTextList>
#include <QTimer>

#include <cstdio>
#include <iostream>

#include "core/setup.h"
#include "core/vars.h"
#include "output/docxschrijver.h"
#include "output/documentbak.h"
#include "output/ttabel.h"
#include "output/ui/bestandskeuze.h"
#include "output/ui/printbmp.h"
#include "output/ui/printer.h"
#include "output/ui/printppn.h"
#include "output/ui/printsel.h"
#include "output/ui/richviewform.h"
#include "output/ui/tabeluitvoer.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "output/uitvoer.h"
#include "platform/fonts.h"
#include "platform/taal.h"

namespace {

// A frequency table as a results window builds it: "klasse" over two rows,
// "Frequenties" over three columns, a thick line under the heading, a thin
// line after the first column and a dotted one above the total.
ttabel proeftabel()
{
    // Rows come first and columns second, both here and in cel: rows 0 and 1 are the heading, 2 to
    // 4 the classes and 5 the total. The last two cells of the total row are not filled in.
    ttabel t(6, 4);
    t.titel = "Frequentietabel van lengte";
    t.cel(0, 0) = {"klasse", uitlijningmidden, clWhite, false, true};
    t.cel(0, 1) = {"Frequenties", uitlijningmidden, clWhite, false, true};
    t.cel(1, 1) = {"n", uitlijningmidden};
    t.cel(1, 2) = {"%", uitlijningmidden};
    t.cel(1, 3) = {"cum. %", uitlijningmidden};
    const char* const klassen[] = {"150 - 160", "160 - 170", "170 - 180"};
    const char* const n[] = {"4", "9", "7"};
    const char* const p[] = {"20,00 %", "45,00 %", "35,00 %"};
    const char* const c[] = {"20,00 %", "65,00 %", "100,00 %"};
    for (int i = 0; i < 3; ++i) {
        t.cel(2 + i, 0).tekst = klassen[i];
        t.cel(2 + i, 1) = {n[i], uitlijningrechts};
        t.cel(2 + i, 2) = {p[i], uitlijningrechts};
        t.cel(2 + i, 3) = {c[i], uitlijningrechts};
    }
    t.cel(5, 0) = {"totaal", uitlijninglinks, clWhite, true};
    t.cel(5, 1) = {"20", uitlijningrechts, 0xE0E0E0};
    // Blocks and lines give column before row, the reverse of cel: {0, 0, 0, 1} joins column 0
    // over rows 0 and 1, and {1, 0, 3, 0} joins columns 1 to 3 of row 0.
    t.blokken.push_back({0, 0, 0, 1});
    t.blokken.push_back({1, 0, 3, 0});
    // Both corners are inclusive, so 0, 1 to 3, 1 runs under row 1 across all four columns. The
    // next line follows column 0 from row 0 to row 5.
    t.lijnen.push_back({0, 1, 3, 1, lijnonder, lijndik});
    t.lijnen.push_back({0, 0, 0, 5, lijnrechts, lijndun});
    t.lijnen.push_back({0, 5, 3, 5, lijnboven, lijngestippeld});
    return t;
}

QImage proefgrafiek()
{
    QImage b(360, 220, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background has to be filled before anything
    // is drawn.
    b.fill(Qt::white);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(40, 190, 340, 190);
    p.drawLine(40, 190, 40, 20);
    const int hoogten[] = {60, 135, 105};
    for (int i = 0; i < 3; ++i) {
        // Each bar stands on the axis at y = 190 and grows upwards, so its top is 190 minus its
        // height: the second one starts at x = 160 and runs from y = 55 down over 135 pixels.
        p.fillRect(70 + i * 90, 190 - hoogten[i], 60, hoogten[i], QColor(70, 110, 200));
        p.drawText(70 + i * 90, 208, 60, 12, Qt::AlignCenter, QStringLiteral("klasse %1").arg(i + 1));
    }
    p.drawText(40, 14, QStringLiteral("Histogram van lengte"));
    return b;
}

// Seven records of which records 2 and 5 are excluded.
std::unique_ptr<tsetup> proefdata()
{
    auto d = std::make_unique<tsetup>();
    tvariabele* x = d->variabelen->voegtoe("lengte", soortgeheel);
    tvariabele* naam = d->variabelen->voegtoe("naam", soorttekst);
    d->maaklegerecord();
    const char* const namen[] = {"Anna", "Bram", "Cees", "Dirk", "Eva", "Fleur", "Gijs"};
    for (int i = 0; i < 7; ++i) {
        tpersoon* p = d->voegrecordtoe();
        // positie counts from one and the record's fields from zero, hence the - 1. The lengths
        // run from 160 to 178 in steps of 3.
        p->zetint(x->positie - 1, 160 + 3 * i);
        p->zettekst(naam->positie - 1, std::string(namen[i]));
        p->meetellen = i != 1 && i != 4;
    }
    d->bestandsnaam = "klas3b.qbx";
    return d;
}

// A list of `stijl` at `inspringing` from the cursor on, one item a block.
void voeglijsttoe(QTextCursor& c, QTextListFormat::Style stijl, int inspringing, const QStringList& items)
{
    QTextListFormat lijst;
    lijst.setStyle(stijl);
    lijst.setIndent(inspringing);
    // createList makes the block the cursor is in the first item, so a caller has to start a new
    // block first; otherwise the paragraph before it would become an item.
    c.createList(lijst);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // insertBlock copies the format of the current block, list membership included, so the
        // later items join the same list. The first item already has its block.
        if (i > 0)
            c.insertBlock();
        c.insertText(items[i]);
    }
}

void vulrichview(Trichviewform& f)
{
    f.zendlijst({"Variantie-analyse van lengte", "Bestand klas3b.qbx"});
    ttabel t = proeftabel();
    t.rooster = true;
    f.zendtabel(t);
    f.zendlijst({"", "Het histogram:"});
    f.zendplaatje(proefgrafiek());
    // What a user adds: a list of conclusions and a line with tab stops.
    QTextCursor c = f.editor->textCursor();
    c.movePosition(QTextCursor::End);
    // An explicit default format keeps the new paragraph from taking over the block format of what
    // was sent before it.
    c.insertBlock(QTextBlockFormat());
    c.insertText(QStringLiteral("Conclusies:"));
    c.insertBlock();
    voeglijsttoe(c, QTextListFormat::ListDisc, 1, {"de groepen verschillen", "de spreiding is gelijk"});
    // This block still belongs to the bullet list until createList moves it into the numbered one.
    c.insertBlock();
    voeglijsttoe(c, QTextListFormat::ListDecimal, 2, {"Levene: p = 0,41", "Kruskal-Wallis: p = 0,003"});
    QTextBlockFormat tabs;
    tabs.setTabPositions({QTextOption::Tab(200, QTextOption::RightTab), QTextOption::Tab(320, QTextOption::LeftTab)});
    // Passing a fresh format ends the numbered list as well as setting the tabs: "4,87" ends at
    // 200 and "significant" starts at 320.
    c.insertBlock(tabs);
    c.insertText(QStringLiteral("F\t4,87\tsignificant"));
}

int maak(const QString& map)
{
    QDir().mkpath(map);
    auto pad = [&](const char* naam) { return QDir(map).filePath(QString::fromUtf8(naam)); };
    gebruikersnaam = "Docent";
    // The PDF target is a setting that outlasts the call, so it is set anew before each print job.
    zetpdfbestand(pad("tekstuitvoer.pdf"));
    // The lines cover text without tabs, columns, a first field meant to run past its tab stop,
    // and a carriage return inside a line.
    printregels({"Bestand klas3b.qbx", "Variabele\tGemiddelde\tStandaardafwijking\tn", "lengte\t169,0\t6,48\t5",
                 "gewicht (kg)\t61,3\t9,02\t5", "Een lange naam voorbij de tab\tachter de tabstop",
                 "Een regel\rmet een regeleinde"},
                nullptr);

    ttabel tabel = proeftabel();
    zetpdfbestand(pad("tabel.pdf"));
    printtabel(tabel, nullptr);

    tdocumentbak bak;
    bak.lijstnaardocument({"Frequentietabel uit Quibex", "Bestand klas3b.qbx"});
    ttabel woordtabel = proeftabel();
    bak.tabelnaardocument(woordtabel);
    bak.plaatjenaardocument(proefgrafiek());
    QString fout;
    // The || stops at the first failure: if the docx cannot be written the odt is not tried, and
    // fout holds the message of the one that failed.
    if (!schrijfdocx(bak.document(), pad("woord.docx"), fout) || !schrijfodt(bak.document(), pad("woord.odt"), fout))
        std::cerr << fout.toStdString() << '\n';

    const std::unique_ptr<tsetup> data = proefdata();
    Tprintppnform& f = printppnform();
    f.vul(*data, {});
    f.IncAllBtnClick();
    zetpdfbestand(pad("datablad.pdf"));
    f.items[bestemmingprinter]->setChecked(true);
    f.Button1Click();
    // The chooser stands in for the save dialog and answers with a fixed path, so the run needs no
    // user.
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{pad("datablad.txt"), 0}; });
    // The same form serves both destinations, so it is filled and its variables are included again
    // for the text run.
    f.vul(*data, {});
    f.IncAllBtnClick();
    f.items[bestemmingbestand]->setChecked(true);
    f.Button1Click();
    uitvoerbestand().sluit();

    Trichviewform r;
    vulrichview(r);
    r.bewaarals(pad("richview.rtf"));

    Tprintbmpform b;
    b.plaatje = proefgrafiek();
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{pad("grafiek.bmp"), 1}; });
    b.bewaarbuttonClick();
    // The second save gives a name without an extension and 0 instead of 1 as the other value of
    // the choice.
    zetopslagkiezer([&](const topslagvraag&) { return topslagkeuze{pad("grafiek"), 0}; });
    b.bewaarbuttonClick();
    // The choosers capture pad, a local of this function, by reference, so the last one must be
    // replaced before returning.
    zetopslagkiezer({});
    zetpdfbestand(QString());
    ruimuitvoerformulierenop();
    return 0;
}

int toon(const QString& venster, const QString& png)
{
    QWidget* w = nullptr;
    // Owns only the windows made here with new. The others come by reference from their own
    // functions and must not be deleted through w.
    std::unique_ptr<QWidget> eigen;
    if (venster == QLatin1String("richview")) {
        auto* r = new Trichviewform;
        vulrichview(*r);
        r->resize(900, 620);
        eigen.reset(r);
        w = r;
    } else if (venster == QLatin1String("word")) {
        TwoordForm& f = woordform();
        f.lijstnaarword({"Frequentietabel uit Quibex", "Bestand klas3b.qbx"});
        ttabel t = proeftabel();
        f.tabelnaarword(t);
        f.plaatjenaarword(proefgrafiek());
        w = &f;
    } else if (venster == QLatin1String("plaatje")) {
        auto* b = new Tprintbmpform;
        b->plaatje = proefgrafiek();
        // The right and bottom edges are inclusive: a picture of 360 by 220 gives 0, 0, 359, 219.
        b->bronrect = {0, 0, b->plaatje.width() - 1, b->plaatje.height() - 1};
        b->resize(420, 460);
        eigen.reset(b);
        w = b;
    } else if (venster == QLatin1String("datablad")) {
        // Static, because a local would be destroyed at the end of this branch, before the event
        // loop shows the form.
        static std::unique_ptr<tsetup> data = proefdata();
        Tprintppnform& f = printppnform();
        f.vul(*data, {});
        f.srclist->item(0)->setSelected(true);
        f.IncludeBtnClick();
        w = &f;
    } else {
        // Every other name ends up here, "tekstuitvoer" included, so w is never null below.
        w = &printselform();
    }
    w->show();
    // The timer fires only once exec runs, which gives the window 800 ms to lay out and paint
    // before it is grabbed. Quitting then ends exec.
    QTimer::singleShot(800, [w, png] {
        w->grab().save(png);
        QApplication::quit();
    });
    const int uit = QApplication::exec();
    // Widgets have to be destroyed while the QApplication in main still exists.
    eigen.reset();
    ruimuitvoerformulierenop();
    return uit;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installeerlettertypen();
    // Messages go to stderr and get an answer at once, so no dialog holds up the run. It is
    // installed before either command starts.
    zetmeldingafhandelaar([](const std::string& tekst, const std::string&, TMsgDlgType, TMsgDlgButtons knoppen) {
        std::cerr << "melding: " << tekst << '\n';
        // Nothing of a proof is kept: "Nee" to every question about saving.
        return (knoppen & mbNo) ? mrNo : antwoordzonderscherm(knoppen);
    });
    // Element 0 is the program name, so maak needs three elements and toon four; further ones are
    // ignored.
    const QStringList a = app.arguments();
    if (a.size() >= 3 && a[1] == QLatin1String("maak"))
        return maak(a[2]);
    if (a.size() >= 4 && a[1] == QLatin1String("toon"))
        return toon(a[2], a[3]);
    std::cerr << "gebruik: uitvoerproef maak <map> | toon <venster> <png>\n";
    return 2;
}
