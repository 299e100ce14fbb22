/*
 * Each call looks up its function in the sound module by name and does nothing, or reports failure
 * in open, when the lookup gives none. A tmediaspeler holds an opaque player that the module makes
 * at the first open and that goes back to the module in the destructor.
 */
#include "platform/geluidspeler.h"

#include "platform/modulelader.h"
#include "platform/modules/moduleafspraken.h"

void speeltoon(int hz, int ms)
{
    if (const auto toon = modulefunctievan<ttoon>(geluidmodule, "quibex_toon"))
        toon(hz, ms);
}

tmediaspeler::tmediaspeler() = default;

tmediaspeler::~tmediaspeler()
{
    if (speler_)
        if (const auto vrij = modulefunctievan<tmediavrij>(geluidmodule, "quibex_mediavrij"))
            vrij(speler_);
}

bool tmediaspeler::open(const std::string& pad, std::string& fout)
{
    std::string reden;
    // The player is made once and reused for later files. If making it failed, the next open tries
    // again.
    if (!speler_)
        if (const auto maak = modulefunctievan<tmediamaak>(geluidmodule, "quibex_mediamaak", &reden))
            speler_ = maak();
    const auto openen = modulefunctievan<tmediaopen>(geluidmodule, "quibex_mediaopen");
    if (!speler_ || !openen) {
        fout = "Muziek afspelen is op deze computer niet mogelijk.";
        return false;
    }
    return openen(speler_, pad, &fout);
}

void tmediaspeler::doe(int actie)
{
    // Before a first successful creation there is no player, and the buttons do nothing.
    if (speler_)
        if (const auto d = modulefunctievan<tmediadoe>(geluidmodule, "quibex_mediadoe"))
            d(speler_, actie);
}

void tmediaspeler::speel() { doe(mediaspeel); }
void tmediaspeler::pauze() { doe(mediapauze); }
void tmediaspeler::stop() { doe(mediastop); }
void tmediaspeler::terug() { doe(mediaterug); }
