/*
 * Loads C libraries at run time with dlopen and hands out tables of their functions. Each of the
 * three getters gives the shared loader a library name and a lambda that lists the wanted
 * functions; the loader looks them up once, keeps the table in static storage and returns its
 * address. Callers must test for null before calling through a table.
 */
#include "output/cbibliotheken.h"

#include <dlfcn.h>

#include <mutex>
#include <type_traits>

namespace {

// Opens the library and fills every entry of the table; the table stays
// empty when the library or one of its functions is missing.
template <class T, class F>
const T* cbib_laad(const char* soname, std::string* fout, F vul)
{
    // One instance per lambda type, so each getter has its own state and a failing library leaves
    // the others alone.
    struct tstaat {
        std::once_flag eenmaal;
        T tabel;
        bool goed = false;
        std::string reden;
    };
    static tstaat staat;
    // Threads that arrive during the first load wait here. A failure counts as done too: later
    // calls return the stored reason without trying again.
    std::call_once(staat.eenmaal, [&] {
        // The handle is not closed, so the addresses in the table stay valid.
        void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* e = dlerror();
            staat.reden = e ? e : soname;
            return;
        }
        bool compleet = true;
        // A missing function does not stop the lookups; with several missing, the reason names the
        // last one.
        auto neem = [&](auto& functie, const char* naam) {
            void* p = dlsym(h, naam);
            if (!p) {
                compleet = false;
                staat.reden = std::string(naam) + " ontbreekt in " + soname;
            }
            functie = reinterpret_cast<std::remove_reference_t<decltype(functie)>>(p);
        };
        vul(staat.tabel, neem);
        staat.goed = compleet;
    });
    // On success `fout` is left as it was.
    if (!staat.goed && fout)
        *fout = staat.reden;
    return staat.goed ? &staat.tabel : nullptr;
}

// Works only where the table is called `t` and the lookup `neem`; the member name doubles as the
// symbol name.
#define QBX_NEEM(naam) neem(t.naam, #naam)

} // namespace

const tzipbib* zipbib(std::string* fout)
{
    return cbib_laad<tzipbib>(QBX_LIBZIP_SONAME, fout, [](tzipbib& t, auto&& neem) {
        QBX_NEEM(zip_open);
        QBX_NEEM(zip_open_from_source);
        QBX_NEEM(zip_close);
        QBX_NEEM(zip_discard);
        QBX_NEEM(zip_source_buffer);
        QBX_NEEM(zip_source_buffer_create);
        QBX_NEEM(zip_source_free);
        QBX_NEEM(zip_file_add);
        QBX_NEEM(zip_set_file_compression);
        QBX_NEEM(zip_name_locate);
        QBX_NEEM(zip_stat_init);
        QBX_NEEM(zip_stat_index);
        QBX_NEEM(zip_fopen_index);
        QBX_NEEM(zip_fread);
        QBX_NEEM(zip_fclose);
        QBX_NEEM(zip_error_init);
        QBX_NEEM(zip_error_fini);
    });
}

const txlsxbib* xlsxbib(std::string* fout)
{
    return cbib_laad<txlsxbib>(QBX_XLSXWRITER_SONAME, fout, [](txlsxbib& t, auto&& neem) {
        QBX_NEEM(workbook_new_opt);
        QBX_NEEM(workbook_add_worksheet);
        QBX_NEEM(workbook_close);
        QBX_NEEM(worksheet_write_number);
        QBX_NEEM(worksheet_write_string);
    });
}

const tfreexlbib* freexlbib(std::string* fout)
{
    return cbib_laad<tfreexlbib>(QBX_FREEXL_SONAME, fout, [](tfreexlbib& t, auto&& neem) {
        QBX_NEEM(freexl_open);
        QBX_NEEM(freexl_close);
        QBX_NEEM(freexl_get_info);
        QBX_NEEM(freexl_select_active_worksheet);
        QBX_NEEM(freexl_worksheet_dimensions);
        QBX_NEEM(freexl_get_cell_value);
    });
}

std::string bibliotheekmelding(const char* bibliotheek, const std::string& reden)
{
    return std::string("De bibliotheek ") + bibliotheek + " kan niet geladen worden (" + reden + ").";
}
#undef QBX_NEEM
