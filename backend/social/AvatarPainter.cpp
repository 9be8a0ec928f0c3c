/*
 * Draws a profile picture in memory and returns it as PNG bytes. The account id picks the colour
 * and the name gives the letters; the badge is painted first, then the letters over it, on one
 * canvas of floating-point pixels that is turned into bytes at the end. Nothing is kept between
 * calls, so the same input gives the same picture as long as the machine offers the same font.
 * Without a usable font the badge comes out bare.
 */
#include "backend/social/AvatarPainter.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace backend {

namespace {

// Channels run from 0 to 1; encodePng scales them to bytes.
struct Rgb {
    double r, g, b;
};

// Bright colours of the game's palette.
const Rgb kColours[] = {{0.18, 0.55, 1.0},  {1.0, 0.30, 0.30},  {0.24, 0.76, 0.23}, {1.0, 0.64, 0.10},
                        {0.84, 0.14, 0.43}, {0.25, 0.66, 0.96}, {0.55, 0.33, 0.85}, {0.91, 0.73, 0.29}};

constexpr int kSize = AvatarPainter::SIZE;
// Sub-samples per pixel side for the badge's edges.
constexpr int kSamples = 4;

// Takes the first character of up to two words: "mary ann lee" gives "MA". A word that opens with
// something other than a letter or digit gives nothing, as its first character already clears
// start: "Ann (Bob)" gives "A". A name that yields no letters becomes "?".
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

// A straight-alpha RGBA canvas painted over with "source over".
struct Canvas {
    // Row by row, with pixel (x, y) at y * kSize + x, all transparent at first.
    std::vector<std::array<double, 4>> px = std::vector<std::array<double, 4>>(kSize * kSize, {0, 0, 0, 0});

    // Mixes the colours weighted by alpha and divides by the resulting alpha, because the stored
    // colours are not premultiplied. Half-opaque white over an opaque channel of 0.2 gives 0.5 +
    // 0.2 * 0.5 = 0.6 with alpha 1. Points outside the canvas are dropped, so callers need not
    // clip.
    void blend(int x, int y, double r, double g, double b, double a) {
        if (x < 0 || y < 0 || x >= kSize || y >= kSize || a <= 0) return;
        auto& p = px[static_cast<std::size_t>(y * kSize + x)];
        const double out = a + p[3] * (1 - a);
        if (out <= 0) return;
        p[0] = (r * a + p[0] * p[3] * (1 - a)) / out;
        p[1] = (g * a + p[1] * p[3] * (1 - a)) / out;
        p[2] = (b * a + p[2] * p[3] * (1 - a)) / out;
        p[3] = out;
    }
};

// Where on the radial gradient from the small light circle to the badge's outer circle a point
// falls (0 at the light, 1 at the rim), padded beyond both ends.
double gradientAt(double x, double y) {
    const double s = kSize;
    const double cx0 = s * 0.35, cy0 = s * 0.3, r0 = s * 0.05, cx1 = s * 0.5, cy1 = s * 0.5, r1 = s * 0.5;
    const double dx = cx1 - cx0, dy = cy1 - cy0, dr = r1 - r0;
    const double px = x - cx0, py = y - cy0;
    // A point lies on the circle for t when its distance from the centre at t equals the radius at
    // t, which gives a*t*t - 2*b*t + c = 0. At size 100 the circles have centres (35, 30) and (50,
    // 50) and radii 5 and 50, so a = 225 + 400 - 2025 = -1400. The rim point (100, 50) has b =
    // 1600, c = 4600 and root = 3000, hence t = (1600 - 3000) / -1400 = 1.
    const double a = dx * dx + dy * dy - dr * dr;
    const double b = px * dx + py * dy + r0 * dr;
    const double c = px * px + py * py - r0 * r0;
    if (std::abs(a) < 1e-9) return std::clamp(c / (2 * b), 0.0, 1.0);
    // The floor of 0 keeps rounding from handing sqrt a negative number and spreading NaN into the
    // colours.
    const double root = std::sqrt(std::max(0.0, b * b - a * c));
    // The larger of the two circles through the point, as long as its radius is not negative.
    const double t1 = (b + root) / a, t2 = (b - root) / a;
    // With a negative a it is t2 that is larger, so the roots are sorted rather than taken by
    // their sign.
    const double high = std::max(t1, t2), low = std::min(t1, t2);
    return std::clamp(r0 + high * dr >= 0 ? high : low, 0.0, 1.0);
}

void paintBadge(Canvas& canvas, const Rgb& colour) {
    // At size 100 the fill reaches 47 pixels from the centre and the ring covers 45 to 49, which
    // leaves a pixel free at the canvas edge.
    const double centre = kSize / 2.0, fillRadius = kSize / 2.0 - 3, ring = 2.0;
    const Rgb light{std::min(1.0, colour.r + 0.3), std::min(1.0, colour.g + 0.3), std::min(1.0, colour.b + 0.3)};
    const Rgb dark{colour.r * 0.8, colour.g * 0.8, colour.b * 0.8};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            int inside = 0, onRing = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double d = std::hypot(x + (sx + 0.5) / kSamples - centre, y + (sy + 0.5) / kSamples - centre);
                    // Counts the sample points that hit; the share of the 16 becomes the alpha, so
                    // a pixel with 8 points inside is painted half opaque.
                    inside += d <= fillRadius;
                    onRing += std::abs(d - fillRadius) <= ring;
                }
            }
            constexpr double all = kSamples * kSamples;
            const double t = gradientAt(x + 0.5, y + 0.5);
            canvas.blend(x, y, light.r + (dark.r - light.r) * t, light.g + (dark.g - light.g) * t,
                         light.b + (dark.b - light.b) * t, inside / all);
            // The ring goes on after the fill because it straddles the fill's edge and has to
            // cover it.
            canvas.blend(x, y, 1, 1, 1, onRing / all);
        }
    }
}

// The bold sans face the desktop knows, or null.
FT_Face openFace(FT_Library library) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:bold"));
    if (!pattern) return nullptr;
    // Fontconfig expects both substitutions before a match. The match is the closest font
    // installed, so it may be another face than the one named.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    FT_Face face = nullptr;
    FcChar8* file = nullptr;
    // The file name belongs to the match, so the face has to be opened before the match is
    // destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), 0, &face) != 0) face = nullptr;
    if (match) FcPatternDestroy(match);
    return face;
}

// The letters centred on their ink, a soft shadow first, then white.
void paintLetters(Canvas& canvas, const std::string& letters) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    if (FT_Face face = openFace(library)) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::lround(kSize * 0.38)));
        // A copy of one rendered letter: FreeType reuses the face's glyph slot at the next load.
        // left and top are measured from the start of the line and the baseline, with y growing
        // downwards, hence the minus on bitmap_top.
        struct Glyph {
            std::vector<unsigned char> coverage;
            int width, rows, left, top;
        };
        std::vector<Glyph> glyphs;
        int pen = 0, minX = INT_MAX, maxX = INT_MIN, minY = INT_MAX, maxY = INT_MIN;
        for (unsigned char c : letters) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) continue;
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            Glyph glyph{{},
                        static_cast<int>(bitmap.width),
                        static_cast<int>(bitmap.rows),
                        pen + face->glyph->bitmap_left,
                        -face->glyph->bitmap_top};
            // Rows in FreeType's bitmap are pitch bytes apart, which may be more than the width;
            // the copy is packed, so draw can index it by width.
            for (int row = 0; row < glyph.rows; ++row)
                for (int col = 0; col < glyph.width; ++col)
                    glyph.coverage.push_back(bitmap.buffer[row * bitmap.pitch + col]);
            minX = std::min(minX, glyph.left);
            maxX = std::max(maxX, glyph.left + glyph.width);
            minY = std::min(minY, glyph.top);
            maxY = std::max(maxY, glyph.top + glyph.rows);
            // The advance is in 64ths of a pixel: 1664 moves the pen 26 pixels.
            pen += static_cast<int>(face->glyph->advance.x >> 6);
            glyphs.push_back(std::move(glyph));
        }
        if (!glyphs.empty()) {
            // Centres the inked box rather than the pen's path: ink from 2 to 52 gives 50 - 25 - 2
            // = 23, so it lands on 25 to 75.
            const int originX = kSize / 2 - (maxX - minX) / 2 - minX;
            const int originY = kSize / 2 - (maxY - minY) / 2 - minY;
            auto draw = [&](int dx, int dy, double r, double g, double b, double alpha) {
                for (const auto& glyph : glyphs)
                    for (int row = 0; row < glyph.rows; ++row)
                        for (int col = 0; col < glyph.width; ++col)
                            canvas.blend(originX + glyph.left + col + dx, originY + glyph.top + row + dy, r, g, b,
                                         alpha * glyph.coverage[static_cast<std::size_t>(row * glyph.width + col)] /
                                             255.0);
            };
            // The shadow falls two pixels right and down at 60 per cent, scaled further by each
            // pixel's coverage.
            draw(2, 2, 0.23, 0.16, 0.30, 0.6);
            draw(0, 0, 1, 1, 1, 1);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
}

// Most significant byte first, as PNG wants its integers: 100 becomes 00 00 00 64.
void appendBig(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the type and the data.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBig(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    appendBig(out, static_cast<std::uint32_t>(
                       crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

std::string encodePng(const Canvas& canvas) {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kSize * (kSize * 4 + 1)));
    for (int y = 0; y < kSize; ++y) {
        // Every PNG row starts with its filter type; 0 means the bytes are stored unfiltered. That
        // is the + 1 in the reserved size.
        raw += '\0';
        for (int x = 0; x < kSize; ++x)
            for (double channel : canvas.px[static_cast<std::size_t>(y * kSize + x)])
                raw += static_cast<char>(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
    }
    // Room for the worst case; compress then sets packedSize to the length really used, and the
    // string is cut to it. If compression fails the caller gets an empty string.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::string header;
    appendBig(header, kSize);
    appendBig(header, kSize);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", std::string());
    return png;
}

}  // namespace

std::string AvatarPainter::png(const std::string& accountId, const std::string& name) {
    // A 32-bit FNV-1a hash, so an account keeps its colour whatever its name. Changing the number
    // or order of the colours repaints existing accounts.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : accountId)
        hash = (hash ^ c) * 16777619u;
    Canvas canvas;
    paintBadge(canvas, kColours[hash % (sizeof kColours / sizeof kColours[0])]);
    paintLetters(canvas, initials(name));
    return encodePng(canvas);
}

}  // namespace backend
