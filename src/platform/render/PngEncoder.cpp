/*
 * Writes a bitmap's surface as PNG through Cairo, into memory or to a file. No state is kept
 * between calls, and a bitmap without a surface gives an empty vector or false.
 */
#include "platform/render/PngEncoder.h"

#include <iostream>

namespace platform::render {

std::vector<std::uint8_t> PngEncoder::encode(const display::BitmapData& bitmap) {
    std::vector<std::uint8_t> out;
    if (!bitmap.surface()) return out;
    cairo_surface_write_to_png_stream(
        bitmap.surface(),
        [](void* closure, const unsigned char* data, unsigned int length) {
            // Cairo hands over the PNG in consecutive pieces, so each is appended to the vector
            // passed as closure.
            auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
            v->insert(v->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

bool PngEncoder::save(const display::BitmapData& bitmap, const std::string& path) {
    if (!bitmap.surface()) return false;
    cairo_status_t status = cairo_surface_write_to_png(bitmap.surface(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::cerr << "[PngEncoder] - cannot write " << path << ": " << cairo_status_to_string(status) << "\n";
        return false;
    }
    return true;
}

}  // namespace platform::render
