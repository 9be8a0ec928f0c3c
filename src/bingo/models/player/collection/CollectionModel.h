#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/models/BingoModel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// The player's collection of each room of the game server's room list.
class CollectionModel : public BingoModel {
public:
    // Builds one collection per distinct settings room id of the game server's room list.
    void init(core::nsModelSetter);
    // The same from a list of settings room ids, in list order; repeats are skipped.
    void initFrom(core::nsModelSetter, const std::vector<std::string>& roomIds);

    std::shared_ptr<RoomCollection> getRoomCollection(const std::string& roomId) const;
    const std::vector<std::shared_ptr<RoomCollection>>& roomCollections() const { return roomCollections_; }

private:
    std::vector<std::shared_ptr<RoomCollection>> roomCollections_;
};

}  // namespace bingo
