#include "charts/ui/grafiekhaken.h"

#include "shell/base/modulestart.h"

tgrafiekhaken& grafiekhaken()
{
    static tgrafiekhaken haken;
    return haken;
}

void grafieknietbeschikbaar(const std::string& wat) { meldnietindezeversie(wat); }

void grafiekplaatjeuitvoer(QWidget* venster, const QImage& plaatje, bool naarword)
{
    const tgrafiekhaken& h = grafiekhaken();
    if (naarword && h.plaatjenaarword)
        h.plaatjenaarword(plaatje);
    else if (!naarword && h.plaatjeuitvoer)
        h.plaatjeuitvoer(venster, plaatje);
    else
        grafieknietbeschikbaar(naarword ? "Word" : "Uitvoer");
}
