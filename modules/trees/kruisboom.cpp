/*
 * Builds a tree of names and counts from a cross table, lays it out and draws it as boxes joined
 * by lines. legboomuit writes x and y into the nodes and tekentak only reads them, so the layout
 * has to come first; tekenkansboom does both in that order. Each measures the canvas font through
 * boom_maten, so a font changed between the two would make boxes and places disagree. tboomtabel
 * keeps its tree between drawings and supplies the names, counts and widths.
 */
#include "modules/trees/kruisboom.h"

#include <algorithm>

#include "core/numbertext.h"
#include "core/tekenhulp.h"
#include "modules/trees/kruistabeldoc.h"

namespace {

constexpr int boom_hoek = 20;  // corner ellipse of a node's box

struct boom_plaatser {
    int stap = 0;  // from one end node to the next
    int x = 0;     // of the next end node
    int L = 0;
};

// End nodes left to right at their level's height; a parent is centred
// over its children.
void boom_plaats(tmybranch& tak, int niveau, boom_plaatser& p)
{
    tak.y = 2 * niveau * p.L;
    if (tak.kinderen.empty()) {
        tak.x = p.x;
        p.x += p.stap;
        return;
    }
    ext som = 0;
    // The children go first because the parent needs their x. It gets the mean of them all, not
    // the middle of the outer two: children at 100, 200 and 600 put it at 300, not 350.
    for (auto& kind : tak.kinderen) {
        boom_plaats(*kind, niveau + 1, p);
        som += kind->x;
    }
    tak.x = begrensint(som / static_cast<ext>(tak.kinderen.size()));
}

void boom_gecentreerd(TCanvas& canvas, int x, int y, const std::string& tekst)
{
    canvas.TextOut(x - canvas.TextWidth(tekst) / 2, y, tekst);
}

tboommaten boom_maten(TCanvas& canvas)
{
    tboommaten m;
    m.ww = canvas.TextWidth("ww");
    m.H = canvas.TextHeight("H");
    m.L = (7 * m.H) / 2;
    return m;
}

} // namespace

// The reference stays valid when more children are added, since a growing vector moves the
// pointers and not the nodes.
tmybranch& tmybranch::voegkindtoe()
{
    kinderen.push_back(std::make_unique<tmybranch>());
    return *kinderen.back();
}

int32_t tmybranch::aantaleindknopen() const
{
    if (kinderen.empty())
        return 1;
    int32_t n = 0;
    for (const auto& k : kinderen)
        n += k->aantaleindknopen();
    return n;
}

std::string overgangstekst(const tmybranch& ouder, const tmybranch& kind)
{
    return ouder.waarde > 0 ? " " + vastetekst(2, kind.waarde / ouder.waarde * 100) + " %" : std::string();
}

std::string resultaattekst(const tmybranch& eindknoop, ext wortelwaarde)
{
    return wortelwaarde > 0 ? vastetekst(2, eindknoop.waarde / wortelwaarde * 100) + " %" : std::string("...");
}

QSize legboomuit(tmybranch& wortel, TCanvas& canvas, const tboomopmaak& opmaak, int containerbreedte,
                 int containerhoogte, tboommaten* uitmaten)
{
    tboommaten m = boom_maten(canvas);
    const int beschikbaar = containerbreedte - 20;
    const int w = opmaak.eindbreedte;
    const int N = std::max(1, wortel.aantaleindknopen());
    // Spare room is shared out, up to five times ww per end node; without any the gap is 0 and the
    // picture may outgrow the container. With containerbreedte 620, w 90, ww 10 and N 4 the gap is
    // (600 - 400) / 4 = 50 and stap 150, so the end nodes stand at 75, 225, 375 and 525.
    m.tussenruimte = std::clamp((beschikbaar - (w + m.ww) * N) / N, 0, 5 * m.ww);
    const int breedte = std::max((w + m.ww) * N, beschikbaar);
    const int hoogte = std::max(containerhoogte, opmaak.minimumniveaus * m.L);

    boom_plaatser p;
    p.L = m.L;
    p.stap = w + m.ww + m.tussenruimte;
    const int midden = breedte / 2;
    p.x = midden - ((N - 1) * p.stap) / 2;
    boom_plaats(wortel, 0, p);
    // Must follow boom_plaats, which sets the root as well. The root stays in the middle even when
    // uneven subtrees pull the mean aside, and stands one H down instead of against the top edge.
    wortel.x = midden;
    wortel.y = m.H;
    if (uitmaten)
        *uitmaten = m;
    return QSize(std::max(1, breedte), std::max(1, hoogte));
}

std::pair<int, int> overgangsplaats(const tmybranch& ouder, const tmybranch& kind, int breedte, int niveau, int L)
{
    // The root's smaller offset makes up for its being moved down by H. With H 10 and L 35 its
    // text starts at 10 + 43 = 53, and at a deeper level 52 below the parent's top, so about
    // equally high between the levels.
    return {(3 * kind.x + ouder.x - 2 * breedte) / 4, ouder.y + (niveau == 0 ? (5 * L) / 4 : (3 * L) / 2)};
}

void tekentak(const tmybranch& tak, TCanvas& canvas, const tboomopmaak& opmaak, int niveau, ext wortelwaarde)
{
    const tboommaten m = boom_maten(canvas);
    // Levels past the end of the list use its last width: with three widths, level 5 takes index
    // 2.
    const int naam = opmaak.naambreedte.empty()
                         ? 0
                         : opmaak.naambreedte[std::min<size_t>(niveau, opmaak.naambreedte.size() - 1)];
    const int bw = naam + 2 * m.ww;
    canvas.Pen = TPen{};
    canvas.Brush = {clGray, bsSolid};
    canvas.RoundRect(tak.x - bw / 2, tak.y, tak.x + bw / 2, tak.y + m.L, boom_hoek, boom_hoek);
    canvas.Brush = {clWhite, bsSolid};
    boom_gecentreerd(canvas, tak.x, tak.y + m.H / 2, "  " + tak.naam + "  ");
    boom_gecentreerd(canvas, tak.x, tak.y + 2 * m.H, "  " + getalnaartekst(-1, tak.waarde) + "  ");

    if (tak.kinderen.empty()) {
        if (opmaak.resultaatpercentages) {
            const std::string t = resultaattekst(tak, wortelwaarde);
            // The canvas is shared with the nodes drawn later, so the colour has to be put back.
            const TColor kleur = canvas.Font.Color;
            canvas.Font.Color = opmaak.resultaatkleur;
            boom_gecentreerd(canvas, tak.x, tak.y + 4 * m.H, t);
            canvas.Font.Color = kleur;
        }
        return;
    }
    for (const auto& kind : tak.kinderen) {
        canvas.Pen = TPen{};
        canvas.MoveTo(tak.x, tak.y + m.L);
        canvas.LineTo(kind->x, kind->y);
        tekentak(*kind, canvas, opmaak, niveau + 1, wortelwaarde);
        // Written after the line and the child's subtree, so that the text lies over the line
        // instead of being crossed by it.
        const std::string t = opmaak.overgangspercentages ? overgangstekst(tak, *kind) : std::string();
        if (!t.empty()) {
            canvas.Brush = {clWhite, bsSolid};
            const auto [links, boven] = overgangsplaats(tak, *kind, canvas.TextWidth(t), niveau, m.L);
            canvas.TextOut(links, boven, t);
        }
    }
}

void tekenkansboom(tmybranch& wortel, TBitmap& bitmap, const tboomopmaak& opmaak, int containerbreedte,
                   int containerhoogte)
{
    const QSize maat = legboomuit(wortel, bitmap.Canvas(), opmaak, containerbreedte, containerhoogte);
    wisbitmap(maat.width(), maat.height(), bitmap);
    tekentak(wortel, bitmap.Canvas(), opmaak, 0, wortel.waarde);
}

void tboomtabel::maakboom(const tvulmat& tabel)
{
    wortel = std::make_unique<tmybranch>();
    const int32_t eerste = orientatie == 0 ? tabel.C : tabel.R;
    const int32_t tweede = orientatie == 0 ? tabel.R : tabel.C;
    for (int32_t k = 0; k < eerste; ++k) {
        tmybranch& tak = wortel->voegkindtoe();
        for (int32_t m = 0; m < tweede; ++m)
            tak.voegkindtoe();
    }
    vulboom(tabel);
}

// Child k stands for category k + 1, as the table's names and counts are read from index 1. Row R
// + 1 and column C + 1 hold the totals and must exist. The shape is not adapted to the table: a
// name past the end of its list becomes empty, a count past the end of the array 0.
void tboomtabel::vulboom(const tvulmat& tabel)
{
    if (!wortel)
        return;
    const auto& a = tabel.aantallen;
    wortel->naam = "Totaal";
    wortel->waarde = a[tabel.R + 1][tabel.C + 1];
    for (size_t k = 0; k < wortel->kinderen.size(); ++k) {
        tmybranch& tak = *wortel->kinderen[k];
        const size_t i = k + 1;
        if (orientatie == 0) {
            tak.naam = i < tabel.kolomnamen.size() ? tabel.kolomnamen[i] : std::string();
            tak.waarde = i < a[tabel.R + 1].size() ? a[tabel.R + 1][i] : 0;
        } else {
            tak.naam = i < tabel.rijnamen.size() ? tabel.rijnamen[i] : std::string();
            tak.waarde = i < a.size() ? a[i][tabel.C + 1] : 0;
        }
        for (size_t n = 0; n < tak.kinderen.size(); ++n) {
            tmybranch& kind = *tak.kinderen[n];
            const size_t m = n + 1;
            const size_t rij = orientatie == 0 ? m : i, kolom = orientatie == 0 ? i : m;
            kind.naam = orientatie == 0 ? (m < tabel.rijnamen.size() ? tabel.rijnamen[m] : std::string())
                                        : (m < tabel.kolomnamen.size() ? tabel.kolomnamen[m] : std::string());
            kind.waarde = rij < a.size() && kolom < a[rij].size() ? a[rij][kolom] : 0;
        }
    }
}

int tboomtabel::labelbreedte(TCanvas& canvas, const tvulmat& tabel) const
{
    // Equals the box width tekentak gives an end node. legboomuit adds one more ww per place,
    // which keeps neighbouring boxes apart.
    const int naam = orientatie == 1 ? tabel.breedstekolomnaam(canvas) : tabel.breedsterijnaam(canvas);
    return naam + 2 * canvas.TextWidth("ww");
}

tboomopmaak tboomtabel::opmaak(TCanvas& canvas, const tvulmat& tabel) const
{
    const int rij = tabel.breedsterijnaam(canvas), kolom = tabel.breedstekolomnaam(canvas);
    tboomopmaak o;
    o.naambreedte = {canvas.TextWidth("Totaal"), orientatie == 1 ? rij : kolom, orientatie == 1 ? kolom : rij};
    o.eindbreedte = labelbreedte(canvas, tabel);
    o.minimumniveaus = 7;
    o.overgangspercentages = overgangspercentages;
    o.resultaatpercentages = resultaatpercentages;
    o.resultaatkleur = clBlue;
    return o;
}

void tboomtabel::teken(TBitmap& bitmap, const tvulmat& tabel, int containerbreedte, int containerhoogte)
{
    // Only a missing tree is made here; an existing one is drawn as it stands. Changed counts
    // therefore need vulboom first, and a changed orientation or number of categories maakboom.
    if (!wortel)
        maakboom(tabel);
    tekenkansboom(*wortel, bitmap, opmaak(bitmap.Canvas(), tabel), containerbreedte, containerhoogte);
}
