/*
 * Holds the one current assignment, which the assignment window reads and updates.
 */
#include "shell/opdracht/opdracht.h"

std::unique_ptr<topdracht> opdracht;
