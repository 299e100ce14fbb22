#pragma once
// The file, folder and colour choosers of the settings editor, behind one
// seam so that tests can answer them without a user.
#include <functional>
#include <string>

#include "platform/canvas.h"

class QWidget;

enum class tbestandvraagsoort { openen, opslaan, map };

struct tbestandvraag {
    tbestandvraagsoort soort = tbestandvraagsoort::openen;
    std::string titel;
    std::string filter;    // "description(*.ext)|*.ext"; empty: every file
    std::string extensie;  // added when the chosen name has none; empty: none
    std::string naam;      // where the dialog starts; the choice after OK
};

// Shows the dialog; false on Cancel. Saving asks before it overwrites a file.
bool kiesbestand(tbestandvraag& vraag, QWidget* owner = nullptr);
// Shows the colour dialog starting at `kleur`; false on Cancel.
bool kieskleur(TColor& kleur, QWidget* owner = nullptr);

// Where the choosers go instead of a dialog; empty restores the dialogs.
using tbestandkiezer = std::function<bool(tbestandvraag&)>;
using tkleurkiezer = std::function<bool(TColor&)>;
void zetbestandkiezer(tbestandkiezer kiezer);
void zetkleurkiezer(tkleurkiezer kiezer);

// "description(*.ext)|*.ext|…" as the Qt file dialog writes it.
std::string qtfilter(const std::string& filter);
