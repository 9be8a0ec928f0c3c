/*
 * Reads numbers and art classes from static tables that are filled elsewhere, and fits a view to
 * the screen. The number readers go through getValues, so its bounds check covers them all.
 */
#include "bingo/core/layout/UILayout.h"

#include <algorithm>
#include <cstdint>

#include "bingo/core/layout/UILayoutKeys.h"
#include "core/GameEnvironment.h"

namespace bingo {

UILayout::Row UILayout::getValues(unsigned key) {
    return key < values.size() ? values[key] : nullptr;
}

double UILayout::getNum(unsigned key) {
    Row row = getValues(key);
    return row && !row->empty() ? row->front() : 0;
}

double UILayout::valueAt(unsigned key, std::size_t index, double fallback) {
    Row row = getValues(key);
    return row && index < row->size() ? (*row)[index] : fallback;
}

UILayout::Row UILayout::getValuesRange(unsigned key, int start, int count) {
    Row row = getValues(key);
    if (!row) return nullptr;
    auto size = static_cast<long long>(row->size());
    // A negative start counts as 0 and one past the end gives an empty list. The sum is done in
    // long long so the INT_MAX default cannot overflow: start 3 in a row of 5 gives the last 2
    // numbers.
    long long from = std::clamp<long long>(start, 0, size);
    long long to = std::clamp<long long>(from + std::max(count, 0), from, size);
    return std::make_shared<std::vector<double>>(row->begin() + from, row->begin() + to);
}

std::optional<platform::display::Point> UILayout::getPos(unsigned key) {
    Row row = getValues(key);
    if (!row || row->size() < 2) return std::nullopt;
    return platform::display::Point((*row)[0], (*row)[1]);
}

void UILayout::GameCardPos(double x, double y) {
    GameCardX = x;
    GameCardY = y;
}

platform::mvc::ClassRef UILayout::getAsset(const std::string& assetKey) {
    // find, unlike operator[], adds no empty entry for an unknown key.
    auto it = assets.find(assetKey);
    return it == assets.end() ? platform::mvc::ClassRef() : it->second;
}

void UILayout::fitToScreen(platform::display::DisplayObject& view) {
    const double s = getNum(UILayoutKeys::OVERALL_SCALE);
    const double designW = 1024 * s, designH = 768 * s;
    auto env = core::GameEnvironment::current();
    const double w = env ? env->getNum(core::GameEnvironment::KEY_SCREEN_WIDTH) : designW;
    const double h = env ? env->getNum(core::GameEnvironment::KEY_SCREEN_HEIGHT) : designH;
    // The smaller ratio keeps the whole design visible: at scale 1 on 1280 x 720 it is 0.9375, so
    // the view is 960 wide and sits at x 160, y 0. Without an environment it is 1.
    const double k = std::min(w / designW, h / designH);
    view.setScaleX(k);
    view.setScaleY(k);
    view.setX(static_cast<double>(static_cast<std::int64_t>(w - designW * k) >> 1));
    view.setY(static_cast<double>(static_cast<std::int64_t>(h - designH * k) >> 1));
}

}  // namespace bingo
