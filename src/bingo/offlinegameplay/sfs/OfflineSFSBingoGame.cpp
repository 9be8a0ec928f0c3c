/*
 * Runs a round as a state machine: the game timer calls onGameTimer, whose throttled step moves
 * the state along and sends what happened to the client. Set-up through initService comes first,
 * since it creates the bots manager and the saved stores; after that either buyCards or a resumed
 * save starts the ticks. Cards are dealt before the calling order is made, and the numbers are
 * then called one per step until an end condition holds. For players with enough xp, progress is
 * mirrored in two saved stores, from which a later session can rebuild the round.
 */
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGame.h"

#include <algorithm>

#include "bingo/offlinegameplay/sfs/OfflineBingoSFSManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBingoGameForTutorial.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSBotsManager.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSNumbersGenerator.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSRewardCalculator.h"
#include "bingo/offlinegameplay/sfs/OfflineSFSSavedDataMeta.h"
#include "platform/value/Json.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"
#include "rules/offlinegameplay/sfs/OfflineSFSCardGenerator.h"
#include "rules/offlinegameplay/sfs/OfflineSFSHost.h"
#include "rules/offlinegameplay/sfs/OfflineSFSRandom.h"
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"
#include "rules/offlinegameplay/sfs/OfflineSFSStore.h"
#include "rules/offlinegameplay/sfs/OfflineSFSUtils.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo {

namespace {

// The keys written here are the ones rebuildAndSend reads back from a card's progress, so both
// sides have to change together.
platform::Value patternRecord(const OfflineSFSPattern& p) {
    platform::Value o = platform::Value::object();
    o.set("cells", OfflineSFSUtils::intVecToArr(p.cells));
    o.set("collectionId", p.collectionId);
    o.set("itemMap", p.itemMap);
    return o;
}

}  // namespace

std::shared_ptr<OfflineSFSBingoGame> OfflineSFSBingoGame::getClass(const OfflineSFSPlayerInfo& player,
                                                                   OfflineSFSHost& host,
                                                                   OfflineBingoSFSManager& manager) {
    if (player.isNewPlayer()) {
        return std::make_shared<OfflineSFSBingoGameForTutorial>(host, manager);
    }
    return std::make_shared<OfflineSFSBingoGame>(host, manager);
}

OfflineSFSBingoGame::OfflineSFSBingoGame(OfflineSFSHost& host, OfflineBingoSFSManager& manager)
    : OfflineSFSClientCommunicator(host),
      _manager(manager) {}

// Defaulted here rather than in the header, which only forward-declares the classes held by
// unique_ptr; deleting them needs the full types included above.
OfflineSFSBingoGame::~OfflineSFSBingoGame() = default;

// The order matters: resume at the end may buy cards or rebuild them at once, and for that it
// needs the game id, the grid and the bots manager to be in place already.
void OfflineSFSBingoGame::initService(const platform::Value& modesDocument, bool allowResume) {
    _player = host().player();
    _gameId = _manager.nextGameId();
    _currState = STATE_IDLE;

    // A room without a mode, or a document not loaded yet, plays with the default mode.
    const auto key = OfflineModes::modeKey(host().roomXmlId(), _player);
    _meta.init(key ? modesDocument.get("list").get(*key) : platform::Value(), host().random());
    const platform::Value room = host().currentRoomData();
    _meta.coolDownTimerDelay(room.get("bst_cldn_dly").toInt());
    // The room's own price replaces the mode's only when the room states one.
    if (room.has("chips")) {
        _meta.setCardCost(room.get("chips").toInt());
    }
    // A room of another grid (5 columns of 4) deals its own cards, as the game server does.
    const int cols = room.get("no_cols").toInt(), rows = room.get("no_rows").toInt();
    // Both sides have to lie within 1 to 15; otherwise the grid that the mode gave stays in force.
    if (cols >= 1 && cols <= 15 && rows >= 1 && rows <= 15) {
        _meta.setGrid(cols, rows);
    }

    _state = OfflineSFSGameStateVO();
    _botsManager = std::make_unique<OfflineSFSBotsManager>(host(), *this);

    // The two stores are created together or not at all, so later code may test one pointer and
    // use both. At xp 0 or 1 nothing is saved and there is nothing to resume.
    if (_player.xp > 1) {
        _savedDataMeta = std::make_unique<OfflineSFSSavedDataMeta>(host());
        _savedDataState = std::make_unique<OfflineSFSSavedDataState>(host());
        _savedDataMeta->initService();
        _savedDataState->initService();
        if (allowResume) {
            resume();
        } else {
            // A purchase starts a round of its own: nothing of an earlier one may be mixed in.
            _savedDataMeta->clearAll();
            _savedDataState->clearAll();
            _savedDataState->writeInitialValues();
        }
    }
}

// Seeding the last update with the current time makes the first step wait a full second. The
// count-down itself starts only in that step, not here.
void OfflineSFSBingoGame::buyCards(const platform::Value& request, bool reportPurchase) {
    _currState = STATE_CARDS_BOUGHT;
    _lastUpdateTime = host().clientTime();
    _gameTimerUpdateDelay = TIME_SEC;
    _userCardsCount = request.get("cards").toInt();
    // Set ahead of initGameState, the same order that rebuildAndSend keeps.
    _state.totalCards = _userCardsCount;
    _botsManager->initGameState();

    platform::Value reply = platform::Value::object();
    reply.set("status", 1);
    reply.set("cards", _userCardsCount);
    reply.set("ur_game_id", _gameId);
    reply.set("st_game_id", _gameId);
    sendMsgToClient(core::SFSProConstants::AEVT_BUY_CARDS, reply);
    if (reportPurchase) {
        platform::Value report = platform::Value::object();
        report.set("room_id", platform::Value(host().roomXmlId()).toInt());
        report.set("cards", _userCardsCount);
        host().sendToServer(core::SFSProConstants::AEVT_DUMMY_BCARD, report);
    }
    // No "cards" entry is written yet; dealCards adds it. A saved round with a total but no cards
    // is how resume recognises one that was bought and not dealt.
    if (_savedDataMeta) {
        _savedDataMeta->setValue("gameId", std::to_string(_gameId));
        _savedDataMeta->setValue("totalCards", std::to_string(_userCardsCount));
        _savedDataMeta->setRoomId(host().roomXmlId());
        _savedDataMeta->flush();
    }
    startTicks();
}

// Leaves the last update time to the callers: buyCards sets it to now so the first step waits,
// while resume clears it so the first step runs at once.
void OfflineSFSBingoGame::startTicks() {
    _ticking = true;
}

void OfflineSFSBingoGame::onGameTimer(double clientTime) {
    // Once cleaned, the hook is not asked any more. A hold stops the bots along with the round, so
    // they cannot win while the player is being waited for.
    if (_cleaned || holding(clientTime)) {
        return;
    }
    if (_ticking) {
        tick(clientTime);
    }
    // The rewards step may have ended the round inside the tick.
    if (!_cleaned && _botsManager) {
        _botsManager->timerListener(clientTime);
    }
}

// Builds the body shared by the room messages, with fields depending on the message code. Any code
// other than the three tested gets the rewards form, and a negative bingo count goes out as 0.
platform::Value OfflineSFSBingoGame::roomInfo(const char* code) const {
    platform::Value o = platform::Value::object();
    o.set("bingos_left", bingosLeftOnWire());
    // Copied into a string so that the comparisons below look at the text and not at pointer
    // addresses.
    const std::string c = code;
    if (c == core::SFSProConstants::AEVT_GM_INPROG) {
        // The newest number is the last of the history, so callNextNumber has to push it before it
        // asks for this message; 0 stands for none called.
        o.set("new_number", _state.numberCallingHistory.empty() ? 0 : _state.numberCallingHistory.back());
        o.set("ga_state", OfflineSFSGameStateVO::STATE_GAME_ACTIVE);
    } else if (c == core::SFSProConstants::AEVT_GM_SCOUNT) {
        o.set("ga_state", OfflineSFSGameStateVO::STATE_START_TIMER);
        o.set("count_down", _gameTimerCounter);
    } else if (c == core::SFSProConstants::AEVT_GM_FCOUNT) {
        o.set("ga_state", OfflineSFSGameStateVO::STATE_END_TIMER);
        o.set("count_down", _gameTimerCounter);
    } else {
        o.set("ga_state", OfflineSFSGameStateVO::STATE_CALCULATING_REWARDS);
        o.set("val", "move to Calculate Rewards");
    }
    o.set("tot_players", _state.totalPlayers);
    o.set("tot_cards", _state.totalCards);
    if (c == core::SFSProConstants::AEVT_GM_SCOUNT || c == core::SFSProConstants::AEVT_GM_CREWRD) {
        o.set("ur_game_id", _gameId);
    }
    o.set("st_game_id", _gameId);
    return o;
}

// Does at most one state step per delay. With a delay of 4500 and a last step at 10000, calls
// before 14500 return at once. The actual time of the step is stored, so a late one pushes back
// those after it instead of being caught up. A delay of -1 or an unset last time lets the step
// through.
void OfflineSFSBingoGame::tick(double clientTime) {
    if (_gameTimerUpdateDelay != -1 && _lastUpdateTime && clientTime - *_lastUpdateTime < _gameTimerUpdateDelay) {
        return;
    }
    _lastUpdateTime = clientTime;

    // The counter runs 0, 1, 2, 3 and back to 0, so steps 1, 5, 9 and so on send a ping. It counts
    // steps and not seconds, which spaces pings wider while numbers are being called.
    if (_pingCounter == 0) {
        platform::Value ping = platform::Value::object();
        ping.set("msg", "Just a ping");
        host().sendToServer(core::SFSProConstants::AEVT_DUMMY_PINGS, ping);
    }
    if (++_pingCounter > 3) {
        _pingCounter = 0;
    }

    switch (_currState) {
        case STATE_CARDS_BOUGHT:
            _currState = STATE_GAME_START_TIMER;
            // With a wait of 3 the client gets 3, 2, 1 and 0 on four steps, and the fifth step
            // deals the cards.
            _gameTimerCounter = _meta.gameStartWaitTime();
            _gameTimerUpdateDelay = TIME_SEC;
            sendMsgToClient(core::SFSProConstants::AEVT_GM_SCOUNT, roomInfo(core::SFSProConstants::AEVT_GM_SCOUNT));
            break;
        case STATE_GAME_START_TIMER:
            if (_gameTimerCounter > 0) {
                --_gameTimerCounter;
                sendMsgToClient(core::SFSProConstants::AEVT_GM_SCOUNT, roomInfo(core::SFSProConstants::AEVT_GM_SCOUNT));
            } else {
                _currState = STATE_GAME_ACTIVE;
                _gameTimerUpdateDelay = NUMBER_CALLING_DELAY;
                // The calling order is generated from the dealt cards, so dealing has to come
                // first. The first number follows one calling delay later, in the next step.
                dealCards();
                generateNumbersToCall();
                // At level 1 the bots start once, with the deal; above it callNextNumber starts
                // them after each number.
                if (_player.level == 1) {
                    _botsManager->startBots();
                }
                _cooldownStartTime = -1;
            }
            break;
        case STATE_GAME_ACTIVE:
            // Tested before calling, so the last number still gets its full delay before the end
            // count-down begins. This also keeps callNextNumber from reading past the end of the
            // order.
            if (canEnd()) {
                _currState = STATE_GAME_END_TIMER;
                _gameTimerCounter = END_COUNT_DOWN;
                _gameTimerUpdateDelay = TIME_SEC;
                if (_savedDataState) {
                    _savedDataState->setState(STATE_GAME_END_TIMER);
                    _savedDataState->flush();
                }
            } else {
                callNextNumber();
            }
            break;
        case STATE_GAME_END_TIMER:
            // Counts down before sending, so from 5 the client sees 4, 3, 2, 1 and 0. The rewards
            // step follows one second after the 0.
            --_gameTimerCounter;
            sendMsgToClient(core::SFSProConstants::AEVT_GM_FCOUNT, roomInfo(core::SFSProConstants::AEVT_GM_FCOUNT));
            if (_gameTimerCounter <= 0) {
                _currState = STATE_CALCULATING_REWARDS;
            }
            break;
        case STATE_CALCULATING_REWARDS: {
            // State and tick flag are settled before the calculator runs, because it ends the
            // round. onGameTimer still reads a member after this step returns, so the object has
            // to stay alive until then.
            _currState = STATE_GAME_COMPLETE;
            _ticking = false;
            sendMsgToClient(core::SFSProConstants::AEVT_GM_CREWRD, roomInfo(core::SFSProConstants::AEVT_GM_CREWRD));
            OfflineSFSRewardCalculator calculator(host(), _manager);
            calculator.calculate(_gameId);
            // The manager has dropped the round by now; nothing of it is touched any more.
            return;
        }
        default:
            break;
    }
}

void OfflineSFSBingoGame::dealCards() {
    OfflineSFSCardGenerator generator;
    // The saved state is passed as a plain pointer and is null when the round is not saved.
    _cards = generator.getCards(_userCardsCount, _meta,
                                {host().roomXmlId(), _player.isNewPlayer(), _savedDataState.get()}, host().random());
    platform::Value cards = platform::Value::object();
    for (const OfflineSFSCardData& card : _cards) {
        // Keyed by card id as text. rebuildAndSend looks up "0", "1" and so on up to the card
        // count, so the ids have to run from 0 without gaps.
        cards.set(std::to_string(card.id()), card.getObject());
    }
    // Cards and active state are stored here, and the calling order follows in the same step. A
    // save that has cards but no numbers is refused by rebuildAndSend.
    if (_savedDataMeta) {
        _savedDataMeta->setValue("cards", platform::Json::stringify(cards));
        _savedDataMeta->flush();
        _savedDataState->setState(STATE_GAME_ACTIVE);
        _savedDataState->setRoomId(host().roomXmlId());
        _savedDataState->setBingosLeft(_state.bingosLeft);
        _savedDataState->flush();
    }
    platform::Value join = platform::Value::object();
    join.set("daub_cntr", _state.daubCounter);
    join.set("cards", cards);
    join.set("numbers_called", platform::Value::array());
    join.set("booster", 0);
    join.set("ur_game_id", _gameId);
    join.set("st_game_id", _gameId);
    sendMsgToClient(core::SFSProConstants::AENT_JOIN_GAME, join);
    // Taken before the local generator goes away; generateNumbersToCall uses it for the order of
    // room 11.
    _dummyRandezousCardData = generator.dummyrendezvousCardData();
}

// Relies on the cards from dealCards. The generator's order goes through the replaceCallingOrder
// hook, which lets the tutorial put in its fixed list, while the selected pattern is kept as
// generated.
void OfflineSFSBingoGame::generateNumbersToCall() {
    _numberCallingCurrIndex = 0;
    OfflineSFSNumbersGenerator::Setup setup;
    setup.meta = &_meta;
    setup.cards = &_cards;
    for (const OfflineSFSPattern& p : host().roomPatterns()) {
        setup.patterns.push_back(p.cells);
    }
    setup.newPlayer = _player.isNewPlayer();
    setup.specialRoomTutorial = host().tutorialSpecialRoomMode();
    setup.log = [this](const std::string& line) { host().log(line); };
    auto result = OfflineSFSNumbersGenerator().generate(setup, host().random());
    _selectedPattern = result.selectedPattern;
    _numberCallingSource = replaceCallingOrder(std::move(result.order));
    // Comes after the hook, so in this room the order made here replaces whatever the hook
    // returned.
    if (host().roomXmlId() == "11") {
        _numberCallingSource = OfflineSFSNumbersGenerator::rendezvousOrder(_dummyRandezousCardData, host().random());
    }
    // A separate copy that shrinks with each call. The source stays whole because the current
    // index points into it, and it is the source that is saved.
    _uncalledNumbers = _numberCallingSource;
    if (_savedDataMeta) {
        _savedDataMeta->setValue("numbers",
                                 platform::Json::stringify(OfflineSFSUtils::intVecToArr(_numberCallingSource)));
        _savedDataMeta->flush();
    }
}

// The ordinary round keeps the generated order.
std::vector<int> OfflineSFSBingoGame::replaceCallingOrder(std::vector<int> order) {
    return order;
}

void OfflineSFSBingoGame::afterNumberCalled() {}

// The ordinary round never waits for the player.
bool OfflineSFSBingoGame::holding(double) {
    return false;
}

// Ends the round on whichever comes first: the order is used up, the mode's limit of called
// numbers is reached, or no bingos are left.
bool OfflineSFSBingoGame::canEnd() const {
    return _numberCallingCurrIndex >= static_cast<int>(_numberCallingSource.size()) ||
           static_cast<int>(_state.numberCallingHistory.size()) >= _meta.maxNumbersToBeCalled() ||
           _state.bingosLeft < 1;
}

// Requires canEnd to be false, as the index is not checked here. The index moves on as the number
// is read, so what gets saved is the position of the next number: after the first call it is 1.
void OfflineSFSBingoGame::callNextNumber() {
    const int number = _numberCallingSource[static_cast<std::size_t>(_numberCallingCurrIndex++)];
    _state.numberCallingHistory.push_back(number);
    auto it = std::find(_uncalledNumbers.begin(), _uncalledNumbers.end(), number);
    if (it != _uncalledNumbers.end()) {
        _uncalledNumbers.erase(it);
    }
    sendMsgToClient(core::SFSProConstants::AEVT_GM_INPROG, roomInfo(core::SFSProConstants::AEVT_GM_INPROG));
    if (_savedDataState) {
        _savedDataState->pushNumber(number);
        _savedDataState->setNumberCallingCurrIndex(_numberCallingCurrIndex);
        _savedDataState->flush();
    }
    // Runs once the number is sent and saved, so the tutorial's hook sees a history that already
    // includes it.
    afterNumberCalled();
    if (_player.level > 1) {
        _botsManager->startBots();
    }
}

// Switches the modified booster choice on a single time, when the purchase count is exactly 2 and
// the stored flag is not set yet. The flag is then kept in the store, so later calls switch the
// choice off again.
void OfflineSFSBingoGame::firstBoosterRule() {
    OfflineSFSStore& store = host().appStore();
    platform::Value data = store.data();
    if (data.get("buycardCount").toNumber() == 2 && data.get("enabledFirstDaubBooster").isNullish()) {
        _meta.setEnableModify(true);
        data.set("enabledFirstDaubBooster", 1);
        store.flush();
    } else {
        _meta.setEnableModify(false);
    }
}

// Counts daubs up to 3 and gives a booster at 3 unless one is held. Daubs during a cool-down do
// not count; the first one after it resets the counter to 0 and then counts as 1. So a used
// booster needs three counted daubs before the next one.
int OfflineSFSBingoGame::incrementDaubCounter() {
    // Read before anything changes, so a booster still waiting to be used is not replaced by a new
    // one.
    const bool holdsBooster = _state.booster >= 1;
    bool counts = true;
    if (_cooldownStartTime >= 0) {
        if (host().clientTime() - _cooldownStartTime >= _meta.cooldownTimerDelay()) {
            _cooldownStartTime = -1;
            _state.daubCounter = 0;
        } else {
            counts = false;
        }
    }
    if (counts) {
        _state.daubCounter = std::min(_state.daubCounter + 1, 3);
        if (_state.daubCounter == 3 && !holdsBooster) {
            const std::string room = host().roomXmlId();
            if (room == "11" && _player.level < 3) {
                firstBoosterRule();
            }
            // The booster balance is asked of the host at this moment, since _player is a copy
            // made at set-up. With none left the client is offered a purchase instead.
            if (host().player().boosters > 0) {
                int id = _meta.getNewBooster(host().random());
                // This room swaps one booster type for another after the draw.
                if (room == "11" && id == PowerupTypes::BSTR_INSTB) {
                    id = PowerupTypes::BSTR_FCLL1;
                }
                _state.booster = id;
            } else {
                _state.booster = PowerupTypes::BSTR_BUY;
            }
        }
    }
    if (_savedDataState) {
        _savedDataState->setDaubCounter(_state.daubCounter);
        _savedDataState->setBooster(_state.booster);
    }
    return _state.daubCounter;
}

// The daub counter keeps its value here; incrementDaubCounter clears it on the first daub after
// the cool-down started by this call.
void OfflineSFSBingoGame::useBooster() {
    ++_boostersUsed;
    _state.booster = PowerupTypes::BSTR_NONE;
    _cooldownStartTime = host().clientTime();
}

// Only announces the win. Rank and bingos left are sent as they stand, so the caller has to settle
// both beforehand.
void OfflineSFSBingoGame::callBingo(const std::string& userId, const std::string& userName,
                                    const std::string& netUserId, int rank, const platform::Value& picture) {
    platform::Value winner = platform::Value::object();
    winner.set("usr_name", userName);
    winner.set("net_usr_id", netUserId);
    winner.set("bingos_left", _state.bingosLeft);
    winner.set("usr_id", userId);
    winner.set("game_rank", rank);
    winner.set("usr_pic", picture);
    sendMsgToClient(core::SFSProConstants::AEVT_GAME_WINR, winner);
}

int OfflineSFSBingoGame::nextRank() {
    const int rank = _state.getNewRank();
    if (_savedDataState) {
        // Stores the counter after it has moved, so a resumed round continues with the next rank
        // and does not give one out twice.
        _savedDataState->setRankCounter(_state.rankCounter());
    }
    return rank;
}

// Writes the card's totals so far as one record, not just the latest change. The key names have to
// match those read in rebuildAndSend.
void OfflineSFSBingoGame::saveCardProgress(const OfflineSFSCardData& card) {
    if (!_savedDataState) {
        return;
    }
    platform::Value record = platform::Value::object();
    record.set("rank", card.rank());
    record.set("bingo_cnt", card.bingoCount());
    record.set("badbingo_cnt", card.badBingoCount());
    record.set("xp", card.collectedXP());
    record.set("chips", card.collectedChips());
    record.set("coins", card.collectedCoins());
    record.set("chest", card.collectedChest());
    record.set("items", OfflineSFSUtils::intVecToArr(card.collectionItems()));
    platform::Value patterns = platform::Value::array();
    for (const OfflineSFSPattern& p : card.bingoPatterns()) {
        patterns.push(patternRecord(p));
    }
    record.set("patterns", patterns);
    _savedDataState->setCardProgress(card.id(), record);
}

// Ends in one of three ways: an idle round waiting for buyCards, a repeated purchase, or a rebuilt
// round that ticks again in its saved state.
void OfflineSFSBingoGame::resume() {
    if (!_savedDataMeta->hasOldGame()) {
        _savedDataState->writeInitialValues();
        return;
    }
    if (!_savedDataMeta->getData("cards")) {
        // Bought but not dealt: buy again; the server already had the purchase.
        const int cards = _savedDataMeta->getInt("totalCards");
        _savedDataState->writeInitialValues();
        // A count outside 1 to MAX_CARDS is not bought again, and the round stays idle.
        if (cards >= 1 && cards <= OfflineSFSSavedDataState::MAX_CARDS) {
            platform::Value request = platform::Value::object();
            request.set("cards", cards);
            buyCards(request, false);
        }
        return;
    }
    _savedDataState->initFromCache();
    const int stored = _savedDataState->state();
    // Only rounds that were calling numbers or counting down to the end are carried on; other
    // stored states leave this round idle.
    if (stored != STATE_GAME_ACTIVE && stored != STATE_GAME_END_TIMER) {
        return;
    }
    // A failed rebuild returns before it changes any member of the round, so starting afresh needs
    // no undoing here.
    if (!rebuildAndSend()) {
        host().log("Saved round is damaged, so starting afresh");
        _savedDataState->writeInitialValues();
        return;
    }
    if (stored == STATE_GAME_ACTIVE) {
        _currState = STATE_GAME_ACTIVE;
        _gameTimerUpdateDelay = NUMBER_CALLING_DELAY;
    } else {
        _currState = STATE_GAME_END_TIMER;
        // The seconds left are not saved, so the end count-down starts again from its full length.
        _gameTimerCounter = END_COUNT_DOWN;
        _gameTimerUpdateDelay = TIME_SEC;
    }
    // With no last time the next step runs at once, and a resumed player does not wait a whole
    // calling delay for the next number.
    _lastUpdateTime.reset();
    startTicks();
}

// Restores cards, numbers, counters and bots from the stores and sends the join message, but
// leaves state and timer to resume. Both stores have to exist. It returns false only during the
// checks and the card loop, before the first member is assigned.
bool OfflineSFSBingoGame::rebuildAndSend() {
    OfflineSFSSavedDataState& saved = *_savedDataState;
    const int count = _savedDataMeta->getInt("totalCards");
    const platform::Value cards =
        platform::Json::parseOr(_savedDataMeta->getData("cards").value_or(""), platform::Value());
    const auto numbers = _savedDataMeta->getArray("numbers");
    // The count is checked before the loop uses it to index the marks and active flags. Absent
    // card data parses to a null value and fails the object test.
    if (count < 1 || count > OfflineSFSSavedDataState::MAX_CARDS || !cards.isObject() || !numbers) {
        return false;
    }
    const auto boosters = saved.parsedBoostersOnCard();
    const auto& marks = saved.getMarkedSequence();
    const auto& flags = saved.cardActiveFlags();
    // Collected aside, so that a damaged record halfway through does not leave a mix of cards in
    // the round.
    std::vector<OfflineSFSCardData> rebuilt;
    for (int i = 0; i < count; ++i) {
        const platform::Value record = cards.get(std::to_string(i));
        if (!record.isObject()) {
            return false;
        }
        platform::Value cardBoosters = platform::Value::array();
        // The saved boosters form one list for all cards, so each card picks out its own.
        for (const auto& b : boosters) {
            if (b.card == i) {
                platform::Value o = platform::Value::object();
                o.set("type", b.placement.type);
                o.set("id", b.placement.id);
                o.set("pos", b.placement.pos);
                cardBoosters.push(o);
            }
        }
        record.set("mark_seques", OfflineSFSUtils::intVecToArr(marks[static_cast<std::size_t>(i)]));
        record.set("all_booster", cardBoosters);
        // Only the text "0" marks a card as inactive; anything else counts as active.
        record.set("active", flags[static_cast<std::size_t>(i)] == "0" ? 0 : 1);
        OfflineSFSCardData card;
        // The grid size has to be set before the cached data is loaded, and the marked values
        // below can be read only after that.
        card.init(i, _meta.numCols(), _meta.numRows());
        card.initFromCache(record);
        record.set("mark_values", OfflineSFSUtils::intVecToArr(card.markedValues()));

        const platform::Value progress = saved.cardProgress(i);
        // A card without saved progress keeps the values it has from the steps above.
        if (progress.isObject()) {
            card.setRank(progress.get("rank").toInt());
            card.setBingoCount(progress.get("bingo_cnt").toInt());
            card.setBadBingoCount(progress.get("badbingo_cnt").toInt());
            card.addXP(progress.get("xp").toInt());
            card.addChips(progress.get("chips").toInt());
            card.addCoins(progress.get("coins").toInt());
            card.addChest(progress.get("chest").toInt());
            const platform::Value patterns = progress.get("patterns");
            std::vector<int> items = OfflineSFSUtils::arrToIntVec(progress.get("items"));
            for (std::size_t k = 0; k < patterns.length(); ++k) {
                const platform::Value p = patterns.at(k);
                card.pushBingoPattern({OfflineSFSUtils::arrToIntVec(p.get("cells")), p.get("collectionId").toInt(),
                                       p.get("itemMap").toString()});
            }
            // Starts after as many items as there are patterns, taking those to have come back
            // with the patterns. With 2 patterns and 3 items only items[2] is added.
            for (std::size_t k = patterns.length(); k < items.size(); ++k) {
                card.pushCollectionItem(items[k]);
            }
            record.set("rank", card.rank());
            record.set("bingo_cnt", card.bingoCount());
            record.set("badbingo_cnt", card.badBingoCount());
        }
        rebuilt.push_back(std::move(card));
    }

    _cards = std::move(rebuilt);
    _userCardsCount = count;
    _state.daubCounter = saved.daubCounter();
    _state.booster = saved.booster();
    // The number used is not stored by itself; it is the length of the saved list.
    _boostersUsed = static_cast<int>(saved.getBoostersUsed().size());

    platform::Value join = platform::Value::object();
    join.set("daub_cntr", _state.daubCounter);
    join.set("cards", cards);
    join.set("numbers_called", OfflineSFSUtils::intVecToArr(saved.getNumberCallingHistory()));
    join.set("booster", _state.booster);
    // The ids are the ones drawn for this round in initService; the saved game id is not taken
    // over.
    join.set("ur_game_id", _gameId);
    join.set("st_game_id", _gameId);
    sendMsgToClient(core::SFSProConstants::AENT_JOIN_GAME, join);

    _numberCallingSource = OfflineSFSUtils::arrToIntVec(*numbers);
    _state.numberCallingHistory = saved.getNumberCallingHistory();
    // The uncalled numbers are not saved, so they are worked out as the source without the
    // history, in calling order. A source of 5, 9, 12 with 5 called leaves 9, 12.
    _uncalledNumbers.clear();
    for (int n : _numberCallingSource) {
        if (std::find(_state.numberCallingHistory.begin(), _state.numberCallingHistory.end(), n) ==
            _state.numberCallingHistory.end()) {
            _uncalledNumbers.push_back(n);
        }
    }
    // Capped at the length of the order, so an index that is too large makes canEnd true instead
    // of reading past the end.
    _numberCallingCurrIndex = std::min(saved.numberCallingCurrIndex(), static_cast<int>(_numberCallingSource.size()));

    _state.totalCards = count;
    _botsManager->initGameState();
    // Applied after initGameState so that the saved count is the one that stands. A negative value
    // means there is none to restore.
    if (saved.bingosLeft() >= 0) {
        _state.bingosLeft = saved.bingosLeft();
    }
    _state.userBingosCount = std::max(saved.userBingosCount(), 0);
    _state.setRankCounter(std::max(saved.rankCounter(), 0));
    // Needed here at each level, since a resumed round skips the dealing step that starts the bots
    // at level 1.
    _botsManager->startBots();
    // A cool-down that was running is not carried on, so the next daub counts at once.
    _cooldownStartTime = -1;
    return true;
}

// Empties the saved round so that it cannot be resumed. Ticks and bots go on until cleanUp.
void OfflineSFSBingoGame::endGame() {
    if (_savedDataMeta) {
        _savedDataMeta->clearAll();
    }
    if (_savedDataState) {
        _savedDataState->clearAll();
    }
}

// Gives null for an index out of range. The pointer leads into the card vector, so it must not be
// kept across a new deal or a rebuild.
OfflineSFSCardData* OfflineSFSBingoGame::getCard(int index) {
    if (index < 0 || index >= static_cast<int>(_cards.size())) {
        return nullptr;
    }
    return &_cards[static_cast<std::size_t>(index)];
}

// An index without a card is ignored.
void OfflineSFSBingoGame::pushCollectionItem(int cardIndex, int itemId) {
    if (OfflineSFSCardData* card = getCard(cardIndex)) {
        card->pushCollectionItem(itemId);
    }
}

// After this onGameTimer does nothing. Unlike endGame it does not call clearAll on the stores. The
// pointers are tested because a round may be cleaned up before initService has created them.
void OfflineSFSBingoGame::cleanUp() {
    _cleaned = true;
    _ticking = false;
    if (_botsManager) {
        _botsManager->cleanUp();
    }
    if (_savedDataMeta) {
        _savedDataMeta->cleanUp();
    }
    if (_savedDataState) {
        _savedDataState->cleanUp();
    }
}

}  // namespace bingo
