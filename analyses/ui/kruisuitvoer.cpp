/*
 * Sends laid-out cross tables and their chi-square lines to a bitmap, the printer, Word, the
 * rich-text window or the clipboard. The picture takes two passes: one measures, so that the
 * bitmap can be given its size, and one draws the same tables with the same gaps. Picture and
 * printer paths store pen widths and measurements in the tables themselves, so each measures again
 * on its own canvas before using the sizes.
 */
#include "analyses/ui/kruisuitvoer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>

#include "core/tekenhulp.h"
#include "output/uitvoer.h"
#include "output/ui/printer.h"
#include "output/ui/richviewform.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "platform/canvas.h"

tkruismaten meetkruistabellen(TBitmap& plaatje, const std::string& titel, std::vector<ttabel>& tabellen,
                              size_t chiregels)
{
    tkruismaten m;
    // Text is measured on the bitmap's canvas, so a bitmap without pixels gets a small size first.
    if (plaatje.Width() < 1 || plaatje.Height() < 1)
        plaatje.SetSize(16, 16);
    tekentitel(plaatje, titel, m.titelhoogte);
    m.hoogte = m.titelhoogte;
    TCanvas& c = plaatje.Canvas();
    for (ttabel& t : tabellen) {
        t.dunnepen = 1;
        t.dikkepen = 2;
        t.berekenmaten(c);
        // A titled table of height 100 with rows of 20 adds 140, an untitled one 100. The drawing
        // pass must step by the same amount, or the picture gets the wrong height.
        m.hoogte += t.totalehoogte + (t.titel.empty() ? 0 : 2 * t.regelhoogte);
        m.breedte = std::max(m.breedte, t.totalebreedte);
        m.regelhoogte = t.regelhoogte;
    }
    if (m.regelhoogte == 0)
        m.regelhoogte = c.TextHeight("Wg");
    m.hoogte += static_cast<int>(chiregels) * m.regelhoogte;
    return m;
}

void tekenkruistabellen(TBitmap& plaatje, int x, const std::string& titel, std::vector<ttabel>& tabellen,
                        const std::vector<std::string>& chiregels)
{
    TCanvas& c = plaatje.Canvas();
    c.Brush = TBrush{clWhite, bsSolid};
    c.Pen = TPen{clWhite, 1, psSolid};
    // The rectangle goes 10 pixels past each edge, so the old picture is covered right up to its
    // borders.
    c.FillRect({-10, -10, plaatje.Width() + 10, plaatje.Height() + 10});
    int y = 0;
    tekentitel(plaatje, titel, y);
    int regel = c.TextHeight("Wg");
    for (ttabel& t : tabellen) {
        t.dunnepen = 1;
        t.dikkepen = 3;
        t.berekenmaten(c);
        t.teken(x, y, c);
        y += t.totalehoogte + (t.titel.empty() ? 0 : 2 * t.regelhoogte);
        regel = t.regelhoogte;
    }
    c.Brush.Style = bsClear;
    c.Font.Color = clBlack;
    for (const std::string& r : chiregels) {
        c.TextOut(x, y, r);
        y += regel;
    }
    c.Brush.Style = bsSolid;
}

bool printkruistabellen(std::vector<ttabel>& tabellen, const std::vector<std::string>& chiregels, QWidget* ouder)
{
    if (!magprinten())
        return false;
    QPainter p;
    if (!beginprintopdracht(p, ouder, QStringLiteral("Kruistabel")))
        return false;
    QPrinter& printer = programmaprinter();
    // Height in device pixels at the printer's resolution, to compare with table heights measured
    // on the printer canvas.
    const int paginahoogte = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    TCanvas canvas(p);
    canvas.Font = printercanvasfont();
    int y = 0;
    int regel = canvas.TextHeight("Wg");
    bool eerste = true;
    for (ttabel& t : tabellen) {
        t.dunnepen = 1;
        t.dikkepen = 4;
        t.berekenmaten(canvas);
        // On a page of 1000, a table of 400 at y 700 would end at 1100 and moves to a new page;
        // one that ends exactly at 1000 stays. The first table is exempt, which prevents a blank
        // first page.
        if (!eerste && y + t.totalehoogte > paginahoogte) {
            printer.newPage();
            y = 0;
        }
        eerste = false;
        t.teken(0, y, canvas);
        y += t.totalehoogte;
        regel = t.regelhoogte;
    }
    canvas.Brush.Style = bsClear;
    for (const std::string& r : chiregels) {
        canvas.TextOut(0, y, r);
        y += regel;
    }
    return eindprintopdracht(p);
}

void kruistabellennaarword(std::vector<ttabel>& tabellen, const std::vector<std::string>& chiregels)
{
    TwoordForm& w = woordform();
    w.launchword();
    for (ttabel& t : tabellen)
        w.tabelnaarword(t);
    if (!chiregels.empty())
        w.lijstnaarword(chiregels);
}

void kruistabellennaarrichview(const std::string& caption, std::vector<ttabel>& tabellen,
                               const std::vector<std::string>& chiregels, bool tonen)
{
    Trichviewform& r = richviewform();
    r.zendlijst({caption});
    for (ttabel& t : tabellen)
        r.zendtabel(t);
    if (!chiregels.empty())
        r.zendlijst(chiregels);
    if (tonen)
        r.exec();
}

void kruisregelsnaarklembord(const std::vector<std::string>& regels)
{
    tmemoregels m;
    m.AddStrings(regels);
    if (QClipboard* k = QGuiApplication::clipboard())
        k->setText(m.tekst());
}
