/*
 * Holds a list of categories, works out their posteriors from priors and likelihoods with exact
 * fractions, and moves the list to and from a file. Only names, priors and likelihoods are stored;
 * sums, products and posteriors are derived again by berekenen, which also runs at the end of
 * every stream read. Adding or removing a category only changes namen and sets gewijzigd, so
 * berekenen must follow before the results fit the list again. Reading or a successful save clears
 * gewijzigd.
 */
#include "modules/bayes/bayescat.h"

#include <cmath>
#include <exception>

#include "core/base/errors.h"
#include "core/documentlezer.h"
#include "core/streamtext.h"
#include "modules/gedeeld/documentbytes.h"
#include "modules/gedeeld/benoemddocument.h"

namespace bayes {
// Null until a list is assigned, so test it before use.
std::unique_ptr<tbayescatlist> bayescategorien;
} // namespace bayes

namespace {

// The least bytes of one stored fraction (empty text) and of one category.
constexpr size_t bayescat_breukminimum = 4 + 4 + 4 + Ext80Size + 1 + 1 + 3 + 1;
// Two fractions, since product and posterior are not stored.
constexpr size_t bayescat_categorieminimum = 4 + 2 * bayescat_breukminimum;

tbreuk bayescat_breuk(const char* tekst)
{
    tbreuk b;
    b.settekst(tekst);
    return b;
}

void bayescat_tekst(tbreuk& b)
{
    // Reduce first, so that the text is made from the reduced fraction.
    b.vereenvoudig();
    b.maaktekst(false);
}

// A typed fraction that did not read keeps its text as typed.
void bayescat_invoertekst(tbreuk& b)
{
    if (b.geldig)
        bayescat_tekst(b);
}

} // namespace

tbayescat tbayescat::leesuitstream(MemoryStream& s)
{
    tbayescat c;
    // The same order as in schrijfnaarstream; the stream has no field marks to tell the two apart.
    c.prior = tbreuk::leesuitstream(s);
    c.likelihood = tbreuk::leesuitstream(s);
    return c;
}

void tbayescat::schrijfnaarstream(MemoryStream& s) const
{
    prior.schrijfnaarstream(s);
    likelihood.schrijfnaarstream(s);
}

tbayescatlist::tbayescatlist()
{
    tbayescategorie ziek{"Ziek", {}};
    ziek.cat.prior.settekst("0.01");
    ziek.cat.likelihood.settekst("0.90");
    tbayescategorie gezond{"Niet ziek", {}};
    gezond.cat.prior.settekst("0,99");
    gezond.cat.likelihood.settekst("0.09");
    namen.push_back(std::move(ziek));
    namen.push_back(std::move(gezond));
}

void tbayescatlist::toevoegen(bool voor, int index)
{
    int plaats = voor ? index : index + 1;
    if (plaats < 0)
        plaats = 0;
    // With two categories, index 1 and voor false give place 2, which appends; index 7 is brought
    // back to 2 as well.
    if (plaats > aantal())
        plaats = aantal();
    namen.insert(namen.begin() + plaats, tbayescategorie{});
    gewijzigd = true;
}

bool tbayescatlist::verwijderen(int index)
{
    if (aantal() <= 1 || index < 0 || index >= aantal())
        return false;
    namen.erase(namen.begin() + index);
    gewijzigd = true;
    return true;
}

void tbayescatlist::berekenen()
{
    priorsom = bayescat_breuk("0");
    bool alleslees = true;
    for (const tbayescategorie& c : namen) {
        priorsom.optellen(c.cat.prior);
        alleslees = alleslees && c.cat.prior.geldig && c.cat.likelihood.geldig;
    }
    // The margin admits rounded input: three priors of 0.333333 sum to 0.999999 and pass, three of
    // 0.333 sum to 0.999 and do not.
    priorklopt = alleslees && priorsom.geldig && std::fabs(priorsom.waarde - 1) < 1e-5L;
    // When the priors do not fit, products and posteriors keep what they held before, so they
    // count only while priorklopt is true.
    if (priorklopt) {
        productsom = bayescat_breuk("0");
        for (tbayescategorie& c : namen) {
            c.cat.product = c.cat.prior;
            c.cat.product.vermenigvuldig(c.cat.likelihood);
            productsom.optellen(c.cat.product);
        }
        // A second pass, because dividing needs the finished sum. Priors 0.01 and 0.99 with
        // likelihoods 0.90 and 0.09 give products 0.009 and 0.0891, sum 0.0981, and a first
        // posterior of about 0.092.
        for (tbayescategorie& c : namen) {
            c.cat.posterior = c.cat.product;
            c.cat.posterior.delen(productsom);
        }
    }
    for (tbayescategorie& c : namen) {
        bayescat_invoertekst(c.cat.prior);
        bayescat_invoertekst(c.cat.likelihood);
        bayescat_tekst(c.cat.product);
        bayescat_tekst(c.cat.posterior);
    }
    bayescat_tekst(priorsom);
    bayescat_tekst(productsom);
}

void tbayescatlist::leesuitstream(MemoryStream& s)
{
    s.readI32();  // the version; every version has this layout
    // Each category takes at least its fixed bytes: a count the rest of the
    // stream cannot hold is damage, not a reason to allocate.
    const int32_t n = s.leesaantal(bayescat_categorieminimum, INT32_MAX, "categorieën");
    // Filled apart from namen, so that an exception halfway leaves the present list whole.
    std::vector<tbayescategorie> gelezen;
    if (n > 0)
        gelezen.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        tbayescategorie c;
        leesshortstring(s, c.naam);
        c.cat = tbayescat::leesuitstream(s);
        gelezen.push_back(std::move(c));
    }
    namen = std::move(gelezen);
    gewijzigd = false;
    // Cleared here because berekenen leaves productsom alone when the priors do not sum to 1, and
    // the previous list's sum would remain.
    priorsom = tbreuk{};
    productsom = tbreuk{};
    berekenen();
}

void tbayescatlist::schrijfnaarstream(MemoryStream& s) const
{
    // leesuitstream expects exactly this order: version, count, then name and fractions per
    // category.
    s.writeI32(bayescatversie);
    s.writeI32(aantal());
    for (const tbayescategorie& c : namen) {
        schrijfshortstring(s, c.naam);
        c.cat.schrijfnaarstream(s);
    }
}

std::unique_ptr<tbayescatlist> tbayescatlist::leesdocument(MemoryStream& s, const std::string& naam,
                                                          std::string& fout)
{
    // Every version has one layout, so any version word reads.
    static constexpr tdocumentsoort soort{"lijst met categorieën", tnieuwereversie::alshuidig, bayescatversie,
                                          INT32_MIN, nieuwereversiemelding, "."};
    return leesbenoemddocument(soort, s, naam, fout, std::make_unique<tbayescatlist>(),
                               [](MemoryStream& s, tbayescatlist& l) { l.leesuitstream(s); });
}

std::unique_ptr<tbayescatlist> tbayescatlist::Createuitbestand(const std::string& naam, std::string& fout)
{
    // An empty name gives nullptr and leaves fout untouched.
    if (naam.empty())
        return nullptr;
    return haaldocument<tbayescatlist>(naam, fout);
}

bool tbayescatlist::bewaren(const std::string& naam)
{
    MemoryStream s;
    schrijfnaarstream(s);
    if (!bewaardocumentbytes(naam, s))
        return false;
    // Reached only after a successful write, so a failed save keeps the list marked as edited and
    // under its old file name.
    gewijzigd = false;
    bestandsnaam = naam;
    return true;
}
