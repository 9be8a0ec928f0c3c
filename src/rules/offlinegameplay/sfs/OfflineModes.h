#pragma once

#include <optional>
#include <string>

#include "rules/offlinegameplay/sfs/OfflineSFSPlayerInfo.h"

namespace bingo {

// Which offline mode a local round plays by: the device and the back end, which bounds what a
// local round may report, pick it alike.
class OfflineModes {
public:
    // Players up to this level play their rounds locally.
    static constexpr int OFFLINE_MODE_LEVEL = 4;
    // The ms between two calls of a local round.
    static constexpr int NUMBER_CALLING_DELAY = 4500;
    // The settings asset that holds the modes document.
    static constexpr const char* ASSET_OFFLINE_MODES = "200";

    // The key of the room's mode for that player in the document's "list"; nullopt when the room
    // plays the default mode.
    static std::optional<std::string> modeKey(const std::string& roomXmlId, const OfflineSFSPlayerInfo& player);
};

}  // namespace bingo
