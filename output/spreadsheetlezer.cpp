/*
 * Reads the first sheet of an .xlsx, .ods or .xls file into a block of cell texts, or gives a
 * message when that fails. The leading bytes choose the route: a zip is read here with libzip and
 * QXmlStreamReader, while a compound file goes to FreeXL in a forked child that returns its cells
 * through a pipe. The format readers put texts into a tcelverzameling, which cuts the block to the
 * used rows and columns and stores it column by column. They stop by throwing tbladfout, which
 * leesbewaakt turns into the message. The sanitizer hooks depend on the child flag and library
 * range set around the fork.
 */
#include "output/spreadsheetlezer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unwind.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/base/trimmen.h"
#include "core/numbertext.h"
#include "output/cbibliotheken.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested here and Clang answers the feature test below; either one switches
// on the hooks that end the child early under AddressSanitizer.
#define QBX_XLS_ONDERSANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QBX_XLS_ONDERSANITIZER 1
#endif
#endif

namespace {
// Set in the .xls child alone (see leesxlsapart).
volatile sig_atomic_t xls_inkind = 0;
// No sheet the import takes needs a block this large; the library asks for
// one when a damaged file claims it.
constexpr size_t xls_grootsteblok = size_t(1) << 30;
// The child's exit codes for a sanitizer's report, for such a block and
// for a report from within the library.
constexpr int xls_kindfout = 4;
// Kept apart from 4 because the parent sets bibliotheekviel for 5 and 6 only. None of the codes
// may be 0, which stands for a complete answer.
constexpr int xls_kindgrootblok = 5;
constexpr int xls_kindbibliotheek = 6;
// The library's code in memory, found before the child is made: the child
// takes no lock to tell whether a report comes from within it.
uintptr_t xls_bibvan = 0, xls_bibtot = 0;
} // namespace

#if defined(QBX_XLS_ONDERSANITIZER)
// Under a sanitizer (and a fuzzer) the child's faults are the library's, not
// the program's: the child ends at once, before a report is written or a
// stack symbolised, and a fuzzer keeps no crash file of it. The parent says
// that the file could not be read.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void));
namespace {
// Unwind callback: counts the frames in the int behind `d`, and replaces the count by -1 as soon
// as a frame's address lies from xls_bibvan up to, but not including, xls_bibtot. The walk ends
// there or at the 101st frame, so a very deep stack can't hold the child up.
_Unwind_Reason_Code xls_stap(_Unwind_Context* c, void* d)
{
    int& n = *static_cast<int*>(d);
    const uintptr_t pc = _Unwind_GetIP(c);
    if (pc >= xls_bibvan && pc < xls_bibtot) {
        n = -1;
        return _URC_END_OF_STACK;
    }
    return ++n > 100 ? _URC_END_OF_STACK : _URC_NO_REASON;
}
} // namespace
// AddressSanitizer calls this when it has found an error, before it prints. In the parent it
// returns and the report goes on as usual; in the child it doesn't return.
extern "C" void __asan_on_error()
{
    if (!xls_inkind)
        return;
    // A report from within the library (a fault the sanitizer cannot be
    // told to pass over, such as its freeing a block twice) is the
    // library's; any other is the program's own.
    int n = 0;
    // Without a known range both bounds are 0 and the walk is skipped: n stays 0 and the exit code
    // becomes 4, which doesn't blame the library.
    if (xls_bibtot > xls_bibvan)
        _Unwind_Backtrace(xls_stap, &n);
    _exit(n < 0 ? xls_kindbibliotheek : xls_kindfout);
}
// Called before the fuzzer's own hook, which would keep the file as running
// out of memory.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t grootte)
{
    // This runs at allocations of the whole program, so the child flag is tested as well: large
    // blocks of the parent pass. A block of exactly 1 GiB already ends the child.
    if (xls_inkind && grootte >= xls_grootsteblok)
        _exit(xls_kindgrootblok);
}
#endif

namespace {

// Spreadsheet programs hold at most this many rows and columns.
constexpr int64_t maxbladrijen = 1'048'576;
// Both limits are exclusive for indexes from 0: the last row is 1'048'575 and the last column
// 16'383.
constexpr int64_t maxbladkolommen = 16'384;
// The largest XML part taken from a zip; a sheet of the largest allowed
// range fits many times over.
constexpr zip_uint64_t maxxmlgrootte = 512ull * 1024 * 1024;

// A reading stops with this: its text is the message.
struct tbladfout : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The non-empty cells as they are found, by row and column from 0.
class tcelverzameling {
public:
    // A place outside the sheet is dropped without a message, and so is a text with nothing left
    // after trimmen, so such cells don't widen the used area. A second text for the same place
    // replaces the first.
    void zet(int64_t rij, int64_t kolom, std::string tekst)
    {
        if (rij < 0 || kolom < 0 || rij >= maxbladrijen || kolom >= maxbladkolommen)
            return;
        tekst = trimmen(tekst);
        if (tekst.empty())
            return;
        // Tested before the insert, so the map holds at most maxspreadsheetcellen entries however
        // many cells the file goes on to deliver.
        if (static_cast<int64_t>(cellen_.size()) >= maxspreadsheetcellen)
            throw tbladfout(tegroot());
        cellen_[{rij, kolom}] = std::move(tekst);
    }

    // Works on an rvalue only, because the texts are moved out of the map and the collection is
    // spent afterwards. Without any cell the result stays as constructed, with no message.
    tspreadsheetinhoud inhoud() &&
    {
        tspreadsheetinhoud uit;
        if (cellen_.empty())
            return uit;
        // The start values lie beyond the opposite ends, so the first cell sets all four bounds.
        // Cells at (2, 1) and (4, 3) give rows 2 to 4 and columns 1 to 3, a block of 3 by 3; the
        // empty rows and columns before it fall away.
        int64_t r0 = maxbladrijen, r1 = -1, k0 = maxbladkolommen, k1 = -1;
        for (const auto& [plek, tekst] : cellen_) {
            r0 = std::min(r0, plek.first);
            r1 = std::max(r1, plek.first);
            k0 = std::min(k0, plek.second);
            k1 = std::max(k1, plek.second);
        }
        const int64_t rijen = r1 - r0 + 1, kolommen = k1 - k0 + 1;
        // zet limits the filled cells, this limits the whole rectangle: two cells in opposite
        // corners of a full sheet would ask for about 17 thousand million texts. The product fits
        // int64_t because zet has bounded both factors.
        if (rijen * kolommen > maxspreadsheetcellen)
            throw tbladfout(tegroot());
        uit.kolommen = static_cast<int32_t>(kolommen);
        uit.cellen.resize(static_cast<size_t>(rijen * kolommen));
        // The index runs down a column first. In a 3 by 3 block from (2, 1), the cell at (4, 3)
        // goes to (3 - 1) * 3 + (4 - 2) = 8, the last of nine. Places without a cell stay empty
        // texts.
        for (auto& [plek, tekst] : cellen_)
            uit.cellen[static_cast<size_t>((plek.second - k0) * rijen + (plek.first - r0))] = std::move(tekst);
        return uit;
    }

    static std::string tegroot()
    {
        return "Het werkblad is te groot om in te lezen: meer dan " + std::to_string(maxspreadsheetcellen) +
               " cellen.";
    }

private:
    std::map<std::pair<int64_t, int64_t>, std::string> cellen_;
};

// Day and month get two digits and the year four, with systeemdatumteken between them: if that is
// '-', 31 January 2020 becomes 31-01-2020. An invalid date gives an empty text, which zet would
// drop.
std::string datumtekst(const QDate& d)
{
    if (!d.isValid())
        return {};
    const std::string s(1, systeemdatumteken);
    return QStringLiteral("%1%2%3%4%5")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromStdString(s))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromStdString(s))
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .toStdString();
}

// Expects zero or more seconds: 3661 gives 01:01:01. Hours aren't wrapped here, because both
// callers pass a value already taken modulo 86400.
std::string tijdtekst(int seconden)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconden / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconden / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconden % 60, 2, 10, QLatin1Char('0'))
        .toStdString();
}

// A date serial number of the sheet (days since 30 December 1899, or since
// 1 January 1904) as date and time text.
std::string serieeldatumtekst(double x, bool vanaf1904)
{
    // A value that can't be a date is written as an ordinary number, so the cell isn't lost; one
    // that isn't finite becomes an empty text there.
    if (!std::isfinite(x) || x < 0 || x > 2958465.0 + 1)
        return spreadsheetgetaltekst(x);
    const double dag = std::floor(x);
    // The part after the point is the time of day: 43831.5 leaves 0.5 * 86400 = 43200 seconds, so
    // 12:00:00 on 1 January 2020 with the 1899 base. The modulo prevents a fraction that rounds to
    // 86400 from being shown as 24:00:00.
    const int seconden = static_cast<int>(std::lround((x - dag) * 86400.0)) % 86400;
    const QDate basis = vanaf1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    std::string t;
    // A serial below 1 with a time of day is a time alone: 0.25 gives 06:00:00 without a date.
    // Exactly 0 has no seconds and gives the base date.
    if (dag > 0 || seconden == 0)
        t = datumtekst(basis.addDays(static_cast<qint64>(dag)));
    if (seconden != 0)
        t += (t.empty() ? "" : " ") + tijdtekst(seconden);
    return t;
}

// "2020-01-31", "2020-01-31T10:00:00" or "2020-01-31 10:00:00" as date text.
std::string isodatumtekst(const QString& s)
{
    // Only the first ten characters have to form a date. When they don't, the whole text passes
    // unchanged, so the cell keeps what the file says.
    const QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid())
        return s.toStdString();
    std::string t = datumtekst(d);
    // A full time needs 19 characters: 10 for the date, one separator and 8 for the time. The
    // separator itself isn't examined, which lets both the T and the space through. Anything after
    // the seconds is left out, and so is midnight.
    if (s.size() >= 19) {
        const QString tijd = s.mid(11, 8);
        if (tijd != QLatin1String("00:00:00"))
            t += " " + tijd.toStdString();
    }
    return t;
}

// ---- zip parts ----

class tzipbestand {
public:
    // A missing library or a bad archive doesn't throw: zip_ stays null and open() says so. The 0
    // in the buffer call leaves ownership with the caller, and libzip reads from the bytes
    // themselves, so they must outlive this object.
    explicit tzipbestand(std::string_view bytes) : zb(zipbib())
    {
        if (!zb)
            return;
        zip_error_t fout;
        zb->zip_error_init(&fout);
        zip_source_t* bron = zb->zip_source_buffer_create(bytes.data(), bytes.size(), 0, &fout);
        if (bron) {
            zip_ = zb->zip_open_from_source(bron, ZIP_RDONLY, &fout);
            // An archive that opened has taken the source over and frees it itself; only after a
            // failed open must it be freed here.
            if (!zip_)
                zb->zip_source_free(bron);
        }
        zb->zip_error_fini(&fout);
    }
    ~tzipbestand()
    {
        // The archive was opened for reading only, so it is discarded: that frees it without
        // trying to write anything back.
        if (zip_)
            zb->zip_discard(zip_);
    }
    tzipbestand(const tzipbestand&) = delete;
    tzipbestand& operator=(const tzipbestand&) = delete;

    // zip_ can be set only after the library was found, so testing zip_ is enough before zb is
    // used.
    bool open() const { return zip_ != nullptr; }
    bool heeft(const std::string& naam) const { return zip_ && zb->zip_name_locate(zip_, naam.c_str(), 0) >= 0; }

    // The part's bytes; false when it is absent or can't be read.
    bool lees(const std::string& naam, std::string& uit) const
    {
        if (!zip_)
            return false;
        const zip_int64_t i = zb->zip_name_locate(zip_, naam.c_str(), 0);
        if (i < 0)
            return false;
        zip_stat_t st;
        zb->zip_stat_init(&st);
        if (zb->zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0)
            return false;
        // This spares unpacking a part that declares itself too large. The declared size comes
        // from the file and may be absent, so the loop below counts the unpacked bytes too.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > maxxmlgrootte)
            throw tbladfout(tcelverzameling::tegroot());
        zip_file_t* f = zb->zip_fopen_index(zip_, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            return false;
        uit.clear();
        char blok[65536];
        bool goed = true;
        for (;;) {
            // The result is 0 at the end of the part and negative on an error. After an error
            // `uit` holds what was read so far, but the caller gets false and must not use it.
            const zip_int64_t n = zb->zip_fread(f, blok, sizeof blok);
            if (n < 0) {
                goed = false;
                break;
            }
            if (n == 0)
                break;
            // Tested before the append, so `uit` doesn't grow past the limit. Nothing closes `f`
            // by itself, so it has to be closed before the throw.
            if (uit.size() + static_cast<size_t>(n) > maxxmlgrootte) {
                zb->zip_fclose(f);
                throw tbladfout(tcelverzameling::tegroot());
            }
            uit.append(blok, static_cast<size_t>(n));
        }
        zb->zip_fclose(f);
        return goed;
    }

private:
    const tzipbib* zb;
    zip_t* zip_ = nullptr;
};

// The part's bytes for the XML reader, without a copy; the part must
// outlive the reader.
QByteArray xmlbytes(const std::string& bytes)
{
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// ---- .xlsx ----

// "A1" -> row 0, column 0; false when it is no cell reference.
bool leescelverwijzing(QStringView r, int64_t& rij, int64_t& kolom)
{
    // The letters form a number in base 26 with digits 1 to 26 and no zero: "AB" gives 1 * 26 + 2
    // = 28, so column 27. The limit is tested after each letter, which also keeps k from
    // overflowing on a long word.
    qsizetype i = 0;
    int64_t k = 0;
    while (i < r.size() && r[i].isLetter() && r[i].unicode() < 128) {
        k = k * 26 + (r[i].toUpper().unicode() - 'A' + 1);
        if (k > maxbladkolommen)
            return false;
        ++i;
    }
    // Both halves are required: "12" lacks letters and "AB" lacks digits.
    if (i == 0 || i == r.size())
        return false;
    int64_t n = 0;
    for (; i < r.size(); ++i) {
        if (!r[i].isDigit() || r[i].unicode() >= 128)
            return false;
        n = n * 10 + (r[i].unicode() - '0');
        if (n > maxbladrijen)
            return false;
    }
    if (n == 0)
        return false;
    // Both results are written only here, after all tests. leesxlsx counts on that: after a false,
    // the position it had worked out by counting is still in them.
    rij = n - 1;
    kolom = k - 1;
    return true;
}

const QString nsmain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

// The text of a string item: its runs' texts, without phonetic readings.
QString xlsxitemtekst(QXmlStreamReader& x)
{
    QString tekst;
    int fonetisch = 0;
    // The reader stands on the start tag of the item, and its name is copied at once because the
    // reader moves on. The end tag of that name ends the item. Runs are joined without a
    // separator: "ab" and "c" give "abc".
    const QStringView eind = x.name();
    const QString eindnaam = eind.toString();
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("rPh"))
                ++fonetisch;
            else if (x.name() == QLatin1String("t") && fonetisch == 0)
                tekst += x.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (t == QXmlStreamReader::EndElement) {
            // readElementText has already consumed the end tags of the texts it took, so the ends
            // that matter here are those of phonetic parts and of the item itself.
            if (x.name() == QLatin1String("rPh"))
                --fonetisch;
            else if (x.name() == eindnaam)
                break;
        }
    }
    return tekst;
}

// Cells refer to these texts by position, so an item without text must be kept as an empty string:
// leaving it out would shift all later ones.
std::vector<std::string> leesgedeeldeteksten(const std::string& bytes)
{
    std::vector<std::string> teksten;
    QXmlStreamReader x(xmlbytes(bytes));
    int64_t totaal = 0;
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si")) {
            std::string t = xlsxitemtekst(x).toStdString();
            // The extra 32 per item makes empty items count towards the limit too, so a long row
            // of them can't grow the vector without bound.
            totaal += static_cast<int64_t>(t.size()) + 32;
            if (totaal > static_cast<int64_t>(maxxmlgrootte))
                throw tbladfout(tcelverzameling::tegroot());
            teksten.push_back(std::move(t));
        }
    }
    return teksten;
}

// For formats without a code of their own in the file, the number alone decides: 14 is a date, 49
// isn't. leesdatumstijlen asks this only after finding no numFmt entry for the id.
bool isingebouwddatumformaat(int id) { return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58); }

// Whether a number format shows a date or time: a d, m, y, h or s outside
// quoted text, escapes and [..] parts (colours, conditions).
bool isdatumformaatcode(const QString& code)
{
    bool inquote = false;
    int haak = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // The quote is tested first, because inside quoted text only the closing quote may have an
        // effect. So yyyy-mm-dd is a date at its first letter, while 0 "dozen" isn't one.
        if (c == u'"') {
            inquote = !inquote;
        } else if (inquote) {
            continue;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            // Each of these three takes the character after it along, so that character is passed
            // over and a d after a backslash doesn't make a date.
            ++i;
        } else if (c == u'[') {
            ++haak;
        } else if (c == u']') {
            // Kept at zero or above: a stray closing bracket would otherwise make the depth
            // negative, and letters count only at depth 0. In [h]:mm the h is passed over and the
            // first m decides.
            haak = std::max(0, haak - 1);
        } else if (haak == 0) {
            const QChar l = c.toLower();
            if (l == u'd' || l == u'y' || l == u'm' || l == u'h' || l == u's')
                return true;
        }
    }
    return false;
}

// Per cell style (index of cellXfs), whether it shows a date.
std::vector<bool> leesdatumstijlen(const std::string& bytes)
{
    std::map<int, bool> eigenformaten;
    std::vector<bool> stijlen;
    QXmlStreamReader x(xmlbytes(bytes));
    // Lists of xf elements occur outside cellXfs as well. Only those inside it are numbered the
    // way cells refer to them, so the others must not be added.
    bool incellxfs = false;
    while (!x.atEnd()) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (x.name() == QLatin1String("numFmt")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                eigenformaten[id] = isdatumformaatcode(x.attributes().value(QLatin1String("formatCode")).toString());
            } else if (x.name() == QLatin1String("cellXfs")) {
                incellxfs = true;
            } else if (incellxfs && x.name() == QLatin1String("xf")) {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                // A format defined in the file goes before the built-in meaning of its number.
                // This works in one pass because the numFmt entries stand before cellXfs in a
                // style sheet.
                const auto f = eigenformaten.find(id);
                stijlen.push_back(f != eigenformaten.end() ? f->second : isingebouwddatumformaat(id));
                // Bounds the list for a damaged file. Cells with a style number past the end are
                // then read as plain numbers.
                if (stijlen.size() > 100000)
                    break;
            }
        } else if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs")) {
            incellxfs = false;
        }
    }
    return stijlen;
}

// The part of the first sheet, after the workbook and its relations.
std::string xlsxeerstebladdeel(const tzipbestand& zip, bool& vanaf1904)
{
    // Where the workbook or its relations don't lead to a part, the function falls back on the
    // usual name of the first sheet, and leesxlsx finds out whether that part can be read. The
    // date base is picked up on the way.
    std::string werkboek, relaties;
    QString rid;
    if (zip.lees("xl/workbook.xml", werkboek)) {
        QXmlStreamReader x(xmlbytes(werkboek));
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (x.name() == QLatin1String("workbookPr")) {
                const QStringView d = x.attributes().value(QLatin1String("date1904"));
                vanaf1904 = d == QLatin1String("1") || d == QLatin1String("true");
            } else if (x.name() == QLatin1String("sheet") && rid.isEmpty()) {
                // The sheet's relation is the attribute with local name id, whatever its prefix;
                // sheetId has another local name and doesn't match. Once `rid` is filled, later
                // sheets are passed over.
                for (const QXmlStreamAttribute& a : x.attributes())
                    if (a.name() == QLatin1String("id") && a.namespaceUri() != nsmain)
                        rid = a.value().toString();
            }
        }
    }
    if (!rid.isEmpty() && zip.lees("xl/_rels/workbook.xml.rels", relaties)) {
        QXmlStreamReader x(xmlbytes(relaties));
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship"))
                continue;
            if (x.attributes().value(QLatin1String("Id")) != rid)
                continue;
            // Only parts inside this file: an external target is never followed.
            if (x.attributes().value(QLatin1String("TargetMode")) == QLatin1String("External"))
                break;
            QString doel = x.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash counts from the root of the archive, any other from
            // xl/: worksheets/sheet2.xml becomes xl/worksheets/sheet2.xml.
            doel = doel.startsWith(u'/') ? doel.mid(1) : QStringLiteral("xl/") + doel;
            // Inner steps back are resolved first, so a path that leaves the archive's root shows
            // it by beginning with two dots.
            doel = QDir::cleanPath(doel);
            if (!doel.startsWith(QLatin1String("..")) && zip.heeft(doel.toStdString()))
                return doel.toStdString();
            break;
        }
    }
    return "xl/worksheets/sheet1.xml";
}

// The shared texts and the styles are loaded before the sheet is walked, because its cells refer
// to both by number. Either may be absent, the sheet itself may not. An empty tbladfout stands for
// the general message that the file can't be read.
void leesxlsx(const tzipbestand& zip, tcelverzameling& cellen)
{
    bool vanaf1904 = false;
    const std::string bladdeel = xlsxeerstebladdeel(zip, vanaf1904);
    std::string blad, deel;
    if (!zip.lees(bladdeel, blad))
        throw tbladfout("");
    std::vector<std::string> gedeeld;
    if (zip.lees("xl/sharedStrings.xml", deel))
        gedeeld = leesgedeeldeteksten(deel);
    std::vector<bool> datumstijl;
    if (zip.lees("xl/styles.xml", deel))
        datumstijl = leesdatumstijlen(deel);
    deel.clear();

    QXmlStreamReader x(xmlbytes(blad));
    // The last position seen, because rows and cells may leave out their own reference: a cell
    // without one after B2 is taken as C2.
    int64_t rij = -1, kolom = -1;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == QLatin1String("row")) {
            const QStringView r = x.attributes().value(QLatin1String("r"));
            bool goed = false;
            const int64_t n = r.toLongLong(&goed);
            rij = goed && n >= 1 ? n - 1 : rij + 1;
            kolom = -1;
            continue;
        }
        if (x.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes a = x.attributes();
        // The counted position is the default, and a usable reference replaces it, row included.
        // Whatever comes out becomes the starting point for the next cell. A cell before any row
        // goes to row 0.
        int64_t r = rij < 0 ? 0 : rij, k = kolom + 1;
        if (a.hasAttribute(QLatin1String("r")))
            leescelverwijzing(a.value(QLatin1String("r")), r, k);
        rij = r;
        kolom = k;
        const QString soort = a.value(QLatin1String("t")).toString();
        const int stijl = a.value(QLatin1String("s")).toInt();
        QString waarde, inline_;
        bool heeftwaarde = false;
        while (!x.atEnd()) {
            const auto t = x.readNext();
            if (t == QXmlStreamReader::EndElement && x.name() == QLatin1String("c"))
                break;
            if (t != QXmlStreamReader::StartElement)
                continue;
            if (x.name() == QLatin1String("v")) {
                waarde = x.readElementText(QXmlStreamReader::IncludeChildElements);
                heeftwaarde = true;
            } else if (x.name() == QLatin1String("is")) {
                inline_ = xlsxitemtekst(x);
                heeftwaarde = true;
            } else {
                // The formula text and anything else: only the cached value counts.
                x.skipCurrentElement();
            }
        }
        if (!heeftwaarde)
            continue;
        std::string tekst;
        if (soort == QLatin1String("s")) {
            bool goed = false;
            const qlonglong i = waarde.trimmed().toLongLong(&goed);
            // A number outside the shared texts leaves the text empty, and zet then drops the
            // cell.
            if (goed && i >= 0 && i < static_cast<qlonglong>(gedeeld.size()))
                tekst = gedeeld[static_cast<size_t>(i)];
        } else if (soort == QLatin1String("inlineStr")) {
            tekst = inline_.toStdString();
        } else if (soort == QLatin1String("b")) {
            tekst = waarde.trimmed() == QLatin1String("1") ? "WAAR" : "ONWAAR";
        } else if (soort == QLatin1String("str") || soort == QLatin1String("e")) {
            tekst = waarde.toStdString();
        } else if (soort == QLatin1String("d")) {
            tekst = isodatumtekst(waarde.trimmed());
        } else {
            // No type, or an unknown one, means a number. The style decides how it reads: 43831 in
            // a date style with the 1899 base is 1 January 2020, and without such a style it stays
            // 43831. A value that is no number is kept as text.
            bool goed = false;
            const double getal = waarde.trimmed().toDouble(&goed);
            if (!goed)
                tekst = waarde.toStdString();
            else if (stijl >= 0 && stijl < static_cast<int>(datumstijl.size()) && datumstijl[static_cast<size_t>(stijl)])
                tekst = serieeldatumtekst(getal, vanaf1904);
            else
                tekst = spreadsheetgetaltekst(getal);
        }
        cellen.zet(rij, kolom, std::move(tekst));
    }
    // A sheet that breaks off early keeps the cells found up to there; any other XML error rejects
    // the file.
    if (x.hasError() && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw tbladfout("");
}

// ---- .ods ----

const QString nstable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
// Elements and attributes are matched by these namespaces and not by prefix, because a document
// may bind its prefixes as it likes.
const QString nsoffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString nstext = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// A missing, unreadable or smaller count means once. The value isn't capped here, so leesods has
// to limit it to the sheet before adding it to a position.
int64_t herhaling(const QXmlStreamAttributes& a, const char* naam)
{
    bool goed = false;
    const qlonglong n = a.value(nstable, QLatin1String(naam)).toLongLong(&goed);
    return goed && n >= 1 ? n : 1;
}

// The shown text of a cell: its paragraphs, with spaces, tabs and line
// breaks as the elements stand for them; link targets are not read.
QString odscelltekst(QXmlStreamReader& x)
{
    QString tekst;
    int alineas = 0;
    int inalinea = 0;
    // The reader stands on the cell's start tag, which counts as depth 1. The loop ends when the
    // cell's own end tag has been consumed, and leesods relies on that to find the next cell.
    int diepte = 1;
    while (!x.atEnd() && diepte > 0) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++diepte;
            if (x.namespaceUri() == nstext) {
                if (x.name() == QLatin1String("p") || x.name() == QLatin1String("h")) {
                    // The line break goes between paragraphs only: "a" and "b" become "a", a line
                    // break and "b", with none before the first.
                    if (alineas++ > 0)
                        tekst += u'\n';
                    ++inalinea;
                } else if (x.name() == QLatin1String("s")) {
                    bool goed = false;
                    const int c = x.attributes().value(nstext, QLatin1String("c")).toInt(&goed);
                    // One element can stand for many spaces. Without a readable count it is one,
                    // and the clamp stops a damaged count from asking for an enormous text.
                    tekst += QString(goed ? std::clamp(c, 1, 1000) : 1, u' ');
                } else if (x.name() == QLatin1String("tab")) {
                    tekst += u'\t';
                } else if (x.name() == QLatin1String("line-break")) {
                    tekst += u'\n';
                } else if (x.name() == QLatin1String("note") || x.name() == QLatin1String("ruby-text")) {
                    x.skipCurrentElement();
                    // skipCurrentElement has consumed the end tag, so the level added above is
                    // taken back here; otherwise the loop would read on past the cell.
                    --diepte;
                }
            } else if (x.namespaceUri() == nsoffice && x.name() == QLatin1String("annotation")) {
                x.skipCurrentElement();
                --diepte;
            }
        } else if (t == QXmlStreamReader::EndElement) {
            --diepte;
            if (x.namespaceUri() == nstext && (x.name() == QLatin1String("p") || x.name() == QLatin1String("h")))
                inalinea = std::max(0, inalinea - 1);
        } else if (t == QXmlStreamReader::Characters && inalinea > 0) {
            // Text outside a paragraph is only the layout of the XML and must not reach the cell.
            tekst += x.text();
        }
    }
    return tekst;
}

// "PT12H30M05S" as seconds of the day; -1 when it is no duration.
int odstijd(const QString& s)
{
    if (!s.startsWith(QLatin1String("PT")))
        return -1;
    // `getal` gathers the digits before the decimal sign and `breuk` those after it; a `schaal`
    // above 0 says that the sign has passed. Each letter closes a number: PT12H30M05S gives 12 *
    // 3600 + 30 * 60 + 5 = 45005.
    double totaal = 0, getal = 0, breuk = 0;
    double schaal = 0;
    for (qsizetype i = 2; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit()) {
            if (schaal > 0) {
                breuk += (c.unicode() - '0') * schaal;
                schaal /= 10;
            } else {
                getal = getal * 10 + (c.unicode() - '0');
            }
        } else if (c == u'.' || c == u',') {
            schaal = 0.1;
        } else {
            const double w = getal + breuk;
            totaal += c == u'H' ? w * 3600 : c == u'M' ? w * 60 : c == u'S' ? w : 0;
            getal = breuk = 0;
            schaal = 0;
        }
        // Keeps the sum well inside the range of int for the conversion below.
        if (totaal > 1e9)
            return -1;
    }
    // Whole days fall away: PT25H gives 3600.
    return static_cast<int>(std::lround(totaal)) % 86400;
}

// Cells in this format carry no position, so it comes from counting: each row adds its repeat
// count to `rij` and each cell adds its own to `kolom`, empty ones included. Only the first table
// is read.
void leesods(const tzipbestand& zip, tcelverzameling& cellen)
{
    std::string inhoud;
    if (!zip.lees("content.xml", inhoud))
        throw tbladfout("");
    QXmlStreamReader x(xmlbytes(inhoud));
    int diepteblad = 0;  // > 0 inside the first table
    bool klaar = false;
    int64_t rij = 0;
    while (!x.atEnd() && !klaar) {
        const auto t = x.readNext();
        if (t == QXmlStreamReader::EndElement && diepteblad > 0 && x.namespaceUri() == nstable &&
            x.name() == QLatin1String("table")) {
            // Tables inside the sheet are consumed whole, by the skip below or along with their
            // cell, so this end tag is the sheet's own.
            klaar = true;
            break;
        }
        if (t != QXmlStreamReader::StartElement || x.namespaceUri() != nstable)
            continue;
        if (x.name() == QLatin1String("table")) {
            if (diepteblad > 0) {
                x.skipCurrentElement();  // a table inside a table: not a sheet of its own
                continue;
            }
            diepteblad = 1;
            continue;
        }
        // Other elements, such as groups of rows, are passed without being skipped, so the rows
        // inside them are still met as the reader goes on.
        if (diepteblad == 0 || x.name() != QLatin1String("table-row"))
            continue;
        const int64_t rijen = herhaling(x.attributes(), "number-rows-repeated");
        // The cells of one row, gathered before the row is repeated.
        std::vector<std::pair<int64_t, std::string>> rijcellen;
        int64_t kolom = 0;
        while (!x.atEnd()) {
            const auto s = x.readNext();
            if (s == QXmlStreamReader::EndElement && x.name() == QLatin1String("table-row"))
                break;
            if (s != QXmlStreamReader::StartElement)
                continue;
            if (x.namespaceUri() != nstable ||
                (x.name() != QLatin1String("table-cell") && x.name() != QLatin1String("covered-table-cell"))) {
                x.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes a = x.attributes();
            const int64_t keer = herhaling(a, "number-columns-repeated");
            const QString soort = a.value(nsoffice, QLatin1String("value-type")).toString();
            // Read for every type, also where the text isn't used, because this call moves the
            // reader past the end of the cell.
            const QString shown = odscelltekst(x);
            std::string tekst;
            if (soort == QLatin1String("float") || soort == QLatin1String("percentage") ||
                soort == QLatin1String("currency")) {
                bool goed = false;
                // The stored value goes before the shown text, which may be rounded or carry
                // signs: 0.125 shown as 13% is read as 0.125.
                const double w = a.value(nsoffice, QLatin1String("value")).toDouble(&goed);
                tekst = goed ? spreadsheetgetaltekst(w) : shown.toStdString();
            } else if (soort == QLatin1String("date")) {
                tekst = isodatumtekst(a.value(nsoffice, QLatin1String("date-value")).toString());
            } else if (soort == QLatin1String("time")) {
                const int sec = odstijd(a.value(nsoffice, QLatin1String("time-value")).toString());
                tekst = sec >= 0 ? tijdtekst(sec) : shown.toStdString();
            } else if (soort == QLatin1String("boolean")) {
                const QStringView b = a.value(nsoffice, QLatin1String("boolean-value"));
                tekst = b == QLatin1String("true") || b == QLatin1String("1") ? "WAAR" : "ONWAAR";
            } else {
                tekst = shown.toStdString();
            }
            // An empty cell is not stored and only moves the position, so the long repeats of
            // empty columns that fill a row up to the edge cost nothing.
            if (!trimmen(tekst).empty() && kolom < maxbladkolommen) {
                const int64_t tot = std::min(kolom + keer, maxbladkolommen);
                if (static_cast<int64_t>(rijcellen.size()) + (tot - kolom) > maxspreadsheetcellen)
                    throw tbladfout(tcelverzameling::tegroot());
                for (int64_t k = kolom; k < tot; ++k)
                    rijcellen.emplace_back(k, tekst);
            }
            // The cap keeps `kolom` from overflowing on huge counts. It loses nothing: a repeat
            // that long has already reached the sheet's edge.
            kolom += std::min<int64_t>(keer, maxbladkolommen);
        }
        if (!rijcellen.empty()) {
            if (rijen * static_cast<int64_t>(rijcellen.size()) > maxspreadsheetcellen)
                throw tbladfout(tcelverzameling::tegroot());
            for (int64_t r = 0; r < rijen && rij + r < maxbladrijen; ++r)
                for (const auto& [k, tekst] : rijcellen)
                    cellen.zet(rij + r, k, tekst);
        }
        // A row repeated 3 times from row 5 fills rows 5, 6 and 7, so the next one is row 8. Empty
        // rows come straight here, and the cap works as it does for the columns.
        rij += std::min<int64_t>(rijen, maxbladrijen);
    }
    // Once the first sheet has been read to its end, the rest of the document doesn't matter.
    // Before that, an early end of the text keeps what was found and any other error rejects it.
    if (x.hasError() && !klaar && x.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        throw tbladfout("");
}

// ---- .xls ----

struct tfreexlhandvat {
    // Closes the workbook on every way out of leesxls, the throws included. `xb` must be set
    // before the workbook is opened, because the destructor calls through it as soon as `h` isn't
    // null.
    const tfreexlbib* xb = nullptr;
    const void* h = nullptr;
    ~tfreexlhandvat()
    {
        if (h)
            xb->freexl_close(h);
    }
};

void leesxls(const std::string& pad, tcelverzameling& cellen)
{
    tfreexlhandvat x;
    std::string reden;
    x.xb = freexlbib(&reden);
    if (!x.xb)
        throw tbladfout(bibliotheekmelding("FreeXL", reden));
    const int open = x.xb->freexl_open(pad.c_str(), &x.h);
    if (open != FREEXL_OK) {
        throw tbladfout("");
    }
    unsigned int info = 0;
    // Asked before any cell is read, to give a password its own message. If the question itself
    // fails, reading simply goes on.
    if (x.xb->freexl_get_info(x.h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw tbladfout("Het bestand is met een wachtwoord beveiligd en kan niet worden gelezen.");
    unsigned int bladen = 0;
    // A workbook without worksheets leaves the collection empty and gives no message.
    if (x.xb->freexl_get_info(x.h, FREEXL_BIFF_SHEET_COUNT, &bladen) != FREEXL_OK || bladen == 0)
        return;
    if (x.xb->freexl_select_active_worksheet(x.h, 0) != FREEXL_OK)
        throw tbladfout("");
    unsigned int rijen = 0;
    unsigned short kolommen = 0;
    if (x.xb->freexl_worksheet_dimensions(x.h, &rijen, &kolommen) != FREEXL_OK)
        throw tbladfout("");
    for (unsigned int r = 0; r < rijen && r < maxbladrijen; ++r)
        for (unsigned short k = 0; k < kolommen; ++k) {
            FreeXL_CellValue w;
            // One cell that can't be fetched is passed over and doesn't cost the rest of the
            // sheet.
            if (x.xb->freexl_get_cell_value(x.h, r, k, &w) != FREEXL_OK)
                continue;
            switch (w.type) {
            case FREEXL_CELL_INT:
                cellen.zet(r, k, std::to_string(w.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                cellen.zet(r, k, spreadsheetgetaltekst(w.value.double_value));
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_TIME:
                if (w.value.text_value)
                    cellen.zet(r, k, w.value.text_value);
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                // FreeXL hands dates over as text with the year first, so they take the same road
                // as ISO dates in the other formats. Times arrive as text too and are stored as
                // they are.
                if (w.value.text_value)
                    cellen.zet(r, k, isodatumtekst(QString::fromUtf8(w.value.text_value)));
                break;
            default:
                break;
            }
        }
}

std::string nietgelezen(const std::string& naam)
{
    return "Het bestand " + naam + " kan niet als werkblad worden gelezen.";
}

// Four bytes are enough to choose the route; whether the archive can really be opened shows in
// tzipbestand.
bool iszip(std::string_view b) { return b.size() >= 4 && b.substr(0, 4) == std::string_view("PK\x03\x04", 4); }
bool iscfb(std::string_view b) { return b.size() >= 8 && b.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8); }

// The cells `lees` gathers; false from it, or a refusal without a message,
// says the file could not be read; a sheet too large for memory says so.
template <class Lees>
tspreadsheetinhoud leesbewaakt(const std::string& naam, Lees lees)
{
    tspreadsheetinhoud uit;
    try {
        tcelverzameling cellen;
        if (!lees(cellen)) {
            uit.melding = nietgelezen(naam);
            return uit;
        }
        // This stands inside the try because building the block can fail as well, when its
        // rectangle is too large or memory runs out.
        return std::move(cellen).inhoud();
    } catch (const tbladfout& e) {
        uit.melding = *e.what() ? e.what() : nietgelezen(naam);
    } catch (const std::bad_alloc&) {
        uit.melding = tcelverzameling::tegroot();
    }
    return uit;
}

tspreadsheetinhoud leeszip(std::string_view bytes, const std::string& naam)
{
    return leesbewaakt(naam, [bytes](tcelverzameling& cellen) {
        tzipbestand zip(bytes);
        if (!zip.open())
            return false;
        // The parts inside decide the format, not the file's name. Either of the two names will
        // do, because the search for the first sheet can manage without a workbook part.
        if (zip.heeft("xl/workbook.xml") || zip.heeft("xl/worksheets/sheet1.xml"))
            leesxlsx(zip, cellen);
        else if (zip.heeft("content.xml"))
            leesods(zip, cellen);
        else
            throw tbladfout("");
        return true;
    });
}

tspreadsheetinhoud leesxlsbestand(const std::string& pad, const std::string& naam)
{
    return leesbewaakt(naam, [&pad](tcelverzameling& cellen) {
        leesxls(pad, cellen);
        return true;
    });
}

// The .xls library reads past the end of its records on some damaged files.
// It runs in a child process that sends the cells back through a pipe, so
// such a file costs only the child and the program says it could not read it.
void xls_schrijfalles(int fd, const std::string& b)
{
    // write may take only part of the bytes or be interrupted, so the loop goes on from `gedaan`.
    // If the pipe fails the child ends with 3, and the parent then rejects everything it received.
    size_t gedaan = 0;
    while (gedaan < b.size()) {
        const ssize_t n = ::write(fd, b.data() + gedaan, b.size() - gedaan);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            _exit(3);
        gedaan += static_cast<size_t>(n);
    }
}

// Eight bytes, lowest first: 258 goes out as 2, 1 and six zeros. xls_lezer::getal reads exactly
// this form, so the two must change together.
void xls_voegtoe(std::string& b, uint64_t n)
{
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

// The length goes ahead of the text, so a cell may hold any byte, line breaks and zeros included,
// without a separator.
void xls_voegtoe(std::string& b, const std::string& t)
{
    xls_voegtoe(b, static_cast<uint64_t>(t.size()));
    b += t;
}

// Reads back what the xls_voegtoe functions wrote, in the same order. p_ doesn't pass the end of
// the bytes, which keeps the subtractions below from wrapping. Only a reference is held, so the
// string must outlive the reader.
class xls_lezer {
public:
    explicit xls_lezer(const std::string& b) : b_(b) {}
    bool getal(uint64_t& n)
    {
        if (b_.size() - p_ < 8)
            return false;
        n = 0;
        // The step through unsigned char matters where char is signed: a byte of 128 or more would
        // otherwise fill all higher bits with ones.
        for (int i = 0; i < 8; ++i)
            n |= static_cast<uint64_t>(static_cast<unsigned char>(b_[p_ + i])) << (8 * i);
        p_ += 8;
        return true;
    }
    bool tekst(std::string& t)
    {
        uint64_t n = 0;
        // The length is compared with what is left. Adding it to p_ first could overflow on a
        // damaged length and slip through the test.
        if (!getal(n) || n > b_.size() - p_)
            return false;
        t.assign(b_, p_, n);
        p_ += n;
        return true;
    }
    bool klaar() const { return p_ == b_.size(); }

private:
    const std::string& b_;
    size_t p_ = 0;
};

// The child's own end for a fault: none of the crash handling it inherits
// (a fuzzer's signal handlers and death callback) runs there.
void xls_wordkind()
{
    // The flag goes up first, so that the sanitizer hooks treat whatever happens from here on as
    // the child's.
    xls_inkind = 1;
    // With the default action such a fault kills the child, and the parent recognises that by
    // WIFSIGNALED.
    for (const int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        ::signal(s, SIG_DFL);
#if defined(QBX_XLS_ONDERSANITIZER)
    __sanitizer_set_death_callback([] { _exit(xls_kindfout); });
#endif
}

// Where the loaded library's code lies (xls_bibvan, xls_bibtot).
void xls_zoekbibliotheek(const tfreexlbib& xb)
{
    Dl_info info{};
    // A range found on an earlier call is kept. Otherwise the address of one library function is
    // enough to find the object it belongs to; if that fails the range stays empty.
    if (xls_bibtot > xls_bibvan || !dladdr(reinterpret_cast<void*>(xb.freexl_open), &info) || !info.dli_fbase)
        return;
    struct tzoek {
        uintptr_t basis, van = UINTPTR_MAX, tot = 0;
    } z{reinterpret_cast<uintptr_t>(info.dli_fbase)};
    dl_iterate_phdr(
        [](dl_phdr_info* i, size_t, void* d) {
            auto& z = *static_cast<tzoek*>(d);
            // Returning 0 moves on to the next loaded object, and returning 1 after the match ends
            // the search.
            if (i->dlpi_addr != z.basis)
                return 0;
            for (int k = 0; k < i->dlpi_phnum; ++k) {
                const ElfW(Phdr)& h = i->dlpi_phdr[k];
                // Only executable segments count, since the addresses in a stack walk point into
                // code. The lowest start and the highest end together form one range.
                if (h.p_type == PT_LOAD && (h.p_flags & PF_X)) {
                    z.van = std::min<uintptr_t>(z.van, i->dlpi_addr + h.p_vaddr);
                    z.tot = std::max<uintptr_t>(z.tot, i->dlpi_addr + h.p_vaddr + h.p_memsz);
                }
            }
            return 1;
        },
        &z);
    if (z.tot > z.van) {
        xls_bibvan = z.van;
        xls_bibtot = z.tot;
    }
}

// `bibliotheekviel` is set when the library ran past its memory (the child
// fell to a signal, or a sanitizer's report came from within the library)
// or asked for a block no sheet needs.
tspreadsheetinhoud leesxlsapart(const std::string& pad, const std::string& naam, bool* bibliotheekviel = nullptr)
{
    // The answer for each failure below that has no better message of its own.
    tspreadsheetinhoud mislukt;
    mislukt.melding = nietgelezen(naam);
    // Loaded here: the child of a program with threads must not load libraries.
    std::string reden;
    const tfreexlbib* xb = freexlbib(&reden);
    if (!xb) {
        mislukt.melding = bibliotheekmelding("FreeXL", reden);
        return mislukt;
    }
    xls_zoekbibliotheek(*xb);
    int pijp[2];
    if (::pipe(pijp) != 0)
        return mislukt;
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(pijp[0]);
        ::close(pijp[1]);
        return mislukt;
    }
    if (kind == 0) {
        xls_wordkind();
        ::close(pijp[0]);
        // What the library may report of a damaged file is no concern of the user.
        if (const int leeg = ::open("/dev/null", O_WRONLY); leeg >= 0)
            ::dup2(leeg, 2);
        const tspreadsheetinhoud r = leesxlsbestand(pad, naam);
        std::string b;
        // The order is columns, message, number of cells, then the cells themselves. The parent
        // decodes in the same order, so both sides must change together.
        xls_voegtoe(b, static_cast<uint64_t>(static_cast<uint32_t>(r.kolommen)));
        xls_voegtoe(b, r.melding);
        xls_voegtoe(b, static_cast<uint64_t>(r.cellen.size()));
        for (const std::string& c : r.cellen)
            xls_voegtoe(b, c);
        xls_schrijfalles(pijp[1], b);
        ::close(pijp[1]);
        // The child has to end here: returning would run the caller's code a second time, and an
        // ordinary exit would run clean-up that belongs to the parent.
        _exit(0);
    }
    ::close(pijp[1]);
    // The parent's own write end has to be closed by now, or read would not report the end when
    // the child stops. Reading also comes before waitpid: an answer larger than the pipe holds
    // would leave the child blocked while the parent waited for it.
    std::string b;
    char blok[65536];
    bool opgegeven = false;
    for (;;) {
        // A child that sends nothing for two minutes hangs: it is stopped.
        pollfd w{pijp[0], POLLIN, 0};
        // The limit of 120000 ms holds for each wait and not for the whole reading: every piece
        // that arrives starts it anew. A result of 0 is the time running out.
        const int k = ::poll(&w, 1, 120000);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0) {
            ::kill(kind, SIGKILL);
            opgegeven = true;
            break;
        }
        // When the child has closed its end, poll returns as well and read gives 0, which is the
        // normal way out of the loop.
        const ssize_t n = ::read(pijp[0], blok, sizeof blok);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        b.append(blok, static_cast<size_t>(n));
    }
    ::close(pijp[0]);
    int status = 0;
    // Done after a kill too, so that no finished child is left behind. An interrupted wait is
    // repeated.
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    // A child stopped for hanging also ends by a signal, so `opgegeven` is tested along with it
    // and a hang doesn't count against the library. Exit codes 3 and 4 don't either.
    if (bibliotheekviel)
        *bibliotheekviel = (!opgegeven && WIFSIGNALED(status)) ||
                           (WIFEXITED(status) &&
                            (WEXITSTATUS(status) == xls_kindgrootblok || WEXITSTATUS(status) == xls_kindbibliotheek));
    // Only exit code 0 says that the whole answer was sent; the bytes of any other ending are not
    // decoded.
    if (opgegeven || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return mislukt;
    tspreadsheetinhoud uit;
    xls_lezer l(b);
    uint64_t kolommen = 0, aantal = 0;
    // Each cell takes at least the eight bytes of its length, so 80 bytes can't announce more than
    // 10 cells. This bounds the resize below before a wrong count can ask for memory.
    if (!l.getal(kolommen) || kolommen > INT32_MAX || !l.tekst(uit.melding) || !l.getal(aantal) ||
        aantal > b.size() / 8)
        return mislukt;
    uit.kolommen = static_cast<int32_t>(kolommen);
    uit.cellen.resize(aantal);
    for (std::string& c : uit.cellen)
        if (!l.tekst(c))
            return mislukt;
    // Bytes left over mean that the answer wasn't what the counts promised, so it is refused as a
    // whole.
    if (!l.klaar())
        return mislukt;
    return uit;
}

// The .xls reader only opens files: the bytes go to a private temporary one.
template <class Lees>
tspreadsheetinhoud xls_viatijdelijk(std::string_view bytes, const std::string& naam, Lees lees)
{
    // The temporary file disappears with `f`, so `lees` must have finished with the path when it
    // returns.
    QTemporaryFile f(QDir::tempPath() + QStringLiteral("/quibex-XXXXXX.xls"));
    // The reader opens the file by its path, so the bytes must have left Qt's buffer first:
    // without the flush the last part could be missing.
    if (!f.open() || f.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !f.flush()) {
        tspreadsheetinhoud uit;
        uit.melding = nietgelezen(naam);
        return uit;
    }
    return lees(QFile::encodeName(f.fileName()).toStdString(), naam);
}

} // namespace

std::string spreadsheetgetaltekst(double x)
{
    // The empty text means that such a value leaves no cell behind.
    if (!std::isfinite(x))
        return {};
    // Whole numbers below this bound are exact in a double and are written without a point or
    // exponent: 42.0 becomes 42.
    if (x == std::floor(x) && std::fabs(x) < 1e15) {
        char b[32];
        std::snprintf(b, sizeof b, "%.0f", x);
        // Negative zero would otherwise show its sign.
        return std::strcmp(b, "-0") == 0 ? "0" : b;
    }
    // Fifteen significant digits hide the binary remainder of a calculation: the sum of 0.1 and
    // 0.2 is written as 0.3.
    return QString::number(x, 'g', 15).toStdString();
}

// The content alone chooses the reader; `naam` serves only for messages. Bytes that are neither
// kind get the general message.
tspreadsheetinhoud leesspreadsheet(std::string_view bytes, const std::string& naam)
{
    if (iszip(bytes))
        return leeszip(bytes, naam);
    if (iscfb(bytes)) {
        return xls_viatijdelijk(bytes, naam, [](const std::string& pad, const std::string& n) {
            return leesxlsapart(pad, n);
        });
    }
    tspreadsheetinhoud uit;
    uit.melding = nietgelezen(naam);
    return uit;
}

// The child reads the bytes first. In a sanitizer build they are read again in this process if the
// child showed no fault of the library, so that the sanitizer can watch the program's own code; in
// other builds the child's answer is returned.
tspreadsheetinhoud leesxlsinditproces(std::string_view bytes, const std::string& naam)
{
    bool bibliotheekviel = false;
    tspreadsheetinhoud kind = xls_viatijdelijk(bytes, naam, [&](const std::string& pad, const std::string& n) {
        return leesxlsapart(pad, n, &bibliotheekviel);
    });
#if defined(QBX_XLS_ONDERSANITIZER)
    // Without a sanitizer the library's over-reads would go unseen here and
    // might meet unmapped memory: the child's reading stands.
    if (!bibliotheekviel)
        return xls_viatijdelijk(bytes, naam, leesxlsbestand);
#endif
    return kind;
}

tspreadsheetinhoud openexcelfile(const std::string& bestandsnaam)
{
    const QString naam = QDir::toNativeSeparators(QString::fromStdString(bestandsnaam));
    const std::string kort = QFileInfo(naam).fileName().toStdString();
    QFile f(QString::fromStdString(bestandsnaam));
    tspreadsheetinhoud uit;
    if (!f.open(QIODevice::ReadOnly)) {
        uit.melding = nietgelezen(kort);
        return uit;
    }
    // peek leaves the position where it was, so readAll below still starts at the first byte. A
    // shorter file gives fewer bytes, and iscfb then says no.
    const QByteArray kop = f.peek(8);
    // A compound file is passed on by its own path, so it needs neither loading here nor a
    // temporary copy.
    if (iscfb(std::string_view(kop.constData(), static_cast<size_t>(kop.size()))))
        return leesxlsapart(QFile::encodeName(QString::fromStdString(bestandsnaam)).toStdString(), kort);
    // Tested before readAll, so a file over the limit isn't loaded into memory.
    if (f.size() > static_cast<qint64>(maxxmlgrootte)) {
        uit.melding = tcelverzameling::tegroot();
        return uit;
    }
    const QByteArray bytes = f.readAll();
    return leesspreadsheet(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), kort);
}
