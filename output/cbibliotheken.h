#pragma once
// The C libraries of zip files and spreadsheets (libzip, libxlsxwriter,
// FreeXL), opened when first needed instead of at every start: libzip
// brings OpenSSL's libcrypto along, whose relocations alone cost more than
// most of the program's own start-up. Each table holds the functions the
// program calls, under their own names; null when the library cannot be
// loaded, with the loader's reason in `fout`.
#include <freexl.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <string>

#define QBX_CFUNCTIE(naam) decltype(&::naam) naam = nullptr

struct tzipbib {
    QBX_CFUNCTIE(zip_open);
    QBX_CFUNCTIE(zip_open_from_source);
    QBX_CFUNCTIE(zip_close);
    QBX_CFUNCTIE(zip_discard);
    QBX_CFUNCTIE(zip_source_buffer);
    QBX_CFUNCTIE(zip_source_buffer_create);
    QBX_CFUNCTIE(zip_source_free);
    QBX_CFUNCTIE(zip_file_add);
    QBX_CFUNCTIE(zip_set_file_compression);
    QBX_CFUNCTIE(zip_name_locate);
    QBX_CFUNCTIE(zip_stat_init);
    QBX_CFUNCTIE(zip_stat_index);
    QBX_CFUNCTIE(zip_fopen_index);
    QBX_CFUNCTIE(zip_fread);
    QBX_CFUNCTIE(zip_fclose);
    QBX_CFUNCTIE(zip_error_init);
    QBX_CFUNCTIE(zip_error_fini);
};

struct txlsxbib {
    QBX_CFUNCTIE(workbook_new_opt);
    QBX_CFUNCTIE(workbook_add_worksheet);
    QBX_CFUNCTIE(workbook_close);
    QBX_CFUNCTIE(worksheet_write_number);
    QBX_CFUNCTIE(worksheet_write_string);
};

struct tfreexlbib {
    QBX_CFUNCTIE(freexl_open);
    QBX_CFUNCTIE(freexl_close);
    QBX_CFUNCTIE(freexl_get_info);
    QBX_CFUNCTIE(freexl_select_active_worksheet);
    QBX_CFUNCTIE(freexl_worksheet_dimensions);
    QBX_CFUNCTIE(freexl_get_cell_value);
};

#undef QBX_CFUNCTIE

const tzipbib* zipbib(std::string* fout = nullptr);
const txlsxbib* xlsxbib(std::string* fout = nullptr);
const tfreexlbib* freexlbib(std::string* fout = nullptr);

// The Dutch message for a library that cannot be loaded.
std::string bibliotheekmelding(const char* bibliotheek, const std::string& reden);
