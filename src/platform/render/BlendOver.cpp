#include "platform/render/BlendOver.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::render {

namespace {

#if defined(__x86_64__)
// d * (255 - source alpha) / 255 + s per channel of eight pixels, saturated, rounded as pixman
// rounds.
__attribute__((target("avx2"))) inline __m256i over(__m256i sv, __m256i dv) {
    // Each 16-bit channel's lane takes its pixel's alpha.
    const __m256i alphas = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15, 6, 7, 6, 7, 6, 7, 6,
                                            7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i full = _mm256_set1_epi16(0xFF), half = _mm256_set1_epi16(0x80), spread = _mm256_set1_epi16(0x0101);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i slo = _mm256_unpacklo_epi8(sv, zero), shi = _mm256_unpackhi_epi8(sv, zero);
    const __m256i ialo = _mm256_sub_epi16(full, _mm256_shuffle_epi8(slo, alphas));
    const __m256i iahi = _mm256_sub_epi16(full, _mm256_shuffle_epi8(shi, alphas));
    // (t + (t >> 8)) >> 8 of t = d * ia + 0x80, as the high half of t * 0x0101.
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), ialo), half);
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), iahi), half);
    lo = _mm256_mulhi_epu16(lo, spread);
    hi = _mm256_mulhi_epu16(hi, spread);
    return _mm256_adds_epu8(_mm256_packus_epi16(lo, hi), sv);
}

// Eight pixels' channels times alpha / 255, rounded as pixman rounds: `alphaLo` and `alphaHi` hold
// the 16-bit alphas of the channels that unpacking the low and high bytes of each lane gives.
__attribute__((target("avx2"))) inline __m256i times(__m256i sv, __m256i alphaLo, __m256i alphaHi) {
    const __m256i half = _mm256_set1_epi16(0x80), spread = _mm256_set1_epi16(0x0101), zero = _mm256_setzero_si256();
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(sv, zero), alphaLo), half);
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(sv, zero), alphaHi), half);
    return _mm256_packus_epi16(_mm256_mulhi_epu16(lo, spread), _mm256_mulhi_epu16(hi, spread));
}

// All bits set in the first `n` of eight 32-bit lanes: those a masked load or store takes.
__attribute__((target("avx2"))) inline __m256i firstLanes(int n) {
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// A row put over at an alpha below 255: no pixel of it is opaque.
__attribute__((target("avx2"))) void overRowAt(const std::uint32_t* s, std::uint32_t* d, int w, std::uint8_t alpha) {
    const __m256i a = _mm256_set1_epi16(alpha);
    for (int x = 0; x < w; x += 8) {
        const __m256i lanes = firstLanes(w - x);
        const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + x), lanes);
        if (_mm256_testz_si256(sv, sv)) continue;
        const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + x), lanes);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + x), lanes, over(times(sv, a, a), dv));
    }
}

__attribute__((target("avx2"))) void overRow(const std::uint32_t* s, std::uint32_t* d, int w) {
    const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + x));
        // Eight opaque pixels are copied, eight clear ones change nothing: as pixman does.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(sv, alphaBits), alphaBits)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), sv);
            continue;
        }
        if (_mm256_testz_si256(sv, sv)) continue;
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + x), over(sv, dv));
    }
    if (x == w) return;
    // The last few pixels as one masked eight: the lanes past the row are neither read nor written.
    const __m256i lanes = firstLanes(w - x);
    const __m256i sv = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + x), lanes);
    if (_mm256_testz_si256(sv, sv)) return;
    const __m256i dv = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + x), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(d + x), lanes, over(sv, dv));
}

// Sixteen pixels at a time, as over() does eight: each 128-bit lane unpacks, shuffles and packs
// alike, so the channels line up as they do there.
__attribute__((target("avx512f,avx512bw"))) inline __m512i over16(__m512i sv, __m512i dv) {
    // Bytes 6, 7, 6, 7, 6, 7, 6, 7, 14, 15, ... in each lane, as over() has them.
    const __m512i alphas = _mm512_set4_epi32(0x0F0E0F0E, 0x0F0E0F0E, 0x07060706, 0x07060706);
    const __m512i full = _mm512_set1_epi16(0xFF), half = _mm512_set1_epi16(0x80), spread = _mm512_set1_epi16(0x0101);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i slo = _mm512_unpacklo_epi8(sv, zero), shi = _mm512_unpackhi_epi8(sv, zero);
    const __m512i ialo = _mm512_sub_epi16(full, _mm512_shuffle_epi8(slo, alphas));
    const __m512i iahi = _mm512_sub_epi16(full, _mm512_shuffle_epi8(shi, alphas));
    __m512i lo = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(dv, zero), ialo), half);
    __m512i hi = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(dv, zero), iahi), half);
    lo = _mm512_mulhi_epu16(lo, spread);
    hi = _mm512_mulhi_epu16(hi, spread);
    return _mm512_adds_epu8(_mm512_packus_epi16(lo, hi), sv);
}

// Sixteen pixels' channels times alpha / 255, as times() does eight.
__attribute__((target("avx512f,avx512bw"))) inline __m512i times16(__m512i sv, __m512i alphaLo, __m512i alphaHi) {
    const __m512i half = _mm512_set1_epi16(0x80), spread = _mm512_set1_epi16(0x0101), zero = _mm512_setzero_si512();
    __m512i lo = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpacklo_epi8(sv, zero), alphaLo), half);
    __m512i hi = _mm512_add_epi16(_mm512_mullo_epi16(_mm512_unpackhi_epi8(sv, zero), alphaHi), half);
    return _mm512_packus_epi16(_mm512_mulhi_epu16(lo, spread), _mm512_mulhi_epu16(hi, spread));
}

// The first `n` of sixteen lanes.
inline __mmask16 firstOfSixteen(int n) {
    return n >= 16 ? __mmask16(0xFFFF) : static_cast<__mmask16>((1u << n) - 1);
}

__attribute__((target("avx512f,avx512bw"))) void overRowAt16(const std::uint32_t* s, std::uint32_t* d, int w,
                                                             std::uint8_t alpha) {
    const __m512i a = _mm512_set1_epi16(alpha);
    for (int x = 0; x < w; x += 16) {
        const __mmask16 lanes = firstOfSixteen(w - x);
        const __m512i sv = _mm512_maskz_loadu_epi32(lanes, s + x);
        if (_mm512_test_epi32_mask(sv, sv) == 0) continue;
        const __m512i dv = _mm512_maskz_loadu_epi32(lanes, d + x);
        _mm512_mask_storeu_epi32(d + x, lanes, over16(times16(sv, a, a), dv));
    }
}

__attribute__((target("avx512f,avx512bw"))) void overRow16(const std::uint32_t* s, std::uint32_t* d, int w) {
    const __m512i alphaBits = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 16 <= w; x += 16) {
        const __m512i sv = _mm512_loadu_si512(s + x);
        if (_mm512_cmpeq_epi32_mask(_mm512_and_si512(sv, alphaBits), alphaBits) == 0xFFFF) {
            _mm512_storeu_si512(d + x, sv);
            continue;
        }
        if (_mm512_test_epi32_mask(sv, sv) == 0) continue;
        _mm512_storeu_si512(d + x, over16(sv, _mm512_loadu_si512(d + x)));
    }
    if (x == w) return;
    // The lanes past the row are neither read nor written.
    const __mmask16 lanes = firstOfSixteen(w - x);
    const __m512i sv = _mm512_maskz_loadu_epi32(lanes, s + x);
    if (_mm512_test_epi32_mask(sv, sv) == 0) return;
    _mm512_mask_storeu_epi32(d + x, lanes, over16(sv, _mm512_maskz_loadu_epi32(lanes, d + x)));
}

int widestLanes() {
    static const int lanes =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl")
            ? 16
        : __builtin_cpu_supports("avx2") ? 8
                                         : 1;
    return lanes;
}

// Tests narrow it while no frame is drawn; frames read it on every thread.
std::atomic<int> laneLimit{16};

// Sixteen pixels, each times its own coverage, as keepCoveredEight() does eight.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void keepCoveredSixteen(std::uint32_t* at,
                                                                             const std::uint8_t* cover, int n) {
    const __mmask16 lanes = firstOfSixteen(n);
    const __m128i m = _mm_maskz_loadu_epi8(lanes, cover);
    if ((_mm_cmpeq_epi8_mask(m, _mm_set1_epi8(-1)) | ~lanes) == 0xFFFF) return;
    if ((_mm_cmpeq_epi8_mask(m, _mm_setzero_si128()) | ~lanes) == 0xFFFF) {
        _mm512_mask_storeu_epi32(at, lanes, _mm512_setzero_si512());
        return;
    }
    // Zero-masked: the plain widening leaves GCC 12 warning of an undefined start value.
    const __m512i each = _mm512_mullo_epi32(_mm512_maskz_cvtepu8_epi32(0xFFFF, m), _mm512_set1_epi32(0x01010101));
    const __m512i zero = _mm512_setzero_si512();
    _mm512_mask_storeu_epi32(at, lanes,
                             times16(_mm512_maskz_loadu_epi32(lanes, at), _mm512_unpacklo_epi8(each, zero),
                                     _mm512_unpackhi_epi8(each, zero)));
}

// Eight pixels, each times its own coverage: the first `n` of them, neither read nor written past.
__attribute__((target("avx2"))) void keepCoveredEight(std::uint32_t* at, const std::uint8_t* cover, int n) {
    std::uint64_t bytes = ~std::uint64_t{0};
    std::memcpy(&bytes, cover, static_cast<std::size_t>(n));
    const __m128i m = _mm_cvtsi64_si128(static_cast<long long>(bytes));
    // Eight fully covered pixels stay, eight uncovered ones go.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(m, _mm_set1_epi8(-1))) & 0xFF) == 0xFF) return;
    const __m256i lanes = firstLanes(n);
    int* const pixels = reinterpret_cast<int*>(at);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(m, _mm_setzero_si128())) & 0xFF) == 0xFF) {
        _mm256_maskstore_epi32(pixels, lanes, _mm256_setzero_si256());
        return;
    }
    // Each pixel's coverage in all four of its bytes, then in the 16-bit lanes its channels take
    // once unpacked.
    const __m256i each = _mm256_mullo_epi32(_mm256_cvtepu8_epi32(m), _mm256_set1_epi32(0x01010101));
    const __m256i zero = _mm256_setzero_si256();
    _mm256_maskstore_epi32(pixels, lanes,
                           times(_mm256_maskload_epi32(pixels, lanes), _mm256_unpacklo_epi8(each, zero),
                                 _mm256_unpackhi_epi8(each, zero)));
}
#endif

bool inside(pixman_image_t* image, int x, int y, int w, int h) {
    return x >= 0 && y >= 0 && w <= pixman_image_get_width(image) - x && h <= pixman_image_get_height(image) - y;
}

// Calls `row` with the source's and target's pixels of each of the `h` rows of `w` pixels; false,
// with nothing done, when the rectangle leaves either image.
template <typename Row>
bool eachRow(pixman_image_t* source, int sx, int sy, pixman_image_t* target, int tx, int ty, int w, int h, Row row) {
    if (w <= 0 || h <= 0) return true;
    if (!inside(source, sx, sy, w, h) || !inside(target, tx, ty, w, h)) return false;
    const int sStride = pixman_image_get_stride(source) / 4, tStride = pixman_image_get_stride(target) / 4;
    const std::uint32_t* s = pixman_image_get_data(source) + static_cast<std::ptrdiff_t>(sy) * sStride + sx;
    std::uint32_t* d = pixman_image_get_data(target) + static_cast<std::ptrdiff_t>(ty) * tStride + tx;
    for (int y = 0; y < h; ++y, s += sStride, d += tStride)
        row(s, d);
    return true;
}

}  // namespace

int blendLanes() {
#if defined(__x86_64__)
    return std::min(widestLanes(), laneLimit.load(std::memory_order_relaxed));
#else
    return 1;
#endif
}

void limitBlendLanes(int lanes) {
#if defined(__x86_64__)
    laneLimit.store(lanes, std::memory_order_relaxed);
#else
    (void)lanes;
#endif
}

bool blendOver(pixman_image_t* source, int sx, int sy, pixman_image_t* target, int tx, int ty, int w, int h,
               std::uint8_t alpha) {
#if defined(__x86_64__)
    const int lanes = blendLanes();
    if (lanes < 8 || pixman_image_get_format(source) != PIXMAN_a8r8g8b8 ||
        pixman_image_get_format(target) != PIXMAN_a8r8g8b8)
        return false;
    if (lanes == 16)
        return eachRow(source, sx, sy, target, tx, ty, w, h, [&](const std::uint32_t* s, std::uint32_t* d) {
            alpha == 255 ? overRow16(s, d, w) : overRowAt16(s, d, w, alpha);
        });
    return eachRow(source, sx, sy, target, tx, ty, w, h, [&](const std::uint32_t* s, std::uint32_t* d) {
        alpha == 255 ? overRow(s, d, w) : overRowAt(s, d, w, alpha);
    });
#else
    (void)source, (void)sx, (void)sy, (void)target, (void)tx, (void)ty, (void)w, (void)h, (void)alpha;
    return false;
#endif
}

bool copyPixels(pixman_image_t* source, int sx, int sy, pixman_image_t* target, int tx, int ty, int w, int h) {
    const pixman_format_code_t format = pixman_image_get_format(source);
    if ((format != PIXMAN_a8r8g8b8 && format != PIXMAN_x8r8g8b8) || pixman_image_get_format(target) != PIXMAN_a8r8g8b8)
        return false;
    return eachRow(source, sx, sy, target, tx, ty, w, h, [&](const std::uint32_t* s, std::uint32_t* d) {
        if (format == PIXMAN_a8r8g8b8) {
            std::memcpy(d, s, static_cast<std::size_t>(w) * 4);
            return;
        }
        for (int x = 0; x < w; ++x)
            d[x] = s[x] | 0xFF000000u;
    });
}

void keepCoveredRow(std::uint32_t* row, const std::uint8_t* cover, int w) {
#if defined(__x86_64__)
    const int lanes = blendLanes();
    if (lanes == 16) {
        for (int x = 0; x < w; x += 16)
            keepCoveredSixteen(row + x, cover + x, std::min(w - x, 16));
        return;
    }
    if (lanes == 8) {
        for (int x = 0; x < w; x += 8)
            keepCoveredEight(row + x, cover + x, std::min(w - x, 8));
        return;
    }
#endif
    for (int x = 0; x < w; ++x) {
        const std::uint32_t m = cover[x];
        if (m == 0xFF) continue;
        const std::uint32_t p = row[x];
        std::uint32_t out = 0;
        // Each channel times m / 255, rounded as pixman rounds it.
        for (int shift = 0; shift < 32 && m; shift += 8) {
            const std::uint32_t t = ((p >> shift) & 0xFF) * m + 0x80;
            out |= (((t >> 8) + t) >> 8) << shift;
        }
        row[x] = out;
    }
}

}  // namespace platform::render
