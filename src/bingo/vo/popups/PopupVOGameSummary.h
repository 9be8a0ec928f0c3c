#pragma once

#include <numeric>
#include <string>
#include <vector>

#include "bingo/vo/popups/VOField.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The game-summary popup after a game, filled from the game server's summary object.
class PopupVOGameSummary : public core::PopupDataVO {
public:
    explicit PopupVOGameSummary(platform::Value rawData = platform::Value(nullptr)) : _rawData(std::move(rawData)) {}

    const platform::Value& rawData() const { return _rawData; }
    BINGO_VO_FIELD(int, chips, setChips, 0)
    BINGO_VO_FIELD(int, chest, setChest, 0)
    // Chests the round found that no key opens: shown shut, so that the keys offer after the
    // summary is about chests the player saw.
    BINGO_VO_FIELD(int, shutChests, setShutChests, 0)
    BINGO_VO_FIELD(int, coins, setCoins, 0)
    BINGO_VO_FIELD(int, xp, setXp, 0)
    BINGO_VO_FIELD(std::string, info, setInfo, "Info MSG goes here")
    BINGO_VO_FIELD(bool, doubleCoins, setDoubleCoins, false)
    BINGO_VO_FIELD(bool, debug, setDebug, false)
    BINGO_VO_FIELD(bool, showShare, setShowShare, false)

    void pushCollection(core::nsVOSetter, std::string itemId, int count) {
        _collections.push_back(std::move(itemId));
        _collectionsCounts.push_back(count);
    }
    const std::vector<std::string>& collections() const { return _collections; }
    const std::vector<int>& collectionsCounts() const { return _collectionsCounts; }
    int totalCollectionItems() const {
        return std::accumulate(_collectionsCounts.begin(), _collectionsCounts.end(), 0);
    }

private:
    platform::Value _rawData;
    std::vector<std::string> _collections;
    std::vector<int> _collectionsCounts;
};

}  // namespace bingo
