// Fuzz target: any bytes as the lines of an extensive-form text file.
// Reading must never crash, hang or leak; a tree that is read exports to
// lines that read back and export again to the same lines.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "modules/games/gametree/spelboom.h"
#include "fuzz/fuzzhulp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> regels(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == '\n')
            regels.emplace_back();
        else
            regels.back() += static_cast<char>(data[i]);
    }
    std::string fout;
    auto b = tgamesboom::leesefg(regels, fout);
    if (!b)
        return fuzzweigering(fout);
    std::vector<std::string> een;
    b->schrijfefg(een);
    auto terug = tgamesboom::leesefg(een, fout);
    if (!terug)
        std::abort();
    std::vector<std::string> twee;
    terug->schrijfefg(twee);
    if (twee != een)
        std::abort();
    return 0;
}
