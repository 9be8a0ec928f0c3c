#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bingo/device/services/BingoANEServices.h"
#include "core/ns/nsModelSetter.h"

namespace platform::device {
class PushExtension;
}

namespace bingo {

// Registers the device with the push service and claims the reward a notification carries in its
// custom data ("rwd", the reward hash) with "Feeds.collDeviceNotiRwd". Claims wait until start-up
// has completed; distinct hashes are queued and claimed one at a time, each once.
class PushNotificationService : public BingoANEServices, private core::nsModelSetter::Open {
public:
    static constexpr std::int64_t RETRY_MS = 500;
    static constexpr std::size_t MAX_HASH_LENGTH = 128;

    // A reward hash fit to send: short, letters, digits, '-' and '_' only.
    static bool isRewardHash(const std::string& text);

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    bool isSupported() const override;
    void setupOneSignal(bool create);
    void cleanUp() override;

    const std::string& hashVal() const { return m_hashVal; }
    std::size_t waitingClaims() const { return _waiting.size(); }

protected:
    void preloaderCompleteListener() override;

private:
    void onNotification(const platform::Value& notification);
    void dispatchAmf();
    void claimAnswered();
    void feedRewardListener(const platform::Value& response);

    std::string m_hashVal;
    bool m_amfDispatched = false;
    bool m_canDispatchAmf = false;
    std::deque<std::string> _waiting;
    std::set<std::string> _claimed;
    bool _retryScheduled = false;
    std::shared_ptr<platform::device::PushExtension> _extension;
    std::vector<platform::events::ListenerId> _extensionListeners;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
