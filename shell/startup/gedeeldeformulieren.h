#pragma once
// The dispatcher form, made before the first window; at the end it goes
// with every shared form that was made.
void maakgedeeldeformulieren();
void ruimgedeeldeformulierenop();
