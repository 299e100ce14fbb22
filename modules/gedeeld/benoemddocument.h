#pragma once
// What module documents share around their own readers and writers: the
// bytes fetched from a file or web address, a fresh document that carries
// its name while its kind's skeleton reads the body into it, and the save
// after which the document goes by the name it was saved under.
#include <memory>
#include <string>
#include <utility>

#include "core/base/memorystream.h"
#include "core/documentlezer.h"
#include "modules/gedeeld/documentbytes.h"

// The document at `naam` as `Doc::leesdocument` reads it, named by the
// address as fetched; null with the Dutch reason in `fout`.
template <class Doc>
std::unique_ptr<Doc> haaldocument(const std::string& naam, std::string& fout)
{
    std::string adres = naam;
    MemoryStream s;
    if (!haaldocumentbytes(adres, s, fout))
        return nullptr;
    return Doc::leesdocument(s, adres, fout);
}

// `d`, named `naam` first, read by `romp` as `leesdocumentvolgens` reads.
template <class D, class Romp>
std::unique_ptr<D> leesbenoemddocument(const tdocumentsoort& soort, MemoryStream& s, const std::string& naam,
                                       std::string& fout, std::unique_ptr<D> d, Romp&& romp)
{
    d->bestandsnaam = naam;
    return leesdocumentvolgens(soort, s, naam, fout, std::move(d), std::forward<Romp>(romp));
}

// `d`'s bytes written to `naam`; only a written document takes that name.
template <class Doc>
bool bewaarbenoemd(Doc& d, const std::string& naam)
{
    if (!bewaardocumentbytes(naam, d.alsstream()))
        return false;
    d.bestandsnaam = naam;
    return true;
}
