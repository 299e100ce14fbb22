// Fuzz target: any bytes as a web survey's responses file. The reader must
// never crash, hang or leak, and adds exactly the persons it reports.
#include <cstdint>
#include <cstdlib>

#include "core/setup.h"
#include "survey/document/enquete.h"
#include "survey/web/webantwoorden.h"

namespace {

std::unique_ptr<enq::tenquete> fwa_enquete()
{
    auto e = std::make_unique<enq::tenquete>();
    e->identifier = "{ID}";
    e->datumvariabele = 1;
    e->data = std::make_unique<tsetup>();
    auto& v = *e->data->variabelen;
    v.Add(std::make_unique<tvariabele>("Datum", soorttekst));
    v.Add(std::make_unique<tvariabele>("geheel", soortgeheel));
    v.Add(std::make_unique<tvariabele>("reeel", soortreal));
    v.Add(std::make_unique<tvariabele>("memo", soortmemo));
    v.Add(std::make_unique<tvariabele>("lijst", soortcategorie));
    auto m = std::make_unique<tvariabele>("hobby", soortmultipunt);
    for (int i = 0; i < 30; ++i)
        m->indeling->opties->Add(std::make_unique<tmultipunt>(char(65 + i), "optie"));
    v.Add(std::move(m));
    v.Add(tvariabele::Createjanee());
    v.berekenposities();
    e->data->personen = std::make_unique<tppnlist>();
    e->data->maaklegerecord();
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto e = fwa_enquete();
    const QByteArray b(reinterpret_cast<const char*>(data), qsizetype(size));
    // The answers to the foreign-identifier question follow the input's bytes.
    size_t k = 0;
    const auto vraag = [&] {
        const uint8_t c = size ? data[k++ % size] : 0;
        return c % 3 == 0 ? enq::tvreemdkeuze::ja : c % 3 == 1 ? enq::tvreemdkeuze::nee : enq::tvreemdkeuze::annuleren;
    };
    const int n = enq::voegantwoordentoe(*e, enq::antwoordregels(b), vraag);
    if (n < 0 || n != e->data->personen->Count())
        std::abort();
    // Every record kept, then the same lines again: each has its twin now.
    auto twee = fwa_enquete();
    const auto ja = [] { return enq::tvreemdkeuze::ja; };
    const QStringList regels = enq::antwoordregels(b);
    const int eerst = enq::voegantwoordentoe(*twee, regels, ja);
    int over = -1;
    if (enq::voegantwoordentoe(*twee, regels, ja, &over) != 0 || over != eerst)
        std::abort();
    return 0;
}
