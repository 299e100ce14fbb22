#pragma once
// The forms the whole program shares, made once at start in a fixed order.
void maakgedeeldeformulieren();
void ruimgedeeldeformulierenop();
