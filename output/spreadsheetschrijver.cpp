/*
 * Collects sheets cell by cell in memory and then writes them through libxlsxwriter as one
 * workbook. A sheet keeps its cells in flat arrays, one row after another, with texts stored apart
 * and reached by index. vulblad fills such a sheet from the data set: a row of names first, then a
 * row per record. schrijfwerkboek then makes the sheet names unique, writes the cells to a
 * temporary file beside the target and renames it only after everything has succeeded.
 */
#include "output/spreadsheetschrijver.h"

#include <QFile>
#include <QFileInfo>
#include <QString>


#include <algorithm>
#include <cstdio>
#include <set>

#include "core/base/codepage.h"
#include "core/setup.h"
#include "core/vars.h"
#include "output/cbibliotheken.h"

namespace {

// The longest text a cell holds.
constexpr size_t maxceltekens = 32767;

// Characters that XML 1.0 cannot carry become blanks.
std::string celtekst(std::string t)
{
    for (char& c : t) {
        // Without the cast, bytes of 0x80 and up would be negative where char is signed and so
        // count as control characters, which would ruin accented letters.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = ' ';
    }
    // The cheap byte count goes first: a text of at most 32767 bytes can't hold more characters
    // than that, so only longer ones are counted.
    if (t.size() > maxceltekens && cplengte(t) > maxceltekens)
        t = cplinks(t, maxceltekens);
    return t;
}

// Serves only as a key for comparing sheet names without regard to case; the folded text is never
// written.
std::string hoofdletters(const std::string& t) { return QString::fromStdString(t).toCaseFolded().toStdString(); }

} // namespace

void tspreadsheetblad::voeg(tcelsoort s, double x)
{
    // A cell added before the first nieuwerij opens row 0 itself, so rijbegin_ is never empty once
    // there are cells.
    if (rijbegin_.empty())
        nieuwerij();
    // soorten_ and getallen_ must grow together, because one position finds both the kind and the
    // value of a cell.
    soorten_.push_back(s);
    getallen_.push_back(x);
}

void tspreadsheetblad::tekstcel(std::string t)
{
    // The index is taken before the text is added: with three texts stored, the new one gets index
    // 3, which is where push_back puts it.
    voeg(tekst, static_cast<double>(teksten_.size()));
    teksten_.push_back(std::move(t));
}

size_t tspreadsheetblad::cellenin(size_t rij) const
{
    // A row ends where the next begins, and the last row at the end of all cells. With row starts
    // 0, 3 and 5 and nine cells, row 1 has 2 cells and row 2 has 4. The row must exist.
    const size_t eind = rij + 1 < rijbegin_.size() ? rijbegin_[rij + 1] : soorten_.size();
    return eind - rijbegin_[rij];
}

const std::string& tspreadsheetblad::tekstvan(size_t rij, size_t kolom) const
{
    // Only valid for a cell of kind tekst; for a number cell the value itself would be used as an
    // index.
    return teksten_[static_cast<size_t>(getallen_[rijbegin_[rij] + kolom])];
}

std::string geldigebladnaam(const std::string& naam, int aantalbladen)
{
    std::string t = naam;
    for (char& c : t)
        if (std::string_view(":/\\?*[]\"").find(c) != std::string_view::npos)
            c = '_';
    const size_t b = t.find_first_not_of(' ');
    // Trimming comes after the replacement and before the test for empty, so a name of blanks
    // alone also falls back to "Plan" and the number.
    t = b == std::string::npos ? std::string() : t.substr(b, t.find_last_not_of(' ') - b + 1);
    if (t.empty())
        t = "Plan" + std::to_string(aantalbladen);
    if (cplengte(t) > 31)
        t = cplinks(t, 31);
    return t;
}

bool vulblad(tspreadsheetblad& blad, const tsetup& d, const std::function<bool(int32_t record)>& narecord)
{
    const auto& vars = d.variabelen->items();
    blad.nieuwerij();
    for (const auto& v : vars)
        blad.tekstcel(v->naam);
    tgegrecord w;
    const int32_t n = d.personen->Count();
    for (int32_t r = 0; r < n; ++r) {
        const tpersoon* p = d.personen->Items(r);
        blad.nieuwerij();
        for (const auto& v : vars) {
            d.leeswaarde(*v, p, w);
            switch (v->soort) {
            case soortgeheel:
            case soortcategorie:
                if (w.intwaarde == ontbrekendint)
                    blad.leegcel();
                else
                    blad.getalcel(w.intwaarde);
                break;
            case soortreal:
                // Infinity and NaN have no form as a numeric cell, so they become empty cells like
                // a missing value.
                if (bruikbaar(w.realwaarde) && std::isfinite(static_cast<double>(w.realwaarde)))
                    blad.getalcel(static_cast<double>(w.realwaarde));
                else
                    blad.leegcel();
                break;
            default: {
                std::string t;
                bool isgetal = false, rechts = false;
                d.geefwaardetekst(v.get(), p, t, isgetal, rechts);
                if (t.empty())
                    blad.leegcel();
                else
                    blad.tekstcel(std::move(t));
                break;
            }
            }
        }
        if (narecord && !narecord(r))
            return false;
    }
    return true;
}

bool schrijfwerkboek(const std::string& pad, const std::vector<tspreadsheetblad>& bladen, std::string& melding)
{
    std::string reden;
    const txlsxbib* xb = xlsxbib(&reden);
    if (!xb) {
        melding = bibliotheekmelding("libxlsxwriter", reden);
        return false;
    }
    // All writing goes to this name, so a failure halfway leaves an existing workbook at the
    // target untouched.
    const std::string tijdelijk = pad + ".schrijven";
    lxw_workbook_options opties{};
    // In this mode the library keeps only the current row in memory, so the cells must be written
    // row by row in rising order, as the loops below do.
    opties.constant_memory = LXW_TRUE;
    opties.use_zip64 = LXW_TRUE;
    // opties.tmpdir points into this array, so it has to be a named variable that outlives the
    // call, not a temporary.
    const QByteArray map = QFile::encodeName(QFileInfo(QString::fromStdString(pad)).absolutePath());
    opties.tmpdir = const_cast<char*>(map.constData());
    lxw_workbook* boek = xb->workbook_new_opt(tijdelijk.c_str(), &opties);
    if (!boek) {
        melding = "Het werkboek " + pad + " kan niet worden aangemaakt.";
        return false;
    }
    std::set<std::string> namen;
    bool goed = true;
    for (size_t b = 0; b < bladen.size() && goed; ++b) {
        const tspreadsheetblad& blad = bladen[b];
        std::string naam = geldigebladnaam(blad.naam, static_cast<int>(b + 1));
        // Spreadsheets treat names that differ only in case as the same: after "Data", a sheet
        // "DATA" becomes "DATA (2)". Cutting to 26 characters leaves room within 31 for a suffix
        // as long as " (99)".
        for (int k = 2; namen.count(hoofdletters(naam)); ++k)
            naam = cplinks(geldigebladnaam(blad.naam, static_cast<int>(b + 1)), 26) + " (" + std::to_string(k) + ")";
        namen.insert(hoofdletters(naam));
        lxw_worksheet* ws = xb->workbook_add_worksheet(boek, naam.c_str());
        if (!ws) {
            goed = false;
            break;
        }
        const size_t rijen = std::min(blad.rijen(), maxwerkbladrijen);
        for (size_t r = 0; r < rijen && goed; ++r) {
            const size_t kolommen = std::min(blad.cellenin(r), maxwerkbladkolommen);
            for (size_t k = 0; k < kolommen; ++k) {
                const auto rij = static_cast<lxw_row_t>(r);
                const auto kol = static_cast<lxw_col_t>(k);
                lxw_error e = LXW_NO_ERROR;
                switch (blad.soort(r, k)) {
                case tspreadsheetblad::getal:
                    e = xb->worksheet_write_number(ws, rij, kol, blad.getalvan(r, k), nullptr);
                    break;
                case tspreadsheetblad::tekst:
                    e = xb->worksheet_write_string(ws, rij, kol, celtekst(blad.tekstvan(r, k)).c_str(), nullptr);
                    break;
                default:
                    break;
                }
                // This break leaves only the column loop; goed, now false, stops the loops over
                // rows and sheets.
                if (e != LXW_NO_ERROR) {
                    goed = false;
                    break;
                }
            }
        }
    }
    // Closing also frees the workbook, so it happens after a failed write too.
    const lxw_error sluit = xb->workbook_close(boek);
    // The order of the tests matters: the rename is only tried when all cells were written and the
    // close succeeded. Any failure removes the temporary file.
    if (!goed || sluit != LXW_NO_ERROR || std::rename(tijdelijk.c_str(), pad.c_str()) != 0) {
        std::remove(tijdelijk.c_str());
        melding = "Het werkboek " + pad + " kan niet worden geschreven.";
        return false;
    }
    return true;
}
