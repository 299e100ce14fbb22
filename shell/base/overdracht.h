#pragma once
// One module's window opened from another with values: the memory
// experiment opens the t-test page with its results, the timing experiments
// open their analysis menu, the randomized-response window opens the
// cross-table tree window on its table. The library that owns the window
// registers, under the window's hand-over name, how to open it with a small
// set of values; the caller asks by name and never includes the other
// module. While no library has registered the name, the caller's request
// says that it is not in this version.
//
//   // the owner, from its registration function:
//   registreeroverdracht(overdracht::ttoets, [](const toverdracht& w) { ... });
//   // the caller:
//   toverdracht w;
//   w.ouder = this;
//   w.teksten["mu0"] = "7";
//   w.getallen["n"] = aantal;
//   openoverdracht(overdracht::ttoets, w, "t-toets");
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/ext80.h"

class QWidget;

// The hand-over names and the values each one takes.
namespace overdracht {
// The hypothesis-test window on its t-test page. teksten "mu0", "gemiddelde"
// and "sd" as the caller writes them into the page's fields; getallen "n".
inline constexpr const char* ttoets = "ttoets";
// The analysis menu of the timing experiments, over the current data set.
// teksten "meetvariabele", "groepvariabele1", "groepvariabele2" (names of
// variables of that data set), "caption", "splitstekst1", "splitstekst2"
// (captions of the menu and its two split choices; absent: the menu's
// own); getallen "splits1" and "splits2": 1 when that grouping variable
// can split the data.
inline constexpr const char* analysemenu = "analysemenu";
// The cross-table tree window on `tabel`; getallen "vastecategorien": 1
// hides the editing of the categories.
inline constexpr const char* kruistabelboom = "kruistabelboom";
} // namespace overdracht

// A two-way table of two categorical variables: the names of the variables
// and of their categories and the counts of the inner cells, which may hold
// decimals (expected counts). The margins are the window's to compute.
struct ttweewegtabel {
    std::string rijvariabele, kolomvariabele;
    std::vector<std::string> rijnamen, kolomnamen;
    std::vector<std::vector<ext>> aantallen; // [row][column], rijnamen × kolomnamen

    int32_t rijen() const { return static_cast<int32_t>(rijnamen.size()); }
    int32_t kolommen() const { return static_cast<int32_t>(kolomnamen.size()); }
};

// The values a window is opened with.
struct toverdracht {
    QWidget* ouder = nullptr; // the calling window, owner of the one that opens
    std::map<std::string, std::string> teksten;
    std::map<std::string, ext> getallen;
    ttweewegtabel tabel;

    // The named value; `anders` when the caller did not give it.
    std::string tekst(const std::string& naam, const std::string& anders = {}) const;
    ext getal(const std::string& naam, ext anders = 0) const;
};

// Opens the window with the values and returns when it has closed.
using toverdrachtopener = std::function<void(const toverdracht& waarden)>;

// A later registration of a name replaces the earlier one; null takes it away.
void registreeroverdracht(const std::string& naam, toverdrachtopener opener);
bool overdrachtbestaat(const std::string& naam);

// Opens the window registered under `naam` with the values; without one,
// says that `wat` (what the user asked for, e.g. "t-toets") is not in this
// version and gives false.
bool openoverdracht(const std::string& naam, const toverdracht& waarden, const std::string& wat);
