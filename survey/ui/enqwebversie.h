#pragma once
// "Maak webversie": the questions before the current survey's web version
// is written (saving and fixing it, the folder, a folder not empty), and
// what came of it.
class QWidget;

namespace enq {

class tenquete;

// The whole command on the survey; every outcome is shown.
void maakwebenquete(QWidget* ouder, tenquete& e);

} // namespace enq
