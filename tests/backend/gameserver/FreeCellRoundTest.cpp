/*
 * Two listeners on the client's event bus record both sides of the exchange during the round: the
 * free cells in the server's booster replies and the reports the client sends. Once the round is
 * over, the two lists are compared index by index, and each report's seq is looked up in the card
 * model's own daub sequence. The listeners have to be registered before play starts, or an early
 * booster would be missed.
 */
#include "DiceRoomFixture.h"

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
class FreeCellRound : public DiceRoomFixture {};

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
        // The meter is tapped only while it is active and its children take the mouse.
        if (roomModel()->powerup()->state() == PowerupMeterModel::STATE_ACTIVE && meter && meter->mouseChildren())
            tap(*meter->powerHitArea());
    });
    // With nothing placed, the loop below would check nothing and still pass.
    ASSERT_FALSE(placed.empty()) << "the meter gave free cells";
    ASSERT_EQ(reports.size(), placed.size()) << "one report per free cell";
    const auto sequence = roomModel()->cards()[0]->daubSequences();
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const int pos = reports[i].get("pos").toInt();
        EXPECT_EQ(pos, placed[i]);
        const int seq = reports[i].get("seq").toInt();
        // These bounds guard the index below, where a seq of 0 would wrap round.
        ASSERT_GE(seq, 1);
        ASSERT_LE(seq, static_cast<int>(sequence.size()));
        // The seq counts from 1: a free cell reported with seq 7 must stand at sequence[6].
        EXPECT_EQ(sequence[static_cast<std::size_t>(seq - 1)], pos) << "the seq counts the free cell itself";
        EXPECT_FALSE(reports[i].get("markWild").toBool());
    }
}

}  // namespace
}  // namespace bingo::testing
