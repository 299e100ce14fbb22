// Fuzz target: any bytes through the survey file reader. It must never
// crash, hang, leak or allocate beyond the input. A survey it reads is
// fixed (every page through the rich-text reader and the answer items),
// and then writing, reading and writing again gives the same bytes.
#include <cstdint>
#include <cstdlib>

#include "core/base/memorystream.h"
#include "platform/taal.h"
#include "survey/designer/maakenquete.h"
#include "survey/document/enquete.h"
#include "fuzz/fuzzhulp.h"

namespace {

tbytes geschreven(enq::tenquete& e)
{
    MemoryStream s;
    e.schrijf(s);
    return s.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapplicatie("fuzz_poll");
    static int meldingen = 0;
    static const bool stil = [] {
        zetmeldingafhandelaar([](const std::string&, const std::string&, TMsgDlgType, TMsgDlgButtons) {
            ++meldingen;
            return mrOk;
        });
        return true;
    }();
    (void)stil;

    // A refusal says why: in `fout`, or (a later version) in its own warning.
    meldingen = 0;
    MemoryStream s(data, size);
    std::string fout;
    std::unique_ptr<enq::tenquete> e = enq::tenquete::laad(s, "fuzz.poll", fout);
    if (!e) {
        if (fout.empty() && meldingen != 1)
            std::abort();
        return 0;
    }
    enq::maakenquete(*e);
    const tbytes een = geschreven(*e);
    MemoryStream terug(een);
    enq::tenquete tweede;
    if (!tweede.lees(terug, fout))
        std::abort();
    if (geschreven(tweede) != een)
        std::abort();
    return 0;
}
