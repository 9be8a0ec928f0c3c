#include "backend/social/AvatarPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace backend {

namespace {

struct Rgb {
    double r, g, b;
};

// Bright colours of the game's palette.
const Rgb kColours[] = {{0.18, 0.55, 1.0},  {1.0, 0.30, 0.30},  {0.24, 0.76, 0.23}, {1.0, 0.64, 0.10},
                        {0.84, 0.14, 0.43}, {0.25, 0.66, 0.96}, {0.55, 0.33, 0.85}, {0.91, 0.73, 0.29}};

std::string initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (unsigned char c : name) {
        if (c == ' ') {
            start = true;
        } else if (start && std::isalnum(c) && out.size() < 2) {
            out += static_cast<char>(std::toupper(c));
            start = false;
        } else {
            start = false;
        }
    }
    return out.empty() ? "?" : out;
}

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string AvatarPainter::png(const std::string& accountId, const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : accountId)
        hash = (hash ^ c) * 16777619u;
    const Rgb colour = kColours[hash % (sizeof kColours / sizeof kColours[0])];
    const double s = SIZE;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SIZE, SIZE);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* fill = cairo_pattern_create_radial(s * 0.35, s * 0.3, s * 0.05, s * 0.5, s * 0.5, s * 0.5);
    cairo_pattern_add_color_stop_rgb(fill, 0, std::min(1.0, colour.r + 0.3), std::min(1.0, colour.g + 0.3),
                                     std::min(1.0, colour.b + 0.3));
    cairo_pattern_add_color_stop_rgb(fill, 1, colour.r * 0.8, colour.g * 0.8, colour.b * 0.8);
    cairo_arc(cr, s / 2, s / 2, s / 2 - 3, 0, 2 * M_PI);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);

    const std::string letters = initials(name);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, s * 0.38);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, letters.c_str(), &ext);
    const double x = s / 2 - ext.width / 2 - ext.x_bearing;
    const double y = s / 2 - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x + 2, y + 2);
    cairo_set_source_rgba(cr, 0.23, 0.16, 0.30, 0.6);
    cairo_show_text(cr, letters.c_str());
    cairo_move_to(cr, x, y);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_show_text(cr, letters.c_str());
    cairo_destroy(cr);

    std::string bytes;
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

}  // namespace backend
