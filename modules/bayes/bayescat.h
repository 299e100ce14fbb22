#pragma once
// The category list of the Bayes window's page "Categorien": per category a
// prior and the likelihood of one observation as exact fractions, with the
// products, their sum and the posteriors computed from them, and the
// category file (".bayes"). It outlives the window.
#include <memory>
#include <string>
#include <vector>

#include "core/base/memorystream.h"
#include "core/breuk.h"

class tbayescat {
public:
    tbreuk prior;
    tbreuk likelihood;
    tbreuk posterior;
    tbreuk product;

    // Prior, then likelihood; posterior and product start empty.
    static tbayescat leesuitstream(MemoryStream& s);
    void schrijfnaarstream(MemoryStream& s) const;
};

struct tbayescategorie {
    std::string naam;
    tbayescat cat;
};

class tbayescatlist {
public:
    // The default list: "Ziek" and "Niet ziek", not yet computed.
    tbayescatlist();

    std::string bestandsnaam;  // empty for the default list
    // Edited since it was made, read or saved.
    bool gewijzigd = false;
    std::vector<tbayescategorie> namen;
    // The priors and likelihoods all read and the priors sum to 1 within
    // 1e-5: only then are products and posteriors shown.
    bool priorklopt = false;
    tbreuk priorsom;
    tbreuk productsom;

    int aantal() const { return static_cast<int>(namen.size()); }
    // A new empty category before index (voor) or after it; an index past
    // the end appends.
    void toevoegen(bool voor, int index);
    // Removes the category at index unless it is the only one.
    bool verwijderen(int index);
    // Sums, products and posteriors, and every display text.
    void berekenen();

    // The list's content in the file layout; ReadError on a short or
    // damaged stream. The list is not changed when reading fails.
    void leesuitstream(MemoryStream& s);
    void schrijfnaarstream(MemoryStream& s) const;

    // A list from a file: nullptr with a Dutch message in `fout` when it
    // cannot be read.
    static std::unique_ptr<tbayescatlist> Createuitbestand(const std::string& naam, std::string& fout);
    // The same from bytes already read.
    static std::unique_ptr<tbayescatlist> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    // Writes the list, replacing the file; false after the message when it
    // could not be written.
    bool bewaren(const std::string& naam);
};

// Version written in the category file.
inline constexpr int32_t bayescatversie = 2;

namespace bayes {
extern std::unique_ptr<tbayescatlist> bayescategorien;
} // namespace bayes
