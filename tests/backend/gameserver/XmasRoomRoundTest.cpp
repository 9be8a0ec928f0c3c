#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardView.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasRoomModel.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A whole round in the socks room on the real screens against the loopback game server: the
// player buys a card of 4 x 4 over 1-60 and taps every called number; each mark turns the socks
// and drops its ball, the card claims by itself once every sock holds a ball or every cell is
// marked, and the server judges the claim by the sets it dealt and the marks it accepted, and
// pays the socks' money as the room's money item.
class XmasRoomRound : public ThemedRoundFixture {
protected:
    ExtraRoomSettings room25{
        R"(    <room id="25" name="Stocking Stuffers" name_id="1025" config="cfg_xmas_2014" how_to_play="127" has_coll="1">
      <sfs_infs><sfs_inf id="1" sfs_id="room_25_special" no_cols="4" no_rows="4" xp="3"/></sfs_infs>
      <patterns><pattern id="1" col_id="14" pat_id="1"/></patterns>
      <cinfos>
        <cinfo id="1" mast_level="1" rset_level="0" itm_map='{"1":"itm_1","2":"itm_2","14":"itm_14"}' itm_info='{"1":1,"2":1}'
               level_info='{"1":{"rwd_info":{"1":5000},"man_itm":2,"itm_cnt":1,"store_info":{"1":500,"2":800}}}'/>
      </cinfos>
    </room>
)",
        R"(    <asset id="cfg_xmas_2014" res_url="{src}/assets/rooms/xmas_2014.json" type="json"/>
    <asset id="art_xmas_2014" res_url="{src}/assets/art/xmas_2014.json" type="art"/>
    <asset id="127" res_url="{src}/assets/art/xmas_2014.json" className="Spl2014Xmas_HowToPlay" type="art"/>
    <asset id="101" res_url="{src}/assets/art/chart_60.json" type="art"/>
)"};
};

TEST_F(XmasRoomRound, FullSocksClaimAndTheServerPaysTheirMoney) {
    enterAndBuy("room_25_special");
    ASSERT_TRUE(std::dynamic_pointer_cast<SplRoom2014XmasRoomModel>(roomModel()));
    EXPECT_EQ(roomModel()->getNumberChartData().size(), 4u) << "numbers 1-60 in four columns";
    int shownSum = -1;
    const auto card =
        playCard<SplRoom2014XmasCardView>([](SplRoom2014XmasCardView& shown) { return shown.mouseChildren(); },
                                          [&](SplRoom2014XmasCardView& shown) {
                                              for (int number : roomModel()->calledNumbers())
                                                  EXPECT_LE(number, 60) << "numbers run from 1 to 60";
                                              if (shown.winAnim() && shownSum < 0) shownSum = shown.socksSum();
                                          });
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->initDone());
    int daubed = 0;
    for (int pos = 0; pos < XmasRoomRules::CELLS; ++pos)
        if (auto cell = card->getCellByPos(pos); cell && cell->daubState() == CellView::DAUB_TYPE_CALLED) ++daubed;
    EXPECT_EQ(sentCount(core::SFSProConstants::AEVT_CHCk_BNGO), 1u)
        << "one automatic claim; " << daubed << " cells daubed, socks hold $" << card->socksSum()
        << (card->animating() ? ", still animating" : "");
    ASSERT_TRUE(won) << "the server accepted the claim";
    EXPECT_GT(shownSum, 0);
    const auto items = summaries.back().get("coll_itms");
    ASSERT_TRUE(items.isObject());
    EXPECT_EQ(items.get(XmasRoomRules::MONEY_ITEM).toInt(), shownSum) << "the server paid what the socks show";
}

}  // namespace
}  // namespace bingo::testing
