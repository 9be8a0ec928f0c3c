#include "LoopbackPlayer.h"

#include <algorithm>

#include "backend/gameserver/GameServer.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

using namespace testsupport;

namespace {

using C = core::SFSProConstants;

std::vector<int> ints(const platform::Value& list) {
    std::vector<int> out;
    for (const auto& v : list.elements())
        out.push_back(v.toInt());
    return out;
}

// A player who plays room "1" (a full column wins) by hand on the raw client, the way the app
// plays it, reporting the booster's free cells ("rae27") as the themed rooms do, or not as the
// classic room does.
class FreeCellLoopback : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        auto timings = fastTimings();
        timings.callIntervalMs = 40;
        server = startServer(timings);
        player = std::make_unique<LoopbackPlayer>(server->port(), "1001", false);
        player->start();
        ASSERT_TRUE(poll([&] { return !player->rooms.empty(); }));
        player->join("bingo75");
        ASSERT_TRUE(poll([&] { return player->count(C::AEVT_USR_STATE) == 1; }));
        player->buy(1);
        ASSERT_TRUE(poll([&] { return !player->cards.empty(); }));
    }

    bool poll(const std::function<bool()>& done) { return pollUntil({&player->client}, done); }
    bool called(int pos) const {
        const int n = player->cards[0][static_cast<std::size_t>(pos)];
        return std::find(player->called.begin(), player->called.end(), n) != player->called.end();
    }
    // Daubs the called cells that the filter lets through, each once.
    void daubCalled(const std::function<bool(int)>& wanted) {
        for (int pos = 0; pos < 25; ++pos) {
            if (daubed.count(pos) || !called(pos) || !wanted(pos)) continue;
            daubed.insert(pos);
            player->daub(0, pos);
        }
    }
    // The card record a join in the middle of the round deals again.
    platform::Value rejoinedCard() {
        const auto before = player->count(C::AENT_JOIN_GAME);
        player->extension = "BingoZoneExt";
        player->join("bingo75", player->joinedRoom->id());
        EXPECT_TRUE(poll([&] { return player->count(C::AENT_JOIN_GAME) > before; }));
        return player->last(C::AENT_JOIN_GAME).get("cards").at(0);
    }

    std::unique_ptr<backend::GameServer> server;
    std::unique_ptr<LoopbackPlayer> player;
    std::set<int> daubed;
};

// Daubs of the first four rows fill the meter and complete no column; boosters are used until
// one places free cells. Then only the first free cell's column is daubed: the column is complete
// only with its free cell, which the server must count, also after a join in the middle.
TEST_P(FreeCellLoopback, TheBoostersFreeCellCountsForTheLineAndSurvivesARejoin) {
    const bool reported = GetParam();
    std::vector<int> freeCells;
    const auto isFree = [&](int pos) { return std::find(freeCells.begin(), freeCells.end(), pos) != freeCells.end(); };
    const auto answered = [&] { return player->count(C::AEVT_DAUB_CELL) == daubed.size(); };
    bool asked = false;
    std::size_t uses = 0;
    std::size_t daubAnswersAtUse = 0;
    ASSERT_TRUE(poll([&] {
        if (asked && player->count(C::AENT_APLY_BSTR) > uses) {
            asked = false;
            uses = player->count(C::AENT_APLY_BSTR);
            for (const auto& placement : player->last(C::AENT_APLY_BSTR).get("0").elements())
                if (bingo::PowerupTypes::isFreeCell(placement.get("id").toInt()))
                    freeCells.push_back(placement.get("pos").toInt());
            // The card's marks so far, as the daub answers counted them; a report counts itself.
            int marks = static_cast<int>(player->count(C::AEVT_DAUB_CELL));
            for (int pos : reported ? freeCells : std::vector<int>{}) {
                auto params = platform::Value::object();
                params.set("cid", 0);
                params.set("pos", pos);
                params.set("seq", ++marks);
                params.set("markWild", false);
                player->send(C::AEVT_DAUB_FCELL, params);
            }
        }
        if (!freeCells.empty()) return true;
        if (asked) return false;
        const std::size_t answers = player->count(C::AEVT_DAUB_CELL);
        if (answered() && answers > daubAnswersAtUse && player->last(C::AEVT_DAUB_CELL).get("booster").toInt() > 0) {
            auto use = platform::Value::object();
            use.set("value", "boosterUse");
            player->send(C::AENT_APLY_BSTR, use);
            asked = true;
            daubAnswersAtUse = answers;
            return false;
        }
        daubCalled([](int pos) { return pos % 5 < 4; });
        return false;
    })) << "a free cell was placed";

    const int column = freeCells[0] / 5;
    const auto columnDone = [&] {
        for (int pos = column * 5; pos < column * 5 + 5; ++pos)
            if (!daubed.count(pos) && !isFree(pos)) return false;
        return answered();
    };
    ASSERT_TRUE(poll([&] {
        daubCalled([&](int pos) { return pos / 5 == column && !isFree(pos); });
        return columnDone();
    })) << "the rest of the column was called and daubed";

    const auto card = rejoinedCard();
    std::vector<int> boostered;
    for (const auto& booster : card.get("all_booster").elements())
        boostered.push_back(booster.get("pos").toInt());
    for (int pos : freeCells)
        EXPECT_NE(std::find(boostered.begin(), boostered.end(), pos), boostered.end()) << "the free cell is kept";
    const auto marks = ints(card.get("mark_seques"));
    for (int pos : freeCells)
        EXPECT_EQ(std::find(marks.begin(), marks.end(), pos) != marks.end(), reported)
            << "a reported free cell is one of the card's marks";

    player->claim(0);
    ASSERT_TRUE(poll([&] { return player->count(C::AEVT_CHCk_BNGO) == 1; }));
    EXPECT_EQ(player->last(C::AEVT_CHCk_BNGO).get("bingo").toInt(), 1) << "the line holds with its free cell";
}

INSTANTIATE_TEST_SUITE_P(Reports, FreeCellLoopback, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reported" : "Unreported"; });

}  // namespace
