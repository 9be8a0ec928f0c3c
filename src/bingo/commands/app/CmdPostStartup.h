#pragma once

#include <memory>
#include <string>

#include "bingo/platform/commands/PlatformPostStartupCommand.h"
#include "core/mvc/BusListeners.h"
#include "core/ns/nsModelSetter.h"
#include "platform/net/HttpClient.h"

namespace core {
class AppParams;
}

namespace bingo {

// Carries a fresh context to a logged-in player with a game-server connection: boot-up
// parameters (three tries), remote calls and popups, the post-start-up maps, the update prompt,
// settings and locale, login, the player, the game server and the local game server; the room
// list ends it and hands over to the class cache and the first screen. Each waiting step that
// does not depend on the player has a time limit, so start-up never hangs on the splash.
class CmdPostStartup : public PlatformPostStartupCommand, protected core::nsModelSetter::Open {
public:
    static constexpr int APP_PARAMS_TRIES = 3;
    // One boot-up request that has not answered by then counts as failed.
    static constexpr long APP_PARAMS_TIMEOUT_MS = 10000;
    // Game time a settings load, player fetch or game-server connection may take.
    static constexpr double STEP_TIME_LIMIT_MS = 60000;
    // Game time the boot-up parameters may take over all their tries, however slowly they
    // trickle in; within the tries' own limits, so a boot-up that never completes ends in the
    // reload popup rather than in reload after reload.
    static constexpr double APP_PARAMS_TIME_LIMIT_MS = 25000;

    ~CmdPostStartup() override;

    void execute() override;
    void release() override;

private:
    enum class Step { None, AppParams, Settings, Player, RoomList };

    void openLocalStore();
    void loadAppParams();
    void appParamsFailed(const std::string& error);
    void appParamsListener(const std::string& text);
    void mapMediators();
    void addReportButton();
    void loadGameSettings();
    void gameSettingsLoadCompleteListener();
    void makeLoginCommand();
    void loginCompleteListener();
    void userGetCompleteListener();
    void initSFS();
    void sfsRoomsListListener();
    std::string deviceCountry() const;
    void progress(int percent, const std::string& message);
    void loadingProgress(const std::string& stage);

    void waitFor(Step step);
    void timerListener(core::GameEvent& tick) override;
    void stepTimedOut(Step step);

    int _appParamsRetryCount = 0;
    platform::net::HttpClient::RequestId _appParamsLoader = 0;
    std::shared_ptr<core::AppParams> _appParams;
    core::BusListeners _listeners;
    platform::events::ListenerId _settingsListener = 0, _loginListener = 0, _userGetListener = 0, _roomListListener = 0;
    Step _waiting = Step::None;
    double _waitStartedAt = -1;
    bool _released = false;
};

}  // namespace bingo
