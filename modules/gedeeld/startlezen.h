#pragma once
// A module's document named at start-up (its bytes and name in `d`), read
// into the module's own holder `doel` for the window's first opening. A
// document that cannot be read leaves `doel` as it was, with the reader's
// message in `fout`.
#include <memory>
#include <string>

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
