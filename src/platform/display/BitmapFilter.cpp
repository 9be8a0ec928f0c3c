#include "platform/display/BitmapFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::display {

namespace {

// One running-sum box pass over a line of `n` values spaced `step` apart, per channel.
void boxLine(std::uint32_t* line, int n, int step, int radius, std::vector<std::uint32_t>& tmp) {
    if (radius <= 0 || n <= 1) return;
    tmp.resize(n);
    for (int i = 0; i < n; ++i) tmp[i] = line[i * step];
    int window = 2 * radius + 1;
    std::uint32_t sum[4] = {0, 0, 0, 0};
    auto add = [&](std::uint32_t p, int sign) {
        for (int c = 0; c < 4; ++c) sum[c] += sign * ((p >> (8 * c)) & 0xFF);
    };
    for (int i = -radius; i <= radius; ++i)
        if (i >= 0 && i < n) add(tmp[i], 1);
    for (int i = 0; i < n; ++i) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c) out |= ((sum[c] + window / 2) / window) << (8 * c);
        line[i * step] = out;
        int leave = i - radius, enter = i + radius + 1;
        if (leave >= 0) add(tmp[leave], -1);
        if (enter < n) add(tmp[enter], 1);
    }
}

}  // namespace

int BitmapFilter::reach(double blurX, double blurY, int quality) {
    return static_cast<int>(std::ceil(std::max(blurX, blurY) / 2 * std::clamp(quality, 1, 15))) + 1;
}

void BitmapFilter::blur(PixelBuffer& px, double blurX, double blurY, int passes) {
    int rx = static_cast<int>(std::max(blurX, 0.0) / 2), ry = static_cast<int>(std::max(blurY, 0.0) / 2);
    std::vector<std::uint32_t> tmp;
    for (int pass = 0; pass < std::clamp(passes, 1, 15); ++pass) {
        if (rx > 0)
            for (int y = 0; y < px.height; ++y) boxLine(&px.at(0, y), px.width, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < px.width; ++x) boxLine(&px.at(x, 0), px.height, px.stride, ry, tmp);
    }
}

void BitmapFilter::shadow(PixelBuffer& px, std::uint32_t color, double alpha, double blurX, double blurY,
                          double strength, int quality, bool inner, bool knockout, bool hideObject, double dx,
                          double dy) {
    int w = px.width, h = px.height;
    std::vector<std::uint32_t> mask(static_cast<size_t>(w) * h, 0);
    PixelBuffer m{mask.data(), w, h, w};
    int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            std::uint32_t a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? px.at(sx, sy) >> 24 : (inner ? 0 : 0);
            if (inner) a = 255 - ((sx >= 0 && sy >= 0 && sx < w && sy < h) ? px.at(sx, sy) >> 24 : 0);
            m.at(x, y) = a << 24;
        }
    blur(m, blurX, blurY, quality);
    double r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t src = px.at(x, y);
            double srcA = (src >> 24) / 255.0;
            double sa = std::clamp((m.at(x, y) >> 24) / 255.0 * strength, 0.0, 1.0) * std::clamp(alpha, 0.0, 1.0);
            if (inner) sa *= srcA;
            // The shadow pixel, premultiplied.
            double s[4] = {b * sa, g * sa, r * sa, 255.0 * sa};
            double d[4] = {double(src & 0xFF), double((src >> 8) & 0xFF), double((src >> 16) & 0xFF), double(src >> 24)};
            double out[4];
            for (int c = 0; c < 4; ++c) {
                if (inner)
                    out[c] = knockout ? s[c] : s[c] + d[c] * (1 - sa);
                else if (knockout)
                    out[c] = s[c] * (1 - srcA);
                else if (hideObject)
                    out[c] = s[c];
                else
                    out[c] = d[c] + s[c] * (1 - srcA);
            }
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>(std::clamp(std::lround(out[c]), 0L, 255L)) << (8 * c);
            px.at(x, y) = p;
        }
}

}  // namespace platform::display
