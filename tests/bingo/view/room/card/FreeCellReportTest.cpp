/*
 * Runs one free-cell scenario once per card mediator and checks which messages go out and which
 * marks the card model holds. The fixture swaps the mediator in before the test joins, since the
 * cards made by the join are to be bound to it. The test then taps a number and calls useBooster,
 * which feeds server replies in, dispatches the collect click and advances the host until the
 * award animation calls back. That callback and the test share awardsEnded, while anims keeps the
 * animations for clean-up. The expected outcome splits on the reports flag of the parameter row.
 */
#include <gtest/gtest.h>

#include "bingo/commands/room/CmdGMPowerupCollect.h"
#include "bingo/commands/room/RoundMarks.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/roomextensions/special/rm_04/SplRoom04CardMediator.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05CardMediator.h"
#include "bingo/roomextensions/special/rm_06/SplRoom06CardMediator.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CardMediator.h"
#include "bingo/roomextensions/special/rm_09/SplRoom09CardMediator.h"
#include "bingo/roomextensions/special/rm_11/SplRoom11CardMediator.h"
#include "bingo/roomextensions/special/rm_13/SplRoom13CardMediator.h"
#include "bingo/roomextensions/special/rm_14/SplRoom14CardMediator.h"
#include "bingo/roomextensions/special/rm_15/SplRoom15CardMediator.h"
#include "bingo/roomextensions/special/rm_16/SplRoom16CardMediator.h"
#include "bingo/roomextensions/special/rm_17/SplRoom17CardMediator.h"
#include "bingo/roomextensions/special/rm_18/SplRoom18CardMediator.h"
#include "bingo/roomextensions/special/rm_19/SplRoom19CardMediator.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CardMediator.h"
#include "bingo/roomextensions/special/rm_21/SplRoom21CardMediator.h"
#include "bingo/roomextensions/special/rm_22/SplRoom22CardMediator.h"
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardMediator.h"
#include "bingo/roomextensions/special/xmas_2014/SplRoom2014XmasCardMediator.h"
#include "bingo/view/room/card/CardFixture.h"
#include "bingo/view/room/powerup/PowerupAwardAnim.h"
#include "bingo/vo/room/VOPlacePowerupOnCards.h"
#include "rules/models/room/powerup/PowerupTypes.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::mvc::ClassRef;

// One parameter row: the mediator class to bind to the cards, and the outcome expected with it.
struct Mediator {
    // Becomes the suffix of the test name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    ClassRef mediator;
    // True where the placed cell must be sent as AEVT_DAUB_FCELL and join the marked numbers;
    // false where neither may happen.
    bool reports;
};

// GoogleTest finds this by argument-dependent lookup, so a failure prints the room's name instead
// of the struct's raw bytes.
void PrintTo(const Mediator& m, std::ostream* out) {
    *out << m.name;
}

// A free cell from the booster, on the way a round places it: the meter's booster is taken, the
// game server's flat reply (its code beside the card keys) is acknowledged, and the award flies
// the free cells onto the classic cards, bound to each room's own card mediator.
class FreeCellReportTest : public CardFixture, public ::testing::WithParamInterface<Mediator> {
protected:
    // The base set-up comes first because the context and the room used below belong to it.
    void SetUp() override {
        CardFixture::SetUp();
        // The view's existing mapping is dropped before the row's mediator is mapped in its place.
        context->mediatorMap()->unmapView(ClassRef::of<CardView>());
        context->mediatorMap()->mapView(ClassRef::of<CardView>(), GetParam().mediator);
        context->commandMap()->mapEvent(PowerupEvent::COLLECT_CLICK, ClassRef::of<CmdGMPowerupCollect>(),
                                        ClassRef::of<PowerupEvent>());
        // What the cards component does with a placement.
        context->eventDispatcher()->addEventListener(PowerupEvent::PLACE_ON_CARDS, [this](platform::events::Event& e) {
            // The cast is unchecked: it relies on PLACE_ON_CARDS being dispatched as a GameEvent.
            auto anim = PowerupAwardAnim::create(static_cast<core::GameEvent&>(e).eventDataAs<VOPlacePowerupOnCards>());
            root->addChild(anim);
            // Kept beyond the listener's run so that TearDown can clean up each animation.
            anims.push_back(anim);
            anim->apply(cards, [this] { ++awardsEnded; });
        });
        RoundMarks::setRoundActive(injector(), true);
        room->setUserActiveGameStatus(ModelKeys::model(), true);
    }
    // The animations are cleaned up while the cards and the stage they were applied to still
    // exist, hence before the base tear-down.
    void TearDown() override {
        for (auto& anim : anims)
            anim->cleanUp();
        CardFixture::TearDown();
    }

    // The meter fills with a booster on a daub's answer, the player takes it and the server
    // answers with the placements.
    void useBooster(int booster, const std::string& placements) {
        // Answers the tap on pos 1 of card 0, so the test must have daubed that cell first. The
        // booster id is spliced in as a bare number.
        reply(core::BingoSFSEvent::ACK_DAUB,
              R"({"cid": 0, "pos": 1, "daub_cntr": 3, "booster": )" + std::to_string(booster) + "}");
        dispatch(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
        // Looks at the latest message alone: the click must have sent the request by the time
        // dispatch returns.
        ASSERT_EQ(sentCodes.back(), core::SFSProConstants::AENT_APLY_BSTR);
        // The placements are raw JSON members without outer braces, such as "0": [...], where the
        // key is the card's id. An empty string would leave a trailing comma.
        reply(core::BingoSFSEvent::ACK_BOOSTER_USE, R"({"aevt": "rae14", )" + placements + "}");
        // Advances at most 100 × 50 = 5000 units of host time and stops early when the award ends.
        // The counter is not reset, so this helper works once per test.
        for (int step = 0; step < 100 && awardsEnded == 0; ++step)
            host.advance(50);
        ASSERT_EQ(awardsEnded, 1) << "the award ends once its cells are placed";
    }

    std::vector<std::shared_ptr<PowerupAwardAnim>> anims;
    int awardsEnded = 0;
};

// Card 0 of the join: 7 (pos 1) called, 11 (pos 2) not; its centre is a recorded free mark. A
// double free cell lands on 11 and on the 7 the player daubed while the answer was on its way.
TEST_P(FreeCellReportTest, AFreeCellOnAnUndaubedCellIsReportedOnceWithItsMarkCounted) {
    join();
    auto card = cards[0];
    tap(card, 7);
    // The two marks are the recorded centre and the 7 just tapped.
    ASSERT_EQ(room->cards()[0]->markedNumbers().size(), 2u);
    // A fatal assertion inside the helper leaves only the helper, so this wrapper is what stops
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(useBooster(PowerupTypes::BSTR_FCLL2, R"("0": [{"type": 1, "id": 8, "pos": 2},
                                                                        {"type": 1, "id": 8, "pos": 1}])"));

    // The cell takes the called state although 11 was never called.
    EXPECT_EQ(card->getDaubState(11), CellView::DAUB_TYPE_CALLED) << "the free cell shows";
    EXPECT_FALSE(card->getCellByValue(11)->mouseEnabled());
    const auto& marks = room->cards()[0]->marks();
    // Holds for the classic row too, where the cell counts as marked while markedNumbers stays at
    // two.
    EXPECT_TRUE(marks.countsAsMarked(2));
    // The free cell must not go out as an ordinary daub in any room.
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_CELL).size(), 1u) << "only the player's daub of 7";
    const auto reports = sent(core::SFSProConstants::AEVT_DAUB_FCELL);
    if (!GetParam().reports) {
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(marks.markedNumbers().size(), 2u);
        return;
    }
    // Fatal because reports[0] is read next.
    ASSERT_EQ(reports.size(), 1u) << "none for the cell already daubed";
    // The third mark of the card counts itself.
    EXPECT_EQ(platform::Json::stringify(reports[0]), R"({"cid":0,"pos":2,"seq":3,"markWild":false})");
    // Positions in the order they were marked: the centre (12), the tapped 7 (1), then the free
    // cell (2). Being third gives the report its seq of 3.
    EXPECT_EQ(marks.daubSequences(), (std::vector<int>{12, 1, 2}));
}

// Only the classic row expects no report. A further room needs its mediator's include and a row
// here.
INSTANTIATE_TEST_SUITE_P(Rooms, FreeCellReportTest,
                         ::testing::Values(Mediator{"classic", ClassRef::of<CardMediator>(), false},
                                           Mediator{"crack", ClassRef::of<SplRoom04CardMediator>(), true},
                                           Mediator{"reels", ClassRef::of<SplRoom05CardMediator>(), true},
                                           Mediator{"dice", ClassRef::of<SplRoom06CardMediator>(), true},
                                           Mediator{"dig", ClassRef::of<SplRoom08CardMediator>(), true},
                                           Mediator{"miner", ClassRef::of<SplRoom09CardMediator>(), true},
                                           Mediator{"gifts", ClassRef::of<SplRoom11CardMediator>(), true},
                                           Mediator{"icecream", ClassRef::of<SplRoom13CardMediator>(), true},
                                           Mediator{"rocket", ClassRef::of<SplRoom14CardMediator>(), true},
                                           Mediator{"plane", ClassRef::of<SplRoom15CardMediator>(), true},
                                           Mediator{"basket", ClassRef::of<SplRoom16CardMediator>(), true},
                                           Mediator{"conveyor", ClassRef::of<SplRoom17CardMediator>(), true},
                                           Mediator{"prince", ClassRef::of<SplRoom18CardMediator>(), true},
                                           Mediator{"diver", ClassRef::of<SplRoom19CardMediator>(), true},
                                           Mediator{"photo", ClassRef::of<SplRoom20CardMediator>(), true},
                                           Mediator{"nut", ClassRef::of<SplRoom21CardMediator>(), true},
                                           Mediator{"lights", ClassRef::of<SplRoom22CardMediator>(), true},
                                           Mediator{"romance", ClassRef::of<SplRoom2014RomanceCardMediator>(), true},
                                           Mediator{"xmas", ClassRef::of<SplRoom2014XmasCardMediator>(), true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bingo::testing
