#pragma once
// Before a changed module document is replaced or its window closed: the
// program's question "Bestand ... is gewijzigd / Opslaan?" with Ja, Nee and
// Annuleren.
#include <functional>
#include <string>

// True to go on: the document is unchanged, the user chose not to save, or
// `bewaar` saved it. False when the user cancelled or the save did not
// happen; the document is then kept as it is. `naam` is the name as the
// question shows it.
bool vraagbewarendocument(bool gewijzigd, const std::string& naam, const std::function<bool()>& bewaar);
