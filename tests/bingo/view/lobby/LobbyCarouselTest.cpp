// The lobby's rules: tab order and usability, the start tab, the ring's geometry, the start room,
// turning, locks, room choices (hyperlinks, the update prompt, entry) on a real context.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/BingoConstants.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/LobbyEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/view/lobby/LobbyMediator.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "bingo/view/lobby/LobbyTypeIcon.h"
#include "bingo/view/lobby/LobbyView.h"
#include "bingo/view/lobby/RoomIcon.h"
#include "bingo/view/lobby/RoomIconData.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/mvc/BaseView.h"
#include "core/mvc/ContextFixture.h"
#include "core/view/scrollbar/MouseWheelEvent.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/value/Json.h"
#include "platform/xml/XmlDocument.h"

namespace bingo {
namespace {

using platform::Value;
using Entry = LobbySubMenuGpuView::EntryInfo;

// Checks the lobby's rules at three depths: static functions against tables of values, one room
// carousel driven directly, and a whole lobby view with its mediator. The settings below feed the
// last two, and the player's level decides which of their rooms are open. Turns and drags take
// time, so a test starts one, passes the time with host.advance and only then reads the centre
// slot. AppMemory carries the remembered room and tab from one view to the next; a case that must
// start afresh clears the remembered rooms first.
const char* const kSettings = R"(<settings>
  <rooms>
    <room id="1" name="A" unk_lvl="1" lby_icn_lck_id="l1" lby_icn_unl_id="u1"><sfs_infs><sfs_inf id="1" sfs_id="r1" chips="25"/></sfs_infs></room>
    <room id="2" name="B" unk_lvl="10" lby_icn_lck_id="l2" lby_icn_unl_id="u2"><sfs_infs><sfs_inf id="1" sfs_id="r2"/></sfs_infs></room>
    <room id="3" name="C" unk_lvl="5" lby_icn_lck_id="l3" lby_icn_unl_id="u3"><sfs_infs><sfs_inf id="1" sfs_id="r3"/></sfs_infs></room>
    <room id="4" name="D" unk_lvl="-1" build_version="3"><sfs_infs><sfs_inf id="1" sfs_id="r4"/></sfs_infs></room>
    <room id="5" name="E" unk_lvl="0" build_version="3"><sfs_infs><sfs_inf id="1" sfs_id="r5"/></sfs_infs></room>
    <room id="6" name="F" unk_lvl="0" build_version="2"><sfs_infs><sfs_inf id="1" sfs_id="r6"/></sfs_infs></room>
  </rooms>
  <lobbys>
    <lobby id="9" type="special" disp_order="3" lobby_info='["r5","r6","r1","r2"]' hyperlink='{"r1":"7"}'/>
    <lobby id="7" type="classic" disp_order="1" lobby_info='["r1","r2","r3"]'/>
    <lobby id="8" type="tournament" disp_order="2" lobby_info='["r4","r1"]'/>
  </lobbys>
  <assets>
    <asset id="u1" res_url="rooms/u1.png"/>
    <asset id="l1" res_url="rooms/l1.png"/>
  </assets>
</settings>)";

// Builds carousels without a lobby around them. Settings, locale, player and memory are shared by
// the carousels of a test, so what one remembers is there for the next.
class LobbyCarouselTest : public core::testing::ContextFixture,
                          protected core::nsViewSetter::Open,
                          protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        UILayoutPC::init();  // the 1024 x 768 table: art scale 1
        settings->initialize(*platform::xml::XmlDocument::parse(kSettings), "http://res.local/");
        injector().mapValue(settings);
        injector().mapValue(locale);
        // The class mapping lives just long enough for the injector to build the player. It is
        // then replaced by a value mapping, so that later lookups get this same object, whose
        // level setLevel changes.
        injector().mapClass<BingoPlayer>();
        player = injector().getInstance<BingoPlayer>();
        injector().unmap<BingoPlayer>();
        injector().mapValue<BingoPlayer>(player);
        memory = AppMemory::of(context->injector());
        // Rooms 4 and 5 ask for build 3 and so lie above this limit, while room 6 asks for 2 and
        // just meets it. The value is static and outlives the test, hence the restore in TearDown.
        BingoConstants::BUILD_VERSION_FOR_ROOMS = 2;
    }
    void TearDown() override {
        BingoConstants::BUILD_VERSION_FOR_ROOMS = roomsBuild;
        ContextFixture::TearDown();
    }
    // Takes the level wanted, while the player is handed the difference: going from level 12 to 5
    // passes -7.
    void setLevel(int level) { player->setLevel(nsModelSetterKey(), level - player->level()); }
    // The rooms come as JSON text, as in the settings. The start room is remembered under `id`, so
    // two carousels with the same id influence each other unless currentRoomIndex is cleared
    // between them. No asset pool and no viewport are passed.
    std::shared_ptr<LobbySubMenuGpuView> carousel(const std::string& rooms, const std::string& id = "7") {
        Value record = Value::object();
        record.set("id", id);
        record.set("lobby_info", rooms);
        auto view = std::make_shared<LobbySubMenuGpuView>(record);
        view->init({settings, locale, nullptr, context->eventDispatcher(), player, nullptr, memory});
        return view;
    }
    // Room ids slot by slot from the far left to the far right, with "-" for a slot without a
    // room. The centre is slot 3.
    std::vector<std::string> ring(const LobbySubMenuGpuView& view) {
        std::vector<std::string> ids;
        for (const auto& slot : view.slots())
            ids.push_back(slot->data() ? slot->data()->roomId() : "-");
        return ids;
    }

    std::shared_ptr<BingoSettingsXML> settings = std::make_shared<BingoSettingsXML>();
    std::shared_ptr<core::LocaleXML> locale = std::make_shared<core::LocaleXML>();
    std::shared_ptr<BingoPlayer> player;
    std::shared_ptr<AppMemory> memory;
    // Read when the fixture is constructed, which is before SetUp overwrites the static, so it
    // holds the value to put back.
    const int roomsBuild = BingoConstants::BUILD_VERSION_FOR_ROOMS;
};

TEST(RoomIconPlacement, RingPositionsFollowTheTables) {
    struct Case {
        double p;
        double x, y, scale, alpha;
    };
    // The places lie on an ellipse with radii 500 and 250, and the centre room is at 270 degrees.
    // Place 1 is at 313 degrees: 500 * cos(313) = 341.00. Half way there would be 291.5, yet 291
    // is expected, so the half degree is dropped. Scale and alpha are plain means at that point:
    // (1 + 0.4) / 2 = 0.7 and (1 + 0.9) / 2 = 0.95.
    const Case cases[] = {
        {0, 0, 0, 1, 1},
        {1, 341.00, -67.16, 0.4, 0.9},
        {2, 489.07, -198.02, 0.25, 0.4},
        {3, 499.70, -241.28, 0, 0},
        {-1, -341.00, -67.16, 0.4, 0.9},
        {-2, -489.07, -198.02, 0.25, 0.4},
        {0.5, 500 * std::cos(291 * M_PI / 180), -250 - 250 * std::sin(291 * M_PI / 180), 0.7, 0.95},
        {4.5, 499.70, -241.28, 0, 0},  // clamped to the outer slot
        {0.004, 0, 0, 1, 1},           // rounded to two decimals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const auto at = RoomIcon::place(c.p, 1);
        EXPECT_NEAR(at.x, c.x, 0.01);
        EXPECT_NEAR(at.y, c.y, 0.01);
        EXPECT_NEAR(at.scale, c.scale, 1e-9);
        EXPECT_NEAR(at.alpha, c.alpha, 1e-9);
    }
    // The second argument is the art scale and multiplies the offset: 341 becomes 682.
    EXPECT_NEAR(RoomIcon::place(1, 2).x, 682.00, 0.01);
}

TEST(CarouselIndex, WrapIsATrueModulo) {
    struct Case {
        int index, n, expected;
    };
    // The % operator of C++ keeps the sign of the left side: -1 % 6 is -1, where the ring needs 5,
    // and -7 % 2 is -1, where it needs 1. A ring of no entries must give 0 rather than divide by
    // zero.
    for (const Case& c :
         {Case{0, 6, 0}, Case{-1, 6, 5}, Case{6, 6, 0}, Case{-7, 2, 1}, Case{-3, 2, 1}, Case{5, 2, 1}, Case{3, 0, 0}}) {
        EXPECT_EQ(LobbySubMenuGpuView::wrap(c.index, c.n), c.expected) << c.index << " of " << c.n;
    }
}

TEST(CarouselStart, RememberedHighestUnlockedAndNewlyUnlocked) {
    // Each entry holds the room id, the room's number as text, whether it is open, and its unlock
    // level. The three rooms stand here twice, as in a carousel that repeats a short list, so
    // first and last copy can be told apart.
    const std::vector<Entry> levels{{"r1", "1", true, 1}, {"r2", "2", true, 10}, {"r3", "3", true, 5},
                                    {"r1", "1", true, 1}, {"r2", "2", true, 10}, {"r3", "3", true, 5}};
    const std::vector<Entry> lockedTop{{"r1", "1", true, 1}, {"r2", "2", false, 10}, {"r3", "3", true, 5}};
    const std::vector<Entry> noneAbove0{{"r1", "1", true, 0}, {"r2", "2", false, 3}};
    struct Case {
        const char* name;
        const std::vector<Entry>* entries;
        std::optional<std::string> remembered, unlocked;
        std::size_t expected;
    };
    // A remembered room is matched by room id, a newly unlocked one by number. The two fail
    // differently: an unknown remembered room "r9" gives entry 0, while an unknown unlocked number
    // "9" falls through to the highest open room, entry 1.
    const Case cases[] = {
        {"highest unlock level, first on a tie", &levels, std::nullopt, std::nullopt, 1},
        {"locked rooms do not count", &lockedTop, std::nullopt, std::nullopt, 2},
        {"nothing above level 0", &noneAbove0, std::nullopt, std::nullopt, 0},
        {"remembered room, last copy", &levels, "r3", std::nullopt, 5},
        {"remembered room not in the tab", &levels, "r9", std::nullopt, 0},
        {"newly unlocked room wins, first copy", &levels, "r3", "1", 0},
        {"newly unlocked room even when locked", &lockedTop, std::nullopt, "2", 1},
        {"newly unlocked room of another tab", &levels, std::nullopt, "9", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LobbySubMenuGpuView::startEntry(*c.entries, c.remembered, c.unlocked), c.expected) << c.name;
    }
}

TEST(LobbyTabs, UsableTabsOrderAndStartTab) {
    struct Usable {
        const char* rooms;
        bool usable;
    };
    // Two rooms are too few for a tab and three are enough. Text that does not parse counts as no
    // rooms instead of raising an error.
    for (const Usable& c : {Usable{R"(["a","b"])", false}, Usable{R"(["a","b","c"])", true}, Usable{"[]", false},
                            Usable{"not json", false}}) {
        Value record = Value::object();
        record.set("lobby_info", c.rooms);
        EXPECT_EQ(LobbyTypeIcon::isUsable(record), c.usable) << c.rooms;
        // The same record must be judged alike when the list is already decoded. "not json" has no
        // decoded form, so null takes its place.
        record.set("lobby_info", *platform::Json::parse(std::string(c.rooms) == "not json" ? "null" : c.rooms));
        EXPECT_EQ(LobbyTypeIcon::isUsable(record), c.usable) << "decoded " << c.rooms;
    }
    // The orders are text in the record. Compared as text, "10" would come before "2" and b would
    // lead; compared as numbers the result is 2, 3, 10.
    Value lobbies = *platform::Json::parse(R"({"a":{"id":"a","disp_order":"3"},"b":{"id":"b","disp_order":"10"},
                                             "c":{"id":"c","disp_order":"2"}})");
    std::vector<std::string> order;
    for (const auto& r : LobbyView::sortedLobbies(lobbies))
        order.push_back(r.get("id").toString());
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));  // numbers, not text

    struct Start {
        int level;
        bool special;
        int tab;
    };
    // Only a level 1 player outside the special room tutorial starts on the first tab; the other
    // cases start on the second.
    for (const Start& c : {Start{1, false, 0}, Start{1, true, 1}, Start{2, false, 1}, Start{12, true, 1}}) {
        EXPECT_EQ(LobbyView::firstTab(c.level, c.special), c.tab) << c.level << " " << c.special;
    }
}

TEST_F(LobbyCarouselTest, EntriesLocksAndStartRoom) {
    setLevel(12);
    struct Case {
        const char* rooms;
        std::size_t entries;
    };
    // A short list is repeated so that the ring has enough entries: one room makes 2 and three
    // make 6. Seven stay seven, even with r1 listed twice. The unknown "zz" is dropped before the
    // repeat, so three known rooms still make 6, and a list of nothing but "zz" leaves 0.
    for (const Case& c : {Case{R"(["r1"])", 2}, Case{R"(["r1","r2","r3"])", 6}, Case{R"(["r1","zz","r2","r3"])", 6},
                          Case{R"(["r1","r2","r3","r4","r5","r6","r1"])", 7}, Case{R"(["zz"])", 0}}) {
        // Building a carousel already stores its start room, so without this the next case would
        // start from the last one's room.
        memory->lobby.currentRoomIndex.clear();
        auto view = carousel(c.rooms);
        EXPECT_EQ(view->entries().size(), c.entries) << c.rooms;
        view->cleanUp();
    }
    memory->lobby.currentRoomIndex.clear();
    auto view = carousel(R"(["r1","r2","r3","r4"])");
    // Levels 1, 10, 5 and a never-open room at level 12: the level-10 room comes first.
    EXPECT_EQ(view->entries().front()->roomId(), "r2");
    // Nothing has been tapped yet: the start room is stored while the carousel is being built.
    EXPECT_EQ(memory->lobby.currentRoomIndex["7"], "r2");
    for (const auto& e : view->entries())
        EXPECT_EQ(e->unlocked(), e->roomId() != "r4") << e->roomId();
    // The list is rotated to begin at the start room, giving r2 r3 r4 r1, so entry 3 is r1. Its
    // open picture "u1" is looked up among the assets and put behind the base address given to the
    // settings.
    EXPECT_EQ(view->entries()[3]->iconPath(), "http://res.local/rooms/u1.png");
    // The tile shows what a card costs, where the settings say it.
    for (const auto& e : view->entries()) {
        // Only r1 has chips in the settings. A room without them reads as price 0 and must show no
        // price tag at all, not a tag with a zero.
        const int price = e->roomId() == "r1" ? 25 : 0;
        EXPECT_EQ(e->entryPrice(), price) << e->roomId();
        e->display();
        EXPECT_EQ(e->priceTag() != nullptr, price > 0) << e->roomId();
    }
    view->cleanUp();

    setLevel(5);
    memory->lobby.currentRoomIndex.clear();
    // At level 5 the highest open room is r3, so the entries run r3 r1 r2: r1 is entry 1 and the
    // locked r2 is entry 2.
    view = carousel(R"(["r1","r2","r3"])");
    EXPECT_TRUE(view->entries()[0]->unlocked());  // r3 opens exactly at level 5
    EXPECT_EQ(view->entries()[0]->roomId(), "r3");
    EXPECT_EQ(view->entries()[1]->iconPath(), "http://res.local/rooms/u1.png");
    EXPECT_FALSE(view->entries()[2]->unlocked());  // r2 needs level 10
    view->cleanUp();
    // Below level 1 not even r1 is open. With no open room to prefer, the list keeps its own
    // order, and r1 comes first with its locked picture "l1".
    setLevel(0);
    memory->lobby.currentRoomIndex.clear();
    view = carousel(R"(["r1","r2","r3"])");
    EXPECT_EQ(view->entries()[0]->iconPath(), "http://res.local/rooms/l1.png");
    view->cleanUp();
}

TEST_F(LobbyCarouselTest, TurnsWrapAndEndAtTheNewRoom) {
    setLevel(12);
    auto view = carousel(R"(["r1","r2","r3"])");  // starts on r2: r2 r3 r1 r2 r3 r1
    root->addChild(view);
    // The slots get their rooms in show(), not in init(), so the ring can be read only after it.
    EXPECT_FALSE(view->laidOut());
    view->show();
    // Slot i shows entry wrap(current + i - 3, 6). With current 0, slot 0 takes entry 3 (r2), slot
    // 2 entry 5 (r1) and slot 3 entry 0 (r2). The seventh slot repeats the first because there are
    // only six entries.
    EXPECT_EQ(ring(*view), (std::vector<std::string>{"r2", "r3", "r1", "r2", "r3", "r1", "r2"}));
    for (const auto& slot : view->slots())
        EXPECT_TRUE(slot->data()->hasDisplay());

    auto* stage = view->stage();
    ASSERT_TRUE(stage);
    // Start from the idle rate, so that the 50 seen during the turn can only come from the turn
    // itself.
    stage->setFrameRate(LobbySubMenuGpuView::IDLE_FPS);
    view->moveRoom(true);  // from 0 the left arrow goes to the last entry
    EXPECT_EQ(view->currentIndex(), 5);
    // Part of the way through the turn. The old centre room slides to the right, so its place lies
    // between 0 and 1 while the index already names the new room.
    host.advance(150);
    EXPECT_GT(view->slots()[3]->menuPosition(), 0);
    EXPECT_LT(view->slots()[3]->menuPosition(), 1);
    EXPECT_EQ(stage->frameRate(), 50) << "a turn draws at 50 frames a second";
    host.advance(200);
    // Slots do not change places for good: when the turn ends, slot 3 stands at 0 again and has
    // been given the new room instead.
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r1");
    EXPECT_DOUBLE_EQ(view->slots()[3]->menuPosition(), 0);
    EXPECT_EQ(stage->frameRate(), 24) << "and the stage idles at 24 again after it";

    view->moveRoom(false);
    host.advance(100);
    // A second turn must first finish the one under way, or a step would be lost. From 5 the first
    // goes to 0 and the second to 1, and the slots are filled for entry 0 (r2) before the second
    // begins to move.
    view->moveRoom(false);  // cut the first turn short
    EXPECT_EQ(view->currentIndex(), 1);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r2");  // laid out at the first turn's end
    host.advance(400);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r3");
    // Six full turns over six entries lead back to index 1, past the wrap from 5 to 0. Each one
    // gets its 400 ms to finish.
    for (int i = 0; i < 6; ++i)
        view->moveRoom(false), host.advance(400);
    EXPECT_EQ(view->currentIndex(), 1);
    EXPECT_EQ(stage->frameRate(), 24);
    view->cleanUp();
}

// The ring's far places lie under the HUD in every window (LobbyUnderHudTest): rooms fade out on
// their way there from the first place beside the centre instead of peeking out from under it.
TEST_F(LobbyCarouselTest, FarRoomsFadeOutOnTheirWayToTheFarPlaces) {
    setLevel(12);
    auto view = carousel(R"(["r1","r2","r3"])");
    view->show();
    const auto& slots = view->slots();
    // RoomIcon::place gives alpha 0.4 at these places, but the slot itself overrides it with 0.
    EXPECT_NEAR(slots[LobbySubMenuGpuView::CENTRE - 2]->alpha(), 0, 1e-9);
    EXPECT_NEAR(slots[LobbySubMenuGpuView::CENTRE + 2]->alpha(), 0, 1e-9);
    EXPECT_NEAR(slots[LobbySubMenuGpuView::CENTRE + 1]->alpha(), 0.9, 1e-9) << "the near rooms keep theirs";
    // Between places 1 and 2 the alpha falls in a straight line from 0.9 to 0, so half way it is
    // 0.45.
    slots[LobbySubMenuGpuView::CENTRE + 1]->setMenuPosition(1.5);
    EXPECT_NEAR(slots[LobbySubMenuGpuView::CENTRE + 1]->alpha(), 0.45, 1e-9);
    // Inside the first place the plain table holds on both sides of the centre: half way between 1
    // and 0.9 is 0.95.
    slots[LobbySubMenuGpuView::CENTRE + 1]->setMenuPosition(-0.5);
    EXPECT_NEAR(slots[LobbySubMenuGpuView::CENTRE + 1]->alpha(), 0.95, 1e-9)
        << "the ring's table up to the first place";
    view->cleanUp();
}

// The special tab lists a classic room as a link to the classic tab: choosing it switches tabs,
// and the special tab still opens on its own rooms afterwards, not on the link.
TEST_F(LobbyCarouselTest, ALinkToAnotherTabIsNotRememberedAsTheTabsRoom) {
    setLevel(12);
    // Each call stands for opening the special tab once more: a new carousel with the same id and
    // the same memory, which is deliberately not cleared in between.
    auto linked = [this] {
        Value record = Value::object();
        record.set("id", "9");
        record.set("lobby_info", R"(["r3","r2","r1"])");
        record.set("hyperlink", R"({"r1":"7"})");
        auto view = std::make_shared<LobbySubMenuGpuView>(record);
        view->init({settings, locale, nullptr, context->eventDispatcher(), player, nullptr, memory});
        view->show();
        return view;
    };
    auto view = linked();
    EXPECT_EQ(view->slots()[LobbySubMenuGpuView::CENTRE]->data()->roomId(), "r2") << "the highest open room";
    std::vector<std::string> chosen;
    view->addEventListener(LobbySubMenuView::ROOM_SELECT, [&](platform::events::Event& e) {
        chosen.push_back(static_cast<core::GameEvent&>(e).eventData()->data().toString());
    });
    // The entries start at r2 and run r2 r1 r3, so one step to the right brings the linked r1 to
    // the centre.
    view->moveRoom(false);
    host.advance(400);
    ASSERT_EQ(view->slots()[LobbySubMenuGpuView::CENTRE]->data()->roomId(), "r1");
    view->slotTapped(view->slots()[LobbySubMenuGpuView::CENTRE].get());
    EXPECT_EQ(chosen, std::vector<std::string>{"r1"}) << "the lobby follows the link";
    // The tap was reported, but the stored room is still the r2 written when the carousel was
    // built.
    EXPECT_EQ(memory->lobby.currentRoomIndex["9"], "r2");
    view->cleanUp();

    view = linked();
    EXPECT_EQ(view->slots()[LobbySubMenuGpuView::CENTRE]->data()->roomId(), "r2");
    // One step to the left of r2 wraps round to r3, which has no link, so tapping it does replace
    // the stored room.
    view->moveRoom(true);
    host.advance(400);
    view->slotTapped(view->slots()[LobbySubMenuGpuView::CENTRE].get());
    EXPECT_EQ(memory->lobby.currentRoomIndex["9"], "r3") << "a room of the tab is remembered";
    view->cleanUp();
}

TEST_F(LobbyCarouselTest, OnlyTheUnlockedCentreRoomIsChosen) {
    setLevel(3);
    auto view = carousel(R"(["r1","r2","r3"])");  // only r1 is open at level 3
    view->show();
    std::vector<std::string> chosen;
    view->addEventListener(LobbySubMenuView::ROOM_SELECT, [&](platform::events::Event& e) {
        chosen.push_back(static_cast<core::GameEvent&>(e).eventData()->data().toString());
    });
    ASSERT_EQ(view->slots()[3]->data()->roomId(), "r1");
    // A tap beside the centre selects nothing: `chosen` ends up with a single r1, from the tap on
    // slot 3 that follows.
    view->slotTapped(view->slots()[2].get());
    view->slotTapped(view->slots()[3].get());
    view->moveRoom(false);
    host.advance(400);
    // Listening begins after the first taps, so the notice recorded can only come from the locked
    // room.
    std::vector<std::string> notices;
    view->addEventListener(core::BaseView::DISPATCH_CONTEXT_EVENT, [&](platform::events::Event& e) {
        // The popup request travels inside the event's value. Anything that is not a generic popup
        // with a body is recorded as "?", so a wrong kind of popup fails the comparison below
        // instead of being passed over.
        auto request = static_cast<core::GameEvent&>(e).eventData()->data().native<core::PopupCreateEvent>();
        auto vo = request ? std::dynamic_pointer_cast<PopupVOGeneric>(request->vo()->vo) : nullptr;
        notices.push_back(vo && vo->body ? *vo->body : "?");
    });
    view->slotTapped(view->slots()[3].get());  // r2, locked
    EXPECT_EQ(chosen, std::vector<std::string>{"r1"});
    EXPECT_EQ(notices, std::vector<std::string>{"Reach level 10 to play in this room."}) << "a locked room says so";
    // The tap on the locked r2 must not overwrite the room remembered from the open one.
    EXPECT_EQ(memory->lobby.currentRoomIndex["7"], "r1");
    view->cleanUp();
}

// Drags in ring-local units (341 a room at art scale 1), then the release speed (units per ms).
TEST_F(LobbyCarouselTest, DragsPullTheRingAndSettleOnTheNearestRoom) {
    setLevel(12);
    struct Case {
        std::vector<double> drags;
        double speed;
        int index;
        const char* centre;
    };
    // Entries from r2: r2 r3 r1 r2 r3 r1.
    const Case cases[] = {
        {{60, 40}, 0, 0, "r2"},      // under half a room: back where it was
        {{100, 100}, 0, 5, "r1"},    // past half: the room on the left, as the left arrow
        {{-100, -100}, 0, 1, "r3"},  // and the one on the right
        {{50}, 1.0, 5, "r1"},        // a swipe carries it a room
        {{-50}, -1.0, 1, "r3"},
        {{-100}, 1.0, 5, "r1"},    // a swipe against the pull goes the swipe's way
        {{200, 200}, 0, 5, "r1"},  // a whole room handed over, the rest too little
        {{300, 300}, 0, 4, "r3"},  // a room and more than a half
        {{-400, -400, -400}, 0, 4, "r3"},
    };
    // At 341 units a room, {100, 100} pulls 200 / 341 = 0.59 rooms and goes on to the next, while
    // {60, 40} pulls 0.29 and falls back. {300, 300} makes 1.76, which settles two rooms to the
    // left: index 0 becomes 4. Three times -400 makes -3.52, so three rooms are handed over, the
    // rest is past half, and the index ends at 4 as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.drags) + " at " + std::to_string(c.speed));
        // Every case must start on r2, or the expected indices would not hold.
        memory->lobby.currentRoomIndex.clear();
        auto view = carousel(R"(["r1","r2","r3"])");
        view->show();
        // The pull is counted in rooms: roomSpacing() turns units into rooms, so it multiplies
        // here.
        double pulled = 0;
        for (double d : c.drags)
            view->dragBy(d), pulled += d * view->roomSpacing();
        EXPECT_TRUE(view->dragging());
        // Whole rooms are handed over during the drag, and only the rest stays as the offset.
        // trunc cuts towards zero, so a pull to the left keeps its sign: -3.52 leaves -0.52.
        pulled -= std::trunc(pulled);
        EXPECT_NEAR(view->dragOffset(), pulled, 1e-9);
        // The slot's place is rounded to two decimals, while dragOffset() keeps the full value.
        EXPECT_NEAR(view->slots()[3]->menuPosition(), std::round(pulled * 100) / 100, 1e-9);
        view->dragEnd(c.speed);
        EXPECT_FALSE(view->dragging());
        host.advance(400);
        EXPECT_EQ(view->currentIndex(), c.index);
        EXPECT_EQ(view->slots()[3]->data()->roomId(), c.centre);
        EXPECT_DOUBLE_EQ(view->slots()[3]->menuPosition(), 0);
        view->cleanUp();
    }
}

// The pointer as the window hands it on: touches on the GPU stage, the wheel on the display list.
TEST_F(LobbyCarouselTest, PointerDragsSwipesAndWheelTurnsInTheWindow) {
    setLevel(12);
    auto view = carousel(R"(["r1","r2","r3"])");
    root->addChild(view);
    view->show();
    // Two stages are in play: the carousel sits on the display list through `root`, and its ring
    // is hung into this GPU stage so that touches can find it.
    platform::gpu::Stage gpuStage(1024, 768);
    auto gpuHolder = view->ringContainer()->parent()->shared_from_this();
    gpuStage.addChild(gpuHolder);
    std::vector<std::string> chosen;
    view->addEventListener(LobbySubMenuView::ROOM_SELECT, [&](platform::events::Event& e) {
        chosen.push_back(static_cast<core::GameEvent&>(e).eventData()->data().toString());
    });
    using platform::gpu::TouchPhase;
    // The touches carry their own time stamps. This clock has to move together with host.advance,
    // since the release speed depends on both distance and time.
    double t = 0;
    // From the centre room (the ring stands at 512, 365), sideways in steps of `dx` each 10 ms.
    auto drag = [&](std::vector<double> steps, bool pause) {
        double x = 512;
        gpuStage.processTouch(0, TouchPhase::Began, x, 330, t);
        for (double dx : steps) {
            host.advance(10);
            t += 10;
            x += dx;
            gpuStage.processTouch(0, TouchPhase::Moved, x, 330, t);
        }
        // Holding still before the release takes the speed away, so only the distance counts. The
        // flick of 60 units is just 0.18 rooms: it turns the ring when let go at once and settles
        // back when held.
        if (pause) host.advance(300), t += 300;
        gpuStage.processTouch(0, TouchPhase::Ended, x, 330, t);
        host.advance(400);
        t += 400;
    };

    drag({20, 20, 20, 20, 20, 20, 20, 20, 20, 20}, true);  // 200 units, held still: past half a room
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r1");
    drag({-20, -20, -20}, false);  // a short quick flick to the left
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r2");
    drag({-20, -20, -20}, true);  // the same, held before the release: it settles back
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r2");
    EXPECT_TRUE(chosen.empty());  // none of the drags was a tap
    // A finger rarely stays quite still: 2 units sideways and 1 down within 80 ms must still count
    // as a tap.
    gpuStage.processTouch(0, TouchPhase::Began, 512, 330, t);
    gpuStage.processTouch(0, TouchPhase::Ended, 514, 331, t + 80);
    EXPECT_EQ(chosen, std::vector<std::string>{"r2"});

    // The wheel over the ring (nothing of the display list under the pointer) turns it; over
    // something else on the display list it does not.
    stage->dispatchEvent(std::make_shared<core::MouseWheelEvent>(-1));
    host.advance(400);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r3");
    // The second notch arrives while the first turn is still running, and both must count: from
    // index 1 to 0 and on to 5, which is r1.
    stage->dispatchEvent(std::make_shared<core::MouseWheelEvent>(1));
    stage->dispatchEvent(std::make_shared<core::MouseWheelEvent>(1));
    host.advance(400);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r1");
    auto popup = std::make_shared<platform::display::Sprite>();
    root->addChild(popup);
    popup->dispatchEvent(std::make_shared<core::MouseWheelEvent>(1));
    // The carousel's own arrow counts as part of the ring, the popup does not. From r1 at index 5
    // this one step leads to r2; had the popup's notch counted too, the two would cancel out and
    // r1 would remain.
    view->leftArrow()->dispatchEvent(std::make_shared<core::MouseWheelEvent>(-1));
    host.advance(400);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r2");
    // Once hidden, the carousel must leave the wheel alone, or it would turn unseen behind another
    // tab.
    view->hide();
    stage->dispatchEvent(std::make_shared<core::MouseWheelEvent>(1));
    host.advance(400);
    EXPECT_EQ(view->slots()[3]->data()->roomId(), "r2");
    view->cleanUp();
}

// Puts a whole lobby on the stage with its mediator and records what it sends to the context, on
// top of the settings, player and memory of the carousel tests.
class LobbyScreenTest : public LobbyCarouselTest {
protected:
    void SetUp() override {
        LobbyCarouselTest::SetUp();
        // Must be mapped before show() adds the view, since the mediator is created when a mapped
        // view reaches the stage.
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<LobbyView>(),
                                        platform::mvc::ClassRef::of<LobbyMediator>());
        for (const char* type : {BingoUIEvent::ENTER_ROOM, LobbyEvent::LOAD_COMPLETE, core::PopupCreateEvent::CREATE}) {
            context->eventDispatcher()->addEventListener(type, [this](platform::events::Event& e) {
                std::string line = e.type();
                if (auto* g = dynamic_cast<core::GameEvent*>(&e)) {
                    // The room is added to the line, as in the event type followed by ":r6", so
                    // one comparison checks the order of events and the room entered.
                    if (auto vo = g->eventDataAs<EnterRoomEventVO>()) line += ":" + vo->roomType();
                    if (auto popup = g->eventDataAs<core::PopupCreateEventVO>()) popups.push_back(popup);
                }
                seen.push_back(line);
            });
        }
    }
    std::shared_ptr<LobbyView> show() {
        auto lobby = std::make_shared<LobbyView>();
        root->addChild(lobby);
        return lobby;
    }
    // Reports a choice as the carousel would, but without its tap, centre and lock checks. The tab
    // must have a carousel: tab 1 has none here, and its pointer would be null.
    void choose(LobbyView& lobby, int tab, const std::string& room) {
        auto carousel = lobby.subTypes()[tab];
        carousel->dispatchEvent(std::make_shared<core::GameEvent>(LobbySubMenuView::ROOM_SELECT, Value(room)));
    }
    std::vector<std::string> seen;
    std::vector<std::shared_ptr<core::PopupCreateEventVO>> popups;
};

TEST_F(LobbyScreenTest, TabsAreSortedShiftedAndRemembered) {
    setLevel(1);
    auto lobby = show();
    ASSERT_EQ(lobby->tabs().size(), 3u);
    std::vector<std::string> ids;
    for (const auto& t : lobby->tabs())
        ids.push_back(t->id());
    // The settings list lobby 9 first; the order here comes from disp_order.
    EXPECT_EQ(ids, (std::vector<std::string>{"7", "8", "9"}));
    // Tabs stand 179 apart, with the first centred at 171 + 89 = 260 and the third at 618.
    EXPECT_DOUBLE_EQ(lobby->tabs()[0]->x(), 171 + 89);
    EXPECT_DOUBLE_EQ(lobby->tabs()[2]->x(), 171 + 2 * 179 + 89);
    EXPECT_TRUE(lobby->subTypes()[0]);
    EXPECT_FALSE(lobby->subTypes()[1]);  // two rooms: coming soon, no carousel
    EXPECT_EQ(memory->lobby.selectedIndex, 0);
    EXPECT_TRUE(lobby->subTypes()[0]->visible());
    EXPECT_FALSE(lobby->subTypes()[2]->visible());
    EXPECT_DOUBLE_EQ(lobby->highlight()->x(), lobby->tabs()[0]->x());
    EXPECT_EQ(seen, std::vector<std::string>{LobbyEvent::LOAD_COMPLETE});

    lobby->setLobby(nsViewSetterKey(), 1);  // no carousel: ignored
    EXPECT_EQ(memory->lobby.selectedIndex, 0);
    seen.clear();
    lobby->tabs()[1]->dispatchEvent(
        std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    EXPECT_EQ(seen, std::vector<std::string>{core::PopupCreateEvent::CREATE}) << "a coming-soon tab says so";
    EXPECT_EQ(memory->lobby.selectedIndex, 0);
    lobby->setLobby(nsViewSetterKey(), 2);
    EXPECT_EQ(memory->lobby.selectedIndex, 2);
    EXPECT_FALSE(lobby->subTypes()[0]->visible());
    lobby->cleanUp();
    root->removeChild(lobby);

    // At level 1 a fresh start would pick tab 0, so tab 2 can only come from memory.
    auto again = show();  // the next lobby opens on the last tab
    EXPECT_EQ(memory->lobby.selectedIndex, 2);
    EXPECT_TRUE(again->subTypes()[2]->visible());
    // The event names the lobby by its id, not its position: "7" is found at index 0.
    dispatch(std::make_shared<LobbyEvent>(LobbyEvent::NAVIGATE_TO_LOBBY_TYPE, Value("7")));
    EXPECT_EQ(memory->lobby.selectedIndex, 0);
    again->cleanUp();
}

// A pressed tab shows 2 px lower: a tap close to an edge of its picture's parts is pressed on one
// part and let go on another, and must switch tabs all the same.
TEST_F(LobbyScreenTest, ATapSwitchesTabsWhereverItLandsOnTheTabsPicture) {
    setLevel(12);
    auto lobby = show();
    lobby->setLobby(nsViewSetterKey(), 0);
    auto tab = lobby->tabs()[2];
    // The picture as the art builds it: each part a sprite of its own, a cup's stem over the plate.
    auto picture = std::make_shared<platform::display::Sprite>();
    auto part = [&](double x, double y, double w, double h) {
        auto sprite = std::make_shared<platform::display::Sprite>();
        sprite->graphics().beginFill(0x46C04A);
        sprite->graphics().drawRect(x, y, w, h);
        sprite->graphics().endFill();
        picture->addChild(sprite);
    };
    part(0, 0, 131, 131);
    part(48, 55, 35, 15);
    // Hands the picture over directly, so the test does not depend on loading any art.
    tab->pictureArrived(platform::art::DisplayHandle::wrap(picture));
    struct Case {
        double y;  // in the picture, at its middle column
        const char* what;
    };
    // The stem covers y 55 to 70 of the picture. Pressing moves the picture down 2 px, so a
    // pointer at 70.5 is then at 68.5, on the stem, and one at 55.5 is then at 53.5, on the plate.
    // At 40 it stays on the plate both times, as the plain case.
    for (const Case c : {Case{40, "on the plate, far from the stem"}, Case{70.5, "just under the stem"},
                         Case{55.5, "just inside the stem's top edge"}}) {
        // Go back to tab 0 each time, otherwise the second and third taps would find tab 2 already
        // selected and prove nothing.
        lobby->setLobby(nsViewSetterKey(), 0);
        const auto at = picture->localToGlobal({65, c.y});
        stage->handleMouseDown(at.x, at.y);
        stage->handleMouseUp(at.x, at.y);
        EXPECT_EQ(memory->lobby.selectedIndex, 2) << c.what;
    }
    lobby->cleanUp();
}

TEST_F(LobbyScreenTest, TheSpecialRoomTutorialOpensTheFirstLobbyOnTheSecondTab) {
    setLevel(1);
    // At level 1 the lobby would open on tab 0; this flag alone moves it to tab 1.
    memory->tutorial.splRoomMode = true;
    auto lobby = show();
    EXPECT_EQ(memory->lobby.selectedIndex, 1);
    lobby->cleanUp();
}

TEST_F(LobbyScreenTest, RoomChoicesLinkPromptOrEnterOnce) {
    setLevel(12);
    auto lobby = show();
    EXPECT_EQ(memory->lobby.selectedIndex, 1);  // above level 1: second tab, which has no carousel
    lobby->setLobby(nsViewSetterKey(), 2);
    seen.clear();
    // Lobby 9 links r1 to lobby "7", which is tab 0. The link adds nothing to `seen`, as the check
    // after the next choice shows.
    choose(*lobby, 2, "r1");  // a hyperlink: switch tabs, never enter
    EXPECT_EQ(memory->lobby.selectedIndex, 0);
    choose(*lobby, 2, "r5");  // build 3: the room's how-to-play at once, no entry
    EXPECT_EQ(seen, std::vector<std::string>{core::PopupCreateEvent::CREATE});
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->showImmediate);
    ASSERT_TRUE(popups[0]->vo);
    EXPECT_EQ(popups[0]->vo->data().toString(), "r5");
    // The first popup is the how-to-play one and carries the room id; the generic update prompt
    // may come only after it.
    EXPECT_FALSE(std::dynamic_pointer_cast<PopupVOGeneric>(popups[0]->vo));
    ASSERT_TRUE(popups[0]->vo->closeCallback());
    // Nothing closes popups in this test, so the callback is run by hand.
    popups[0]->vo->closeCallback()();  // its close opens the update prompt, at once
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_TRUE(popups[1]->showImmediate);
    auto prompt = std::dynamic_pointer_cast<PopupVOGeneric>(popups[1]->vo);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->title, locale->msg("232"));
    seen.clear();
    // Build 2 equals the limit set in SetUp, and the room is refused only above it. Entering is
    // reported once: the second choice leaves no further line, so a double tap cannot enter twice.
    choose(*lobby, 2, "r6");  // build 2 is fine
    choose(*lobby, 2, "r6");  // the carousel no longer reports
    EXPECT_EQ(seen, std::vector<std::string>{std::string(BingoUIEvent::ENTER_ROOM) + ":r6"});
    lobby->cleanUp();
}

}  // namespace
}  // namespace bingo
