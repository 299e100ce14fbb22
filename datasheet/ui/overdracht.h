#pragma once
// How a module shows a data set it made in a data sheet of its own: the
// current data set is kept aside, the module's set becomes current for the
// sheet's modal run, and the kept one is current again afterwards, also when
// the run ends in an error. Who owns the shown set is in the call: a module
// hands it over (and whatever is current when the sheet closes is freed), or
// lends it (the sheet can then neither replace nor free it).
#include <functional>
#include <memory>
#include <string>

class QWidget;
class Tppnform;
class tsetup;

struct tdatabladknoppen {
    // New and Open: only for a data set the sheet may replace.
    bool openenmogelijk = false;
    // "Hoofdmenu" reads "Sluit": the item closes this sheet.
    bool sluit = true;
    bool vastestructuur = false;
    std::string label2;   // information text in the tool bar; empty: none
    std::string caption;  // window caption; empty: the sheet's own
    // Further settings (items hidden ...), after the sheet was prepared.
    std::function<void(Tppnform&)> aanpassen;
};

// The module gives its data set away; gives the sheet's modal result.
int toonindatablad(QWidget* eigenaar, std::unique_ptr<tsetup> eigen, const tdatabladknoppen& knoppen);
// The module keeps its data set; the sheet only borrows it.
int toonindatablad(QWidget* eigenaar, tsetup& geleend, const tdatabladknoppen& knoppen);

// A private copy of a data set, through the data-file format in memory.
std::unique_ptr<tsetup> kopievansetup(tsetup& d);
