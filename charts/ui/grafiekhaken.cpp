/*
 * Keeps the one set of hooks to other subsystems and runs the chart windows' commands through
 * them, telling the user when the hook a command needs is unset.
 */
#include "charts/ui/grafiekhaken.h"

#include "shell/base/modulestart.h"
#include "shell/base/showeditform.h"

tgrafiekhaken& grafiekhaken()
{
    static tgrafiekhaken haken;
    return haken;
}

void grafieknietbeschikbaar(const std::string& wat) { meldnietindezeversie(wat); }

void grafiekplaatjeuitvoer(QWidget* venster, const QImage& plaatje, bool naarword)
{
    const tgrafiekhaken& h = grafiekhaken();
    // Neither output stands in for the other: with the Word hook unset the message names Word,
    // even if the other hook is filled.
    if (naarword && h.plaatjenaarword)
        h.plaatjenaarword(plaatje);
    else if (!naarword && h.plaatjeuitvoer)
        h.plaatjeuitvoer(venster, plaatje);
    else
        grafieknietbeschikbaar(naarword ? "Word" : "Uitvoer");
}

void grafiekvariabele(TshoweditForm& venster, tsetup* setup, tkeuzelijst (*kandidaten)(tsetup&), int help,
                      const std::function<void(tvariabele* v)>& neem)
{
    if (!setup)
        return;
    if (!grafiekhaakklaar(grafiekhaken().kiesvariabele, "Variabele"))
        return;
    // Comes after the hook check, so the editor does not vanish for a command that cannot run.
    venster.verdwijneditor();
    if (tvariabele* v = grafiekhaken().kiesvariabele(&venster, kandidaten(*setup), help))
        neem(v);
    venster.showeditor();
}

void grafieksplitsen(TshoweditForm& venster, const std::function<void()>& nasplitsen)
{
    if (!grafiekhaakklaar(grafiekhaken().splitsen, "Splitsen"))
        return;
    venster.verdwijneditor();
    if (grafiekhaken().splitsen(&venster))
        nasplitsen();
    // Reached after a cancel as well, so the editor returns either way.
    venster.showeditor();
}
