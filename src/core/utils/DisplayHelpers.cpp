/*
 * Reads geometry from text, finds bitmaps in display trees, and copies display objects either as
 * pixels or as new objects. The pixel copies draw the object into bitmap data whose size is kept
 * within the platform's limit. cloneDisplayObject instead makes an empty object of the same exact
 * class, then carries settings over in a fixed order: filters and caching, the class's own
 * properties, and the transform after those.
 */
#include "core/utils/DisplayHelpers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/utils/Log.h"
#include "core/utils/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BitmapFilter.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace core::DisplayHelpers {

using platform::Value;

namespace {

// The numbers of a comma-separated text, or nothing when one of them is not a number.
std::optional<std::vector<double>> numbers(const std::string& text, std::size_t count) {
    // Returns exactly count numbers or nothing. With count 2, "5" ends the loop after one number
    // and fails the size check below, and "5," fails on its blank second part.
    std::vector<double> out;
    std::size_t start = 0;
    while (out.size() < count) {
        std::size_t end = text.find(',', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        double n = Value::stringToNumber(part);
        // Blank parts are refused by a test of their own, so the result does not depend on what
        // number the conversion makes of them.
        if (std::isnan(n) || part.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
        out.push_back(n);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (out.size() != count) return std::nullopt;
    return out;
}

}  // namespace

platform::display::Rectangle parseRectangle(const std::string& text) {
    auto n = numbers(text, 4);
    // One bad part drops the whole rectangle; the numbers that could be read are not kept.
    if (!n) {
        Log::logError("Utilities.parseRectangle", Value("not a rectangle: \"" + text + "\""));
        return {};
    }
    return {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

platform::display::Point parsePoint(const std::string& text) {
    auto n = numbers(text, 2);
    if (!n) {
        Log::logError("Utilities.parsePoint", Value("not a point: \"" + text + "\""));
        return {};
    }
    return {(*n)[0], (*n)[1]};
}

std::shared_ptr<platform::display::Bitmap>
findBitmap(const std::shared_ptr<platform::display::DisplayObjectContainer>& container, int maxDepth,
           int currentDepth) {
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        // Each child is tested and then searched before its next sibling, so a bitmap nested in
        // the first child wins over one that is a direct second child.
        if (auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(child)) return bitmap;
        auto inner = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(child);
        // The limit counts levels of children: with a maxDepth of 3 and a start at 0, levels 0, 1
        // and 2 are searched. The direct children of the first container are looked at even when
        // maxDepth is 0.
        if (inner && currentDepth + 1 < maxDepth) {
            if (auto found = findBitmap(inner, maxDepth, currentDepth + 1)) return found;
        }
    }
    return nullptr;
}

std::shared_ptr<platform::display::Bitmap> duplicateImage(const platform::display::DisplayObject& object) {
    // Rounding up keeps a partly covered last pixel: a width of 10.2 gives 11 columns.
    int width = static_cast<int>(std::ceil(object.width()));
    int height = static_cast<int>(std::ceil(object.height()));
    // The size is checked before any pixels are allocated. A refused object gives a bitmap without
    // data instead of null, so callers can use the result without a null check.
    if (width < 1 || height < 1 || width > platform::display::BitmapData::MAX_SIZE ||
        height > platform::display::BitmapData::MAX_SIZE) {
        Log::logError("Utilities.duplicateImage",
                      Value("cannot copy an object of " + std::to_string(width) + " x " + std::to_string(height)));
        return std::make_shared<platform::display::Bitmap>();
    }
    auto data = std::make_shared<platform::display::BitmapData>(width, height, true, 0);
    data->draw(object, {}, std::nullopt, std::nullopt, true);
    return std::make_shared<platform::display::Bitmap>(data, true);
}

std::shared_ptr<platform::display::BitmapData> copyImagePart(const platform::display::DisplayObject& object,
                                                             const platform::display::Rectangle* rect,
                                                             std::shared_ptr<platform::display::BitmapData> target,
                                                             bool transparent, std::uint32_t fillColor) {
    // Without a rectangle the bounds are taken in the object's own coordinate space, the space its
    // drawing is in.
    platform::display::Rectangle part = rect ? *rect : object.getBounds(&object);
    if (!target) {
        // The new bitmap is at least 1 and at most MAX_SIZE pixels on each side, so an empty
        // rectangle still gives a valid size and a larger one is cut off at the limit. A given
        // target keeps its size, and transparent and fillColor then have no effect.
        int width = std::max(1, static_cast<int>(std::ceil(part.width)));
        int height = std::max(1, static_cast<int>(std::ceil(part.height)));
        target = std::make_shared<platform::display::BitmapData>(
            std::min(width, platform::display::BitmapData::MAX_SIZE),
            std::min(height, platform::display::BitmapData::MAX_SIZE), transparent, fillColor);
    }
    // Moves the rectangle's top left corner to 0,0: with part.x at 20, a point at x 25 lands in
    // column 5. The clip in the draw call keeps what lies outside the rectangle out of a larger
    // target.
    platform::display::Matrix shift{1, 0, 0, 1, -part.x, -part.y};
    target->draw(object, shift, std::nullopt, platform::display::Rectangle{0, 0, part.width, part.height}, true);
    return target;
}

namespace {

using platform::display::DisplayObject;
using platform::display::DisplayObjectPtr;

// Pairs a class with a function that makes an empty object of it, so a class added to the table
// needs a default constructor.
template <typename T>
std::pair<std::type_index, std::function<DisplayObjectPtr()>> maker() {
    return {std::type_index(typeid(T)), [] { return std::make_shared<T>(); }};
}

// The display classes a clone can be made of, by exact class.
DisplayObjectPtr makeSameClass(const DisplayObject& source) {
    // Built on the first call and shared by later ones. A class added here also needs its settings
    // handled in copyOwnProperties, or its clones carry only the common ones.
    static const std::unordered_map<std::type_index, std::function<DisplayObjectPtr()>> makers = {
        maker<platform::display::Sprite>(),    maker<platform::display::MovieClip>(),
        maker<platform::display::Shape>(),     maker<platform::display::Bitmap>(),
        maker<platform::display::TextField>(), maker<platform::display::SimpleButton>(),
    };
    // typeid gives the object's real class, not DisplayObject. A subclass that is not in the table
    // finds nothing, which is better than a clone of its base class that has silently lost the
    // rest.
    const auto it = makers.find(std::type_index(typeid(source)));
    return it == makers.end() ? nullptr : it->second();
}

// The clone must come from makeSameClass for this same source: the source's class is tested with
// dynamic_cast, but the clone is then cast unchecked, and a clone of another class would be
// undefined behaviour.
void copyOwnProperties(const DisplayObject& source, DisplayObject& clone) {
    using namespace platform::display;
    // Stands apart from the chain below, so a source that is a container and also one of those
    // classes takes both sets of settings.
    if (auto* from = dynamic_cast<const DisplayObjectContainer*>(&source)) {
        static_cast<DisplayObjectContainer&>(clone).setMouseChildren(from->mouseChildren());
    }
    if (auto* from = dynamic_cast<const Sprite*>(&source)) {
        auto& to = static_cast<Sprite&>(clone);
        to.setButtonMode(from->buttonMode());
        to.setUseHandCursor(from->useHandCursor());
        to.setHitArea(from->hitArea());
    } else if (auto* from = dynamic_cast<const Bitmap*>(&source)) {
        auto& to = static_cast<Bitmap&>(clone);
        to.setBitmapData(from->bitmapData());
        to.setSmoothing(from->smoothing());
    } else if (auto* from = dynamic_cast<const TextField*>(&source)) {
        auto& to = static_cast<TextField&>(clone);
        to.setWordWrap(from->wordWrap());
        to.setMultiline(from->multiline());
        to.setSelectable(from->selectable());
        to.setEmbedFonts(from->embedFonts());
        to.setBorder(from->border());
        to.setBorderColor(from->borderColor());
        to.setBackground(from->background());
        to.setBackgroundColor(from->backgroundColor());
        to.setMaxChars(from->maxChars());
        to.setDefaultTextFormat(from->defaultTextFormat());
        // The box first, then the text and its format, and the sizing mode last, as the source
        // came to have them.
        to.setWidth(from->width() / std::abs(from->scaleX() == 0 ? 1 : from->scaleX()));
        // Width and height are both taken back to their unscaled size, since the matrix set later
        // scales them again: a height of 40 at scaleY 2 gives a box of 20. A scale of 0 counts as
        // 1 to avoid dividing by zero, and abs keeps the size of a mirrored field positive.
        to.setHeight(from->height() / std::abs(from->scaleY() == 0 ? 1 : from->scaleY()));
        to.setText(from->text());
        to.setTextFormat(from->getTextFormat());
        to.setAutoSize(from->autoSize());
    } else if (auto* from = dynamic_cast<const SimpleButton*>(&source)) {
        auto& to = static_cast<SimpleButton&>(clone);
        to.setUpState(from->upState());
        to.setOverState(from->overState());
        to.setDownState(from->downState());
        to.setHitTestState(from->hitTestState());
        to.setEnabled(from->enabled());
        to.setUseHandCursor(from->useHandCursor());
    }
}

}  // namespace

std::shared_ptr<platform::display::DisplayObject> cloneDisplayObject(const platform::display::DisplayObject& source,
                                                                     bool addToParent) {
    auto clone = makeSameClass(source);
    if (!clone) {
        Log::logError("Utilities.cloneDisplayObject",
                      Value("no copy can be made of a " + Runtime::typeName(typeid(source))));
        return nullptr;
    }
    // Filters are cloned one by one, so that changing a filter of the copy leaves the source's
    // filter alone; null entries are dropped.
    std::vector<platform::display::BitmapFilterPtr> filters;
    for (const auto& filter : source.filters())
        if (filter) filters.push_back(filter->clone());
    clone->setFilters(std::move(filters));
    clone->setCacheAsBitmap(source.cacheAsBitmap());
    copyOwnProperties(source, *clone);
    // The transform goes last: a text field's box size must not be read as a scale.
    clone->setMatrix(source.matrix());
    clone->setColorTransform(source.colorTransform());
    clone->setName(source.name());
    clone->setAlpha(source.alpha());
    clone->setVisible(source.visible());
    clone->setMouseEnabled(source.mouseEnabled());
    // The clone joins the parent only after its settings are complete. If the source has no
    // parent, the clone is returned unattached and nothing is logged.
    if (addToParent && source.parent()) source.parent()->addChild(clone);
    return clone;
}

}  // namespace core::DisplayHelpers
