/*
 * Draws the strip's visible parts into a bitmap, adds that bitmap to the strip as a child and
 * hides the parts. Since the bitmap inherits the strip's matrix, place() must solve for a local
 * matrix that cancels the scale and lands on whole pixels. Whenever that fails, drop() restores
 * the parts for good.
 */
#include "bingo/roomextensions/special/rm_05/SplRoom05StripPicture.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/display/BitmapData.h"

namespace bingo {

using namespace platform::display;

namespace {

// The offset that puts `base + offset * scale` exactly on `target`, as the renderer sums it.
std::optional<double> exactOffset(double target, double base, double scale) {
    // Division can miss by a rounding error, so up to 8 neighbouring doubles are tried towards the
    // target. The scale must be positive for the steps to go the right way.
    double offset = (target - base) / scale;
    for (int i = 0; i < 8; ++i) {
        const double at = offset * scale + base;
        if (at == target) return offset;
        offset = std::nextafter(offset, at < target ? std::numeric_limits<double>::infinity()
                                                    : -std::numeric_limits<double>::infinity());
    }
    return std::nullopt;
}

}  // namespace

SplRoom05StripPicture::SplRoom05StripPicture(std::shared_ptr<DisplayObjectContainer> strip) : _strip(std::move(strip)) {
    if (!_strip) return;
    const Matrix m = _strip->concatenatedMatrix();
    // The form !(m.a > 0) also turns away a NaN scale, besides zero and mirrored ones.
    if (m.b != 0 || m.c != 0 || !(m.a > 0) || m.a != m.d) return;
    const Rectangle bounds = _strip->getBounds(_strip.get());
    if (bounds.isEmpty()) return;
    for (std::size_t i = 0; i < _strip->numChildren(); ++i) {
        const auto part = _strip->getChildAt(i);
        if (!part->visible()) continue;
        // Only a plain drawing is taken: a part's own alpha, colour, filters or mask are not.
        if (part->alpha() != 1 || !part->colorTransform().isIdentity() || !part->filters().empty() || part->mask())
            return;
        // Only parts visible now are listed, so drop() never reveals one that was already hidden.
        _parts.push_back(part);
    }
    _scale = m.a;
    _startX = m.tx;
    _startY = m.ty;
    // One spare pixel is kept before the drawing and the rest after it: with tx 10.4, x 0 and a
    // scaled width of 37.2, the corner is 9 and the width 38 + 3 = 41.
    _cornerX = std::floor(m.tx + bounds.x * _scale) - 1;
    _cornerY = std::floor(m.ty + bounds.y * _scale) - 1;
    const auto data = std::make_shared<BitmapData>(static_cast<int>(std::ceil(bounds.width * _scale)) + 3,
                                                   static_cast<int>(std::ceil(bounds.height * _scale)) + 3, true, 0);
    if (data->isDisposed() || data->width() == 0) return;
    const Matrix toPixels{_scale, 0, 0, _scale, m.tx - _cornerX, m.ty - _cornerY};
    for (const auto& part : _parts)
        data->draw(*part, part->matrix().concat(toPixels));
    _bitmap = std::make_shared<Bitmap>(data);
    _strip->addChild(_bitmap);
    for (const auto& part : _parts)
        part->setVisible(false);
    place();
}

SplRoom05StripPicture::~SplRoom05StripPicture() {
    drop();
}

void SplRoom05StripPicture::place() {
    if (!_bitmap) return;
    const Matrix m = _strip->concatenatedMatrix();
    std::optional<double> unit, x, y;
    if (m.a == _scale && m.d == _scale && m.b == 0 && m.c == 0) {
        unit = exactOffset(1, 0, _scale);
        // The shift since the drawing was made is rounded to whole pixels: from tx 100.4 to 103.4
        // the corner moves by 3.
        x = exactOffset(_cornerX + std::round(m.tx - _startX), m.tx, _scale);
        y = exactOffset(_cornerY + std::round(m.ty - _startY), m.ty, _scale);
    }
    if (!unit || !x || !y) {
        drop();
        return;
    }
    _bitmap->setMatrix({*unit, 0, 0, *unit, *x, *y});
}

void SplRoom05StripPicture::drop() {
    if (!_bitmap) return;
    _strip->removeChild(_bitmap);
    _bitmap.reset();
    for (const auto& part : _parts)
        part->setVisible(true);
    _parts.clear();
}

}  // namespace bingo
