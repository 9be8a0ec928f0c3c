/*
 * Checks the order in which BootStrapBase runs its map steps, and how view-mediator tables collect
 * through each other. For the order, GameBootStrap supplies map objects built from nested layers,
 * and each layer adds a line to one shared trace that the test compares as a whole. PlayerService
 * adds its own line while the services step is still running, which shows what is already in place
 * at that moment. The trace is static and outlives a test, so it has to be cleared before a
 * start-up is recorded.
 */
#include "core/bootstrap/BootStrapBase.h"

#include "core/bootstrap/ViewMediatorsList.h"
#include "core/mvc/BaseMediator.h"
#include "core/mvc/BaseService.h"
#include "core/mvc/ContextFixture.h"

namespace core::testing {
namespace {

std::vector<std::string>& trace() {
    static std::vector<std::string> t;
    return t;
}

// One layer over a map step: runs the layer below, then notes itself.
template <typename Below, typename Target, const char* Step, const char* Layer>
struct StepLayer : Below {
    void map(Target& target) override {
        // The layer below finishes before this one notes itself, so a nest writes its lines from
        // the inside out: models:device, models:platform, models:game.
        Below::map(target);
        trace().push_back(std::string(Step) + ":" + Layer);
    }
};
// The events step's map takes no target, so StepLayer cannot wrap it and it needs a layer type of
// its own.
template <typename Below, const char* Layer>
struct EventsLayer : Below {
    void map() override {
        Below::map();
        trace().push_back(std::string("events:") + Layer);
    }
};

// These are named arrays because a string literal is not allowed as a template argument, while the
// address of a namespace-scope array is.
constexpr char kDevice[] = "device";
constexpr char kPlatform[] = "platform";
constexpr char kGame[] = "game";
constexpr char kValues[] = "values";
constexpr char kCommands[] = "commands";
constexpr char kModels[] = "models";
constexpr char kClasses[] = "classes";
constexpr char kServices[] = "services";
constexpr char kMediators[] = "mediators";

// Device is the innermost layer and game the outermost, which fixes the order of the lines within
// a step.
template <typename Base, typename Target, const char* Step>
using ThreeLayers =
    StepLayer<StepLayer<StepLayer<Base, Target, Step, kDevice>, Target, Step, kPlatform>, Target, Step, kGame>;

using platform::mvc::CommandMap;
using platform::mvc::Injector;
using platform::mvc::MediatorMap;

// The device layer's commands step binds the injector request, as the start-up does.
struct DeviceCommands : CommandsMapBase {
    void map(CommandMap& target) override {
        CommandsMapBase::map(target);
        // The commands step runs before the services step, so this binding exists by the time
        // PlayerService is built.
        target.mapEvent(GetInjectorEvent::GET, ClassRef::of<GetInjectorCommand>());
        // The line has the form StepLayer would write. GameCommands therefore wraps only the
        // platform and game layers around this type, or the device line would appear twice.
        trace().push_back("commands:device");
    }
};
using GameCommands =
    StepLayer<StepLayer<DeviceCommands, CommandMap, kCommands, kPlatform>, CommandMap, kCommands, kGame>;

class PlayerService : public BaseService {
public:
    void postConstruct() override {
        // The base runs first because injector() is read straight after it; the expected trace
        // holds "injector", so "none" would fail the test.
        BaseService::postConstruct();
        trace().push_back(std::string("player:postConstruct:") + (injector() ? "injector" : "none"));
    }
};

// The game layer's services step maps a service and asks for it, as the player value is fetched.
using LayeredServices = ThreeLayers<ServicesMapBase, Injector, kServices>;
struct GameServices : LayeredServices {
    void map(Injector& target) override {
        // All three services lines are written here, before the player exists, so the player's
        // line lands between "services:game" and "services:game:done".
        LayeredServices::map(target);
        target.mapSingleton<PlayerService>();
        target.getInstance<PlayerService>();
        trace().push_back("services:game:done");
    }
};

class GameBootStrap : public BootStrapBase {
public:
    using BootStrapBase::BootStrapBase;

protected:
    std::unique_ptr<ValuesMapBase> getValuesMapInstance() override {
        return std::make_unique<ThreeLayers<ValuesMapBase, Injector, kValues>>();
    }
    std::unique_ptr<CommandsMapBase> getCommandsMapInstance() override { return std::make_unique<GameCommands>(); }
    std::unique_ptr<ModelsMapBase> getModelsMapInstance() override {
        return std::make_unique<ThreeLayers<ModelsMapBase, Injector, kModels>>();
    }
    std::unique_ptr<ClassesMapBase> getClassesMapInstance() override {
        return std::make_unique<ThreeLayers<ClassesMapBase, Injector, kClasses>>();
    }
    std::unique_ptr<ServicesMapBase> getServicesMapInstance() override { return std::make_unique<GameServices>(); }
    std::unique_ptr<EventsMapBase> getEventsMapInstance() override {
        return std::make_unique<EventsLayer<EventsLayer<EventsLayer<EventsMapBase, kDevice>, kPlatform>, kGame>>();
    }
    std::unique_ptr<MediatorsMapBase> getMediatorsMapInstance() override {
        return std::make_unique<ThreeLayers<MediatorsMapBase, MediatorMap, kMediators>>();
    }
};

TEST(BootStrapBaseTest, LayeredStepsRunInOrderAndServicesBuiltMeanwhileArePostConstructed) {
    trace().clear();
    BaseContext context(nullptr, false);
    BootStrapBase::create<GameBootStrap>(context.injector(), context.commandMap(), context.mediatorMap());
    // The full list has 23 lines: five steps of three layers, the two lines from the player and
    // the game services, then two more steps of three.
    std::vector<std::string> expected;
    for (const char* step : {"values", "commands", "models", "classes", "services"}) {
        for (const char* layer : {kDevice, kPlatform, kGame})
            expected.push_back(std::string(step) + ":" + layer);
    }
    expected.push_back("player:postConstruct:injector");
    expected.push_back("services:game:done");
    for (const char* step : {"events", "mediators"}) {
        for (const char* layer : {kDevice, kPlatform, kGame})
            expected.push_back(std::string(step) + ":" + layer);
    }
    EXPECT_EQ(trace(), expected);
}

class LobbyView : public BaseView {};
class HudView : public BaseView {};
class PlainMediator : public BaseMediator {};

struct LobbyList : ViewMediatorsList {
    // The default argument is repeated in the override because a call through the derived type
    // takes its defaults from that type's own declaration.
    ViewMediatorPairs getList(ViewMediatorPairs list = {}) override {
        list = ViewMediatorsList::getList(std::move(list));
        list.push_back({ClassRef::of<LobbyView>(), ClassRef::of<PlainMediator>()});
        return list;
    }
};
struct ScreenList : ViewMediatorsList {
    ViewMediatorPairs getList(ViewMediatorPairs list = {}) override {
        // The list is threaded through the base and then LobbyList before this table adds its own
        // pair, so the lobby pair comes first.
        list = LobbyList().getList(ViewMediatorsList::getList(std::move(list)));
        list.push_back({ClassRef::of<HudView>(), ClassRef::of<PlainMediator>()});
        return list;
    }
};

TEST(ViewMediatorsListTest, TablesCollectThroughEachOther) {
    EXPECT_TRUE(ViewMediatorsList().getList().empty());
    auto pairs = ScreenList().getList();
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].viewClass, ClassRef::of<LobbyView>());
    EXPECT_EQ(pairs[1].viewClass, ClassRef::of<HudView>());
}

}  // namespace
}  // namespace core::testing
