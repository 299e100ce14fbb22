/*
 * Ties the text keys of profile options to the fields of a profile object through one table of
 * rows. A row holds a member pointer, a place that fixes its order and two defaults, one for a new
 * profile and one for a missing key. The table is built once, on first use, and sorted by place;
 * the key lookup, the constructor and the reset to missing-key defaults then work from it. Fields
 * are read and written through the row, with their type checked. The active profile starts as one
 * shared default object that lives until the process ends.
 */
#include "core/profile/instelobject.h"

#include <algorithm>
#include <cctype>
#include <type_traits>
#include <unordered_map>

namespace {

// Makes the row of a text option. These helpers choose the value alternative by number: 0 for
// bool, 1 for int32_t, 2 for long double, 3 for std::string, and the order of types in
// tinstelwaarde must agree with that. The two defaults may differ, as for bestand: "Begin.qbx" in
// a new profile, an empty text when the key is missing.
tinstelsleutel tekst(const char* sleutel, std::string tinstelobject::* veld, int plek,
                     const char* nieuw, const char* ontbrekend)
{
    // Index 3 names the string alternative outright, because a const char* also converts to bool
    // and overload choice should not settle this. The last member, the fallback key, stays empty
    // unless terugval fills it.
    return {sleutel, veld, tinstelwaarde(std::in_place_index<3>, nieuw),
            tinstelwaarde(std::in_place_index<3>, ontbrekend), plek, {}};
}

// Makes the row of a whole-number option with separate defaults. The selbol_foutbak row needs this
// form: 1000 in a new profile, but 10000 when the key is missing.
tinstelsleutel geheel(const char* sleutel, int32_t tinstelobject::* veld, int plek,
                      int32_t nieuw, int32_t ontbrekend)
{
    return {sleutel, veld, tinstelwaarde(std::in_place_index<1>, nieuw),
            tinstelwaarde(std::in_place_index<1>, ontbrekend), plek, {}};
}

// Short form for a number whose two defaults agree; algdecimaal gets 12 either way. The count of
// arguments picks the overload, so a fifth value in a row gives it separate defaults.
tinstelsleutel geheel(const char* sleutel, int32_t tinstelobject::* veld, int plek, int32_t beide)
{
    return geheel(sleutel, veld, plek, beide, beide);
}

// Makes the row of a real option, with one default for both cases. The parameter type turns the
// whole number 2 in the selbol_steekproef_foutenmarge row into a long double, so the row holds a
// real and matches its field in zet.
tinstelsleutel reeel(const char* sleutel, long double tinstelobject::* veld, int plek, long double beide)
{
    return {sleutel, veld, tinstelwaarde(std::in_place_index<2>, beide),
            tinstelwaarde(std::in_place_index<2>, beide), plek, {}};
}

// Makes the row of a switch. The two defaults are filled in separately, so a switch that is off in
// both cases must pass false twice, as selbol_spss does; a single false would leave the
// missing-key default at true.
tinstelsleutel schakelaar(const char* sleutel, bool tinstelobject::* veld, int plek,
                          bool nieuw = true, bool ontbrekend = true)
{
    // Both values are bool, so the compiler would not notice a swap. For selbol_toonperm (true,
    // false) a swap would switch the option off in new profiles and on where the key is missing.
    return {sleutel, veld, tinstelwaarde(std::in_place_index<0>, nieuw),
            tinstelwaarde(std::in_place_index<0>, ontbrekend), plek, {}};
}

// Adds a second key to a finished row. The row comes in by value and goes out changed, so the call
// can wrap another helper inside the table: selbol_roken keeps its own key, place 130 and
// defaults, and gains "selbol_dobbel".
tinstelsleutel terugval(tinstelsleutel s, const char* sleutel)
{
    s.terugvalsleutel = sleutel;
    return s;
}

// Key and field from one name, so the two cannot drift apart.
#define SLEUTEL_VELD(naam) #naam, &tinstelobject::naam

// Every option in declared order. A row: key, field, line in a written section, then the
// new-profile default and the key-missing default (one value when they agree; switches
// default to true for both).
std::vector<tinstelsleutel> maaktabel()
{
    // A key is written out where it differs from the field name: by a blank ("anova rijen"), by a
    // capital ("selboL_gem_sd") or because it is no identifier ("3d"). In the other rows, renaming
    // the field also changes the key, and text stored under the old key no longer matches. Rows
    // may stand in any order here, since the place number decides the final order; only rows with
    // equal places would keep the order of this list.
    return {
        // Texts.
        tekst(SLEUTEL_VELD(set_plekbestanden), 52, "", ""),
        tekst(SLEUTEL_VELD(bestand), 49, "Begin.qbx", ""),
        tekst(SLEUTEL_VELD(bestanddataplot), 50, "", ""),
        tekst(SLEUTEL_VELD(bestandveelplot), 51, "", ""),
        tekst(SLEUTEL_VELD(set_naam), 53, "<Naam>", ""),
        tekst(SLEUTEL_VELD(www), 223, makerwebadres, makerwebadres),
        tekst(SLEUTEL_VELD(char1), 242, "k", "k"),
        tekst(SLEUTEL_VELD(char2), 243, "n", "n"),
        tekst("binnen groepen", &tinstelobject::binnen_groepen, 244, "Binnen groepen", "Binnen groepen"),
        tekst("tussen groepen", &tinstelobject::tussen_groepen, 245, "Tussen groepen", "Tussen groepen"),
        tekst("anova kort SSR", &tinstelobject::anova_kort_SSR, 246, "SSR", "SSR"),
        tekst("anova kort SSE", &tinstelobject::anova_kort_SSE, 247, "SSE", "SSE"),
        tekst("anova kort SST", &tinstelobject::anova_kort_SST, 248, "SST", "SST"),
        tekst("anova kort SSA", &tinstelobject::anova_kort_SSA, 249, "SSA", "SSA"),
        tekst("anova kort SSB", &tinstelobject::anova_kort_SSB, 250, "SSB", "SSB"),
        tekst("anova kort SSAB", &tinstelobject::anova_kort_SSAB, 251, "SSAB", "SSAB"),
        tekst("anova rijen", &tinstelobject::anova_rijen, 252, "Rijen", "Rijen"),
        tekst("anova kolommen", &tinstelobject::anova_kolommen, 253, "Kolommen", "Kolommen"),
        tekst("anova interactie", &tinstelobject::anova_interactie, 254, "Interactie", "Interactie"),
        tekst("anova error", &tinstelobject::anova_error, 255, "Error", "Error"),
        // Numbers.
        geheel(SLEUTEL_VELD(algdecimaal), 193, 12),
        geheel(SLEUTEL_VELD(clkleur), 84, 255),
        geheel(SLEUTEL_VELD(selbol_extra_assen), 99, 0),
        geheel(SLEUTEL_VELD(selbol_lijntjes_munt), 63, 0),
        geheel(SLEUTEL_VELD(selbol_steekproef_cluster), 38, 3),
        geheel(SLEUTEL_VELD(selbol_max_permutatie), 39, 50),
        geheel(SLEUTEL_VELD(selbol_steekproef_omvang_steekproef), 29, 200),
        geheel(SLEUTEL_VELD(selbol_steekproef_aantal_steekproef), 33, 10000),
        reeel(SLEUTEL_VELD(selbol_steekproef_foutenmarge), 34, 2),
        geheel("geheime kans", &tinstelobject::geheime_kans, 8, -1),
        geheel(SLEUTEL_VELD(selbol_lijndikte), 9, 2),
        geheel(SLEUTEL_VELD(selbol_steekproef_omvang_populatie_nu), 30, 1000),
        geheel(SLEUTEL_VELD(selbol_geheugen), 32, 50),
        geheel(SLEUTEL_VELD(selbol_turbo_sampling), 31, 1000),
        geheel(SLEUTEL_VELD(selbol_goedbak), 259, 2000),
        geheel(SLEUTEL_VELD(selbol_foutbak), 260, 1000, 10000),
        geheel(SLEUTEL_VELD(selbol_goednorm), 261, 1000),
        geheel(SLEUTEL_VELD(selbol_foutnorm), 262, 5000),
        geheel(SLEUTEL_VELD(selbol_goedprop), 263, 1000),
        geheel(SLEUTEL_VELD(selbol_foutprop), 264, 5000),
        // Switches.
        schakelaar(SLEUTEL_VELD(selbol_toonresidulijn), 12),
        schakelaar(SLEUTEL_VELD(selbol_benadering), 13),
        schakelaar(SLEUTEL_VELD(selbol_loterij), 14),
        schakelaar(SLEUTEL_VELD(oppervlakte), 6),
        schakelaar(SLEUTEL_VELD(selbol_kanker), 15),
        schakelaar(SLEUTEL_VELD(selbol_screening), 16),
        schakelaar(SLEUTEL_VELD(selbol_discreet), 17),
        schakelaar(SLEUTEL_VELD(selbol_bayes), 18),
        schakelaar(SLEUTEL_VELD(selbol_gokbal), 19),
        schakelaar(SLEUTEL_VELD(selbol_randomtest), 20),
        schakelaar(SLEUTEL_VELD(selbol_randomttest), 22, false, false),
        schakelaar(SLEUTEL_VELD(selbol_bootstrap), 21),
        schakelaar(SLEUTEL_VELD(selbol_goknorm), 23),
        schakelaar(SLEUTEL_VELD(selbol_regres_punten), 24),
        schakelaar(SLEUTEL_VELD(selbol_regres_beste_lijn), 25),
        schakelaar(SLEUTEL_VELD(selbol_regres_simulatie), 26),
        schakelaar(SLEUTEL_VELD(selbol_regres_plot), 27),
        schakelaar(SLEUTEL_VELD(selbol_regres_gemiddelde), 28),
        schakelaar(SLEUTEL_VELD(selbol_invbeta), 7, false, false),
        schakelaar(SLEUTEL_VELD(selbol_printen), 55),
        schakelaar(SLEUTEL_VELD(selbol_longnaam), 56),
        schakelaar(SLEUTEL_VELD(selbol_verdelingen), 57),
        schakelaar(SLEUTEL_VELD(selbol_binomiaal_verdeling), 58),
        schakelaar(SLEUTEL_VELD(selbol_toongrid), 59),
        schakelaar(SLEUTEL_VELD(selbol_normaal_verdeling), 60),
        schakelaar(SLEUTEL_VELD(selbol_hyper_verdeling), 61),
        schakelaar(SLEUTEL_VELD(selbol_poisson_verdeling), 62),
        schakelaar(SLEUTEL_VELD(selbol_verdelingenshow), 66),
        schakelaar(SLEUTEL_VELD(selbol_centrale_limiet), 67),
        schakelaar(SLEUTEL_VELD(selbol_hypothese), 68),
        schakelaar(SLEUTEL_VELD(selbol_sim_hypothese), 69, false, false),
        schakelaar(SLEUTEL_VELD(selbol_binomiaal_toets), 70),
        schakelaar(SLEUTEL_VELD(selbol_alternativ), 71),
        schakelaar(SLEUTEL_VELD(selbol_normaal_toets), 72),
        schakelaar(SLEUTEL_VELD(selbol_enquete), 81),
        schakelaar(SLEUTEL_VELD(selbol_ttoets), 73),
        schakelaar(SLEUTEL_VELD(selbol_simttoets), 74),
        schakelaar(SLEUTEL_VELD(selbol_simztoets), 75),
        schakelaar(SLEUTEL_VELD(selbol_simbintoets), 76),
        schakelaar(SLEUTEL_VELD(selbol_simtwottoets), 77),
        schakelaar(SLEUTEL_VELD(selbol_anova), 78),
        schakelaar(SLEUTEL_VELD(selbol_sim_anova), 79),
        schakelaar(SLEUTEL_VELD(selbol_fat_lines), 80),
        schakelaar(SLEUTEL_VELD(selbol_poisson_toets), 82),
        schakelaar(SLEUTEL_VELD(showallcolor), 83, false, false),
        schakelaar(SLEUTEL_VELD(selbol_statistiek), 85),
        schakelaar(SLEUTEL_VELD(selbol_asbold), 100, false, false),
        schakelaar(SLEUTEL_VELD(selbol_excel), 101),
        schakelaar(SLEUTEL_VELD(selbol_sample_kleuren), 87, false, false),
        schakelaar(SLEUTEL_VELD(selbol_sample_kleuren_visible), 88),
        schakelaar(SLEUTEL_VELD(selbol_sample_steekproef), 89),
        schakelaar(SLEUTEL_VELD(selbol_veeldecimalen), 86, false, false),
        schakelaar(SLEUTEL_VELD(selbol_toeval_aantalintervallen), 90),
        schakelaar(SLEUTEL_VELD(selbol_perc_cum_dataplot), 91),
        schakelaar(SLEUTEL_VELD(selbol_toeval_som), 92),
        schakelaar(SLEUTEL_VELD(selbol_mixed), 93),
        schakelaar(SLEUTEL_VELD(selbol_cournot), 94),
        schakelaar(SLEUTEL_VELD(selbol_toeval_gemiddelde), 95),
        schakelaar(SLEUTEL_VELD(selbol_toeval_spreiding), 96),
        schakelaar(SLEUTEL_VELD(selbol_toeval_verdeling), 97),
        schakelaar(SLEUTEL_VELD(selbol_toeval_normaal), 98),
        schakelaar(SLEUTEL_VELD(selbol_multipunt), 102),
        schakelaar(SLEUTEL_VELD(selbol_spss), 103, false, false),
        schakelaar(SLEUTEL_VELD(selbol_vrijeindeling), 104),
        schakelaar(SLEUTEL_VELD(selbol_bomen), 105),
        schakelaar(SLEUTEL_VELD(selbol_frek_percentages), 106),
        schakelaar(SLEUTEL_VELD(selbol_frek_cumulatief), 107),
        schakelaar(SLEUTEL_VELD(selbol_histogram), 108),
        schakelaar(SLEUTEL_VELD(selbol_balken), 109),
        schakelaar(SLEUTEL_VELD(selbol_kansrek), 110),
        schakelaar(SLEUTEL_VELD(selbol_hist_cumulatief), 111),
        schakelaar(SLEUTEL_VELD(selbol_boxplot), 112),
        schakelaar(SLEUTEL_VELD(selbol_dotplot), 114),
        schakelaar(SLEUTEL_VELD(selbol_boxplot_uitschieters), 113),
        schakelaar(SLEUTEL_VELD(selbol_verticaal), 115),
        schakelaar(SLEUTEL_VELD(selbol_lorentz), 116),
        schakelaar(SLEUTEL_VELD(selbol_puntenwolk), 117),
        schakelaar(SLEUTEL_VELD(selbol_regressielijn), 118),
        schakelaar(SLEUTEL_VELD(selbol_regressie_toetsen), 119),
        schakelaar(SLEUTEL_VELD(selbol_regressie_residu), 120),
        schakelaar(SLEUTEL_VELD(selbol_hist_normaal), 121),
        schakelaar(SLEUTEL_VELD(selbol_hist_normaliteit), 122),
        schakelaar(SLEUTEL_VELD(selbol_regres_kwad), 123),
        schakelaar(SLEUTEL_VELD(selbol_regres_betrouwbaar), 124),
        schakelaar(SLEUTEL_VELD(selbol_simulaties), 125),
        schakelaar(SLEUTEL_VELD(selbol_data_maken), 127),
        schakelaar(SLEUTEL_VELD(selbol_simulaties2), 126),
        schakelaar(SLEUTEL_VELD(selbol_munten), 128),
        schakelaar(SLEUTEL_VELD(selbol_dobbel), 129),
        // The smoking tile once shared the dice key; older files hold only that one.
        terugval(schakelaar(SLEUTEL_VELD(selbol_roken), 130), "selbol_dobbel"),
        schakelaar(SLEUTEL_VELD(selbol_no_show), 131),
        schakelaar(SLEUTEL_VELD(selbol_regen), 133),
        schakelaar(SLEUTEL_VELD(selbol_metronoom), 134),
        schakelaar(SLEUTEL_VELD(selbol_counties), 135),
        schakelaar(SLEUTEL_VELD(selbol_metronoom_caption), 136),
        schakelaar(SLEUTEL_VELD(selbol_reactiesnelheid), 132),
        schakelaar(SLEUTEL_VELD(selbol_snackbar), 137),
        schakelaar(SLEUTEL_VELD(selbol_monopoly), 138),
        schakelaar(SLEUTEL_VELD(selbol_roulette), 139),
        schakelaar(SLEUTEL_VELD(selbol_fruitautomaat), 140),
        schakelaar(SLEUTEL_VELD(selbol_kritiekewaarden), 141),
        schakelaar(SLEUTEL_VELD(selbol_plot), 142),
        schakelaar(SLEUTEL_VELD(selbol_demoregressie), 143),
        schakelaar(SLEUTEL_VELD(selbol_leren), 144),
        schakelaar(SLEUTEL_VELD(selbol_memory), 145),
        schakelaar(SLEUTEL_VELD(selbol_enqmaak), 146),
        schakelaar(SLEUTEL_VELD(selbol_steekproevennu), 147),
        schakelaar(SLEUTEL_VELD(selbol_eensteekproef), 148),
        schakelaar(SLEUTEL_VELD(selbol_veelsteekproeven), 149),
        schakelaar(SLEUTEL_VELD(selbol_enqtoon), 150),
        schakelaar(SLEUTEL_VELD(selbol_enqweb), 151),
        schakelaar(SLEUTEL_VELD(selbol_enquette), 152),
        schakelaar(SLEUTEL_VELD(selboL_sdn), 153, false, false),
        schakelaar(SLEUTEL_VELD(selbol_toonperm), 154, true, false),
        schakelaar(SLEUTEL_VELD(selbol_toonvar), 155, true, false),
        schakelaar("selboL_variantie", &tinstelobject::selbol_variantie, 156),
        schakelaar(SLEUTEL_VELD(selbol_integer), 162),
        schakelaar(SLEUTEL_VELD(selbol_trouw), 163),
        schakelaar(SLEUTEL_VELD(selbol_conf), 164),
        schakelaar(SLEUTEL_VELD(selbol_showanova), 165),
        schakelaar(SLEUTEL_VELD(selbol_paired_sample), 166),
        schakelaar(SLEUTEL_VELD(selbol_worteln), 167),
        schakelaar(SLEUTEL_VELD(selbol_kwartiel), 168),
        schakelaar(SLEUTEL_VELD(selbol_mediaan), 169),
        schakelaar(SLEUTEL_VELD(selbol_modus), 170),
        schakelaar(SLEUTEL_VELD(selbol_sd), 171),
        schakelaar(SLEUTEL_VELD(selbol_frequentietabel), 172),
        schakelaar(SLEUTEL_VELD(selbol_steelblad), 173),
        schakelaar(SLEUTEL_VELD(selbol_kruistabel), 174),
        schakelaar(SLEUTEL_VELD(selbol_simpson), 175),
        schakelaar(SLEUTEL_VELD(selbol_centrummaten), 176),
        schakelaar(SLEUTEL_VELD(selbol_meerstatistiek), 177),
        schakelaar(SLEUTEL_VELD(selbol_correlatiematrix), 178),
        schakelaar(SLEUTEL_VELD(selbol_multipele_regressie), 179),
        schakelaar(SLEUTEL_VELD(selbol_discriminant_analyse), 180),
        schakelaar(SLEUTEL_VELD(selbol_paarsgewijs), 181),
        schakelaar(SLEUTEL_VELD(selbol_onafhanklijk), 182),
        schakelaar(SLEUTEL_VELD(selbol_kendall), 183),
        schakelaar(SLEUTEL_VELD(selbol_variantie_analyse), 184),
        schakelaar(SLEUTEL_VELD(selbol_tijd), 185),
        schakelaar(SLEUTEL_VELD(selbol_lijndiagram), 186),
        schakelaar(SLEUTEL_VELD(selbol_cirkel), 187),
        schakelaar(SLEUTEL_VELD(selbol_chikwadraat), 188),
        schakelaar(SLEUTEL_VELD(selbol_sim_chikwadraat), 189),
        schakelaar(SLEUTEL_VELD(selbol_conclusiehypothese), 190),
        schakelaar(SLEUTEL_VELD(selbol_labels), 191),
        schakelaar(SLEUTEL_VELD(selbol_indeling), 192),
        schakelaar(SLEUTEL_VELD(selbol_banken), 194),
        schakelaar(SLEUTEL_VELD(selbol_rr), 195),
        schakelaar(SLEUTEL_VELD(selbol_mindmap), 238),
        schakelaar(SLEUTEL_VELD(selbol_sampling), 196),
        schakelaar(SLEUTEL_VELD(selbol_sampling2), 197),
        schakelaar(SLEUTEL_VELD(selbol_samplingdist), 198),
        schakelaar(SLEUTEL_VELD(selbol_spc), 202),
        schakelaar(SLEUTEL_VELD(selbol_formulier), 203),
        schakelaar(SLEUTEL_VELD(selbol_vastekolom), 204),
        schakelaar(SLEUTEL_VELD(selbol_verbergen_vars), 205),
        schakelaar(SLEUTEL_VELD(selbol_bulk), 206),
        schakelaar(SLEUTEL_VELD(selbol_beta), 207),
        schakelaar(SLEUTEL_VELD(selbol_random), 208),
        schakelaar(SLEUTEL_VELD(selbol_kansboom), 209),
        schakelaar(SLEUTEL_VELD(selbol_freekansboom), 210),
        schakelaar(SLEUTEL_VELD(selbol_galton), 211),
        schakelaar(SLEUTEL_VELD(selbol_rooster), 212),
        schakelaar(SLEUTEL_VELD(selbol_vaas), 215),
        schakelaar(SLEUTEL_VELD(selbol_raster), 216),
        schakelaar(SLEUTEL_VELD(selbol_call), 217),
        schakelaar(SLEUTEL_VELD(selbol_nul), 219),
        schakelaar(SLEUTEL_VELD(selbol_tabelboom), 218),
        schakelaar(SLEUTEL_VELD(selbol_besliskunde), 199),
        schakelaar(SLEUTEL_VELD(selbol_economie), 200),
        schakelaar(SLEUTEL_VELD(selbol_games), 201),
        schakelaar(SLEUTEL_VELD(selbol_markov), 213),
        schakelaar(SLEUTEL_VELD(selbol_markovsim), 214),
        schakelaar(SLEUTEL_VELD(stoppen), 220),
        schakelaar(SLEUTEL_VELD(wijzigen), 221),
        schakelaar(SLEUTEL_VELD(plotwijzigen), 222),
        schakelaar("selboL_kwartned", &tinstelobject::selbol_kwartned, 157),
        schakelaar("selboL_gem_sd", &tinstelobject::selbol_gem_sd, 158),
        schakelaar(SLEUTEL_VELD(selbol_levene), 159, false, false),
        schakelaar(SLEUTEL_VELD(selbol_skewness), 160, false, false),
        schakelaar(SLEUTEL_VELD(selbol_kurtosis), 161, false, false),
        schakelaar(SLEUTEL_VELD(showall_hist), 224),
        schakelaar(SLEUTEL_VELD(showall_lijn), 225),
        schakelaar(SLEUTEL_VELD(showall_startreeks), 226),
        schakelaar(SLEUTEL_VELD(showall_cirkel), 227),
        schakelaar(SLEUTEL_VELD(showall_freq), 228),
        schakelaar(SLEUTEL_VELD(showall_boxplot), 229),
        schakelaar(SLEUTEL_VELD(showall_bessta), 230),
        schakelaar(SLEUTEL_VELD(datumvariabele), 231),
        schakelaar(SLEUTEL_VELD(aggregatie), 232),
        schakelaar(SLEUTEL_VELD(formulelijst), 233),
        schakelaar(SLEUTEL_VELD(koppelen), 234),
        schakelaar(SLEUTEL_VELD(selbol_dataplot), 235),
        schakelaar(SLEUTEL_VELD(selbol_importeren), 236),
        schakelaar(SLEUTEL_VELD(selbol_exporteren), 237),
        schakelaar(SLEUTEL_VELD(selbol_match), 54),
        schakelaar(SLEUTEL_VELD(selbol_twosidedcolors), 239),
        schakelaar(SLEUTEL_VELD(selbol_freediagram), 240),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_trouw), 47),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_hypothese), 48),
        schakelaar(SLEUTEL_VELD(selbol_gamble_infoset), 40),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_vergelijken), 41),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_omvang_populatie_true), 43),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_aantal_steekproeven), 44),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_normale_verdeling), 45),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_rond), 46),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_significantie), 11),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_zonder_teruglegging), 42),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_theorie), 35),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_foutenmarge_true), 36),
        schakelaar(SLEUTEL_VELD(selbol_steekproef_clustering), 37),
        schakelaar("steekproef geheim", &tinstelobject::steekproef_geheim, 3),
        schakelaar(SLEUTEL_VELD(selbol_sampling1000), 4),
        schakelaar(SLEUTEL_VELD(selbol_samplingtesten), 5),
        schakelaar(SLEUTEL_VELD(selbol_toeval), 10),
        schakelaar("3d", &tinstelobject::driedee, 0, false, false),
        schakelaar(SLEUTEL_VELD(profiel), 1),
        schakelaar(SLEUTEL_VELD(boom), 2),
        schakelaar(SLEUTEL_VELD(selbol_ballen), 64),
        schakelaar(SLEUTEL_VELD(selbol_spinner), 65),
        schakelaar(SLEUTEL_VELD(selbol_slimtellen), 241),
        schakelaar(SLEUTEL_VELD(selbol_gokinfo), 256),
        schakelaar(SLEUTEL_VELD(selbol_gokodds), 257, false, false),
        schakelaar(SLEUTEL_VELD(selbol_baknorm), 258),
        schakelaar(SLEUTEL_VELD(selbol_dancing), 265),
        schakelaar(SLEUTEL_VELD(selbol_dancing_plots), 266),
    };
}

#undef SLEUTEL_VELD

// Folds a key so that lookups ignore case. Blanks, digits and underscores stay as they are, so
// "binnen groepen" and "binnen_groepen" remain different keys.
std::string kleineletters(std::string_view s)
{
    std::string uit(s);
    // The loop variable is a reference, so the change lands in the copy that is returned. The step
    // through unsigned char is needed because tolower is undefined for negative arguments other
    // than EOF, and a plain char above 127 can be negative.
    for (char& c : uit)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return uit;
}

} // namespace

// Reads this row's field from a profile and returns it as a variant holding exactly the field's
// type, so the result can go straight back into zet of the same row.
tinstelwaarde tinstelsleutel::waarde(const tinstelobject& profiel) const
{
    // The visit picks the member pointer type the row holds, and the lambda is compiled once for
    // each of them. The explicit return type is needed because all branches of a visit must return
    // the same type.
    return std::visit(
        [&](auto veldptr) -> tinstelwaarde {
            using T = std::remove_cvref_t<decltype(profiel.*veldptr)>;
            // The profile is const here, so the expression has type const T&; stripping const and
            // reference gives the plain type that names a variant alternative. The field's value
            // is copied, so later changes to the profile do not reach the result.
            return tinstelwaarde(std::in_place_type<T>, profiel.*veldptr);
        },
        veld);
}

// Writes a value into this row's field. The value must already have the field's own type, as
// nothing is converted: an int32_t 1 offered to a bool switch throws std::bad_variant_access.
void tinstelsleutel::zet(tinstelobject& profiel, const tinstelwaarde& w) const
{
    std::visit(
        [&](auto veldptr) {
            using T = std::remove_cvref_t<decltype(profiel.*veldptr)>;
            // The get comes before the assignment takes effect, so on a type mismatch the field
            // keeps its old value.
            profiel.*veldptr = std::get<T>(w);
        },
        veld);
}

// Gives the rows sorted by place, the same vector on each call. Pointers to its elements stay
// valid because the vector is const once built.
const std::vector<tinstelsleutel>& instelsleutels()
{
    // A function-local static is built at the first call, whichever static initialiser makes it,
    // and the language guards that step against concurrent callers. The building code must not
    // create a tinstelobject: its constructor calls this function again, and re-entering a static
    // that is still being initialised is undefined. Taking member pointers, as the table does,
    // needs no object.
    static const std::vector<tinstelsleutel> tabel = [] {
        auto t = maaktabel();
        // Moves the rows from declared order to place order: "3d" stands near the end of the list
        // above but has place 0 and comes first, while "selbol_dancing_plots" with 266 comes last.
        // The stable sort keeps declared order between equal places, so the result is the same in
        // each run.
        std::stable_sort(t.begin(), t.end(), [](const tinstelsleutel& a, const tinstelsleutel& b) {
            return a.schrijfplek < b.schrijfplek;
        });
        return t;
    }();
    return tabel;
}

// Finds the row of a key in any mix of capitals, or gives nullptr when there is none, so callers
// must test the result. The row belongs to the table and must not be deleted. Fallback keys are
// not indexed: "selbol_dobbel" gives the row of that switch, not the one of selbol_roken.
const tinstelsleutel* zoekinstelsleutel(std::string_view sleutel)
{
    // Built at the first lookup, which also builds the table if nothing has done so yet. It is not
    // refreshed later, which is sound because the table does not change.
    static const std::unordered_map<std::string, const tinstelsleutel*> index = [] {
        std::unordered_map<std::string, const tinstelsleutel*> m;
        // The loop must bind by reference: the index keeps addresses of table elements, and the
        // address of a loop copy would dangle. If two keys were equal after folding, emplace would
        // keep the first, the one with the lower place.
        for (const auto& s : instelsleutels())
            m.emplace(kleineletters(s.sleutel), &s);
        return m;
    }();
    // The asked key is folded in the same way as the stored ones. "SELBOL_SDN" and the declared
    // "selboL_sdn" both become "selbol_sdn" and so meet in the index.
    const auto it = index.find(kleineletters(sleutel));
    return it == index.end() ? nullptr : it->second;
}

// Fills a new profile from the table, using the new-profile default of each row. A field without a
// row is not set here and keeps whatever its declaration gives it.
tinstelobject::tinstelobject()
{
    // The first call in the program builds the table here; later profiles only walk through it.
    for (const auto& s : instelsleutels())
        s.zet(*this, s.nieuw);
    // No window offers this feature, so no profile may switch it on.
    selbol_sim_hypothese = false;
}

// Resets the fields to the values that count when a key is absent. It overwrites whatever they
// held, so it has to run before stored keys are applied, not after. On a newly constructed profile
// it changes, for example, set_naam from "<Naam>" to an empty text and selbol_toonvar from true to
// false.
void tinstelobject::zetontbrekend()
{
    for (const auto& s : instelsleutels())
        s.zet(*this, s.ontbrekend);
    // Repeats the constructor's rule after the loop, so that it wins over the table. The row now
    // gives false as well; this line keeps the switch off even if that row is edited.
    selbol_sim_hypothese = false;
}

// Gives the one shared default profile, made at the first call. It goes through the normal
// constructor, so it holds the new-profile defaults and not the missing-key ones.
tinstelobject& standaardprofiel()
{
    // Never destroyed: windows may still read the active profile while the program shuts down.
    static tinstelobject* const profiel = new tinstelobject();
    // The reference is not const: whoever changes options through it changes them for all other
    // users of this object.
    return *profiel;
}

// Set during static initialisation, when this call creates the default profile and, through it,
// the table. Until then the pointer is null, so a static initialiser in another source file should
// call standaardprofiel() rather than read this. While it points here, changes made through it
// alter the default profile itself, not a copy.
tinstelobject* actiefprofiel = &standaardprofiel();
