#pragma once
// How the survey joins the program: a ".poll" named on the command line is
// read at once and becomes the current survey.
void koppelenquete();
