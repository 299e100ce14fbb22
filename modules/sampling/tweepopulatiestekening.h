#pragma once
// The pictures of the two-populations window: the two populations on one
// scale, the two samples of the current pair (dots or a stacked histogram),
// the sampling distribution of the pair statistic over its null curve with
// the interval sliders, and the 2 x 2 table of two yes/no samples. Each
// paints a bitmap, so the screen and the picture output share it.
#include <cstdint>
#include <string>

#include "core/schuiven.h"
#include "core/verdeling.h"
#include "modules/sampling/samplingtekening.h"
#include "modules/sampling/tweepopulaties.h"
#include "platform/canvas.h"

// What the group "Toon" asks for.
struct ttweetoon {
    bool bijpopulatie = true, bijsteekproef = true, bijverdeling = true;
    bool gemiddelde = false, mediaan = false;
};

// The layout the three pictures of values share: the 80-cell grid of a
// picture of this size, with the value axis of the shape (both normal
// populations within three SDs of their means). False for a normal
// population whose SD the picture cannot show: then there is no scale.
bool tweewaardeindeling(int32_t breedte, int32_t hoogte, const ttweepopulaties& p, tsamplingindeling& ind);

// One population's picture (1 or 2); gives its layout.
void tekentweepopulatie(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweepopulaties& p, int populatie,
                        const ttweetoon& toon, tsamplingindeling& ind);

// The samples picture of the current pair (null: the axis alone). With
// `histogram` the values are counted in bars, sample 2's on sample 1's;
// otherwise the dots stand where `tweezetdots` put them. Only values whose
// `zichtbaar` is set are drawn; markers once `samplesklaar`.
struct ttweesamplebeeld {
    const ttweepopulaties* populaties = nullptr;
    const tuitkomst2* paar = nullptr;
    bool histogram = false;
    bool samplesklaar = false;
    ttweetoon toon;
};
void tekentweesample(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweesamplebeeld& s, tsamplingindeling& ind);
// The bar of a value in the samples histogram, -1 when outside; bars 0..81.
int32_t tweestaaf(ext v, const ttweepopulaties& p, const tsamplingindeling& ind);

// The sampling distribution: stacked dots up to 500 pairs, a density
// histogram beyond, the null curve, markers and sliders.
struct ttweeverdelingsbeeld {
    ttweerun* run = nullptr;
    const tverdeling* toetsverdeling = nullptr;
    ext grensonder = -3, grensboven = 3;
    bool schuiven = false;
    bool restapelen = true;
    ttweetoon toon;
};
inline constexpr int32_t tweestippenmax = 500;
// `links` and `rechts` are the sliders; the pair is swapped when the left
// one passed the right one. Their counts and chances are filled.
void tekentweeverdeling(TBitmap& b, int32_t breedte, int32_t hoogte, const ttweeverdelingsbeeld& v,
                        tsamplingindeling& ind, t_schuif*& links, t_schuif*& rechts);

// The 2 x 2 table of the pair (null: the grid alone).
void tekentweetabel(TBitmap& b, int32_t breedte, int32_t hoogte, const tuitkomst2* paar);

// The dot that is falling, drawn over a copied picture: a circle, or a square.
void tekentweevallend(TCanvas& c, int32_t x, int32_t y, TColor kleur, bool vierkant);
