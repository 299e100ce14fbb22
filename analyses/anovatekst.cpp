/*
 * Turns the finished results of a one-way analysis into display text: grids of string cells,
 * titles, Kruskal-Wallis sentences and one ordered list of output pieces. The table builders size
 * a grid from the result, write its header row and then its data rows, and leave cells unwritten
 * where a validity flag says there is no result. anovauitvoer calls the builders it needs, adds
 * titles and alignment and appends the pieces in the order they are to appear. The code keeps no
 * state between calls and does hardly any arithmetic; the statistics themselves arrive in
 * tanovauitslag.
 */
#include "analyses/anovatekst.h"

#include <algorithm>
#include <cmath>

#include "core/numbertext.h"

namespace {

const char* const anovageentekst = "...";

std::string geheel(int64_t n) { return std::to_string(n); }

std::string kruskalkansregel(const tkruskalwallis& kw, bool uitvoer)
{
    // On screen "P(chi-kwadraat > %5.2f)=%5.3f", in the output with blanks and two decimals.
    if (uitvoer)
        return "P(chi-kwadraat > " + vastetekst(2, fabsl(kw.k), 5) + ") = " + vastetekst(2, kw.kans, 5) + " ";
    return "P(chi-kwadraat > " + vastetekst(2, fabsl(kw.k), 5) + ")=" + vastetekst(3, kw.kans, 5);
}

const char* const kruskalniet = "De toetsvariabele K kan niet worden berekend.";

} // namespace

std::string anovatitel(const std::string& variabelenaam) { return "ANOVA tabel voor variabele  " + variabelenaam; }

// Clamping before adding keeps the result within 2 to 18: a stored 3 gives 5, -1 gives 2 and 40
// gives 18.
int anovadecimalen(int opgeslagen) { return std::clamp(opgeslagen, 0, 16) + 2; }

tuitslagtabel anovagroepentabel(const std::vector<std::string>& namen, const std::vector<int32_t>& tellers)
{
    tuitslagtabel t(static_cast<int>(namen.size()) + 1, 3);
    t.zet(0, 0, "Nummer");
    t.zet(0, 1, "Naam deelgroep");
    t.zet(0, 2, "Aantal");
    for (size_t i = 0; i < namen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        t.zet(r, 0, geheel(r));
        t.zet(r, 1, namen[i]);
        // The counts may be fewer than the names; such a row keeps its number and name and leaves
        // the count cell unwritten instead of reading past the end.
        if (i < tellers.size())
            t.zet(r, 2, geheel(tellers[i]));
    }
    return t;
}

// Works from computed groups. The groups are indexed without a check, so u.groepen must hold at
// least aantalgroepen entries.
tuitslagtabel anovagroepentabel(const tanovauitslag& u, int opgeslagendecimalen)
{
    const int d = anovadecimalen(opgeslagendecimalen);
    tuitslagtabel t(u.aantalgroepen + 1, 4);
    t.zet(0, 0, "Nummer");
    t.zet(0, 1, "Naam deelgroep");
    t.zet(0, 2, "Aantal");
    t.zet(0, 3, "Gemiddelde");
    for (int i = 0; i < u.aantalgroepen; ++i) {
        const tanovagroep& g = u.groepen[static_cast<size_t>(i)];
        t.zet(i + 1, 0, geheel(i + 1));
        t.zet(i + 1, 1, g.naam);
        t.zet(i + 1, 2, geheel(g.aantal));
        // A group without records has no mean and shows "*", while its count still reads 0.
        t.zet(i + 1, 3, g.aantal > 0 ? vastetekst(d, g.gemiddelde) : "*");
    }
    return t;
}

tuitslagtabel anovatabel(const tanovauitslag& u)
{
    tuitslagtabel t(4, 6);
    const char* kop[] = {"Bron", "df", "Kwadratensom", "Gem.kwad.som", "F", "p-waarde"};
    for (int c = 0; c < 6; ++c)
        t.zet(0, c, kop[c]);
    // The grid keeps its four rows even without a result, so its shape does not depend on the
    // outcome; just the header is filled then.
    if (!u.anovageldig)
        return t;
    t.zet(1, 0, "Tussen groepen");
    t.zet(1, 1, geheel(u.dftussen));
    t.zet(1, 2, getalnaartekst(cijfers, u.sstussen));
    t.zet(1, 3, getalnaartekst(cijfers, u.mstussen));
    // The sums of squares can be valid while F is not, so F and its p-value have a flag of their
    // own and fall back to the placeholder text together.
    t.zet(1, 4, u.fgeldig ? getalnaartekst(cijfers, u.f) : anovageentekst);
    t.zet(1, 5, u.fgeldig ? getalnaartekst(cijfers, u.fkans) : anovageentekst);
    t.zet(2, 0, "Binnen groepen");
    t.zet(2, 1, geheel(u.dfbinnen));
    t.zet(2, 2, getalnaartekst(cijfers, u.ssbinnen));
    t.zet(2, 3, getalnaartekst(cijfers, u.msbinnen));
    // The total row ends at the sum of squares: mean square, F and p stay unwritten here, as F and
    // p do in the row above.
    t.zet(3, 0, "Totaal");
    t.zet(3, 1, geheel(u.dftotaal));
    t.zet(3, 2, getalnaartekst(cijfers, u.sstotaal));
    return t;
}

tuitslagtabel levenetabel(const tlevenetoets& l)
{
    tuitslagtabel t(2, 4);
    t.zet(0, 0, "Levene statistic");
    t.zet(0, 1, "p-value");
    t.zet(0, 2, "df1");
    t.zet(0, 3, "df2");
    if (!l.geldig)
        return t;
    t.zet(1, 0, vastetekst(4, l.statistiek));
    t.zet(1, 1, vastetekst(4, l.kans));
    t.zet(1, 2, geheel(l.df1));
    t.zet(1, 3, geheel(l.df2));
    return t;
}

tuitslagtabel kruskaltabel(const tanovauitslag& u)
{
    tuitslagtabel t(u.aantalgroepen + 1, 3);
    t.zet(0, 0, "Groep");
    t.zet(0, 1, "Gemiddelde rang");
    t.zet(0, 2, "Aantal");
    for (int i = 0; i < u.aantalgroepen; ++i) {
        const tanovagroep& g = u.groepen[static_cast<size_t>(i)];
        t.zet(i + 1, 0, g.naam);
        // The name is written before this test, so the rows still identify the groups when the
        // test has no result.
        if (!u.kruskal.geldig)
            continue;
        // Guards the division: a rank sum of 24 over 6 records gives a mean rank of 4, and an
        // empty group gets no mean rank but does get its count of 0.
        if (g.aantal > 0)
            t.zet(i + 1, 1, getalnaartekst(2, g.rangsom / g.aantal));
        t.zet(i + 1, 2, geheel(g.aantal));
    }
    return t;
}

tuitslagtabel posthocparentabel(const tanovauitslag& u, int opgeslagendecimalen)
{
    const int d = anovadecimalen(opgeslagendecimalen);
    const auto& paren = u.posthoc.paren;
    // The size comes from the list of pairs and not from the number of groups, so each pair has
    // its row, below the header.
    tuitslagtabel t(static_cast<int>(paren.size()) + 1, 3);
    t.zet(0, 0, "Groepen");
    t.zet(0, 1, "Verschil");
    t.zet(0, 2, "Kans");
    for (size_t r = 0; r < paren.size(); ++r) {
        const tposthocpaar& p = paren[r];
        t.zet(static_cast<int>(r) + 1, 0, p.naam);
        // A pair with an empty group has nothing to compare: its cells stay empty.
        if (!u.posthoc.geldig || !p.berekend)
            continue;
        t.zet(static_cast<int>(r) + 1, 1, vastetekst(d, p.verschil));
        t.zet(static_cast<int>(r) + 1, 2, vastetekst(4, p.kans));
    }
    return t;
}

tuitslagtabel deelverzamelingtabel(const tanovauitslag& u)
{
    const tposthocuitslag& ph = u.posthoc;
    // Without a valid result S is 0, which leaves a grid of one column and skips the loop over the
    // subset headings.
    const int S = ph.geldig ? ph.aantaldeelverzamelingen : 0;
    tuitslagtabel t(u.aantalgroepen + 1, S + 1);
    t.zet(0, 0, "Locate");
    for (int c = 1; c <= S; ++c)
        t.zet(0, c, geheel(c));
    for (size_t r = 0; r < ph.volgorde.size(); ++r) {
        // volgorde[r] is an index into u.groepen, whereas deelverzamelingen is indexed by the
        // position r itself. Mixing the two up would print a group's mean under another group's
        // subsets.
        const tanovagroep& g = u.groepen[static_cast<size_t>(ph.volgorde[r])];
        t.zet(static_cast<int>(r) + 1, 0, g.naam);
        if (!ph.geldig)
            continue;
        // Subset numbers count from 0 and column 0 holds the names, hence s + 1. A group in
        // subsets 0 and 2 shows its mean under the headings 1 and 3.
        for (const int32_t s : ph.deelverzamelingen[r])
            t.zet(static_cast<int>(r) + 1, s + 1, vastetekst(3, g.gemiddelde));
    }
    return t;
}

std::string kruskaltekst(const tanovauitslag& u)
{
    const tkruskalwallis& kw = u.kruskal;
    if (!kw.geldig)
        return kruskalniet;
    // The last line gets no carriage return. Passing false selects the screen form of the
    // probability, with three decimals.
    return "De toetsvariabele K is " + getalnaartekst(2, kw.k) + "." + "\r" +
           "De toetsvariabele K is bij benadering chikwadraat verdeeld met " + " " + geheel(kw.df) + " " +
           "vrijheidsgraden" + "." + "\r" + kruskalkansregel(kw, false);
}

std::vector<std::string> kruskalregels(const tanovauitslag& u)
{
    const tkruskalwallis& kw = u.kruskal;
    // Without a result the list has one line instead of three, so callers should loop over it and
    // not index it.
    if (!kw.geldig)
        return {kruskalniet};
    return {"De toetsvariabele K is " + getalnaartekst(2, kw.k) + ".",
            "De toetsvariabele K is bij benadering chikwadraat verdeeld met " + geheel(kw.df) + " " + "vrijheidsgraden" +
                ".",
            kruskalkansregel(kw, true)};
}

// The order of the append calls is the order of the output. Tables without a valid result are
// still added, with their title and headings. Each local table is moved into the list and must not
// be used after that.
tuitslaglijst anovauitvoer(const tanovauitslag& u, const std::string& variabelenaam, int opgeslagendecimalen)
{
    tuitslaglijst lijst;
    voegregeltoe(lijst, "Variabele  " + variabelenaam);

    tuitslagtabel levene = levenetabel(u.levene);
    levene.titel = levenekop;
    levene.zetuitlijning(uitlijnrechts);
    voegtabeltoe(lijst, std::move(levene));

    tuitslagtabel anova = anovatabel(u);
    anova.titel = anovatitel(variabelenaam);
    anova.zetuitlijning(uitlijnrechts);
    voegtabeltoe(lijst, std::move(anova));

    tuitslagtabel paren = posthocparentabel(u, opgeslagendecimalen);
    paren.titel = posthockop;
    paren.zetuitlijning(uitlijnlinks);
    voegtabeltoe(lijst, std::move(paren));

    tuitslagtabel sub = deelverzamelingtabel(u);
    sub.titel = deelverzamelingkop;
    sub.zetuitlijning(uitlijnrechts);
    // The whole table is aligned first; then the header cells and the name column get their own
    // alignment.
    for (auto& c : sub.cellen[0])
        c.uitlijning = uitlijnmidden;
    // Starts at row 1 so that the corner cell stays centred with the rest of the header.
    for (size_t r = 1; r < sub.cellen.size(); ++r)
        sub.cellen[r][0].uitlijning = uitlijnlinks;
    voegtabeltoe(lijst, std::move(sub));

    tuitslagtabel kw = kruskaltabel(u);
    kw.titel = kruskalkop;
    kw.zetuitlijning(uitlijnlinks);
    voegtabeltoe(lijst, std::move(kw));

    for (std::string& r : kruskalregels(u))
        voegregeltoe(lijst, std::move(r));
    voegplaatjetoe(lijst, 0);
    return lijst;
}
