#include "modules/bayes/ui/bayeskoppeling.h"

#include "modules/bayes/ui/bayesform.h"
#include "shell/base/modulestart.h"

void startbayes(const tmodulestart& m) { startvenster<Tbayesform>(m); }

void koppelbayes() { registreerstarter(6015, startbayes); }
