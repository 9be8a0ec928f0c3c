/*
 * Runs a carnival room from entry to exit: showBuyCard sets the screen up, then resumes a stored
 * game or shows the entry panel, whose choice leads through enterGame and buyCard to
 * buyCardListener. Marks go into _state, which is sent to the back end on a timer, at once after a
 * booster, and with the final claim. A bingo or the daub limit ends the game through validate, and
 * showGameSummary waits until _answered and _summaryDue are both set. The continue button leads
 * back to the entry panel.
 */
#include "bingo/roomextensions/carnival/generic/CarnivalRoomModel.h"

#include <algorithm>
#include <cmath>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/roomextensions/carnival/CarnivalBoosterModel.h"
#include "bingo/roomextensions/carnival/generic/CarnivalCardView.h"
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/roomextensions/carnival/generic/CarnivalRoomView.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/vo/logger/LoggerTypeCardBuyVO.h"
#include "bingo/vo/logger/LoggerTypeEnterRoomVO.h"
#include "bingo/vo/logger/LoggerTypeGameSummaryVO.h"
#include "bingo/vo/popups/PopupVOCollection.h"
#include "bingo/vo/popups/VOHUDCreate.h"
#include "bingo/vo/purcahse/PopupVOStore.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/sfs/SFSSendCommandEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "core/vo/GameTimerVO.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"
#include "rules/RewardTypes.h"
#include "rules/carnival/CarnivalRules.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

BINGO_REGISTER_CLASS(bingo::CarnivalRoomModel, "com.torvik.bingo.roomextensions.carnival.generic::CarnivalRoomModel")

namespace bingo {

using platform::Value;

namespace {

// Derives from nsModelSetter::Open to reach nsModelSetterKey, whose result model methods such as
// addCard and setCalledNumbers take as their first argument.
struct Keys : core::nsModelSetter::Open {
    static core::nsModelSetter model() { return nsModelSetterKey(); }
};

// Entries that are not numbers are dropped, not turned into zeros, so [3, "x", 7] gives 3 and 7; a
// value that is not an array gives an empty list.
std::vector<int> intsOf(const Value& list) {
    std::vector<int> out;
    if (list.isArray())
        for (const auto& v : list.elements())
            if (v.isNumber()) out.push_back(v.toInt());
    return out;
}

Value listOf(const std::vector<int>& ints) {
    Value out = Value::array();
    for (int n : ints)
        out.push(n);
    return out;
}

// The quantity of one reward type in a reward record; 0 for none.
int quantityOf(const Value& record, const char* type) {
    return record.isObject() && record.has(type) ? record.get(type).toInt() : 0;
}

}  // namespace

CarnivalRoomModel::CarnivalRoomModel() {
    roomType_ = TYPE_SPECIAL;
}

platform::mvc::ClassRef CarnivalRoomModel::boosterModelClass() const {
    return platform::mvc::ClassRef::of<CarnivalBoosterModel>();
}

double CarnivalRoomModel::perDaubXP() const {
    return CarnivalRules::perPrice(_carnival, "daub_xp", _user_card_cost);
}

// Writes the two lists that resume reads back. Marks on 3, 8 and 12 with a booster used on 8 give
// daub_seq [3, 8, 12] and booster [8]; without a game both are empty.
std::string CarnivalRoomModel::progressText() const {
    Value progress = Value::object();
    progress.set("daub_seq", listOf(_state ? _state->daubSeq : std::vector<int>{}));
    progress.set("booster", listOf(_state ? _state->boosterCells : std::vector<int>{}));
    return platform::Json::stringify(progress);
}

// Looks the view up afresh on each call. The result is null when there is no room view or it is of
// another class, so callers of this, screen and card have to test for null.
std::shared_ptr<CarnivalRoomView> CarnivalRoomModel::carnivalView() const {
    return std::dynamic_pointer_cast<CarnivalRoomView>(getInjectedInstance<RoomView>());
}

CarnivalGameScreenView* CarnivalRoomModel::screen() const {
    auto view = carnivalView();
    return view ? dynamic_cast<CarnivalGameScreenView*>(view->gameScreenView().get()) : nullptr;
}

std::shared_ptr<CarnivalCardView> CarnivalRoomModel::card() const {
    auto* game = screen();
    return game ? std::dynamic_pointer_cast<CarnivalCardView>(game->getCard(0)) : nullptr;
}

CarnivalBoosterModel* CarnivalRoomModel::booster() const {
    return dynamic_cast<CarnivalBoosterModel*>(powerup().get());
}

// Keeps the handle of each delayed call so that cleanUp can kill those still waiting. The handles
// of calls that have already run stay in the list until then.
void CarnivalRoomModel::later(double seconds, std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    _delayed.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    }));
}

void CarnivalRoomModel::sendCall(const std::string& api, const Value& params, platform::Callback success,
                                 platform::Callback failure) {
    dispatch(std::make_shared<core::AMFServerCallEvent>(api, params, std::move(success), std::move(failure)));
}

void CarnivalRoomModel::showBuyCard() {
    registerToTimer();
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    UILayout::GameCardPos(84, 70);
    if (s == 2)
        UILayoutDevices::init();
    else
        UILayoutPC::init();
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::ADD_GAMESCREEN));
    isCarnival_ = true;
    auto hud = std::make_shared<VOHUDCreate>();
    hud->justHomeButtonMode = true;
    hud->newPos = {8 * s, 13 * s};
    dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::ADD_HUD, hud));
    _started = true;

    const auto player = getInjectedInstance<BingoPlayer>();
    const Value solo = player ? player->getData("soloBingo") : Value(nullptr);
    const Value configs = solo.get("room_config");
    // The configurations may come as JSON text or as a ready object. Text that cannot be parsed,
    // or no entry for this room, leaves _carnival an empty object rather than null.
    const Value all = configs.isString() ? platform::Json::parseOr(configs.stringValue(), Value::object()) : configs;
    const Value mine = all.isObject() ? all.get(xmlId()) : Value(nullptr);
    _carnival = mine.isObject() ? mine : Value::object();
    Value record(nullptr);
    const Value saved = solo.get("user_data");
    if (saved.isObject()) {
        for (const auto& key : saved.keys()) {
            const Value entry = saved.get(key);
            // The first record with this room's id is taken, and its key is kept because the
            // record is later removed from the player's data by that key.
            if (entry.isObject() && entry.get("room_id").looseEquals(Value(xmlId()))) {
                record = entry;
                _userDataRKey = key;
                _hasRecordKey = true;
                break;
            }
        }
    }
    const auto prices = CarnivalRules::prices(_carnival);
    _user_card_cost = prices.empty() ? 0 : static_cast<int>(prices.front());
    const Value progress = record.isObject() ? record.get("progress_data") : Value(nullptr);
    // An empty or one-character text means there is no game to resume. "{}" has two characters, so
    // it does bring the card back, without marks.
    if (progress.isString() && progress.stringValue().size() > 1)
        resume(record);
    else
        askToEnterGame();
    // Comes last because a resumed card may have replaced the first listed price with its own
    // card_cost.
    setRewards(_user_card_cost);
}

// Passes the stored card through buyCardListener as if it had just been bought, then replays the
// marks. The order matters: buyCardListener empties the card data and creates a new _state, so
// marks replayed earlier would be lost.
void CarnivalRoomModel::resume(const Value& record) {
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    const Value cardData = platform::Json::parseOr(record.get("card_data").toString(), Value::object());
    buyCardListener(cardData);
    auto view = card();
    if (!view || !_state) return;
    const Value progress = platform::Json::parseOr(record.get("progress_data").toString(), Value::object());
    const auto boosters = intsOf(progress.get("booster"));
    const auto daubs = intsOf(progress.get("daub_seq"));
    if (!daubs.empty()) {
        // Stays false while the stored marks are replayed and is set back to true afterwards; a
        // return added in between would leave it false for the live game.
        _nonPreDaub = false;
        for (int pos : daubs) {
            // The marks are recorded before the cell shows them, as for a live daub.
            _state->daubSeq.push_back(pos);
            if (auto model = cards().empty() ? nullptr : cards().front())
                if (auto cell = model->getCellByPos(pos)) model->addMarkedNum(Keys::model(), pos, cell->value());
            view->preDaubCell(pos, std::find(boosters.begin(), boosters.end(), pos) != boosters.end());
        }
        // The booster cells are already in daubSeq from the loop above. Listing them here as well
        // makes daubsCount leave them out: marks 4, 9, 2, 14 with a booster on 9 are 3 daubs.
        for (int pos : boosters) {
            if (!cards().empty()) cards().front()->pushBooster(Keys::model(), pos, PowerupTypes::BSTR_FCLL1);
            _state->boosterCells.push_back(pos);
        }
    }
    _nonPreDaub = true;
    resetBoosterMeter();
    // The meter counts the marks made after the last booster. With marks 4, 9, 2, 14 and that
    // booster on 9, k is 2 and n - k is 2, so the meter is set to 2; one mark more would make a
    // booster ready. A booster cell not found among the marks leaves k at 0, so every mark counts.
    const int n = static_cast<int>(daubs.size());
    int k = 0;
    if (!boosters.empty()) {
        const auto at = std::find(daubs.begin(), daubs.end(), boosters.back());
        k = at == daubs.end() ? 0 : static_cast<int>(at - daubs.begin()) + 1;
    }
    if (n - k > 2)
        readyBooster();
    else if (auto* meter = booster())
        meter->setDaubCount(n - k);
    // The replayed marks came from the stored record, so no save is due until a new one is made.
    _state->modified = false;
    if (auto room = carnivalView()) room->updateDaubsCounter(_state->daubsCount(), maxDaubs());
}

void CarnivalRoomModel::askToEnterGame() {
    dispatch(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    resetBoosterMeter();
    _state = std::make_shared<CarnivalGameState>();
    cleanCurrentGameData(Keys::model());
    // After the first entry the panel offers the list it returned last time instead of the
    // configured one. A separate flag records this, since the returned list may itself be empty.
    std::vector<int> prices = _PreviousCost;
    if (!_hasPreviousCost) {
        prices.clear();
        for (auto p : CarnivalRules::prices(_carnival))
            prices.push_back(static_cast<int>(p));
    }
    auto view = carnivalView();
    if (view) {
        view->askUserToEnter(loadedClasses(), prices);
        view->updateDaubsCounter(0, maxDaubs());
    }
    setRewards(prices.empty() ? 0 : prices.front());
    auto* game = screen();
    if (!game) return;
    // Without this a second call would leave two sets of listeners, and one press would run
    // enterGame twice.
    for (auto id : _screenListeners)
        game->removeEventListener(id);
    _screenListeners.clear();
    _screenListeners.push_back(
        game->addEventListener(CarnivalGameScreenView::UPDATE_REWARDS_COMP, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<core::GameEvent*>(&e))
                setRewards(event->eventData()->data().get("cost").toInt());
        }));
    _screenListeners.push_back(
        game->addEventListener(CarnivalGameScreenView::ENTER_GAME, [this](platform::events::Event& e) {
            if (auto* event = dynamic_cast<core::GameEvent*>(&e)) enterGame(event->eventData()->data());
        }));
}

// The table overwrites the "rewards" entry of _carnival itself, so the view receives it with the
// rest of the configuration and a new price leaves nothing of the old table.
void CarnivalRoomModel::setRewards(int price) {
    Value rewards = Value::array();
    for (const auto& threshold : CarnivalRules::thresholds(_carnival, price)) {
        Value entry = Value::object();
        entry.set("daub", threshold.daubs);
        entry.set("reward", threshold.reward);
        rewards.push(entry);
    }
    _carnival.set("rewards", rewards);
    if (auto view = carnivalView()) {
        view->updateCarnivalConfig(_carnival);
        view->updateDaubsCounter(daubActualLength(), maxDaubs());
    }
}

void CarnivalRoomModel::enterGame(const Value& payload) {
    const int cost = payload.get("cost").toInt();
    _PreviousCost = intsOf(payload.get("costArray"));
    _hasPreviousCost = true;
    const auto player = getInjectedInstance<BingoPlayer>();
    // Chips equal to the price are enough: 100 buy a card for 100, 99 do not. On this path the
    // panel and its listeners stay, so the player can choose again.
    if (!player || player->chips() < cost) {
        dispatch(std::make_shared<PlayerEvent>(
            PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
            std::make_shared<VONotEnoughFunds>(PopupVOStore::TAB_CHIPS, Value(nullptr), false, false)));
        return;
    }
    // The back end charges the price with the card; the counter shows it at once, and a refused
    // buy gives it back.
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, -cost));
    isPlaying_ = true;
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_CARNIVAL_CARD_BUY,
                                           std::make_shared<LoggerTypeCardBuyVO>(id(), 1, cost)));
    const auto settings = getInjectedInstance<BingoSettingsXML>();
    const Value reward = settings ? settings->getSettings("rewards", "reward", "1") : Value();
    std::string text = "-%n% %nm%";
    text.replace(text.find("%n%"), 3, std::to_string(cost));
    text.replace(text.find("%nm%"), 4, localeXml() ? localeXml()->msg(reward.get("name_id").toString()) : "");
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    core::UIUtils::addFlyingText(text, std::nullopt, 2, FontsEmbed::CHANGA_ONE, 0xFF0000, 40, std::nullopt, s);
    if (auto* game = screen()) {
        game->CountDown();
        // Dropping the listeners now keeps a second press during the count-down from buying
        // another card; askToEnterGame adds new ones.
        for (auto id : _screenListeners)
            game->removeEventListener(id);
    }
    _screenListeners.clear();
    later(BUY_DELAY_SECONDS, [this, cost] { buyCard(cost); });
}

void CarnivalRoomModel::buyCard(int price) {
    Value params = Value::object();
    params.set("room_id", xmlId());
    params.set("no_of_cards", 1);
    params.set("card_cost", price);
    std::weak_ptr<bool> alive = _alive;
    // A reply without a usable first card is treated like a failed call, so the price goes back in
    // both cases. The price is captured so that the refund equals the charge.
    sendCall("Bingo.buyCard", params, platform::Callback([this, alive, price](const Value& reply) {
                 if (!alive.lock()) return;
                 const Value cards = reply.get("cards");
                 if (!cards.isArray() || cards.length() == 0 || !cards.at(0).isObject()) {
                     buyFailed(price);
                     return;
                 }
                 buyCardListener(reply);
             }),
             platform::Callback([this, alive, price](const Value&) {
                 if (alive.lock()) buyFailed(price);
             }));
}

// Reverses the steps of enterGame: the chips come back, the playing flag is cleared, and the
// counting panel is taken down at once so that a new one can be offered.
void CarnivalRoomModel::buyFailed(int price) {
    log("the card was not sold; the price goes back");
    dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, price));
    isPlaying_ = false;
    if (auto* game = screen()) game->hideFlipCard();
    askToEnterGame();
}

// Starts a game from a card record, for a purchase and for resume alike. A reply without a numeric
// card_cost leaves the price as it was.
void CarnivalRoomModel::buyCardListener(const Value& reply) {
    isPlaying_ = true;
    if (reply.get("card_cost").isNumber()) _user_card_cost = reply.get("card_cost").toInt();
    const Value cards = reply.get("cards");
    if (!cards.isArray() || cards.length() == 0 || !cards.at(0).isObject()) return;
    const Value source = cards.at(0);
    Value record = Value::object();
    for (const auto& key : source.keys())
        record.set(key, source.get(key));
    const int rows = numRows() > 0 ? numRows() : CarnivalRules::ROWS;
    const int cols = numCols() > 0 ? numCols() : CarnivalRules::COLUMNS;
    record.set("total_rows", rows);
    record.set("total_cols", cols);
    const auto flat = intsOf(source.get("card_nums"));
    Value columns = Value::array();
    for (int c = 0; c < cols; ++c) {
        Value column = Value::array();
        for (int r = 0; r < rows; ++r) {
            // The flat list runs column by column: with 5 rows, column 1, row 2 is entry 7. Places
            // beyond the end of a short list get 0.
            const auto at = static_cast<std::size_t>(c * rows + r);
            column.push(at < flat.size() ? flat[at] : 0);
        }
        columns.push(column);
    }
    record.set("card_nums", columns);
    cleanCurrentGameData(Keys::model());
    if (!addCard(Keys::model(), 0, record)) return;
    // All numbers from 1 to 75 are entered as called before the card views are added, so none is
    // left to be called during the game.
    Value numbers = Value::array();
    for (int n = 1; n <= 75; ++n)
        numbers.push(n);
    setCalledNumbers(Keys::model(), numbers);
    setUserActiveGameStatus(Keys::model(), true);
    _state = std::make_shared<CarnivalGameState>();
    // Outcomes and failures belong to one game. A failure count left over would make outcomeOf
    // answer 0 for marks whose save is still under way.
    _outcomes.clear();
    _failedSaves = 0;
    dispatch(std::make_shared<BingoRoomEvent>(BingoRoomEvent::ADD_CARDS_VIEWS));
    // A game that ends at the daub limit leaves its claim listener in place; the flag keeps the
    // next game from adding a second one.
    if (!_claimListening) {
        _claimListening = true;
        _claimListener = addEventListener(CarnivalCardView::VALIDATE_BINGO,
                                          [this](platform::events::Event& e) { validateRequestListener(e); });
    }
    _won = false;
    _answered = false;
    _summaryDue = false;
    if (auto room = carnivalView()) room->updateDaubsCounter(0, maxDaubs());
}

void CarnivalRoomModel::daub(int, int position) {
    if (!_state) return;
    _state->daubSeq.push_back(position);
    _state->modified = true;
    markRecorded();
    if (auto view = carnivalView()) view->updateDaubsCounter(_state->daubsCount(), maxDaubs());
    // Only plain daubs count towards the limit. With a limit of 30, 31 marks of which 2 are
    // boosters are 29 daubs and play goes on; the 30th plain daub ends it, and the meter no longer
    // advances.
    if (_state->daubsCount() > maxDaubs() - 1) {
        daubLimitReached();
        return;
    }
    advanceMeter();
}

void CarnivalRoomModel::advanceMeter() {
    auto* meter = booster();
    if (!meter) return;
    const int state = meter->state();
    if (state == PowerupMeterModel::STATE_IDLE || state == PowerupMeterModel::STATE_PROGRESS) {
        // Turns the meter's value back into a number of daubs, so no separate counter is needed. A
        // value of 1/3 gives k 1 and a new count of 2; 2/3 gives k 2 and a ready booster. Rounding
        // keeps a product just below 2 from being cut to 1, and a value of 1 wraps round to 0.
        const int k = static_cast<int>(std::lround(meter->stateValue() * 3)) % 3;
        if (k < 2)
            meter->setDaubCount(k + 1);
        else
            readyBooster();
    } else if (state == PowerupMeterModel::STATE_ACTIVE &&
               static_cast<int>(meter->stateValue()) == PowerupTypes::BSTR_BUY) {
        // Checks again whether the player owns a booster, since one may have been gained after the
        // buy offer came up. A free cell already on offer is left alone.
        readyBooster();
    }
}

void CarnivalRoomModel::readyBooster() {
    auto* meter = booster();
    const auto player = getInjectedInstance<BingoPlayer>();
    if (!meter) return;
    meter->setBooster(player && player->boosters() > 0 ? PowerupTypes::BSTR_FCLL1 : PowerupTypes::BSTR_BUY);
}

void CarnivalRoomModel::resetBoosterMeter() {
    core::Guard::reported([&] {
        if (auto* meter = booster()) meter->reset();
        if (auto* game = screen()) game->resetBoosterMeter(booster());
    });
}

// The cell goes into both lists, so daubsCount does not change. The meter starts again at 0, and
// the save goes out at once instead of waiting for the timer.
void CarnivalRoomModel::useBooster(int, int position) {
    if (!_state) return;
    _state->daubSeq.push_back(position);
    _state->boosterCells.push_back(position);
    _state->modified = true;
    if (auto* meter = booster()) meter->setDaubCount(0);
    updateBooster();
}

void CarnivalRoomModel::disableBooster(bool flag) {
    if (auto* game = screen()) game->disableBooster(flag);
}

void CarnivalRoomModel::makeUpdateCall() {
    if (!_state) return;
    // Cleared before the call is sent, so a daub made while it is under way sets the flag again
    // and gets its own save. Each save holds all marks, so a later one also covers one that
    // failed.
    _state->modified = false;
    Value params = Value::object();
    params.set("room_id", xmlId());
    params.set("gameData", progressText());
    std::weak_ptr<bool> alive = _alive;
    sendCall("Bingo.update", params, platform::Callback([this, alive](const Value& reply) {
                 if (alive.lock()) progressSaved(reply);
             }),
             platform::Callback([this, alive](const Value&) {
                 if (alive.lock()) progressSaved(Value(nullptr));
             }));
}

void CarnivalRoomModel::updateBooster() {
    if (!_state) return;
    // The booster call carries the same full progress text as a timed save, so daubs still waiting
    // to be saved go with it.
    _state->modified = false;
    Value params = Value::object();
    params.set("room_id", xmlId());
    params.set("gameData", progressText());
    std::weak_ptr<bool> alive = _alive;
    sendCall("Bingo.useBooster", params, platform::Callback([this, alive](const Value& reply) {
                 if (alive.lock()) progressSaved(reply);
             }),
             platform::Callback([this, alive](const Value&) {
                 if (alive.lock()) progressSaved(Value(nullptr));
             }));
}

// Gives 1 or 0 for a mark whose outcome is known and -1 while it is open. Once a save has failed
// in this game, unknown marks give 0 instead, so that they do not stay open.
int CarnivalRoomModel::outcomeOf(int mark) const {
    if (mark < 0) return 0;
    if (static_cast<std::size_t>(mark) < _outcomes.size()) return _outcomes[static_cast<std::size_t>(mark)];
    return _failedSaves > 0 ? 0 : -1;
}

// Each reply replaces the whole list: [1, 0] followed by [1, 0, 1] leaves three entries, not five.
// An entry other than the number 1 becomes 0. A null reply, or one without the list, counts as a
// failed save, and outcomesKnown runs in both cases.
void CarnivalRoomModel::progressSaved(const Value& reply) {
    const Value outcomes = reply.get("outcomes");
    if (outcomes.isArray()) {
        _outcomes.clear();
        for (const auto& v : outcomes.elements())
            _outcomes.push_back(v.isNumber() && v.toInt() == 1 ? 1 : 0);
    } else {
        ++_failedSaves;
    }
    outcomesKnown();
}

void CarnivalRoomModel::makeDeleteCall() {
    if (_state) _state->modified = false;
    Value params = Value::object();
    params.set("room_id", xmlId());
    sendCall("Bingo.discard", params);
}

// Waits twice before ending the game, so that a bingo made by the last daub can still be claimed.
// After the first wait the card's timerBingo is read; a value of 3 adds 4 seconds. The card is
// held weakly, and nothing more happens if it is gone, has made its bingo, or a summary is already
// due.
void CarnivalRoomModel::daubLimitReached() {
    auto view = card();
    if (view) view->setEnabled(false);
    std::weak_ptr<CarnivalCardView> weak = view;
    later(LIMIT_WAIT_SECONDS, [this, weak] {
        auto now = weak.lock();
        const int spin = now ? now->timerBingo() : 0;
        later(spin + 1, [this, weak] {
            auto last = weak.lock();
            if (!last || last->bingoMade() || _summaryDue) return;
            resetBoosterMeter();
            // Set before the claim is sent, so validated opens the summary as soon as the answer
            // arrives.
            _summaryDue = true;
            validate(false);
        });
    });
}

void CarnivalRoomModel::validateRequestListener(platform::events::Event& event) {
    event.stopImmediatePropagation();
    // One game makes one claim: the listener goes at the first, and buyCardListener adds it again
    // for the next card.
    if (_claimListening) removeEventListener(_claimListener);
    _claimListening = false;
    _claimListener = 0;
    resetBoosterMeter();
    auto view = card();
    if (view) view->setEnabled(false);
    _summaryDue = false;
    validate(true);
    if (view) view->addBingoAnim();
    dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_BINGO, std::make_shared<LoggerTypeEnterRoomVO>(id())));
    // Either side may finish first. If the answer is in before the delay ends, this call opens the
    // summary; if not, it only sets the flag, and validated opens it later.
    later(SUMMARY_DELAY_SECONDS, [this] {
        _summaryDue = true;
        if (_answered) showGameSummary();
    });
}

void CarnivalRoomModel::validate(bool isBingo) {
    Value params = Value::object();
    params.set("room_id", xmlId());
    params.set("gameData", progressText());
    params.set("isBingo", isBingo);
    if (_state) _state->modified = false;
    std::weak_ptr<bool> alive = _alive;
    sendCall("Bingo.validate", params, platform::Callback([this, alive, isBingo](const Value& reply) {
                 if (alive.lock()) validated(isBingo, reply);
             }),
             platform::Callback([this, alive, isBingo](const Value&) {
                 // A failed call is passed on as null, which becomes an empty verdict: no win, yet
                 // the summary can still open.
                 if (alive.lock()) validated(isBingo, Value(nullptr));
             }));
}

void CarnivalRoomModel::validated(bool isBingo, const Value& reply) {
    // What the summary shows and the player gains is what the back end paid; a refused claim
    // pays nothing.
    _verdict = reply.isObject() ? reply : Value::object();
    _won = isBingo && _verdict.get("isBingo").toBool();
    _answered = true;
    if (_summaryDue) showGameSummary();
}

void CarnivalRoomModel::showGameSummary() {
    if (!_answered || !_summaryDue) return;
    // Clearing both flags lets one answer open the summary only once, whichever of the two callers
    // came second.
    _answered = false;
    _summaryDue = false;
    isPlaying_ = false;
    setUserActiveGameStatus(Keys::model(), false);
    core::Guard::reported([&] {
        const int plain = daubActualLength();
        const int xp = _verdict.get("xp").toInt();
        // The back end pays each reward type as what it is (its XP is already in "xp"): the
        // summary's chips are the chips alone, and the other goods are credited as themselves.
        const Value paid = _verdict.get("rwd_info");
        const int chips = quantityOf(paid, rules::RewardTypes::CHIPS);
        const int coins = quantityOf(paid, rules::RewardTypes::COINS);
        const int boosters = quantityOf(paid, rules::RewardTypes::BOOSTERS);
        const int keys = quantityOf(paid, rules::RewardTypes::KEYS);
        // The count is cut to one, so 3 balloons show as 1, in line with the single item added to
        // the collection below.
        const int balloons = _verdict.get("balloons").toInt() > 0 ? 1 : 0;
        const auto player = getInjectedInstance<BingoPlayer>();
        if (_won) {
            if (auto collection = player && player->collections()
                                      ? player->collections()->getRoomCollection(COLLECTION_ROOM)
                                      : nullptr) {
                collection->addItem(Keys::model(), BALLOON_ITEM, 1);
                const double multi = CarnivalRules::perPrice(_carnival, "rwd_multi", _user_card_cost);
                collection->setsoloBingoReward(Keys::model(), platform::Json::stringify(Value(multi)));
            }
            auto record = std::make_shared<LoggerTypeGameSummaryVO>();
            record->roomId = id();
            record->cardsBought = 1;
            // Boosters used are logged as a negative gain: two free cells give -2.
            record->boosterGained = -static_cast<int>(_state ? _state->boosterCells.size() : 0);
            record->chipsGained = chips;
            record->coinsGained = coins;
            record->keysGained = keys;
            record->xpGained = xp;
            record->bingoCalled = 1;
            record->cardCost = _user_card_cost;
            record->collItemWon = std::string();
            dispatch(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_CARNIVAL_GAME_SUMMARY, record));
        }
        (void)plain;
        dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_XP, xp));
        dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_CHIPS, chips));
        if (coins) dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_COINS, coins));
        if (boosters) dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_BOOSTERS, boosters));
        if (keys) dispatch(std::make_shared<PlayerStatChangeEvent>(PlayerStatChangeEvent::TYPE_KEYS, keys));
        auto panel = getLoadedAsset("summary");
        auto view = card();
        if (panel && view) {
            if (auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(panel)) {
                _continueButton = art->getChildByName("continueBtn");
                if (_continueButton)
                    _continueListener = _continueButton->addEventListener(
                        platform::display::MouseEvent::CLICK, [this](platform::events::Event&) { continueListener(); });
            }
            view->addGameSummary(panel, {"chipsCount", "xpCount", "BalloonCount"}, {chips, xp, balloons});
        }
        // The back end has ended the game: nothing of it is left to resume.
        if (player && _hasRecordKey) player->removeSolobingoData(_userDataRKey);
        // Cleared so that cleanUp does not try to remove the same record again.
        _hasRecordKey = false;
    });
}

// Lets go of this summary's button first, since the next summary looks up its button and adds its
// own listener. _won is read before it is cleared, because it decides whether the collection popup
// follows.
void CarnivalRoomModel::continueListener() {
    if (_continueButton && _continueListener) _continueButton->removeEventListener(_continueListener);
    _continueButton.reset();
    _continueListener = 0;
    if (_won) {
        Value data = Value::object();
        data.set("roomId", xmlId());
        dispatch(std::make_shared<BingoViralEvent>("18", data));
        auto popup = std::make_shared<PopupVOCollection>(std::string(COLLECTION_SFS_ID));
        popup->recentlyAddedItems.set(BALLOON_ITEM, 1);
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_POPUP_COLLECTION, popup));
    }
    _won = false;
    askToEnterGame();
}

void CarnivalRoomModel::timerListener(core::GameEvent& event) {
    const auto vo = event.eventDataAs<core::GameTimerVO>();
    if (!vo) return;
    const double t = vo->clientTime();
    // The room stays on the game screen between games too (entry panel, summary), where the
    // connection watch drops a silent link after 15 s: the keep-alive runs as long as the room
    // does, on the client clock, which makes up the ticks a loaded machine skips.
    if (_lastPingTime == -1 || t - _lastPingTime >= PING_INTERVAL_MS) {
        _lastPingTime = t;
        Value ping = Value::object();
        ping.set("msg", "Just a ping");
        dispatch(std::make_shared<core::SFSSendCommandEvent>(core::SFSProConstants::AEVT_DUMMY_PINGS, ping));
    }
    if (!isPlaying_ || !_state) return;
    if (_lastSaveTime == -1) {
        // Puts the clock back by half a delay, so the first save of a game comes sooner. Were the
        // delay 10000, a first tick at 50000 would store 45000, and a changed game could be saved
        // after 55000 instead of 60000.
        _lastSaveTime = t - UDPATE_CALL_DELAY / 2.0;
        return;
    }
    // An unchanged game sends nothing and leaves the clock alone, so the first daub after a long
    // pause is saved on the next tick.
    if (t - _lastSaveTime > UDPATE_CALL_DELAY && _state->modified) {
        _lastSaveTime = t;
        makeUpdateCall();
    }
}

void CarnivalRoomModel::cleanUp() {
    *_alive = false;
    // Nothing the room started may act after it is left: no card bought after the discard.
    for (auto& call : _delayed)
        if (call) call->kill();
    _delayed.clear();
    if (_claimListening) removeEventListener(_claimListener);
    _claimListening = false;
    if (_continueButton && _continueListener) _continueButton->removeEventListener(_continueListener);
    _continueButton.reset();
    // These listeners call back into this model, so they are taken off the screen before the base
    // clean-up runs.
    if (auto* game = screen())
        for (auto id : _screenListeners)
            game->removeEventListener(id);
    _screenListeners.clear();
    if (auto* meter = booster()) meter->reset();
    const auto player = getInjectedInstance<BingoPlayer>();
    if (player && _hasRecordKey) player->removeSolobingoData(_userDataRKey);
    _hasRecordKey = false;
    // A room left before showBuyCard ran has no HUD to remove and no game to discard. Clearing the
    // flag afterwards keeps a second clean-up from sending the discard again.
    if (_started) {
        dispatch(std::make_shared<BingoUIEvent>(BingoUIEvent::REMOVE_HUD));
        makeDeleteCall();
    }
    _started = false;
    RoomModel::cleanUp();
}

}  // namespace bingo
