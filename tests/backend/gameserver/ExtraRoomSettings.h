#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bingo/support/RoomFixture.h"
#include "bingo/support/RoomSettingsCheck.h"

namespace bingo::testing {

// Adds rooms and their assets to the settings the room tests' client and game server read, for
// the life of the object, so that a round test can play a room the shared settings leave out. The
// rooms name their files as the shipped settings do.
class ExtraRoomSettings {
public:
    ExtraRoomSettings(const std::string& rooms, const std::string& assets) : _saved(kRoomSettingsXml) {
        _xml = _saved;
        _xml.insert(_xml.find("  </rooms>"), rooms);
        _xml.insert(_xml.find("  </assets>"), assets);
        kRoomSettingsXml = _xml.c_str();
        EXPECT_EQ(RoomSettingsCheck::differences(RoomSettingsCheck::withPaths(_xml, "")), std::vector<std::string>{});
    }
    ~ExtraRoomSettings() { kRoomSettingsXml = _saved; }
    ExtraRoomSettings(const ExtraRoomSettings&) = delete;
    ExtraRoomSettings& operator=(const ExtraRoomSettings&) = delete;

private:
    const char* _saved;
    std::string _xml;
};

}  // namespace bingo::testing
