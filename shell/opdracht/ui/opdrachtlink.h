#pragma once
// The link between module windows and the current assignment.
class topdracht;

// The current assignment, created empty when there is none yet; module
// windows are linked to it from then on.
topdracht& maakopdracht();

// Removes the current assignment and its link.
void wisopdracht();
