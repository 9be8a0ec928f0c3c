#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "bingo/vo/purcahse/PopupVOStorePack.h"
#include "core/ns/nsVOSetter.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The store's contents: for each tab a grid of 2 rows of 3 packs, built from the first six
// records of that tab's list in the player's store data.
class PopupVOStore : public core::PopupDataVO {
public:
    static constexpr int TAB_CHIPS = 0;
    static constexpr int TAB_COINS = 1;
    static constexpr int TAB_BOOSTERS = 2;
    static constexpr int TAB_KEYS = 3;
    static constexpr int ROWS = 2;
    static constexpr int COLUMNS = 3;

    using Row = std::array<std::shared_ptr<PopupVOStorePack>, COLUMNS>;
    using Grid = std::array<Row, ROWS>;
    // One entry per tab; a tab whose list is absent keeps no grid.
    using Packs = std::array<std::optional<Grid>, 4>;

    // A list with fewer than six records leaves the remaining slots of its grid empty (null).
    explicit PopupVOStore(const platform::Value& storeData);

    int defaultTab() const { return _defaultTab; }
    const Packs& packs() const { return _packs; }
    void setDefaultTab(core::nsVOSetter, int tab) { _defaultTab = tab; }
    void setPacks(core::nsVOSetter, Packs packs) { _packs = std::move(packs); }

private:
    int _defaultTab = 0;
    Packs _packs;
};

}  // namespace bingo
