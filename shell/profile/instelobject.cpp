/*
 * Defines the shared pointer to a settings profile, null at start.
 */
#include "shell/profile/instelobject.h"
tinstelobject* actiefprofiel = nullptr;
