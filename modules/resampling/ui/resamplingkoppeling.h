#pragma once
// How the resampling library joins the program: the bootstrap window
// (module 2012) and the randomisation-test window (module 2011), both also
// from the data sheet, the many-samples window (5053), the dancing
// scatterplots (5052) and dancing samples (5051), the last two also from the
// data sheet on its own data set, and the readers of the ".boot" and ".roll" documents
// named on the command line, which fill `bootdata` and `rolldata` for the
// windows to take up.
void koppelresampling();
