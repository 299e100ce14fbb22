#pragma once
// Text output of the record and design commands (the script listing, the
// variable output). Every such call goes through these two functions, so
// that they are the one place to hand over to the program's text-output
// form once it is in (printselform: show, fill Memo1, doit).
#include <string>
#include <vector>

class QWidget;

// Destinations in the order of every destination choice.
enum : int { commandoprinter = 0, commandobestand = 1, commandoklembord = 2, commandoword = 3 };

// The destination chosen last in this run.
int& commandobestemming();

// Lets the user choose the destination, then sends the lines; false when
// the choice was cancelled.
bool kiesentekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels);

// Sends the lines to the destination: the printer through the print gate,
// a text file (asked for; appended to when it exists), the clipboard, or
// Word (not in this version: says so).
void stuurtekstuitvoer(QWidget* ouder, const std::vector<std::string>& regels, int bestemming);
