#pragma once
// Plays a wave sound held in memory and waits until it has ended, as the
// sound buttons of lessons do. A machine without sound output, or a sound
// that cannot be played, returns at once; a sound never blocks longer than
// its own length and a few seconds.
#include <QByteArray>
#include <functional>

// The samples of a PCM wave file, as a sound output takes them.
struct twavgeluid {
    enum class tsample { uint8, int16, int32, float32 };
    int kanalen = 0;
    int frequentie = 0; // frames per second
    tsample sample = tsample::int16;
    QByteArray samples; // whole frames only; 24-bit samples widened to 32
    qint64 duurms() const;
};

// Reads a RIFF WAVE file of integer PCM (8, 16, 24 or 32 bits) or 32-bit
// floats. False for anything else or a damaged header; a data chunk that is
// cut short keeps what is there.
bool leeswav(const QByteArray& wav, twavgeluid& uit);

// Plays the bytes of a whole wave file and returns when it has ended.
void speelgeluid(const QByteArray& wav);

// Takes the place of the sound output, for tests. An empty one restores it.
using Geluidspeler = std::function<void(const QByteArray& wav)>;
void zetgeluidspeler(Geluidspeler speler);
