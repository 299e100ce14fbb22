#pragma once
// What the program and its modules agree on: the entry points each module
// exports, by name, and their types. Program and modules are built together
// by one compiler, so C++ types may cross.
#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

// libquibex_netwerk.so: downloads (Qt Network).
inline constexpr const char* netwerkmodule = "quibex_netwerk";
extern "C" bool quibex_downloadbytes(const std::string& url, std::vector<uint8_t>& inhoud, std::string* fout,
                                     int timeoutms, qint64 maxbytes);
extern "C" bool quibex_urlopenbaar(const std::string& url, int timeoutms);
using tdownloadbytes = decltype(&quibex_downloadbytes);
using turlopenbaar = decltype(&quibex_urlopenbaar);

// libquibex_geluid.so: sound output (Qt Multimedia).
inline constexpr const char* geluidmodule = "quibex_geluid";
// PCM samples as a sound output takes them; `sample` is 0 uint8, 1 int16,
// 2 int32, 3 float32. False when the output cannot take the format.
struct tpcmgeluid {
    int kanalen = 0;
    int frequentie = 0;
    int sample = 1;
    const QByteArray* samples = nullptr;
    qint64 duurms = 0;
};
extern "C" bool quibex_speelpcm(const tpcmgeluid& g);
// A compressed wave file, decoded by the media framework.
extern "C" void quibex_speelgecomprimeerd(const QByteArray& wav);
using tspeelpcm = decltype(&quibex_speelpcm);
using tspeelgecomprimeerd = decltype(&quibex_speelgecomprimeerd);
