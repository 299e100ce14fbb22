#pragma once

#include "platform/canvas.h"

// Width of the key's widest text, so "Likelihood" is not cut off.
int bayes_legendabreedte(TCanvas& c);

// The prior/likelihood/posterior key, one text height per line from the top;
// without the likelihood its line stays empty so the posterior keeps its place.
void bayes_legenda(TCanvas& c, int x0, int h, bool metlikelihood = true);
