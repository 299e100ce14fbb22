#pragma once
// How the sampling library joins the program: the starter of the
// confidence-interval window (3003) and the readers of the ".sample" and
// ".sample2" documents named on the command line, which fill `samplingdoc`
// and `sampling2doc`.
void koppelsampling();
