#include "bingo/vo/room/VOPlacePowerupOnCards.h"

#include <algorithm>
#include <cctype>

namespace bingo {

namespace {

// A card's key is its index as text; a flat reply also carries its message code beside the cards.
bool isCardKey(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

void VOPlacePowerupOnCards::init(core::nsVOSetter, const platform::Value& ackData) {
    for (const auto& key : ackData.keys()) {
        if (!isCardKey(key)) continue;
        const auto placements = ackData.get(key);
        std::vector<int> positions;
        for (const auto& placement : placements.elements())
            positions.push_back(placement.get("pos").toInt());
        cardIds_.push_back(platform::Value(key).toInt());
        cellIds_.push_back(std::move(positions));
        cardsData_.set(key, placements);
    }
}

}  // namespace bingo
