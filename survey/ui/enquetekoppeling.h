#pragma once
// How the survey joins the program: the starters of its three modules, and
// a ".poll" named on the command line, read at once to become the current
// survey; the designer and the runner open on it.
struct tmodulestart;

void koppelenquete();
// The starters of "Enquête ontwerpen" (8002) and "Enquête afnemen en analyseren" (8006).
void startenqueteontwerp(const tmodulestart& m);
void startenqueteafnemen(const tmodulestart& m);
// "Enquête op het web" (8007): the runner in its web mode.
void startenqueteweb(const tmodulestart& m);
