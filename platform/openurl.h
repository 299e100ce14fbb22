#pragma once
// Opens a web page in the user's default browser. Only http and https
// addresses are opened: anything else (local files, programs, other schemes)
// is refused, so a text from a document can never start a program.
#include <functional>
#include <string>

bool openurl(const std::string& url);

// Takes the place of the browser, for tests. An empty handler restores it.
using Openurlafhandelaar = std::function<bool(const std::string& url)>;
void zetopenurlafhandelaar(Openurlafhandelaar h);
