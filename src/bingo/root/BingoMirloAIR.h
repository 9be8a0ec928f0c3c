#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/root/BingoMirlo.h"
#include "core/ns/nsVOSetter.h"

namespace platform::display {
class Sprite;
}
namespace platform::host {
class Host;
}

namespace bingo {

class PreloaderHandler;

// The device root: starts the app once it is on the stage (host notices, stage settings, root
// parameters, the game root's start), puts the splash with its loading bar over the game, maps
// the splash and the device record, shows the consent popup, relays billing results, and on a
// reload tears everything down and starts again.
class BingoMirloAIR : public BingoMirlo, protected core::nsVOSetter::Open {
public:
    // The host's back key and, off a device, the key code 8.
    static constexpr int KEY_BACK = 0x4000010E;
    static constexpr int KEY_BACKSPACE = 8;

    BingoMirloAIR();

    // A key went down; a back press sends one back notice however long it is held.
    void handleKeyPress(int keyCode, bool onTextField = false);
    void handleKeyUp();
    void onAppActivate();
    void onAppDeactivate();
    void onAppInvoke(const std::string& reason, const std::vector<std::string>& arguments);

    int preloaderProgress() const { return _preloaderProgress; }

    // The build's endpoints; the host sets them before the start. Empty ones are left to the
    // boot-up answer.
    struct Endpoints {
        std::string bootupUrl, loginUrl, fullLogUrl, registerLogUrl;
    };
    static inline Endpoints endpoints;

protected:
    void initAirApp();
    void addRemoveNativeAppEvents(bool add);
    void updateEnvironment() override;
    void createGameContainer() override;
    void initContext() override;
    virtual void initANEs() {}
    virtual platform::Value buildRootParams() const;
    platform::Value deviceRecord() const;
    void addSplashScreen();
    void preloaderProgressListener(const platform::Value& data);
    void showGDPRPopup(const platform::Value& request);
    void purchaseCallback(const platform::Value& data);
    void reloadCleanupCompelteListener();

    bool _isThisFirstLaunch = true;
    std::function<std::shared_ptr<platform::display::Sprite>()> SPLASH_SCREEN_ASSET;
    std::shared_ptr<core::FlashSprite> _splashScreen;
    std::shared_ptr<platform::display::Sprite> _splashScreenProgress;
    // The loading bar's handler lives as long as its context.
    std::shared_ptr<PreloaderHandler> _preloaderHandler;
    int _preloaderProgress = 0;
    int _currentPressedKey = -1;
    std::string _googleAnalyticsKey;
    platform::display::Point airScreenResolution;

private:
    std::vector<std::pair<platform::host::Host*, std::uint64_t>> _hostListeners;
    std::uint64_t _addedListener = 0;
    std::uint64_t _progressListener = 0, _gdprListener = 0;
};

}  // namespace bingo
