#pragma once
// Qt's own dialogs (files, colours, printing, fonts, the standard buttons)
// speak Dutch: Qt's Dutch translations are installed and Dutch becomes the
// locale those dialogs format with. The program's own number text keeps the
// decimal sign of the system (`systeemdecimaalteken`). Needs the application
// object; false when the translations are not on this machine.
bool laadqtvertalingen();
// Takes them away again (tests).
void verwijderqtvertalingen();
