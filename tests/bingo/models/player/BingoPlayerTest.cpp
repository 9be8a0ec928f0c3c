/*
 * Drives the player model with back-end replies and a simulated clock, and checks its getters, the
 * events it announces and the lines it logs. A test loads a reply through initData, then either
 * changes the model through setters that take the model key or starts the ticks, dispatches
 * PreloaderEvent::COMPLETE and advances the host's time. Countdowns need both of those steps
 * before they move. The model keeps working on the reply object it was given, so several tests
 * look for its changes there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "bingo/events/BingoEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PreloaderEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/roomextensions/carnival/rm_10/SplRoom10CarnivalEvent.h"
#include "bingo/support/PlayerFixture.h"
#include "core/events/amf/AMFServerCallEvent.h"

namespace bingo::testing {
namespace {

using platform::Json;
using platform::Value;

// Builds the expected time stamp from local calendar fields, so the date checks hold in whatever
// time zone the tests run. Month and day count from 1, as they are written in a date.
double localMs(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // Lets the library decide whether daylight saving applies on that day. A fixed 0 would put
    // summer dates an hour off in zones that have it.
    tm.tm_isdst = -1;
    return static_cast<double>(std::mktime(&tm)) * 1000;
}

class BingoPlayerTest : public PlayerFixture {};

TEST_F(BingoPlayerTest, UserGetReplyFillsTheModel) {
    const auto reply = userGetReply();
    player->initData(key, reply);
    EXPECT_EQ(player->name(), "Mira Tester");
    EXPECT_EQ(player->xp(), 120);
    EXPECT_EQ(player->level(), 3);
    EXPECT_EQ(player->chips(), 1500);
    EXPECT_EQ(player->coins(), 12);
    EXPECT_EQ(player->boosters(), 4);
    EXPECT_EQ(player->keys(), 2);
    EXPECT_EQ(player->getUserInfoString("fname"), "Mira");
    // A missing number reads as NaN, not 0. It compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(player->getUserInfoNumber("missing")));
    EXPECT_EQ(player->getLevelData().get("max_range").toInt(), 250);
    EXPECT_EQ(player->hashObj().get("dt").toString(), "d41d8");
    EXPECT_EQ(player->getData("show_rat_pp_at_lvl").toString(), "5");
    EXPECT_TRUE(player->getData("store_data").isObject());

    // The date fields are turned into date values when the reply is loaded, and are read as local
    // time.
    const auto created = player->getUserInfoObj("created_at");
    ASSERT_TRUE(created.isDate());
    EXPECT_EQ(created.dateValue(), localMs(2014, 5, 21, 13, 45, 10));
    EXPECT_EQ(player->getUserInfoObj("last_bonus_coll_at").dateValue(), localMs(2014, 5, 31, 8, 30, 0));
    // This field is still a date value, but one whose time is NaN, so checking isDate alone
    // doesn't prove there is a usable time.
    EXPECT_TRUE(std::isnan(player->getUserInfoObj("fday_bns_coll_at").dateValue()));
    // The reply is kept, not copied: other readers see the dates too.
    EXPECT_TRUE(reply.get("user_info").get("updated_at").isDate());

    // Remaining times are in milliseconds, and -1 means that no countdown is running.
    EXPECT_EQ(player->timeLeftForDailyBonus(), 90000);
    EXPECT_EQ(player->timeLeftForFreeTournament(), -1);
    EXPECT_EQ(player->timeLeftForSoloBingoColl(), 2000);
    EXPECT_EQ(player->giftSendingBlackList(), (std::vector<std::string>{"u7", "u8"}));
    // The black list decides by recipient: "u8" is on it and is refused, "u9" isn't and is allowed
    // the same gift type.
    EXPECT_FALSE(player->canSendGift("u8", "1"));
    EXPECT_TRUE(player->canSendGift("u9", "1"));
    EXPECT_EQ(player->isEuUser(), 1);
    EXPECT_EQ(player->euUserHash(), "H123");
    EXPECT_EQ(player->picUrl(), "https://graph.example/1234/picture");
    ASSERT_TRUE(player->collections());
}

TEST_F(BingoPlayerTest, GiftsGroupByRewardType) {
    const auto reply = userGetReply();
    player->initData(key, reply);
    // The model takes the gift list out of the reply while grouping it, so later code has to go
    // through getGifts.
    EXPECT_FALSE(reply.has("gifts_info"));
    // Two gifts of type "1" and one of type "4" make the three; the groups are checked one by one
    // below.
    EXPECT_EQ(player->getGiftsCount(), 3);

    const auto chips = player->getGifts("1");
    EXPECT_EQ(chips.get("allowedCount").toInt(), 10);
    EXPECT_EQ(chips.get("name").toString(), "Chips");
    // The gift name and sender are filled in, while %n% is still in the text the model hands out.
    EXPECT_EQ(chips.get("message").toString(), "5 free Chips from Ann, %n% today");
    ASSERT_EQ(chips.get("list").length(), 2u);
    const auto first = chips.get("list").at(0);
    EXPECT_EQ(first.get("id").toString(), "r1");
    // Comparing the serialized text checks the order of the fields as well as their values.
    EXPECT_EQ(Json::stringify(first.get("sender")),
              R"({"id":"u7","name":"Ann","fb_id":"fb7","pic":"https://graph.example/fb7/picture"})");
    EXPECT_EQ(chips.get("list").at(1).get("sender").get("name").toString(), "Bob");

    EXPECT_EQ(player->getGifts("4").get("allowedCount").toInt(), 2);
    EXPECT_EQ(player->getGifts("4").get("list").length(), 1u);
    // There are two ways to have no gifts. Type "3" has a group with a zero count, an empty list
    // and no message, whereas type "2" has no group at all and reads as undefined. Callers have to
    // cope with both.
    const auto boosters = player->getGifts("3");
    EXPECT_EQ(boosters.get("allowedCount").toInt(), 0);
    EXPECT_EQ(boosters.get("list").length(), 0u);
    EXPECT_FALSE(boosters.has("message"));
    EXPECT_TRUE(player->getGifts("2").isUndefined());

    auto updates = count(PlayerEvent::GIFTS_UPDATE);
    // Clearing a type without a group still announces an update, so listeners can't take the event
    // as proof that something changed.
    player->clearGifts(key, "2");
    EXPECT_EQ(*updates, 1);
    player->clearGifts(key, "1");
    EXPECT_EQ(*updates, 2);
    EXPECT_EQ(player->getGifts("1").get("allowedCount").toInt(), 0);
    // Clearing "1" removes its two gifts from the total of three and leaves the one of type "4".
    EXPECT_EQ(player->getGiftsCount(), 1);
}

// The setters add their argument to the balance instead of replacing it. Chips go 3 - 3 = 0, then
// 0 + 7 = 7, and level goes 1 + 1 = 2. A call that is accepted returns true and announces one
// change.
TEST_F(BingoPlayerTest, CountersTakeSignedAmountsAndRefuseSpendsBeyondTheBalance) {
    player->initData(key, parse(R"({"user_info": {"chips": 3, "level": 1}, "soloBingo": {}})"));
    auto changes = count(PlayerEvent::CHANGE);
    // Refusals are counted in the log lines the fixture collects, because a refused spend shows
    // nowhere else but in the return value.
    const auto refusals = [this] {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find("refused to take") != std::string::npos; });
    };
    // Spending the whole balance is allowed; the limit is zero itself.
    EXPECT_TRUE(player->setChips(key, -3));
    EXPECT_EQ(player->chips(), 0);
    EXPECT_TRUE(player->setChips(key, 7));
    EXPECT_EQ(player->chips(), 7);
    EXPECT_TRUE(player->setLevel(key, 1));
    EXPECT_EQ(player->level(), 2);
    EXPECT_TRUE(player->setCoins(key, 2));
    EXPECT_TRUE(player->setKeys(key, 4));
    EXPECT_EQ(*changes, 5);
    EXPECT_EQ(refusals(), 0);

    // A spend larger than the balance leaves the counter, announces no change and is reported.
    struct Spend {
        // Pointers to members let one loop run the same checks over five counters. The balances in
        // the table are what the calls above left behind, so changing those calls means changing
        // the table.
        bool (BingoPlayerCore::*setter)(core::nsModelSetter, int);
        int (BingoPlayerCore::*getter)() const;
        int delta;
        int balance;
        const char* name;
    };
    const Spend spends[] = {{&BingoPlayerCore::setChips, &BingoPlayerCore::chips, -8, 7, "chips"},
                            {&BingoPlayerCore::setCoins, &BingoPlayerCore::coins, -3, 2, "coins"},
                            {&BingoPlayerCore::setBoosters, &BingoPlayerCore::boosters, -1, 0, "boosters"},
                            {&BingoPlayerCore::setKeys, &BingoPlayerCore::keys, -5, 4, "keys"},
                            {&BingoPlayerCore::setXP, &BingoPlayerCore::xp, -1, 0, "xp"}};
    for (const auto& spend : spends) {
        // For chips, -8 against a balance of 7 would give -1, so the call returns false and the 7
        // stays.
        EXPECT_FALSE(((*player).*spend.setter)(key, spend.delta)) << spend.name;
        EXPECT_EQ(((*player).*spend.getter)(), spend.balance) << spend.name;
        // The amount is logged without its sign: "refused to take 8 chips from a balance of 7".
        // Looking at the last line requires that nothing is logged after the refusal.
        EXPECT_NE(lines.back().find("refused to take " + std::to_string(-spend.delta) + " " + spend.name +
                                    " from a balance of " + std::to_string(spend.balance)),
                  std::string::npos)
            << spend.name;
    }
    // Still the five changes from the accepted calls, now with one refusal for each row of the
    // table.
    EXPECT_EQ(*changes, 5);
    EXPECT_EQ(refusals(), 5);
}

TEST_F(BingoPlayerTest, FriendListsAreReplacedAndAskedFriendsGatherOnce) {
    const std::vector<Value> friends = {parse(R"({"id": "f1"})"), parse(R"({"id": "f2"})")};
    player->setallFriendsLib(friends);
    // Setting the same list twice must leave two friends, not four.
    player->setallFriendsLib(friends);
    EXPECT_EQ(player->allFriendsLib().size(), 2u);
    EXPECT_EQ(player->allFriendsIds(), (std::vector<std::string>{"f1", "f2"}));
    player->setgameFriendsIds(friends);
    player->setgameFriendsIds({friends[1]});
    EXPECT_EQ(player->gameFriendsIds(), (std::vector<std::string>{"f2"}));
    player->setExcludeIds({"f1", "f2"});
    // Unlike the friend lists, the excluded ids add up: {f1, f2} followed by {f2, f3} gives three
    // ids, with f2 kept once and the order of arrival preserved.
    player->setExcludeIds({"f2", "f3"});
    EXPECT_EQ(player->excludeIds(), (std::vector<std::string>{"f1", "f2", "f3"}));

    // Despite its name this setter adds, so 2 and then 1 give 3, and resetTempCount is the way
    // back to 0.
    player->setTempBingoCount(2);
    player->setTempBingoCount(1);
    EXPECT_EQ(player->tempBingoCount(), 3);
    player->resetTempCount();
    EXPECT_EQ(player->tempBingoCount(), 0);
    // The argument is an index into four slots. Index 2 marks the third one, and 9 is outside the
    // array and is ignored.
    player->SendingActionChest(2);
    player->SendingActionChest(9);
    EXPECT_EQ(player->sendingActionChest(), (std::array<int, 4>{0, 0, 1, 0}));
}

// The carnival week running out resets the balloons in the model and asks the back end, whose
// answer says when the next week ends.
TEST_F(BingoPlayerTest, TheCarnivalWeekEndsInTheModelAndTheBackEndTellsTheNextOne) {
    player->initData(key, parse(R"({"user_info": {}, "soloBingo": {"time_left": 2}, "exclude_ids": ""})"));
    std::vector<std::shared_ptr<core::AMFServerCallMetaVO>> calls;
    std::vector<platform::Value> params;
    // Catches the calls on their way out, so the test can play the back end. The two vectors grow
    // together, so params[0] belongs to calls[0].
    context->eventDispatcher()->addEventListener(core::AMFServerCallEvent::MAKE, [&](platform::events::Event& e) {
        if (auto* call = dynamic_cast<core::AMFServerCallEvent*>(&e)) {
            calls.push_back(call->meta());
            params.push_back(call->param());
        }
    });
    startTicks();
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    // The reply leaves 2 seconds. The first 1.1 seconds hold one step, which isn't enough; the
    // second step brings the countdown to its end and sends exactly one call.
    host.advance(1100);
    EXPECT_TRUE(calls.empty());
    host.advance(1100);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]->api(), "Bingo.reset");
    EXPECT_EQ(params[0].get("room_id").toString(), "26");
    // The answer is in seconds and the model in milliseconds. 604000 is a little less than a full
    // week of 604800 seconds, so the check can tell the back end's time from the week the model
    // assumes by itself.
    calls[0]->successCallback().call({parse(R"({"time_left": 604000})")});
    EXPECT_EQ(player->timeLeftForSoloBingoColl(), 604000000);
    // An answer without a time keeps the week the model assumed.
    calls[0]->successCallback().call({parse(R"({})")});
    EXPECT_EQ(player->timeLeftForSoloBingoColl(), 604000000);
}

TEST_F(BingoPlayerTest, CountdownsRunOnTheGameTimerOnceStartUpCompleted) {
    player->initData(key, userGetReply());
    auto bonusUpdates = count(PlayerEvent::LOGIN_BONUS_TIMER_UPDATE);
    auto bonusDue = count(BingoEvent::CHECK_LOGIN_BONUS);
    auto tournament = count(TournamentEvent::FREE_ENTRY_TIMER_UPDATE);
    auto carnivalReset = count(SplRoom10CarnivalEvent::CARNIVAL_TIMER_RESET);
    auto carnivalUpdates = count(SplRoom10CarnivalEvent::CARNIVAL_TIMER_UPDATE);
    startTicks();
    host.advance(5000);
    EXPECT_EQ(*bonusUpdates, 0);  // nothing counts before start-up completes

    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    // A second completion must not start a second timer. If it did, the countdowns would run at
    // double speed and the counts below would be off.
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    host.advance(2100);
    EXPECT_EQ(*carnivalUpdates, 1);
    EXPECT_EQ(*carnivalReset, 1);
    // A full week in milliseconds: 7 * 24 * 3600 * 1000. The model starts it by itself when the 2
    // seconds have run out.
    EXPECT_EQ(player->timeLeftForSoloBingoColl(), 604800000);
    EXPECT_TRUE(player->timerCarnivalCompleted());

    // The daily bonus starts at 90000, which is 90 steps. The first 89 announce an update and the
    // last one announces that the bonus is due instead; after that it rests at -1 and stays
    // silent.
    host.advance(100000);
    EXPECT_EQ(*bonusDue, 1);
    EXPECT_EQ(*bonusUpdates, 89);
    EXPECT_EQ(player->timeLeftForDailyBonus(), -1);
    // The free tournament started at -1, so it wasn't counting and announced nothing.
    EXPECT_EQ(*tournament, 0);

    // Not a whole number of seconds: one step leaves 500 and the next would go below zero. The end
    // is still announced once, and the time settles at -1, not at the negative remainder.
    player->setFreeTournamentTimeLeft(key, 1500);
    auto ready = count(TournamentEvent::FREE_ENTRY_READY);
    host.advance(3000);
    EXPECT_EQ(*ready, 1);
    EXPECT_EQ(player->timeLeftForFreeTournament(), -1);
}

TEST_F(BingoPlayerTest, ADueLoginBonusIsAnnouncedAtTheFirstStep) {
    auto reply = userGetReply();
    // Edits the reply before it is loaded; get hands out the shared object, so the change reaches
    // what initData sees.
    reply.get("user_info").set("bonus_time_left", 0);
    player->initData(key, reply);
    auto bonusDue = count(BingoEvent::CHECK_LOGIN_BONUS);
    startTicks();
    dispatch(std::make_shared<PreloaderEvent>(PreloaderEvent::COMPLETE));
    // A bonus already due isn't announced on loading or on completion but by the first step, which
    // comes slightly after a full second. That is why these tests advance by 1100 or 2100 and not
    // by round seconds.
    host.advance(1000);
    EXPECT_EQ(*bonusDue, 0);
    host.advance(80);
    EXPECT_EQ(*bonusDue, 1);
}

TEST_F(BingoPlayerTest, PlayerDataEditsAndMissingEuData) {
    const auto reply = userGetReply();
    player->initData(key, reply);
    // The edits go through to the reply the model holds, which is why the checks can look at reply
    // itself.
    player->clearSalesData(key);
    EXPECT_FALSE(reply.has("popup_data"));
    // An unknown id is accepted without effect, and removing "g1" afterwards still works.
    player->removeSolobingoData("nope");
    player->removeSolobingoData("g1");
    EXPECT_FALSE(reply.get("soloBingo").get("user_data").has("g1"));
    player->setLevelData(key, parse(R"({"min_range": 250})"));
    EXPECT_EQ(player->getLevelData().get("min_range").toInt(), 250);

    // Loading a bare record over a full one must not leave old values behind: the black list and
    // the bonus time checked at the end come from the second reply.
    player->initData(key, parse(R"({"user_info": {}, "soloBingo": {}, "exclude_ids": ""})"));
    // This player never received a reply, so its getters have to answer from their defaults.
    auto fresh = std::make_shared<BingoPlayer>();
    EXPECT_EQ(fresh->isEuUser(), 0);
    EXPECT_EQ(fresh->euUserHash(), "");
    EXPECT_TRUE(player->giftSendingBlackList().empty());
    EXPECT_EQ(player->timeLeftForDailyBonus(), -1);
}

}  // namespace
}  // namespace bingo::testing
