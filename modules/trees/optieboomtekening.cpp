// Layout and drawing of the option tree: a column per level, every node a
// block of up to five right-aligned texts, lines from each node to its two
// children.
#include <algorithm>

#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "modules/trees/optieboom.h"

// The order of the texts must match tekstkleuren and the kleur array in teken. An end node has no
// portfolio but still adds an empty string, so there are as many texts as flags that are on, and
// teken can find a text by counting flags.
std::vector<std::string> toption::knoopteksten(int32_t i) const
{
    const tknot& k = knoop[size_t(i)];
    std::vector<std::string> t;
    if (toonS)
        t.push_back(vastetekst(2, k.S));
    if (toonScontant)
        t.push_back(vastetekst(2, k.Scontant));
    if (toonV)
        t.push_back(vastetekst(2, k.V));
    if (toonVcontant)
        t.push_back(vastetekst(2, k.Vcontant));
    if (toonportefeuille)
        t.push_back(k.iseindknoop() ? std::string() : "(S: " + vastetekst(2, k.delta) + ",B: " + vastetekst(2, k.B) + ")");
    return t;
}

void toption::schikboom(int32_t hpos, int32_t vpos, TCanvas& canvas)
{
    if (knoop.empty())
        return;
    const int32_t h = canvas.TextHeight("H") / 2;
    const int32_t t = toonS + toonScontant + toonV + toonVcontant + toonportefeuille;
    tekstregels = t;
    const int32_t n = bouwlagen;
    const int64_t bladen = recombinerend ? int64_t(n) + 1 : int64_t{1} << (n + 1);
    // Heights are counted in h, half a text line. With one text, h = 8 and 3 recombining layers,
    // minimum is 5 * 4 * 8 + 16 = 176 and voorkeur 8 * 4 * 8 + 16 = 272. A view of 400 centres a
    // tree of 272, a view of 200 is filled by the tree, and a view of 150 gets a tree of 176 that
    // has to scroll.
    const int64_t minimum = (t <= 2 ? 5 : 2 * t + 1) * bladen * h + 2 * t * h;
    const int64_t voorkeur = (t <= 3 ? 8 : 2 * t + 2) * bladen * h + 2 * t * h;
    if (minimum <= vensterhoogte) {
        totalehoogte = vensterhoogte;
        if (voorkeur <= vensterhoogte) {
            boomhoogte = int32_t(voorkeur);
            bovenmarge = std::max((vensterhoogte - boomhoogte) / 2, t * h);
        } else {
            boomhoogte = vensterhoogte;
            bovenmarge = t * h;
        }
    } else {
        boomhoogte = int32_t(minimum);
        totalehoogte = boomhoogte + 100;
        bovenmarge = t * h;
    }
    tekstbreedte = canvas.TextWidth(toonportefeuille ? "WWWWWWW" : "WWWW");
    kolomeenheid = tekstbreedte + 2 * h;
    const int32_t kolommen = n + 1;
    // With 4 columns of 40 and a view 250 wide, the narrow gap of 16 fits (224) but the wide one
    // of 25 does not (260), so the columns share what is left: (250 - 160) / 4 = 22.
    const int64_t minbreedte = int64_t(vensterbreedte / 15 + kolomeenheid) * kolommen;
    const int64_t voorkeurbreedte = int64_t(vensterbreedte / 10 + kolomeenheid) * kolommen;
    if (minbreedte <= vensterbreedte) {
        totalebreedte = vensterbreedte;
        if (voorkeurbreedte > vensterbreedte) {
            linkermarge = 0;
            kolomafstand = (vensterbreedte - kolommen * kolomeenheid) / kolommen;
        } else {
            kolomafstand = vensterbreedte / 10;
            linkermarge = int32_t((vensterbreedte - voorkeurbreedte) / 2);
        }
    } else {
        linkermarge = 0;
        kolomafstand = vensterbreedte / 15;
        totalebreedte = int32_t(minbreedte);
    }
    tknot& w = knoop[0];
    // The scroll position is subtracted here, so teken can draw in view coordinates, but the
    // layout has to run again after a scroll.
    w.bandboven = bovenmarge - vpos;
    w.bandonder = bovenmarge + boomhoogte - vpos;
    w.x = linkermarge - hpos;
    for (size_t i = 0; i < knoop.size(); ++i) {
        tknot& k = knoop[i];
        k.y = (k.bandboven + k.bandonder) / 2;
        k.lijnbegin = k.x + kolomeenheid;
        if (k.iseindknoop())
            continue;
        tknot& o = knoop[size_t(k.op)];
        tknot& d = knoop[size_t(k.neer)];
        o.x = d.x = k.x + kolomeenheid + kolomafstand;
        if (!recombinerend) {
            // In a full tree each child takes half of its parent's band: 0 to 400 gives 0 to 200
            // and 200 to 400, centred at 100 and 300.
            o.bandboven = k.bandboven;
            o.bandonder = d.bandboven = k.y;
            d.bandonder = k.bandonder;
        }
    }
    // A shared node has two parents, so bands cannot be halved; column i is cut into i + 1 equal
    // bands, and the y set above is replaced. One band's lower edge uses the same formula as the
    // next one's upper edge, so rounding leaves no gaps.
    if (recombinerend)
        for (int32_t i = 0; i <= n; ++i)
            for (int32_t j = 0; j <= i; ++j) {
                tknot& k = knoop[size_t(i * (i + 1) / 2 + j)];
                k.bandboven = int32_t(bovenmarge + int64_t(j) * boomhoogte / (i + 1)) - vpos;
                k.bandonder = int32_t(bovenmarge + int64_t(j + 1) * boomhoogte / (i + 1)) - vpos;
                k.y = (k.bandboven + k.bandonder) / 2;
            }
}

void toption::teken(TCanvas& canvas) const
{
    canvas.Brush.Color = clWhite;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect(TRect{0, 0, vensterbreedte, vensterhoogte});
    canvas.Pen.Color = clBlack;
    canvas.Pen.Width = actiefprofiel ? std::max(1, actiefprofiel->selbol_lijndikte) : 1;
    canvas.Brush.Style = bsClear;
    const int32_t h = canvas.TextHeight("H") / 2;
    auto zichtbaar = [&](int32_t boven, int32_t onder, int32_t links, int32_t rechts) {
        return onder >= 0 && boven <= vensterhoogte && rechts >= 0 && links <= vensterbreedte;
    };
    for (size_t i = 0; i < knoop.size(); ++i) {
        const tknot& k = knoop[i];
        if (!k.iseindknoop()) {
            const tknot& o = knoop[size_t(k.op)];
            const tknot& d = knoop[size_t(k.neer)];
            // The lines are tested apart from the texts, because a node outside the view can still
            // have branches that cross it.
            if (zichtbaar(std::min(o.y, k.y), std::max(d.y, k.y), k.lijnbegin, o.x)) {
                canvas.MoveTo(k.lijnbegin, k.y);
                canvas.LineTo(o.x, o.y);
                canvas.MoveTo(k.lijnbegin, k.y);
                canvas.LineTo(d.x, d.y);
            }
        }
        if (!zichtbaar(k.y - (tekstregels + 1) * h, k.y + (tekstregels + 1) * h, k.x, k.x + tekstbreedte))
            continue;
        const std::vector<std::string> teksten = knoopteksten(int32_t(i));
        const bool kleur[5] = {toonS, toonScontant, toonV, toonVcontant, toonportefeuille};
        size_t r = 0;
        for (size_t soort = 0; soort < 5; ++soort) {
            if (!kleur[soort])
                continue;
            // soort picks the colour and r the text: with only S and V shown, V has soort 2 but r
            // 1.
            canvas.Font.Color = tekstkleuren[soort];
            const std::string& tekst = teksten[r];
            // Right-aligned within tekstbreedte. With three texts the tops lie at y - 4h, y - 2h
            // and y, which stays inside the band tested above.
            canvas.TextOut(k.x + tekstbreedte - canvas.TextWidth(tekst),
                           k.y + (2 * int32_t(r) - tekstregels - 1) * h, tekst);
            ++r;
        }
    }
}
