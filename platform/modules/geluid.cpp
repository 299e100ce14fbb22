// Sound output. A module of its own, loaded when a lesson first plays a
// sound, so the sound libraries (PulseAudio with its codecs) are not loaded
// at every start of the program.
#include "platform/modules/moduleafspraken.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {

// Time a sound may take beyond its own length before we give up on it.
constexpr int speelmarge_ms = 3000;
// Waiting limit for a sound whose length only the decoder knows.
constexpr int onbekendeduur_ms = 15000;

// Runs a local event loop until `klaar` quits it or `ms` have passed.
// User input waits meanwhile, as it would for a sound played synchronously.
void wacht(QEventLoop& lus, QTimer& klok, int ms)
{
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, &lus, &QEventLoop::quit);
    klok.start(ms);
    lus.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

extern "C" bool quibex_speelpcm(const tpcmgeluid& g)
{
    const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
    if (apparaat.isNull())
        return true; // nothing to play on: done
    QAudioFormat f;
    f.setSampleRate(g.frequentie);
    f.setChannelCount(g.kanalen);
    switch (g.sample) {
    case 0: f.setSampleFormat(QAudioFormat::UInt8); break;
    case 1: f.setSampleFormat(QAudioFormat::Int16); break;
    case 2: f.setSampleFormat(QAudioFormat::Int32); break;
    case 3: f.setSampleFormat(QAudioFormat::Float); break;
    default: return false;
    }
    if (!apparaat.isFormatSupported(f))
        return false;
    QBuffer bron;
    bron.setData(*g.samples);
    bron.open(QIODevice::ReadOnly);
    QAudioSink uitgang(apparaat, f);
    QEventLoop lus;
    QObject::connect(&uitgang, &QAudioSink::stateChanged, &lus, [&lus](QAudio::State s) {
        if (s == QAudio::IdleState || s == QAudio::StoppedState)
            lus.quit();
    });
    uitgang.start(&bron);
    if (uitgang.state() == QAudio::StoppedState || uitgang.error() != QAudio::NoError)
        return true;
    QTimer klok;
    wacht(lus, klok, int(qMin<qint64>(g.duurms + speelmarge_ms, 0x7fffffff)));
    uitgang.stop();
    return true;
}

// Compressed wave files: the media framework decodes them.
extern "C" void quibex_speelgecomprimeerd(const QByteArray& wav)
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    QBuffer bron;
    bron.setData(wav);
    bron.open(QIODevice::ReadOnly);
    QMediaPlayer speler;
    QAudioOutput uitgang;
    speler.setAudioOutput(&uitgang);
    QEventLoop lus;
    QTimer klok;
    QObject::connect(&speler, &QMediaPlayer::mediaStatusChanged, &lus, [&lus](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia)
            lus.quit();
    });
    QObject::connect(&speler, &QMediaPlayer::errorOccurred, &lus, &QEventLoop::quit);
    QObject::connect(&speler, &QMediaPlayer::durationChanged, &klok, [&klok](qint64 ms) {
        if (ms > 0)
            klok.start(int(qMin<qint64>(ms + speelmarge_ms, 0x7fffffff)));
    });
    speler.setSourceDevice(&bron, QUrl(QStringLiteral("geluid.wav")));
    speler.play();
    if (speler.error() != QMediaPlayer::NoError)
        return;
    wacht(lus, klok, onbekendeduur_ms);
    speler.stop();
}

