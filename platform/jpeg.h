#pragma once
// A small JPEG codec on libjpeg, for the program's own pictures.
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

// Decodes a JPEG image into Format_RGB32. Damaged, truncated or oversized
// data (more than `maxjpegpixels` pixels) give a null image, never a crash.
QImage leesjpeg(const uint8_t* data, size_t lengte);

// Encodes an image at quality 1 to 100 (clamped); transparent parts are laid
// on white. A null image or a failure gives an empty vector.
std::vector<uint8_t> schrijfjpeg(const QImage& beeld, int kwaliteit);

inline constexpr uint64_t maxjpegpixels = uint64_t{1} << 26;
