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

// The bytes the writer would put into a file; false when it refuses them
// (a file the reader would find too large).
bool schrijfprofielen(const std::vector<tinstelobject>& profielen, std::string& bytes)
{
    tinifile uit;
    uit.schrijfgeheel("ALGEMEEN", "aantal", static_cast<int32_t>(profielen.size()));
    for (size_t i = 0; i < profielen.size(); ++i)
        schrijfprofielnaarini(profielen[i], uit, static_cast<int>(i));
    try {
        bytes = uit.bestandsbytes("fuzz.ini");
    } catch (const FileError&) {
        return false;
    }
    return true;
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
        // Every profile is read and written three times below: beyond a
        // few dozen that takes seconds per input under the sanitizers, and
        // more of them check nothing new.
        if (profielaantal(ini) > 40)
            return 0;
        eerste = leesprofielen(ini);
    } catch (const FileError&) {
        return 0;
    }
    // Reals settle after one write (15 digits); from then on nothing changes.
    // What the writer gives, the reader must take: a reader's error there
    // escapes as a find. The writer may refuse a file that would grow too
    // large for the reader; that is its answer, not a fault.
    std::string a, b, c;
    if (!schrijfprofielen(eerste, a))
        return 0;
    const auto tweede = leesprofielen(tinifile::uitbytes(a, "fuzz.ini"));
    if (tweede.size() != eerste.size())
        std::abort();
    if (!schrijfprofielen(tweede, b))
        return 0;
    if (!schrijfprofielen(leesprofielen(tinifile::uitbytes(b, "fuzz.ini")), c) || c != b)
        std::abort();
    return 0;
}
