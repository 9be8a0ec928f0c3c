#pragma once

#include <string>

#include "bingo/core/services/BingoService.h"
#include "core/ns/nsModelSetter.h"

namespace bingo {

// Claims the reward of the link the app was opened through, once start-up has finished: the
// link goes to "Feeds.collect" and the answer may show a popup whose dismissal grants the reward.
// Each link is claimed once; a link that is too long or not of link form is not sent.
class BingoAirService : public BingoService, private core::nsModelSetter::Open {
public:
    static constexpr std::size_t MAX_LINK_LENGTH = 2048;

    // A launch link fit to send: a scheme, "://", printable text without spaces, not too long.
    static bool isLaunchLink(const std::string& text);

    void initService(const platform::Value& params = platform::Value(nullptr)) override;
    void cleanUp() override;

private:
    void preloaderComplete();
    void feedRewardListener(const platform::Value& response);

    platform::events::ListenerId _completeListener = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace bingo
