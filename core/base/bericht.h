#pragma once
// A message for the user that plain code hands back instead of showing it:
// the window, or the one place that shows a reader's messages, puts it in
// the message box. An empty text says nothing.
#include <string>

enum class tberichtsoort { waarschuwing, fout, informatie };

struct tbericht {
    std::string tekst;
    tberichtsoort soort = tberichtsoort::waarschuwing;

    bool leeg() const { return tekst.empty(); }
};

// The reader and saver skeleton below the windows reports through this one
// function; the platform layer installs the message box at start-up. Until
// then (a plain tool without it) a message goes nowhere.
using tberichtmelder = void (*)(const tbericht&);
void zetberichtmelder(tberichtmelder melder);
void meldbericht(const tbericht& b);
