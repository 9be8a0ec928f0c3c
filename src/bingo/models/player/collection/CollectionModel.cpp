/*
 * Builds the room collections from the server's room list and finds them again by room id. A room
 * takes part when the settings hold a record for it, and the order of the list is kept. Building
 * again drops the previous collections, so pointers taken earlier no longer belong to the model.
 */
#include "bingo/models/player/collection/CollectionModel.h"

#include <algorithm>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/mvc/Injector.h"

namespace bingo {

void CollectionModel::init(core::nsModelSetter key) {
    std::vector<std::string> roomIds;
    if (const auto connector = getInjectedInstance<core::SmartFoxConnector>())
        for (const auto& room : connector->getAllRooms())
            roomIds.push_back(room->id());
    initFrom(key, roomIds);
}

void CollectionModel::initFrom(core::nsModelSetter key, const std::vector<std::string>& roomIds) {
    roomCollections_.clear();
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const auto in = injector();
    std::vector<std::string> seen;
    for (const auto& id : roomIds) {
        // Ids "a", "b", "a" give two collections, which keeps the lookup by room id unambiguous.
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        if (!settings || !settings->getRoomById(id).isContainer()) continue;
        seen.push_back(id);
        // The injector is asked first so that its mappings apply; a plain collection stands in
        // when it gives none.
        auto collection = in ? in->getInstance<RoomCollection>() : nullptr;
        if (!collection) collection = std::make_shared<RoomCollection>();
        collection->init(key, id);
        roomCollections_.push_back(std::move(collection));
    }
}

std::shared_ptr<RoomCollection> CollectionModel::getRoomCollection(const std::string& roomId) const {
    for (const auto& c : roomCollections_)
        if (c->roomId() == roomId) return c;
    return nullptr;
}

}  // namespace bingo
