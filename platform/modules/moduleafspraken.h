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

// A tone that does not block: it plays while the caller goes on; a new
// tone replaces one still playing.
extern "C" void quibex_toon(int hz, int ms);
using ttoon = decltype(&quibex_toon);
// A media player beside a window: made, opened on a file, driven by the
// actions below and freed by its owner. Opening waits until the media
// framework has loaded the file or refused it; a refusal gives false and
// the reason in `fout`.
enum tmediaactie : int { mediaspeel = 0, mediapauze = 1, mediastop = 2, mediaterug = 3 };
extern "C" void* quibex_mediamaak();
extern "C" bool quibex_mediaopen(void* speler, const std::string& pad, std::string* fout);
extern "C" void quibex_mediadoe(void* speler, int actie);
extern "C" void quibex_mediavrij(void* speler);
using tmediamaak = decltype(&quibex_mediamaak);
using tmediaopen = decltype(&quibex_mediaopen);
using tmediadoe = decltype(&quibex_mediadoe);
using tmediavrij = decltype(&quibex_mediavrij);
