#include "shell/startup/modulekoppeling.h"

// A module library is linked into qbx_startup, its entry header included
// here, and one line below registers it (docs/modules.md says how), e.g.
//   registreerstarter(5001, [](const tmodulestart& m) { startvenster<Tmuntenform>(m); });
// The dispatcher's table already holds every code with its title and page.
void koppelmodules() {}
