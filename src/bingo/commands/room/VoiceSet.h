#pragma once

#include <optional>
#include <string>

namespace bingo {

class BingoSettingsXML;

// A room's voice files: the folder of the voice set the settings room names, and its version.
class VoiceSet {
public:
    // None when the room or its voice set is not in the settings.
    static std::optional<VoiceSet> ofRoom(const BingoSettingsXML& settings, const std::string& settingsRoomId);

    // The file of a sound name.
    std::string fileOf(const std::string& name) const;

    std::string address;
    int version = 1;
};

}  // namespace bingo
