#pragma once
// Saving the results of a simulation as a numbered data file: the first
// free name for the window's prefix in the data folder, the data-file save
// dialog, and only on its confirmation the data set built and written.
#include <functional>
#include <memory>
#include <string>

class QWidget;
class tsetup;

// The default name: the first free data folder + prefix + number + ".qbx",
// as an absolute, cleaned path, so the dialog and the check agree on the folder.
std::string vrijeresultaatnaam(const std::string& prefix);

// Shows the save dialog with that name and the working folder; on OK builds
// the data set with `maak` and writes it (a failed write keeps an existing
// file as it was). False when nothing was saved.
bool bewaarresultaatbestand(QWidget* ouder, const std::string& prefix,
                            const std::function<std::unique_ptr<tsetup>()>& maak);
// The same after the user confirmed that the simulation is done and its
// results are to be saved.
void vraagbewaarresultaat(QWidget* ouder, const std::string& prefix,
                          const std::function<std::unique_ptr<tsetup>()>& maak);
