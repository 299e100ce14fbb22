#include "charts/grafiektitel.h"

#include "platform/fonts.h"

int meetgrafiektitel(TCanvas& canvas, const std::string& tekst)
{
    if (tekst.empty())
        return 0;
    const TFont bewaard = canvas.Font;
    canvas.Font = grootfont();
    const int hoogte = canvas.TextHeight(tekst);
    canvas.Font = bewaard;
    return hoogte;
}

void tekengrafiektitel(TCanvas& canvas, int breedte, const std::string& tekst, int& hoogte)
{
    hoogte = 0;
    if (tekst.empty())
        return;
    const TFont bewaard = canvas.Font;
    canvas.Font = grootfont();
    hoogte = canvas.TextHeight(tekst);
    canvas.TextOut((breedte - canvas.TextWidth(tekst)) / 2, 0, tekst);
    canvas.Font = bewaard;
}
