#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "backend/gameserver/RoomJudge.h"

namespace backend {

// The judge of each themed room, by the room's package ("rm_07") and by the config asset a
// settings room names ("cfg_rm_07"). Judges register themselves from their own files when the
// program starts (the back-end library is linked whole-archive), so a new room's server side is
// one new file. Filled before main, read only afterwards: safe from every game thread.
class RoomJudges {
public:
    // Registers T as the judge of the room. A judge serving several rooms takes the room in its
    // constructor. A room or config registered twice keeps the first.
    template <typename T>
    static bool add(const std::string& room, const std::string& configAssetId) {
        if constexpr (std::is_constructible_v<T, std::string>)
            return addJudge(room, configAssetId, std::make_unique<T>(room));
        else
            return addJudge(room, configAssetId, std::make_unique<T>());
    }

    // The room package a settings room's "config" names; empty for a room this server deals
    // nothing special for.
    static std::string roomOf(const std::string& configAssetId);
    // The room's judge, or null when it has none.
    static const RoomJudge* find(const std::string& room);
    // The room's judge; the plain one for a room without its own.
    static const RoomJudge& of(const std::string& room);

private:
    struct Table {
        std::map<std::string, std::unique_ptr<RoomJudge>> byRoom;
        std::map<std::string, std::string> roomByConfig;
    };
    static Table& table();
    static bool addJudge(const std::string& room, const std::string& configAssetId, std::unique_ptr<RoomJudge> judge);
};

}  // namespace backend

// Registers a room's judge from the judge's own .cpp.
#define BACKEND_ROOM_JUDGE_JOIN2(a, b) a##b
#define BACKEND_ROOM_JUDGE_JOIN(a, b) BACKEND_ROOM_JUDGE_JOIN2(a, b)
#define BACKEND_REGISTER_ROOM_JUDGE(Type, room, configAssetId)                                                         \
    namespace {                                                                                                        \
    [[maybe_unused]] const bool BACKEND_ROOM_JUDGE_JOIN(kRoomJudgeRegistered_, __COUNTER__) =                          \
        ::backend::RoomJudges::add<Type>(room, configAssetId);                                                         \
    }
