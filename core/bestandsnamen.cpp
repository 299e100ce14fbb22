/*
 * Works on names and lines as plain strings; only the search for a free name looks at the disk.
 * That search joins the active profile's data folder, a prefix and a rising number, and stops at
 * the first candidate nothing holds. It creates no file, so the name stays free until the caller
 * writes it.
 */
#include "core/bestandsnamen.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/mynet.h"
#include "core/profile/instelobject.h"

std::string bestandsnaamvan(const std::string& naam)
{
    // Names from settings files may still carry Windows folders and drives.
    const char* scheiders = ishttpadres(naam) ? "/:" : "\\/:";
    const size_t p = naam.find_last_of(scheiders);
    return p == std::string::npos ? naam : naam.substr(p + 1);
}

namespace {
bool bezet(const std::string& naam)
{
    // With an error code the query reports failure through the type instead of throwing.
    std::error_code fout;
    // A dangling link or an unreadable entry still takes the name.
    const auto s = std::filesystem::symlink_status(std::filesystem::path(naam), fout);
    return s.type() != std::filesystem::file_type::not_found;
}
} // namespace

std::string vrijebestandsnaam(const std::string& prefix, int maxpogingen)
{
    std::string map = actiefprofiel ? actiefprofiel->set_plekbestanden : std::string();
    if (!map.empty() && map.back() != '/' && map.back() != '\\')
        map += '/';
    std::string naam;
    // At least one round runs, so the result is not empty even for a limit of 0.
    for (int i = 1; i <= std::max(1, maxpogingen); ++i) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "%04d", i);
        naam = map + prefix + nummer + ".qbx";
        if (!bezet(naam))
            break;
    }
    return naam;
}

void tekstnaarrtf(std::vector<std::string>& regels)
{
    for (auto& r : regels)
        r += " \\par";
    // Inserted after the loop, so the header lines get no paragraph mark.
    regels.insert(regels.begin(), {
                                      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
                                      "{\\f1\\froman\\fcharset2 Symbol;}",
                                      "{\\f2\\froman Times New Roman;}}",
                                      "{\\colortbl\\red0\\green0\\blue0;}",
                                      "\\deflang1033\\pard\\plain\\f2\\fs20",
                                  });
    regels.push_back("}");
}
