#pragma once

#include <memory>

#include "bingo/commands/room/CmdRoom.h"
#include "core/ns/nsModelSetter.h"
#include "core/ns/nsVOSetter.h"

namespace bingo {

// Closes a round: the round-over banner, the round's data reset, the summary popup with the next
// buy-card screen behind it, the room's collection popup, the keys offer and the rating request.
// Without a room view the banner is skipped and the sequence goes on.
class CmdGmGameSummary : public CmdRoom, private core::nsModelSetter::Open, private core::nsVOSetter::Open {
public:
    static constexpr const char* TEXT_ROUND_OVER = "334";

protected:
    void run() override;

private:
    void afterBanner();
    void summaryClosed();
    void showHomeButtonOnceEarned();
    void keysOffer();
    void end();
    void addSummaryStep();
    void tutorialRecord(const std::string& step);
    bool hasItems() const;

    platform::Value _reply = platform::Value::object();
    bool _offerKeys = false;
    int _levelAtBanner = 0;
    int _ratingValue = 0;
    bool _ranks = false;
};

}  // namespace bingo
