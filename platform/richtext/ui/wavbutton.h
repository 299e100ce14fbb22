#pragma once
// A button that carries a wave sound inside the document and plays it when
// clicked. The sound travels with the document; a file is read only when the
// program sets `FileName` on the user's choice, never from a document.
#include <QByteArray>
#include <QPushButton>
#include <QString>

class TWavButton : public QPushButton {
    Q_OBJECT
public:
    explicit TWavButton(QWidget* parent = nullptr);

    // "" clears the name and the sound; a text starting with "<" (what an
    // earlier load wrote) changes nothing; any other text is a file whose
    // whole content becomes the sound: the name then reads
    // "<Loaded: bel.wav>", or "<Failed: bel.wav>" with the old sound kept.
    void setFileName(const QString& naam);
    QString FileName() const { return bestandsnaam_; }

    // The sound: the bytes of a whole wave file, empty when none.
    const QByteArray& geluid() const { return geluid_; }
    // Name text and sound as a document holds them; reads no file.
    void zetgeladen(const QString& bestandsnaam, const QByteArray& geluid);

    // Plays the sound (when there is one) with the button disabled, and
    // returns when it has ended. Runs after every click, after the click's
    // other handlers.
    void speel();
    bool speelt() const { return speelt_; }

    // Largest sound file we take in.
    static constexpr qint64 grootstebestand = 64 * 1024 * 1024;

private:
    QString bestandsnaam_;
    QByteArray geluid_;
    bool speelt_ = false;
};
