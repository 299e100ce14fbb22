#pragma once
// What the importers do once they hold a new data set: it replaces the
// current one and the sheet is rebuilt for it. The caller has asked
// whether to save the current one.
#include <memory>

class Tppnform;
class tsetup;

void neemimportover(Tppnform& blad, std::unique_ptr<tsetup> nieuw);

// After a command restructured the current data set (variables added or
// replaced): the sheet is prepared again, since its variable and record
// objects may all be new.
void naherbouw(Tppnform& blad);
