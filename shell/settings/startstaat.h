#pragma once
// Program-wide state that start-up fills from the command line and the
// settings profile. Module windows read their own pending document when they
// are created or prepared, and clear it.
#include <cstdint>
#include <string>

extern int32_t startcode;            // start module code of the command line; -1 for none
extern bool tooninfo;                // "TOONINFO": the assignment window shows its placement
extern bool opdrachtverborgen;       // "NOSHOW": the assignment window starts hidden
extern std::string programmamap;     // folder of the program, ending in "/"
extern std::string startmap;         // current folder when the program started, ending in "/"
extern std::string werkmap;          // first folder of file dialogs; base of numbered result files
extern std::string documentmap;      // folder of the last document named on the command line
extern std::string startdatabestand; // data file of the command line, until a data sheet takes it
extern bool startbestandengeladen;   // a data file was loaded at start

// Pending documents: a local file name or an http or https address.
extern std::string rasterbestand, kansboombestand, vrijboombestand, gamesbestand, bestandprop,
    mixedbestand, balbestand, spinnerbestand, rollbestand, bootbestand, kiezenbestand,
    paarbestand, markovbestand, verdelingenbestand;
// Documents that are read at start once their module is in the program;
// until then they wait here by name like the others.
extern std::string simulatiebestand, enquetebestand, samplingbestand, sampling2bestand;
// Assignment texts: the first one named, the last of the later ones, and the lesson.
extern std::string opdrachttekst1, opdrachttekst2, lesbestand;
// The first, resp. second, assignment text is in our own rich-text format (".rvf").
extern bool opdrachtrvf1, opdrachtrvf2;
// The local settings file the settings editor loads from and saves to.
extern std::string settingsbestand;
