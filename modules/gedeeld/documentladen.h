#pragma once
// Opening a module document by name: a file, or an http or https address
// (backslashes taken as slashes), read whole and handed to the document's
// own reader.
#include <memory>
#include <string>
#include <utility>

#include "core/base/memorystream.h"
#include "core/mynet.h"
#include "modules/gedeeld/documentbytes.h"

// The document read by `lees(s, adres, isadres)` from the bytes at `naam`,
// `adres` being the name as fetched and `isadres` whether it is a web
// address. An empty name gives null; bytes that cannot be had give null
// with the reason in `fout`, which is cleared first.
template <class Lezer>
auto laaddocument(const std::string& naam, std::string& fout, Lezer lees)
    -> decltype(lees(std::declval<MemoryStream&>(), naam, false))
{
    fout.clear();
    if (naam.empty())
        return nullptr;
    std::string adres = naam;
    const bool isadres = isurl(adres);
    MemoryStream s;
    if (!haaldocumentbytes(adres, s, fout))
        return nullptr;
    return lees(s, adres, isadres);
}
