#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_17/SplRoom17CardView.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the gift-conveyor room on the real screens against the loopback game server:
// the player buys a card and taps every called number it can; the conveyor carries the gifts to
// the elf, the card claims bingo by itself once he has the room's three (or the card is full),
// and the server judges the claim by running the conveyor through the marks it accepted.
class GiftConveyorRoomRound : public ThemedRoundFixture {
protected:
    ExtraRoomSettings room22{
        R"(    <room id="22" name="Merry Christmas" name_id="1022" config="cfg_rm_17" how_to_play="1122" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_22_special" no_cols="4" no_rows="4" xp="3" extra='{"req_gift":3}'/></sfs_infs>
      <patterns><pattern id="1" col_id="1" pat_id="5"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="3" rset_level="1" itm_map='{"1":"itm_1"}' itm_info='{"1":1}'
               level_info='{"1":{"rwd_info":{"1":500},"man_itm":1,"itm_cnt":10},"2":{"rwd_info":{"1":1000},"man_itm":1,"itm_cnt":12},"3":{"rwd_info":{"1":2000},"man_itm":1,"itm_cnt":14}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_rm_17" res_url="{src}/assets/rooms/rm_17.json" type="json"/>
    <asset id="1022" res_url="{src}/assets/art/rm_17.json" type="art"/>
    <asset id="1122" res_url="{src}/assets/art/rm_17.json" className="SplRm17_HowToPlay" type="art"/>
)"};
};

TEST_F(GiftConveyorRoomRound, TheElfGetsTheGiftsAndTheServerAcceptsTheClaim) {
    enterAndBuy("room_22_special");
    EXPECT_EQ(roomModel()->roomType(), RoomModel::TYPE_SPECIAL);
    const auto card = playCard<SplRoom17CardView>([](SplRoom17CardView& shown) { return !shown.claimed(); });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cardInitialized());
    EXPECT_EQ(card->target(), 3) << "the target of the room's settings";
    ASSERT_TRUE(card->claimed()) << "the elf got his gifts or the card was full";
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u) << "one automatic claim";
    EXPECT_TRUE(won) << "the server accepted the claim";
    const auto items = summaries.back().get("coll_itms");
    EXPECT_EQ(items.isObject() ? items.get("1").toInt() : 0, 1) << "the gift item";
}

}  // namespace
}  // namespace bingo::testing
