#pragma once
// Fetching http and https addresses whole, on the calling thread. Needs a
// running Q(Core)Application; without one every call fails cleanly.
// Certificates are always verified, a redirect is only followed when it is
// not less safe (never from https to http), and only a 2xx answer counts:
// a server's error page is never taken for the document.
#include <cstdint>
#include <string>
#include <vector>

#include <QtGlobal>

inline constexpr int standaarddownloadtimeoutms = 30000;
inline constexpr qint64 standaarddownloadmaxbytes = 256LL * 1024 * 1024;

// Fetches the address into `inhoud`. On failure `inhoud` is empty and `fout`
// (when given) holds a Dutch message.
bool downloadbytes(const std::string& url, std::vector<uint8_t>& inhoud, std::string* fout = nullptr);

// True when the address answers with a 2xx status; the body is not read.
bool urlopenbaar(const std::string& url);

// The time without any data after which a download is given up, and the
// largest size taken; 0 or less restores the default.
void zetdownloadgrenzen(int timeoutms, qint64 maxbytes);
int downloadtimeoutms();
qint64 downloadmaxbytes();
