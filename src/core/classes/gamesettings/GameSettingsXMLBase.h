#pragma once

#include <string>
#include <vector>

#include "core/interfaces/ICleanable.h"
#include "core/ns/nsModelSetter.h"
#include "rules/classes/gamesettings/SettingsXML.h"

namespace core {

// The game settings document's lookups: rooms by id and by game-server id, unlock levels,
// assets and their versions, sounds, levels, items, social shares and the resource base.
class GameSettingsXMLBase : public SettingsXML, public ICleanable {
public:
    void cleanUp() override { SettingsXML::cleanUp(); }
    // The first call keeps the base, parses the document and builds the asset version table;
    // later calls do nothing.
    virtual void initialize(const platform::xml::XmlDocument& document, const std::string& baseUrl);
    bool initialized() const { return initialized_; }

    platform::Value getRooms() const;
    platform::Value getRoomById(const std::string& roomId) const;
    platform::Value getRoomBySFSId(const std::string& sfsId) const;
    std::vector<std::string> getUnlockingRooms(int level) const;
    std::vector<std::string> getNextUnlockingRooms(int level) const;
    platform::Value getLastUnlockedRoom(int level) const;  // the room id, or null
    platform::Value getAssetById(const std::string& assetId) const;
    platform::Value getSound(const std::string& soundId) const;
    int getAssetVersionByUrl(const std::string& resUrl) const;
    platform::Value getLevel(unsigned level) const;
    platform::Value getLevels() const;
    platform::Value getItemById(const std::string& itemId) const;
    platform::Value getItems() const;
    platform::Value getItemByType(const std::string& typeId) const;
    platform::Value getViralById(const std::string& viralId) const;
    platform::Value getMasterInfo(const std::string& key) const;  // text, or null
    double getAppDataNumber(const std::string& key) const;
    const std::string& getBaseUrl() const { return baseUrl_; }
    std::string getAbsUrl(const std::string& path) const { return baseUrl_ + path; }

    void setLobbies(nsModelSetter, platform::Value lobbyRoomIds);

    static int unlockLevel(const platform::Value& room);

private:
    void buildVersionTable();
    // The rooms whose game-server id is in the lobby list, in room order.
    std::vector<std::pair<std::string, platform::Value>> availableRooms() const;

    bool initialized_ = false;
    std::string baseUrl_;
};

}  // namespace core
