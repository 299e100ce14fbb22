#pragma once
// The rules of the data sheet's launch pads that need no window: the
// candidate lists the analysis windows get, the class division a chart is
// handed, and the checks before a resampling window opens.
#include <cstdint>
#include <memory>
#include <string>

#include "core/setup.h"

// Set by the bar and line diagram request just before the diagram window is
// made (true for bars); the window reads it when it is created.
extern bool isstaafdiagram;

// The variables of the type mask with at least `minimum` values (their
// summaries computed); without `tellen` every variable of the mask.
tkeuzelijst lanceerkandidaten(tsetup& d, uint16_t masker, int32_t minimum, bool tellen = true);

// A copy of the variable's class division for a chart window, with the
// variable set, so the window's changes leave the variable's own alone.
std::unique_ptr<tindeling> indelingvoorgrafiek(tvariabele& v);
// Classes of a bar or line diagram while no class width has been chosen:
// 10 above 20 values, else a third of them, at least 2.
int32_t staafklassen(int32_t aantalwaarden);
// The division copy of a bar or line diagram, with staafklassen applied
// when its width is still unset.
std::unique_ptr<tindeling> staafindeling(tvariabele& v);

// Forgets a remembered variable of the two-variable picker that a numeric
// request cannot offer: one no longer in the data set, or a multi-point
// one. Never reads a variable that is gone.
void vergeetongeschikte(const tsetup& d, tvariabele*& v, bool ookmultipunt);

// The two-group resampling needs a split into exactly two groups.
bool intweegroepen(const tsetup& d);
// What the window says, as information, when the split is not in two.
inline constexpr const char* niettweegroepentekst = "Het bestand moet gesplitst zijn in twee deelgroepen";
// The bootstrap draws at most this many values.
inline constexpr int32_t maxbootstrapwaarden = 1500;
// False when the variable has too many values, with the warning for the
// window in `melding`.
bool bootstrapgrootte(const tvariabele& v, std::string& melding);

// The ordering choice of the X chart: "Volgnummer" (no variable, the
// record order) first, then every numeric variable once.
tkeuzelijst xkaartvolgorde(tsetup& d);

// The regression's record numbers refer to the sheet's present order.
void nummerrecordsopnieuw(tsetup& d);

// Bulk output: the types offered for a mode (0 statistics, 1 frequency
// tables) and the dialog's caption; cross tables have their own.
uint16_t bulksoorten(int32_t modus);
std::string bulkcaption(int32_t modus);
