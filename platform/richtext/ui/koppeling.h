#pragma once
// Opening the hyperlinks of rich texts: web pages in the browser, mail
// addresses in the mail program, and nothing else (see magkoppelingopenen).
#include <QString>
#include <functional>

class QUrl;

// Opens the target when magkoppelingopenen allows it; false otherwise.
bool openkoppeling(const QString& doel);

// Takes the place of the desktop's opener, for tests. An empty one restores it.
using Koppelingopener = std::function<bool(const QUrl& adres)>;
void zetkoppelingopener(Koppelingopener opener);
