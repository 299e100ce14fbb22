// The two-by-two game: coefficients, equilibrium, expected payoffs, the
// expression texts and the ".mixed" file.
#include "modules/games/mixed/mixedspel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/fileio.h"
#include "core/numbertext.h"
#include "core/streamtext.h"
#include "modules/gedeeld/documentbytes.h"

std::unique_ptr<tmixed> mixedspel;

namespace {

// How far richtingen moves a probability to see which way a payoff goes.
constexpr ext ms_stap = 0.001L;

// Text that does not read is reported only through geldig, so callers have to test that flag.
tbreuk ms_lees(const std::string& t)
{
    tbreuk b;
    b.settekst(t);
    return b;
}

std::string ms_toon(const tbreuk& b)
{
    // maaktekst rewrites the text field, so it works on a copy and the caller's number stays as it
    // was.
    tbreuk c = b;
    c.maaktekst(false);
    return c.tekst;
}

// a - b - c + d, exact while it fits in 32 bits, else on the values.
tbreuk ms_som(const tbreuk& a, const tbreuk* min1, const tbreuk* min2, const tbreuk* plus)
{
    for (int poging = 0; poging < 2; ++poging) {
        tbreuk r = a;
        // The flag is set first so that afterwards it tells about this sum alone. The first
        // attempt keeps the fraction; the second drops it and works on the real value.
        r.geldig = true;
        if (poging == 1)
            r.isbreuk = false;
        if (min1)
            r.aftrekken(*min1);
        if (min2)
            r.aftrekken(*min2);
        if (plus)
            r.optellen(*plus);
        if (r.geldig) {
            r.vereenvoudig();
            r.maaktekst(false);
            return r;
        }
    }
    // Both attempts failed, so the sum is taken from the values directly.
    tbreuk r;
    r.waarde = a.waarde - (min1 ? min1->waarde : 0) - (min2 ? min2->waarde : 0) + (plus ? plus->waarde : 0);
    r.maaktekst(false);
    return r;
}

// -teller / noemer as a probability: invalid for a zero divisor, a quotient
// beyond 32 bits or a value outside [0, 1].
tbreuk ms_indifferent(const tbreuk& teller, const tbreuk& noemer)
{
    tbreuk r = tbreuk::Createnegatief(teller);
    r.geldig = true;
    if (noemer.waarde == 0) {
        r.geldig = false;
        return r;
    }
    r.delen(noemer);
    // Only a failed fraction is retried; the division has already changed r, so it is built again
    // from teller.
    if (!r.geldig && r.isbreuk) {
        // Exact division overflowed: the real quotient still is a probability or not.
        r = tbreuk::Createnegatief(teller);
        r.isbreuk = false;
        r.geldig = true;
        r.delen(noemer);
    }
    if (!r.geldig || !std::isfinite(r.waarde) || r.waarde < 0 || r.waarde > 1) {
        r.geldig = false;
        return r;
    }
    r.vereenvoudig();
    r.maaktekst(false);
    return r;
}

// Runs of blanks as one, and a blank before a sign that follows a term.
std::string ms_net(const std::string& s)
{
    std::string u;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ' ' && !u.empty() && u.back() == ' ')
            continue;
        // Only a sign with a blank behind it is spaced: "5xy- 3x" becomes "5xy - 3x", while the
        // minus in "x(1-y)" stays tight. A sign at the start or after "=" is left alone too.
        if ((c == '-' || c == '+') && i + 1 < s.size() && s[i + 1] == ' ' && !u.empty() && u.back() != ' ' &&
            u.back() != '=')
            u += ' ';
        u += c;
    }
    return u;
}

// "= " and the terms; an expression without terms is the begin and "0".
std::string ms_uitdrukking(const std::string& begin, const std::string& termen)
{
    std::string t = ms_net(termen);
    if (!t.empty() && t[0] == ' ')
        t.erase(0, 1);
    return t.empty() ? begin + "0" : "= " + t;
}

// A polynomial of terms, "0" when none is written.
std::string ms_veelterm(std::initializer_list<std::pair<const tbreuk*, const char*>> termen)
{
    std::string e;
    for (const auto& [c, naam] : termen)
        e = termtekst(*c, e, naam);
    e = ms_net(e);
    if (!e.empty() && e[0] == ' ')
        e.erase(0, 1);
    return e.empty() ? "0" : e;
}

} // namespace

// The shown text is read and shown once more, so what is stored is the text of the number a reader
// gets from it. If it does not read back, the first text is kept.
std::string mixedbewaartekst(const tbreuk& b)
{
    const std::string een = ms_toon(b);
    const tbreuk terug = ms_lees(een);
    return terug.geldig ? ms_toon(terug) : een;
}

// The texts run row by row, cell by cell, with the row player's payoff first: the upper left cell
// is 5 and 9. Coefficients and equilibrium are not computed here; that is the work of bereken.
void tmixed::standaard()
{
    const char* teksten[8] = {"5", "9", "7", "1", "8", "2", "6", "4"};
    int n = 0;
    for (auto& rij : payoff)
        for (auto& cel : rij)
            for (tbreuk& p : cel)
                p.settekst(teksten[n++]);
    namen[0] = "Up";
    namen[1] = "Down";
    namen[2] = "Links";
    namen[3] = "Rechts";
    x.settekst("1/3");
    y.settekst("1/2");
    xcompl.complement(x);
    ycompl.complement(y);
}

void tmixed::bereken()
{
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            for (tbreuk& p : payoff[i][j])
                p.maaktekst(false);
            // The row player compares with the other row in the same column, the column player
            // with the other column in the same row. On a tie both cells count as best.
            beste[i][j][0] = payoff[i][j][0].waarde >= payoff[1 - i][j][0].waarde;
            beste[i][j][1] = payoff[i][j][1].waarde >= payoff[i][1 - j][1].waarde;
        }
    for (int k = 0; k < 2; ++k) {
        const tbreuk &a11 = payoff[0][0][k], &a12 = payoff[0][1][k], &a21 = payoff[1][0][k],
                     &a22 = payoff[1][1][k];
        // Multiplying out the four weighted cells gives EP = coefxy * xy + coefx * x + coefy * y +
        // coefconst. For the payoffs of standaard the row player gets 5 - 7 - 8 + 6 = -4, 7 - 6 =
        // 1, 8 - 6 = 2 and 6.
        coefxy[k] = ms_som(a11, &a12, &a21, &a22);
        coefx[k] = ms_som(a12, &a22, nullptr, nullptr);
        coefy[k] = ms_som(a21, &a22, nullptr, nullptr);
        coefconst[k] = ms_som(a22, nullptr, nullptr, nullptr);
    }
    // Each player's mix makes the other one indifferent, so y comes from the row player's
    // coefficients and x from the column player's. With the standard payoffs y = -1 / -4 = 1/4 and
    // x = 2 / 10 = 1/5, worth 6.5 and 3.4.
    ystar = ms_indifferent(coefx[0], coefxy[0]);
    xstar = ms_indifferent(coefy[1], coefxy[1]);
    // Without an equilibrium eqtekst keeps its earlier text, so evenwichtgeldig has to be asked
    // before it is used.
    if (evenwichtgeldig())
        for (int k = 0; k < 2; ++k) {
            const ext ep = coefxy[k].waarde * xstar.waarde * ystar.waarde + coefx[k].waarde * xstar.waarde +
                           coefy[k].waarde * ystar.waarde + coefconst[k].waarde;
            eqtekst[k] = getalnaartekst(-1, ep);
        }
}

// Works straight from the payoffs, so it does not depend on bereken. The probabilities are not
// limited to 0..1: richtingen steps just past the edges, where the formula simply extends.
void tmixed::epin(ext px, ext py, ext& ep1, ext& ep2) const
{
    const ext p[2] = {px, 1 - px}, q[2] = {py, 1 - py};
    ext ep[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k)
                ep[k] += p[i] * q[j] * payoff[i][j][k].waarde;
    ep1 = ep[0];
    ep2 = ep[1];
}

void tmixed::berekenep()
{
    epin(x.waarde, y.waarde, epnu[0], epnu[1]);
    const ext yw = y.waarde;
    // Starts from a fresh tbreuk so that no fraction or text of the previous value lingers beside
    // the new one.
    const auto zet = [](tbreuk& b, ext w) {
        b = tbreuk();
        b.waarde = w;
        b.tekst = getalnaartekst(-1, w);
    };
    for (int k = 0; k < 2; ++k) {
        // Up and Down are each valued against the current y, then mixed by x. With the standard
        // game and y = 1/2 the row player gets 6 and 7, and x = 1/3 mixes them to 6.67, the same
        // as epnu[0].
        const ext up = payoff[0][0][k].waarde * yw + payoff[0][1][k].waarde * (1 - yw);
        const ext down = payoff[1][0][k].waarde * yw + payoff[1][1][k].waarde * (1 - yw);
        zet(epup[k], up);
        zet(epdown[k], down);
        zet(epmix[k], up * x.waarde + down * (1 - x.waarde));
    }
}

// Order of the results: y up, y down, x down, x up. A move of y is judged by the column player's
// payoff and a move of x by the row player's, since each controls only that probability.
void tmixed::richtingen(ext px, ext py)
{
    ext nu1, nu2, e1, e2;
    epin(px, py, nu1, nu2);
    epin(px, py + ms_stap, e1, e2);
    richting[0] = richtingvan(nu2, e2);
    epin(px, py - ms_stap, e1, e2);
    richting[1] = richtingvan(nu2, e2);
    epin(px - ms_stap, py, e1, e2);
    richting[2] = richtingvan(nu1, e1);
    epin(px + ms_stap, py, e1, e2);
    richting[3] = richtingvan(nu1, e1);
}

std::string tmixed::epproducten(int k) const
{
    static const char* namen4[2][2] = {{"xy", "x(1-y)"}, {"(1-x)y", "(1-x)(1-y)"}};
    std::string e;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            e = termtekst(payoff[i][j][k], e, namen4[i][j]);
    return ms_uitdrukking("=", e);
}

// Writes the products multiplied out but not yet collected: a12 * x(1-y) becomes a12 x - a12 xy,
// and the last cell yields four terms. epverzameld shows the same sum collected.
std::string tmixed::epuitgewerkt(int k) const
{
    const tbreuk &a11 = payoff[0][0][k], &a12 = payoff[0][1][k], &a21 = payoff[1][0][k], &a22 = payoff[1][1][k];
    const tbreuk m12 = tbreuk::Createnegatief(a12), m21 = tbreuk::Createnegatief(a21),
                 m22 = tbreuk::Createnegatief(a22);
    std::string e;
    e = termtekst(a11, e, "xy");
    e = termtekst(a12, e, "x");
    e = termtekst(m12, e, "xy");
    e = termtekst(a21, e, "y");
    e = termtekst(m21, e, "xy");
    e = termtekst(a22, e, "");
    e = termtekst(m22, e, "x");
    e = termtekst(m22, e, "y");
    e = termtekst(a22, e, "xy");
    return ms_uitdrukking("=", e);
}

// Uses the coefficients left by bereken, which must have run. It refreshes their texts first,
// which is why it is not const.
std::string tmixed::epverzameld(int k)
{
    for (tbreuk* c : {&coefxy[k], &coefx[k], &coefy[k], &coefconst[k]})
        c->maaktekst(false);
    std::string e;
    e = termtekst(coefxy[k], e, "xy");
    e = termtekst(coefx[k], e, "x");
    e = termtekst(coefy[k], e, "y");
    e = termtekst(coefconst[k], e, "");
    return ms_uitdrukking("= ", e);
}

std::vector<std::string> tmixed::uitwerking()
{
    std::vector<std::string> r;
    r.push_back("EP1(x,y) " + epverzameld(0));
    // Filling in x = 0 and x = 1 gives the two sides. For the standard game these are 2y + 6 and
    // -4y + 1 + 2y + 6, so y = 1/4.
    r.push_back("EP1(0,y) = EP1(1,y) impliceert " + ms_veelterm({{&coefy[0], "y"}, {&coefconst[0], ""}}) + " = " +
                ms_veelterm({{&coefxy[0], "y"}, {&coefx[0], ""}, {&coefy[0], "y"}, {&coefconst[0], ""}}));
    r.push_back("Dit betekent y = " + (ystar.geldig ? ystar.tekst : std::string("Geen oplossing")));
    r.push_back("");
    r.push_back("EP2(x,y) " + epverzameld(1));
    r.push_back("EP2(x,0) = EP2(x,1) impliceert " + ms_veelterm({{&coefx[1], "x"}, {&coefconst[1], ""}}) + " = " +
                ms_veelterm({{&coefxy[1], "x"}, {&coefx[1], "x"}, {&coefy[1], ""}, {&coefconst[1], ""}}));
    r.push_back("Dit betekent x = " + (xstar.geldig ? xstar.tekst : std::string("Geen oplossing")));
    r.push_back("");
    if (evenwichtgeldig()) {
        r.push_back("Evenwichts punt  (" + xstar.tekst + " ; " + ystar.tekst + ")");
        r.push_back("Verwachtingswaarde  ( " + eqtekst[0] + " ; " + eqtekst[1] + " )");
    }
    return r;
}

namespace {

// A number typed or read: it must read, and its display text must read back.
bool ms_geldig(const std::string& tekst, tbreuk& uit)
{
    if (tekst.size() > static_cast<size_t>(mixedmaxtekst))
        return false;
    tbreuk b = ms_lees(tekst);
    if (!b.geldig || !std::isfinite(b.waarde) || std::fabs(b.waarde) > 1e15L)
        return false;
    // The text shown and saved must read back as this number: a "t/n%"
    // fraction keeps t/n, which its text would give a hundred times over.
    const tbreuk terug = ms_lees(ms_toon(b));
    // The tolerance is relative above 1 and absolute below it: a value of 2000 may differ by 2e-9,
    // one of 0.5 by 1e-12.
    if (!terug.geldig || std::fabs(terug.waarde - b.waarde) > 1e-12L * std::max<ext>(1, std::fabs(b.waarde)))
        return false;
    uit = b;
    return true;
}

bool ms_kans(const std::string& tekst, tbreuk& uit)
{
    // Reads into a local first, because ms_geldig would already have overwritten uit with a number
    // outside 0..1.
    tbreuk b;
    if (!ms_geldig(tekst, b) || b.waarde < 0 || b.waarde > 1)
        return false;
    uit = b;
    return true;
}

} // namespace

// The indices are not checked. bereken renews the coefficients and equilibrium, but the expected
// payoffs at the current x and y wait for berekenep.
bool tmixed::zetpayoff(int i, int j, int k, const std::string& tekst)
{
    if (!ms_geldig(tekst, payoff[i][j][k]))
        return false;
    bereken();
    return true;
}

bool tmixed::zetkans(int wat, const std::string& tekst)
{
    tbreuk b;
    if (!ms_kans(tekst, b))
        return false;
    if (wat < mixedmodus::x || wat > mixedmodus::ycompl)
        return false;
    // The typed probability and the one that completes it to 1.
    const std::pair<tbreuk*, tbreuk*> paren[] = {{&x, &xcompl}, {&xcompl, &x}, {&y, &ycompl}, {&ycompl, &y}};
    // The subtraction relies on the codes x, xcompl, y and ycompl being consecutive in the order
    // of the table. Typing 1/4 for xcompl makes x 3/4.
    const auto [getypt, ander] = paren[wat - mixedmodus::x];
    *getypt = b;
    ander->complement(*getypt);
    bereken();
    return true;
}

void tmixed::sleepkans(bool isx, ext waarde)
{
    // Comes before the clamp, since NaN would pass through std::clamp unchanged.
    if (!std::isfinite(waarde))
        return;
    waarde = std::clamp<ext>(waarde, 0, 1);
    tbreuk& p = isx ? x : y;
    // The probability is set through its text, so value and text agree; the complement follows
    // from that value.
    p.settekst(algemenetekst(waarde));
    (isx ? xcompl : ycompl).complement(p);
}

void tmixed::naarevenwicht()
{
    if (!evenwichtgeldig())
        return;
    x = xstar;
    y = ystar;
    xcompl.complement(x);
    ycompl.complement(y);
}

tbreuk* tmixed::bewerkbaar(int wat)
{
    if (wat >= 1 && wat <= 8) {
        // The code counts in the order payoffs are stored: 6 gives n = 5, so row 1, column 0,
        // player 1.
        const int n = wat - 1;
        return &payoff[n / 4][(n / 2) % 2][n % 2];
    }
    switch (wat) {
    case mixedmodus::x:
        return &x;
    case mixedmodus::xcompl:
        return &xcompl;
    case mixedmodus::y:
        return &y;
    case mixedmodus::ycompl:
        return &ycompl;
    default:
        return nullptr;
    }
}

// The order is eight payoffs, x, y, four names, and lees must follow it exactly. The complements
// are not stored, as they follow from x and y.
MemoryStream tmixed::alsstream() const
{
    MemoryStream s;
    for (const auto& rij : payoff)
        for (const auto& cel : rij)
            for (const tbreuk& p : cel)
                schrijfshortstring(s, mixedbewaartekst(p));
    schrijfshortstring(s, mixedbewaartekst(x));
    schrijfshortstring(s, mixedbewaartekst(y));
    for (const std::string& n : namen)
        schrijfshortstring(s, n);
    return s;
}

// Returns null with the reason in fout at the first bad or missing item, so a half-read game never
// gets out. bereken is not run on the result.
std::unique_ptr<tmixed> tmixed::lees(MemoryStream& s, std::string& fout)
{
    auto m = std::make_unique<tmixed>();
    std::string t;
    try {
        for (auto& rij : m->payoff)
            for (auto& cel : rij)
                for (tbreuk& p : cel) {
                    leesshortstring(s, t);
                    if (!ms_geldig(t, p)) {
                        fout = "De uitbetaling \"" + t + "\" in het spel is geen getal.";
                        return nullptr;
                    }
                }
        for (tbreuk* p : {&m->x, &m->y}) {
            leesshortstring(s, t);
            if (!ms_kans(t, *p)) {
                fout = "De kans \"" + t + "\" in het spel is geen kans tussen 0 en 1.";
                return nullptr;
            }
        }
        for (std::string& n : m->namen)
            leesshortstring(s, n);
    } catch (const ReadError&) {
        fout = "Het bestand is geen volledig spel: het is te kort of beschadigd.";
        return nullptr;
    }
    m->xcompl.complement(m->x);
    m->ycompl.complement(m->y);
    return m;
}

std::unique_ptr<tmixed> tmixed::leesdocument(MemoryStream& s, const std::string& naam, std::string& fout)
{
    static constexpr tdocumentsoort soort{.soort = "spel",
                                          .beschadigdtekst = [](const std::string& naam, const std::string& reden) {
                                              return "Het bestand " + naam + " is niet gelezen. " + reden;
                                          }};
    auto m = leesdocumentvolgens(soort, s, naam, fout, std::make_unique<tmixed>(), [](MemoryStream& s, tmixed& d) {
        std::string reden;
        auto m = lees(s, reden);
        // lees reports failure by null and a reason, while this reader function returns nothing;
        // the exception carries the reason on. d is assigned only after a complete read.
        if (!m)
            throw ReadError(reden);
        d = std::move(*m);
    });
    if (m)
        m->bestandsnaam = naam;
    return m;
}

// The file is read outside leesdocument, so an exception from leesbestand goes to the caller and
// not into fout.
std::unique_ptr<tmixed> tmixed::laad(const std::string& naam, std::string& fout)
{
    MemoryStream s = leesbestand(naam);
    return leesdocument(s, naam, fout);
}

bool tmixed::bewaar(const std::string& naam) const { return bewaardocumentbytes(naam, alsstream()); }
