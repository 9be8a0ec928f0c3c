#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSAppHost.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBusBinding.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSTutorialHints.h"
#include "platform/mvc/Injector.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"

namespace bingo {

// The local game server bound to the game: the room being played comes from the injected
// RoomModel, the player from BingoPlayer. It owns the one manager and joins it to the bus.
class OfflineSFSGameHost : public OfflineSFSAppHost {
public:
    // The offline modes document in the settings assets.
    static constexpr const char* ASSET_OFFLINE_MODES = OfflineModes::ASSET_OFFLINE_MODES;

    // Builds the host and its manager from the injector's timer, store and connector, maps the
    // manager as the one shared instance and asks for the modes document behind the loading
    // overlay. Returns the mapped manager, which keeps its host alive.
    static std::shared_ptr<OfflineBingoSFSManager> mapService(const std::shared_ptr<platform::mvc::Injector>& injector,
                                                              std::shared_ptr<platform::events::EventDispatcher> bus,
                                                              OfflineSFSRandom random = OfflineSFSRandom::fromSystem());

    OfflineSFSGameHost(const std::shared_ptr<platform::mvc::Injector>& injector,
                       std::shared_ptr<platform::events::EventDispatcher> bus, OfflineSFSRandom random);

    // Empty, and no patterns, while no room model is mapped.
    std::string roomXmlId() const override;
    std::vector<OfflineSFSPattern> roomPatterns() const override;
    platform::Value roomConfig() const override;
    platform::Value currentRoomData() const override;
    OfflineSFSPlayerInfo player() const override;
    bool tutorialSpecialRoomMode() const override;
    std::string botPictureFolder() const override;
    void showFlyingText(const std::string& text) override;
    void runTutorialHints(const OfflineSFSBingoGame& game) override;
    void stopTutorialHints() override;

    OfflineBingoSFSManager& manager() { return _manager; }

private:
    static void loadModes(const std::shared_ptr<OfflineSFSGameHost>& host);

    std::weak_ptr<platform::mvc::Injector> _injector;
    OfflineBingoSFSManager _manager;
    OfflineSFSBusBinding _binding;
    OfflineSFSTutorialHints _hints;
};

}  // namespace bingo
