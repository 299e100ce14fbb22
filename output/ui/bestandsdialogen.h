#pragma once
// The file dialogs the whole program shares. Each one keeps its folder and
// file name between uses for the whole run, so the next use starts where the
// last one ended unless the caller sets them.
#include <functional>
#include <string>

class QWidget;

class tbestandsdialoog {
public:
    enum tsoort { openen, opslaan };

    tsoort soort = openen;
    std::string naam;               // the dialog's own name, e.g. "qbxOpenDialog"
    std::string titel;              // window title
    std::string standaardextensie;  // without the dot; given to a chosen name that has none
    // Pairs of description and pattern joined by "|", e.g. "BMP-bestanden(*.bmp)|*.bmp".
    std::string filter;
    int filterindex = 0;  // the pair shown first, from 0

    bool vraagoverschrijven = false;  // an existing file is only taken after confirmation
    bool vraagaanmaken = false;       // a file that does not exist yet is only taken after confirmation
    bool weigeralleenlezen = false;   // a read-only file cannot be chosen
    bool mapmoetbestaan = false;
    bool bestandmoetbestaan = false;
    // An http or https address may be typed instead of a file name.
    bool adrestoegestaan = false;

    std::string InitialDir;
    std::string FileName;

    // Shows the dialog; true when a name was chosen, which is then in
    // `FileName` (and its folder in `InitialDir`).
    bool Execute(QWidget* ouder = nullptr);

    // The checks of a chosen name, asked in the message box where the
    // options say so: the default extension is added, and false means the
    // dialog stays open.
    bool controleernaam(std::string& gekozen) const;
};

// The holder of the shared dialogs, created on first use and never shown.
class Tdialogform {
public:
    Tdialogform();

    tbestandsdialoog qbxSaveDialog;
    tbestandsdialoog qbxOpenDialog;
    tbestandsdialoog txtOpenDialog;
    tbestandsdialoog txtSaveDialog;
    tbestandsdialoog SaveDialog1;
    tbestandsdialoog jsonSaveDialog;

    // The printer set-up on the program's one printer; true when confirmed.
    bool PrinterSetupDialog1(QWidget* ouder);
};

Tdialogform& dialogform();

// Tests answer the dialogs here instead of showing them: the answerer gets
// the dialog as the caller set it up, sets `FileName` and says whether a
// name was chosen. The name then passes the same checks as a typed one.
using tbestandsantwoord = std::function<bool(tbestandsdialoog& dialoog)>;
void zetbestandsantwoord(tbestandsantwoord a);
