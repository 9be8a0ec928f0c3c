/*
 * Keeps the progress of a round in members and mirrors each change into the text store at once, so
 * getters read memory and never parse. A new round starts with writeInitialValues(), a resumed one
 * with initFromCache(); both need the store opened by initService() first, or writes are dropped
 * and reads come back absent. The setters and push methods do not flush, so making their changes
 * durable is up to the caller.
 */
#include "rules/offlinegameplay/sfs/OfflineSFSSavedDataState.h"

#include "platform/value/Json.h"
#include "rules/offlinegameplay/sfs/OfflineSFSUtils.h"

namespace bingo {

namespace {

std::string text(int n) {
    return std::to_string(n);
}

std::vector<int> intList(const std::optional<platform::Value>& list) {
    return list ? OfflineSFSUtils::arrToIntVec(*list) : std::vector<int>{};
}

}  // namespace

// Leaves state, bingosLeft and userBingosCount as they are, both in memory and in the store; a new
// round has to set those through their own setters.
void OfflineSFSSavedDataState::writeInitialValues() {
    _history.clear();
    _markedSeq.assign(MAX_CARDS, {});
    _booster = 0;
    _daubCounter = 0;
    _boostersUsed.clear();
    _numberCallingIndex = 0;
    _activeFlags.assign(MAX_CARDS, "1");
    _boostersOnCard.clear();
    _cardsProgress = platform::Value::array();
    _rankCounter = 0;
    writeList("history", _history);
    writeMarkedSeq();
    setValue("booster", "0");
    setValue("daubCounter", "0");
    writeList("boostersUsed", _boostersUsed);
    setValue("numberCallingIndex", "0");
    writeActiveFlags();
    setValue("boostersOnCard", "");
    writeCardsProgress();
    setValue("rankCounter", "0");
    flush();
}

void OfflineSFSSavedDataState::initFromCache() {
    _state = getInt("state");
    _history = intList(getArray("history"));
    _numberCallingIndex = getInt("numberCallingIndex");
    // An absent key reads as -1, which must not survive as a position in the sequence of calls.
    if (_numberCallingIndex < 0) {
        _numberCallingIndex = 0;
    }
    // Sized to MAX_CARDS before loading, so pushMarkedSeq() can index each valid card even when
    // the stored list is shorter; stored entries past the fourth are ignored.
    _markedSeq.assign(MAX_CARDS, {});
    if (const auto marks = getArray("markedSeq")) {
        for (std::size_t i = 0; i < marks->length() && i < MAX_CARDS; ++i) {
            _markedSeq[i] = OfflineSFSUtils::arrToIntVec(marks->at(i));
        }
    }
    _booster = getInt("booster");
    _daubCounter = getInt("daubCounter");
    if (_daubCounter < 0) {
        _daubCounter = 0;
    }
    // Unlike the counters, -1 is kept here, so an absent key leaves the booster at -1; only lower
    // values become 0.
    if (_booster < -1) {
        _booster = 0;
    }
    _boostersUsed = intList(getArray("boostersUsed"));
    _bingosLeft = getInt("bingosLeft");
    _userBingosCount = getInt("userBingosCount");
    // Cards without a stored flag count as active: a stored ["0"] loads as "0", "1", "1", "1".
    _activeFlags.assign(MAX_CARDS, "1");
    if (const auto flags = getArray("activeFlags")) {
        for (std::size_t i = 0; i < flags->length() && i < MAX_CARDS; ++i) {
            _activeFlags[i] = flags->at(i).toString();
        }
    }
    _boostersOnCard = getData("boostersOnCard").value_or("");
    _cardsProgress = getArray("cardsProgress").value_or(platform::Value::array());
    _rankCounter = getInt("rankCounter");
}

void OfflineSFSSavedDataState::setState(int s) {
    _state = s;
    setValue("state", text(s));
}

void OfflineSFSSavedDataState::setNumberCallingCurrIndex(int i) {
    _numberCallingIndex = i;
    setValue("numberCallingIndex", text(i));
}

void OfflineSFSSavedDataState::setBooster(int id) {
    _booster = id;
    setValue("booster", text(id));
}

void OfflineSFSSavedDataState::setDaubCounter(int n) {
    _daubCounter = n;
    setValue("daubCounter", text(n));
}

void OfflineSFSSavedDataState::setBingosLeft(int n) {
    _bingosLeft = n;
    setValue("bingosLeft", text(n));
}

void OfflineSFSSavedDataState::setUserBingosCount(int n) {
    _userBingosCount = n;
    setValue("userBingosCount", text(n));
}

void OfflineSFSSavedDataState::setCardActiveFlag(int card, bool active) {
    if (card < 0 || card >= MAX_CARDS) {
        return;
    }
    _activeFlags[static_cast<std::size_t>(card)] = active ? "1" : "0";
    writeActiveFlags();
}

// Rebuilds the placements from text on each call, so keep the result rather than calling this in a
// loop.
std::vector<OfflineSFSSavedDataState::CardBooster> OfflineSFSSavedDataState::parsedBoostersOnCard() const {
    std::vector<CardBooster> out;
    // The stored text is bare groups joined by commas, and the outer brackets make it one JSON
    // list: "[0,2,7,13],[1,2,8,4]" gives two boosters, and empty text becomes "[]" and gives none.
    const platform::Value groups = platform::Json::parseOr("[" + _boostersOnCard + "]", platform::Value::array());
    if (!groups.isArray()) {
        return out;
    }
    for (const platform::Value& g : groups.elements()) {
        if (!g.isArray() || g.length() != 4) {
            continue;
        }
        // The order inside a group is the one pushBoosterPos() writes: card, type, id, position.
        out.push_back({g.at(0).toInt(), {g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt()}});
    }
    return out;
}

void OfflineSFSSavedDataState::pushNumber(int n) {
    _history.push_back(n);
    writeList("history", _history);
}

// Marks are kept in the order they were made, and the lists of all cards are rewritten on each
// push.
void OfflineSFSSavedDataState::pushMarkedSeq(int card, int pos) {
    if (card < 0 || card >= MAX_CARDS) {
        return;
    }
    _markedSeq[static_cast<std::size_t>(card)].push_back(pos);
    writeMarkedSeq();
}

void OfflineSFSSavedDataState::pushBooster(int id) {
    _boostersUsed.push_back(id);
    writeList("boostersUsed", _boostersUsed);
}

void OfflineSFSSavedDataState::pushBoosterPos(int card, int type, int id, int pos) {
    const std::string group = "[" + text(card) + "," + text(type) + "," + text(id) + "," + text(pos) + "]";
    // The comma goes only between groups; a leading one would make the whole text unparsable and
    // lose every booster on resume.
    _boostersOnCard += (_boostersOnCard.empty() ? "" : ",") + group;
    setValue("boostersOnCard", _boostersOnCard);
}

// A card past the end of the list gives a default Value, and one that was only padded over gives
// null, so callers have to handle both as "no record".
platform::Value OfflineSFSSavedDataState::cardProgress(int card) const {
    if (card < 0 || static_cast<std::size_t>(card) >= _cardsProgress.length()) {
        return {};
    }
    return _cardsProgress.at(static_cast<std::size_t>(card));
}

void OfflineSFSSavedDataState::setCardProgress(int card, const platform::Value& record) {
    if (card < 0 || card >= MAX_CARDS) {
        return;
    }
    // Pads with nulls so that a record's index equals its card number: storing card 2 in an empty
    // list pushes three nulls, then replaces the last.
    while (_cardsProgress.length() <= static_cast<std::size_t>(card)) {
        _cardsProgress.push(nullptr);
    }
    _cardsProgress.setAt(static_cast<std::size_t>(card), record);
    writeCardsProgress();
}

void OfflineSFSSavedDataState::setRankCounter(int n) {
    _rankCounter = n;
    setValue("rankCounter", text(n));
}

void OfflineSFSSavedDataState::writeList(const std::string& key, const std::vector<int>& list) {
    setValue(key, platform::Json::stringify(OfflineSFSUtils::intVecToArr(list)));
}

// Writes one inner list per card, empty ones included, because the position is what identifies the
// card: marks 12 and 3 on the first card give "[[12,3],[],[],[]]".
void OfflineSFSSavedDataState::writeMarkedSeq() {
    platform::Value lists = platform::Value::array();
    for (const auto& marks : _markedSeq) {
        lists.push(OfflineSFSUtils::intVecToArr(marks));
    }
    setValue("markedSeq", platform::Json::stringify(lists));
}

void OfflineSFSSavedDataState::writeActiveFlags() {
    platform::Value flags = platform::Value::array();
    for (const std::string& f : _activeFlags) {
        flags.push(f);
    }
    setValue("activeFlags", platform::Json::stringify(flags));
}

void OfflineSFSSavedDataState::writeCardsProgress() {
    setValue("cardsProgress", platform::Json::stringify(_cardsProgress));
}

}  // namespace bingo
