#pragma once
// A module's document named at start-up (its bytes and name in `d`), read
// into the module's own holder `doel` for the window's first opening. A
// document that cannot be read leaves `doel` as it was, with the reader's
// message in `fout`.
#include <memory>
#include <string>
#include <utility>

// With `bewaarbewerkt` a document already being edited stays and the one
// read is dropped.
template <class Doc, class Start>
bool neemstartdocument(Start& d, std::string& fout, std::unique_ptr<Doc>& doel, bool bewaarbewerkt = false)
{
    auto gelezen = Doc::leesdocument(d.inhoud, d.naam, fout);
    if (!gelezen)
        return false;
    if (!bewaarbewerkt || !doel)
        doel = std::move(gelezen);
    return true;
}

// A document its reader made of the bytes in `d` (null when it could not)
// into `doel`, named after its file unless it was downloaded.
template <class Doc, class Start>
bool neemstartdocumentmetnaam(const Start& d, std::unique_ptr<Doc> gelezen, std::unique_ptr<Doc>& doel)
{
    if (!gelezen)
        return false;
    if (!d.adres)
        gelezen->bestandsnaam = d.naam;
    doel = std::move(gelezen);
    return true;
}
