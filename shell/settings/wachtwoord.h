#pragma once
// Passwords of settings files are never stored: the file holds a salted
// PBKDF2-SHA-256 hash, "pbkdf2-sha256$<iterations>$<salt>$<hash>" with salt
// and hash in base64. An empty password is stored as an empty text.
#include <string>

inline constexpr int wachtwoorditeraties = 100000;

// The stored form of a new password, with a fresh random salt; "" for "".
std::string maakwachtwoordhash(const std::string& wachtwoord);

// Whether the input gives the stored hash. A stored text that is not in the
// form above matches no input.
bool wachtwoordklopt(const std::string& opgeslagen, const std::string& invoer);
