// Fuzz target: any bytes as the subject of a worked conclusion, through the
// conclusion lines, the RTF wrapper and the RTF reader. The subject must come
// back exactly as typed, on its own line, and the lines after it unchanged.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/bestandsnamen.h"
#include "modules/distributions/uitgewerkt.h"
#include "platform/richtext/rtf.h"
#include "fuzz/fuzzhulp.h"

namespace {

// What a text box can hold that a paragraph keeps as it is: no control
// characters, and none of the characters the document uses for its own
// structure or turns into others (line and paragraph breaks, frames,
// objects, a hard space, soft and hard hyphens), nor the zero-width
// no-break space, which the RTF reader drops as a stray byte order mark.
QString fcgetypt(const QByteArray& bytes)
{
    QString uit;
    for (const QChar c : QString::fromUtf8(bytes)) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == 0xA0 || u == 0xAD || u == 0x2011 || u == 0x2028 || u == 0x2029 ||
            u == 0xFEFF || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF || (u >= 0xFDD0 && u <= 0xFDEF))
            continue;
        uit += c;
    }
    return uit;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzapplicatie("fuzz_conclusie");

    const QString onderwerp = fcgetypt(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    tbinomiaalconclusie c;
    c.titel = "Binomiale toets";
    c.onderwerp = onderwerp.toStdString();
    c.p0 = "0.5";
    c.statistiek = "aantal";
    c.niveau = "0.05";
    c.n = 20;
    c.k = 5;
    c.kritiek = {5, 21};
    std::vector<std::string> regels = binomiaalconclusie(c);
    const size_t aantal = regels.size();
    tekstnaarrtf(regels);
    std::string rtf;
    for (const auto& r : regels)
        rtf += r + "\r\n";
    QTextDocument doc;
    if (!leesrtf(QByteArray::fromStdString(rtf), doc))
        std::abort();
    const QStringList p = doc.toPlainText().split(QLatin1Char('\n'));
    if (size_t(p.size()) != aantal || p[2] != "Onderwerp:   " + onderwerp + " " ||
        p[5] != QString::fromUtf8("Nulhypothese H0 : \u03c0 >= 0.5. "))
        std::abort();
    return 0;
}
