// Layout and painting of the start menu.
#include <QApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

#include "shell/menu/logo.h"
#include "shell/menu/menuform.h"
#include "shell/menu/menuplaatjes.h"
#include "core/profile/instelobject.h"

namespace {

const QColor paneelblauw(0xAB, 0xCC, 0xE2);
const QColor oranje(0xF1, 0x99, 0x14);
const QColor navy(0x00, 0x00, 0x80);
const QColor knopblauw(0x00, 0x00, 0xFF);

constexpr int hoekstraal = 42;      // corners of the panel outline
constexpr int tegelhoek = 5;        // radius of the tiles' and buttons' rounded corners
constexpr int basisplaatje = 32;    // hover pictures at a 1024 pixel wide window
constexpr int basisknopbeeld = 22;  // button pictures at a 1024 pixel wide window
constexpr int kleinstefont = 4;     // captions and titles shrink no further
constexpr int lijstregelhoogte = 14; // item height of the pop-up list

const char* const productregel = "Quibex +";
const char* const enquetenaam = "QXSurvey";
const char* const openingshint = "Klik om naar het hoofdmenu te gaan";

int rnd(double x) { return static_cast<int>(std::lrint(x)); }

// The notched hexagon of a row badge: per corner the points (a, r), (0, inkeping)
// and (-a, r), a lateral and r radial, the first corner pointing down.
QPolygon zeshoek(int x, int y, int r, int a, int inkeping)
{
    QPolygon v;
    for (int j = 0; j < 6; ++j) {
        const double th = (2 * j + 3) * M_PI / 6;
        const int zij[3] = {a, 0, -a}, straal[3] = {r, inkeping, r};
        for (int i = 0; i < 3; ++i)
            v << QPoint(x + rnd(zij[i] * std::sin(th) + straal[i] * std::cos(th)),
                        y + rnd(-zij[i] * std::cos(th) + straal[i] * std::sin(th)));
    }
    return v;
}

// Point sizes as the screen of 96 pixels per inch shows them.
QFont menufont(int punten, bool vet)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, (std::max(punten, 1) * 96 + 36) / 72));
    f.setBold(vet);
    return f;
}

int tekstbreedte(const QFont& f, const std::string& s)
{
    return QFontMetrics(f).horizontalAdvance(QString::fromStdString(s));
}

int teksthoogte(const QFont& f) { return QFontMetrics(f).height(); }

// Text with its top left at (x, y).
void schrijf(QPainter& p, int x, int y, const QString& s)
{
    p.drawText(x, y + p.fontMetrics().ascent(), s);
}

QRect alsqrect(const trechthoek& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

std::string webadres()
{
    std::string a = makerwebadres;
    for (const char* schema : {"https://", "http://"})
        if (a.rfind(schema, 0) == 0)
            a.erase(0, std::strlen(schema));
    return a;
}

// A closed outline through axis-parallel corners, each rounded with a quarter
// circle; the radius shrinks where a side is too short for it.
QPainterPath afgerondpad(const std::vector<QPointF>& hoeken, double straal)
{
    QPainterPath pad;
    const size_t n = hoeken.size();
    constexpr double kappa = 0.5522847498; // cubic approximation of a quarter circle
    for (size_t i = 0; i < n; ++i) {
        const QPointF vorige = hoeken[(i + n - 1) % n], hier = hoeken[i], volgende = hoeken[(i + 1) % n];
        const QPointF in = hier - vorige, uit = volgende - hier;
        const double lin = std::hypot(in.x(), in.y()), luit = std::hypot(uit.x(), uit.y());
        if (lin <= 0 || luit <= 0)
            continue;
        const double r = std::min({straal, lin / 2, luit / 2});
        const QPointF din = in / lin, duit = uit / luit;
        const QPointF a = hier - din * r, c = hier + duit * r;
        if (pad.elementCount() == 0)
            pad.moveTo(a);
        else
            pad.lineTo(a);
        pad.cubicTo(a + din * r * kappa, c - duit * r * kappa, c);
    }
    pad.closeSubpath();
    return pad;
}

} // namespace

int Tmenuform::plaatjezijde() const
{
    // The picture grows with the window but stays inside the badge's inner
    // hexagon, which clips its corners.
    return std::min(std::max(basisplaatje, rnd(basisplaatje * maat.s)), static_cast<int>(1.45 * maat.z));
}

namespace {

struct trijen {
    int h = 0;
    std::array<int, 6> y{}; // row centre lines, index 1 to 5
};

// The five rows at unit u in a client H high, b of it under the panel.
trijen rijmaten(int H, int b, int u, bool eenkolom)
{
    trijen r;
    int d = (H - b - 3 * u - 3 * u - 4 * u) / 5;
    r.h = u;
    if (d < 3) {
        r.h = u + d - 3;
        d = (H - b - 6 * u - 4 * r.h) / 5;
    }
    for (int k = 1; k <= 5; ++k)
        r.y[static_cast<size_t>(k)] = eenkolom ? ((4 * k + 1) * d + 4 * (k - 1) * r.h) / 3 + 3 * u + u / 2
                                               : k * d + 3 * u + (k - 1) * r.h + u / 2;
    if (r.y[1] + r.h + 20 > r.y[2])
        r.h -= 10;
    return r;
}

// Tiles at least half a unit high with room between the rows.
bool rijenhouden(const trijen& r, int u) { return r.h >= std::max(u / 2, 4) && r.y[2] - r.y[1] >= r.h + 2; }

} // namespace

void Tmenuform::prepareplot()
{
    legindeling();
    // Drawn at the next paint, so the picture is made once for the size the
    // window is finally shown at.
    achtergrondoud = true;
}

void Tmenuform::bouwachtergrond()
{
    ++opbouwteller;
    const int W = std::max(1, width()), H = std::max(1, height());
    // Sharp on a scaled screen: the picture holds device pixels, drawn in client pixels.
    const qreal dpr = std::max<qreal>(1, devicePixelRatioF());
    const QSize pixels(static_cast<int>(std::ceil(W * dpr)), static_cast<int>(std::ceil(H * dpr)));
    // A picture of the right size is drawn over, not made anew.
    if (menubitmap.size() != pixels || menubitmap.format() != QImage::Format_RGB32)
        menubitmap = QImage(pixels, QImage::Format_RGB32);
    menubitmap.setDevicePixelRatio(dpr);
    QPainter p(&menubitmap);
    tekenkromme(p);
    achtergrondoud = false;
}

void Tmenuform::legindeling()
{
    indelingvoor = size();
    const int W = std::max(1, width()), H = std::max(1, height());
    tindeling& d = maat;
    // A window too low for five rows at a twentieth of its width takes the
    // unit its height can hold, so the tiles keep their shape.
    int u = W / 20;
    while (u > 4 && !rijenhouden(rijmaten(H, niveau < 0 ? u / 2 : 0, u, eenkolom), u))
        --u;
    d.u = u;
    d.s = u == W / 20 ? W / 1024.0 : 20.0 * u / 1024.0;
    d.m = rnd(4 * d.s);
    d.regel = lijstregelhoogte;
    LMDSimplePanel1->resize(ListBox1->width() + 2 * d.m, LMDSimplePanel1->height());
    ListBox1->move(d.m, d.m);

    // The name notch.
    int naamgrootte = rnd(40 * d.s);
    if (niveau < 0)
        while (naamgrootte > kleinstefont &&
               tekstbreedte(menufont(naamgrootte, true), "Quibex") > W / 3)
            --naamgrootte;
    d.naam = niveau < 0 ? naamgrootte : rnd(35 * d.s);
    d.N = tekstbreedte(menufont(naamgrootte, true), productregel) + u + 2 * (u / 3);
    d.b = niveau < 0 ? u / 2 : 0;
    d.cx = W / 2;
    const QFont veertien = menufont(rnd(14 * d.s), true);
    d.t = teksthoogte(veertien);

    // The rows.
    const trijen rijen = rijmaten(H, d.b, u, eenkolom);
    d.h = std::max(rijen.h, 2);
    d.y = rijen.y;
    // Row badges: on a wide screen the rows stand closer than the badges are
    // high, so the badges shrink until neighbours no longer overlap.
    const int z0 = (2 * u) / 3 - 3, ring0 = rnd(10 * d.s);
    const int ruimte = (d.y[2] - d.y[1]) / 2 - 3;
    const double krimp = z0 + ring0 > ruimte && z0 + ring0 > 0 ? std::max(0, ruimte) / double(z0 + ring0) : 1.0;
    d.krimp = krimp;
    d.z = std::max(4, rnd(z0 * krimp));
    d.R = d.z + std::max(2, rnd(ring0 * krimp));

    // The button notch and the buttons, from the right edge W - u leftwards.
    const int a = (5 * u) / 4, g = u / 3;
    int aantal = 0;
    for (int k = 1; k <= 5; ++k)
        aantal += heeftknop(k) ? 1 : 0;
    d.B = u + aantal * (a + g) + g;
    const int hh = teksthoogte(menufont(rnd(10 * d.s), false));
    const int zijde = std::max(basisknopbeeld, rnd(basisknopbeeld * d.s));
    int xr = W - u;
    for (int k = 5; k >= 1; --k) {
        auto& r = knoprect[static_cast<size_t>(k)];
        auto& beeld = knopbeeld[static_cast<size_t>(k)];
        if (!heeftknop(k)) {
            r = {};
            beeld = {};
            continue;
        }
        r = {xr - a, H - u - d.b - a, xr, H - u - d.b};
        xr -= a + g;
        const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom - hh) / 2;
        beeld = {mx - zijde / 2, my - zijde / 2, mx - zijde / 2 + zijde, my - zijde / 2 + zijde};
    }

    legtegelsuit();

    // The title shrinks until it fits right of its left edge.
    d.T = 0;
    if (!titel.empty()) {
        int grootte = rnd(35 * d.s);
        while (grootte > kleinstefont && tekstbreedte(menufont(grootte, true), titel) >
                                             W - titellinks(menufont(grootte, true)) - 20 - u)
            --grootte;
        d.T = grootte;
    }
}

int Tmenuform::titellinks(const QFont& f) const
{
    const int W = std::max(1, width());
    return std::max((W - tekstbreedte(f, titel)) / 2 + 3, maat.N + maat.u + 3);
}

void Tmenuform::tekenkromme(QPainter& p)
{
    const int W = std::max(1, width()), H = std::max(1, height());
    const tindeling& d = maat;
    const int u = d.u;
    p.fillRect(0, 0, W, H, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The panel on white.
    const int w6 = rnd(6 * d.s) / 2 + 1;
    const std::vector<QPointF> hoeken = {
        {u / 2.0, 3.0 * u},        {double(d.N), 3.0 * u},          {double(d.N), double(u)},
        {W - u / 2.0, double(u)},  {W - u / 2.0, double(H - 3 * u - d.b)}, {double(W - d.B), double(H - 3 * u - d.b)},
        {double(W - d.B), double(H - u - d.b)}, {u / 2.0, double(H - u - d.b)}};
    const QPainterPath paneel = afgerondpad(hoeken, hoekstraal);
    p.fillPath(paneel, paneelblauw);
    // The outline itself ends up white: the panel stands without a border.
    p.strokePath(paneel, QPen(Qt::white, w6));

    // The buttons.
    const QFont knopfont = menufont(rnd(10 * d.s), false);
    const int hh = teksthoogte(knopfont);
    p.setFont(knopfont);
    static const char* const beelden[6] = {"", "INFO", "VRAG", "PROFIEL", "", "STOPPEN"};
    static const char* const labels[6] = {"", "Info", "Help", "Profiel", "", "Stop"};
    for (int k = 5; k >= 1; --k) {
        if (!heeftknop(k))
            continue;
        const trechthoek& r = knoprect[static_cast<size_t>(k)];
        p.setPen(QPen(oranje, rnd(4 * d.s) / 2 + 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(alsqrect(r), tegelhoek, tegelhoek);
        const int mx = (r.left + r.right) / 2;
        p.setPen(knopblauw);
        if (k == knophoofdmenu) {
            const QFontMetrics fm(knopfont);
            schrijf(p, mx - fm.horizontalAdvance(QStringLiteral("Hoofd-")) / 2, r.bottom - (5 * hh) / 2,
                    QStringLiteral("Hoofd-"));
            schrijf(p, mx - fm.horizontalAdvance(QStringLiteral("menu")) / 2, r.bottom - (3 * hh) / 2,
                    QStringLiteral("menu"));
            continue;
        }
        const QImage plaatje = laadmenuplaatje(beelden[k]);
        if (!plaatje.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(alsqrect(knopbeeld[static_cast<size_t>(k)]), plaatje);
        }
        const QString label = QString::fromLatin1(labels[k]);
        schrijf(p, mx - QFontMetrics(knopfont).horizontalAdvance(label) / 2, r.bottom - (3 * hh) / 2, label);
    }

    // The strip with the logo below the main menu's levels.
    if (niveau < 0) {
        p.fillRect(0, H - d.b, W, d.b, Qt::white);
        tekenlogo(p, u, H - (3 * u) / 2, u);
    }

    // The product name and the title.
    p.setPen(navy);
    p.setFont(menufont(d.naam, true));
    if (niveau < 0) {
        schrijf(p, u + 3, (5 * u) / 2 - teksthoogte(p.font()) + 3, QString::fromLatin1(productregel));
    } else {
        const char* naam = niveau == 15000 ? enquetenaam : productregel;
        schrijf(p, u + 3, (5 * u) / 2 + 5 - teksthoogte(p.font()) + 3, QString::fromLatin1(naam));
    }
    if (d.T > 0) {
        const QFont f = menufont(d.T, true);
        p.setFont(f);
        schrijf(p, titellinks(f), 2 * u - teksthoogte(f) / 2 + 3, QString::fromStdString(titel));
    }
}

void Tmenuform::legtegelsuit()
{
    tindeling& d = maat;
    const int u = d.u, W = std::max(1, width()), H = std::max(1, height());
    for (int pos = 1; pos <= aantalposities; ++pos) {
        keuze(pos).tekstgrootte = 0;
        if (!keuze(pos).zichtbaar)
            keuze(pos).rechthoek = {};
    }
    if (eenkolom) {
        d.F = rnd(14 * d.s) + 1;
        const QFont f = menufont(rnd(14 * d.s), true);
        const int half = (W - d.cx - u) / 2;
        for (int pos = 1; pos <= 3; ++pos) {
            tmenukeuze& k = keuze(pos);
            if (!k.zichtbaar)
                continue;
            const int yk = d.y[static_cast<size_t>(pos)];
            k.rechthoek = {d.cx - half, yk - d.h / 2, d.cx + half, yk + d.h / 2};
            k.tekstx = (k.rechthoek.left + k.rechthoek.right - tekstbreedte(f, k.tekst)) / 2;
            k.teksty = (k.rechthoek.top + k.rechthoek.bottom - d.t) / 2;
        }
        return;
    }
    // A right-hand tile that reaches down into the button notch ends left of
    // it; one that stands above the notch keeps its full width.
    const int notchboven = H - 3 * u - d.b;
    for (int pos = 1; pos <= aantalposities; ++pos) {
        tmenukeuze& k = keuze(pos);
        if (!k.zichtbaar)
            continue;
        const int yk = d.y[static_cast<size_t>((pos - 1) % 5 + 1)];
        k.rechthoek = pos <= 5 ? trechthoek{2 * u, yk - d.h / 2, d.cx - u, yk + d.h / 2}
                               : trechthoek{d.cx + u + 1, yk - d.h / 2, W - 2 * u, yk + d.h / 2};
        if (pos > 5 && k.rechthoek.bottom > notchboven)
            k.rechthoek.right = std::max(k.rechthoek.left + u, std::min(k.rechthoek.right, W - d.B - u / 2));
        k.teksty = (k.rechthoek.top + k.rechthoek.bottom - d.t) / 2;
    }
    if (niveau == -1) {
        // Profile names are the teacher's own: each is fitted to its tile and
        // centred, so one long name does not shrink the others.
        d.F = rnd(14 * d.s) + 1;
        for (int pos = 1; pos <= aantalposities; ++pos) {
            tmenukeuze& k = keuze(pos);
            if (!k.zichtbaar)
                continue;
            const int ruimte = k.rechthoek.right - k.rechthoek.left - u / 2 - 10;
            int grootte = d.F;
            while (grootte > kleinstefont && tekstbreedte(menufont(grootte, true), k.tekst) > ruimte)
                --grootte;
            k.tekstgrootte = grootte;
            const int w = std::min(ruimte, tekstbreedte(menufont(grootte, true), k.tekst));
            k.tekstx = (k.rechthoek.left + k.rechthoek.right - w) / 2;
            k.teksty = (k.rechthoek.top + k.rechthoek.bottom - teksthoogte(menufont(grootte, true))) / 2;
        }
        return;
    }
    // The largest caption size at which every shown caption fits.
    d.F = rnd(14 * d.s) + 1;
    int inzet = u;
    bool passen = false;
    while (!passen && d.F > kleinstefont) {
        --d.F;
        const QFont f = menufont(d.F, true);
        passen = true;
        for (int pos = 1; pos <= aantalposities; ++pos) {
            const tmenukeuze& k = keuze(pos);
            if (!k.zichtbaar)
                continue;
            const int w = tekstbreedte(f, k.tekst);
            const bool past = pos <= 5 ? k.rechthoek.right - inzet - w >= k.rechthoek.left + 5
                                       : k.rechthoek.left + inzet + w <= k.rechthoek.right - 5;
            passen = passen && past;
        }
        if (!passen && inzet == u)
            inzet = u / 2;
    }
    const QFont f = menufont(d.F, true);
    for (int pos = 1; pos <= aantalposities; ++pos) {
        tmenukeuze& k = keuze(pos);
        if (k.zichtbaar)
            k.tekstx = pos <= 5 ? k.rechthoek.right - inzet - tekstbreedte(f, k.tekst) : k.rechthoek.left + inzet;
    }
}

void Tmenuform::tekenlogo(QPainter& p, int x, int y, int size) { ::tekenlogo(p, x, y, size); }

// --- Painting the window -----------------------------------------------------

void Tmenuform::paintEvent(QPaintEvent* e)
{
    if (size() != indelingvoor)
        prepareplot();
    QPainter p(this);
    const QRect gebied = e->rect();
    if (achtergrondoud || menubitmap.deviceIndependentSize().toSize() != size()) {
        // The first paint of a layout draws the background straight onto the
        // window; the picture that later partial paints copy is made once the
        // window is on screen.
        p.save();
        p.setClipRect(gebied);
        tekenkromme(p);
        p.restore();
        if (!bouwgepland) {
            bouwgepland = true;
            QTimer::singleShot(0, this, [this] {
                bouwgepland = false;
                if (achtergrondoud || menubitmap.deviceIndependentSize().toSize() != size())
                    bouwachtergrond();
            });
        }
    } else {
        const qreal dpr = menubitmap.devicePixelRatio();
        p.drawImage(QRectF(gebied), menubitmap,
                    QRectF(gebied.x() * dpr, gebied.y() * dpr, gebied.width() * dpr, gebied.height() * dpr));
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const int u = maat.u;
    if (niveau != -2) {
        for (int pos = 1; pos <= aantalposities; ++pos)
            if (gebied.intersects(tegelgebied(pos)))
                tekenrect(p, pos);
        for (int r = 1; r <= 5; ++r)
            if ((keuze(r).zichtbaar || keuze(r + 5).zichtbaar) && gebied.intersects(badgegebied(r)))
                tekenstar(p, r);
        if (huidig >= 1 && huidig <= aantalposities)
            play(p);
    } else {
        const int e5 = (height() - (7 * u) / 2) / 5;
        const int grootte = (5 * u) / 4;
        tekenster2(p, 10 * u, u + 2 * e5, grootte, oranje, paneelblauw, 1);
        tekenster2(p, 10 * u, u + 4 * e5, grootte, oranje, paneelblauw, 2);
        tekenster2(p, 15 * u, u + e5, grootte, oranje, paneelblauw, 3);
        tekenster2(p, 15 * u, u + 3 * e5, grootte, oranje, paneelblauw, 4);
        // The opening screen gives way on a click anywhere; say so.
        p.setFont(menufont(rnd(14 * maat.s), true));
        p.setPen(navy);
        schrijf(p, 2 * u, u + 3 * e5 - maat.t / 2, QString::fromUtf8(openingshint));
    }
    p.setFont(menufont(12, false));
    p.setPen(Qt::black);
    schrijf(p, 3 * u, height() - u / 2,
            QStringLiteral("  Probeer ook de gratis beschikbare quibex apps op ") +
                QString::fromStdString(webadres()) + QStringLiteral("  "));
    if (!getekend && isVisible()) {
        getekend = true;
        emit eerstgetekend();
        // The program's icon, for every window from now on, once the menu is on screen.
        if (QApplication::windowIcon().isNull())
            QTimer::singleShot(0, [] { QApplication::setWindowIcon(programmaicoon()); });
    }
}

void Tmenuform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // Showing the window sends the size it was laid out for: nothing changes then.
    if (size() == indelingvoor)
        return;
    prepareplot();
    update();
}

void Tmenuform::tekenrect(QPainter& p, int positie)
{
    const tmenukeuze& k = keuze(positie);
    if (!k.zichtbaar || k.rechthoek.leeg())
        return;
    const QRect r = alsqrect(k.rechthoek);
    p.setPen(QPen(oranje, rnd(4 * maat.s) / 2 + 1));
    p.setBrush(k.actief ? QColor(Qt::white) : paneelblauw);
    p.drawRoundedRect(r, tegelhoek, tegelhoek);
    const QFont f = menufont(k.tekstgrootte > 0 ? k.tekstgrootte : maat.F, true);
    QString tekst = QString::fromStdString(k.tekst);
    const int u = maat.u;
    int x;
    if (k.tekstgrootte > 0) {
        // A caption too long even at the smallest size ends in an ellipsis.
        tekst = QFontMetrics(f).elidedText(tekst, Qt::ElideRight, k.rechthoek.right - k.rechthoek.left - u / 2 - 10);
        x = k.tekstx;
    } else if (eenkolom) {
        x = (k.rechthoek.left + k.rechthoek.right - tekstbreedte(f, k.tekst)) / 2;
    } else if (positie <= 5) {
        x = k.rechthoek.right - u / 2 - tekstbreedte(f, k.tekst);
    } else {
        x = k.rechthoek.left + u / 2;
    }
    p.save();
    p.setClipRect(r.adjusted(2, 2, -2, -2));
    p.setFont(f);
    p.setPen(Qt::black);
    schrijf(p, x, k.teksty, tekst);
    p.restore();
}

void Tmenuform::tekenstar(QPainter& p, int positie)
{
    const int r = (positie - 1) % 5 + 1;
    const int z = maat.z, R = maat.R;
    // The badge between two tiles lights up with either of them.
    const bool licht = keuze(r).actief || (!eenkolom && keuze(r + 5).actief);
    const QColor vul = licht ? QColor(Qt::white) : paneelblauw;
    const int yr = maat.y[static_cast<size_t>(r)];
    if (eenkolom) {
        const tmenukeuze& k = keuze(r);
        tekenster(p, k.rechthoek.left - maat.u, yr, z, R, oranje, vul);
        tekenster(p, k.rechthoek.right + maat.u, yr, z, R, oranje, vul);
    } else {
        tekenster(p, maat.cx, yr, z, R, oranje, vul);
    }
    tekenrect(p, r);
}

void Tmenuform::tekenster(QPainter& p, int x, int y, int z, int R, const QColor& lijn, const QColor& vul)
{
    p.setPen(QPen(lijn, 1));
    p.setBrush(lijn);
    // The notches shrink with the badge.
    const int a = rnd(4 * maat.krimp);
    p.drawPolygon(zeshoek(x, y, R, a, R - rnd(5 * maat.krimp)));
    p.setBrush(vul);
    p.drawPolygon(zeshoek(x, y, z, a, z - rnd(8 * maat.krimp)));
}

void Tmenuform::tekenster2(QPainter& p, int x, int y, int R, const QColor& buiten, const QColor& binnen, int symbool)
{
    auto punten = [&](const int (&rr)[5]) {
        static const int a[5] = {12, 3, 0, -3, -12};
        QPolygon v;
        for (int j = 0; j < 6; ++j) {
            const double th = (2 * j + 3) * M_PI / 6;
            for (int i = 0; i < 5; ++i)
                v << QPoint(x + rnd(a[i] * std::sin(th) + rr[i] * std::cos(th)),
                            y + rnd(-a[i] * std::cos(th) + rr[i] * std::sin(th)));
        }
        return v;
    };
    p.setPen(QPen(buiten, 1));
    p.setBrush(buiten);
    p.drawPolygon(punten({R, R - 3, R - 8, R - 3, R}));
    p.setBrush(binnen);
    p.drawPolygon(punten({R - 15, R - 18, R - 23, R - 18, R - 15}));
    p.setPen(QPen(knopblauw, 2));
    p.setBrush(Qt::NoBrush);
    const QRect vierkant(QPoint(x - R / 2, y - R / 2), QPoint(x + R / 2, y + R / 2));
    if (symbool == 2)
        p.drawEllipse(vierkant);
    else if (symbool == 3)
        p.drawPolygon(QPolygon({QPoint(x - R / 3, y - (2 * R) / 3), QPoint(x + (2 * R) / 3, y),
                                QPoint(x - R / 3, y + (2 * R) / 3)}));
    else if (symbool == 4)
        p.drawRect(vierkant);
}

QRect Tmenuform::plaatjegebied(int positie, bool rechts) const
{
    const int r = (positie - 1) % 5 + 1;
    const int yr = maat.y[static_cast<size_t>(r)];
    const int zijde = plaatjezijde();
    int mx = maat.cx;
    if (eenkolom) {
        const tmenukeuze& k = keuze(r);
        mx = rechts ? k.rechthoek.right + maat.u : k.rechthoek.left - maat.u;
    }
    return QRect(mx - zijde / 2, yr - zijde / 2, zijde, zijde);
}

void Tmenuform::play(QPainter& p)
{
    const tmenukeuze& k = keuze(huidig);
    const size_t f = static_cast<size_t>(std::clamp(fase, 0, 5));
    const QImage links = laadmenuplaatje(k.animatie[f]);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    auto teken = [&](const QImage& beeld, bool rechts) {
        if (beeld.isNull())
            return;
        const QRect r = plaatjegebied(huidig, rechts);
        p.save();
        p.setClipRegion(QRegion(zeshoek(r.center().x(), r.center().y(), maat.z, rnd(4 * maat.krimp),
                                              maat.z - rnd(8 * maat.krimp))));
        p.drawImage(r, beeld);
        p.restore();
    };
    teken(links, false);
    if (eenkolom)
        teken(k.animatierechts[f].empty() ? links : laadmenuplaatje(k.animatierechts[f]), true);
}

QRect Tmenuform::badgegebied(int positie) const
{
    const int r = (positie - 1) % 5 + 1;
    const int R = maat.R + 2;
    const int yr = maat.y[static_cast<size_t>(r)];
    if (eenkolom) {
        const tmenukeuze& k = keuze(r);
        return QRect(QPoint(k.rechthoek.left - maat.u - R, yr - R), QPoint(k.rechthoek.right + maat.u + R, yr + R));
    }
    return QRect(QPoint(maat.cx - R, yr - R), QPoint(maat.cx + R, yr + R));
}

QRect Tmenuform::tegelgebied(int positie) const
{
    const tmenukeuze& k = keuze(positie);
    if (!k.zichtbaar || k.rechthoek.leeg())
        return {};
    const int pen = rnd(4 * maat.s) / 2 + 2;
    return alsqrect(k.rechthoek).adjusted(-pen, -pen, pen, pen);
}

void Tmenuform::werkbij(int positie)
{
    // Only the tile and the badge of its row; never the whole window.
    update(tegelgebied(positie));
    update(badgegebied(positie));
}

void Tmenuform::PaintBox1Paint(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(oranje);
    const double straal = 1.5 * maat.m;
    p.drawRoundedRect(QRectF(0, 0, PaintBox1->width(), PaintBox1->height()), straal, straal);
}
