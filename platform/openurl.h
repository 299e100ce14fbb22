#pragma once
// Opens a web page in the user's default browser, or a local file in the
// desktop's program for its kind. Only http and https addresses are opened
// as pages: anything else (local files, programs, other schemes) is
// refused, so a text from a document can never start a program.
//
// The desktop's launcher runs on its own. False when it could not be
// started at all; when it starts but reports afterwards that no program
// took the address, `mislukt` runs later, on the GUI thread, so that the
// caller can say so instead of failing in silence.
#include <functional>
#include <string>

bool openurl(const std::string& url, std::function<void()> mislukt = {});
bool openlokaalbestand(const std::string& pad, std::function<void()> mislukt = {});

// Takes the place of the browser, for tests. An empty handler restores it.
using Openurlafhandelaar = std::function<bool(const std::string& url)>;
void zetopenurlafhandelaar(Openurlafhandelaar h);

// The launcher program that gets the address or file as its one argument
// (the desktop's xdg-open when found). Tests name a program of their own;
// an empty name restores the desktop's.
void zetstartprogramma(const std::string& programma);
