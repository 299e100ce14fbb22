#pragma once
// The form of a question page or an assignment text. Our own format and RTF
// are known by how they begin, whatever the slot says they hold; other bytes
// are in the binary rich-text format of older lesson makers, which this
// program cannot read, and get a message in place of the page.
#include <QByteArray>
#include <string>

// Whether the bytes are read as our own format (else as RTF); `eigenformaat`
// is what the slot says, and decides for bytes that look like neither.
bool leesalseigenformaat(const QByteArray& bytes, bool eigenformaat);

// The Dutch text shown in place of bytes that could not be read; empty for
// bytes that hold nothing (an empty page is no fault).
std::string onleesbaretekstmelding(const QByteArray& bytes);
