#pragma once
// The density of a distribution drawn across a pair of axes, and normal
// random draws. The axes are laid out and drawn before a curve is drawn
// over them; the point routines compute the curve without painting.
#include <vector>

#include <QPoint>

#include "core/assen.h"
#include "core/base/ext80.h"
#include "platform/canvas.h"

class tverdeling;

// Segments of the curve that `tekenkromme` draws.
inline constexpr int krommestukken = 200;

// The curve as a polyline split where the density does not exist; each
// piece has at least one point. Nothing when the axes have no scale.
using tkrommepunten = std::vector<std::vector<QPoint>>;

// The density across the horizontal range, scaled to the vertical axis as
// it stands (its maximum at the top of the axis).
tkrommepunten berekenkromme(const t_assen& assen, const tverdeling& verdeling);
// Draws it in the colour, kept inside the plot; the pen colour is restored.
void tekenkromme(t_assen& assen, const tverdeling& verdeling, TColor kleur);

// Sets the vertical axis's maximum to the distribution's peak and gives the
// curve on that scale; chi-square and F start at 0 when the axis holds it.
// Kinds without a known peak take the highest density on the horizontal
// range. Without a usable peak the axis stays as it was and there is no curve.
tkrommepunten berekenverdelingskromme(t_assen& assen, const tverdeling& verdeling);
// Draws that curve; the pen colour is left at `kleur`.
void tekenverdelingskromme(t_assen& assen, const tverdeling& verdeling, TColor kleur);

// One draw from the normal distribution by the Box-Muller method on the
// program's uniform generator. A sigma that is not positive (or mu or sigma
// missing) gives `ontbrekend` and clears ok; otherwise ok is not touched.
ext randomnormaal(ext mu, ext sigma, bool& ok);
