#include "platform/richtext/ui/geluid.h"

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

#include <cstring>

namespace {

Geluidspeler speler;

// Time a sound may take beyond its own length before we give up on it.
constexpr int speelmarge_ms = 3000;
// Waiting limit for a sound whose length only the decoder knows.
constexpr int onbekendeduur_ms = 15000;

quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

struct tfmt {
    int code = 0, kanalen = 0, frequentie = 0, bits = 0;
};

bool leesfmt(const char* p, quint32 n, tfmt& f)
{
    if (n < 16)
        return false;
    f.code = le16(p);
    f.kanalen = le16(p + 2);
    f.frequentie = int(qMin<quint32>(le32(p + 4), 0x7fffffff));
    f.bits = le16(p + 14);
    // WAVE_FORMAT_EXTENSIBLE names the real format in its sub-format GUID.
    if (f.code == 0xFFFE && n >= 40)
        f.code = le16(p + 24);
    return true;
}

// Runs a local event loop until `klaar` quits it or `ms` have passed.
// User input waits meanwhile, as it would for a sound played synchronously.
void wacht(QEventLoop& lus, QTimer& klok, int ms)
{
    klok.setSingleShot(true);
    QObject::connect(&klok, &QTimer::timeout, &lus, &QEventLoop::quit);
    klok.start(ms);
    lus.exec(QEventLoop::ExcludeUserInputEvents);
}

bool speelpcm(const twavgeluid& g)
{
    const QAudioDevice apparaat = QMediaDevices::defaultAudioOutput();
    if (apparaat.isNull())
        return true; // nothing to play on: done
    QAudioFormat f;
    f.setSampleRate(g.frequentie);
    f.setChannelCount(g.kanalen);
    switch (g.sample) {
    case twavgeluid::tsample::uint8: f.setSampleFormat(QAudioFormat::UInt8); break;
    case twavgeluid::tsample::int16: f.setSampleFormat(QAudioFormat::Int16); break;
    case twavgeluid::tsample::int32: f.setSampleFormat(QAudioFormat::Int32); break;
    case twavgeluid::tsample::float32: f.setSampleFormat(QAudioFormat::Float); break;
    }
    if (!apparaat.isFormatSupported(f))
        return false;
    QBuffer bron;
    bron.setData(g.samples);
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
    wacht(lus, klok, int(qMin<qint64>(g.duurms() + speelmarge_ms, 0x7fffffff)));
    uitgang.stop();
    return true;
}

// Compressed wave files: the media framework decodes them.
void speelmetmediaspeler(const QByteArray& wav)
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

} // namespace

qint64 twavgeluid::duurms() const
{
    const int breedte = sample == tsample::uint8 ? 1 : sample == tsample::int16 ? 2 : 4;
    if (kanalen <= 0 || frequentie <= 0)
        return 0;
    const qint64 frames = samples.size() / (breedte * kanalen);
    return frames * 1000 / frequentie;
}

bool leeswav(const QByteArray& wav, twavgeluid& uit)
{
    const char* d = wav.constData();
    const qint64 n = wav.size();
    if (n < 12 || memcmp(d, "RIFF", 4) != 0 || memcmp(d + 8, "WAVE", 4) != 0)
        return false;
    tfmt fmt;
    bool heeftfmt = false;
    qint64 pos = 12;
    while (pos + 8 <= n) {
        const char* id = d + pos;
        const qint64 grootte = le32(d + pos + 4);
        const qint64 begin = pos + 8;
        const qint64 beschikbaar = qMin(grootte, n - begin);
        if (memcmp(id, "fmt ", 4) == 0) {
            if (!leesfmt(d + begin, quint32(beschikbaar), fmt))
                return false;
            heeftfmt = true;
        } else if (memcmp(id, "data", 4) == 0) {
            if (!heeftfmt)
                return false;
            const bool geheel = fmt.code == 1 && (fmt.bits == 8 || fmt.bits == 16 || fmt.bits == 24 || fmt.bits == 32);
            const bool drijvend = fmt.code == 3 && fmt.bits == 32;
            if (!(geheel || drijvend) || fmt.kanalen < 1 || fmt.kanalen > 8 || fmt.frequentie < 1 ||
                fmt.frequentie > 768000)
                return false;
            const int bytes = fmt.bits / 8;
            const qint64 frame = qint64(bytes) * fmt.kanalen;
            const qint64 lengte = beschikbaar / frame * frame;
            uit.kanalen = fmt.kanalen;
            uit.frequentie = fmt.frequentie;
            if (drijvend)
                uit.sample = twavgeluid::tsample::float32;
            else
                uit.sample = bytes == 1 ? twavgeluid::tsample::uint8
                             : bytes == 2 ? twavgeluid::tsample::int16
                                          : twavgeluid::tsample::int32;
            if (bytes != 3) {
                uit.samples = wav.mid(begin, lengte);
                return true;
            }
            // No output takes 24-bit samples: widen them to 32 bits.
            const qint64 aantal = lengte / 3;
            uit.samples = QByteArray(aantal * 4, Qt::Uninitialized);
            char* w = uit.samples.data();
            for (qint64 i = 0; i < aantal; ++i) {
                w[4 * i] = 0;
                memcpy(w + 4 * i + 1, d + begin + 3 * i, 3);
            }
            return true;
        }
        // Chunks are padded to an even length.
        pos = begin + grootte + (grootte & 1);
    }
    return false;
}

void speelgeluid(const QByteArray& wav)
{
    if (wav.isEmpty())
        return;
    if (speler) {
        speler(wav);
        return;
    }
    twavgeluid g;
    if (leeswav(wav, g)) {
        if (g.samples.isEmpty() || speelpcm(g))
            return;
    }
    // Only a wave file goes to the decoder, never arbitrary bytes.
    if (wav.size() >= 12 && wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE")
        speelmetmediaspeler(wav);
}

void zetgeluidspeler(Geluidspeler s) { speler = std::move(s); }
