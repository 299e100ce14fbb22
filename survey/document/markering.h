#pragma once
// The marks of a survey's answer controls and tables: a short text that
// says whether an answer is required, names the variable that receives it,
// explains it and, once the survey is fixed, ties it to the data set:
//   "1_" or "2_", name, "%1%1", explanation, ["%2%2" edit kind],
//   ["%3%3poll" V "%4%4" Q "%5%5" A "%6%6"]
// with V the first variable's index, Q the answer units before it and A
// the page number. A table's mark has the first four parts only.
#include <QString>

namespace enq {

// Begins with "1_" (and so has at least 2 characters).
bool isvereist(const QString& mark);
// Without the prefix, up to "%1%1".
QString geefnaam(const QString& mark);
// At most 255 characters after "%1%1", up to "%2%2" and then "%3%3".
QString geeftoelichting(const QString& mark);
// The edit kind after "%2%2" (0 text, 1 whole number, 2 decimal); 0 without it.
int geeftype(const QString& mark);
// The text of V, as text; empty before fixing.
QString geefvarindex(const QString& mark);
// Q and A; 0 before fixing.
int geefvraagnummer(const QString& mark);
int geefpaginanummer(const QString& mark);

// The mark cut before "%3%3" and completed with V, Q and A.
QString vulmarkeringaan(const QString& mark, int varindex, int vraagnummer, int paginanummer);

// The "Naam" tab of a table's item-properties dialog.
struct ttabelnaam {
    QString naam;
    QString toelichting;
    bool vereist = false;
};
// What the tab shows for a table's mark.
ttabelnaam laadtabelnaam(const QString& mark);
// The mark the tab writes back.
QString pastabelnaamtoe(const ttabelnaam& t);

} // namespace enq
