#include "ExtraRoomSettings.h"
#include "ThemedRoundFixture.h"

#include "bingo/roomextensions/special/rm_06/SplRoom06CardView.h"
#include "bingo/view/room/gamescreen/GameScreenView.h"
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

// A dice-match round on the real screens against the loopback game server, the player taking
// every booster the meter offers: the free cells the server places fly onto the card and each is
// reported once ("rae27"), counting itself among the card's marks.
class FreeCellRound : public ThemedRoundFixture {
protected:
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

TEST_F(FreeCellRound, EachFreeCellTheServerPlacesIsReportedOnceAsTheCardsNextMark) {
    std::vector<int> placed;
    std::vector<platform::Value> reports;
    auto bus = context->eventDispatcher();
    bus->addEventListener(core::BingoSFSEvent::ACK_BOOSTER_USE, [&](platform::events::Event& e) {
        const auto reply = static_cast<core::GameEvent&>(e).eventData()->data();
        for (const auto& placement : reply.get("0").elements())
            if (PowerupTypes::isFreeCell(placement.get("id").toInt())) placed.push_back(placement.get("pos").toInt());
    });
    bus->addEventListener(core::SFSSendCommandEvent::SEND, [&](platform::events::Event& e) {
        auto& send = static_cast<core::SFSSendCommandEvent&>(e);
        if (send.command() == core::SFSProConstants::AEVT_DAUB_FCELL) reports.push_back(send.params());
    });
    ASSERT_NO_FATAL_FAILURE(enterAndBuy("room_6_special"));
    playCard<SplRoom06CardView>({}, [&](SplRoom06CardView&) {
        auto meter = std::dynamic_pointer_cast<PowerupMeter>(screen()->components()[4]);
        if (roomModel()->powerup()->state() == PowerupMeterModel::STATE_ACTIVE && meter && meter->mouseChildren())
            tap(*meter->powerHitArea());
    });
    ASSERT_FALSE(placed.empty()) << "the meter gave free cells";
    ASSERT_EQ(reports.size(), placed.size()) << "one report per free cell";
    const auto sequence = roomModel()->cards()[0]->daubSequences();
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const int pos = reports[i].get("pos").toInt();
        EXPECT_EQ(pos, placed[i]);
        const int seq = reports[i].get("seq").toInt();
        ASSERT_GE(seq, 1);
        ASSERT_LE(seq, static_cast<int>(sequence.size()));
        EXPECT_EQ(sequence[static_cast<std::size_t>(seq - 1)], pos) << "the seq counts the free cell itself";
        EXPECT_FALSE(reports[i].get("markWild").toBool());
    }
}

}  // namespace
}  // namespace bingo::testing
