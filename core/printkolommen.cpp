/*
 * Defines the single shared list that the header declares extern.
 */
#include "core/printkolommen.h"

std::vector<tmycolumn> printlijst;
