#pragma once
// Registers the windows of the chance simulations with the dispatcher.
void koppelsimulaties();
