#pragma once
// "Voorbeelden van formules": a read-only text of examples of the formulas
// that define variables from the outcomes of repeated draws, shown beside
// the random-number lab.
#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

class Ttoonrandomform : public QDialog {
public:
    explicit Ttoonrandomform(QWidget* ouder = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
};

// The examples, one line an entry.
const char* formulevoorbeeldtekst();

// The window last made.
extern QPointer<Ttoonrandomform> toonrandomform;

// Makes a new window owned by `eigenaar`, shows it without waiting and
// keeps it in `toonrandomform`; every call makes another one.
Ttoonrandomform* toonformulevoorbeelden(QWidget* eigenaar);
