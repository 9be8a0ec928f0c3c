/*
 * Sets up the buy-card screen on registration, refreshes it when room information changes, and
 * carries a purchase from the click to its outcome. The view's BUY_CARD event reaches
 * buyCardListener, which sends the request; buyAckListener or the reply timer then settles it.
 * While _reservedCards is above zero a purchase is pending and another click is ignored. Delayed
 * callbacks hold a weak copy of _alive, which cleanUp drops first, so they return before touching
 * the mediator. Tutorial progress is kept in local saved data and decides which hints appear.
 */
#include "bingo/view/room/buycard/BuyCardMediator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/tutorial/TutorialStep.h"
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "bingo/vo/purcahse/AdsEventVO.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/GameEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/models/AppParams.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/art/DisplayHandle.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::BuyCardMediator, "com.torvik.bingo.view.room.buycard::BuyCardMediator")

namespace bingo {

using platform::Value;
using Store = core::LocalSavedData;

namespace {

// Accepts the number 1 as well as the string "1"; other types, such as a boolean or null, give
// false.
bool isOne(const Value& value) {
    return (value.isNumber() || value.isString()) && value.toNumber() == 1;
}

}  // namespace

void BuyCardMediator::onRegister() {
    BingoMediator::onRegister();
    _player = getInjectedInstance<BingoPlayer>();
    const bool showAds = _player && isOne(_player->getData("show_ads"));
    auto params = getInjectedInstance<core::AppParams>();
    const Value ads = params ? params->getParam("ads_chartBoost") : Value();
    // The default of 100 stays unless ads are on for this player and the parameter is present. A
    // fraction is cut off, so 20.9 becomes 20.
    if (showAds && ads.isObject() && ads.has("buy_card_min_sec"))
        _adMinTimer = static_cast<int>(std::trunc(ads.get("buy_card_min_sec").toNumber()));
    log("Min Timer to show Ad - ", _adMinTimer);
    if (_player) _player->resetTempCount();

    _roomModel = getInjectedInstance<RoomModel>();
    _buyCardView = std::dynamic_pointer_cast<BuyCardView>(_view);
    _sfsConnector = getInjectedInstance<core::SmartFoxConnector>();
    // With another view class nothing below is bound, and the methods that use _buyCardView have
    // to cope with it being null.
    if (!_buyCardView) return;
    // This listener sits on the view itself, so its id is kept apart from _contextListeners and is
    // removed through the view.
    _buyListener =
        _buyCardView->addEventListener(core::SmartFoxConnectorEvent::BUY_CARD, [this](platform::events::Event& e) {
            auto* event = dynamic_cast<core::GameEvent*>(&e);
            if (event) buyCardListener(event->eventData()->data().get("cards").toInt());
        });
    auto room = _sfsConnector ? _sfsConnector->currentRoom() : nullptr;
    if (!room) log("ERROR - the buy-card screen opened without a current game room");
    // Without a room the cards are shown at cost 0, but buyCardListener looks the room up again
    // and buys nothing while it is absent.
    _buyCardView->init(getInjectedInstance<core::AssetsClassPool>(), getInjectedInstance<core::LocaleXML>(), 4,
                       room ? room->cost() : 0, _roomModel);
    _buyCardView->bingoPlayer(_player);
    levelUpListener();
    _contextListeners.push_back(addEventListener(core::SmartFoxConnectorEvent::ROOM_INFO_UPDATE,
                                                 [this](platform::events::Event&) { updateRoomInfo(); }));
    updateRoomInfo();

    auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value record = settings && _roomModel ? settings->getRoomBySFSId(_roomModel->id()) : Value();
    if (!record.get("pro_icn_id").isNullish()) {
        // The asset may arrive after cleanUp. The token has to be tested first, because the other
        // tests already read members of this object.
        std::weak_ptr<bool> alive = _alive;
        dispatch(std::make_shared<core::LoadAssetEvent>(
            core::LoadAssetEvent::LOAD_BY_ASSET_ID,
            std::make_shared<core::LoadAssetByIdEventVO>(record.get("pro_icn_id").toString()),
            platform::Callback([this, alive](const Value& asset) {
                if (alive.expired() || !_buyCardView || _buyCardView->isCleaned()) return;
                auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                    platform::art::DisplayHandle::unwrap(asset));
                if (auto logo = art ? art->getChildByName("logo") : nullptr) _buyCardView->addRoomLogo(logo);
            })));
    }
    if (_tipsEnabled) checkTip();
    _contextListeners.push_back(addEventListener(core::BingoSFSEvent::ACK_BUY_CARD, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) buyAckListener(event->eventData()->data());
    }));
    _contextListeners.push_back(
        addEventListener(PlayerEvent::LEVEL_CHANGE, [this](platform::events::Event&) { levelUpListener(); }));
    // localData is fetched only in there, so for players who open the screen at level 5 or above
    // tutorialMarks returns at once.
    if (_player && _player->level() < 5) tutorialSetUp();
    // Lowered only after tutorialSetUp, which reads the flag to tell a fresh entry into the room
    // from a later showing of the screen.
    if (_roomModel && _roomModel->roomEntered) _roomModel->roomEntered = false;
}

void BuyCardMediator::levelUpListener() {
    core::Guard::logged([&] {
        if (_buyCardView && _player) _buyCardView->disableCardsForLevel(_player->level());
    });
}

// Shows the next tip and schedules itself again, even when no tip was found. The chain ends when
// the view has been cleaned or the token has expired.
void BuyCardMediator::checkTip() {
    if (!_buyCardView || _buyCardView->isCleaned()) return;
    auto settings = getInjectedInstance<BingoSettingsXML>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    const Value tip = settings && _player ? settings->getTip(_player->level(), _buyCardView->currentTipId()) : Value();
    if (tip.isObject())
        _buyCardView->setTip(tip.get("id").toString(), locale ? locale->msg(tip.get("text_id").toString()) : "");
    std::weak_ptr<bool> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(TIP_SECONDS, [this, alive] {
        if (!alive.expired()) checkTip();
    });
}

// Brings the screen in line with the room; it runs once at registration and again on each
// ROOM_INFO_UPDATE.
void BuyCardMediator::updateRoomInfo() {
    if (!_buyCardView || _buyCardView->isCleaned()) return;
    core::Guard::reported([&] {
        const bool playing = _sfsConnector && _sfsConnector->isUserPlayingGame();
        const bool waiting = _sfsConnector && _sfsConnector->isUserWaitingForNextGame();
        _buyCardView->setState(playing || waiting ? BuyCardViewState::STATE_WAIT_FOR_GAME_START
                                                  : BuyCardViewState::STATE_BUY_CARD);
        // A player who already holds cards for this round gets that count marked again, for
        // instance when the screen is rebuilt during the wait.
        if ((playing || waiting) && _roomModel && _roomModel->cardsBought() > 0)
            _buyCardView->setSelectedCardCount(_roomModel->cardsBought());
        auto room = _sfsConnector ? _sfsConnector->currentRoom() : nullptr;
        if (!room) return;
        const int countDown = room->countDownToStartGame();
        // Only one message is shown, in this order: a countdown of 0 or more, then the required
        // cards, then the bingos left.
        if (countDown > -1) {
            _buyCardView->setMsgTimer(countDown, playing);
            // The ad is triggered at most once for each mediator, and only while enough of the
            // wait remains: with the default of 100, a countdown of 101 triggers it and 100 does
            // not.
            if (playing && !_adShown && _adMinTimer < countDown) {
                _adShown = true;
                dispatch(std::make_shared<AdsEvent>(AdsEvent::TRIGGER_AD,
                                                    std::make_shared<AdsEventVO>(AdsEventVO::TRIGGER_CARD_BUY)));
            }
        } else if (room->requiredCards() > 0) {
            // A player with exactly 1 xp is told that one card is enough, whatever the room
            // requires.
            _buyCardView->setMsgRequiredCardsBuy(_player && _player->xp() == 1 ? 1 : room->requiredCards());
        } else if (room->bingosLeft() > 0) {
            _buyCardView->setMsgBingosLeft(room->bingosLeft());
        }
    });
}

// Records tutorial progress at each accepted click. It runs before the room and price checks, so
// it counts choices and not completed purchases.
void BuyCardMediator::tutorialMarks(int cards) {
    if (!localData || !_player || !_roomModel) return;
    Value data = localData->data();
    if (_player->xp() == 1 && data.get(Store::KEY_SHOW_BUY_CARD_1).isNullish()) {
        data.set(Store::KEY_SHOW_BUY_CARD_1, 1);
        localData->flush();
    }
    const std::string room = _roomModel->xmlId();
    // tutorialSetUp starts this counter at 1. The first click logs the step and moves it to 2, the
    // second moves it to 3, and from then on the block is skipped.
    if (room == "11" && data.get(Store::KEY_BUYCARD_COUNT).toInt() < 3) {
        if (data.get(Store::KEY_BUYCARD_COUNT).toInt() == 1) {
            auto step = std::make_shared<LoggerTypeTutorial>();
            step->step = "Tut.9. Buycard_Dozaduvir " + std::to_string(cards);
            dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, step));
            if (data.get(Store::KEY_FIRST_ROUND).isNullish()) data.set(Store::KEY_FIRST_ROUND, 1);
        }
        data.set(Store::KEY_BUYCARD_COUNT, data.get(Store::KEY_BUYCARD_COUNT).toInt() + 1);
        localData->flush();
    }
    // The first click stores 1. A later one with more than 1 xp stores 2 and logs the step; at 2
    // nothing changes any more, so the step is logged once.
    if (room == "1" && _player->level() == 1) {
        const Value count = data.get(Store::KEY_POPUP_ROOM_ROUND_COUNT);
        if (count.isNullish()) {
            data.set(Store::KEY_POPUP_ROOM_ROUND_COUNT, 1);
        } else if (count.toInt() == 1 && _player->xp() > 1) {
            data.set(Store::KEY_POPUP_ROOM_ROUND_COUNT, 2);
            auto step = std::make_shared<LoggerTypeTutorial>();
            step->step = "Tut.8. Buycard2_pop room " + std::to_string(cards);
            dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, step));
        }
        localData->flush();
    }
}

void BuyCardMediator::tutorialSetUp() {
    localData = getInjectedInstance<core::LocalSavedData>();
    if (!localData || !_roomModel) return;
    const bool entered = _roomModel->roomEntered;
    const Value marks = localData->data();
    std::weak_ptr<bool> alive = _alive;
    // Needs the mark left by an earlier click in tutorialMarks, so the step belongs to a later
    // showing of the screen and not to the entry into the room.
    if (!marks.get(Store::KEY_SHOW_BUY_CARD_1).isNullish() && _player && _player->xp() == 1 && !entered) {
        platform::tween::TweenEngine::shared().delayedCall(FIRST_STEP_SECONDS, [this, alive] {
            // Checked again because the mark or the xp may have changed during the delay.
            if (alive.expired() || !localData || localData->data().get(Store::KEY_SHOW_BUY_CARD_1).isNullish()) return;
            if (_player && _player->xp() == 1) addTutorialStep(TutorialStep::STEP_1_BUY_CARD, true);
        });
    }
    if (_player && _player->xp() > 1 && _player->level() == 1 && !marks.has("showBuyCard2")) {
        // On entry the step shows at once; otherwise it is made hidden after the delay and waits
        // for the tooltip flag.
        if (entered) {
            addTutorialStep(TutorialStep::STEP_8_BUYCARD2, false);
        } else {
            platform::tween::TweenEngine::shared().delayedCall(SECOND_STEP_SECONDS, [this, alive] {
                if (!alive.expired()) addTutorialStep(TutorialStep::STEP_8_BUYCARD2, true);
            });
        }
    }
    if (_roomModel->xmlId() != "11") return;
    Value data = localData->data();
    if (data.get(Store::KEY_BUYCARD_COUNT).isNullish()) data.set(Store::KEY_BUYCARD_COUNT, 1);
    localData->flush();
    auto env = core::GameEnvironment::current();
    // The arrow is shown only while the counter is still 1, that is, before the first click in
    // this room.
    if (_buyCardView && !(env && env->getBool("isAIRBuild")))
        _buyCardView->showArrow(data.get(Store::KEY_BUYCARD_COUNT).toInt() == 1);
}

// A step of this screen on the game overlay, aimed at its slot; a hidden one waits for the end
// of a game summary to show.
void BuyCardMediator::addTutorialStep(int id, bool hidden) {
    auto viewport = getInjectedInstance<BingoViewPort>();
    if (!viewport || !_buyCardView || _buyCardView->isCleaned()) return;
    // At most one step exists at a time, so the old one is cleaned before _tut is overwritten.
    dropTutorialStep();
    // The first step points at slot 1, the other at slot 2. Without a slot the step is still made,
    // with a null target.
    auto slot = _buyCardView->cardSlot(id == TutorialStep::STEP_1_BUY_CARD ? 1 : 2);
    _tut = TutorialStep::create(id, slot ? TutorialStep::aimedAt(*slot, *viewport->gameOverlay()) : Value(nullptr));
    viewport->gameOverlay()->addChild(_tut);
    _tut->start();
    if (!hidden) return;
    _tut->setVisible(false);
    stopPoll();
    auto* host = platform::host::Host::current();
    if (!host) return;
    std::weak_ptr<bool> alive = _alive;
    const auto memory = AppMemory::of(injector());
    // Repeats until showBuyCardTooltip is raised in the shared memory, then reveals the step, ends
    // the polling and lowers the flag so that it serves one reveal.
    _poll = host->setInterval(1, [this, alive, memory] {
        if (alive.expired() || !memory->showBuyCardTooltip) return;
        if (_tut) _tut->setVisible(true);
        stopPoll();
        if (localData) {
            Value data = localData->data();
            // Null counts as absent in the isNullish tests, so the first step is not prepared
            // again until tutorialMarks writes the mark anew.
            if (!data.get(Store::KEY_SHOW_BUY_CARD_1).isNullish()) data.set(Store::KEY_SHOW_BUY_CARD_1, Value(nullptr));
            memory->showBuyCardTooltip = false;
            localData->flush();
        } else {
            memory->showBuyCardTooltip = false;
        }
    });
}

// An id of 0 means no poll is running, so repeated calls do nothing.
void BuyCardMediator::stopPoll() {
    if (_poll)
        if (auto* host = platform::host::Host::current()) host->cancel(_poll);
    _poll = 0;
}

void BuyCardMediator::dropTutorialStep() {
    if (_tut) _tut->cleanUp();
    _tut.reset();
}

// Negative amounts take chips and positive ones give them back.
void BuyCardMediator::changeChips(int qty) {
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, qty));
}

// Handles one click from the choice to the request. The order matters: checks first, then the
// reservation, then the timer, and the request last.
void BuyCardMediator::buyCardListener(int cards) {
    if (!_buyCardView || cards < 1 || _reservedCards > 0) return;
    stopPoll();
    if (_player && _player->level() == 1) dropTutorialStep();
    tutorialMarks(cards);
    auto room = _sfsConnector ? _sfsConnector->currentRoom() : nullptr;
    if (!room) {
        log("ERROR - no current game room: its card cost is unknown, nothing is bought");
        return;
    }
    const int price = cards * room->cost();
    // At a cost of 20, three cards make 60: 59 chips are refused and 60 are enough. A missing
    // player is treated like one without funds.
    if (!_player || _player->chips() < price) {
        if (_player && isOne(_player->getData("show_ads"))) {
            dispatch(std::make_shared<AdsEvent>(AdsEvent::TRIGGER_AD,
                                                std::make_shared<AdsEventVO>(AdsEventVO::TRIGGER_ON_ZERO_CREDITS)));
        } else {
            dispatch(
                std::make_shared<PlayerEvent>(PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                                              std::make_shared<VONotEnoughFunds>(0, Value(nullptr), false, false)));
        }
        return;
    }
    // The screen shows the cards as bought before the server has answered; purchaseFailed turns
    // that back through buyCardRefused.
    _buyCardView->buyCardSuccess(cards);
    dispatch(std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_CARD_BUY, std::to_string(cards)));
    dispatch(std::make_shared<LoggerEvent>(
        LoggerEvent::TYPE_CARD_BUY,
        std::make_shared<LoggerTypeCardBuyVO>(_roomModel ? _roomModel->id() : "", cards, -price)));
    // Held back until the server answers; spent on a good answer, given back otherwise.
    _reservedCards = cards;
    _reservedPrice = price;
    _soldLate = 0;
    changeChips(-price);
    // Armed before the request goes out: the offline game server answers inside the dispatch.
    stopReplyTimer();
    if (auto* host = platform::host::Host::current()) {
        std::weak_ptr<bool> alive = _alive;
        _replyTimer = host->setTimeout(PURCHASE_REPLY_TIMEOUT_MS, [this, alive] {
            if (alive.expired()) return;
            // The timer has fired, so its id is cleared and stopReplyTimer will not cancel a spent
            // one.
            _replyTimer = 0;
            if (_reservedCards <= 0) return;
            // Stored before purchaseFailed, which sets both reserved fields to zero.
            _lapsed.emplace_back(_reservedCards, _reservedPrice);
            purchaseFailed("no answer in time");
        });
    }
    Value data = Value::object();
    data.set("cards", cards);
    // The answer may already be handled when this returns, so the text below uses the local price
    // and not _reservedPrice.
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, data));
    auto settings = getInjectedInstance<BingoSettingsXML>();
    auto locale = getInjectedInstance<core::LocaleXML>();
    const Value reward = settings ? settings->getSettings("rewards", "reward", "1") : Value();
    std::string text = "-%n% %nm%";
    // The counts 3 and 4 are the lengths of the two placeholders. A price of 60 gives "-60 "
    // followed by the reward's localized name.
    text.replace(text.find("%n%"), 3, std::to_string(price));
    text.replace(text.find("%nm%"), 4, locale ? locale->msg(reward.get("name_id").toString()) : "");
    core::UIUtils::addFlyingText(text, std::nullopt, 2, FontsEmbed::CHANGA_ONE, 0xFF0000, 40, std::nullopt,
                                 UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

// Matches an answer to a purchase by card count. A refusal goes to the pending purchase, and a
// good answer goes to it first when the counts agree; otherwise the lapsed purchases are searched,
// oldest first.
void BuyCardMediator::buyAckListener(const Value& reply) {
    const int sold = reply.get("cards").toInt();
    const bool good = reply.get("status").toInt() == 1 && sold > 0;
    const bool forReserved = _reservedCards > 0 && (!good || sold == _reservedCards);
    const auto lapsed = std::find_if(_lapsed.begin(), _lapsed.end(), [&](const auto& p) { return p.first == sold; });
    // Say 2 cards for 40 lapsed and 3 cards are now pending. A good answer for 2 takes the 40
    // again and sets _soldLate to 2, while the 3 stay reserved with their timer running.
    if (good && !forReserved && lapsed != _lapsed.end()) {
        // The answer came after the price was given back: the server did sell those cards.
        changeChips(-lapsed->second);
        _lapsed.erase(lapsed);
        if (_reservedCards > 0)
            _soldLate = sold;
        else if (_buyCardView)
            _buyCardView->buyCardSuccess(sold);
        return;
    }
    // With nothing pending, a refusal or an unmatched answer changes nothing, so a price is not
    // given back twice.
    if (_reservedCards <= 0) return;
    stopReplyTimer();
    if (good) {
        log("purchase booked", _reservedCards, _reservedPrice);
        // The chips were already taken at the click, so booking only clears the reservation.
        _reservedCards = _reservedPrice = 0;
        return;
    }
    purchaseFailed("refused");
    // purchaseFailed has just put the screen back to its slots, so the cards sold late must be
    // shown after it.
    if (_soldLate > 0 && _buyCardView) _buyCardView->buyCardSuccess(_soldLate);
    _soldLate = 0;
}

// Gives the price back before the fields are cleared, since the amount is read from them. A price
// of 0 sends no chip change.
void BuyCardMediator::purchaseFailed(const char* why) {
    log("purchase not booked:", why, _reservedCards);
    if (_reservedPrice > 0) changeChips(_reservedPrice);
    _reservedCards = _reservedPrice = 0;
    if (_buyCardView) _buyCardView->buyCardRefused();
}

void BuyCardMediator::stopReplyTimer() {
    if (_replyTimer)
        if (auto* host = platform::host::Host::current()) host->cancel(_replyTimer);
    _replyTimer = 0;
}

// Dropping _alive first disarms the delayed tips, tutorial steps and asset callback, which are not
// cancelled one by one.
void BuyCardMediator::cleanUp() {
    _alive.reset();
    stopReplyTimer();
    stopPoll();
    dropTutorialStep();
    for (auto id : _contextListeners)
        removeEventListener(id);
    _contextListeners.clear();
    // Must come before the reset below, as the listener can only be removed through the view.
    if (_buyCardView && _buyListener) _buyCardView->removeEventListener(_buyListener);
    _buyListener = 0;
    _buyCardView.reset();
    BingoMediator::cleanUp();
}

}  // namespace bingo
