#pragma once
// The commands of the runner's "DATA" panel on the responses of a survey.
class QWidget;

namespace enq {

class tenquete;

// "Data bekijken": the responses in a data sheet that may change values but
// not the design; a changed structure is rolled back with a warning.
void databekijken(QWidget* ouder, tenquete& e);
// "Data opslaan voor Quibex", "Data opslaan als TXT bestand", "Data opslaan
// als JSON", "Data opslaan in Excel".
void dataopslaanvoorquibex(QWidget* ouder, tenquete& e);
void dataopslaanalstxt(QWidget* ouder, tenquete& e);
void dataopslaanalsjson(QWidget* ouder, tenquete& e);
void dataopslaaninexcel(QWidget* ouder, tenquete& e);
// "Data verwijderen": asks first.
void dataverwijderen(tenquete& e);
// "Data toevoegen van andere enquête".
void datatoevoegen(QWidget* ouder, tenquete& e);

} // namespace enq
