/*
 * Adds a derived column to the data set, as a percentage, a cumulative value or a cumulative
 * percentage of a source column. The menu commands ask for the source in a picker, the popup
 * commands take the sheet's popupvariabele, and both go through zorovuzekolom. After success the
 * sheet's variable pointers are cleared and its view is rebuilt.
 */
#include "datasheet/ui/zorovuzekolommen.h"

#include "core/setup.h"
#include "datasheet/ui/databladcommandos.h"
#include "datasheet/ui/eenvarform.h"
#include "datasheet/ui/ppnform.h"
#include "datasheet/ui/bladraster.h"
#include "datasheet/zorovuze.h"
#include "platform/taal.h"

namespace {

void zorovuzenakolom(Tppnform& blad)
{
    blad.MakeShowVarList();
    // With a RowCount of 1 only row 0 exists, so row 1 is selected only when it is there.
    if (blad.DrawGrid1->RowCount() > 1)
        blad.DrawGrid1->setRow(1);
    blad.DrawGrid1->setTopRow(1);
    blad.invalidategrids();
    blad.maakcaption();
}

// Does nothing without a source, which is also how a picker that returns no variable ends. If
// adding fails, the message is shown and the sheet's pointers and view stay untouched.
void zorovuzekolom(Tppnform& blad, tvariabele* bron, tzorovuzekolom soort, bool vanmenu)
{
    if (!bron || !huidigesetup)
        return;
    std::string melding;
    if (!voegzorovuzekolomtoe(*huidigesetup, bron, soort, vanmenu, nullptr, melding)) {
        TaalMessageDlg(melding, "", mtWarning, mbOK);
        return;
    }
    // The old variable objects are gone with the rebuild.
    blad.popupvariabele = nullptr;
    blad.huidigevariabele = nullptr;
    zorovuzenakolom(blad);
}

// The menu commands offer only columns without negative values.
void zorovuzemenukolom(Tppnform& blad, const char* caption, tzorovuzekolom soort)
{
    if (!huidigesetup)
        return;
    // The cell editor is put away while the picker is open and shown again whatever the picker
    // returns, before the column is added.
    blad.verdwijneditor();
    tvariabele* bron = eenvarform().vraag(caption, 315, typenumeriek, 1,
                                          [](const tvariabele& v) { return v.geefmin() >= 0; });
    blad.showeditor();
    zorovuzekolom(blad, bron, soort, true);
}

} // namespace

void Kolompercentage1Click(Tppnform& blad)
{
    zorovuzemenukolom(blad, "Relatieve frequentie", tzorovuzekolom::procent);
}

void Cumulatievefrequentie1Click(Tppnform& blad)
{
    zorovuzemenukolom(blad, "Cumulatief", tzorovuzekolom::cumulatief);
}

// Has the same picker caption as the command above but makes the cumulative percentage.
void Cumulatievefrequentie3Click(Tppnform& blad)
{
    zorovuzemenukolom(blad, "Cumulatief", tzorovuzekolom::cumulprocent);
}

// The popup commands skip the picker, and with it the test on negative values, and pass false for
// vanmenu.
void Relatievefrequentie1Click(Tppnform& blad)
{
    zorovuzekolom(blad, blad.popupvariabele, tzorovuzekolom::procent, false);
}

void Cumulatievefrequentie2Click(Tppnform& blad)
{
    zorovuzekolom(blad, blad.popupvariabele, tzorovuzekolom::cumulatief, false);
}

void Cumfrequentie1Click(Tppnform& blad)
{
    zorovuzekolom(blad, blad.popupvariabele, tzorovuzekolom::cumulprocent, false);
}

// Ties each command name to its function; the number that comes with a command is ignored. The
// digits in the names do not tell the kind: Cumulatievefrequentie2Click gives cumulative values,
// Cumulatievefrequentie3Click cumulative percentages.
void koppelzorovuzekolommen()
{
    zetdatabladcommando("Kolompercentage1Click", [](Tppnform& b, int) { Kolompercentage1Click(b); });
    zetdatabladcommando("Cumulatievefrequentie1Click", [](Tppnform& b, int) { Cumulatievefrequentie1Click(b); });
    zetdatabladcommando("Cumulatievefrequentie3Click", [](Tppnform& b, int) { Cumulatievefrequentie3Click(b); });
    zetdatabladcommando("Relatievefrequentie1Click", [](Tppnform& b, int) { Relatievefrequentie1Click(b); });
    zetdatabladcommando("Cumulatievefrequentie2Click", [](Tppnform& b, int) { Cumulatievefrequentie2Click(b); });
    zetdatabladcommando("Cumfrequentie1Click", [](Tppnform& b, int) { Cumfrequentie1Click(b); });
}
