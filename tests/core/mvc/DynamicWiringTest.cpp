/*
 * Changes command, injector and mediator bindings while the context is running, by dispatching
 * request events or from inside a command, and then checks what the maps do. A request passes over
 * the context's bus to the command that ContextFixture bound to it. The effect is read back from
 * the map itself, from the injector, or from the static Trace list that the test commands and
 * mediators write to. SetUp clears that list, since it is shared by the tests in this file.
 */
#include "core/mvc/BaseMediator.h"
#include "core/mvc/BaseModel.h"
#include "core/mvc/ContextFixture.h"
#include "platform/mvc/MediatorMap.h"

namespace core::testing {
namespace {

struct Trace {
    static inline std::vector<std::string> seen;
};

class LateCommand : public BaseCommand {
public:
    void execute() override {
        Trace::seen.push_back("late");
        BaseCommand::execute();
    }
};

// Binds LateCommand and fires its event from inside its own execute: the new binding must
// already work within this dispatch.
class WiringCommand : public BaseCommand {
public:
    void execute() override {
        mapCommand("late", ClassRef::of<LateCommand>());
        dispatch(std::make_shared<GameEvent>("late"));
        // After this the second "late" event must find no command, so the trace ends with one
        // entry rather than two.
        unmapCommand("late", ClassRef::of<LateCommand>());
        dispatch(std::make_shared<GameEvent>("late"));
        BaseCommand::execute();
    }
};

// Has no default constructor, so it cannot be created without an argument. Tests use it to make a
// mapping fail.
class NeedsArgumentCommand : public BaseCommand {
public:
    explicit NeedsArgumentCommand(int) {}
};

// An empty pair of base and derived class, enough to tell which of the two the injector has built.
class RoomModel : public BaseModel {};
class SpecialRoomModel : public RoomModel {};

class RoomView : public BaseView {};
class RoomMediator : public BaseMediator {
public:
    void onRegister() override {
        BaseMediator::onRegister();
        Trace::seen.push_back("room");
    }
};
class SpecialRoomMediator : public BaseMediator {
public:
    void onRegister() override {
        BaseMediator::onRegister();
        Trace::seen.push_back("special");
    }
};

class DynamicWiringTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        Trace::seen.clear();
    }
    // An empty ClassRef as implementation fits the requests that name just one class.
    void request(const char* type, ClassRef classDef, ClassRef implementation) {
        dispatch(std::make_shared<DynamicInjectorEvent>(type, classDef, implementation));
    }
};

TEST_F(DynamicWiringTest, CommandBindingsChangeInsideTheDispatch) {
    context->commandMap()->mapEvent("wire", ClassRef::of<WiringCommand>());
    dispatch(std::make_shared<GameEvent>("wire"));
    EXPECT_EQ(Trace::seen, (std::vector<std::string>{"late"}));
}

TEST_F(DynamicWiringTest, MappingTheSameTripleTwiceLeavesOneBinding) {
    // The request is sent twice but the event once, so a duplicate binding would show up as two
    // trace entries.
    for (int i = 0; i < 2; ++i) {
        dispatch(
            std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::MAP, "late", ClassRef::of<LateCommand>()));
    }
    dispatch(std::make_shared<GameEvent>("late"));
    EXPECT_EQ(Trace::seen.size(), 1u);
}

TEST_F(DynamicWiringTest, CommandRequestWithoutTypeOrClassIsIgnored) {
    // One request lacks the event type and the other the class. Neither may leave a binding
    // behind, under the empty type or under "late".
    dispatch(std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::MAP, "", ClassRef::of<LateCommand>()));
    dispatch(std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::MAP, "late", ClassRef()));
    EXPECT_FALSE(context->commandMap()->hasEventCommand("", ClassRef::of<LateCommand>()));
    dispatch(std::make_shared<GameEvent>("late"));
    EXPECT_TRUE(Trace::seen.empty());
}

TEST_F(DynamicWiringTest, ACommandMapFailureIsLoggedAndTheCommandStillEnds) {
    dispatch(std::make_shared<DynamicCommandMapEvent>(DynamicCommandMapEvent::MAP, "late",
                                                      ClassRef::of<NeedsArgumentCommand>()));
    // The error line and the report's line.
    ASSERT_EQ(lines.size(), 2u);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test for the prefix. The rest of the line may vary.
    EXPECT_EQ(lines[0].rfind("[DynamicCommandMapCommand] - ERROR - cannot map late", 0), 0u) << lines[0];
    EXPECT_FALSE(context->commandMap()->hasEventCommand("late", ClassRef::of<NeedsArgumentCommand>()));
}

TEST_F(DynamicWiringTest, InjectorRequestsOnlyAnswerOneArgumentCallbacks) {
    int none = 0;
    int two = 0;
    std::shared_ptr<platform::mvc::Injector> received;
    // Callbacks taking no argument, taking two, and holding no function are sent first, and none
    // of them may be called or cause a failure. The last one takes a single argument and receives
    // the context's own injector.
    dispatch(std::make_shared<GetInjectorEvent>(platform::Callback([&] { ++none; })));
    dispatch(std::make_shared<GetInjectorEvent>(
        platform::Callback([&](const platform::Value&, const platform::Value&) { ++two; })));
    dispatch(std::make_shared<GetInjectorEvent>(platform::Callback()));
    dispatch(std::make_shared<GetInjectorEvent>(
        platform::Callback([&](const platform::Value& v) { received = v.native<platform::mvc::Injector>(); })));
    EXPECT_EQ(none + two, 0);
    EXPECT_EQ(received, context->injector());
}

TEST_F(DynamicWiringTest, InjectorMappingsChangeByRequest) {
    auto room = ClassRef::of<RoomModel>();
    request(DynamicInjectorEvent::MAP_SINGLETON, room, {});
    auto single = injector().getInstance<RoomModel>();
    ASSERT_TRUE(single);
    // A second lookup returns the same object, which is what sets this mapping apart from
    // MAP_CLASS below.
    EXPECT_EQ(injector().getInstance<RoomModel>(), single);

    // Replaces the earlier singleton without an unmap request in between. The lookup still asks
    // for RoomModel, so a cast is needed to see that the object is really a SpecialRoomModel.
    request(DynamicInjectorEvent::MAP_SINGLETON_OF, room, ClassRef::of<SpecialRoomModel>());
    EXPECT_TRUE(std::dynamic_pointer_cast<SpecialRoomModel>(injector().getInstance<RoomModel>()));

    request(DynamicInjectorEvent::MAP_CLASS, room, {});
    auto a = injector().getInstance<RoomModel>();
    // The first object is still held by a while the second is created, so the two cannot share an
    // address by reuse and the comparison is reliable.
    EXPECT_NE(a, injector().getInstance<RoomModel>());
    EXPECT_FALSE(std::dynamic_pointer_cast<SpecialRoomModel>(a));

    request(DynamicInjectorEvent::UNMAP_CLASS, room, {});
    // Looking up a class that is no longer mapped gives a null pointer rather than an exception.
    EXPECT_EQ(injector().getInstance<RoomModel>(), nullptr);
}

TEST_F(DynamicWiringTest, MapValueWithForceMapReplacesTheEarlierValue) {
    auto first = std::make_shared<RoomModel>();
    auto second = std::make_shared<SpecialRoomModel>();
    // Both objects are wrapped as pointers to RoomModel, the type being mapped, although the
    // second is a SpecialRoomModel. The second request must win without an unmap.
    for (auto& value : {std::shared_ptr<RoomModel>(first), std::shared_ptr<RoomModel>(second)}) {
        dispatch(std::make_shared<DynamicInjectorEvent>(DynamicInjectorEvent::MAP_VALUE, ClassRef::of<RoomModel>(),
                                                        platform::Value::native(value)));
    }
    EXPECT_EQ(injector().getInstance<RoomModel>(), second);
    // A value that is not of the type maps nothing, and forceMap has removed the old mapping.
    dispatch(std::make_shared<DynamicInjectorEvent>(DynamicInjectorEvent::MAP_VALUE, ClassRef::of<RoomModel>(),
                                                    platform::Value("text")));
    EXPECT_FALSE(injector().hasMapping<RoomModel>());
}

TEST_F(DynamicWiringTest, MediatorBindingsChangeByRequestAndTheLastPairWins) {
    auto view = ClassRef::of<RoomView>();
    // Both pairs name the same view class, so the later one replaces the earlier.
    dispatch(std::make_shared<DynamicMediatorsMapEvent>(
        DynamicMediatorsMapEvent::MAP,
        ViewMediatorPairs{{view, ClassRef::of<RoomMediator>()}, {view, ClassRef::of<SpecialRoomMediator>()}}));
    // Adding a view below root, which is on the stage, is what gets its mediator created and
    // registered.
    root->addChild(std::make_shared<RoomView>());
    EXPECT_EQ(Trace::seen, (std::vector<std::string>{"special"}));

    dispatch(std::make_shared<DynamicMediatorsMapEvent>(DynamicMediatorsMapEvent::MAP,
                                                        ViewMediatorPairs{{view, ClassRef::of<RoomMediator>()}}));
    root->addChild(std::make_shared<RoomView>());
    EXPECT_EQ(Trace::seen.back(), "room");

    // Unmapping goes by the view class, so the mediator half of the pair can stay empty.
    dispatch(std::make_shared<DynamicMediatorsMapEvent>(DynamicMediatorsMapEvent::UNMAP,
                                                        ViewMediatorPairs{{view, ClassRef()}}));
    EXPECT_FALSE(context->mediatorMap()->hasMapping(view));
    root->addChild(std::make_shared<RoomView>());
    // The trace still holds just "special" and "room": the third view got no mediator.
    EXPECT_EQ(Trace::seen.size(), 2u);
}

}  // namespace
}  // namespace core::testing
