#pragma once

#include "bingo/core/commands/BingoCommand.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// Routes one funnel step to the install and analytics trackers (and, for new players, to the
// back end as a "NEW_USERS_DEBUG" record), or one screen name to a screen view. Store builds only.
class CmdUserAnalytics : public BingoCommand, private core::nsVOSetter::Open {
public:
    static bool isFunnelEvent(const std::string& eventType);
    static bool isScreenName(const std::string& eventType);

    void execute() override;

private:
    void route();
};

}  // namespace bingo
