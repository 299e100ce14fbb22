#pragma once
// Which hyperlink targets of rich texts the program opens, and writes as
// links into documents for other programs: web pages and mail addresses.
#include <QString>

// http and https with a host, and mailto with an address; nothing else.
bool magkoppelingopenen(const QString& doel);

// The address as it is opened.
class QUrl;
QUrl linkadresvan(const QString& doel);
