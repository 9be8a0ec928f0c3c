/*
 * Recognises a picture by its signature and decodes it with cairo (PNG) or libjpeg (JPEG). Both
 * decoders finish in fromSurface, which checks the size and copies the pixels into a new
 * BitmapData, so the cairo surface can be freed afterwards. Failures give null and, if the caller
 * passed a string, a reason.
 */
#include "platform/art/ImageDecoder.h"

#include <cairo.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace platform::art {

namespace {

bool isPng(const std::vector<std::uint8_t>& b) {
    static const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= sizeof sig && std::memcmp(b.data(), sig, sizeof sig) == 0;
}

bool isJpeg(const std::vector<std::uint8_t>& b) {
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Feeds cairo from the byte vector, which must outlive the reader. The position never passes the
// vector's size, so the subtraction in read cannot wrap.
struct PngReader {
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    static cairo_status_t read(void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<PngReader*>(closure);
        if (self->bytes.size() - self->at < length) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, self->bytes.data() + self->at, length);
        self->at += length;
        return CAIRO_STATUS_SUCCESS;
    }
};

// Writes the decoded surface's pixels into a new bitmap of the same size.
display::BitmapDataPtr fromSurface(cairo_surface_t* surface, std::string* error) {
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    if (w < 1 || h < 1 || w > display::BitmapData::MAX_SIZE || h > display::BitmapData::MAX_SIZE) {
        if (error) *error = "the picture has an unusable size";
        return nullptr;
    }
    auto bitmap = std::make_shared<display::BitmapData>(w, h, true, 0);
    cairo_t* cr = cairo_create(bitmap->surface());
    // SOURCE replaces the target's pixels, alpha included, rather than blending the picture over
    // them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    bitmap->markChanged();
    return bitmap;
}

display::BitmapDataPtr decodePng(const std::vector<std::uint8_t>& bytes, std::string* error) {
    PngReader reader{bytes};
    // On failure cairo returns a surface in an error state, not null, so the status is tested and
    // the surface is destroyed either way.
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(&PngReader::read, &reader);
    display::BitmapDataPtr out;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        out = fromSurface(surface, error);
    } else if (error) {
        *error = cairo_status_to_string(cairo_surface_status(surface));
    }
    cairo_surface_destroy(surface);
    return out;
}

// base must stay the first member: onJpegError casts the jpeg_error_mgr pointer that libjpeg holds
// back to a JpegError.
struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit does not return, so this keeps the message and jumps back to
// the setjmp in decodeJpeg.
void onJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

display::BitmapDataPtr decodeJpeg(const std::vector<std::uint8_t>& bytes, std::string* error) {
    jpeg_decompress_struct info{};
    JpegError err{};
    // The error manager goes in before jpeg_create_decompress, which can already report an error
    // through it.
    info.err = jpeg_std_error(&err.base);
    err.base.error_exit = onJpegError;
    cairo_surface_t* surface = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) cairo_surface_destroy(surface);
        if (error) *error = err.message;
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, because jpeg_read_header fills in the default output settings.
    // The loop below relies on three samples per pixel; a file libjpeg cannot convert to RGB, such
    // as a CMYK one, ends in onJpegError.
    info.out_color_space = JCS_RGB;
    // The size is refused here, before any surface is allocated for it.
    if (info.image_width < 1 || info.image_height < 1 ||
        info.image_width > static_cast<unsigned>(display::BitmapData::MAX_SIZE) ||
        info.image_height > static_cast<unsigned>(display::BitmapData::MAX_SIZE)) {
        jpeg_destroy_decompress(&info);
        if (error) *error = "the picture has an unusable size";
        return nullptr;
    }
    jpeg_start_decompress(&info);
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(info.output_width),
                                         static_cast<int>(info.output_height));
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // The row lives in the decoder's own pool: an error jumps out of here, past any destructor.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height) {
        unsigned y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        auto* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
        for (unsigned x = 0; x < info.output_width; ++x) {
            const JSAMPLE* p = &row[0][x * info.output_components];
            // An RGB24 pixel is a native-endian 32-bit word with red in bits 16 to 23, so the
            // samples 255, 128, 0 become 0xFFFF8000.
            out[x] = 0xFF000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    // Cairo has to be told that the pixels were written directly before the surface is used as a
    // source.
    cairo_surface_mark_dirty(surface);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // No libjpeg call that could jump is left by now, so objects with destructors can be used
    // again.
    auto bitmap = fromSurface(surface, error);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace

bool ImageDecoder::isImage(const std::vector<std::uint8_t>& bytes) {
    return isPng(bytes) || isJpeg(bytes);
}

display::BitmapDataPtr ImageDecoder::decode(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (isPng(bytes)) return decodePng(bytes, error);
    if (isJpeg(bytes)) return decodeJpeg(bytes, error);
    if (error) *error = "not a PNG or JPEG picture";
    return nullptr;
}

}  // namespace platform::art
