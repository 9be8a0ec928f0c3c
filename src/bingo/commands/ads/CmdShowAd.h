#pragma once

#include <memory>
#include <string>

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsModelSetter.h"
#include "platform/value/Value.h"

namespace bingo {

// Turns an advert request into a request to the ad network service. A rewarded video watched to
// the end is paid by the back end; the reward popup shows what the back end says it paid, and
// closing it brings the player's counters in line with that. A request that shows nothing
// answers its caller's one-parameter callback with false.
class CmdShowAd : public BingoCommand, private core::nsModelSetter::Open {
public:
    // Asks the back end what it paid for the last completed view at a location, once per view.
    static constexpr const char* API_REWARD_PAID = "Ads.rwdVideoPaid";

    void execute() override;

    // The request event of an advert kind, empty for an unknown kind.
    static std::string requestType(const std::string& adType);
};

}  // namespace bingo
