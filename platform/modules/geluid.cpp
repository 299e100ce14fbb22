// Sound output. A module of its own, loaded when a lesson first plays a
// sound, so the sound libraries (PulseAudio with its codecs) are not loaded
// at every start of the program.
#include "platform/modules/moduleafspraken.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QtMath>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

#include <memory>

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


namespace {

// The tone playing now; it goes with the next tone or at the end of the program.
struct tlopendetoon {
    QByteArray samples;
    QBuffer bron;
    std::unique_ptr<QAudioSink> uitgang;
};
tlopendetoon* lopendetoon = nullptr;

void ruimtoonop()
{
    if (lopendetoon && lopendetoon->uitgang)
        lopendetoon->uitgang->stop();
    delete lopendetoon;
    lopendetoon = nullptr;
}

} // namespace

extern "C" void quibex_toon(int hz, int ms)
{
    ruimtoonop();
    const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
    if (apparaat.isNull() || hz <= 0 || ms <= 0)
        return;
    QAudioFormat f;
    f.setSampleRate(22050);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    if (!apparaat.isFormatSupported(f))
        return;
    auto* t = new tlopendetoon;
    const int n = int(qMin<qint64>(qint64(f.sampleRate()) * ms / 1000, f.sampleRate() * 10));
    t->samples.resize(n * 2);
    auto* d = reinterpret_cast<qint16*>(t->samples.data());
    for (int i = 0; i < n; ++i) {
        // A short fade at both ends keeps the tone from clicking.
        const double rand = qMin(1.0, qMin(i, n - 1 - i) / 200.0);
        d[i] = qint16(12000 * rand * qSin(2 * M_PI * hz * i / f.sampleRate()));
    }
    t->bron.setData(t->samples);
    t->bron.open(QIODevice::ReadOnly);
    t->uitgang = std::make_unique<QAudioSink>(apparaat, f);
    lopendetoon = t;
    static bool opgeruimd = false;
    if (!opgeruimd && QCoreApplication::instance()) {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, ruimtoonop);
        opgeruimd = true;
    }
    t->uitgang->start(&t->bron);
}

namespace {

struct tmedia {
    QMediaPlayer speler;
    QAudioOutput uitgang;
    tmedia() { speler.setAudioOutput(&uitgang); }
};

} // namespace

extern "C" void* quibex_mediamaak() { return new tmedia; }

extern "C" bool quibex_mediaopen(void* m, const std::string& pad, std::string* fout)
{
    auto* media = static_cast<tmedia*>(m);
    if (!media)
        return false;
    QMediaPlayer& speler = media->speler;
    speler.stop();
    QEventLoop lus;
    QTimer klok;
    bool goed = false, klaar = false;
    auto status = [&](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
            goed = klaar = true;
            lus.quit();
        } else if (s == QMediaPlayer::InvalidMedia) {
            klaar = true;
            lus.quit();
        }
    };
    auto c1 = QObject::connect(&speler, &QMediaPlayer::mediaStatusChanged, &lus, status);
    auto c2 = QObject::connect(&speler, &QMediaPlayer::errorOccurred, &lus, [&] {
        klaar = true;
        lus.quit();
    });
    speler.setSource(QUrl::fromLocalFile(QString::fromStdString(pad)));
    status(speler.mediaStatus());
    if (!klaar)
        wacht(lus, klok, 5000);
    QObject::disconnect(c1);
    QObject::disconnect(c2);
    if (!goed) {
        if (fout)
            *fout = "Het bestand " + pad + " kan niet worden afgespeeld.";
        speler.setSource(QUrl());
    }
    return goed;
}

extern "C" void quibex_mediadoe(void* m, int actie)
{
    auto* media = static_cast<tmedia*>(m);
    if (!media)
        return;
    switch (actie) {
    case mediaspeel: media->speler.play(); break;
    case mediapauze: media->speler.pause(); break;
    case mediastop: media->speler.stop(); break;
    case mediaterug: media->speler.setPosition(0); break;
    default: break;
    }
}

extern "C" void quibex_mediavrij(void* m) { delete static_cast<tmedia*>(m); }
