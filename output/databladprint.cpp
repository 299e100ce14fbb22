/*
 * Turns the records of a data set into tables of text, either cut into pages or as one whole. Both
 * ways first collect the outgoing records with their places, then let one helper fill a range of
 * them into a table with a heading row. The page size comes from the caller, for which the line
 * height calculation here serves.
 */
#include "output/databladprint.h"

#include <algorithm>

#include "core/setup.h"

std::vector<tuitvoerrecord> uitvoerrecords(const tsetup& setup, bool alleengeselecteerd)
{
    std::vector<tuitvoerrecord> uit;
    if (!setup.personen)
        return uit;
    int plaats = 0;
    for (const auto& p : setup.personen->items()) {
        // Counted before the selection: with the second of three records left out, the places are
        // 1 and 3.
        ++plaats;
        if (!alleengeselecteerd || p->meetellen)
            uit.push_back({p.get(), plaats});
    }
    return uit;
}

int regelbreedtevan(const std::vector<tvariabele*>& kolommen)
{
    int n = 0;
    for (const tvariabele* v : kolommen)
        n += v->geefkolombreedte();
    return n;
}

int recordsperpagina(int paginahoogte, int dpiy, int hoogtex)
{
    // With 600 dpi and an X of 80 dots a line takes 80 + 40 = 120 dots, so a page of 6600 dots
    // gives 55 - 3 = 52 records.
    const int regel = hoogtex + dpiy / 15;
    if (regel <= 0)
        return 0;
    return paginahoogte / regel - 3;
}

namespace {

// Row 0: "Nr" and the names; row i: the number and the display texts.
void vulrijen(const tsetup& setup, const std::vector<tvariabele*>& kolommen, ttabel& t,
              const std::vector<tuitvoerrecord>& records, size_t van, size_t tot, bool lopendnummer)
{
    t.cel(0, 0) = {"Nr", uitlijningmidden};
    for (size_t k = 0; k < kolommen.size(); ++k)
        t.cel(0, int32_t(k + 1)) = {kolommen[k]->naam, uitlijningmidden};
    for (size_t i = van; i < tot; ++i) {
        const int32_t rij = int32_t(i - van + 1);
        // `i` runs over the whole list, not the page: with 40 records per page the second page
        // starts at 41.
        t.cel(rij, 0).tekst = std::to_string(lopendnummer ? int(i + 1) : records[i].plaats);
        for (size_t k = 0; k < kolommen.size(); ++k) {
            std::string tekst;
            bool isgetal = false, rechts = false;
            setup.geefwaardetekst(kolommen[k], records[i].record, tekst, isgetal, rechts);
            t.cel(rij, int32_t(k + 1)) = {tekst, rechts ? uitlijningrechts : uitlijninglinks};
        }
    }
}

} // namespace

std::vector<std::unique_ptr<ttabel>> maakprintpaginas(const tsetup& setup, const tdatabladkeuze& keuze,
                                                      int perpagina)
{
    std::vector<std::unique_ptr<ttabel>> paginas;
    // A step of zero would keep the loop below from ever ending.
    if (perpagina <= 0)
        return paginas;
    const std::vector<tuitvoerrecord> records = uitvoerrecords(setup, keuze.alleengeselecteerd);
    const int32_t kolommen = int32_t(keuze.kolommen.size()) + 1;
    for (size_t van = 0; van < records.size(); van += size_t(perpagina)) {
        // The last page takes what is left: 95 records at 40 per page give 40, 40 and 15. Without
        // records there are no pages at all.
        const size_t tot = std::min(records.size(), van + size_t(perpagina));
        auto t = std::make_unique<ttabel>(int32_t(tot - van + 1), kolommen);
        vulrijen(setup, keuze.kolommen, *t, records, van, tot, true);
        paginas.push_back(std::move(t));
    }
    return paginas;
}

std::unique_ptr<ttabel> maakuitvoertabel(const tsetup& setup, const tdatabladkeuze& keuze)
{
    const std::vector<tuitvoerrecord> records = uitvoerrecords(setup, keuze.alleengeselecteerd);
    // Without records the table still has its heading row.
    auto t = std::make_unique<ttabel>(int32_t(records.size() + 1), int32_t(keuze.kolommen.size()) + 1);
    t->titel = setup.geefcaption();
    vulrijen(setup, keuze.kolommen, *t, records, 0, records.size(), false);
    return t;
}
