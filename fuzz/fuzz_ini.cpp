// Fuzz target: any bytes as a settings file. Reading must never crash, hang
// or leak; what it reads must write and read back unchanged.
#include <cstdint>
#include <cstdlib>

#include "core/base/errors.h"
#include "shell/settings/inifile.h"
#include "shell/settings/instellijst.h"
#include "shell/settings/profielini.h"

namespace {

// The profiles as the list reads them, on the stack: a list's profiles live
// until the program ends, which would make every input look like a leak.
std::vector<tinstelobject> leesprofielen(const tinifile& ini)
{
    std::vector<tinstelobject> uit(static_cast<size_t>(std::max(profielaantal(ini), 0)));
    for (size_t i = 0; i < uit.size(); ++i)
        leesprofieluitini(uit[i], ini, static_cast<int>(i));
    return uit;
}

std::string schrijfprofielen(const std::vector<tinstelobject>& profielen)
{
    tinifile uit;
    uit.schrijfgeheel("ALGEMEEN", "aantal", static_cast<int32_t>(profielen.size()));
    for (size_t i = 0; i < profielen.size(); ++i)
        schrijfprofielnaarini(profielen[i], uit, static_cast<int>(i));
    return uit.naarbytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<tinstelobject> eerste;
    try {
        const tinifile ini = tinifile::uitbytes(bytes, "fuzz.ini");
        // Lines other than the ones written keep their text.
        const std::string een = ini.naarbytes();
        if (een.rfind("\xEF\xBB\xBF", 0) != 0 && tinifile::uitbytes(een, "fuzz.ini").naarbytes() != een)
            std::abort();
        eerste = leesprofielen(ini);
    } catch (const FileError&) {
        return 0;
    }
    // Reals settle after one write (15 digits); from then on nothing changes.
    const std::string a = schrijfprofielen(eerste);
    const auto tweede = leesprofielen(tinifile::uitbytes(a, "fuzz.ini"));
    const std::string b = schrijfprofielen(tweede);
    if (tweede.size() != eerste.size() || schrijfprofielen(leesprofielen(tinifile::uitbytes(b, "fuzz.ini"))) != b)
        std::abort();
    return 0;
}
