#pragma once

#include "bingo/device/services/BingoANEServices.h"

namespace bingo {

// The rating prompt: counts a launch with the rating extension, sends the player to the store
// page from the game's ask-to-rate popup (reporting it with "User.updUsrRatting") and when an
// update is asked for. Started once per context; a second start does nothing.
class RateAppService : public BingoANEServices {
public:
    static constexpr const char* SEND_TO_RATE = "AppRating.sendToRate";

    // The rating extension's operations; none on the desktop.
    class Extension {
    public:
        virtual ~Extension() = default;
        virtual void useAmazonStore() = 0;
        virtual void countLaunch() = 0;
        virtual void openRatingsPage() = 0;
    };
    // The process's extension instance, made once and kept across reloads; null when unsupported.
    static inline std::shared_ptr<Extension> extension;

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override { return extension != nullptr; }
    void showRatingsPageNow();
    void cleanUp() override;

private:
    void showAppUpgrade();
    bool kindle() const;

    bool _initialized = false;
    platform::events::ListenerId _rateListener = 0, _updateListener = 0;
};

}  // namespace bingo
