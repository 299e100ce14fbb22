#pragma once
// The scripts of the web version: the server scripts, filled from their
// templates with the export's session name, the survey's identifier and
// the names of the fields its pages post, and the client scripts. Every
// value goes in as an escaped literal.
#include <QString>
#include <QStringList>
#include <vector>

#include "survey/web/webpagina.h"

namespace enq {

class tenquete;

// "SESSIE" and a whole number from 0 to 9999, from the program's generator.
QString maaksessienaam();
// A single-quoted PHP string literal.
QString phptekst(const QString& s);

// The first line of index.php: a fresh session that the other scripts accept.
QString indexphpstart(const QString& sessie);
QStringList maakverwerk(const QString& sessie, const std::string& identifier);
QStringList maakleeg(const QString& sessie, const std::vector<twebveld>& velden);
QStringList maakpost(const QString& sessie, const std::vector<twebveld>& velden);
// The script that hands the responses to whoever sends the design's token.
QStringList maakophalen(const std::string& identifier);
// The deny rule of the data folder.
QStringList maakafscherming();
QStringList maakfunc();
QStringList maakcss();
// The question models of the survey's items in pre-order.
QStringList maakvragenlijst(const tenquete& e);

// Lines joined with CR LF, as UTF-8.
QByteArray regelbytes(const QStringList& regels);

} // namespace enq
