#pragma once
// A set of distributions that the distributions window shows on one pair of
// axes, with the bounds of that chart, saved as a ".dst" file.
#include <memory>
#include <string>

#include "core/base/memorystream.h"
#include "core/mylist.h"
#include "core/vars.h"
#include "core/verdeling.h"

class tfunctielijst : public tmylistvan<tverdeling> {
public:
    // Chart bounds; `ontbrekend` lets the chart choose.
    ext stap = ontbrekend;         // tick step of the horizontal axis
    ext eerstestreep = ontbrekend; // first tick of the horizontal axis
    ext xmin = -3;
    ext xmax = 3;
    ext reserve = 0; // stored and read, otherwise unused
    ext ymax = ontbrekend;

    // Reads a set from a file or an http or https address. When it cannot be
    // read the reason is in `fout` and the result is null, so the caller
    // keeps the set it had. An empty name gives null silently.
    static std::unique_ptr<tfunctielijst> laad(const std::string& naam, std::string& fout);
    // The set in `s`, or null with the damaged-file message in `fout`.
    static std::unique_ptr<tfunctielijst> leesdocument(MemoryStream& s, const std::string& naam, std::string& fout);
    // What a damaged stream from `naam` is told.
    static std::string beschadigdmelding(const std::string& naam);

    // Reads the bounds and the distributions; a damaged stream gives false
    // and leaves the set as it was.
    bool leesstream(MemoryStream& s);
    void schrijfstream(MemoryStream& s) const;

    // Writes the file through a temporary file; a failed save says so in the
    // message box, leaves an existing file as it was and gives false.
    bool bewaar(const std::string& naam) const;

    ptr nieuwitem() const override { return std::make_unique<tverdeling>(); }
    bool isleeg(int) const override { return false; }
    bool isgoed(int) const override { return true; }
};
