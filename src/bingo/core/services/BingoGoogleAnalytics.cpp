/*
 * Listens for analytics records, picks the tracker calls that fit each record's name, and sends
 * them through the overridable tracker hooks. A record passes from the listener to route, which
 * resolves its room and reads its amounts, and then through callTrackEvent, which adds the
 * audience variant. A few flags and the comeback label carry state from one record to the next, so
 * the order in which records arrive changes what is sent. initService has to run before records
 * are heard, and cleanUp ends the listening.
 */
#include "bingo/core/services/BingoGoogleAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/models/player/BingoPlayerCore.h"
#include "core/events/GameEvent.h"

namespace bingo {

using platform::Value;

namespace {

// A missing, null, non-numeric or infinite property counts as 0, so the callers can test amounts
// with a plain "> 0".
double number(const Value& properties, const char* key) {
    const Value v = properties.get(key);
    if (v.isNullish()) return 0;
    const double n = v.toNumber();
    return std::isfinite(n) ? n : 0;
}

// Whole numbers joined to text read as integers: "Card Buy_500", "Level 3".
std::string integerText(double n) {
    return std::to_string(static_cast<long long>(std::trunc(n)));
}

std::string lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

void BingoGoogleAnalytics::initService(const Value& params) {
    BingoService::initService(params);
    log("Init");
    // The tracker is set up before the listener is added, so the first record heard finds it
    // ready.
    initTracker();
    // A repeated init keeps the existing listener; a second one would send every event twice.
    if (_analyticsListener) return;
    // The lambda holds a bare this pointer, so the listener must not outlive the service.
    _analyticsListener = addEventListener(core::GameEvent::LOG_ANALYTICS, [this](platform::events::Event& e) {
        if (auto* event = dynamic_cast<core::GameEvent*>(&e)) analyticsListener(*event);
    });
}

void BingoGoogleAnalytics::trackTransaction(const std::string&, const std::string&, double, int, const std::string&,
                                            const std::string&, const std::string&) {}

void BingoGoogleAnalytics::trackScreenView(const std::string&, const Value&) {}

void BingoGoogleAnalytics::trackEvent(const std::string&, const std::string&, const Label&, double) {}

void BingoGoogleAnalytics::analyticsListener(core::GameEvent& event) {
    const Value data = event.eventData() ? event.eventData()->data() : Value();
    const std::string name = data.get("name").toString();
    Value properties = data.get("properties");
    // A record without properties still gets routed, with an empty object in their place, so that
    // session starts and the like need not carry any.
    if (!properties.isObject()) properties = Value::object();
    if (!route(name, properties)) log("Not routed: " + name + ", its room is unknown");
}

// Works in two stages: first it swaps the room id for the room's name and reads the common
// amounts, then one branch chosen by the record's name sends the events. A name that matches no
// branch sends nothing and still returns true; false is kept for a room that can't be resolved.
bool BingoGoogleAnalytics::route(const std::string& name, Value properties) {
    if (properties.has("roomId")) {
        auto settings = getInjectedInstance<BingoSettingsXML>();
        const Value room = settings ? settings->getRoomBySFSId(properties.get("roomId").toString()) : Value();
        // Leaving here drops the whole record, including the events that would not have used the
        // room.
        if (!room.isObject() || !room.has("name")) return false;
        // Later listeners of the record see the room's name too.
        properties.set("roomId", room.get("name"));
    }
    const Label room = properties.has("roomId") ? Label(properties.get("roomId").toString()) : std::nullopt;
    auto player = getInjectedInstance<BingoPlayerCore>();
    // Exactly 1, not "at most 1": the tutorial steps tied to it are skipped for any other
    // experience value, and when there is no player.
    const bool xp1 = player && player->xp() == 1;
    const double chips = number(properties, "chipsGained");
    const double coins = number(properties, "coinsGained");
    const double boosters = number(properties, "boosterGained");
    const double cards = number(properties, "cardsBought");

    if (name == "newSession") {
        callTrackEvent("App", "Init", std::nullopt, 1);
        if (xp1) callTrackEvent("Tutorial", "0.0 Init", "Lbl", 1, true);
    } else if (name == "enterRoom") {
        callTrackEvent("Room", "Enter", room, 1);
        // The first-time flags last as long as this object; cleanUp does not reset them, so a
        // later initService does not repeat the events.
        if (!_firstRoomEnterTracked) {
            _firstRoomEnterTracked = true;
            // The label is "No Reward" unless a comebackReward record came before this first
            // entry, in which case it is that record's day, such as "Day 3".
            callTrackEvent("App", "Room Enter", _comebackDay, 1);
        }
        // Has a flag of its own because the first entry with experience 1 need not be the first
        // entry tracked.
        if (xp1 && !_firstRoomEnterXp1Tracked) {
            _firstRoomEnterXp1Tracked = true;
            callTrackEvent("Tutorial", "1. Enter Room", "Lbl", 1, true);
        }
    } else if (name == "cardBuy") {
        // The gain is negated to report a cost: a chipsGained of -500 is sent as 500.
        callTrackEvent("Credits", "Card Buy", room, -chips);
        callTrackEvent("Room", "Card Buy", room, cards);
        if (!_firstCardBuyTracked) {
            _firstCardBuyTracked = true;
            callTrackEvent("App", "Card Buy", room, cards);
        }
    } else if (name == "gameSummary") {
        if (chips > 0) callTrackEvent("Credits_source", "Game summary Winning", room, chips);
        if (coins > 0) callTrackEvent("Coins_source", "Game summary Winning", room, coins);
    } else if (name == "chestUnlock") {
        gains(properties, "Chest Opening", room);
    } else if (name == "storePurchase") {
        const Label item =
            properties.has("storeItemId") ? Label(properties.get("storeItemId").toString()) : std::nullopt;
        gains(properties, "Purchase", item);
        const double dollars = number(properties, "dollarSpent");
        // Goes straight to the transaction hook, so a purchase in money gets no audience variant.
        if (dollars > 0)
            trackTransaction(properties.get("transactionId").toString(), item.value_or(""), dollars, 1, "",
                             properties.get("itemType").toString());
        const double chipsSpent = number(properties, "chipsSpent");
        // The action names what the chips bought, with coins tested before boosters and keys as
        // the remaining case. With chipsSpent 200, no coins and 3 boosters gained, "Purchase
        // Booster" is sent with value 200. The coinsSpent test below is independent, so one
        // purchase can send both.
        if (chipsSpent > 0)
            callTrackEvent("Credits",
                           coins > 0      ? "Purchase Coins"
                           : boosters > 0 ? "Purchase Booster"
                                          : "Purchase Keys",
                           item, chipsSpent);
        const double coinsSpent = number(properties, "coinsSpent");
        if (coinsSpent > 0)
            callTrackEvent("Coins", boosters > 0 ? "Purchase Booster" : "Purchase Keys", item, coinsSpent);
    } else if (name == "collectionComplete") {
        if (chips > 0) callTrackEvent("Credits_source", "Collection Completion", room, chips);
        // Here the room's name is the action rather than the label, and the label carries the
        // level.
        callTrackEvent("Collection", room.value_or(""), "Level " + integerText(number(properties, "level")), 1);
    } else if (name == "loginBonus") {
        log("Logging for Login Bonus credit source - " + integerText(chips));
        callTrackEvent("Credits_source", "Login Bonus", "Lbl", chips);
        callTrackEvent("App", "Login Bonus", std::nullopt, 1);
    } else if (name == "comebackReward") {
        // Stored before gains runs, since gains takes it as the label, and kept for the first room
        // entry.
        _comebackDay = "Day " + integerText(number(properties, "day"));
        gains(properties, "Comeback reward", _comebackDay);
        callTrackEvent("App", "Comeback Reward", _comebackDay, 1);
    } else if (name == "giftCollect") {
        gains(properties, "Gift Accept", "Lbl");
    } else if (name == "wallPostCollect") {
        gains(properties, "Wallpost", "Lbl");
    } else if (name == "tournamentWon") {
        gains(properties, "Tournament Win", "Lbl");
    } else if (name == "bingo") {
        callTrackEvent("Room", "Bingo", room, 1);
    } else if (name == "reconnectPopup" || name == "reloadPopup") {
        callTrackEvent("Error", properties.get("errorType").toString(), "Lbl", 1);
    } else if (name == "tutorial") {
        callTrackEvent("Tutorial", properties.get("step").toString(), "Lbl", 1, true);
    } else if (name == "carnivalCardBuy") {
        callTrackEvent("Credits", "Card Buy", room, chips);
        // The price is part of the action, so each price counts as an action of its own: 500 gives
        // "Card Buy_500".
        callTrackEvent("Carnival", "Card Buy_" + integerText(chips), room, 1);
        // Shares its flag with cardBuy, so whichever kind of purchase comes first sends the one
        // "App" event.
        if (!_firstCardBuyTracked) {
            _firstCardBuyTracked = true;
            callTrackEvent("App", "Card Buy", room, cards);
        }
    } else if (name == "carnivalGameSummary") {
        // The action is built from the card's cost, while the next one is built from the chips
        // won.
        callTrackEvent("Carnival", "Bingo_" + integerText(number(properties, "cardCost")), room, 1);
        callTrackEvent("Carnival", "Win_Chips_" + integerText(chips), room, 1);
        if (chips > 0) callTrackEvent("Credits_source", "Game summary Winning", room, chips);
    }
    return true;
}

// Sends one event for each kind of gain above zero, up to four. With chipsGained 100 and
// keysGained 2, "Credits_source" gets 100 and "Keys_source" gets 2.
void BingoGoogleAnalytics::gains(const Value& properties, const std::string& action, const Label& label) {
    static const std::pair<const char*, const char*> kinds[] = {{"chipsGained", "Credits_source"},
                                                                {"coinsGained", "Coins_source"},
                                                                {"boosterGained", "Boosters_source"},
                                                                {"keysGained", "Keys_source"}};
    for (const auto& [key, category] : kinds) {
        const double gained = number(properties, key);
        if (gained > 0) callTrackEvent(category, action, label, gained);
    }
}

void BingoGoogleAnalytics::callTrackEvent(const std::string& category, const std::string& action, const Label& label,
                                          double value, bool noNewUserVariant) {
    // Without a player there is no audience to name, and just the plain event at the end goes out.
    if (auto player = getInjectedInstance<BingoPlayerCore>()) {
        // The source is lowered first, so "CMP" and "cmp" both count.
        const bool inorganic = lower(player->getUserInfoString("source")).find("cmp") != std::string::npos;
        const std::string audience = inorganic ? "Inorganic_" : "Organic_";
        // A level 3 player whose source contains "cmp" sends "Inorganic_NewUser_Room" and then
        // "Room"; from level 7 the first becomes "Inorganic_Room". The tutorial events pass
        // noNewUserVariant, so they go out as "Organic_Tutorial" or "Inorganic_Tutorial" at any
        // level.
        if (!noNewUserVariant && player->level() < 7)
            trackEvent(audience + "NewUser_" + category, action, label, value);
        else
            trackEvent(audience + category, action, label, value);
    }
    trackEvent(category, action, label, value);
}

void BingoGoogleAnalytics::cleanUp() {
    if (_analyticsListener) removeEventListener(_analyticsListener);
    // Zero means "not listening", which lets a later initService add the listener again.
    _analyticsListener = 0;
    BingoService::cleanUp();
}

}  // namespace bingo
