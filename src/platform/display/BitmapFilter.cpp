#include "platform/display/BitmapFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::display {

namespace {

// Rounded division by the window through a multiply, exact for the sums a window of bytes can
// reach while the window is below 4096 (wider ones divide).
struct Divider {
    explicit Divider(std::uint32_t d) : d(d), half(d / 2), mul((std::uint64_t(1) << 32) / d + 1) {}
    std::uint32_t operator()(std::uint32_t sum) const {
        return d < 4096 ? static_cast<std::uint32_t>(((sum + half) * mul) >> 32) : (sum + half) / d;
    }
    std::uint32_t d, half;
    std::uint64_t mul;
};

// One running-sum box pass over a line of `n` pixels spaced `step` apart, the four channels at once.
void boxLine(std::uint32_t* line, int n, int step, int radius, std::vector<std::uint32_t>& tmp) {
    if (radius <= 0 || n <= 1) return;
    tmp.resize(n);
    for (int i = 0; i < n; ++i)
        tmp[i] = line[i * step];
    const Divider div(2 * radius + 1);
    std::uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    auto add = [&](std::uint32_t p) { s0 += p & 0xFF, s1 += (p >> 8) & 0xFF, s2 += (p >> 16) & 0xFF, s3 += p >> 24; };
    auto sub = [&](std::uint32_t p) { s0 -= p & 0xFF, s1 -= (p >> 8) & 0xFF, s2 -= (p >> 16) & 0xFF, s3 -= p >> 24; };
    for (int i = 0; i <= radius && i < n; ++i)
        add(tmp[i]);
    for (int i = 0; i < n; ++i) {
        line[i * step] = div(s0) | (div(s1) << 8) | (div(s2) << 16) | (div(s3) << 24);
        int leave = i - radius, enter = i + radius + 1;
        if (leave >= 0) sub(tmp[leave]);
        if (enter < n) add(tmp[enter]);
    }
}

// The same over one byte a pixel.
void boxLine(std::uint8_t* line, int n, int step, int radius, std::vector<std::uint8_t>& tmp) {
    if (radius <= 0 || n <= 1) return;
    tmp.resize(n);
    for (int i = 0; i < n; ++i)
        tmp[i] = line[i * step];
    const Divider div(2 * radius + 1);
    std::uint32_t sum = 0;
    for (int i = 0; i <= radius && i < n; ++i)
        sum += tmp[i];
    for (int i = 0; i < n; ++i) {
        line[i * step] = static_cast<std::uint8_t>(div(sum));
        int leave = i - radius, enter = i + radius + 1;
        if (leave >= 0) sum -= tmp[leave];
        if (enter < n) sum += tmp[enter];
    }
}

// The same pass down every column of a `w` x `h` plane of bytes at once, row by row: the running
// sums of all columns move together, reading and writing whole rows.
void boxColumns(std::vector<std::uint8_t>& plane, int w, int h, int radius, std::vector<std::uint8_t>& out,
                std::vector<std::uint32_t>& sums) {
    if (radius <= 0 || h <= 1) return;
    out.resize(plane.size());
    sums.assign(static_cast<std::size_t>(w), 0);
    const Divider div(2 * radius + 1);
    const std::uint8_t* in = plane.data();
    std::uint32_t* sum = sums.data();
    for (int i = 0; i <= radius && i < h; ++i)
        for (int x = 0; x < w; ++x)
            sum[x] += in[std::size_t(i) * w + x];
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = &out[std::size_t(y) * w];
        for (int x = 0; x < w; ++x)
            row[x] = static_cast<std::uint8_t>(div(sum[x]));
        const int leave = y - radius, enter = y + radius + 1;
        if (leave >= 0)
            for (int x = 0; x < w; ++x)
                sum[x] -= in[std::size_t(leave) * w + x];
        if (enter < h)
            for (int x = 0; x < w; ++x)
                sum[x] += in[std::size_t(enter) * w + x];
    }
    plane.swap(out);
}

std::uint32_t channel(float v) {
    return !(v > 0) ? 0u : v >= 255 ? 255u : static_cast<std::uint32_t>(std::lround(v));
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
            for (int y = 0; y < px.height; ++y)
                boxLine(&px.at(0, y), px.width, 1, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < px.width; ++x)
                boxLine(&px.at(x, 0), px.height, px.stride, ry, tmp);
    }
}

void BitmapFilter::shadow(PixelBuffer& px, std::uint32_t color, double alpha, double blurX, double blurY,
                          double strength, int quality, bool inner, bool knockout, bool hideObject, double dx,
                          double dy) {
    int w = px.width, h = px.height;
    // The drawing's alpha, offset and blurred. An inner shadow takes its complement afterwards, so
    // that what lies beyond the pixels counts as transparent for it too: otherwise it would depend
    // on how far the pixels reach past the drawing.
    std::vector<std::uint8_t> mask(static_cast<size_t>(w) * h, 0);
    int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sx = x - ox, sy = y - oy;
            std::uint32_t a = (sx >= 0 && sy >= 0 && sx < w && sy < h) ? px.at(sx, sy) >> 24 : 0;
            mask[size_t(y) * w + x] = static_cast<std::uint8_t>(a);
        }
    int rx = static_cast<int>(std::max(blurX, 0.0) / 2), ry = static_cast<int>(std::max(blurY, 0.0) / 2);
    std::vector<std::uint8_t> tmp, other;
    std::vector<std::uint32_t> sums;
    for (int pass = 0; pass < std::clamp(quality, 1, 15); ++pass) {
        if (rx > 0)
            for (int y = 0; y < h; ++y)
                boxLine(&mask[size_t(y) * w], w, 1, rx, tmp);
        boxColumns(mask, w, h, ry, other, sums);
    }
    const float r = (color >> 16) & 0xFF, g = (color >> 8) & 0xFF, b = color & 0xFF;
    // The shadow's alpha for each coverage value.
    float shade[256];
    for (int i = 0; i < 256; ++i)
        shade[i] = std::clamp(i / 255.0f * static_cast<float>(strength), 0.0f, 1.0f) *
                   static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    const bool plainOuter = !inner && !knockout && !hideObject;
    if (plainOuter) {
        // An outer glow or shadow beneath the drawing, in whole numbers: animated glows redo this
        // on every frame. out = dst + colour x shade x (255 - dst alpha) / 255², per channel.
        std::uint32_t shade8[256];
        for (int i = 0; i < 256; ++i)
            shade8[i] = static_cast<std::uint32_t>(std::lround(shade[i] * 255.0f));
        const std::uint32_t colour[4] = {static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(g),
                                         static_cast<std::uint32_t>(r), 255u};
        for (int y = 0; y < h; ++y) {
            std::uint32_t* row = &px.at(0, y);
            const std::uint8_t* m = &mask[size_t(y) * w];
            for (int x = 0; x < w; ++x) {
                const std::uint32_t src = row[x], srcA = src >> 24;
                if (m[x] == 0 || srcA == 255) continue;
                const std::uint32_t k = shade8[m[x]] * (255 - srcA);
                std::uint32_t p = 0;
                for (int c = 0; c < 4; ++c) {
                    const std::uint32_t d = (src >> (8 * c)) & 0xFF;
                    p |= std::min<std::uint32_t>(255, d + (colour[c] * k + 32512) / 65025) << (8 * c);
                }
                row[x] = p;
            }
        }
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = &px.at(0, y);
        const std::uint8_t* m = &mask[size_t(y) * w];
        for (int x = 0; x < w; ++x) {
            std::uint32_t src = row[x];
            float srcA = (src >> 24) * (1.0f / 255);
            float sa = shade[inner ? 255 - m[x] : m[x]];
            if (inner) sa *= srcA;
            // The shadow pixel, premultiplied.
            float s[4] = {b * sa, g * sa, r * sa, 255.0f * sa};
            float d[4] = {float(src & 0xFF), float((src >> 8) & 0xFF), float((src >> 16) & 0xFF), float(src >> 24)};
            std::uint32_t p = 0;
            for (int c = 0; c < 4; ++c) {
                float out;
                if (inner)
                    out = knockout ? s[c] : s[c] + d[c] * (1 - sa);
                else if (knockout)
                    out = s[c] * (1 - srcA);
                else
                    out = s[c];
                p |= channel(out) << (8 * c);
            }
            row[x] = p;
        }
    }
}

}  // namespace platform::display
