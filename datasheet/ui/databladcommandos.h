#pragma once
// Commands of the data sheet's menus and tool bars that other parts of the
// program supply: printing and export (the output library), the analysis
// menus (charts, tables, statistics), the record, selection and
// transformation commands, the Zorovuze commands, the importers and the
// design dialogs. Each is registered under the name of its handler (for
// example "Frequentietabel1Click"); a menu item whose command nobody has
// registered says that it is not in this version.
#include <functional>
#include <string>
#include <vector>

class QWidget;
class Tppnform;
class tvariabele;
class tvarlist;

// `tag` tells variants of one handler apart (bar or line diagram, ascending
// or descending ...).
using tdatabladcommando = std::function<void(Tppnform& blad, int tag)>;

void zetdatabladcommando(const std::string& handler, tdatabladcommando c);
// Null when nobody registered the handler.
const tdatabladcommando* zoekdatabladcommando(const std::string& handler);
// Runs the registered command, or shows that the item is not available.
void voerdatabladcommandouit(Tppnform& blad, const std::string& handler, const std::string& caption, int tag);
// The handlers the sheet's menus offer to others, in the order the menus
// were built, so a caller can see what is still open.
void noteerdatabladhandler(const std::string& handler);
std::vector<std::string> databladhandlers();
void meldcommandonietbeschikbaar(const std::string& caption);

// The variable design dialog: edits `kopie` (a copy, or a new variable) and
// gives true on OK. `okaan`: OK may be pressed before anything is changed.
// Until the full design dialogs are in the program a plain one serves.
struct tontwerpvraag {
    std::string caption;
    bool okaan = true;
    bool zorovuze = false;  // no class division in Zorovuze mode
    // For several new variables at once: the names they will get; empty otherwise.
    std::string nieuwenamen;
    // The data set's variables, so a name can't be given twice; `bron` is the
    // variable being changed (its own name is allowed).
    const tvarlist* lijst = nullptr;
    const tvariabele* bron = nullptr;
};
using tvariabeleontwerper = std::function<bool(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag)>;
void zetvariabeleontwerper(tvariabeleontwerper o);
bool ontwerpvariabele(QWidget* ouder, tvariabele& kopie, const tontwerpvraag& vraag);

