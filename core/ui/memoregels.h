#pragma once
// A memo's text as lines and back: the form the documents keep their
// explanations and lists in.
#include "core/streamtext.h"

class QPlainTextEdit;

// The memo's lines, blank ones kept; none for an empty memo.
tstrings memoregels(const QPlainTextEdit* memo);
// Puts the lines into the memo, one a line.
void zetmemoregels(QPlainTextEdit* memo, const tstrings& regels);
