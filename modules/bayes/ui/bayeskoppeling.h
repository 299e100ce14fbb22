#pragma once
// The Bayes window's starter (6015).
struct tmodulestart;

void startbayes(const tmodulestart& m);
void koppelbayes();
