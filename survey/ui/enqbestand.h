#pragma once
// Survey files as the designer and the runner open and save them: one open
// and one save dialog for ".poll" files, which keep their folder for the run.
#include <memory>
#include <string>

class QWidget;

namespace enq {

class tenquete;

// The open dialog; null when cancelled or the file could not be read (said so).
std::unique_ptr<tenquete> openenquetebestand(QWidget* ouder);
// The same dialog, for a name only; false when cancelled.
bool kiesenquetebestand(QWidget* ouder, std::string& naam);
// The save dialog on `voorstel`; false when cancelled, else `naam` is the choice.
bool kiesenquetenaam(QWidget* ouder, const std::string& voorstel, std::string& naam);
// Writes the survey with its responses; a failure is said in the message box.
bool bewaarenquete(tenquete& e, const std::string& naam);

} // namespace enq
