#pragma once

#include <memory>

namespace core {
class AssetsClassPool;
}

namespace bingo {

class CardModel;
class RoomCollection;
class RoomModel;

// What the card-views command asks of whichever card view class the room uses. A card view class
// is a BingoView that also implements this.
class ICardView {
public:
    virtual ~ICardView() = default;

    // Null when the room has no collection.
    virtual void setRoomCollection(const std::shared_ptr<RoomCollection>& collection) = 0;
    virtual void init(const std::shared_ptr<RoomModel>& room, const std::shared_ptr<core::AssetsClassPool>& classPool,
                      const std::shared_ptr<CardModel>& card) = 0;
};

}  // namespace bingo
