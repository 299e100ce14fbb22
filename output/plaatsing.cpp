/*
 * Places a picture on a scaled view of the printed page and lets the user move or resize it with
 * the mouse. opmaak fits the page into the window and calls pasin, which keeps the picture within
 * the page and derives the screen rectangles. A drag runs from raaktest through sleep to laatlos,
 * which turns the last frame back into stored units and calls pasin again. The stored place is in
 * units independent of the screen, and printrect turns it into printer dots.
 */
#include "output/plaatsing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rounding to the nearest integer, halves to even.
int afgerond(double x) { return int(std::nearbyint(x)); }

// Dots per placement unit: 2.514, not 2.54, as the stored placements expect.
int puntenperunit(int dpi) { return int(dpi / 2.514); }

} // namespace

bool tbeeldplaatsing::isplaatsbaar(const TRect& bron) { return bron.Right > bron.Left && bron.Bottom > bron.Top; }

// Call this again when the window or printer changes. pasin, at the end, needs bronrect,
// greepmaat, rekfactor and the stored place to be set already.
void tbeeldplaatsing::opmaak(int vormbreedte, int clienthoogte, int panelhoogte, const tprinterpagina& printer)
{
    werkrect = bronrect;
    printerpuntenx = std::max(1, puntenperunit(printer.dpix));
    printerpunteny = std::max(1, puntenperunit(printer.dpiy));
    const double pb = std::max(1, printer.breedte), ph = std::max(1, printer.hoogte);
    paginaverhouding = (pb / printerpuntenx) / (ph / printerpunteny);
    int h = std::max(1, clienthoogte - panelhoogte - 10);
    int w = std::max(1, vormbreedte - 20);
    // The page takes the largest size with its own proportions: for 580 by 400 pixels and a ratio
    // of 0.7, 580 is more than 280, so the page becomes 280 by 400.
    if (w > h * paginaverhouding)
        w = std::max(1, afgerond(h * paginaverhouding));
    else
        h = std::max(1, afgerond(w / paginaverhouding));
    // Screen pixels for each printer dot, per axis.
    schaalx = w / pb;
    schaaly = h / ph;
    paginarect.Left = (vormbreedte - w) / 2;
    paginarect.Right = paginarect.Left + w;
    paginarect.Top = 5;
    paginarect.Bottom = 5 + h;
    pasin();
}

// Width leads and height follows from the proportions; hoogte is a result here, not an input. The
// limited values are stored back, so a picture that had to shrink stays smaller.
void tbeeldplaatsing::pasin()
{
    const int H = greepmaat;
    const double wp = paginarect.Width() - 2 * H, vp = paginarect.Height() - 2 * H;
    const double bw = bronrect.Right - bronrect.Left, bh = bronrect.Bottom - bronrect.Top;
    const double beeldverhouding = (bw > 0 && bh > 0 ? bw / bh : 1.0) * rekfactor;
    double x = schaalx * links * printerpuntenx;
    double pw = schaalx * breedte * printerpuntenx;
    double y = schaaly * boven * printerpunteny;
    if (pw > wp)
        pw = wp;
    double ph = pw / beeldverhouding;
    // Too high means scaling both sides down: with 200 by 100 available and a ratio of 1.6, a
    // width of 200 needs a height of 125, so it becomes 160 by 100.
    if (ph > vp) {
        pw = pw * vp / ph;
        ph = vp;
    }
    // At the right and bottom a grip's width stays free for the frame; at the left and top the
    // picture itself may touch the page edge.
    if (x + pw > wp + H)
        x = wp - pw + H;
    if (x < 0)
        x = 0;
    if (y + ph > vp + H)
        y = vp - ph + H;
    if (y < 0)
        y = 0;
    if (schaalx > 0 && schaaly > 0) {
        links = x / (printerpuntenx * schaalx);
        boven = y / (printerpunteny * schaaly);
        breedte = pw / (printerpuntenx * schaalx);
        hoogte = ph / (printerpunteny * schaaly);
    }
    beeldrect.Left = paginarect.Left + afgerond(x);
    beeldrect.Right = beeldrect.Left + afgerond(pw);
    beeldrect.Top = paginarect.Top + afgerond(y);
    beeldrect.Bottom = beeldrect.Top + afgerond(ph);
    kaderrect = {beeldrect.Left - H, beeldrect.Top - H, beeldrect.Right + H, beeldrect.Bottom + H};
    // Half a grip before the true middle: a frame from 100 to 200 with a grip of 10 gives 145.
    cx = (kaderrect.Right + kaderrect.Left - H) / 2;
    cy = (kaderrect.Top + kaderrect.Bottom - H) / 2;
}

tsleepmodus tbeeldplaatsing::bepaal(int x, int y) const
{
    const int H = greepmaat;
    auto bij = [H](int a, int b) { return std::abs(a - b) < H; };
    const TRect& k = kaderrect;
    // The grips of the left edge, the right edge and the middle, each at the
    // top, the bottom and the middle; the first edge near enough decides.
    static constexpr tsleepmodus grepen[3][3] = {{sleeplinksboven, sleeplinksonder, sleeplinks},
                                                 {sleeprechtsboven, sleeprechtsonder, sleeprechts},
                                                 {sleepboven, sleeponder, sleepgeen}};
    const int kolommen[3] = {k.Left, k.Right, cx};
    const int rijen[3] = {k.Top, k.Bottom, cy};
    const int lijnen = zijgrepen ? 3 : 2;  // the middle ones only with the side grips
    for (int c = 0; c < lijnen; ++c) {
        // Near means less than H away on either side. Once a column matches, later ones are not
        // tried, even if no row fits.
        if (!bij(x, kolommen[c]))
            continue;
        for (int r = 0; r < lijnen; ++r)
            if (bij(y, rijen[r]))
                return grepen[c][r];
        return sleepgeen;
    }
    return sleepgeen;
}

tsleepmodus tbeeldplaatsing::handelop(int x, int y) const { return bepaal(x, y); }

// Starts a drag, unlike handelop, which just looks. Grips go before the picture, and a miss sets
// sleepmodus to sleepgeen.
tsleepmodus tbeeldplaatsing::raaktest(int x, int y)
{
    tsleepmodus m = bepaal(x, y);
    if (m == sleepgeen && beeldrect.Left < x && x < beeldrect.Right && beeldrect.Top < y && y < beeldrect.Bottom) {
        m = sleepverplaats;
        grijpx_ = x;
        grijpy_ = y;
    }
    sleepmodus = m;
    if (m == sleepgeen)
        return m;
    // Forgets the previous drag, as laatlos works from this rectangle.
    vorigrect = {};
    const TRect& b = beeldrect;
    const double dx = b.Right - b.Left, dy = b.Bottom - b.Top;
    // The diagonal as y = helling * x + asafsnede, through the dragged corner and its opposite.
    // For a picture from (0,0) to (200,100) this one has slope 0.5 and intercept 0, the other -0.5
    // and 100.
    if (m == sleeplinksboven || m == sleeprechtsonder) {
        helling_ = dx != 0 ? dy / dx : 0;
        asafsnede_ = b.Bottom - helling_ * b.Right;
    } else if (m == sleeprechtsboven || m == sleeplinksonder) {
        helling_ = dx != 0 ? -dy / dx : 0;
        asafsnede_ = b.Top - helling_ * b.Right;
    }
    return m;
}

bool tbeeldplaatsing::sleep(int x, int y)
{
    if (sleepmodus == sleepgeen)
        return false;
    const int H = greepmaat;
    const TRect& p = paginarect;
    const TRect& k = kaderrect;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
    // not allow.
    x = std::clamp(x, p.Left + 1, std::max(p.Left + 1, p.Right - 1));
    y = std::clamp(y, p.Top + 1, std::max(p.Top + 1, p.Bottom - 1));
    int hx = x, hy = y; // the corner the handle drags, on the diagonal
    const bool hoek = sleepmodus == sleeplinksboven || sleepmodus == sleeprechtsboven ||
                      sleepmodus == sleeplinksonder || sleepmodus == sleeprechtsonder;
    if (hoek) {
        // From the handle to the picture's corner, H inward on both axes.
        const int sx = (sleepmodus == sleeplinksboven || sleepmodus == sleeplinksonder) ? H : -H;
        const int sy = (sleepmodus == sleeplinksboven || sleepmodus == sleeprechtsboven) ? H : -H;
        const int px = x + sx, py = y + sy;
        // The pointer is seldom on the diagonal, so one axis is followed and the other computed,
        // whichever gives the larger picture. Top left with slope 0.5 and intercept 0: pointer
        // (40,30) gives e = -10, so x leads and the corner becomes (40,20).
        const double e = helling_ * px + asafsnede_ - py;
        const bool bovenhoek = sleepmodus == sleeplinksboven || sleepmodus == sleeprechtsboven;
        const bool opx = bovenhoek ? e < 0 : e > 0;
        if (opx || helling_ == 0) {
            hx = px;
            hy = afgerond(helling_ * px + asafsnede_);
        } else {
            hy = py;
            hx = afgerond((py - asafsnede_) / helling_);
        }
        hx -= sx;
        hy -= sy;
        if (hx < p.Left || hx > p.Right || hy < p.Top || hy > p.Bottom)
            return false;
    }
    // Each step starts from the frame as it was at the start of the drag, so steps do not add up.
    // A resize that would leave 4 * H or less falls back to that frame.
    nieuwrect = k;
    switch (sleepmodus) {
    case sleepverplaats: {
        int dx = x - grijpx_, dy = y - grijpy_;
        if (k.Left + dx < p.Left)
            dx = p.Left - k.Left;
        if (k.Right + dx > p.Right)
            dx = p.Right - k.Right;
        if (k.Top + dy < p.Top)
            dy = p.Top - k.Top;
        if (k.Bottom + dy > p.Bottom)
            dy = p.Bottom - k.Bottom;
        nieuwrect = {k.Left + dx, k.Top + dy, k.Right + dx, k.Bottom + dy};
        break;
    }
    case sleeplinksboven:
        if (hx < k.Right - 4 * H && hy < k.Bottom - 4 * H) {
            nieuwrect.Left = hx;
            nieuwrect.Top = hy;
        }
        break;
    case sleeprechtsboven:
        if (hx > k.Left + 4 * H && hy < k.Bottom - 4 * H) {
            nieuwrect.Right = hx;
            nieuwrect.Top = hy;
        }
        break;
    case sleeplinksonder:
        if (hx < k.Right - 4 * H && hy > k.Top + 4 * H) {
            nieuwrect.Left = hx;
            nieuwrect.Bottom = hy;
        }
        break;
    case sleeprechtsonder:
        if (hx > k.Left + 4 * H && hy > k.Top + 4 * H) {
            nieuwrect.Right = hx;
            nieuwrect.Bottom = hy;
        }
        break;
    case sleepboven:
        if (y < k.Bottom - 4 * H)
            nieuwrect.Top = y;
        break;
    case sleeplinks:
        if (x < k.Right - 4 * H)
            nieuwrect.Left = x;
        break;
    case sleeprechts:
        if (x > k.Left + 4 * H)
            nieuwrect.Right = x;
        break;
    case sleeponder:
        if (y > k.Top + 4 * H)
            nieuwrect.Bottom = y;
        break;
    default: break;
    }
    vorigrect = nieuwrect;
    return true;
}

void tbeeldplaatsing::laatlos()
{
    const tsleepmodus m = sleepmodus;
    sleepmodus = sleepgeen;
    if (m == sleepgeen || isgeenrect(vorigrect) || schaalx <= 0 || schaaly <= 0)
        return;
    const int H = greepmaat;
    const TRect r = vorigrect;
    const TRect& k = kaderrect;
    // A side grip changes the proportions: from 100 to 150 wide multiplies rekfactor by 1.5, from
    // 100 to 50 high by 2. Corners leave it alone. This must come before pasin, which replaces
    // kaderrect.
    if ((m == sleeplinks || m == sleeprechts) && k.Width() - 2 * H > 0)
        rekfactor *= double(r.Width() - 2 * H) / (k.Width() - 2 * H);
    else if ((m == sleepboven || m == sleeponder) && r.Height() - 2 * H > 0)
        rekfactor *= double(k.Height() - 2 * H) / (r.Height() - 2 * H);
    links = (r.Left + H - paginarect.Left) / (printerpuntenx * schaalx);
    boven = (r.Top + H - paginarect.Top) / (printerpunteny * schaaly);
    breedte = (r.Width() - 2 * H) / (printerpuntenx * schaalx);
    pasin();
    vorigrect = {};
}

TRect tbeeldplaatsing::printrect() const
{
    // Both edges are rounded from their own sum, not from a rounded width: at 119 dots, links 1.5
    // and breedte 4 give 178 and 654.
    return {afgerond(printerpuntenx * links), afgerond(printerpunteny * boven),
            afgerond(printerpuntenx * (links + breedte)), afgerond(printerpunteny * (boven + hoogte))};
}
