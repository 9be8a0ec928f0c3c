/*
 * Runs the end of a round as a chain of callbacks: banner, summary popup, collection popup, keys
 * offer, end. Each stage hands a shared pointer to this command to the next, and the detain
 * counter set in run() is released only in end(), so every path has to arrive there. The server's
 * reply is kept in a member because later stages read it again after the first popup closes. The
 * level, the rating value and the keys shortfall are likewise noted early and judged later.
 */
#include "bingo/commands/room/CmdGmGameSummary.h"

#include <algorithm>
#include <optional>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/commands/room/RoomClasses.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/RecoEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/hud/HUDView.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/view/tutorial/TutStep_9_GameSummary.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/logger/LoggerTypeGameSummaryVO.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/PopupVOGameSummary.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/data/LocalSavedData.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/services/popup/PopupController.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/mvc/Injector.h"

BINGO_REGISTER_CLASS(bingo::CmdGmGameSummary, "com.torvik.bingo.commands.room::CmdGmGameSummary")

namespace bingo {

using platform::Value;

namespace {

// Counts the entries of a comma-separated text by its commas: "4,7,12" gives 3 and "4" gives 1.
// Null and empty text give 0, which would otherwise count as one entry.
int rankCount(const Value& ranks) {
    if (ranks.isNullish()) return 0;
    const std::string text = ranks.toString();
    if (text.empty()) return 0;
    return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

}  // namespace

void CmdGmGameSummary::run() {
    auto* reply = dynamic_cast<core::GameEvent*>(event.get());
    // The later stages use _model without a check, so the chain must not start without one.
    // Returning before the counter is set lets the command end normally.
    if (!reply || !_model) return;
    _reply = reply->eventData()->data();
    _ranks = rankCount(_reply.get("ranks")) > 0;
    // Set before the banner, because CmdRoom::execute() goes on to end the command as soon as
    // run() returns, while the banner's callback is still to come.
    setDetainCounter(1);
    _model->setUserActiveGameStatus(nsModelSetterKey(), false);
    auto* screen = _view ? _view->gameScreen() : nullptr;
    if (!screen) {
        afterBanner();
        return;
    }
    const auto locale = getInjectedInstance<core::LocaleXML>();
    auto self = std::static_pointer_cast<CmdGmGameSummary>(shared_from_this());
    screen->showGameOver(locale ? locale->msg(TEXT_ROUND_OVER) : std::string(), [self] { self->afterBanner(); });
}

void CmdGmGameSummary::afterBanner() {
    const auto player = getInjectedInstance<BingoPlayer>();
    // Player values are read once here and used for the whole stage. An xp of exactly 1 marks the
    // first round, and a missing player counts as 0 throughout.
    const int xp = player ? player->xp() : 0;
    const int level = player ? player->level() : 0;
    const int keys = player ? player->keys() : 0;
    if (xp > 1 && level == 1) tutorialRecord("Tut.8.1 GameSummary");
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::REMOVE_GAMESCREEN));
    if (auto connector = getInjectedInstance<core::SmartFoxConnector>()) connector->cleanCurrentGameData();

    auto record = std::make_shared<LoggerTypeGameSummaryVO>();
    // The card count and the boosters are taken from the model before cleanCurrentGameData() below
    // resets the round's data.
    record->roomId = _model->id();
    record->cardsBought = static_cast<int>(_model->cards().size());
    // Logged as a negative number, since boosters are used up here: three used boosters give -3.
    record->boosterGained = _model->powerup() ? -static_cast<int>(_model->powerup()->usedBoosters().size()) : 0;
    _model->cleanCurrentGameData(nsModelSetterKey());

    const bool firstRound = xp == 1;
    // summaryClosed() compares this with the level at that time to notice a level gained while the
    // summary was up.
    _levelAtBanner = level;
    const Value rating = player ? player->getData("show_rat_pp_at_lvl") : Value();
    // Only a string counts: "1" gives 1, while a value of another type or a missing one gives 0,
    // and then end() asks for no rating.
    _ratingValue = rating.isString() ? rating.toInt() : 0;

    const int chests = _reply.get("chest").toInt();
    auto summary = std::make_shared<PopupVOGameSummary>(_reply);
    summary->setChips(nsVOSetterKey(), _reply.get("chips").toInt());
    // One key opens one chest. With 2 keys and 5 chests, 2 are shown to open, 3 stay shut and the
    // keys offer is due; with 5 keys and 2 chests, 2 open, none stay shut and no offer follows.
    summary->setChest(nsVOSetterKey(), std::min(keys, chests));
    summary->setShutChests(nsVOSetterKey(), std::max(0, chests - keys));
    _offerKeys = keys < chests;
    summary->setCoins(nsVOSetterKey(), _reply.get("coins").toInt());
    summary->setXp(nsVOSetterKey(), _reply.get("xp").toInt());
    auto self = std::static_pointer_cast<CmdGmGameSummary>(shared_from_this());
    // Closing the popup is what moves the chain on, so this must be set before the popup is
    // queued.
    summary->setCloseCallback(nsVOSetterKey(), [self] { self->summaryClosed(); });

    if (_ranks) {
        summary->setShowShare(nsVOSetterKey(), true);
        dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_BINGO,
                                                      std::to_string(rankCount(_reply.get("ranks")))));
    }
    const auto collection =
        player && player->collections() ? player->collections()->getRoomCollection(_model->xmlId()) : nullptr;
    const Value items = _reply.get("coll_itms");
    std::string won;
    // The reply maps an item to its count. Each pair goes to the popup and, if the player has a
    // collection for this room, into that too, while the names alone are joined for the log, as in
    // "a,b". A reply without an items object gives an empty loop.
    for (const auto& item : items.isObject() ? items.keys() : std::vector<std::string>{}) {
        const int count = items.get(item).toInt();
        summary->pushCollection(nsVOSetterKey(), item, count);
        if (collection) collection->addItem(nsModelSetterKey(), item, count);
        won += (won.empty() ? "" : ",") + item;
    }
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value tip = settings ? settings->getTip(level) : Value(nullptr);
    const auto locale = getInjectedInstance<core::LocaleXML>();
    if (tip.isObject() && locale) summary->setInfo(nsVOSetterKey(), locale->msg(tip.get("text_id").toString()));

    auto popupClass = RoomClasses::popupClassOf(_model, RoomModel::CLASS_POPUP_GAME_SUMMARY);
    // Noted before popupClass is moved into the event, after which it can no longer be tested.
    const bool popupQueued = static_cast<bool>(popupClass);
    if (popupQueued) {
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(std::move(popupClass), summary)));
    }
    _model->showBuyCard();

    const bool tournament = settings && settings->getRoomBySFSId(_model->id()).get("name").toString() == "Tournament";
    // A tournament round is logged with its room, cards and boosters only; the gains are left out
    // and the list of items is set to empty text.
    if (!tournament) {
        record->chipsGained = summary->chips();
        record->coinsGained = summary->coins();
        record->xpGained = summary->xp();
        // The opened chests are logged as keys spent, so 2 opened chests give -2.
        record->keysGained = -summary->chest();
        record->totalCollItem = summary->totalCollectionItems();
        record->uniqCollCount = static_cast<int>(summary->collections().size());
        record->collItemWon = won;
    } else {
        record->collItemWon = std::string();
    }
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_GAME_SUMMARY, record));

    if (firstRound) {
        tutorialRecord("Tut.7. Game Summary");
        // Remembered in the app's memory for summaryClosed(), which uses it in a later round to
        // record the collection popup once.
        AppMemory::of(injector())->tutorial.gameSummaryDone = true;
        // The hint points at a chest, so it is left out when the player had no key or won no
        // chest.
        if (summary->chest() > 0) addSummaryStep();
    }
    if (level < 3) {
        if (auto store = getInjectedInstance<core::LocalSavedData>()) {
            auto data = store->data();
            // The has() test keeps a value already stored from being overwritten, so this is set
            // and flushed once per saved data.
            if (xp > 1 && level == 1 && !data.has("showBuyCard2")) {
                data.set("showBuyCard2", 1);
                store->flush();
            }
            if (data.get("FirstRoundOfDozaduvir").toInt() == 1) {
                tutorialRecord("Tut.9.2. Dozaduvir_Game Summary ");
                // Going back to 0 makes the record above a one-time matter.
                data.set("FirstRoundOfDozaduvir", 0);
                store->flush();
            }
        }
    }
    // With no popup there is no close callback, so the next stage is called directly; otherwise
    // the counter would stay up and the command would not end.
    if (!popupQueued) summaryClosed();
}

bool CmdGmGameSummary::hasItems() const {
    const Value items = _reply.get("coll_itms");
    return items.isObject() && !items.keys().empty();
}

// Continues once the summary is gone. The collection popup comes only if items were won and the
// player's level is still the one noted at the banner; in the other cases the chain goes straight
// to the keys offer.
void CmdGmGameSummary::summaryClosed() {
    showHomeButtonOnceEarned();
    const auto player = getInjectedInstance<BingoPlayer>();
    if (!player || player->level() != _levelAtBanner || !hasItems()) {
        keysOffer();
        return;
    }
    auto viral = Value::object();
    viral.set("roomId", _model->xmlId());
    dispatch(std::make_shared<BingoViralEvent>("18", viral));
    // True for a level 1 player after a round later than the first, and only while the mark left
    // by the first summary stands. Clearing the mark below stops a second record.
    if (player->xp() > 1 && player->level() == 1 && AppMemory::of(injector())->tutorial.gameSummaryDone) {
        tutorialRecord("Tut.7.1. CollectionPopup Opened");
        AppMemory::of(injector())->tutorial.gameSummaryDone = false;
        if (auto store = getInjectedInstance<core::LocalSavedData>(); store && !store->data().has("showArrow"))
            store->data().set("showArrow", 1);
    }
    auto popup = std::make_shared<PopupVOCollection>(_model->id());
    // The items are read from the kept reply again. It is known to be a non-empty object here, as
    // hasItems() was checked above.
    const Value items = _reply.get("coll_itms");
    for (const auto& item : items.keys())
        popup->recentlyAddedItems.set(item, items.get(item));
    auto self = std::static_pointer_cast<CmdGmGameSummary>(shared_from_this());
    // The keys offer waits for this popup to close, so the two are not asked for at the same time.
    popup->setCloseCallback(nsVOSetterKey(), [self] { self->keysOffer(); });
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_POPUP_COLLECTION, popup));
}

// The room's HUD leaves the home button out while the player has exactly 1 experience point. The
// first round's experience is booked while its summary shows, after the HUD of the next buy-card
// screen was made: once the summary is gone that HUD is made again with the button, so a player
// who has played the first round can leave the room.
void CmdGmGameSummary::showHomeButtonOnceEarned() {
    auto injector = this->injector();
    auto hud = injector && injector->hasMapping<HUDView>() ? injector->getInstance<HUDView>() : nullptr;
    auto player = getInjectedInstance<BingoPlayer>();
    // A HUD is rebuilt only if it is in home-button mode and has the button hidden. With a full
    // HUD, a button already showing, or an xp still at 1, nothing changes.
    if (!hud || !player || player->xp() == 1 || !hud->vo()->justHomeButtonMode || !hud->vo()->hideHomeButton) return;
    // The old HUD goes before the new one is added, and the new settings leave hideHomeButton at
    // its default.
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
    auto vo = std::make_shared<VOHUDCreate>();
    vo->justHomeButtonMode = true;
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, vo));
}

void CmdGmGameSummary::keysOffer() {
    // The offer needs more chests than keys at the banner, and this one tournament room type gets
    // none even then.
    if (!_offerKeys || _model->roomType() == RoomModel::TYPE_TOURNAMENT_TYPE_1) {
        end();
        return;
    }
    auto offer = std::make_shared<PopupVOGeneric>();
    offer->title = "NO KEYS!";
    offer->body = "You don't have any keys left to open the chest.\nWould you like to buy keys?";
    offer->totalButtons = 1;
    offer->buttonTexts = {std::string("BUY")};
    offer->bgScale = 0.7;
    offer->textShiftPercent = 0.47;
    offer->picture = PopupVOGeneric::PICTURE_KEYS;
    auto self = std::static_pointer_cast<CmdGmGameSummary>(shared_from_this());
    // Button 1 is BUY, the only one. Any other value skips the purchase event, but end() runs in
    // both cases, so the command is released whatever the answer.
    offer->callback = platform::Callback([self](const Value& button) {
        if (button.toInt() == 1) {
            self->dispatch(
                std::make_shared<PlayerEvent>(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                              std::make_shared<VONotEnoughFunds>(3, Value(nullptr), false, false)));
        }
        self->end();
    });
    dispatch(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), offer)));
}

// The single way out of the chain. release() answers the setDetainCounter(1) of run(), so it has
// to be reached once, after the last events are sent.
void CmdGmGameSummary::end() {
    // Needs both the rating value "1" from the player's data and at least one rank in this round.
    if (_ratingValue == 1 && _ranks) dispatch(std::make_shared<RecoEvent>(RecoEvent::ASK_RATING));
    const auto player = getInjectedInstance<BingoPlayer>();
    if (player && player->level() == 1) AppMemory::of(injector())->showBuyCardTooltip = true;
    release();
}

// The key hint over the first summary's chest, on the top-most layer; a tap ends it.
void CmdGmGameSummary::addSummaryStep() {
    // The hint is an extra: without a viewport it is left out and the summary goes on.
    auto viewport = getInjectedInstance<BingoViewPort>();
    if (!viewport) return;
    // The popup is still queued: the hole goes where it will show its one chest, then follows the
    // chest once it is on the stage.
    auto step = TutorialStep::create(
        TutorialStep::STEP_9_GAME_SUMMARY,
        TutorialStep::aimedAt(PopupGameSummary::loneChestArea(getInjectedInstance<core::AssetsClassPool>())));
    if (auto hint = std::dynamic_pointer_cast<TutStep_9_GameSummary>(step)) {
        // Held weakly so that the hint does not keep the popup controller alive; once the
        // controller is gone the hint gets no area.
        std::weak_ptr<core::PopupController> popups = getInjectedInstance<core::PopupController>();
        hint->follow([popups]() -> std::optional<platform::display::Rectangle> {
            auto controller = popups.lock();
            if (!controller) return std::nullopt;
            for (const auto& popup : controller->activePopups()) {
                auto summary = std::dynamic_pointer_cast<PopupGameSummary>(popup);
                // Popups of other kinds and summaries not yet showing a chest are passed over, and
                // the first summary with a chest decides.
                if (!summary || summary->chestsOnShow().empty()) continue;
                const auto& chest = summary->chestsOnShow().front();
                auto* stage = chest->stage();
                // A chest off the stage has no place to point at, and an opened one needs no hint,
                // so both give no area.
                if (!stage || chest->opened()) return std::nullopt;
                return chest->shownBounds(stage);
            }
            return std::nullopt;
        });
    }
    viewport->topMostContainer()->addChild(step);
    step->start();
}

void CmdGmGameSummary::tutorialRecord(const std::string& step) {
    auto record = std::make_shared<LoggerTypeTutorial>();
    record->step = step;
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, record));
}

}  // namespace bingo
