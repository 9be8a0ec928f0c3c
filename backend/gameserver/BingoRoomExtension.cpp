#include "backend/gameserver/BingoRoomExtension.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

namespace backend {

namespace {

constexpr std::size_t MAX_CHAT_LENGTH = 500;
constexpr int NUMBERS_PER_COLUMN = 15;
constexpr int BOOSTER_WILD = 1;
constexpr int BOOSTER_INSTANT_BINGO = 2;
constexpr int BOOSTER_FREE_CELL = 3;
constexpr int BOOSTER_DOUBLE_FREE_CELL = 8;
constexpr int DAUBS_PER_BOOSTER = 3;
constexpr int PLACED_IN_ROUND = 1;

// Whole-number parameters must arrive as numbers; anything else makes the request invalid.
bool intParam(const platform::Value& params, const char* key, int& out)
{
    const auto value = params.get(key);
    if (!value.isNumber() || !std::isfinite(value.toNumber()))
        return false;
    out = value.toInt();
    return true;
}

platform::Value placement(int id, int pos)
{
    auto entry = platform::Value::object();
    entry.set("type", platform::Value(PLACED_IN_ROUND));
    entry.set("id", platform::Value(id));
    entry.set("pos", platform::Value(pos));
    return entry;
}

}

BingoRoomExtension::BingoRoomExtension(asio::io_context& io, GameRoomSettings settings, RoundTimings timings,
    std::shared_ptr<BingoRules> rules, std::shared_ptr<PlayerLedger> ledger, unsigned seed, Sender send)
    : _settings(std::move(settings)), _timings(timings), _rules(std::move(rules)), _ledger(std::move(ledger)),
      _random(seed), _send(std::move(send)), _timer(io)
{
}

BingoRoomExtension::~BingoRoomExtension()
{
    *_alive = false;
}

void BingoRoomExtension::userJoined(int sessionId, const std::string& userId)
{
    _sessions[sessionId] = userId;

    auto master = message("rae18");
    master.set("chips", platform::Value(_settings.chips));
    master.set("min_cards", platform::Value(_settings.minCards));
    master.set("chst_mul", platform::Value(_settings.chestMultiplier));
    master.set("xp_mul", platform::Value(_settings.xpMultiplier));
    master.set("bst_cldn_dly", platform::Value(_settings.boosterCoolDownMs));
    _send(sessionId, master);

    auto state = message("rae24");
    const auto inRound = _round.find(userId);
    const auto inNext = _next.find(userId);
    int userGameId = -1;
    int stateCode = 0;
    if (inRound != _round.end()) {
        userGameId = _gameId;
        stateCode = inRound->second.dealt.empty() ? 1 : 2;
    } else if (inNext != _next.end()) {
        userGameId = _gameId + 1;
        stateCode = 1;
    }
    state.set("state", platform::Value(stateCode));
    if (stateCode != 0) {
        state.set("ur_game_id", platform::Value(userGameId));
        state.set("st_game_id", platform::Value(_gameId));
    }
    _send(sessionId, state);
    if (stateCode == 2)
        _send(sessionId, joinGameMessage(inRound->second));

    auto info = roomInfo(_phase == Phase::Idle ? "rae02" : "rae03", _phase == Phase::Idle ? 0 : 1);
    info.set("ur_game_id", platform::Value(userGameId));
    _send(sessionId, info);
}

void BingoRoomExtension::userLeft(int sessionId)
{
    _sessions.erase(sessionId);
}

void BingoRoomExtension::handle(int sessionId, const std::string& code, const platform::Value& params)
{
    if (!_sessions.count(sessionId))
        return;
    if (code == "rae10")
        onBuyCards(sessionId, params);
    else if (code == "rae11")
        onDaub(sessionId, params);
    else if (code == "rae12")
        onClaim(sessionId, params, false);
    else if (code == "rae13")
        onClaim(sessionId, params, true);
    else if (code == "rae14")
        onApplyBooster(sessionId);
    else if (code == "rae16")
        onChat(sessionId, params);
    else if (code == "rae27")
        onFreeCell(sessionId, params);
    else if (code == "rae28")
        onSpecialDaub(sessionId, params);
    // "rae15", "rae29", "rae30", "rae31", "rae32" and "rae10000" are reports: accepted, not answered.
}

bool BingoRoomExtension::buysForNextRound() const
{
    return _phase == Phase::InProgress || _phase == Phase::EndCountDown || _phase == Phase::Pause;
}

void BingoRoomExtension::onBuyCards(int sessionId, const platform::Value& params)
{
    int cards = 0;
    if (!intParam(params, "cards", cards) || cards < 1 || cards > _settings.maxCardsPerPlayer)
        return;
    const std::string& userId = _sessions[sessionId];
    const bool next = buysForNextRound();
    auto& players = next ? _next : _round;
    const int roundId = next ? _gameId + 1 : _gameId;

    auto reply = message("rae10");
    reply.set("st_game_id", platform::Value(_gameId));
    const auto existing = players.find(userId);
    if (existing != players.end()) {
        reply.set("status", platform::Value(0));
        reply.set("cards", platform::Value(existing->second.cards));
        reply.set("ur_game_id", platform::Value(roundId));
        _send(sessionId, reply);
        return;
    }
    if (_ledger && !_ledger->cardsBought(userId, _settings.settingsRoomId, cards, cards * _settings.chips)) {
        reply.set("status", platform::Value(0));
        reply.set("cards", platform::Value(0));
        reply.set("ur_game_id", platform::Value(-1));
        _send(sessionId, reply);
        return;
    }
    Player player;
    player.userId = userId;
    player.cards = cards;
    players.emplace(userId, std::move(player));
    reply.set("status", platform::Value(1));
    reply.set("cards", platform::Value(cards));
    reply.set("ur_game_id", platform::Value(roundId));
    _send(sessionId, reply);
    if (_phase == Phase::Idle || _phase == Phase::WaitingForUsers)
        enterIdleOrWaiting();
}

BingoRoomExtension::Player* BingoRoomExtension::roundPlayer(int sessionId)
{
    const auto session = _sessions.find(sessionId);
    if (session == _sessions.end())
        return nullptr;
    const auto player = _round.find(session->second);
    if (player == _round.end() || player->second.dealt.empty())
        return nullptr;
    return &player->second;
}

ServerCard* BingoRoomExtension::roundCard(int sessionId, const platform::Value& params)
{
    auto* player = roundPlayer(sessionId);
    int cid = -1;
    if (!player || !intParam(params, "cid", cid) || cid < 0 || cid >= static_cast<int>(player->dealt.size()))
        return nullptr;
    return &player->dealt[cid];
}

void BingoRoomExtension::onDaub(int sessionId, const platform::Value& params)
{
    if (_phase != Phase::InProgress && _phase != Phase::EndCountDown)
        return;
    auto* card = roundCard(sessionId, params);
    int pos = -1;
    if (!card || !card->active() || !intParam(params, "pos", pos) || !card->validPos(pos) || card->isMarked(pos))
        return;
    const bool called = std::find(_called.begin(), _called.end(), card->numberAt(pos)) != _called.end();
    const bool wild = params.get("markWild").toBool() && card->wildActive();
    if (!called && !wild)
        return;
    if (!called)
        card->setWildActive(false);
    card->mark(pos);

    auto* player = roundPlayer(sessionId);
    if (player->booster == 0 && ++player->daubCounter >= DAUBS_PER_BOOSTER) {
        static constexpr int granted[] = {BOOSTER_WILD, BOOSTER_INSTANT_BINGO, BOOSTER_FREE_CELL, BOOSTER_DOUBLE_FREE_CELL};
        player->daubCounter = DAUBS_PER_BOOSTER;
        player->booster = granted[std::uniform_int_distribution<int>(0, 3)(_random)];
    }
    auto reply = message("rae11");
    reply.set("daub_cntr", platform::Value(player->daubCounter));
    reply.set("pos", platform::Value(pos));
    reply.set("cid", platform::Value(card->id()));
    reply.set("mrk_status", platform::Value(true));
    reply.set("booster", platform::Value(player->booster));
    reply.set("seq", platform::Value(card->markCount() - 1));
    _send(sessionId, reply);
}

void BingoRoomExtension::onClaim(int sessionId, const platform::Value& params, bool instant)
{
    auto* card = roundCard(sessionId, params);
    if (!card)
        return;
    auto reply = message("rae12");
    reply.set("cid", platform::Value(card->id()));
    const bool roundOpen = _phase == Phase::InProgress || _phase == Phase::EndCountDown;
    bool valid = false;
    if (roundOpen && card->active()) {
        int pos = -1;
        valid = instant ? intParam(params, "pos", pos) && card->validPos(pos) &&
                card->hasBoosterAt(BOOSTER_INSTANT_BINGO, pos) && card->isMarked(pos)
                        : _rules->isBingo(_settings, card->marks());
        if (valid) {
            card->winBingo(_nextRank++);
            roundPlayer(sessionId)->ranks.push_back(card->rank());
            _bingosLeft = std::max(0, _bingosLeft - 1);
        } else {
            card->loseBingo();
        }
        reply.set("cdStus", platform::Value(1));
    } else {
        // A finished card or a closed round: nothing more to win.
        reply.set("cdStus", platform::Value(0));
    }
    reply.set("bingo", platform::Value(valid ? 1 : 0));
    reply.set("rank", platform::Value(valid ? card->rank() : -1));
    reply.set("tot_bBingo", platform::Value(card->badBingoCount()));
    reply.set("tot_gBingo", platform::Value(card->bingoCount()));
    reply.set("lstCollId", platform::Value(valid ? 10 : -1));
    _send(sessionId, reply);
    if (!valid)
        return;

    auto winner = message("rae23");
    const std::string& userId = _sessions[sessionId];
    winner.set("usr_name", platform::Value(userId));
    winner.set("usr_id", platform::Value(userId));
    winner.set("net_usr_id", platform::Value(""));
    winner.set("usr_pic", platform::Value(""));
    winner.set("game_rank", platform::Value(card->rank()));
    winner.set("bingos_left", platform::Value(_bingosLeft));
    broadcast(winner);
    if (_bingosLeft == 0 && _phase == Phase::InProgress) {
        _timer.cancel();
        countDownToEnd(_timings.endCountDownSeconds);
    }
}

void BingoRoomExtension::onApplyBooster(int sessionId)
{
    auto* player = roundPlayer(sessionId);
    if (_phase != Phase::InProgress || !player || player->booster <= 0)
        return;
    auto reply = message("rae14");
    for (auto& card : player->dealt) {
        if (!card.active())
            continue;
        auto placements = platform::Value::array();
        if (player->booster == BOOSTER_WILD) {
            card.setWildActive(true);
            card.addBooster(PLACED_IN_ROUND, BOOSTER_WILD, -1);
            placements.push(placement(BOOSTER_WILD, -1));
        } else {
            auto free = card.freePositions();
            std::shuffle(free.begin(), free.end(), _random);
            const std::size_t count = player->booster == BOOSTER_DOUBLE_FREE_CELL ? 2 : 1;
            for (std::size_t i = 0; i < std::min(count, free.size()); ++i) {
                card.addBooster(PLACED_IN_ROUND, player->booster, free[i]);
                placements.push(placement(player->booster, free[i]));
            }
        }
        if (placements.length() > 0)
            reply.set(std::to_string(card.id()), placements);
    }
    player->booster = 0;
    player->daubCounter = 0;
    ++player->boostersUsed;
    _send(sessionId, reply);
}

void BingoRoomExtension::onFreeCell(int sessionId, const platform::Value& params)
{
    auto* card = roundCard(sessionId, params);
    int pos = -1;
    if (!card || !card->active() || !intParam(params, "pos", pos) || !card->validPos(pos))
        return;
    if (card->hasBoosterAt(BOOSTER_FREE_CELL, pos) || card->hasBoosterAt(BOOSTER_DOUBLE_FREE_CELL, pos))
        card->mark(pos);
}

void BingoRoomExtension::onSpecialDaub(int sessionId, const platform::Value& params)
{
    auto* card = roundCard(sessionId, params);
    int source = -1;
    if (!card || !card->active() || !intParam(params, "valid_pos", source) || !card->validPos(source) ||
        !card->isMarked(source))
        return;
    const auto positions = params.get("jsdbdPos");
    for (const auto& pos : positions.elements()) {
        if (pos.isNumber() && card->validPos(pos.toInt()))
            card->mark(pos.toInt());
    }
}

void BingoRoomExtension::onChat(int sessionId, const platform::Value& params)
{
    const auto text = params.get("msg");
    if (!text.isString() || text.stringValue().empty())
        return;
    auto sender = platform::Value::object();
    sender.set("fname", platform::Value(_sessions[sessionId]));
    auto chat = message("rae16");
    chat.set("sndr_info", sender);
    chat.set("message", platform::Value(text.stringValue().substr(0, MAX_CHAT_LENGTH)));
    broadcast(chat);
}

void BingoRoomExtension::schedule(int ms, std::function<void()> step)
{
    _timer.expires_after(std::chrono::milliseconds(std::max(0, ms)));
    std::weak_ptr<bool> alive = _alive;
    _timer.async_wait([alive, step = std::move(step)](const asio::error_code& ec) {
        if (!ec && !alive.expired())
            step();
    });
}

void BingoRoomExtension::enterIdleOrWaiting()
{
    if (_round.empty()) {
        _phase = Phase::Idle;
        broadcastRoomInfo("rae02", 0);
    } else if (totalCards() < _settings.minCards) {
        _phase = Phase::WaitingForUsers;
        broadcastRoomInfo("rae03", 1);
    } else {
        countDownToStart(_timings.startCountDownSeconds);
    }
}

void BingoRoomExtension::countDownToStart(int secondsLeft)
{
    _phase = Phase::StartCountDown;
    broadcastRoomInfo("rae04", 2, std::max(0, secondsLeft));
    if (secondsLeft <= 0)
        startRound();
    else
        schedule(_timings.countDownStepMs, [this, secondsLeft] { countDownToStart(secondsLeft - 1); });
}

void BingoRoomExtension::startRound()
{
    const int cells = _settings.cols * _settings.rows;
    for (auto& [userId, player] : _round) {
        auto numbers = _rules->dealCards(_settings, player.cards);
        numbers.resize(static_cast<std::size_t>(player.cards));
        for (int id = 0; id < player.cards; ++id) {
            if (static_cast<int>(numbers[id].size()) != cells) {
                std::clog << "[BingoRoomExtension] dealt card has " << numbers[id].size() << " cells, not " << cells << '\n';
                numbers[id].resize(static_cast<std::size_t>(cells), 0);
            }
            player.dealt.emplace_back(id, std::move(numbers[id]));
        }
    }
    _bingosLeft = std::max(1, (totalCards() + 2) / 3);
    _nextRank = 0;
    _called.clear();
    _callingOrder.resize(static_cast<std::size_t>(_settings.cols * NUMBERS_PER_COLUMN));
    std::iota(_callingOrder.begin(), _callingOrder.end(), 1);
    std::shuffle(_callingOrder.begin(), _callingOrder.end(), _random);
    _phase = Phase::InProgress;
    for (const auto& [userId, player] : _round)
        sendTo(userId, joinGameMessage(player));
    schedule(_timings.callIntervalMs, [this] { callNextNumber(); });
}

platform::Value BingoRoomExtension::joinGameMessage(const Player& player) const
{
    auto join = message("rae19");
    auto cards = platform::Value::array();
    for (const auto& card : player.dealt)
        cards.push(card.toWire());
    join.set("cards", cards);
    auto called = platform::Value::array();
    for (int n : _called)
        called.push(platform::Value(n));
    join.set("numbers_called", called);
    join.set("daub_cntr", platform::Value(player.daubCounter));
    join.set("booster", platform::Value(player.booster));
    join.set("ur_game_id", platform::Value(_gameId));
    join.set("st_game_id", platform::Value(_gameId));
    return join;
}

void BingoRoomExtension::callNextNumber()
{
    if (_called.size() >= _callingOrder.size()) {
        countDownToEnd(_timings.endCountDownSeconds);
        return;
    }
    const int number = _callingOrder[_called.size()];
    _called.push_back(number);
    for (const auto& [sessionId, userId] : _sessions) {
        auto call = roomInfo("rae05", 3);
        call.set("new_number", platform::Value(number));
        _send(sessionId, call);
    }
    schedule(_timings.callIntervalMs, [this] { callNextNumber(); });
}

void BingoRoomExtension::countDownToEnd(int secondsLeft)
{
    _phase = Phase::EndCountDown;
    broadcastRoomInfo("rae07", 4, std::max(0, secondsLeft));
    if (secondsLeft > 0) {
        schedule(_timings.countDownStepMs, [this, secondsLeft] { countDownToEnd(secondsLeft - 1); });
        return;
    }
    auto calculating = roomInfo("rae08", 6);
    calculating.set("val", platform::Value("move to Calculate Rewards"));
    broadcast(calculating);
    payRewards();
    _phase = Phase::Pause;
    schedule(_timings.pauseBetweenRoundsMs, [this] { nextRound(); });
}

void BingoRoomExtension::payRewards()
{
    for (const auto& [userId, player] : _round) {
        if (player.dealt.empty())
            continue;
        const int bingos = static_cast<int>(player.ranks.size());
        std::string ranks;
        int chips = 0;
        for (int rank : player.ranks) {
            ranks += (ranks.empty() ? "" : ",") + std::to_string(rank);
            chips += _settings.chips * 10 / (rank + 1);
        }
        auto rewards = message("rae25");
        rewards.set("xp", platform::Value((5 * player.cards + 20 * bingos) * _settings.xpMultiplier));
        rewards.set("chips", platform::Value(chips));
        rewards.set("coins", platform::Value(bingos));
        rewards.set("chest", platform::Value(0));
        rewards.set("ranks", platform::Value(ranks));
        rewards.set("coll_itms", platform::Value::object());
        rewards.set("ur_game_id", platform::Value(_gameId));
        rewards.set("st_game_id", platform::Value(_gameId));
        if (_ledger)
            _ledger->roundRewards(userId, _settings.settingsRoomId, rewards);
        sendTo(userId, rewards);
    }
}

void BingoRoomExtension::nextRound()
{
    ++_gameId;
    _round = std::move(_next);
    _next.clear();
    enterIdleOrWaiting();
}

platform::Value BingoRoomExtension::message(const std::string& code) const
{
    auto data = platform::Value::object();
    data.set("aevt", platform::Value(code));
    return data;
}

platform::Value BingoRoomExtension::roomInfo(const std::string& code, int gaState) const
{
    auto info = message(code);
    const bool running = _phase == Phase::InProgress || _phase == Phase::EndCountDown || _phase == Phase::Pause;
    info.set("bingos_left", platform::Value(running ? _bingosLeft : std::max(1, (totalCards() + 2) / 3)));
    info.set("ga_state", platform::Value(gaState));
    info.set("tot_players", platform::Value(static_cast<int>(_round.size())));
    info.set("tot_cards", platform::Value(totalCards()));
    info.set("st_game_id", platform::Value(_gameId));
    return info;
}

void BingoRoomExtension::broadcast(const platform::Value& data)
{
    for (const auto& [sessionId, userId] : _sessions)
        _send(sessionId, data);
}

void BingoRoomExtension::broadcastRoomInfo(const std::string& code, int gaState, int countDown)
{
    for (const auto& [sessionId, userId] : _sessions) {
        auto info = roomInfo(code, gaState);
        if (countDown >= 0)
            info.set("count_down", platform::Value(countDown));
        int userGameId = -1;
        if (_round.count(userId))
            userGameId = _gameId;
        else if (_next.count(userId))
            userGameId = _gameId + 1;
        info.set("ur_game_id", platform::Value(userGameId));
        _send(sessionId, info);
    }
}

void BingoRoomExtension::sendTo(const std::string& userId, const platform::Value& data)
{
    for (const auto& [sessionId, user] : _sessions) {
        if (user == userId)
            _send(sessionId, data);
    }
}

int BingoRoomExtension::totalCards() const
{
    int total = 0;
    for (const auto& [userId, player] : _round)
        total += player.cards;
    return total;
}

}
