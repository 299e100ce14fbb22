// The answer controls on their own: the combo box's loading protocol, the
// sound button's file name rules and playing, the drag labels, and the
// wave reader behind the sound output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtEndian>

#include "platform/richtext/ui/geluid.h"
#include "platform/richtext/ui/mycombo.h"
#include "platform/richtext/ui/simplelabel.h"
#include "platform/richtext/ui/wavbutton.h"

namespace {

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhoud), inhoud.size());
}

void voeg32toe(QByteArray& b, quint32 v)
{
    char d[4];
    qToLittleEndian(v, d);
    b.append(d, 4);
}

void voeg16toe(QByteArray& b, quint16 v)
{
    char d[2];
    qToLittleEndian(v, d);
    b.append(d, 2);
}

// A RIFF WAVE file with one fmt and one data chunk; `datagrootte` is what
// the header claims, which a damaged file may overstate.
QByteArray maakwav(int code, int kanalen, int frequentie, int bits, const QByteArray& data, qint64 datagrootte = -1)
{
    QByteArray fmt;
    voeg16toe(fmt, quint16(code));
    voeg16toe(fmt, quint16(kanalen));
    voeg32toe(fmt, quint32(frequentie));
    voeg32toe(fmt, quint32(frequentie * kanalen * bits / 8));
    voeg16toe(fmt, quint16(kanalen * bits / 8));
    voeg16toe(fmt, quint16(bits));
    QByteArray w("RIFF");
    voeg32toe(w, quint32(4 + 8 + fmt.size() + 8 + data.size()));
    w += "WAVE";
    // A chunk we do not know, of odd length, must be skipped with its pad byte.
    w += "LIST";
    voeg32toe(w, 3);
    w += QByteArray("abc\0", 4);
    w += "fmt ";
    voeg32toe(w, quint32(fmt.size()));
    w += fmt;
    w += "data";
    voeg32toe(w, quint32(datagrootte < 0 ? data.size() : datagrootte));
    w += data;
    return w;
}

} // namespace

// ---- TMyComboBox -----------------------------------------------------------

TEST(MyComboBox, IndexBeforeItemsIsShownWhenLoadingEnds)
{
    TMyComboBox c;
    EXPECT_EQ(c.ItemIndex(), -1);
    c.beginladen();
    c.setItemIndex(2);
    EXPECT_EQ(c.ItemIndex(), 2); // the held value while loading
    c.addItems({"een", "twee", "drie", "vier"});
    EXPECT_EQ(c.ItemIndex(), 2);
    c.Loaded();
    EXPECT_FALSE(c.isladend());
    EXPECT_EQ(c.currentIndex(), 2);
    EXPECT_EQ(c.currentText(), "drie");
    EXPECT_EQ(c.ItemIndex(), 2);
}

TEST(MyComboBox, NoChoiceStaysNoChoice)
{
    // Qt picks the first item when items go into an empty box; a stored -1
    // must still show nothing chosen after loading.
    TMyComboBox c;
    c.beginladen();
    c.setItemIndex(-1);
    c.addItems({"a", "b"});
    c.Loaded();
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.ItemIndex(), -1);
    EXPECT_TRUE(c.currentText().isEmpty());
}

TEST(MyComboBox, IndexOutsideTheItemsIsNoChoice)
{
    TMyComboBox c;
    c.beginladen();
    c.setItemIndex(7);
    c.addItems({"a", "b"});
    c.Loaded();
    EXPECT_EQ(c.ItemIndex(), -1);
    // Outside loading an index takes effect at once.
    c.setItemIndex(1);
    EXPECT_EQ(c.currentIndex(), 1);
    c.setItemIndex(-5);
    EXPECT_EQ(c.currentIndex(), -1);
}

// ---- TWavButton -----------------------------------------------------------

class WavButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(map.isValid());
        bel = map.filePath("bel.wav");
        belinhoud = maakwav(1, 1, 8000, 16, QByteArray(1600, '\x10'));
        schrijf(bel, belinhoud);
    }
    void TearDown() override { zetgeluidspeler({}); }
    QTemporaryDir map;
    QString bel;
    QByteArray belinhoud;
};

TEST_F(WavButton, ExistingFileBecomesTheSound)
{
    TWavButton b;
    b.setFileName(bel);
    EXPECT_EQ(b.FileName(), "<Loaded: bel.wav>");
    EXPECT_EQ(b.geluid(), belinhoud);
}

TEST_F(WavButton, MissingFileKeepsTheOldSound)
{
    TWavButton b;
    b.setFileName(bel);
    b.setFileName(map.filePath("weg.wav"));
    EXPECT_EQ(b.FileName(), "<Failed: weg.wav>");
    EXPECT_EQ(b.geluid(), belinhoud);
    // A Windows path names the file after its last backslash.
    b.setFileName("c:\\x\\ander.wav");
    EXPECT_EQ(b.FileName(), "<Failed: ander.wav>");
    EXPECT_EQ(b.geluid(), belinhoud);
    // A folder is no sound file.
    b.setFileName(map.path());
    EXPECT_EQ(b.FileName(), "<Failed: " + QDir(map.path()).dirName() + ">");
    EXPECT_EQ(b.geluid(), belinhoud);
}

TEST_F(WavButton, EmptyNameClearsAndEarlierTextChangesNothing)
{
    TWavButton b;
    b.setFileName(bel);
    b.setFileName("<Loaded: iets.wav>");
    EXPECT_EQ(b.FileName(), "<Loaded: bel.wav>");
    EXPECT_EQ(b.geluid(), belinhoud);
    b.setFileName("");
    EXPECT_TRUE(b.FileName().isEmpty());
    EXPECT_TRUE(b.geluid().isEmpty());
}

TEST_F(WavButton, StoredNameAndSoundReadNoFile)
{
    // What a document holds is taken as it is, even when the name is that
    // of a file on this machine.
    TWavButton b;
    b.zetgeladen(bel, "OUD");
    EXPECT_EQ(b.FileName(), bel);
    EXPECT_EQ(b.geluid(), "OUD");
}

TEST_F(WavButton, ClickRunsHandlersFirstThenPlaysDisabled)
{
    TWavButton b;
    b.setFileName(bel);
    QStringList volgorde;
    QByteArray gespeeld;
    bool uitgeschakeld = false;
    QObject::connect(&b, &QPushButton::clicked, [&] { volgorde << "klik"; });
    zetgeluidspeler([&](const QByteArray& wav) {
        volgorde << "speel";
        gespeeld = wav;
        uitgeschakeld = !b.isEnabled() && b.speelt();
    });
    b.click();
    QApplication::processEvents();
    EXPECT_EQ(volgorde, QStringList({"klik", "speel"}));
    EXPECT_EQ(gespeeld, belinhoud);
    EXPECT_TRUE(uitgeschakeld);
    EXPECT_TRUE(b.isEnabled());
    EXPECT_FALSE(b.speelt());
}

TEST_F(WavButton, WithoutSoundOnlyTheClickRuns)
{
    TWavButton b;
    int klikken = 0, gespeeld = 0;
    QObject::connect(&b, &QPushButton::clicked, [&] { ++klikken; });
    zetgeluidspeler([&](const QByteArray&) { ++gespeeld; });
    b.click();
    QApplication::processEvents();
    EXPECT_EQ(klikken, 1);
    EXPECT_EQ(gespeeld, 0);
    EXPECT_TRUE(b.isEnabled());
}

TEST_F(WavButton, ButtonDeletedWhilePlaying)
{
    // The page can be replaced while its sound plays.
    auto* b = new TWavButton;
    b->setFileName(bel);
    zetgeluidspeler([&](const QByteArray&) { delete b; });
    b->speel();
    SUCCEED();
}

// ---- wave files and the sound output -------------------------------------

TEST(Wavlezer, ReadsPcmFormats)
{
    struct tgeval {
        int code, kanalen, frequentie, bits;
        twavgeluid::tsample sample;
    };
    const tgeval gevallen[] = {
        {1, 2, 8000, 8, twavgeluid::tsample::uint8},
        {1, 2, 44100, 16, twavgeluid::tsample::int16},
        {1, 1, 48000, 32, twavgeluid::tsample::int32},
        {3, 2, 22050, 32, twavgeluid::tsample::float32},
    };
    for (const tgeval& g : gevallen) {
        const int frame = g.kanalen * g.bits / 8;
        // Half a second, plus a broken frame that must be dropped.
        const QByteArray data(g.frequentie / 2 * frame + 1, '\x01');
        twavgeluid uit;
        ASSERT_TRUE(leeswav(maakwav(g.code, g.kanalen, g.frequentie, g.bits, data), uit)) << g.bits;
        EXPECT_EQ(uit.kanalen, g.kanalen);
        EXPECT_EQ(uit.frequentie, g.frequentie);
        EXPECT_EQ(uit.sample, g.sample);
        EXPECT_EQ(uit.samples.size(), data.size() - 1);
        EXPECT_EQ(uit.duurms(), 500);
    }
}

TEST(Wavlezer, Widens24BitSamples)
{
    twavgeluid uit;
    ASSERT_TRUE(leeswav(maakwav(1, 1, 8000, 24, QByteArray("\x01\x02\x03\xfd\xfe\xff", 6)), uit));
    ASSERT_EQ(uit.sample, twavgeluid::tsample::int32);
    ASSERT_EQ(uit.samples.size(), 8);
    EXPECT_EQ(qFromLittleEndian<qint32>(uit.samples.constData()), 0x03020100);
    EXPECT_EQ(qFromLittleEndian<qint32>(uit.samples.constData() + 4), qint32(0xfffefd00));
}

TEST(Wavlezer, DamagedFilesAreRefusedOrCut)
{
    twavgeluid uit;
    EXPECT_FALSE(leeswav(QByteArray(), uit));
    EXPECT_FALSE(leeswav("RIFF\0\0\0\0WAV", uit));
    EXPECT_FALSE(leeswav(QByteArray(200, '\xff'), uit));
    // Compressed (ADPCM), no channels, an absurd sample rate, odd bit sizes.
    EXPECT_FALSE(leeswav(maakwav(2, 1, 8000, 4, QByteArray(100, 0)), uit));
    EXPECT_FALSE(leeswav(maakwav(1, 0, 8000, 16, QByteArray(100, 0)), uit));
    EXPECT_FALSE(leeswav(maakwav(1, 1, 0, 16, QByteArray(100, 0)), uit));
    EXPECT_FALSE(leeswav(maakwav(1, 1, 8000, 12, QByteArray(100, 0)), uit));
    // A data chunk that claims 4 GB keeps the bytes that are there.
    ASSERT_TRUE(leeswav(maakwav(1, 1, 8000, 16, QByteArray(100, 0), 0xFFFFFFFFLL), uit));
    EXPECT_EQ(uit.samples.size(), 100);
    // Every cut of a good file is read without harm.
    const QByteArray goed = maakwav(1, 2, 8000, 16, QByteArray(400, 7));
    for (int n = 0; n < goed.size(); ++n)
        leeswav(goed.left(n), uit);
}

TEST(Geluid, PlayingReturnsWithinTheSoundsLength)
{
    // Whether or not this machine has a sound output, a tenth of a second
    // of sound may not hold the program up.
    const QByteArray wav = maakwav(1, 1, 8000, 16, QByteArray(1600, 0));
    QElapsedTimer klok;
    klok.start();
    speelgeluid(wav);
    EXPECT_LT(klok.elapsed(), 5000);
    klok.restart();
    speelgeluid(QByteArray("geen geluid"));
    speelgeluid(QByteArray());
    EXPECT_LT(klok.elapsed(), 1000);
}

// ---- TLMDSimpleLabel ------------------------------------------------------

TEST(SimpleLabel, DropExchangesCaptions)
{
    TLMDSimpleLabel woord, vak;
    woord.setText("kans");
    vak.setontvanger(true);
    TLMDSimpleLabel* bron = nullptr;
    QObject::connect(&vak, &TLMDSimpleLabel::verwisseld, [&](TLMDSimpleLabel* b) { bron = b; });
    vak.ontvang(&woord);
    EXPECT_EQ(vak.text(), "kans");
    EXPECT_TRUE(woord.text().isEmpty());
    EXPECT_EQ(bron, &woord);
    // A word dropped on a filled slot: the two words change places.
    TLMDSimpleLabel ander;
    ander.setText("steekproef");
    vak.ontvang(&ander);
    EXPECT_EQ(vak.text(), "steekproef");
    EXPECT_EQ(ander.text(), "kans");
    vak.ontvang(&vak);
    EXPECT_EQ(vak.text(), "steekproef");
}

TEST(SimpleLabel, CaptionsAreNoMarkupAndForeignDropsAreRefused)
{
    TLMDSimpleLabel l;
    l.setontvanger(true);
    l.setText("<b>vet</b>");
    EXPECT_EQ(l.textFormat(), Qt::PlainText);
    // A drop from outside the program (no source label) changes nothing.
    QMimeData gegevens;
    gegevens.setData(TLMDSimpleLabel::mimetype, "indringer");
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&l, &drop);
    EXPECT_EQ(l.text(), "<b>vet</b>");
    EXPECT_FALSE(drop.isAccepted());
}
