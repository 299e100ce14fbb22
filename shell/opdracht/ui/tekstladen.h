#pragma once
// Loading a question page or an assignment text into its view.
#include <QByteArray>

class TRichView;

// Reads the bytes into the view in the form they have (see tekstvorm.h).
// Bytes that cannot be read leave the view holding a Dutch text that says so
// instead of an empty page, and give false.
bool laadtekst(TRichView& view, const QByteArray& bytes, bool eigenformaat);
