#pragma once
// Passwords of settings files are never stored: the file holds a salted
// PBKDF2-SHA-256 hash, "pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt
// and hash in base64. An empty password is stored as an empty text.
// Older files, and files a teacher wrote by hand, hold the password itself;
// those still unlock, and the hash replaces the text at the next save.
#include <string>

#include <QByteArray>

inline constexpr int wachtwoorditeraties = 100000;

// PBKDF2 with HMAC-SHA256: `lengte` bytes of key.
QByteArray pbkdf2sha256(const QByteArray& wachtwoord, const QByteArray& zout, int iteraties, int lengte);

// The stored form of a new password, with a fresh random salt; "" for "".
std::string maakwachtwoordhash(const std::string& wachtwoord);

// Whether the stored text is in the hash form (or meant to be: it begins
// with the form's name).
bool iswachtwoordhash(const std::string& opgeslagen);

// Whether the input gives the stored hash. A stored text in the hash form
// that is damaged matches no input; a stored text in no hash form is the
// password itself and matches exactly that input, letter case included.
bool wachtwoordklopt(const std::string& opgeslagen, const std::string& invoer);

// What a file is to hold for the stored text: the text itself when it is
// empty or a hash, else the hash of the password it holds.
std::string wachtwoordvoorbestand(const std::string& opgeslagen);
