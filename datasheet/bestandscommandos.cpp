/*
 * Reads a data file, from disk or from a web address, into a new data set and appends the records
 * of one data set to another. A read first collects the bytes in a memory stream and then parses
 * them, and its result struct carries the data set, the outcome and the message together. Saving
 * without a question depends on the path that such a read leaves in the data set.
 */
#include "datasheet/bestandscommandos.h"

#include "core/bestandsnamen.h"
#include "core/fileio.h"
#include "core/mynet.h"
#include "core/setup.h"

tgelezenbestand leesdatabestand(const std::string& naam)
{
    tgelezenbestand uit;
    std::string adres = naam;
    const bool url = isurl(adres);
    MemoryStream s;
    if (url) {
        std::string fout;
        if (!downloadurl(adres, s, &fout)) {
            // The outcome stays at its default, `onleesbaar`, because no content was obtained.
            uit.melding = fout.empty() ? "Het adres " + adres + " kon niet worden gelezen" : fout;
            return uit;
        }
    } else {
        try {
            s = leesbestand(naam);
        } catch (const std::exception& e) {
            uit.melding = e.what();
            return uit;
        }
    }
    tleesuitkomst lezing;
    auto d = tsetup::Createuitbestandsinhoud(s, &lezing);
    if (!lezing.gelukt) {
        // Nothing of it is kept: the caller keeps the data set it had.
        uit.uitkomst = tgelezenbestand::beschadigd;
        uit.melding = databestandmelding(lezing, url ? "Het bestand op " + adres : "Het bestand " + naam);
        return uit;
    }
    uit.setup = std::move(d);
    uit.uitkomst = tgelezenbestand::gelukt;
    uit.setup->bestandsnaam = bestandsnaamvan(url ? adres : naam);
    uit.setup->pad = url ? adres : volledigpad(naam);
    return uit;
}

std::string openmelding(const tgelezenbestand& gelezen)
{
    if (gelezen.uitkomst != tgelezenbestand::beschadigd)
        return gelezen.melding;
    return gelezen.melding + "\nEr is een nieuw, leeg bestand geopend.";
}

std::string bewaarpad(const tsetup& d)
{
    std::string pad = d.pad;
    return pad.empty() || isurl(pad) ? std::string() : d.pad;
}

bool koppel(tsetup& doel, tsetup& bron, std::string& melding)
{
    // Both checks finish before the first change to `doel`, so a refusal at the last variable
    // still leaves both data sets whole. Equal counts also keep index i valid in both lists.
    const int n = doel.variabelen->Count();
    if (bron.variabelen->Count() != n) {
        melding = "Het aantal variabelen is niet gelijk";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const tvariabele* a = doel.variabelen->Items(i);
        const tvariabele* b = bron.variabelen->Items(i);
        if (a->soort != b->soort) {
            melding = "Variabele " + b->naam + " zijn niet gelijk";
            return false;
        }
    }
    doel.wisextremen();
    doel.statgeldig1 = doel.statgeldig2 = false;
    // The layouts agree, since the types agree position by position.
    auto& records = bron.personen->items();
    // Appended records would be lost unnoticed on closing otherwise.
    if (!records.empty())
        doel.gewijzigd = true;
    doel.personen->reserve(static_cast<size_t>(doel.personen->Count()) + records.size());
    for (auto& r : records) {
        // The record must point to the variables of its new owner, and this has to happen before
        // the move, which leaves `r` empty.
        r->variabelen = doel.variabelen.get();
        doel.personen->Add(std::move(r));
    }
    // The moved-out pointers are null; clearing leaves `bron` with no records instead of null
    // ones.
    records.clear();
    return true;
}
