/*
 * Runs the tournament between the buy-card screen, the room model and the servers. A tap on the
 * screen becomes a remote call or a card purchase, the answer changes the model's item counts, and
 * chooseState derives the next screen state from those counts. Two flags, one for remote calls and
 * one for a round's purchase, hold back new requests and state changes while an answer is due. An
 * answer handler therefore clears its flag before it calls chooseState, which would otherwise
 * return without doing anything.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCardMediator.h"

#include "bingo/core/models/reward/RewardData.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1RoomModel.h"
#include "bingo/view/popups/PopupGameSummary.h"
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"
#include "bingo/vo/logger/LoggerTypeStatChange.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/sfs/SmartFoxConnector.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/value/Json.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1BuyCardMediator,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1BuyCardMediator")

namespace bingo {

using platform::Value;
using Model = TrnRoomType1RoomModel;
using Screen = TrnRoomType1BuyCard;

void TrnRoomType1BuyCardMediator::onRegister() {
    _tipsEnabled = false;
    BuyCardMediator::onRegister();
    _screen = std::dynamic_pointer_cast<Screen>(_buyCardView);
    _tournament = std::dynamic_pointer_cast<Model>(_roomModel);
    // Without both, no listeners are added, and the methods that need the missing one return
    // early.
    if (!_screen || !_tournament) {
        log("ERROR - the tournament screen needs the tournament room");
        return;
    }
    showTimer();
    // No player counts as a guest, which hides the share box.
    _screen->updateShareCheck(nsViewSetterKey(), !_player || _player->isGuest());
    showScores();
    chooseState();
    // Screen and context listeners are kept in separate lists, because cleanUp removes them from
    // different dispatchers.
    auto onScreen = [this](const char* type, auto handler) {
        _screenIds.push_back(_screen->addEventListener(type, handler));
    };
    onScreen(TournamentEvent::EVENT_ENTER_FREE, [this](platform::events::Event&) { enterFree(); });
    onScreen(TournamentEvent::EVENT_ENTER_PAID, [this](platform::events::Event&) { enterPaid(); });
    onScreen(TournamentEvent::EVENT_COLLECT_REWARD, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        collectReward(event && event->eventData()->data().toBool());
    });
    _contextIds.push_back(
        addEventListener(TournamentEvent::FREE_ENTRY_TIMER_UPDATE, [this](platform::events::Event&) { showTimer(); }));
    _contextIds.push_back(addEventListener(TournamentEvent::FREE_ENTRY_READY, [](platform::events::Event&) {}));
    // A finished game can change the scores, the rounds left and the entry on offer, so all of the
    // screen is read anew from the model and the player.
    _contextIds.push_back(addEventListener(PopupGameSummary::GAME_SUMMARY_CLOSE, [this](platform::events::Event&) {
        showScores();
        showTimer();
        chooseState();
    }));
    _contextIds.push_back(addEventListener(core::BingoSFSEvent::ACK_BUY_CARD, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) roundAck(event->eventData()->data());
    }));
}

// Without a player the time is -1, which the screen shows as "00:00:00".
void TrnRoomType1BuyCardMediator::showTimer() {
    if (_screen) _screen->updateFreeEntryTimer(nsViewSetterKey(), _player ? _player->timeLeftForFreeTournament() : -1);
}

void TrnRoomType1BuyCardMediator::showScores() {
    if (!_screen || !_tournament) return;
    const char* rounds[] = {Model::ITM_ID_ROUND_1_SCORE, Model::ITM_ID_ROUND_2_SCORE, Model::ITM_ID_ROUND_3_SCORE};
    for (int i = 0; i < 3; ++i)
        _screen->setRoundPoints(nsViewSetterKey(), i, _tournament->itemCount(rounds[i]));
    _screen->setRoundPoints(nsViewSetterKey(), -1, _tournament->totalPoints());
    _screen->setPointsSlabs(nsViewSetterKey(), _tournament->pointsSlabs(), _tournament->pointsSlabsRewards());
}

// The one place that picks the screen state. It also unlocks the button after a tap that led
// nowhere, as setBuyState enables it unless told otherwise.
void TrnRoomType1BuyCardMediator::chooseState() {
    if (!_screen || !_tournament || _calling || _roundPending) return;
    const auto key = nsViewSetterKey();
    if (_tournament->itemCount(Model::ITM_ID_ACTIVE) > 0) {
        const int left = _tournament->itemCount(Model::ITM_ID_ROUND_LEFT);
        // Tested before the rounds left. roundAck takes a round off as soon as its cards are sold,
        // so during the last round the count is already 0, and without this test the reward would
        // be offered before that round is played.
        if (_sfsConnector && (_sfsConnector->isUserPlayingGame() || _sfsConnector->isUserWaitingForNextGame())) {
            // This round's cards are bought already: it is on its way.
            _screen->setBuyState(key, Screen::BUY_STATE_WAITING_FOR_GAME, "", 0, false);
        } else if (left > 0) {
            _screen->setBuyState(key, Screen::BUY_STATE_RESUME, std::to_string(left));
        } else {
            // An index outside the list, or a slab with no rewards, shows a reward of "0" with
            // icon 1.
            const int index = _tournament->calculateRewardIndex();
            const auto slabs = _tournament->pointsSlabsRewards();
            const auto reward = index >= 0 && index < static_cast<int>(slabs.size()) ? slabs[index] : nullptr;
            const auto first = reward && !reward->rewards().empty() ? reward->rewards().front() : nullptr;
            _screen->setBuyState(key, Screen::BUY_STATE_COLLECT_REWARD, first ? std::to_string(first->qty()) : "0",
                                 first ? std::atoi(first->type().c_str()) : 1);
        }
    } else if (_player && _player->timeLeftForFreeTournament() < 0) {
        _screen->setBuyState(key, Screen::BUY_STATE_ENTER_FREE);
    } else {
        _screen->setBuyState(key, Screen::BUY_STATE_ENTER_PAID, std::to_string(_tournament->entryFee()),
                             std::atoi(_tournament->entryFeeCurrency().c_str()));
    }
}

void TrnRoomType1BuyCardMediator::enterFree() {
    if (!_tournament || _calling) return;
    // Set before the dispatch, so that an answer arriving during the call finds it set and clears
    // it for good.
    _calling = true;
    Value params = Value::object();
    params.set("room_id", _tournament->xmlId());
    // The callback holds a bare pointer to this mediator. cleanUp drops the shared flag, so a
    // later answer finds the weak pointer expired and is ignored before it touches any member.
    std::weak_ptr<bool> live = _live;
    dispatch(std::make_shared<core::AMFServerCallEvent>("Tournament.getFreeRound", params,
                                                        platform::Callback([this, live](const Value& reply) {
                                                            if (!live.expired()) entered(reply, true);
                                                        })));
}

void TrnRoomType1BuyCardMediator::enterPaid() {
    if (!_tournament || _calling) return;
    // Currency "2" is paid in coins, and another value in chips. A balance equal to the fee is
    // enough: 100 chips pay a fee of 100, 99 open the popup for missing funds.
    const bool coins = _tournament->entryFeeCurrency() == "2";
    const std::int64_t balance = !_player ? 0 : coins ? _player->coins() : _player->chips();
    if (balance < _tournament->entryFee()) {
        dispatch(std::make_shared<PlayerEvent>(
            PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
            std::make_shared<VONotEnoughFunds>(coins ? PopupVOStore::TAB_COINS : PopupVOStore::TAB_CHIPS,
                                               Value(nullptr), false, true)));
        // The tap has locked the button, so the state is set again to let the player retry.
        chooseState();
        return;
    }
    // The fee is not taken here: entered books it once the answer is in.
    _calling = true;
    Value params = Value::object();
    params.set("room_id", _tournament->xmlId());
    std::weak_ptr<bool> live = _live;
    dispatch(std::make_shared<core::AMFServerCallEvent>("Tournament.buyRounds", params,
                                                        platform::Callback([this, live](const Value& reply) {
                                                            if (!live.expired()) entered(reply, false);
                                                        })));
}

// The back end granted the rounds: the client's copy follows its answer.
void TrnRoomType1BuyCardMediator::entered(const Value& reply, bool free) {
    _calling = false;
    if (!_tournament) return;
    if (free) {
        // The answer's time is multiplied by 1000 to give milliseconds: 3600 becomes 3600000. A
        // missing or zero time falls back to FREE_ENTRY_MS, which is 24 hours.
        const double left = reply.get("time_left").toNumber();
        if (_player) _player->setFreeTournamentTimeLeft(nsModelSetterKey(), left > 0 ? left * 1000 : FREE_ENTRY_MS);
    } else if (_tournament->entryFee() > 0) {
        // Booked as a negative change: a fee of 50 goes out as -50. A fee of 0 sends no event.
        dispatch(std::make_shared<PlayerStatChangeEvent>(_tournament->entryFeeCurrency() == "2"
                                                             ? PlayerStatChangeEvent::TYPE_COINS
                                                             : PlayerStatChangeEvent::TYPE_CHIPS,
                                                         static_cast<int>(-_tournament->entryFee())));
    }
    // The number of rounds in the answer wins; the room's own setting stands in when it is missing
    // or not positive.
    const int granted =
        reply.get("rounds").toInt() > 0 ? reply.get("rounds").toInt() : _tournament->totalAwardedRounds();
    // A new tournament starts from no points, as the back end starts it.
    for (const char* id : {Model::ITM_ID_ROUND_1_SCORE, Model::ITM_ID_ROUND_2_SCORE, Model::ITM_ID_ROUND_3_SCORE})
        _tournament->addItem(id, -_tournament->itemCount(id));
    _tournament->addItem(Model::ITM_ID_ROUND_LEFT, granted - _tournament->itemCount(Model::ITM_ID_ROUND_LEFT));
    _tournament->addItem(Model::ITM_ID_ACTIVE, 1 - _tournament->itemCount(Model::ITM_ID_ACTIVE));
    showScores();
    chooseState();
}

void TrnRoomType1BuyCardMediator::buyCardListener(int cards) {
    // The resume button asks for exactly CARDS_PER_ROUND cards; another count, or a second request
    // while one is pending, is dropped.
    if (!_screen || !_tournament || _roundPending || cards != CARDS_PER_ROUND) return;
    if (!_sfsConnector || !_sfsConnector->currentRoom()) {
        log("ERROR - no current game room: the round is not bought");
        // The screen already shows the waiting state by now, so it has to be brought back to one
        // the player can act on.
        chooseState();
        return;
    }
    // Set before the request is sent, since roundAck ignores an answer that comes while no round
    // is pending.
    _roundPending = true;
    _screen->buyCardSuccess(CARDS_PER_ROUND);
    dispatch(std::make_shared<LoggerEvent>(
        LoggerEvent::TYPE_CARD_BUY, std::make_shared<LoggerTypeCardBuyVO>(_tournament->id(), CARDS_PER_ROUND, 0)));
    Value data = Value::object();
    data.set("cards", CARDS_PER_ROUND);
    dispatch(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, data));
}

// The game server sold the round's cards (it took the round) or refused them.
void TrnRoomType1BuyCardMediator::roundAck(const Value& reply) {
    if (!_roundPending || !_tournament) return;
    _roundPending = false;
    // Both are needed: status 1 and at least one card sold. Only then does the round count as
    // used, for example from 3 left to 2. The screen is left in its waiting state, because the
    // game is about to start.
    if (reply.get("status").toInt() == 1 && reply.get("cards").toInt() > 0) {
        _tournament->addItem(Model::ITM_ID_ROUND_LEFT, -1);
        _tournament->roundStarted();
        return;
    }
    log("the round's cards were refused");
    // The rounds left were not touched, so the same round can be tried again.
    chooseState();
}

// The share choice is not used here: the screen has already sent its own share event by the time
// this runs.
void TrnRoomType1BuyCardMediator::collectReward(bool) {
    if (!_tournament || _calling) return;
    _calling = true;
    Value params = Value::object();
    params.set("room_id", _tournament->xmlId());
    std::weak_ptr<bool> live = _live;
    dispatch(std::make_shared<core::AMFServerCallEvent>("Tournament.claimReward", params,
                                                        platform::Callback([this, live](const Value& reply) {
                                                            if (!live.expired()) rewardClaimed(reply);
                                                        })));
}

// The back end paid the slab of its own records: that reward is credited, and the points go.
void TrnRoomType1BuyCardMediator::rewardClaimed(const Value& reply) {
    _calling = false;
    if (!_tournament) return;
    auto reward = getInjectedInstance<RewardData>();
    if (!reward) reward = std::make_shared<RewardData>();
    // What is credited comes from the answer and not from the slab shown on the screen. An answer
    // without a reward object gives an empty one to init.
    const Value paid = reply.get("rwd_info");
    reward->init(nsModelSetterKey(), paid.isObject() ? paid : Value::object());
    auto record = std::make_shared<LoggerTypeStatChange>();
    record->generateFromReward(*reward);
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TOURNAMENT_WON, record));
    reward->add();
    // Scores and the active mark go back to 0 by adding their negatives, so chooseState now offers
    // an entry instead of the same reward again. The rounds left are set anew by the next entry.
    for (const char* id : {Model::ITM_ID_ROUND_1_SCORE, Model::ITM_ID_ROUND_2_SCORE, Model::ITM_ID_ROUND_3_SCORE})
        _tournament->addItem(id, -_tournament->itemCount(id));
    _tournament->addItem(Model::ITM_ID_ACTIVE, -_tournament->itemCount(Model::ITM_ID_ACTIVE));
    showScores();
    chooseState();
}

void TrnRoomType1BuyCardMediator::cleanUp() {
    // Dropped first, so that from here on no late remote answer reaches this object.
    _live.reset();
    for (auto id : _contextIds)
        removeEventListener(id);
    _contextIds.clear();
    // The ids belong to the screen, so they are removed while its pointer is still held; the base
    // class is cleaned up last.
    if (_screen)
        for (auto id : _screenIds)
            _screen->removeEventListener(id);
    _screenIds.clear();
    _screen.reset();
    _tournament.reset();
    BuyCardMediator::cleanUp();
}

}  // namespace bingo
