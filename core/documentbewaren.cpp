/*
 * Saves in two stages with one shared way of reporting failure: the writer first fills a memory
 * stream completely, and only then does that stream go to disk. An exception in the writer
 * therefore ends the save before the file is touched.
 */
#include "core/documentbewaren.h"

#include <exception>

#include "core/fileio.h"
#include "core/base/bericht.h"

namespace {
void meldnietbewaard(const std::string& naam, const std::exception& e, const char* misluktmelding)
{
    // A given misluktmelding replaces the whole text, so the file name and the reason are then not
    // shown.
    if (misluktmelding)
        meldbericht({misluktmelding, tberichtsoort::waarschuwing});
    else
        meldbericht({"Het bestand " + naam + " is niet bewaard: " + e.what(), tberichtsoort::fout});
}
} // namespace

bool bewaarstream(const std::string& naam, const MemoryStream& s, const char* misluktmelding)
{
    try {
        schrijfbestand(naam, s);
        return true;
    } catch (const std::exception& e) {
        meldnietbewaard(naam, e, misluktmelding);
        return false;
    }
}

bool bewaardocument(const std::string& naam, const std::function<void(MemoryStream&)>& schrijf,
                    const char* misluktmelding)
{
    MemoryStream s;
    try {
        schrijf(s);
    } catch (const std::exception& e) {
        meldnietbewaard(naam, e, misluktmelding);
        return false;
    }
    // bewaarstream reports its own failure, so nothing is reported here a second time.
    return bewaarstream(naam, s, misluktmelding);
}
