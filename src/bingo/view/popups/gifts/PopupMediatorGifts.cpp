/*
 * Collects the names of the reward kinds and the player's pending gifts, then starts the popup
 * with them. For each kind it reads the name id from the settings, translates it, and copies the
 * player's gift group into an accept entry of the popup's data.
 */
#include "bingo/view/popups/gifts/PopupMediatorGifts.h"

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/models/reward/Reward.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/gifts/PopupGifts.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupMediatorGifts, "com.torvik.bingo.view.popups.gifts::PopupMediatorGifts")

namespace bingo {

using platform::Value;

namespace {

// Null and undefined become an empty string here, so a missing field does not show up as a word in
// the interface.
std::string text(const Value& v) {
    return v.isNullish() ? std::string() : v.toString();
}

}  // namespace

void PopupMediatorGifts::onRegister() {
    BingoPopupMediator::onRegister();
    auto popup = std::dynamic_pointer_cast<PopupGifts>(_popup);
    if (!popup) return;
    auto vo = std::dynamic_pointer_cast<PopupVOGifts>(popup->vo());
    auto settings = getInjectedInstance<BingoSettingsXML>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    auto player = getInjectedInstance<BingoPlayer>();
    // The order matters beyond this loop: the send tab uses a kind's position plus one as its icon
    // frame, so the first kind gets frame 1 and the third frame 3.
    const std::vector<std::string> kinds = {Reward::TYPE_CHIPS, Reward::TYPE_BOOSTER, Reward::TYPE_KEYS};
    std::vector<std::string> names;
    for (const auto& kind : kinds) {
        const Value record = settings ? settings->getSettings("rewards", "reward", kind) : Value();
        // A name is pushed even when it is empty, which keeps names in step with kinds.
        names.push_back(locale ? locale->msg(text(record.get("name_id"))) : std::string());
        // Without gift data the accept list is skipped, but the names are still gathered for the
        // send tab.
        if (!vo) continue;
        const Value group = player ? player->getGifts(kind) : Value();
        // The message stays unset when the group has none, which differs from a message that is
        // present but empty.
        std::optional<std::string> message;
        if (group.has("message")) message = text(group.get("message"));
        auto accept = std::make_shared<PopupVOGiftsAccept>(kind, message, group.get("allowedCount").toInt());
        for (const auto& entry : group.get("list").elements()) {
            const Value sender = entry.get("sender");
            accept->push(nsVOSetterKey(), text(entry.get("id")), entry.get("qty").toInt(),
                         text(entry.get("created_time")), text(sender.get("id")), text(sender.get("fb_id")),
                         text(sender.get("name")), text(sender.get("pic")));
        }
        vo->pushToAcceptList(nsVOSetterKey(), accept);
    }
    // init must follow the loop: it starts the loading that leads to build, and build reads the
    // accept list.
    popup->init(kinds, names);
}

}  // namespace bingo
