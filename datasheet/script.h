#pragma once
// Formula scripts: a list of data-sheet commands, one a line, checked as a
// whole and then applied to the data set in one go.
//
//   name = CREATEVAR(type,decimals,'comment')   a new variable (type 1, 2 or 16)
//   name = formula                              the variable filled from the formula
//   name = TRANSFORMDATE([text variable], format, start)
//                                               dates to day numbers (format 0..7,
//                                               start a day number, day 0 = 30-12-1899)
//   DELETE(condition)                           deletes the records where it holds
//   DELETEALL(condition)                        ... and where it cannot be evaluated
//
// A name may stand in square brackets; keywords are read in any case.
#include <memory>
#include <string>
#include <vector>

class tsetup;
class tvarlist;

// How a pass ended: the first error, with the line it is in (from 1).
struct tscriptuitkomst {
    bool gelukt = true;
    std::string melding;  // for the warning box
    int regel = 0;        // 0 when the pass succeeded
};

class tformulescript {
public:
    tformulescript();
    ~tformulescript();
    tformulescript(const tformulescript&) = delete;
    tformulescript& operator=(const tformulescript&) = delete;

    // Checks every line against a working copy of the variables, so that a
    // line may use a variable that an earlier CREATEVAR line makes. The
    // data set is left as it was. A script without commands does not pass
    // (with no message).
    tscriptuitkomst controleer(tsetup& d, const std::vector<std::string>& regels);

    // Applies the script: the variables of the CREATEVAR lines are
    // appended first, then every line runs in order on every record,
    // selected or not (formulas skip excluded records when
    // `alleenselectie`). A run checks first when no check preceded it, and
    // stops at the first error with the lines before it applied.
    tscriptuitkomst voeruit(tsetup& d, const std::vector<std::string>& regels, bool alleenselectie);

    // The variables as the last successful check left them (null before).
    const tvarlist* werkkopie() const { return werkkopie_.get(); }

private:
    tscriptuitkomst pas(tsetup& d, const std::vector<std::string>& regels, bool uitvoeren, bool alleenselectie);
    std::unique_ptr<tvarlist> werkkopie_;
};

// The lines the script window's buttons insert.
std::string createvarregel(const std::string& naam, int soort, int decimalen, const std::string& commentaar);
std::string transformdateregel(const std::string& doel, const std::string& bron, int formaat, int startdag);
std::string deleteregel(const std::string& conditie);

// Script files are plain text, one command a line. Written in the file code
// page when every character has a place in it, else in UTF-8; read in
// either. False with a Dutch message when the file cannot be read or written.
bool leesscriptbestand(const std::string& naam, std::vector<std::string>& regels, std::string& melding);
bool bewaarscriptbestand(const std::string& naam, const std::vector<std::string>& regels, std::string& melding);

// The script and the file name kept from one use of the script window to the next.
std::vector<std::string>& onthoudenscript();
std::string& scriptbestandsnaam();
// The lines as the script file was last opened or saved (none: no file); a
// script that differs from them has changes that are on no disk.
std::vector<std::string>& bewaardscript();
