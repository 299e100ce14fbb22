/*
 * Holds the fixed content of the start menu as constant tables and answers lookups in them. Per
 * level there is a tile table, and per group tile of the main menu a separate, shorter pop-up
 * table; both name a module by its code and by the profile switch that decides whether it is
 * shown. A caller finds a level by number and reads its title, help topic and tiles, or asks by
 * main-menu position for a pop-up list. A chosen code is then tested to see whether it leads to
 * another level or to a module. The tables are cross-referenced only by equal numbers, so a module
 * added, moved or renumbered has to be changed in each table that lists it.
 */
#include "shell/menu/menuniveaus.h"

#include <array>

namespace {

using P = tinstelobject;

// Positions 1 to 5 fill the left column and 6 to 10 the right, so tile 7 shares row (7 - 1) % 5 +
// 1 = 2 with tile 2. Tile 1 is a module; tiles 2 to 9 carry group codes, which must exist in
// `niveaus` and in isgroepcode(). The last number is the first frame of the hover pictures: 1
// gives frames 1 to 6, 0 gives 0 to 5.
constexpr tmenutegeldef hoofdmenu[] = {
    {1, "Data analyse", 1000, &P::selbol_statistiek, "statistiek", 1},
    {2, "Kansrekenen ...", 6000, &P::selbol_kansrek, "KANSREK", 1},
    {3, "Simulaties ...", 5000, &P::selbol_simulaties, "simulatie", 0},
    {4, "Toegepaste simulaties ...", 4000, &P::selbol_simulaties2, "simul", 1},
    {5, "Steekproeven...", 17000, &P::selbol_steekproevennu, "DATAMK", 0},
    {6, "Economische toepassingen ...", 13000, &P::selbol_economie, "PLOT", 1},
    {7, "Kruistabellen en Bomen ...", 10000, &P::selbol_bomen, "boomg", 1},
    {8, "Data maken ...", 11000, &P::selbol_data_maken, "verdeling", 0},
    {9, "Hypothese toetsen ...", 3000, &P::selbol_hypothese, "HYP", 0},
};

// Codes 2011 and 2012 belong here as well: a module's level follows from the table it stands in,
// not from its thousands.
constexpr tmenutegeldef hypothese[] = {
    {1, "Test met twee alternatieven", 3008, &P::selbol_alternativ, "ALTERN", 1},
    {2, "Binomiale toets", 3001, &P::selbol_binomiaal_toets, "TBINOM", 1},
    {3, "z-toets", 3002, &P::selbol_normaal_toets, "TNORMAAL", 1},
    {4, "Betrouwbaarheidsintervallen", 3003, &P::selbol_trouw, "BETROUW", 1},
    {5, "Onderscheidingsvermogen", 3007, &P::selbol_beta, "2STKPRF", 1},
    {6, "Randomisatie toets", 2011, &P::selbol_randomtest, "TTOETS", 1},
    {7, "Bootstrap", 2012, &P::selbol_bootstrap, "TPOIS", 1},
    {8, "t-toets", 3005, &P::selbol_ttoets, "BETA", 0},
    {9, "Poisson toets", 3006, &P::selbol_poisson_toets, "STAT", 1},
};

// Most codes here start with 5 although the level is 4000; rounding 5004 down would lead to the
// level of `simulaties` instead.
constexpr tmenutegeldef toegepast[] = {
    {1, "Reserveringen", 5004, &P::selbol_no_show, "reserv", 1},
    {2, "Roulette", 5008, &P::selbol_roulette, "roulet", 1},
    {3, "Fruit-automaat", 5009, &P::selbol_fruitautomaat, "FRUIT", 1},
    {4, "Monopoly", 5007, &P::selbol_monopoly, "monopol", 1},
    {5, "Randomized response", 5014, &P::selbol_rr, "rr", 1},
    {6, "Roken", 5003, &P::selbol_roken, "roken", 1},
    {7, "Banken", 5013, &P::selbol_banken, "banken", 1},
    {8, "Snackbar", 5006, &P::selbol_snackbar, "snack", 1},
};

// Positions 4 and 5 stay free so that the second three tiles start at 6, the top of the right
// column, level with tile 1.
constexpr tmenutegeldef simulaties[] = {
    {1, "Spinner", 5029, &P::selbol_spinner, "BALLENBAK", 1},
    {2, "Ballenbak", 5025, &P::selbol_ballen, "STKPRF", 0},
    {3, "Random generator", 5015, &P::selbol_random, "RANDGEN", 1},
    {6, "Munten", 5001, &P::selbol_munten, "munt", 1},
    {7, "Dobbelstenen", 5002, &P::selbol_dobbel, "SDOBBEL", 1},
    {8, "Toevalsregen", 5017, &P::selbol_regen, "REGEN", 1},
};

constexpr tmenutegeldef kansrekenen[] = {
    {1, "Kansverdelingen", 2002, &P::selbol_verdelingen, "galton", 1},
    {2, "Bord van Galton", 6002, &P::selbol_galton, "rooster", 1},
    {3, "Roosterdiagram", 6003, &P::selbol_rooster, "MARKOV", 1},
    {4, "Markov en Leslie matrices", 6004, &P::selbol_markov, "STAT", 1},
    {5, "Bayes", 6015, &P::selbol_bayes, "STAT", 1},
    {6, "Slim tellen", 6011, &P::selbol_slimtellen, "TELLER", 1},
    {7, "Frequentie-raster", 6007, &P::selbol_raster, "raster", 1},
};

constexpr tmenutegeldef bomen[] = {
    {1, "Regelmatig boomdiagram", 6001, &P::selbol_kansboom, "boomg", 1},
    {2, "Vrij boomdiagram", 6005, &P::selbol_freediagram, "vrijboom", 1},
    {3, "Vaasmodel", 6006, &P::selbol_vaas, "vaas", 1},
    {6, "Kruistabel analyse", 6009, &P::selbol_tabelboom, "TABELBOOM", 1},
    {7, "Kruistabellen vergelijken", 6014, &P::selbol_simpson, "EC0NOMY", 0},
};

// Code 15000 is itself a group code, so this tile opens a further level below this one instead of
// a module.
constexpr tmenutegeldef datamaken[] = {
    {1, "Metronoom", 5020, &P::selbol_metronoom, "METRONOOM", 1},
    {2, "Reactiesnelheid", 5005, &P::selbol_reactiesnelheid, "REACT", 1},
    {3, "De computer voorspelt", 5011, &P::selbol_leren, "voorspel", 1},
    {6, "Memory", 5012, &P::selbol_memory, "STAT", 1},
    {7, "Enquêtes", 15000, &P::selbol_enquette, "STAT", 1},
};

constexpr tmenutegeldef economie[] = {
    {1, "Spelbomen", 6013, &P::selbol_games, "GAMES", 0},
    {2, "Mixed Strategies", 5030, &P::selbol_mixed, "MIXED", 0},
    {3, "Cournot duopoly", 5031, &P::selbol_cournot, "COURNOT", 0},
    {6, "Beslisbomen", 6012, &P::selbol_besliskunde, "BESLIS", 0},
    {7, "Call and put option", 6008, &P::selbol_call, "CALLPUT", 1},
};

// Positions 1 to 3 are the ones the one-column layout places; a tile at 4 or higher would get no
// rectangle there. The third tile leaves its right-hand picture name at nullptr.
constexpr tmenutegeldef enquetes[] = {
    {1, "Ontwerpen", 8002, &P::selbol_enqmaak, "POLLDESL", 1, "POLLDESR"},
    {2, "Afnemen en analyseren", 8006, &P::selbol_enqtoon, "POLLTAKEL", 1, "POLLTAKER"},
    {3, "Enquête op het web", 8007, &P::selbol_enqweb, "STAT", 1},
};

// Position 2 is free, yet its row keeps a badge because tile 7 stands in the same row.
constexpr tmenutegeldef steekproeven[] = {
    {1, "Steekproevenverdeling", 2004, &P::selbol_samplingdist, "STAT", 1},
    {3, "Steekproeven uit twee populaties", 2010, &P::selbol_sampling2, "STAT", 1},
    {4, "Regressielijnen", 5010, &P::selbol_demoregressie, "STAT", 1},
    {5, "ANOVA", 3009, &P::selbol_sim_anova, "STAT", 1},
    {6, "Steekproeven uit ja-nee populatie", 5016, &P::selbol_sampling, "STAT", 1},
    {7, "Dansende steekproeven", 5051, &P::selbol_dancing, "STAT", 1},
    {8, "Dansende puntenwolken", 5052, &P::selbol_dancing_plots, "STAT", 1},
    {9, "Veel steekproeven uit bestand", 5053, &P::selbol_veelsteekproeven, "STAT", 1},
};

// The size is fixed: an eleventh entry needs the 10 raised, or it does not compile. Titles are
// separate texts from the tile captions, as with "Economie" against "Economische toepassingen
// ...". They are drawn as UTF-8, which matters for the "ê".
constexpr std::array<tmenuniveaudef, 10> niveaus{{
    {0, "Hoofdmenu", 1, hoofdmenu},
    {3000, "Hypothese toetsen", 740, hypothese},
    {4000, "Toegepaste simulaties", 1565, toegepast},
    {5000, "Simulaties", 1560, simulaties},
    {6000, "Kansrekenen", 890, kansrekenen},
    {10000, "Kruistabellen en Bomen", 152, bomen},
    {11000, "Data maken", 335, datamaken},
    {13000, "Economie", 420, economie},
    {15000, "Enquêtes", 504, enquetes},
    {17000, "Steekproeven", 1585, steekproeven},
}};

// The levels of `niveaus` without the main menu, in the same order; a new group has to be added to
// both.
constexpr int32_t groepen[] = {3000, 4000, 5000, 6000, 10000, 11000, 13000, 15000, 17000};

// The pop-up lists keep an order of their own, not the group level's.
constexpr tlijstdef lijstkansrekenen[] = {
    {"Kansverdelingen", 2002, &P::selbol_verdelingen}, {"Bord van Galton", 6002, &P::selbol_galton},
    {"Roosterdiagram", 6003, &P::selbol_rooster},      {"Markov en Leslie matrices", 6004, &P::selbol_markov},
    {"Slim tellen", 6011, &P::selbol_slimtellen},      {"Frequentie-raster", 6007, &P::selbol_raster},
    {"Bayes", 6015, &P::selbol_bayes},
};
// Holds the same codes and switches as the tiles of `simulaties`; a pair changed in one table only
// would make tile and list disagree.
constexpr tlijstdef lijstsimulaties[] = {
    {"Spinner", 5029, &P::selbol_spinner}, {"Ballenbak", 5025, &P::selbol_ballen},
    {"Random generator", 5015, &P::selbol_random}, {"Munten", 5001, &P::selbol_munten},
    {"Dobbelstenen", 5002, &P::selbol_dobbel}, {"Toevalsregen", 5017, &P::selbol_regen},
};
constexpr tlijstdef lijsttoegepast[] = {
    {"Reserveringen", 5004, &P::selbol_no_show}, {"Roulette", 5008, &P::selbol_roulette},
    {"Fruit-automaat", 5009, &P::selbol_fruitautomaat}, {"Monopoly", 5007, &P::selbol_monopoly},
    {"Banken", 5013, &P::selbol_banken}, {"Snackbar", 5006, &P::selbol_snackbar},
    {"Randomized response", 5014, &P::selbol_rr}, {"Roken", 5003, &P::selbol_roken},
};
// The ja-nee module 5016 is second here but sixth as a tile, so an index in this list is no tile
// position.
constexpr tlijstdef lijststeekproeven[] = {
    {"Steekproevenverdeling", 2004, &P::selbol_samplingdist},
    {"Steekproeven uit ja-nee populatie", 5016, &P::selbol_sampling},
    {"Dansende steekproeven", 5051, &P::selbol_dancing},
    {"Dansende puntenwolken", 5052, &P::selbol_dancing_plots},
    {"Veel steekproeven uit bestand", 5053, &P::selbol_veelsteekproeven},
    {"Steekproeven uit twee populaties", 2010, &P::selbol_sampling2},
    {"Regressielijnen", 5010, &P::selbol_demoregressie},
    {"ANOVA", 3009, &P::selbol_sim_anova},
};
constexpr tlijstdef lijsteconomie[] = {
    {"Beslisbomen", 6012, &P::selbol_besliskunde}, {"Spelbomen", 6013, &P::selbol_games},
    {"Mixed Strategies", 5030, &P::selbol_mixed},  {"Cournot duopoly", 5031, &P::selbol_cournot},
    {"Call and put option", 6008, &P::selbol_call},
};
constexpr tlijstdef lijstbomen[] = {
    {"Regelmatig boomdiagram", 6001, &P::selbol_kansboom}, {"Vrij boomdiagram", 6005, &P::selbol_freediagram},
    {"Vaasmodel", 6006, &P::selbol_vaas}, {"Kruistabel analyse", 6009, &P::selbol_tabelboom},
    {"Kruistabellen vergelijken", 6014, &P::selbol_simpson},
};
// The entry for 15000 changes level like its tile does, though its text differs.
constexpr tlijstdef lijstdatamaken[] = {
    {"Reactiesnelheid", 5005, &P::selbol_reactiesnelheid}, {"Metronoom", 5020, &P::selbol_metronoom},
    {"De computer voorspelt", 5011, &P::selbol_leren},     {"Memory", 5012, &P::selbol_memory},
    {"Enquêtes..", 15000, &P::selbol_enquette},
};
constexpr tlijstdef lijsthypothese[] = {
    {"Test met twee alternatieven", 3008, &P::selbol_alternativ},
    {"Binomiale toets", 3001, &P::selbol_binomiaal_toets},
    {"z-toets", 3002, &P::selbol_normaal_toets},
    {"t-toets", 3005, &P::selbol_ttoets},
    {"Randomisatie toets", 2011, &P::selbol_randomtest},
    {"Bootstrap", 2012, &P::selbol_bootstrap},
    {"Poisson toets", 3006, &P::selbol_poisson_toets},
    {"Betrouwbaarheidsintervallen", 3003, &P::selbol_trouw},
    {"Onderscheidingsvermogen", 3007, &P::selbol_beta},
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run and is not to be
// freed. The opening screen (-2) and profile choice (-1) have no entry and give nullptr.
const tmenuniveaudef* zoekmenuniveau(int32_t niveau)
{
    // The loop variable must be a reference: the address of a copy would dangle after the return.
    for (const tmenuniveaudef& n : niveaus)
        if (n.niveau == niveau)
            return &n;
    return nullptr;
}

std::span<const tlijstdef> hoofdmenulijst(int positie)
{
    // Tied to the positions in `hoofdmenu`: tile 2 has code 6000, so 2 gives the list for that
    // level. Swapping two tiles there means swapping their cases here.
    switch (positie) {
    case 2: return lijstkansrekenen;
    case 3: return lijstsimulaties;
    case 4: return lijsttoegepast;
    case 5: return lijststeekproeven;
    case 6: return lijsteconomie;
    case 7: return lijstbomen;
    case 8: return lijstdatamaken;
    case 9: return lijsthypothese;
    // Reached by tile 1, which is a module without a list, and by numbers outside 2 to 9.
    default: return {};
    }
}

// The main menu's 0 is a level but not a group code, so it gives false.
bool isgroepcode(int32_t code)
{
    // 8000 and 9000 count as group codes but have no entry in `niveaus`; true therefore does not
    // guarantee that zoekmenuniveau() finds a level.
    switch (code) {
    case 3000: case 4000: case 5000: case 6000: case 8000: case 9000:
    case 10000: case 11000: case 13000: case 15000: case 17000:
        return true;
    default:
        return false;
    }
}

std::span<const int32_t> groepniveaus() { return groepen; }
