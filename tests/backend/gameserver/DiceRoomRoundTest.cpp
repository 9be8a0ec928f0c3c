#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06RoomModel.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "rules/services/sfs/SFSProConstants.h"
#include "rules/special/DiceMatchRules.h"

namespace bingo::testing {
namespace {

// A whole round in the dice-match room on the real screens against the loopback game server: the
// player buys a card and taps every called number; each mark rolls its row's die to the value the
// server dealt, the card claims bingo by itself on its fifth match (or a full card), and the
// server judges the claim by replaying the marks it accepted and pays the face of the last match.
class DiceRoomRound : public ThemedRoundFixture {
protected:
    // The settings give the room id "6"; here that id is the configured hall's.
    ExtraRoomSettings room60{
        R"(    <room id="60" name="Lucky Dice" name_id="1006" config="cfg_rm_06" how_to_play="175" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_6_special" no_cols="5" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5","6":"itm_6"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1,"6":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":6,"itm_cnt":2},"2":{"rwd_info":{"1":1000},"man_itm":6,"itm_cnt":3}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_rm_06" res_url="{src}/assets/rooms/rm_06.json" type="json"/>
    <asset id="173" res_url="{src}/assets/art/rm_06.json" type="art"/>
    <asset id="175" res_url="{src}/assets/art/rm_06.json" className="SplRm6_HowToPlay" type="art"/>
)"};
};

TEST_F(DiceRoomRound, FiveMatchesClaimAndTheServerPaysAFace) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_6_special"));
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom06RoomModel>(roomModel()));
    bool placed = false;
    const auto card = playCard<SplRoom06CardView>({}, [&](SplRoom06CardView& shown) {
        if (placed) return;
        placed = true;
        // The card, wider than the standard one by its dice column, stands clear of the chart.
        auto* chart = dynamic_cast<platform::display::DisplayObject*>(screen()->numberChart());
        ASSERT_TRUE(chart);
        const auto cardBox = shown.getBounds(stage.get());
        EXPECT_LE(cardBox.x + cardBox.width, chart->getBounds(stage.get()).x);
        EXPECT_GE(cardBox.x, 0);
    });
    EXPECT_TRUE(placed) << "the card was shown";
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_TRUE(card->matchesCount() == DiceMatchRules::MATCHES || card->marksCounted() == DiceMatchRules::CELLS)
        << "the card was complete";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    int faces = 0;
    for (int face = 1; face <= DiceMatchRules::FACES; ++face)
        faces += items.get(std::to_string(face)).toInt();
    EXPECT_EQ(faces, 1) << "one face for the win";
}

}  // namespace
}  // namespace bingo::testing
