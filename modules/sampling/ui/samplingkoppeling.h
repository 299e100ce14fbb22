#pragma once
// How the sampling library joins the program: the starters of the
// confidence-interval window (3003) and the yes/no window (5016) and the readers of the ".sample" and
// ".sample2" documents named on the command line, which fill `samplingdoc`
// and `sampling2doc`, and of ".prop" documents, which wait in `propwachtend`.
void koppelsampling();
