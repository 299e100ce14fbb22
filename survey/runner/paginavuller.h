#pragma once
// A survey page against one respondent's record: its answer controls and
// choice cells filled from the record, and read back into it. Controls and
// tables map to variables by position from the page's first variable, as
// fixing counted them; those beyond the data set's variables are left alone.
#include <string>
#include <vector>

class QTextDocument;
class tpersoon;
class tsetup;

namespace enq {

// Shows the record's answers in the page (a null record: every answer missing).
void vulpagina(QTextDocument& doc, const tsetup& d, const tpersoon* r, int eerstevariabele,
               std::vector<std::string>& meldingen);
// Stores the page's answers in the record; true when every required answer
// is there. A number field that holds no number stores the missing value
// and adds the reader's message.
bool leespagina(const QTextDocument& doc, tsetup& d, tpersoon& r, int eerstevariabele,
                std::vector<std::string>& meldingen);

// The set elements a multi-point check cell stands for (0-based cell number).
unsigned long long checkcelleden(int k);

} // namespace enq
