/*
 * Turns fitted regression models into the texts that the user reads: equations, titles, key
 * figures and table cells, plus a drawn box with title and equation. The functions read a
 * tregression and do no fitting; they ask it whether the model is available and put dots in place
 * of its numbers if not. Equations with a raised part travel as a pair of texts, because the
 * exponent is drawn separately and higher. The equation functions choose the number of decimals
 * and leave the wording to shared helpers, so a change in a helper shows in several places.
 */
#include "modules/regression/puntenwolktekst.h"

#include <cmath>

#include "core/numbertext.h"
#include "core/profile/instelobject.h"
#include "platform/canvas.h"

namespace {

std::string product(const std::string& ynaam, const std::string& a, const std::string& b)
{
    return " " + ynaam + " = " + a + " * " + b;
}

// The exponential and power equations with the given decimals for a, b
// (exponential) or a and the exponent (power).
tverheven machtvergelijking(const tregression& m, int32_t soort, const std::string& ynaam, const std::string& xnaam,
                            int da, int db)
{
    // Asked once, so that all numbers of the equation turn into dots together.
    const bool kan = m.beschikbaar(soort);
    // The model keeps the logarithms of a and b, so exp brings them back: an lnb of 0 is shown as
    // b = 1. The raised part is the name of X.
    if (soort == modelexponentieel)
        return {product(ynaam, kan ? getaltekstminspatie(da, std::exp(m.lna)) : nietbeschikbaartekst,
                        kan ? getaltekstminspatie(db, std::exp(m.lnb)) : nietbeschikbaartekst),
                xnaam};
    // Here b is itself the exponent and is shown as fitted; only a is stored as a logarithm.
    return {product(ynaam, kan ? getaltekstminspatie(da, std::exp(m.lna_p)) : nietbeschikbaartekst, xnaam),
            kan ? getalnaartekst(db, m.b_p) : nietbeschikbaartekst};
}

// Serves the quadratic model as well as the linear one; any other kind is treated as linear, so
// callers split off the exponential and power models first.
std::string lineairevergelijking(const tregression& m, int32_t soort, const std::string& ynaam,
                                 const std::string& xnaam)
{
    if (!m.beschikbaar(soort))
        return ynaam + " = " + nietbeschikbaartekst;
    if (soort == modelkwadratisch)
        return ynaam + " = " + geefkwadraatregressie(m.a_q, m.b_q, m.c_q, xnaam);
    return ynaam + " = " + geefregressiestring(m.a, m.b, xnaam);
}

std::string vier(ext x) { return getalnaartekst(4, x); }

} // namespace

std::string geefregressiestring(ext a, ext b, const std::string& xnaam)
{
    // Without an active profile the two decimals apply.
    const int d = actiefprofiel && actiefprofiel->selbol_veeldecimalen ? -1 : 2;
    // Only an exact zero is left out; a tiny constant is still written, even if it rounds to zero.
    const std::string C = a == 0 ? std::string() : getaltekstminspatie(d, a);
    // The sign is written as an operator between the terms, so the number itself is taken without
    // it: a = 1 and b = -2 read as 1 minus 2 times X.
    const std::string B = getalnaartekst(d, std::fabs(b));
    if (b > 0)
        return C.empty() ? B + " " + xnaam : C + " + " + B + " " + xnaam;
    if (b < 0)
        return C + " - " + B + " " + xnaam;
    // Reached with slope zero: the constant alone remains, or "0" when that is zero too, so the
    // text is never empty.
    return C.empty() ? "0" : C;
}

// Builds the sum from left to right. Each term checks whether something stands before it: if so it
// gets a plus or minus, if not only a minus is written. With a = 0, b = 0 and c = -2 just the
// negative square term remains.
std::string geefkwadraatregressie(ext a, ext b, ext c, const std::string& xnaam)
{
    std::string S = a == 0 ? std::string() : getaltekstminspatie(3, a);
    if (b != 0) {
        const std::string B = getalnaartekst(3, std::fabs(b));
        if (!S.empty())
            S += b > 0 ? " + " + B + " " + xnaam : " - " + B + " " + xnaam + " ";
        else
            S = b > 0 ? B + " " + xnaam + " " : " - " + B + " " + xnaam + " ";
    }
    if (c != 0) {
        const std::string C = getalnaartekst(3, std::fabs(c));
        if (!S.empty())
            S += (c > 0 ? " + " : " - ") + C + " " + xnaam + "²";
        else
            S = (c > 0 ? "" : " - ") + C + " " + xnaam + "²";
    }
    return S.empty() ? "0" : S;
}

// Any kind that is not one of the three named ones gets the linear title.
tverheven modeltitel(int32_t soort)
{
    switch (soort) {
    case modelkwadratisch: return {"Kwadratisch Model: Y  =  a + bX + c X²", ""};
    case modelexponentieel: return {"Exponentieel Model: Y = a * b", "X"};
    case modelmacht: return {"Macht Model: Y = a * X", "b"};
    default: return {"Lineaire Model: Y  =  a + b X", ""};
    }
}

tverheven modelvergelijking(const tregression& m, int32_t soort, const std::string& ynaam, const std::string& xnaam)
{
    // The last two arguments are decimals for a and for b; the power model shows a with six.
    if (soort == modelexponentieel)
        return machtvergelijking(m, soort, ynaam, xnaam, 3, 3);
    if (soort == modelmacht)
        return machtvergelijking(m, soort, ynaam, xnaam, 6, 3);
    return {lineairevergelijking(m, soort, ynaam, xnaam), ""};
}

tverheven toetsvergelijking(const tregression& m, int32_t soort, const std::string& ynaam, const std::string& xnaam)
{
    // The -1 stands for the program-wide digits and reaches only these two models; the others use
    // the same helper as modelvergelijking.
    if (soort == modelexponentieel || soort == modelmacht)
        return machtvergelijking(m, soort, ynaam, xnaam, -1, -1);
    return {lineairevergelijking(m, soort, ynaam, xnaam), ""};
}

std::vector<tkental> kentallen(const tregression& m, int32_t soort, int covdecimalen)
{
    const bool kan = m.beschikbaar(soort);
    // The text is formed before w is called and dropped when the model is not available.
    auto w = [&](const std::string& t) { return " " + (kan ? t : std::string(nietbeschikbaartekst)) + " "; };
    // Counts bypass w, so the number of pairs stays visible even when there is no fit.
    auto aantal = [](int32_t k) { return " " + std::to_string(k) + " "; };
    switch (soort) {
    // The quadratic model supplies R, which is squared here; the other models supply their squared
    // value ready-made.
    case modelkwadratisch:
        return {{"Aantal paren ", aantal(m.n)}, {"Determinatiecoefficient R²", w(vier(m.R_q * m.R_q))}};
    // The exponential and power models have pair counts of their own, which can differ from n.
    case modelexponentieel:
        return {{"Aantal paren ", aantal(m.n_e)},
                {"Correlatiecoëfficient", w(vier(m.r_e))},
                {"Determinatiecoefficient R²", w(vier(m.r2_e))}};
    case modelmacht:
        return {{"Aantal paren", aantal(m.n_p)},
                {"Correlatiecoëfficient", w(vier(m.r_p))},
                {"Determinatiecoëfficient R²", w(vier(m.r2_p))}};
    default:
        return {{"Aantal paren ", aantal(m.n)},
                {"Covariantie", w(getalnaartekst(covdecimalen, m.cov))},
                {"Correlatiecoefficient", w(vier(m.r))},
                {"Determinatiecoefficient R²", w(vier(m.r2))}};
    }
}

// The fifth column holds the correlation, which groeptabelcel fills for the linear model only; the
// two must stay in step.
int groeptabelkolommen(int32_t soort) { return soort == modellineair ? 5 : 4; }

// The taller rows belong to the two models whose equation has a raised exponent.
int groeptabelrijhoogte(int32_t soort) { return soort == modelexponentieel || soort == modelmacht ? 27 : 20; }

tverheven groeptabelcel(int32_t soort, int kolom, int rij, const tregression& m, const std::string& naam,
                        const std::string& ynaam, const std::string& xnaam)
{
    // The header row depends on the kind of model alone; m and the names are not used.
    if (rij == 0) {
        switch (kolom) {
        case 0: return {"Deelgroep", ""};
        case 1: return modeltitel(soort);
        case 2: return {"Aantal paren", ""};
        case 3: return {"Determinatiecoëfficiënt R²", ""};
        case 4: return {soort == modellineair ? "Correlatie coëfficient" : "", ""};
        default: return {};
        }
    }
    const bool kan = m.beschikbaar(soort);
    const bool log = soort == modelexponentieel || soort == modelmacht;
    switch (kolom) {
    // Row 1 has a fixed caption, so the name passed for it is ignored.
    case 0: return {rij == 1 ? "Populatie" : naam, ""};
    case 1:
        if (!kan)
            return {soort == modelkwadratisch ? ".." : nietbeschikbaartekst, ""};
        if (soort == modelexponentieel)
            return machtvergelijking(m, soort, ynaam, xnaam, 2, 3);
        // Put together here because product starts with a blank, which this cell does not have.
        if (soort == modelmacht)
            return {ynaam + " = " + getaltekstminspatie(6, std::exp(m.lna_p)) + " * " + xnaam, getalnaartekst(3, m.b_p)};
        return {lineairevergelijking(m, soort, ynaam, xnaam), ""};
    case 2: {
        // The count must come from the chosen model, as the logarithmic ones keep their own.
        const int32_t k = soort == modelexponentieel ? m.n_e : soort == modelmacht ? m.n_p : m.n;
        return {std::to_string(k), ""};
    }
    case 3: {
        if (!kan)
            return {log ? "... " : nietbeschikbaartekst, ""};
        const ext r2 = soort == modelkwadratisch ? m.R_q * m.R_q
                       : soort == modelexponentieel ? m.r2_e
                       : soort == modelmacht        ? m.r2_p
                                                    : m.r2;
        return {vier(r2), ""};
    }
    case 4:
        if (soort != modellineair)
            return {};
        return {kan ? vier(m.r) : nietbeschikbaartekst, ""};
    default: return {};
    }
}

void tekenmodelvak(TCanvas& c, const tregression& m, int32_t soort, const std::string& ynaam, const std::string& xnaam)
{
    const TFont basis = c.Font;
    const TBrush penseel = c.Brush;
    // A clear brush keeps the texts from painting a background over what is already there.
    c.Brush.Style = bsClear;
    const tverheven titel = modeltitel(soort);
    c.Font.Style |= fsBold;
    c.Font.Size += 2;
    c.TextOut(10, 10, titel.tekst);
    // The width is measured while the bold, larger font is still set, so the exponent starts 10
    // pixels past the title and 10 pixels higher.
    if (!titel.exponent.empty())
        c.TextOut(10 + c.TextWidth(titel.tekst) + 10, 0, titel.exponent);
    c.Font = basis;
    // Measured in the normal font again: a text height of 16 puts the next line at 36.
    int y = c.TextHeight("H") + 20;
    const bool log = soort == modelexponentieel || soort == modelmacht;
    if (log) {
        c.TextOut(10, y, soort == modelexponentieel ? "(Of  log(Y)= log(a) + X log(b) )" : "(Of  log(Y)= log(a) + b log(X) ");
        y += c.TextHeight("H") + 10;
    }
    const tverheven v = modelvergelijking(m, soort, ynaam, xnaam);
    c.TextOut(10, y, v.tekst);
    if (!v.exponent.empty())
        c.TextOut(10 + c.TextWidth(v.tekst) + 10, y - 10, v.exponent);
    // Brush and font go back to what the caller had set.
    c.Brush = penseel;
    c.Font = basis;
}
