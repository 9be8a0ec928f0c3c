#include "bingo/core/layout/UILayout.h"

#include <algorithm>

namespace bingo {

UILayout::Row UILayout::getValues(unsigned key) {
    return key < values.size() ? values[key] : nullptr;
}

double UILayout::getNum(unsigned key) {
    Row row = getValues(key);
    return row && !row->empty() ? row->front() : 0;
}

UILayout::Row UILayout::getValuesRange(unsigned key, int start, int count) {
    Row row = getValues(key);
    if (!row) return nullptr;
    auto size = static_cast<long long>(row->size());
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
    auto it = assets.find(assetKey);
    return it == assets.end() ? platform::mvc::ClassRef() : it->second;
}

}  // namespace bingo
