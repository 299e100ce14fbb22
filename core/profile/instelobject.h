#pragma once
// One settings profile: the options a teacher switches on or off for the whole program.
// Every window reads the active profile when it needs an option, so nothing caches it.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The maker's web site; the profile's website item opens it unless a teacher changes it.
inline constexpr const char* makerwebadres = "https://www.quibex.nl";

class tinstelobject {
public:
    // A new profile: every option at its new-profile default.
    tinstelobject();

    // Every option as a settings file that lacks its key gives it; the reader starts from this.
    void zetontbrekend();

    // Texts (UTF-8).
    std::string set_plekbestanden;  // folder of the user's own files and numbered result files
    std::string bestand;            // start-up data file of the data sheet
    std::string bestanddataplot;    // start-up data file of the Zorovuze mode
    std::string bestandveelplot;    // start-up population file of the dancing samples
    std::string set_naam;           // name shown when the start menu offers a choice of profiles
    std::string www;                // address of the data sheet's website item
    std::string char1;
    std::string char2;
    std::string binnen_groepen;     // row labels and short sum-of-squares names of ANOVA tables
    std::string tussen_groepen;
    std::string anova_kort_SSR;
    std::string anova_kort_SSE;
    std::string anova_kort_SST;
    std::string anova_kort_SSA;
    std::string anova_kort_SSB;
    std::string anova_kort_SSAB;
    std::string anova_rijen;
    std::string anova_kolommen;
    std::string anova_interactie;
    std::string anova_error;

    // Numbers.
    int32_t algdecimaal{};          // most decimals the design-of-variables dialog offers
    int32_t clkleur{};              // bar colour, Windows RGB value (red in the low byte)
    int32_t selbol_extra_assen{};   // enlargement of axis labels, 0 to 12
    int32_t selbol_lijntjes_munt{}; // coin window: 0 points only, 1 points and lines
    int32_t selbol_steekproef_cluster{};
    int32_t selbol_max_permutatie{};  // most permutations the counting window lists
    int32_t selbol_steekproef_omvang_steekproef{};
    int32_t selbol_steekproef_aantal_steekproef{};
    long double selbol_steekproef_foutenmarge{};  // margin of error in percent
    int32_t geheime_kans{};         // hidden probability in thousandths; -1 none
    int32_t selbol_lijndikte{};     // line width of tree and game windows
    int32_t selbol_steekproef_omvang_populatie_nu{};
    int32_t selbol_geheugen{};      // earlier samples the dancing-samples windows remember
    int32_t selbol_turbo_sampling{};  // samples drawn by the turbo button
    int32_t selbol_goedbak{};       // scores of the distribution-guessing game
    int32_t selbol_foutbak{};
    int32_t selbol_goednorm{};
    int32_t selbol_foutnorm{};
    int32_t selbol_goedprop{};
    int32_t selbol_foutprop{};

    // Switches; selbol_roken is the smoking tile, driedee the 3-D chart of the Zorovuze mode.
    bool selbol_toonresidulijn{}, selbol_benadering{}, selbol_loterij{}, oppervlakte{},
        selbol_kanker{}, selbol_screening{}, selbol_discreet{}, selbol_bayes{}, selbol_gokbal{},
        selbol_randomtest{}, selbol_randomttest{}, selbol_bootstrap{}, selbol_goknorm{},
        selbol_regres_punten{}, selbol_regres_beste_lijn{}, selbol_regres_simulatie{},
        selbol_regres_plot{}, selbol_regres_gemiddelde{}, selbol_invbeta{}, selbol_printen{},
        selbol_longnaam{}, selbol_verdelingen{}, selbol_binomiaal_verdeling{}, selbol_toongrid{},
        selbol_normaal_verdeling{}, selbol_hyper_verdeling{}, selbol_poisson_verdeling{},
        selbol_verdelingenshow{}, selbol_centrale_limiet{}, selbol_hypothese{},
        selbol_sim_hypothese{}, selbol_binomiaal_toets{}, selbol_alternativ{},
        selbol_normaal_toets{}, selbol_enquete{}, selbol_ttoets{}, selbol_simttoets{},
        selbol_simztoets{}, selbol_simbintoets{}, selbol_simtwottoets{}, selbol_anova{},
        selbol_sim_anova{}, selbol_fat_lines{}, selbol_poisson_toets{}, showallcolor{},
        selbol_statistiek{}, selbol_asbold{}, selbol_excel{}, selbol_sample_kleuren{},
        selbol_sample_kleuren_visible{}, selbol_sample_steekproef{}, selbol_veeldecimalen{},
        selbol_toeval_aantalintervallen{}, selbol_perc_cum_dataplot{}, selbol_toeval_som{},
        selbol_mixed{}, selbol_cournot{}, selbol_toeval_gemiddelde{}, selbol_toeval_spreiding{},
        selbol_toeval_verdeling{}, selbol_toeval_normaal{}, selbol_multipunt{}, selbol_spss{},
        selbol_vrijeindeling{}, selbol_bomen{}, selbol_frek_percentages{},
        selbol_frek_cumulatief{}, selbol_histogram{}, selbol_balken{}, selbol_kansrek{},
        selbol_hist_cumulatief{}, selbol_boxplot{}, selbol_dotplot{},
        selbol_boxplot_uitschieters{}, selbol_verticaal{}, selbol_lorentz{}, selbol_puntenwolk{},
        selbol_regressielijn{}, selbol_regressie_toetsen{}, selbol_regressie_residu{},
        selbol_hist_normaal{}, selbol_hist_normaliteit{}, selbol_regres_kwad{},
        selbol_regres_betrouwbaar{}, selbol_simulaties{}, selbol_data_maken{},
        selbol_simulaties2{}, selbol_munten{}, selbol_dobbel{}, selbol_roken{}, selbol_no_show{},
        selbol_regen{}, selbol_metronoom{}, selbol_counties{}, selbol_metronoom_caption{},
        selbol_reactiesnelheid{}, selbol_snackbar{}, selbol_monopoly{}, selbol_roulette{},
        selbol_fruitautomaat{}, selbol_kritiekewaarden{}, selbol_plot{}, selbol_demoregressie{},
        selbol_leren{}, selbol_memory{}, selbol_enqmaak{}, selbol_steekproevennu{},
        selbol_eensteekproef{}, selbol_veelsteekproeven{}, selbol_enqtoon{}, selbol_enqweb{},
        selbol_enquette{}, selboL_sdn{}, selbol_toonperm{}, selbol_toonvar{}, selbol_variantie{},
        selbol_integer{}, selbol_trouw{}, selbol_conf{}, selbol_showanova{},
        selbol_paired_sample{}, selbol_worteln{}, selbol_kwartiel{}, selbol_mediaan{},
        selbol_modus{}, selbol_sd{}, selbol_frequentietabel{}, selbol_steelblad{},
        selbol_kruistabel{}, selbol_simpson{}, selbol_centrummaten{}, selbol_meerstatistiek{},
        selbol_correlatiematrix{}, selbol_multipele_regressie{}, selbol_discriminant_analyse{},
        selbol_paarsgewijs{}, selbol_onafhanklijk{}, selbol_kendall{}, selbol_variantie_analyse{},
        selbol_tijd{}, selbol_lijndiagram{}, selbol_cirkel{}, selbol_chikwadraat{},
        selbol_sim_chikwadraat{}, selbol_conclusiehypothese{}, selbol_labels{}, selbol_indeling{},
        selbol_banken{}, selbol_rr{}, selbol_mindmap{}, selbol_sampling{}, selbol_sampling2{},
        selbol_samplingdist{}, selbol_spc{}, selbol_formulier{}, selbol_vastekolom{},
        selbol_verbergen_vars{}, selbol_bulk{}, selbol_beta{}, selbol_random{}, selbol_kansboom{},
        selbol_freekansboom{}, selbol_galton{}, selbol_rooster{}, selbol_vaas{}, selbol_raster{},
        selbol_call{}, selbol_nul{}, selbol_tabelboom{}, selbol_besliskunde{}, selbol_economie{},
        selbol_games{}, selbol_markov{}, selbol_markovsim{}, stoppen{}, wijzigen{}, plotwijzigen{},
        selbol_kwartned{}, selbol_gem_sd{}, selbol_levene{}, selbol_skewness{}, selbol_kurtosis{},
        showall_hist{}, showall_lijn{}, showall_startreeks{}, showall_cirkel{}, showall_freq{},
        showall_boxplot{}, showall_bessta{}, datumvariabele{}, aggregatie{}, formulelijst{},
        koppelen{}, selbol_dataplot{}, selbol_importeren{}, selbol_exporteren{}, selbol_match{},
        selbol_twosidedcolors{}, selbol_freediagram{}, selbol_steekproef_trouw{},
        selbol_steekproef_hypothese{}, selbol_gamble_infoset{}, selbol_steekproef_vergelijken{},
        selbol_steekproef_omvang_populatie_true{}, selbol_steekproef_aantal_steekproeven{},
        selbol_steekproef_normale_verdeling{}, selbol_steekproef_rond{},
        selbol_steekproef_significantie{}, selbol_steekproef_zonder_teruglegging{},
        selbol_steekproef_theorie{}, selbol_steekproef_foutenmarge_true{},
        selbol_steekproef_clustering{}, steekproef_geheim{}, selbol_sampling1000{},
        selbol_samplingtesten{}, selbol_toeval{}, driedee{}, profiel{}, boom{}, selbol_ballen{},
        selbol_spinner{}, selbol_slimtellen{}, selbol_gokinfo{}, selbol_gokodds{},
        selbol_baknorm{}, selbol_dancing{}, selbol_dancing_plots{};
};

// Kind of an option; the order matches the alternatives of tinstelveld and tinstelwaarde.
enum class tinstelsoort : uint8_t { schakelaar, geheel, reeel, tekst };

using tinstelveld = std::variant<bool tinstelobject::*, int32_t tinstelobject::*,
                                 long double tinstelobject::*, std::string tinstelobject::*>;
using tinstelwaarde = std::variant<bool, int32_t, long double, std::string>;

// One option of the profile: its key in the settings file, its field and its two defaults.
struct tinstelsleutel {
    std::string sleutel;          // spelled as the settings file writes it
    tinstelveld veld;
    tinstelwaarde nieuw;          // value in a new profile
    tinstelwaarde ontbrekend;     // value when the settings file lacks the key
    int schrijfplek = 0;          // 0-based line of the key within a written section
    std::string terugvalsleutel;  // key to read instead when this one is missing; empty: none

    tinstelsoort soort() const { return static_cast<tinstelsoort>(veld.index()); }
    tinstelwaarde waarde(const tinstelobject& profiel) const;
    // The value must be of the option's kind (std::bad_variant_access otherwise).
    void zet(tinstelobject& profiel, const tinstelwaarde& w) const;

    bool& schakelaar(tinstelobject& p) const { return p.*std::get<bool tinstelobject::*>(veld); }
    int32_t& geheel(tinstelobject& p) const { return p.*std::get<int32_t tinstelobject::*>(veld); }
    long double& reeel(tinstelobject& p) const { return p.*std::get<long double tinstelobject::*>(veld); }
    std::string& tekst(tinstelobject& p) const { return p.*std::get<std::string tinstelobject::*>(veld); }
};

// Every option once, in the order a section of the settings file is written.
const std::vector<tinstelsleutel>& instelsleutels();

// The option of a key, compared without regard to case; nullptr for an unknown key.
const tinstelsleutel* zoekinstelsleutel(std::string_view sleutel);

// The profile that is active before start-up loads one; it lives as long as the program.
tinstelobject& standaardprofiel();

// The active profile; never null.
extern tinstelobject* actiefprofiel;
