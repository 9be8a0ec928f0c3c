/*
 * Turns the bingo messages of the game server into BingoSFSEvent notices and keeps the two round
 * ids that tell whether the user is playing. Handlers are registered by action code, and the base
 * class's route() calls them with the unwrapped payload. In offline mode sendExtMsg() diverts the
 * round's requests onto the event bus, and the answers return through the RESPONSE listener into
 * the same route(), so the handlers serve both sources alike.
 */
#include "core/services/sfs/BingoSFSProConnector.h"

#include "core/GameEnvironment.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/events/sfs/SFSOfflineEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

#include <set>

namespace core {

namespace {

// The round's requests, which the local emulation answers in offline mode.
const std::set<std::string, std::less<>> OFFLINE_REQUESTS{
    SFSProConstants::AEVT_BUY_CARDS,  SFSProConstants::AEVT_DAUB_CELL, SFSProConstants::AEVT_CHCk_BNGO,
    SFSProConstants::AEVT_CHCk_IBNGO, SFSProConstants::AENT_APLY_BSTR, SFSProConstants::AEVT_DAUB_FCELL,
    SFSProConstants::AEVT_DAUB_SPECL};
// The real server's round pushes, dropped in offline mode.
const std::set<std::string, std::less<>> DROPPED_PUSHES{
    SFSProConstants::AEVT_GM_WAUSER, SFSProConstants::AEVT_GM_SCOUNT, SFSProConstants::AEVT_GM_INPROG,
    SFSProConstants::AEVT_GM_FCOUNT, SFSProConstants::AEVT_GAME_WINR};

int roundId(const platform::Value& payload, const char* key) {
    // A missing id stays unknown, so that it can never make the user look like a player.
    return payload.has(key) ? payload.get(key).toInt() : -1;
}

}  // namespace

bool BingoSFSProConnector::isOfflineMode() const {
    auto environment = GameEnvironment::current();
    // The environment is asked on each call, so the flag can change while the connector lives.
    // Without an environment the mode is off.
    return _offlineModeEnabled && environment && environment->getBool(KEY_OFFLINE_MODE);
}

void BingoSFSProConnector::enterLobby() {
    dispatch(std::make_shared<SFSOfflineEvent>(SFSOfflineEvent::ENTER_LOBBY));
    SFSProConnector::enterLobby();
}

void BingoSFSProConnector::sendExtMsg(const std::string& code, const platform::Value& params) {
    // Other codes, such as a room join, still go to the server in offline mode. A diverted request
    // carries the extension, the code and the parameters, and returns before the base class stamps
    // the outgoing time.
    if (isOfflineMode() && OFFLINE_REQUESTS.count(code)) {
        auto data = platform::Value::object();
        data.set("xtName", platform::Value(currentExtension()));
        data.set("cmd", platform::Value(code));
        data.set("paramObj", params);
        dispatch(std::make_shared<SFSOfflineEvent>(SFSOfflineEvent::SEND_EXT_MSG, data));
        return;
    }
    SFSProConnector::sendExtMsg(code, params);
}

void BingoSFSProConnector::onExtensionResponse(const platform::Value& data) {
    // A dropped push does not reach the base class, so it is neither logged nor counted as
    // incoming traffic. Local answers bypass this method, so the same codes still reach their
    // handlers from the emulation.
    if (isOfflineMode() && DROPPED_PUSHES.count(data.get(SFSProConstants::ACTION_EVENT).toString())) return;
    SFSProConnector::onExtensionResponse(data);
}

void BingoSFSProConnector::storeRoundIds(const platform::Value& payload) {
    // Both ids are replaced together because they are read as a pair: user 7 and current 7 means
    // playing, user 8 and current 7 means waiting for the next round.
    _userGameId = roundId(payload, "ur_game_id");
    _currentGameId = roundId(payload, "st_game_id");
}

void BingoSFSProConnector::raise(const char* type, const platform::Value& payload) {
    dispatch(std::make_shared<BingoSFSEvent>(type, std::make_shared<EventDataVO>(payload)));
}

void BingoSFSProConnector::addRemoveSFSListeners(bool add) {
    SFSProConnector::addRemoveSFSListeners(add);
    using C = SFSProConstants;
    setHandler(
        C::AEVT_BUY_CARDS,
        [this](const platform::Value& p) {
            storeRoundIds(p);
            raise(BingoSFSEvent::ACK_BUY_CARD, p);
        },
        add);
    setHandler(
        C::AENT_JOIN_GAME,
        [this](const platform::Value& p) {
            // The ids must be stored first, since isUserPlayingGame() compares them on the next
            // line.
            storeRoundIds(p);
            if (isUserPlayingGame()) raise(BingoSFSEvent::JOIN_GAME, p);
        },
        add);
    setHandler(
        C::AEVT_GM_INPROG,
        [this](const platform::Value& p) {
            // Draws are announced only to a user who is in the round, while the room information
            // is refreshed for onlookers too.
            if (isUserPlayingGame()) raise(BingoSFSEvent::NUMBER_DRAW, p);
            updateRoomInfo(p);
        },
        add);
    setHandler(
        C::AEVT_USR_STATE,
        [this](const platform::Value& p) {
            const int state = p.get("state").toInt();
            // Only states 1 and 2 replace the round ids. In other states the ids stay as they
            // were, but the join is still acknowledged.
            if (state == 1 || state == 2) storeRoundIds(p);
            raise(BingoSFSEvent::ACK_ROOM_JOIN, p);
        },
        add);
    setHandler(
        C::AEVT_CHCk_BNGO, [this](const platform::Value& p) { raise(BingoSFSEvent::ACK_BINGO_CALL, p); }, add);
    setHandler(
        C::AEVT_GAME_RWDS,
        [this](const platform::Value& p) {
            if (isUserPlayingGame()) raise(BingoSFSEvent::GAME_SUMMARY, p);
        },
        add);
    setHandler(
        C::AEVT_DAUB_CELL, [this](const platform::Value& p) { raise(BingoSFSEvent::ACK_DAUB, p); }, add);
    setHandler(
        C::AENT_APLY_BSTR, [this](const platform::Value& p) { raise(BingoSFSEvent::ACK_BOOSTER_USE, p); }, add);
    setHandler(
        C::AEVT_GAME_WINR,
        [this](const platform::Value& p) {
            raise(BingoSFSEvent::GAME_WINNER, p);
            updateRoomInfo(p);
        },
        add);
    setHandler(
        C::AEVT_GM_FCOUNT,
        [this](const platform::Value& p) {
            raise(BingoSFSEvent::FINAL_COUNT_DOWN, p);
            // A count of 3 only raises the event, while 0 goes on to map the round flag as false.
            // A push without the field must not be taken for zero, hence the has() check.
            if (!p.has("count_down") || p.get("count_down").toNumber() >= 1) return;
            if (auto injector = this->injector()) {
                // The earlier mapping is removed first, so the new value takes its place under the
                // same key.
                if (injector->hasMapping<bool>(KEY_IS_ROUND_ACTIVE)) injector->unmap<bool>(KEY_IS_ROUND_ACTIVE);
                injector->mapValue<bool>(std::make_shared<bool>(false), KEY_IS_ROUND_ACTIVE);
            }
        },
        add);
    setHandler(
        C::AENT_MESG_PUBL, [this](const platform::Value& p) { raise(BingoSFSEvent::PUBLIC_MSG, p); }, add);
    setHandler(
        C::AEVT_DEVICE_PUSH, [this](const platform::Value& p) { raise(BingoSFSEvent::DEVICE_PUSH, p); }, add);

    // An id of 0 means no listener, so repeated calls with the same flag neither add a second
    // listener nor remove one twice.
    if (add && !_offlineListener) {
        _offlineListener = addEventListener(SFSOfflineEvent::RESPONSE, [this](platform::events::Event& e) {
            // Local answers are used as they are: no JSON decoding, no incoming time.
            route(static_cast<GameEvent&>(e).eventData()->data(), false, true);
        });
    } else if (!add && _offlineListener) {
        removeEventListener(_offlineListener);
        _offlineListener = 0;
    }
}

}  // namespace core
