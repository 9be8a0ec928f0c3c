/*
 * Waits for the end of preloading, takes the launch link out of AppMemory, checks its form and
 * sends it as the url parameter of a server call. The response goes to feedRewardListener(), which
 * parses the reward from a JSON text field and raises a popup when the reward asks for one. The
 * listener serves a single COMPLETE event, and a second initService() while it waits adds no
 * other.
 */
#include "bingo/device/services/BingoAirService.h"

#include <algorithm>
#include <cctype>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/device/services/RewardPopup.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/models/AppMemory.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::BingoAirService, bingo::StartupClassNames::BingoAirService)

namespace bingo {

using platform::Value;

bool BingoAirService::isLaunchLink(const std::string& text) {
    if (text.empty() || text.size() > MAX_LINK_LENGTH) return false;
    // Accepts the codes 0x21 to 0x7E, so spaces, control characters and non-ASCII bytes are
    // refused. Taking each char as unsigned keeps bytes above 0x7F from comparing as negative
    // numbers.
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; })) return false;
    const auto colon = text.find("://");
    // Something has to stand on both sides of the separator. With a three-letter scheme the colon
    // is at 3, and 3 + 3 = 6 must be below the length, so 6 characters fail and 7 pass.
    if (colon == std::string::npos || colon == 0 || colon + 3 >= text.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon),
                       [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

void BingoAirService::initService(const Value& params) {
    BingoService::initService(params);
    if (_completeListener) return;
    _completeListener =
        addEventListener(PreloaderEvent::COMPLETE, [this](platform::events::Event&) { preloaderComplete(); });
}

void BingoAirService::preloaderComplete() {
    removeEventListener(_completeListener);
    _completeListener = 0;
    const auto memory = AppMemory::of(injector());
    // A copy, so the reset below empties the shared memory and leaves this value usable.
    const auto link = memory->launchLink;
    // Claimed once, whatever the answer.
    memory->launchLink.reset();
    if (!link || link->empty()) return;
    if (!isLaunchLink(*link)) {
        log("Launch link not sent: not a link");
        return;
    }
    Value params = Value::object();
    params.set("url", *link);
    std::weak_ptr<bool> alive = _alive;
    platform::Callback success([this, alive](const Value& response) {
        if (alive.lock()) feedRewardListener(response);
    });
    dispatch(std::make_shared<core::AMFServerCallEvent>("Feeds.collect", params, success));
}

void BingoAirService::feedRewardListener(const Value& response) {
    if (!response.isObject() || !response.has("feed_rwd")) return;
    // The field holds JSON as text; text that does not parse gives an empty object instead of an
    // error.
    const Value reward = platform::Json::parseOr(response.get("feed_rwd").toString(), Value::object());
    if (!reward.isObject() || !RewardPopup::shows(reward.get("show_popup"))) return;
    std::shared_ptr<RewardData> rewardData;
    const Value rewards = reward.get("rwds");
    // Rewards that are missing or come as an array leave rewardData null; the popup is still
    // raised, with its title and message.
    if (!rewards.isArray() && rewards.isObject()) {
        rewardData = getInjectedInstance<RewardData>();
        if (rewardData) rewardData->init(nsModelSetterKey(), rewards);
    }
    dispatch(RewardPopup::create(reward.get("title"), reward.get("message"), rewardData));
}

void BingoAirService::cleanUp() {
    if (_completeListener) removeEventListener(_completeListener);
    _completeListener = 0;
    *_alive = false;
    BingoService::cleanUp();
}

}  // namespace bingo
