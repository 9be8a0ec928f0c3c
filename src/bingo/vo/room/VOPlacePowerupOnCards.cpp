#include "bingo/vo/room/VOPlacePowerupOnCards.h"

namespace bingo {

void VOPlacePowerupOnCards::init(core::nsVOSetter, const platform::Value& ackData) {
    for (const auto& key : ackData.keys()) {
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
