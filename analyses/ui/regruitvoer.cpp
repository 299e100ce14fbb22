#include "analyses/ui/regruitvoer.h"

#include <QDialog>
#include <QImage>
#include <QPainter>

#include "output/ui/plaatjes.h"
#include "output/ui/printer.h"
#include "output/ui/printsel.h"
#include "output/ui/uitvoerformulieren.h"
#include "output/ui/woordform.h"
#include "output/uitvoer.h"
#include "platform/taal.h"

ttabel regrnaarttabel(const ttabelopmaak& t)
{
    ttabel u(t.aantalrijen, t.aantalkolommen);
    u.titel = t.titel;
    for (int32_t r = 0; r < t.aantalrijen; ++r)
        for (int32_t k = 0; k < t.aantalkolommen; ++k) {
            const tcelopmaak& c = t.cel(r, k);
            u.cel(r, k) = {c.tekst, c.uitlijning, static_cast<TColor>(c.kleur), c.nadruk, c.vet};
        }
    for (const auto& b : t.blokken)
        u.blokken.push_back({b.eerstekolom, b.eersterij, b.laatstekolom, b.laatsterij});
    for (const auto& l : t.lijnen)
        u.lijnen.push_back({l.eerstekolom, l.eersterij, l.laatstekolom, l.laatsterij, l.soort, l.stijl});
    u.wordkader = t.wordkader;
    u.zonderrand = t.zonderrand;
    u.rooster = t.rooster;
    u.gelijkvan = t.gelijkvan;
    u.gelijktot = t.gelijktot;
    return u;
}

bool regrtekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels)
{
    Tprintselform& f = printselform();
    (void)ouder;
    if (f.exec() != QDialog::Accepted)
        return false;
    if (uitvoerbestemming == bestemmingprinter && !magprinten())
        return false;
    f.Memo1.Clear();
    f.Memo1.AddStrings(regels);
    f.doit(true);
    return true;
}

namespace {
// The tables one under the other on the page, 100 printer dots apart.
bool regrprintonderelkaar(std::vector<ttabel>& tabellen, QWidget* ouder)
{
    QPainter p;
    if (!beginprintopdracht(p, ouder, QStringLiteral("Tabel")))
        return false;
    TCanvas canvas(p);
    canvas.Font = printercanvasfont();
    int y = 0;
    for (ttabel& t : tabellen) {
        t.dunnepen = 1;
        t.dikkepen = 4;
        t.berekenmaten(canvas);
        t.teken(0, y, canvas);
        y += t.totalehoogte + 100;
    }
    p.end();
    return true;
}
} // namespace

bool regrtabeluitvoer(QWidget* ouder, const std::vector<std::string>& kop, std::vector<ttabel>& tabellen,
                      const std::vector<std::string>& regels)
{
    Tprintselform& f = printselform();
    if (f.exec() != QDialog::Accepted)
        return false;
    switch (uitvoerbestemming) {
    case bestemmingprinter: {
        if (!magprinten())
            return false;
        return regrprintonderelkaar(tabellen, ouder);
    }
    case bestemmingword:
        woordform().lijstnaarword(kop);
        for (ttabel& t : tabellen)
            woordform().tabelnaarword(t);
        return true;
    default:
        f.Memo1.Clear();
        f.Memo1.AddStrings(regels);
        f.doit(true);
        return true;
    }
}

void regrplaatjeuitvoer(QWidget* ouder, const QImage& plaatje, bool naarword)
{
    if (naarword)
        woordform().plaatjenaarword(plaatje);
    else
        printplaatje(plaatje, ouder);
}
