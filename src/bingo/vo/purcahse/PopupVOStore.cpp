/*
 * Sorts the raw store lists into fixed grids, one tab at a time, when the popup data is built.
 */
#include "bingo/vo/purcahse/PopupVOStore.h"

namespace bingo {

namespace {
// The store data's list keys, in tab order.
constexpr const char* kTabKeys[] = {"Chips", "Coins", "Boosters", "Keys"};
}  // namespace

PopupVOStore::PopupVOStore(const platform::Value& storeData) : core::PopupDataVO(storeData) {
    // The tab number indexes both arrays, so kTabKeys must follow the TAB_ constants and have an
    // entry for each slot of _packs.
    for (std::size_t tab = 0; tab < _packs.size(); ++tab) {
        platform::Value list = storeData.get(kTabKeys[tab]);
        if (!list.isArray()) continue;
        Grid grid;
        for (int r = 0; r < ROWS; ++r) {
            for (int c = 0; c < COLUMNS; ++c) {
                // Records fill the grid row by row: row 1, column 1 takes record 1 * 3 + 1 = 4.
                const std::size_t index = static_cast<std::size_t>(r * COLUMNS + c);
                if (index < list.length()) grid[r][c] = std::make_shared<PopupVOStorePack>(list.at(index));
            }
        }
        _packs[tab] = std::move(grid);
    }
}

}  // namespace bingo
