#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_04/SplRoom04CardView.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04RoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the cracking-blocks room on the real screens against the loopback game server:
// the player buys a card of 4 x 5 over 1-60 and taps every called number; two marks in a row break
// its block, the card claims bingo by itself once all five are broken, and the server judges the
// claim by the marks it accepted and pays the marble the card carried.
class CrackRoomRound : public ThemedRoundFixture {
protected:
    ExtraRoomSettings room16{
        R"(    <room id="16" name="Ice Breaker" name_id="1016" config="cfg_rm_04" how_to_play="160" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_16_special" no_cols="4" no_rows="5" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":5,"itm_cnt":2},"2":{"rwd_info":{"1":1000},"man_itm":5,"itm_cnt":3}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_rm_04" res_url="{src}/assets/rooms/rm_04.json" type="json"/>
    <asset id="155" res_url="{src}/assets/art/rm_04.json" type="art"/>
    <asset id="160" res_url="{src}/assets/art/rm_04.json" className="SplRm4_HowToPlay" type="art"/>
)"};
};

TEST_F(CrackRoomRound, BrokenBlocksClaimAndTheServerPaysTheCardsMarble) {
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_16_special"));
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom04RoomModel>(roomModel()));
    const auto card = playCard<SplRoom04CardView>({}, [&](SplRoom04CardView&) {
        for (int number : roomModel()->calledNumbers())
            EXPECT_LE(number, 60) << "numbers run from 1 to 60";
    });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initialized());
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_TRUE(CrackRoomRules::allBroken(card->crackCounts())) << "every block broken";
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(std::to_string(card->itemId())).toInt(), 1) << "the marble the card carried";
}

}  // namespace
}  // namespace bingo::testing
