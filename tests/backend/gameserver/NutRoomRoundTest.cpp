#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_21/SplRoom21CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the nut room on the real screens against the loopback game server: the player
// buys a card and taps every called number; each mark cracks its column's nut, the card claims
// by itself once it has collected the room's three nuts, and the server judges the claim by the
// marks it accepted and pays the first nut's kind.
class NutRoomRound : public ThemedRoundFixture {
protected:
    ExtraRoomSettings room23{
        R"(    <room id="23" name="Nut Cracker" name_id="1023" config="cfg_rm_21" how_to_play="1123" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_23_special" no_cols="5" no_rows="4" xp="3" extra='{"req_nut":3}'/>
      </sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="1" rset_level="0" itm_map='{"1":"itm_1","2":"itm_2","3":"itm_3","4":"itm_4","5":"itm_5"}' itm_info='{"1":1,"2":1,"3":1,"4":1,"5":1}'
               level_info='{"1":{"rwd_info":{"1":2500},"man_itm":5,"itm_cnt":10,"sublvl_info":{"itm_cnt":10},"sublvl_rwd":{"1":{"rwd_info":{"1":300}},"2":{"rwd_info":{"1":400}},"3":{"rwd_info":{"2":3}},"4":{"rwd_info":{"3":2}},"5":{"rwd_info":{"1":600}}}}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_rm_21" res_url="{src}/assets/rooms/rm_21.json" type="json"/>
    <asset id="1023" res_url="{src}/assets/art/rm_21.json" type="art"/>
    <asset id="1123" res_url="{src}/assets/art/rm_21.json" className="SplRm21_HowToPlay" type="art"/>
)"};
};

TEST_F(NutRoomRound, TheCardCollectsItsNutsAndTheServerAcceptsTheClaim) {
    enterAndBuy("room_23_special");
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    EXPECT_EQ(roomModel()->getNumberChartData().size(), 5u) << "numbers 1-75 in five columns";
    const auto card = playCard<SplRoom21CardView>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->hasNuts()) << "the server dealt the nuts";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    if (!won) won = pump([&] { return card->winAnim() != nullptr; });
    EXPECT_TRUE(won) << "the server accepted the claim";
    EXPECT_EQ(card->collected(), 3);
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    ASSERT_EQ(items.keys().size(), 1u);
    EXPECT_EQ(items.keys().front(), std::to_string(card->kinds().front())) << "the first nut's kind";
}

}  // namespace
}  // namespace bingo::testing
