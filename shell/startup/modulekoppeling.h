#pragma once
// The one place that names the module libraries: each one's starters, and
// the makers of its shared windows, are registered here at start-up.
void koppelmodules();
