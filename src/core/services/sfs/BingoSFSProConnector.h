#pragma once

#include "core/services/sfs/BingoSFSProGameRoom.h"
#include "core/services/sfs/BingoSFSProLobby.h"
#include "core/services/sfs/SFSProConnector.h"

namespace core {

// The connector the app uses: the bingo messages become BingoSFSEvent types, and while the
// offline mode is on the round's requests go to the local emulation and the real server's round
// pushes are dropped.
class BingoSFSProConnector : public SFSProConnector {
public:
    static constexpr const char* KEY_OFFLINE_MODE = "offlineSFSMode";
    static constexpr const char* KEY_IS_ROUND_ACTIVE = "isRoundActive";

    platform::mvc::ClassRef gameRoomClass() const override {
        return platform::mvc::ClassRef::of<BingoSFSProGameRoom>();
    }
    platform::mvc::ClassRef lobbyRoomClass() const override { return platform::mvc::ClassRef::of<BingoSFSProLobby>(); }
    void enterLobby() override;
    void sendExtMsg(const std::string& code, const platform::Value& params) override;

    // Both the built-in switch and the environment flag "offlineSFSMode" are on.
    bool isOfflineMode() const;

protected:
    void addRemoveSFSListeners(bool add) override;
    void onExtensionResponse(const platform::Value& data) override;
    // In offline mode the local round owns the current game id.
    bool acceptsServerRoundIds() const override { return !isOfflineMode(); }

private:
    void storeRoundIds(const platform::Value& payload);
    void raise(const char* type, const platform::Value& payload);

    bool _offlineModeEnabled = true;
    platform::events::ListenerId _offlineListener = 0;
};

}  // namespace core
