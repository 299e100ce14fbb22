/*
 * Ties the game lessons to start-up: koppelgames registers window openers under lesson numbers and
 * document readers under file extensions. The readers return false with the reason in fout when
 * they refuse a document. Those for ".mrk" and ".games" build a new set first and only then move
 * it into the global, so a refused document leaves the current set standing.
 */
#include "modules/games/ui/gameskoppeling.h"

#include "modules/games/decisiontree/beslisboom.h"
#include "modules/games/gametree/spelboom.h"
#include "modules/games/mixed/mixedspel.h"
#include "modules/games/ui/cournotform.h"
#include "modules/games/ui/decisiontree/beslisform.h"
#include "modules/games/ui/gametree/spelform.h"
#include "modules/games/markov/markov.h"
#include "modules/games/ui/markov/markovform.h"
#include "modules/games/ui/mixedform.h"
#include "modules/gedeeld/startlezen.h"
#include "shell/base/modulestart.h"
#include "shell/base/startdocument.h"

// A tree being edited stays.
bool leesbeslisdocument(tstartdocument& d, std::string& fout)
{
    return neemstartdocument(d, fout, beslis::huidigeboom, true);
}

bool leesmixeddocument(tstartdocument& d, std::string& fout) { return neemstartdocument(d, fout, mixedspel); }

void startbeslis(const tmodulestart& m) { startvenster<TbeslisForm>(m); }
void startmixed(const tmodulestart& m) { startvenster<Tmixedform>(m); }
void startcournot(const tmodulestart& m) { startvenster<TcournotForm>(m); }

bool leesmarkovdocument(tstartdocument& d, std::string& fout)
{
    // Kept so that a document refused below for having no matrix leaves the version as it was.
    const int32_t voor = varsmarkov::opgeslagenversie;
    auto nieuw = varsmarkov::tmatricen::leesdocument(d.inhoud, d.naam, fout);
    if (!nieuw)
        return false;
    // A document without a matrix would replace the matrices with nothing.
    if (nieuw->Count() == 0) {
        varsmarkov::opgeslagenversie = voor;
        fout = "Het bestand " + d.naam + " bevat geen matrix; het is niet gelezen";
        return false;
    }
    // The arrow values are set before the set becomes the current one.
    for (const auto& m : nieuw->lijst)
        m->zetpijlwaarden();
    varsmarkov::matricen = std::move(nieuw);
    // The old set has just been freed, so a current matrix chosen from it may not be kept.
    varsmarkov::huidigematrix = nullptr;
    return true;
}

void startmarkov(const tmodulestart& m) { startvenster<Tmarkovform>(m); }

bool leesspeldocument(tstartdocument& d, std::string& fout)
{
    auto set = tgamesarray::leesdocument(d.inhoud, d.naam, fout);
    if (!set)
        return false;
    spelboom::spelen = std::move(set);
    // As with the matrices: the current tree could still point into the replaced set.
    spelboom::huidigeboom = nullptr;
    return true;
}

void startspelbomen(const tmodulestart& m) { startvenster<TgamesForm>(m); }

void koppelgames()
{
    registreerstarter(6012, startbeslis);
    registreerdocumentlezer(".dt", leesbeslisdocument);
    registreerstarter(6004, startmarkov);
    registreerdocumentlezer(".mrk", leesmarkovdocument);
    registreerstarter(5030, startmixed);
    // This lesson has a starter but no document of its own.
    registreerstarter(5031, startcournot);
    registreerdocumentlezer(".mixed", leesmixeddocument);
    registreerstarter(6013, startspelbomen);
    registreerdocumentlezer(".games", leesspeldocument);
}
