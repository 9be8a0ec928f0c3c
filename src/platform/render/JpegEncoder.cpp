/*
 * Compresses a bitmap to JPEG in memory: each row of 32-bit pixels is repacked as RGB bytes and
 * passed to libjpeg, whose finished buffer is copied into the returned vector.
 */
#include "platform/render/JpegEncoder.h"

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>

namespace platform::render {

JpegEncoder::JpegEncoder(int quality) : quality_(std::clamp(quality, 1, 100)) {}

std::vector<std::uint8_t> JpegEncoder::encode(const display::BitmapData& bitmap) const {
    std::vector<std::uint8_t> out;
    cairo_surface_t* surface = bitmap.surface();
    if (!surface) return out;
    // Pending Cairo drawing must reach the pixels before they are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int w = bitmap.width(), h = bitmap.height();

    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, libjpeg allocates one itself and replaces it as the output grows.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space set above, and would overwrite a quality set
    // earlier.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality_, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The stride counts bytes, so it is applied before the cast.
        const auto* src = reinterpret_cast<const std::uint32_t*>(data + cinfo.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            // Premultiplied pixels are already the colour over black.
            row[3 * x] = (src[x] >> 16) & 0xFF;
            row[3 * x + 1] = (src[x] >> 8) & 0xFF;
            row[3 * x + 2] = src[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Buffer and size are final only after finishing; destroying the compressor leaves the buffer
    // for the caller to free.
    out.assign(buffer, buffer + size);
    std::free(buffer);
    return out;
}

}  // namespace platform::render
