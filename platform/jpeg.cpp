/*
 * Reads JPEG data into a 32-bit QImage and writes a QImage as JPEG, both through libjpeg. leesjpeg
 * and schrijfjpeg own a state struct and let decodeer or codeer do the library calls. A fatal
 * library error jumps back to the setjmp in those helpers, which then return false. The outer
 * functions release the libjpeg state after success and failure alike, so the helpers can return
 * at any point.
 */
#include "platform/jpeg.h"

#include <QPainter>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return:
// jump back to the frame that called into the library.
struct Foutbeheer {
    // Must stay the first member: libjpeg only knows the address of this part, and foutverlaat
    // casts it back to the whole struct.
    jpeg_error_mgr basis;
    std::jmp_buf terug;
};

[[noreturn]] void foutverlaat(j_common_ptr c)
{
    std::longjmp(reinterpret_cast<Foutbeheer*>(c->err)->terug, 1);
}

// Warnings about corrupt data stay silent; the picture decodes as far as it can.
void geenmelding(j_common_ptr) {}

// A progressive file can declare thousands of tiny scans; stop such a file
// well before it costs real time.
constexpr int maxscans = 1000;

void bewaakscans(j_common_ptr c)
{
    // The common struct serves both directions, so the kind is checked before the cast. libjpeg
    // calls this during decoding; at scan 1001 the picture is given up through the same jump as a
    // fatal error.
    if (c->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(c);
        if (d->input_scan_number > maxscans)
            foutverlaat(c);
    }
}

constexpr long maxgeheugen = 256L * 1024 * 1024;

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// A QRgb is the number 0xAARRGGBB, which lies in memory as B, G, R, A on a little-endian machine.
// Matching that order lets libjpeg write straight into the image's rows.
constexpr J_COLOR_SPACE qtkleurruimte = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE qtinvoerruimte = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE qtkleurruimte = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE qtinvoerruimte = JCS_EXT_XRGB;
#endif

// State that survives a jump back from libjpeg: it lives in the caller's frame.
struct Leestoestand {
    jpeg_decompress_struct info{};
    Foutbeheer fout{};
    jpeg_progress_mgr voortgang{};
    // The image and the line buffer live here rather than in decodeer, because a longjmp does not
    // run the destructors of the locals it skips.
    QImage beeld;
    std::vector<JSAMPLE> regel; // one CMYK line
};

bool decodeer(Leestoestand& t, const uint8_t* data, size_t lengte)
{
    // The error handler is set before jpeg_create_decompress, as creating can already fail and
    // report through it.
    t.info.err = jpeg_std_error(&t.fout.basis);
    t.fout.basis.error_exit = foutverlaat;
    t.fout.basis.output_message = geenmelding;
    if (setjmp(t.fout.terug))
        return false;
    jpeg_create_decompress(&t.info);
    // Creating the decompressor clears the struct and sets up its memory manager, so this limit
    // and the progress hook can only be set afterwards.
    t.info.mem->max_memory_to_use = maxgeheugen;
    t.voortgang.progress_monitor = bewaakscans;
    t.info.progress = &t.voortgang;
    jpeg_mem_src(&t.info, data, static_cast<unsigned long>(lengte));
    if (jpeg_read_header(&t.info, TRUE) != JPEG_HEADER_OK)
        return false;
    // The size comes from the header and is tested before the image is allocated or any row
    // decoded.
    const uint64_t pixels = uint64_t{t.info.image_width} * t.info.image_height;
    if (pixels == 0 || pixels > maxjpegpixels)
        return false;
    // libjpeg turns YCCK into CMYK but does not convert CMYK to RGB, so these files take the
    // detour through the line buffer below.
    const bool cmyk = t.info.jpeg_color_space == JCS_CMYK || t.info.jpeg_color_space == JCS_YCCK;
    t.info.out_color_space = cmyk ? JCS_CMYK : qtkleurruimte;
    jpeg_start_decompress(&t.info);
    t.beeld = QImage(static_cast<int>(t.info.output_width), static_cast<int>(t.info.output_height),
                     QImage::Format_RGB32);
    if (t.beeld.isNull())
        return false;
    if (cmyk)
        t.regel.resize(size_t{t.info.output_width} * 4);
    while (t.info.output_scanline < t.info.output_height) {
        // jpeg_read_scanlines advances output_scanline itself, so the row number is taken before
        // the call.
        const int y = static_cast<int>(t.info.output_scanline);
        if (!cmyk) {
            JSAMPROW rij = t.beeld.scanLine(y);
            jpeg_read_scanlines(&t.info, &rij, 1);
            continue;
        }
        JSAMPROW rij = t.regel.data();
        jpeg_read_scanlines(&t.info, &rij, 1);
        // Adobe writes CMYK inverted: each byte is already 255 minus the ink.
        auto* doel = reinterpret_cast<QRgb*>(t.beeld.scanLine(y));
        for (JDIMENSION x = 0; x < t.info.output_width; ++x) {
            const JSAMPLE* p = rij + 4 * x;
            // With inverted values the colour is the product of colour and black: 200 with black
            // 128 gives 200 * 128 / 255 = 100. A black byte of 0 is full ink and makes the pixel
            // black.
            doel[x] = qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
        }
    }
    jpeg_finish_decompress(&t.info);
    return true;
}

struct Schrijftoestand {
    jpeg_compress_struct info{};
    Foutbeheer fout{};
    // Allocated by libjpeg while it writes; schrijfjpeg must free it, also when encoding failed
    // halfway.
    unsigned char* uit = nullptr;
    unsigned long uitlengte = 0;
};

bool codeer(Schrijftoestand& t, const QImage& rgb, int kwaliteit)
{
    t.info.err = jpeg_std_error(&t.fout.basis);
    t.fout.basis.error_exit = foutverlaat;
    t.fout.basis.output_message = geenmelding;
    if (setjmp(t.fout.terug))
        return false;
    jpeg_create_compress(&t.info);
    jpeg_mem_dest(&t.info, &t.uit, &t.uitlengte);
    t.info.image_width = static_cast<JDIMENSION>(rgb.width());
    t.info.image_height = static_cast<JDIMENSION>(rgb.height());
    t.info.input_components = 4;
    t.info.in_color_space = qtinvoerruimte;
    // The defaults depend on the input colour space set above, and they overwrite quality and
    // sampling, so those follow after.
    jpeg_set_defaults(&t.info);
    jpeg_set_quality(&t.info, kwaliteit, TRUE);
    // Line art bleeds colour at the default 2x2 chroma subsampling.
    if (kwaliteit >= 90)
        for (int c = 0; c < t.info.num_components; ++c)
            t.info.comp_info[c].h_samp_factor = t.info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&t.info, TRUE);
    while (t.info.next_scanline < t.info.image_height) {
        // libjpeg asks for a non-const row pointer but only reads from it.
        auto* rij = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(t.info.next_scanline)));
        jpeg_write_scanlines(&t.info, &rij, 1);
    }
    jpeg_finish_compress(&t.info);
    return true;
}

} // namespace

QImage leesjpeg(const uint8_t* data, size_t lengte)
{
    // The start and end markers of a JPEG already take two bytes each.
    if (!data || lengte < 4)
        return {};
    Leestoestand t;
    const bool gelukt = decodeer(t, data, lengte);
    jpeg_destroy_decompress(&t.info);
    return gelukt ? t.beeld : QImage();
}

std::vector<uint8_t> schrijfjpeg(const QImage& beeld, int kwaliteit)
{
    if (beeld.isNull())
        return {};
    QImage rgb(beeld.size(), QImage::Format_RGB32);
    // Painting onto white flattens transparency, which JPEG cannot store, and brings an image of
    // another format to the four-byte pixels codeer expects. The inner block ends the painter
    // before the pixels are read.
    rgb.fill(Qt::white);
    {
        QPainter p(&rgb);
        p.drawImage(0, 0, beeld);
    }
    Schrijftoestand t;
    // Quality is kept within libjpeg's scale: 0 becomes 1 and 150 becomes 100.
    const bool gelukt = codeer(t, rgb, std::clamp(kwaliteit, 1, 100));
    jpeg_destroy_compress(&t.info);
    std::vector<uint8_t> uit;
    // After a failure the buffer may hold part of a file; it is not copied, and the caller gets an
    // empty vector.
    if (gelukt && t.uit)
        uit.assign(t.uit, t.uit + t.uitlengte);
    std::free(t.uit);
    return uit;
}
