#pragma once

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "platform/mvc/ClassRef.h"

namespace bingo {

// The layout table: one short list of numbers per layout key, filled once at start-up (for art
// scale 1 or 2) and read by every screen; beside it, the compiled-in art classes by asset key.
class UILayout {
public:
    using Row = std::shared_ptr<std::vector<double>>;

    // The table's own row (not a copy); null for a key beyond the table or without a row.
    static Row getValues(unsigned key);
    // The first number of the row; 0 for a key beyond the table or without a row.
    static double getNum(unsigned key);
    // The number at index of the row; fallback for a key without a row or a row too short.
    static double valueAt(unsigned key, std::size_t index, double fallback = 0);
    // A new list of at most count numbers from index start; null for a key beyond the table or
    // without a row.
    static Row getValuesRange(unsigned key, int start, int count = INT_MAX);
    // The first two numbers; nothing when the row is missing or shorter.
    static std::optional<platform::display::Point> getPos(unsigned key);
    // The single-card position that the next filling writes.
    static void GameCardPos(double x, double y);
    // Null when nothing is registered under the key.
    static platform::mvc::ClassRef getAsset(const std::string& assetKey);
    // Scales the 1024 x 768 design (times the overall scale) into the screen, whole, and centres it.
    static void fitToScreen(platform::display::DisplayObject& view);

protected:
    static inline std::vector<Row> values;
    static inline std::map<std::string, platform::mvc::ClassRef> assets;
    static inline double GameCardX = 84;
    static inline double GameCardY = 140;
};

}  // namespace bingo
