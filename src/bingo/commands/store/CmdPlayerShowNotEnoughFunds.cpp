/*
 * Sends a shortage request down one of three paths: a notice if it came from the store, a question
 * to the advert rules if the player ran out of something that has a store tab, or else the store
 * itself. The advert answer may come later, so that path detains the command until it arrives. The
 * request's callback is passed along each path, to run when the popup closes or when an offer
 * replaces the store.
 */
#include "bingo/commands/store/CmdPlayerShowNotEnoughFunds.h"

#include <algorithm>
#include <cctype>

#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/store/PopupStore.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Formatting.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::CmdPlayerShowNotEnoughFunds, "com.torvik.bingo.commands.store::CmdPlayerShowNotEnoughFunds")

namespace bingo {

using platform::Value;

namespace {

constexpr const char* TEXT_FUNDS_OK = "259";

// SCREEN_NAMES and ON_ZERO_TRIGGERS are indexed by tab with no further check, so a type has to
// pass here first.
bool isTab(int tab) {
    return tab >= PopupVOStore::TAB_CHIPS && tab <= PopupVOStore::TAB_KEYS;
}

}  // namespace

void CmdPlayerShowNotEnoughFunds::execute() {
    auto event = eventAs<PlayerEvent>();
    auto request = event ? event->eventDataAs<VONotEnoughFunds>() : nullptr;
    auto player = getInjectedInstance<BingoPlayer>();
    if (request) {
        const Value storeData = player ? player->getData("store_data") : Value(nullptr);
        // Tested first, so a request from the store gets the notice even if it also says the
        // player ran out, and no second store is opened.
        if (request->calledFromStore()) {
            showCannotPay(request->type(), request->callback());
        } else if (request->calledAfterHeRanOut() && isTab(request->type())) {
            askForAnOffer(request, storeData);
        } else {
            // A type without a tab has no screen name to report, but the store still opens for it.
            if (isTab(request->type())) dispatch(std::make_shared<UserAnalyticsEvent>(SCREEN_NAMES[request->type()]));
            openStore(request, storeData);
        }
    }
    BingoCommand::execute();
}

// A caller that gave a callback hears when the notice is gone, as it would of the store.
void CmdPlayerShowNotEnoughFunds::showCannotPay(int tab, const Value& callback) {
    const std::string goods = tab == PopupVOStore::TAB_COINS ? "Coins" : "Chips";
    auto vo = std::make_shared<PopupVOGeneric>();
    // The name is filled in before the upper-casing, which would otherwise change the placeholder
    // too, so that it no longer matched. For coins the result is "NO COINS!".
    vo->title = core::Formatting::upperCase(core::Formatting::replacedOnce("NO %rwd_nm%!", "%rwd_nm%", goods));
    vo->body =
        core::Formatting::replacedOnce("You don't have enough %rwd_nm% to perform this action.", "%rwd_nm%", goods);
    vo->totalButtons = 1;
    const auto locale = getInjectedInstance<core::LocaleXML>();
    vo->buttonTexts = {locale ? locale->msg(TEXT_FUNDS_OK) : std::string()};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    if (callback.callback()) {
        vo->callback = platform::Callback([callback] {
            if (auto call = callback.callback()) call->call();
        });
    }
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

// The advert rules answer false when they offer nothing, and the store opens then; when they
// make an offer instead, the request's callback runs at once, since no store will close. Rules
// that are not part of the game at all cannot answer, so the store opens at once; a second
// answer does nothing more.
void CmdPlayerShowNotEnoughFunds::askForAnOffer(const std::shared_ptr<VONotEnoughFunds>& request,
                                                const Value& storeData) {
    auto bus = eventDispatcher();
    if (!bus || !bus->hasEventListener(AdsEvent::TRIGGER_AD)) {
        openStore(request, storeData);
        return;
    }
    auto self = std::static_pointer_cast<CmdPlayerShowNotEnoughFunds>(shared_from_this());
    // Copies of the callback share this flag, so a repeated answer can neither open a second store
    // nor release the command twice.
    auto answered = std::make_shared<bool>(false);
    // The callback holds self, which keeps the command alive until the rules answer.
    const Value callback =
        Value::function(platform::Callback([self, request, storeData, answered](const Value& offered) {
            if (*answered) return;
            *answered = true;
            if (!offered.toBool()) {
                self->openStore(request, storeData);
            } else if (auto call = request->callback().callback()) {
                call->call();
            }
            self->release();
        }));
    // Raised before the dispatch, because the rules may answer while it is still running and
    // release() must find the count already up.
    setDetainCounter(detainCounter() + 1);
    auto vo = std::make_shared<AdsEventVO>(ON_ZERO_TRIGGERS[request->type()], "", Value(nullptr), callback);
    dispatch(std::make_shared<AdsEvent>(AdsEvent::TRIGGER_AD, vo));
}

void CmdPlayerShowNotEnoughFunds::openStore(const std::shared_ptr<VONotEnoughFunds>& request, const Value& storeData) {
    // Missing store data becomes an empty object, so the store opens even without a player. A type
    // that is not a tab falls back to the chips tab.
    auto vo = std::make_shared<PopupVOStore>(storeData.isObject() ? storeData : Value::object());
    vo->setDefaultTab(nsVOSetterKey(), isTab(request->type()) ? request->type() : PopupVOStore::TAB_CHIPS);
    const Value callback = request->callback();
    vo->setCloseCallback(nsVOSetterKey(), [callback] {
        if (auto call = callback.callback()) call->call();
    });
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupStore>(), vo, true)));
}

}  // namespace bingo
