#include "bingo/roomextensions/special/rm_20/PhotoRoomFixture.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "platform/display/BlurFilter.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo::testing {
namespace {

class SplRoom20CardViewTest : public PhotoRoomFixture {
protected:
    void SetUp() override {
        setUpPhotoRoom();
        collection = photoCollection(0, reversedOrder());
        // The shutter's sound; the cells' own daub sounds are not counted.
        context->eventDispatcher()->addEventListener(core::SoundPlayEvent::PLAY, [this](platform::events::Event& e) {
            const auto id = static_cast<core::SoundPlayEvent&>(e).id();
            if (id == SplRoom20CardView::SOUND_SHUTTER) sounds.push_back(id);
        });
    }

    static std::shared_ptr<platform::display::MovieClip> part(const std::shared_ptr<platform::display::MovieClip>& in,
                                                              const char* name) {
        return in ? std::dynamic_pointer_cast<platform::display::MovieClip>(in->getChildByName(name)) : nullptr;
    }

    std::vector<std::string> sounds;
};

// The daubs before the threshold fire blurred shots, each shutter gone when it has run; the daub
// at the threshold takes a sharp photo of the next picture, which stays, and the card claims with it.
TEST_F(SplRoom20CardViewTest, BlurredShotsUntilTheThresholdThenAPhotoAndOneClaim) {
    auto card = joinCard(photoRecord(3));
    callAndTap(card, 0);
    ASSERT_TRUE(card->shutter());
    EXPECT_EQ(card->value(), 0);
    EXPECT_EQ(part(card->shutter(), "bg")->currentFrame(), 1);
    EXPECT_FALSE(part(card->shutter(), "girl")->filters().empty()) << "blurred";
    EXPECT_EQ(sounds, std::vector<std::string>{"90"});
    EXPECT_FALSE(card->inputOn());
    ASSERT_TRUE(until([&] { return card->inputOn(); }));
    EXPECT_FALSE(card->shutter()) << "a blurred shot's shutter goes";
    shootLive(card, {1, 2});
    ASSERT_TRUE(card->photoTaken());
    ASSERT_TRUE(card->shutter()) << "the photo stays";
    EXPECT_EQ(card->value(), 1);
    EXPECT_EQ(part(card->shutter(), "bg")->currentFrame(), 2);
    EXPECT_EQ(part(card->shutter(), "girl")->currentFrame(), 30) << "the first picture of the order";
    EXPECT_TRUE(part(card->shutter(), "girl")->filters().empty());
    ASSERT_TRUE(until([&] { return claimsSent().size() == 1; }));
    EXPECT_EQ(claimsSent()[0].get("cardItmId").toInt(), 30);
    EXPECT_EQ(player->tempBingoCount(), 1);
    callAndTap(card, 3);
    host.advance(3000);
    EXPECT_EQ(card->shotsFired(), 3) << "later marks only daub";
    EXPECT_EQ(claimsSent().size(), 1u);
}

// The threshold decides: 1 takes the photo at once, above the card's cells never.
TEST_F(SplRoom20CardViewTest, TheThresholdDecidesWhichDaubTakesThePhoto) {
    auto first = joinCard(photoRecord(1), 0);
    shootLive(first, {4});
    EXPECT_TRUE(first->photoTaken());
    auto never = joinCard(photoRecord(21), 1);
    std::vector<int> all;
    for (int id = 0; id < R::CELLS; ++id)
        all.push_back(id);
    shootLive(never, all);
    EXPECT_FALSE(never->photoTaken());
    EXPECT_EQ(never->shotsFired(), 20);
    host.advance(2000);
    EXPECT_EQ(claimsSent().size(), 1u) << "only the first card claims";
}

// Four pictures collected and another card's photo this game: this photo is entry 5 of the order.
TEST_F(SplRoom20CardViewTest, ThePictureFollowsTheCollectedAndTheTakenOnes) {
    collection = photoCollection(4, reversedOrder());
    player->setTempBingoCount(1);
    auto card = joinCard(photoRecord(1));
    shootLive(card, {0});
    ASSERT_TRUE(card->photoTaken());
    EXPECT_EQ(std::dynamic_pointer_cast<SplRoom20CardModel>(room->cards()[0])->cardItemId(), 30 - 5);
    collection = photoCollection(29, reversedOrder());
    auto last = joinCard(photoRecord(1), 1);
    shootLive(last, {0});
    EXPECT_EQ(std::dynamic_pointer_cast<SplRoom20CardModel>(room->cards()[1])->cardItemId(), 1)
        << "never past the last entry";
}

// A free cell is in the daub order only after its mark: its shot, when it starts at once, comes
// out blurred; queued behind another it counts by its place.
TEST_F(SplRoom20CardViewTest, AFreeCellsPlaceInTheDaubOrder) {
    const auto key = ModelKeys::model();
    auto alone = joinCard(photoRecord(1), 0);
    room->cards()[0]->pushBooster(key, 6, PowerupTypes::BSTR_FCLL1);
    alone->getCellByPos(6)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    EXPECT_EQ(alone->value(), 0) << "place 0: blurred";
    EXPECT_EQ(sent(core::SFSProConstants::AEVT_DAUB_FCELL).size(), 1u);
    auto queued = joinCard(photoRecord(2), 1);
    callAndTap(queued, 0);
    room->cards()[1]->pushBooster(key, 6, PowerupTypes::BSTR_FCLL1);
    queued->getCellByPos(6)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    EXPECT_EQ(queued->shotsWaiting(), 1u);
    ASSERT_TRUE(until([&] { return queued->photoTaken(); })) << "second in the daub order: the photo";
}

// Marks that come while the photo's shutter runs wait, and never get a shot once it has claimed.
TEST_F(SplRoom20CardViewTest, MarksQueuedBehindThePhotoAreNeverShot) {
    auto card = joinCard(photoRecord(1));
    callAndTap(card, 0);
    card->getCellByPos(7)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    EXPECT_EQ(card->shotsWaiting(), 1u);
    ASSERT_TRUE(until([&] { return card->photoTaken(); }));
    host.advance(3000);
    EXPECT_EQ(card->shotsFired(), 1);
    EXPECT_EQ(card->getCellByPos(7)->daubState(), CellView::DAUB_TYPE_CALLED) << "it is still daubed";
}

// Only the first card built without a saved order draws one and saves it.
TEST_F(SplRoom20CardViewTest, TheFirstCardWithoutAnOrderSavesOne) {
    collection = photoCollection(0);
    joinCard(photoRecord(5), 0);
    joinCard(photoRecord(5), 1);
    ASSERT_EQ(saves(), 1u);
    const auto& [api, params] = calls.back();
    EXPECT_EQ(params.get("room_id").toString(), "9") << "the settings room id";
    EXPECT_TRUE(R::validOrder(params.get("extra_data")));
    EXPECT_TRUE(R::validOrder(collection->extraUserDataAsArray()));
    collection = photoCollection(0, {1, 2, 3});
    joinCard(photoRecord(5), 2);
    EXPECT_EQ(saves(), 2u) << "a saved list that is no order is replaced";
}

// A card joined again equals live play: marks below the threshold take no photo, the next daub
// takes it at the same place; one joined past its threshold without its claim takes the photo at
// once and claims once its mediator listens; a won card shows its stored photo without a sound.
TEST_F(SplRoom20CardViewTest, ARejoinedCardEqualsLivePlay) {
    struct Case {
        const char* what;
        int threshold;
        std::vector<int> joinedWith;
        std::vector<int> then;
        bool photo;
    };
    const std::vector<Case> cases = {
        {"below the threshold", 4, {0, 1}, {2, 3}, true},
        {"just below", 3, {0, 1}, {2}, true},
        {"far below", 6, {0}, {1, 2}, false},
        {"at the threshold unclaimed", 2, {0, 1}, {}, true},
    };
    unsigned next = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> all = c.joinedWith;
        all.insert(all.end(), c.then.begin(), c.then.end());
        player->resetTempCount();
        auto live = joinCard(photoRecord(c.threshold), next++);
        shootLive(live, all);
        const int livePicture = std::dynamic_pointer_cast<SplRoom20CardModel>(room->cards().back())->cardItemId();
        player->resetTempCount();
        const auto claimsBefore = claimsSent().size();
        sounds.clear();
        auto again = joinCard(photoRecord(c.threshold, c.joinedWith), next++);
        EXPECT_TRUE(sounds.empty()) << "the joined marks fire no shot";
        shootLive(again, c.then);
        EXPECT_EQ(again->photoTaken(), live->photoTaken());
        EXPECT_EQ(again->photoTaken(), c.photo);
        EXPECT_EQ(std::dynamic_pointer_cast<SplRoom20CardModel>(room->cards().back())->cardItemId(), livePicture);
        ASSERT_TRUE(until([&] { return claimsSent().size() == claimsBefore + (c.photo ? 1u : 0u); }));
    }
    sounds.clear();
    auto won = joinCard(photoRecord(2, {0, 1}, false, 17), next++);
    ASSERT_TRUE(won->shutter());
    EXPECT_EQ(part(won->shutter(), "bg")->currentFrame(), 3);
    EXPECT_EQ(part(won->shutter(), "girl")->currentFrame(), 17);
    EXPECT_EQ(won->shutter()->currentFrame(), won->shutter()->totalFrames());
    EXPECT_TRUE(sounds.empty());
}

// The end of the game: a running shutter finishes, nothing follows it, new marks only daub.
TEST_F(SplRoom20CardViewTest, GameOverStopsTheShots) {
    auto card = joinCard(photoRecord(1));
    callAndTap(card, 0);
    room->setUserActiveGameStatus(ModelKeys::model(), false);
    host.advance(3000);
    EXPECT_TRUE(claimsSent().empty());
    card->getCellByPos(5)->playPlaceAnim(PowerupTypes::BSTR_FCLL1, {});
    host.advance(1000);
    EXPECT_EQ(card->shotsFired(), 1);
    EXPECT_EQ(card->getCellByPos(5)->daubState(), CellView::DAUB_TYPE_CALLED) << "a later mark only daubs";
}

}  // namespace
}  // namespace bingo::testing
