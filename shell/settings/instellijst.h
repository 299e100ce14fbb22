#pragma once
// The profiles of one settings file and the one password that guards them.
#include <memory>
#include <string>
#include <vector>

#include "core/profile/instelobject.h"

class tinifile;

// More profiles than this in one file are refused as damage.
inline constexpr int maxprofielen = 1000;

// The number of profiles the ini source names (key `aantal`, 0 when it is
// missing or no number). Throws FileError above `maxprofielen`.
int profielaantal(const tinifile& ini);

// A new profile with the new-profile settings. Profiles live until the
// program ends, because the active profile and the settings editor may still
// refer to one after its list is gone.
tinstelobject* maakprofiel();

class tinstellijst {
public:
    // An empty password and one new profile.
    tinstellijst();
    // The profiles stay (see maakprofiel).
    ~tinstellijst() = default;

    // From a local settings file; one that does not exist reads as an empty
    // file. Throws FileError with a Dutch text when it cannot be read, is too
    // large, is no text or names too many profiles.
    static std::unique_ptr<tinstellijst> laadvanbestand(const std::string& bestandsnaam);
    // From an http or https address. A failed download gives a list without
    // profiles, and the download's message in `fout` when given; a damaged
    // file throws FileError as above.
    static std::unique_ptr<tinstellijst> laadvanurl(const std::string& adres, std::string* fout = nullptr);

    // Replaces password and profiles by those of the ini source; at least one
    // profile results. Throws FileError when it names too many profiles.
    void leesuitini(const tinifile& ini);
    // Writes the whole list into a local file, keeping every other section
    // and key of the file. Throws FileError when the file cannot be written,
    // and writes nothing when the file would grow beyond what the reader
    // takes. A password held as plain text is stored as its hash from now on.
    void bewaar(const std::string& bestandsnaam);
    // The same into an ini source in memory. Throws FileError, writing
    // nothing, for more than `maxprofielen` profiles.
    void schrijfnaarini(tinifile& ini);

    std::vector<tinstelobject*> profielen;

    int Count() const { return static_cast<int>(profielen.size()); }
    tinstelobject* Items(int i) const { return profielen.at(static_cast<size_t>(i)); }

    bool heeftwachtwoord() const { return !wachtwoordhash.empty(); }
    // Compares by hashing the input with the stored salt (a password read as
    // plain text is compared as it stands); with no password set only the
    // empty input matches.
    bool wachtwoordklopt(const std::string& invoer) const;
    // Sets a new password, stored as a salted hash; an empty text removes it.
    void zetwachtwoord(const std::string& nieuw);

    // The stored form, as the file's key `wachtwoord` holds it: a hash, or
    // the plain text of an older or hand-written file until the next save;
    // empty when there is no password.
    std::string wachtwoordhash;
};

// The list loaded at start-up; null before.
extern tinstellijst* profielen;
// Makes the list the start-up list, freeing the one before (not its profiles).
void zetprofielen(std::unique_ptr<tinstellijst> lijst);

// The settings file of start-up; an http or https address is possible.
extern std::string instellingenbestand;
