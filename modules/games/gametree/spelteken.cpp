// Drawing of a game tree on any canvas (screen bitmap, picture, printer):
// nodes in their players' colours, information sets as dotted lines,
// branches with the marks of a shown profile or of backward induction,
// labels, probabilities and payoffs.
#include <cmath>

#include "modules/games/gametree/spelboom.h"

namespace {

// Draws a game tree from positions already stored in its nodes. teken prepares the canvas and
// starts st_tekenaar at the root; knoop then works through the children, drawing each subtree and
// the branch to it, and adds the node's own shape after them. The flags nashgetoond and opgelost
// and the counter stap decide which branches turn silver and which payoffs appear. Pen, brush and
// font are shared by the whole recursion, so a step has to set what it needs.
int32_t st_rond(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

struct st_tekenaar {
    tgamesboom& b;
    TCanvas& c;
    int32_t ox, oy, dikte;

    TColor kleur(const tspeler* s) const { return s ? static_cast<TColor>(s->kleur) : clBlack; }

    void rechtsuit(const TRect& r, const std::string& t)
    {
        c.TextOut(r.Right + ox - 5 - c.TextWidth(t), r.Top + oy + 1, t);
    }

    void lijn(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        c.MoveTo(x1 + ox, y1 + oy);
        c.LineTo(x2 + ox, y2 + oy);
    }

    // terugwaarts numbers the subgames breadth-first from 1 and starts stap at their count. With
    // stap 2, subgames 3 and up are revealed, 2 is the current one and 1 is still hidden.
    bool onthuld(const tgamestak& n) const { return b.stap < n.deelspelnr; }
    bool huidig(const tgamestak& n) const { return b.stap == n.deelspelnr; }

    void betalingen(const tgamestak& n)
    {
        for (size_t k = 1; k < n.uitbetaling.size() && k < n.uitbetalingrects.size(); ++k) {
            c.Font.Color = kleur(k < b.spelers.size() ? b.spelers[k].get() : nullptr);
            rechtsuit(n.uitbetalingrects[k], n.uitbetaling[k].tekst);
        }
    }

    void tak(const tgamestak& n, const tgamestak& k, size_t i)
    {
        const TColor eigen = kleur(n.speler);
        TColor pen = eigen;
        const bool beslissing = !n.ischance() && n.kinderen.size() > 1;
        if (beslissing && b.nashgetoond && static_cast<int32_t>(i) != n.keuze)
            pen = clSilver;
        // After backward induction the chosen branch also stays silver until its subgame is
        // revealed.
        if (beslissing && b.opgelost && (static_cast<int32_t>(i) != n.keuze || !onthuld(n)))
            pen = clSilver;
        c.Pen.Style = psSolid;
        c.Pen.Color = pen;
        c.Pen.Width = dikte * (k.markeer ? 3 : 1);
        // The branch slants over the first tenth and runs level after that: from 100 to 200 the
        // bend is at 110.
        const int32_t knik = st_rond(0.9 * n.xrechts + 0.1 * k.x);
        lijn(n.xrechts, n.y, knik, k.y);
        // A tie already shows in the current subgame, while the choice made there is still silver.
        const bool gelijkspel = b.opgelost && beslissing && k.optimaal && n.gelijk && (onthuld(n) || huidig(n));
        if (!gelijkspel) {
            lijn(knik, k.y, k.x, k.y);
        } else {
            // Dashes alternating silver and the player's colour: a tie.
            const int32_t stuk = std::max(1, b.wwbreedte / 2);
            bool zilver = true;
            // The last dash is cut off at k.x: from 110 to 135 with stuk 10 the dashes are 10, 10
            // and 5 wide.
            for (int32_t x = knik; x < k.x; x += stuk, zilver = !zilver) {
                c.Pen.Color = zilver ? clSilver : eigen;
                lijn(x, k.y, std::min(k.x, x + stuk), k.y);
            }
            c.Font.Color = eigen;
            const std::string merk = "???  ";
            c.TextOut(k.x + ox - c.TextWidth(merk), k.y - 2 * b.maat + oy, merk);
        }
        // A marked branch was drawn three times as wide; later outlines need the base width.
        c.Pen.Width = dikte;
        // Labels of the branch.
        c.Font.Color = eigen;
        c.Brush.Style = bsClear;
        c.TextOut(k.naamrect.Left + 2 + ox, k.naamrect.Top + 1 + oy, k.naam);
        if (n.ischance()) {
            // The flag comes from the chance node, so all its probabilities turn red together.
            c.Font.Color = n.kans.geldig ? clBlack : clRed;
            c.TextOut(k.kansrect.Left + ox, k.kansrect.Top + oy, k.kans.tekst);
        }
        if (k.mixed) {
            c.Font.Color = k.mixedgeldig ? clBlack : clRed;
            for (size_t j = 0; j < k.mixedkansen.size() && j < k.mixedrects.size(); ++j)
                rechtsuit(k.mixedrects[j], k.mixedkansen[j].tekst);
        }
    }

    void knoop(const tgamestak& n)
    {
        c.Brush.Style = bsSolid;
        // The recursion ends here, also for a node with children but no player.
        if (n.kinderen.empty() || !n.speler) {
            c.Pen.Color = clBlack;
            c.Brush.Color = clBlack;
            const TRect& r = n.knooprect;
            c.Ellipse(r.Left + ox, r.Top + oy, r.Right + ox, r.Bottom + oy);
            c.Brush.Style = bsClear;
            if (!n.uitbetaling.empty()) {
                betalingen(n);
            } else {
                c.Font.Color = clSilver;
                c.Font.Style = fsItalic;
                c.TextOut(n.spelerrect.Left + ox, n.spelerrect.Top + oy, " (u) ");
                // The font is shared, so the italics must end here or following labels would
                // inherit them.
                c.Font.Style = fsBold;
            }
        } else {
            const TColor k = kleur(n.speler);
            for (size_t i = 0; i < n.kinderen.size(); ++i) {
                knoop(*n.kinderen[i]);
                tak(n, *n.kinderen[i], i);
            }
            c.Pen.Style = psSolid;
            c.Pen.Color = k;
            c.Brush.Style = bsSolid;
            // In a solved tree a white fill tells nodes inside a larger subgame from subgame
            // roots.
            c.Brush.Color = b.opgelost && !n.deelspel ? clWhite : k;
            const TRect r{n.knooprect.Left + ox, n.knooprect.Top + oy, n.knooprect.Right + ox, n.knooprect.Bottom + oy};
            if (n.ischance())
                c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
            else
                c.Rectangle(r);
            if (b.nashgetoond && b.toonevenwichten && n.deelspel && !n.evenwicht) {
                c.MoveTo(r.Left, r.Top);
                c.LineTo(r.Right, r.Bottom);
                c.MoveTo(r.Right, r.Top);
                c.LineTo(r.Left, r.Bottom);
            }
            c.Brush.Style = bsClear;
            c.Font.Color = k;
            // Sets are numbered from 0 in the tree and from 1 on the canvas: player 2 at set 0
            // reads 2:1.
            const std::string label = n.infoset >= 0 ? std::to_string(n.speler->nummer) + ":" + std::to_string(n.infoset + 1)
                                                     : std::to_string(n.speler->nummer);
            c.TextOut(r.Right - c.TextWidth(label), r.Bottom + 1, label);
            c.Pen.Style = psDot;
            c.Pen.Width = 1;
            for (const tgamestak* l : n.links) {
                lijn(n.x, n.y, l->x, l->y);
                lijn(n.xrechts, n.y, l->xrechts, l->y);
            }
            c.Pen.Style = psSolid;
            c.Pen.Width = dikte;
            if (b.opgelost && onthuld(n)) {
                betalingen(n);
            } else if (b.opgelost && huidig(n) && n.uitbetalingrects.size() > 1) {
                // The payoffs of the current subgame are withheld: one placeholder in the colour
                // of chance takes their place.
                c.Font.Color = kleur(b.spelers[0].get());
                rechtsuit(n.uitbetalingrects[1], "???");
            } else if (b.nashgetoond) {
                betalingen(n);
            }
        }
    }
};

} // namespace

void tgamesboom::teken(TCanvas& c, int32_t dx, int32_t dy, int32_t breedte, int32_t hoogte, int32_t lijndikte)
{
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, breedte, hoogte});
    // The measuring font, so a font chosen in the editor draws as it was measured.
    if (&c != &doek())
        c.Font = doek().Font;
    // Measured on the target canvas before drawing, since tak derives its dash length from it.
    wwbreedte = c.TextWidth("WW");
    c.Pen.Width = std::max(1, lijndikte);
    st_tekenaar t{*this, c, dx, dy, std::max(1, lijndikte)};
    t.knoop(*wortel);
}
