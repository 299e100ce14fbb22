#include "modules/distributions/uitgewerkt.h"

#include <QByteArray>
#include <QString>

#include <cmath>

#include "core/numbertext.h"
#include "platform/richtext/rtftekst.h"

const char* const rtfpijllinks = "{{\\field{\\*\\fldinst SYMBOL 172 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";
const char* const rtfpijlrechts = "{{\\field{\\*\\fldinst SYMBOL 174 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";
const char* const rtfwortel = "{{\\field{\\*\\fldinst SYMBOL 214 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt\\f1\\fs20}}}";

namespace {

// The fixed texts hold µ; RTF bytes above 127 would be read in the code page.
const char* const uwmu = "\\u181\\'b5";

std::string uwalternatief(int pagina, int zijde)
{
    static const char* const pi[] = {" \\f1 p \\f0 < ", " \\f1 p \\f0 > ", " \\f1 p \\f0 <> "};
    static const char* const rel[] = {" < ", " > ", " <> "};
    const int z = zijde < 0 || zijde > 2 ? 2 : zijde;
    if (pagina == 0)
        return pi[z];
    if (pagina == 3)
        return rel[z];
    return std::string(" ") + uwmu + rel[z];
}

std::string uwgetal(int32_t i) { return std::to_string(i); }
std::string uwvast(ext x) { return vastetekst(2, x); }

bool uwbestaat(ext grens) { return std::isfinite(double(grens)) && fabsl(grens) < 1e99L; }

// Leaves out the critical-region line, and with it the empty line before it.
void uwzonderkritiek(std::vector<std::string>& r, bool leeglijnervoor)
{
    r.pop_back();
    if (leeglijnervoor)
        r.pop_back();
}

}  // namespace

std::string rtfletterlijk(const std::string& tekst)
{
    QByteArray uit;
    schrijfrtftekst(uit, QString::fromStdString(tekst));
    return uit.toStdString();
}

const char* conclusiebesluit(bool verworpen)
{
    return verworpen ? "wordt de nulhypothese verworpen." : "wordt de nulhypothese niet verworpen.";
}

std::string binomiaalgebiedtekst(const tbinomiaalkritiek& k, int32_t n)
{
    const bool links = k.onder >= 0, rechts = k.boven <= n;
    const std::string l = rtfpijllinks, r = rtfpijlrechts;
    if (links && rechts)
        return "( " + l + ";" + uwgetal(k.onder) + "] of [ " + uwgetal(k.boven) + ";" + r + " >";
    if (links)
        return "( " + l + ";" + uwgetal(k.onder) + " ]";
    if (rechts)
        return "[" + uwgetal(k.boven) + ";" + r + " )";
    return "";
}

std::string zgebiedtekst(const tzgrenzen& g)
{
    const bool links = uwbestaat(g.links), rechts = uwbestaat(g.rechts);
    const std::string l = rtfpijllinks, r = rtfpijlrechts;
    if (links && rechts)
        return "( " + l + " ; " + uwvast(g.links) + "] of [" + uwvast(g.rechts) + " ; " + r + ") ";
    if (links)
        return " ( " + l + "; " + uwvast(g.links) + "]";
    if (rechts)
        return " [" + uwvast(g.rechts) + " ;" + r + ")";
    return "";
}

std::string tgebiedtekst(const ttgrenzen& g)
{
    const bool links = uwbestaat(g.links), rechts = uwbestaat(g.rechts);
    const std::string l = rtfpijllinks, r = rtfpijlrechts;
    if (links && rechts)
        return "( " + l + " ; " + uwvast(g.links) + "] of [" + uwvast(g.rechts) + " ; " + r + " ) ";
    if (links)
        return "( " + l + " ; " + uwvast(g.links) + "]";
    if (rechts)
        return "[" + uwvast(g.rechts) + " ;" + r + " )";
    return "";
}

std::string poissongebiedtekst(const tpoissonkritiek& k)
{
    const bool links = k.onder != poissongeenonder, rechts = k.boven != poissongeenboven;
    const std::string l = rtfpijllinks, r = rtfpijlrechts;
    if (links && rechts)
        return "( " + l + ", " + uwgetal(k.onder) + " ] of [ " + uwgetal(k.boven) + "," + r + ")";
    if (links)
        return "( " + l + ", " + uwgetal(k.onder) + "]";
    if (rechts)
        return "[" + uwgetal(k.boven) + "," + r + " ) ";
    return "Leeg";
}

std::vector<std::string> binomiaalconclusie(const tbinomiaalconclusie& c)
{
    const std::string p0 = rtfletterlijk(c.p0), stat = rtfletterlijk(c.statistiek), n = uwgetal(c.n);
    std::vector<std::string> r = {
        rtfletterlijk(c.titel),
        "{\\i ",
        "Onderwerp:   " + rtfletterlijk(c.onderwerp),
        "}",
        "",
        std::string("Nulhypothese H{\\sub 0} : \\f1 p \\f0 ") + relatieteken(c.zijde) + " " + p0 + ".",
        "Alternatieve hypothese  H{\\sub 1} : " + uwalternatief(0, c.zijde) + p0,
        "Aantal waarnemingen  n = " + n,
        "",
        "De toetsingsgrootheid X is het  " + stat + " " + " in de steekproef.",
        "De grootheid X is volgens de nulhypothese ",
        " binomiaal verdeeld met \\f1 p \\f0 =  " + p0 + " " + " en n = " + " " + n,
        "",
        "Het waargenomen " + stat + " is " + uwgetal(c.k),
        rtfletterlijk(c.overschrijding),
        "",
        "Bij een significantieniveau (alfa) van  " + rtfletterlijk(c.niveau),
        conclusiebesluit(binomiaalverworpen(c.kritiek, c.zijde, c.k)),
        "",
        "Het kritieke gebied is  " + binomiaalgebiedtekst(c.kritiek, c.n),
    };
    if (!c.kritiekewaarden)
        uwzonderkritiek(r, true);
    return r;
}

std::vector<std::string> zconclusie(const tzconclusie& c)
{
    const std::string mu0 = rtfletterlijk(c.mu0), sigma = rtfletterlijk(c.sigma), n = uwgetal(c.n);
    const std::string mu = uwmu;
    std::vector<std::string> r = {
        rtfletterlijk(c.titel),
        "",
        "{\\i ",
        "De grootheid X{\\sub i} is normaal verdeeld met \\f1 s \\f0 =" + sigma,
        "}",
        "",
        "Nulhypothese H{\\sub 0} : " + mu + " " + relatieteken(c.zijde) + " " + mu0 + ".",
        "Alternatieve hypothese  H{\\sub 1} : " + uwalternatief(1, c.zijde) + mu0,
        "Aantal waarnemingen  n = " + n,
        "",
        "De toetsingsgrootheid is het waargenomen gemiddelde.",
        std::string("Toetsingsgrootheid  X{\\sub ") + gemsubschrift + "} = (X{\\sub 1}+X{\\sub 2}+X{\\sub 3}+ ...... +X{\\sub " +
            n + "})/" + n,
        "De grootheid X {\\sub gem} is volgens de nulhypothese normaal verdeeld met gemiddelde",
        mu + " =  " + mu0 + " " + "en" + " " + "\\f1 s \\f0 = " + sigma + "/" + rtfwortel + n + " =" +
            uwvast(c.standaardfout),
        "",
        "Het waargenomen gemiddelde van de steekproef is  " + rtfletterlijk(c.xgem),
        "",
        c.overschrijding,
        " ",
        "Bij een significantieniveau (alfa) van  " + rtfletterlijk(c.niveau) + ": " +
            conclusiebesluit(zverworpen(c.grenzen, c.zijde, c.xgemwaarde)),
        "Het kritieke gebied is " + zgebiedtekst(c.grenzen),
    };
    if (!c.kritiekewaarden)
        uwzonderkritiek(r, false);
    return r;
}

std::vector<std::string> tconclusie(const ttconclusie& c)
{
    const std::string mu0 = rtfletterlijk(c.mu0), mu = uwmu;
    std::vector<std::string> r = {
        "{\\i ",
        rtfletterlijk(c.titel),
        "",
        "De grootheid X{\\sub i} is normaal verdeeld.",
        "}",
        "Nulhypothese H{\\sub 0} : " + mu + " " + relatieteken(c.zijde) + " " + mu0 + ".",
        "Alternatieve hypothese  H{\\sub 1} : " + uwalternatief(2, c.zijde) + " " + mu0,
        "Aantal waarnemingen  n = " + uwgetal(c.n),
        "Het gemiddelde van de waarnemingen is  " + rtfletterlijk(c.xgem),
        "De standaarddeviatie van de waarnemingen is  " + rtfletterlijk(c.s),
        "",
        "Toetsingsgrootheid t = (X{\\sub Gem.} - " + mu0 + ")/( Stand.Afw. / " + rtfwortel + uwgetal(c.n) + ")",
        "De grootheid t is volgens de nulhypothese ",
        " student t verdeeld met " + uwgetal(c.n - 1) + " vrijheidsgraden",
        "",
        "Op grond van de waarnemingen is t = " + vastetekst(5, c.t),
        "De overschrijdingskans is  " + rtfletterlijk(c.overschrijding),
        "",
        "Bij een significantieniveau (alfa) van   " + rtfletterlijk(c.niveau) + ":",
        conclusiebesluit(tverworpen(c.grenzen, c.zijde, c.t)),
        "",
        "Het kritieke gebied is  " + tgebiedtekst(c.grenzen),
    };
    if (!c.kritiekewaarden)
        uwzonderkritiek(r, true);
    return r;
}

std::vector<std::string> poissonconclusie(const tpoissonconclusie& c)
{
    const std::string l0 = rtfletterlijk(c.lambda0);
    std::vector<std::string> r = {
        rtfletterlijk(c.titel),
        "{\\i ",
        "Onderwerp:   " + rtfletterlijk(c.onderwerp),
        "}",
        std::string("Nulhypothese H{\\sub 0} : Gemiddelde ") + relatieteken(c.zijde) + " " + l0 + ".",
        "Alternative hypothesis H{\\sub 1} : Gemiddelde " + uwalternatief(3, c.zijde) + l0,
        "",
        "Toetsingsgrootheid X is het aantal waarnemingen gedurende een periode.",
        "De grootheid X is volgens de nulhypothese ",
        " poisson verdeeld met gemiddelde =  " + l0,
        "",
        "Het aantal waarnemingen gedurende een periode is :  " + uwgetal(c.k),
        rtfletterlijk(c.overschrijding),
        "",
        "Bij een significantieniveau (alfa) van  " + rtfletterlijk(c.niveau) + ":",
        conclusiebesluit(poissonverworpen(c.kritiek, c.zijde, c.k)),
        "",
        "Het kritieke gebied is  " + poissongebiedtekst(c.kritiek),
    };
    if (!c.kritiekewaarden)
        uwzonderkritiek(r, true);
    return r;
}
