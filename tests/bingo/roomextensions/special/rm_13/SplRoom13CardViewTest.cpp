/*
 * Drives ice-cream room cards through marks, rejoins and bad configuration, and checks cup labels,
 * the counter, sounds and the claims sent. Each test joins a card from a record of five cup sizes
 * plus marks, taps called cells and advances the host clock, so every delay is simulated time.
 * Cells are numbered down the columns, five to each, and a mark goes to the cup of its column:
 * cell 11 fills cup 2.
 */
#include <algorithm>

#include "bingo/roomextensions/special/rm_13/IceCreamRoomFixture.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "rules/services/sfs/SFSProConstants.h"

namespace bingo::testing {
namespace {

using platform::Value;
using R = IceCreamRules;

class SplRoom13CardViewTest : public IceCreamRoomFixture {
protected:
    void SetUp() override { start(); }
    // The listener is added before any card joins, so sounds made during a join are recorded too.
    void start(const Value& extra = Value(R"({"req_cone":3})")) {
        setUpIceCreamRoom(1, extra);
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            sounds.push_back(static_cast<core::SoundPlayEvent&>(e).id());
        });
    }
    std::size_t claims() const { return sent(core::SFSProConstants::AEVT_CHCk_BNGO).size(); }
    // Joined cards are appended to the room, so their count is the next free index.
    unsigned next() const { return static_cast<unsigned>(room->cards().size()); }
    bool logged(const char* text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<std::string> sounds;
};

TEST_F(SplRoom13CardViewTest, MarksFillTheirCupsAndTheThirdFullCupClaimsOnce) {
    auto card = joinCard(cupsRecord({3, 4, 3, 4, 3}));
    ASSERT_TRUE(card->initialized());
    EXPECT_EQ(card->cupsToBeFilled(), 3);
    EXPECT_EQ(card->counterText(), "0/3");
    EXPECT_EQ(labels(card), std::vector<std::string>(5, "Empty"));

    callAndTap(card, 0);
    EXPECT_TRUE(card->filling(0));
    ASSERT_TRUE(settled(card));
    EXPECT_EQ(labels(card)[0], "First");
    EXPECT_EQ(card->counterText(), "0/3");

    // Two marks in one column during one fill: the cup runs on to the second label.
    callAndTap(card, 5);
    // The second mark must arrive while the first fill still runs, so no settling comes before it.
    host.advance(200);
    callAndTap(card, 6);
    ASSERT_TRUE(settled(card));
    EXPECT_EQ(labels(card)[1], "Second");

    // Marks in different columns fill their cups at the same time.
    callAndTap(card, 1);
    callAndTap(card, 10);
    EXPECT_TRUE(card->filling(0) && card->filling(2));
    ASSERT_TRUE(settled(card));
    // Cell 2 brings cup 0 to 3 of 3, cells 11 and 12 do the same for cup 2, and cells 20 and 21
    // leave cup 4 one scoop short.
    for (int id : {2, 11, 12, 20, 21})
        callAndTap(card, id);
    ASSERT_TRUE(settled(card));
    EXPECT_EQ(card->counterText(), "2/3") << "cups 0 and 2 are full";
    EXPECT_EQ(labels(card)[0], "Third");
    // A fourth mark in a full cup of three changes nothing.
    callAndTap(card, 3);
    EXPECT_FALSE(card->filling(0));
    EXPECT_EQ(claims(), 0u);

    // Drops the sounds of earlier fills, so the count of "78" below covers the last scoop alone.
    sounds.clear();
    callAndTap(card, 22);
    // Long enough for the claim delay of 0.1 s, yet shorter than the fill, so claim and counter
    // can be seen apart.
    host.advance(150);
    EXPECT_EQ(claims(), 1u) << "the third full cup claims 0.1 s later";
    EXPECT_TRUE(card->filling(4)) << "while it still fills";
    EXPECT_EQ(card->counterText(), "2/3") << "the counter follows the fill";
    ASSERT_TRUE(settled(card));
    EXPECT_EQ(card->counterText(), "3/3");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "78"), 1) << "the cup's last scoop";
    // Fills cups 1 and 3 as well; with all five full the counter stays at the target and no second
    // claim goes out.
    for (int id : {7, 8, 15, 16, 17, 18})
        callAndTap(card, id);
    ASSERT_TRUE(settled(card));
    EXPECT_EQ(card->counterText(), "3/3") << "never more than the target";
    EXPECT_EQ(claims(), 1u);
}

// A card joined again shows its cups at once, without fills or sounds; one already complete
// claims once as soon as its mediator listens.
TEST_F(SplRoom13CardViewTest, ARejoinedCardRestsOnItsLabelsAndAFullOneClaimsOnce) {
    // Column 1 has five marks for a cup of four, so the surplus mark must not push the label past
    // "Fourth".
    auto card = joinCard(cupsRecord({3, 4, 3, 4, 4}, {0, 1, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(labels(card), (std::vector<std::string>{"Second", "Fourth", "First", "Empty", "Empty"}));
    EXPECT_EQ(card->counterText(), "1/3");
    for (int i = 0; i < R::CUPS; ++i)
        EXPECT_FALSE(card->filling(i));
    // Gives a late fill, sound or claim time to show itself.
    host.advance(2000);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(claims(), 0u);

    const auto full = cupsRecord({3, 3, 3, 4, 4}, {0, 1, 2, 5, 6, 7, 10, 11, 12});
    // The id inside the record, its key and the index in the room must agree.
    full.set("id", static_cast<int>(next()));
    auto records = Value::object();
    records.set(std::to_string(next()), full);
    const unsigned index = next();
    ASSERT_TRUE(room->addCard(ModelKeys::model(), index, CardRecord::joinedCards(records, 5, 5)[0]));
    // Built by hand instead of through joinCard, so that claims can be counted before the view is
    // on the stage.
    auto complete = std::make_shared<SplRoom13CardView>();
    complete->init(room, pool, room->cards()[index]);
    cards.push_back(complete);
    EXPECT_EQ(claims(), 0u) << "no mediator yet";
    root->addChild(complete);
    EXPECT_EQ(claims(), 1u);
    host.advance(2000);
    EXPECT_EQ(claims(), 1u);

    // A card that has already won shows its win at once and no cups.
    auto won = cupsRecord({3, 3, 3, 4, 4}, {0, 1, 2});
    // Only cup 0 is full here, so the win shown comes from the record's bingo count, not from the
    // cups.
    won.set("bingo_cnt", 1);
    won.set("rank", 0);
    auto done = joinCard(won, next());
    EXPECT_TRUE(done->winAnim());
    EXPECT_FALSE(done->cup(0)->visible());
    EXPECT_FALSE(done->cardDesign()->visible());
}

// Bad cup data give no special content; a missing or bad "req_cone" is a configuration error:
// no automatic bingo. Both are logged, and neither claims however full the card.
TEST_F(SplRoom13CardViewTest, BadCupsAndABadTargetMakeNoAutomaticClaim) {
    struct Case {
        const char* what;
        Value extra;
        std::vector<int> sizes;
        const char* log;
    };
    // The first case has a valid target and one bad cup size; the others have good cups and a
    // target that is absent, zero, fractional, above the five cups or unparsable.
    for (const auto& c : std::vector<Case>{
             {"cups of 2", Value(R"({"req_cone":3})"), {2, 3, 3, 4, 4}, "no special content"},
             {"no req_cone", Value(R"({"other":1})"), {3, 3, 3, 3, 3}, "no usable req_cone"},
             {"req_cone 0", Value(R"({"req_cone":0})"), {3, 3, 3, 3, 3}, "no usable req_cone"},
             {"req_cone 2.5", Value(R"({"req_cone":2.5})"), {3, 3, 3, 3, 3}, "no usable req_cone"},
             {"req_cone 6", Value(R"({"req_cone":6})"), {3, 3, 3, 3, 3}, "no usable req_cone"},
             {"extra no JSON", Value("{req_cone"), {3, 3, 3, 3, 3}, "no usable req_cone"},
         }) {
        SCOPED_TRACE(c.what);
        room->xmlSFSData().set("extra", c.extra);
        // Five cases expect the same message, so a line left from the case before would satisfy
        // the check.
        lines.clear();
        auto card = joinCard(cupsRecord(c.sizes), next());
        EXPECT_TRUE(logged(c.log));
        // Five marks in every column would fill any cup of 3 or 4.
        for (int id = 0; id < R::CELLS; ++id)
            callAndTap(card, id);
        ASSERT_TRUE(settled(card));
        host.advance(500);
        EXPECT_EQ(claims(), 0u);
        card->cleanUp();
        cards.pop_back();
    }
}

}  // namespace
}  // namespace bingo::testing
