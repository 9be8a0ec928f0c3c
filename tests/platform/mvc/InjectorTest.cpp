/*
 * Checks how an injector answers a request by type and optional name: with null, a mapped value,
 * one shared singleton or a fresh object. The small classes at the top record what is done to
 * them, with fields filled by injectFields before injectionComplete runs, and the tests read the
 * marks left behind. The last test covers the registry that ties a class to the name it is found
 * under.
 */
#include "platform/mvc/Injector.h"

#include <gtest/gtest.h>

#include "platform/mvc/ClassRegistry.h"

namespace platform::mvc {
namespace {

class Timer : public Injectable {
public:
    void injectionComplete() override { ++steps; }
    int steps = 0;
};

class Sound : public Injectable {
public:
    virtual ~Sound() = default;
};
class QuietSound : public Sound {};

// Fetches its collaborator through the injector while it is filled.
class Popup : public Injectable {
public:
    void injectFields(Injector& injector) override {
        Injectable::injectFields(injector);
        timer = injector.getInstance<Timer>();
    }
    // Turns true only if injectFields has already run and the injector could supply a Timer; in
    // the reverse order timer would still be null here.
    void injectionComplete() override { ready = timer != nullptr; }
    std::shared_ptr<Timer> timer;
    bool ready = false;
};

// Asks for its own singleton while it post-constructs.
class Loop : public Injectable {
public:
    void injectFields(Injector& injector) override { self = injector.getInstance<Loop>(); }
    std::shared_ptr<Loop> self;
};

class InjectorTest : public ::testing::Test {
protected:
    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
};

TEST_F(InjectorTest, UnmappedTypesAnswerNull) {
    EXPECT_EQ(injector->getInstance<Timer>(), nullptr);
    EXPECT_FALSE(injector->hasMapping<Timer>());
    EXPECT_EQ(injector->getInstance<Injector>(), injector);
}

TEST_F(InjectorTest, ValuesByTypeAndName) {
    auto params = std::make_shared<Value>(Value::object());
    injector->mapValue<Value>(params, "rootParams");
    EXPECT_EQ(injector->getInstance<Value>("rootParams"), params);
    // The name is part of the key, so a value mapped under "rootParams" does not answer an unnamed
    // request.
    EXPECT_EQ(injector->getInstance<Value>(), nullptr);
    EXPECT_TRUE(injector->unmap<Value>("rootParams"));
    EXPECT_FALSE(injector->hasMapping<Value>("rootParams"));
}

TEST_F(InjectorTest, SingletonsAreMadeOnceAndPostConstructedBeforeHandedOut) {
    injector->mapSingleton<Timer>();
    auto timer = injector->getInstance<Timer>();
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->steps, 1);
    EXPECT_EQ(injector->getInstance<Timer>(), timer);
    // Handing out the singleton again must not post-construct it again, or steps would read 2.
    EXPECT_EQ(timer->steps, 1);

    injector->mapSingletonOf<Sound, QuietSound>();
    EXPECT_TRUE(std::dynamic_pointer_cast<QuietSound>(injector->getInstance<Sound>()));
}

TEST_F(InjectorTest, ClassMappingsMakeANewFilledObjectPerRequest) {
    injector->mapSingleton<Timer>();
    injector->mapClass<Popup>();
    auto a = injector->getInstance<Popup>();
    auto b = injector->getInstance<Popup>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ready);
    // The two popups differ, yet both were filled with the one Timer singleton.
    EXPECT_EQ(a->timer, b->timer);
}

TEST_F(InjectorTest, ImplementationOfAnotherTypeAnswersNull) {
    // This form takes the classes at run time, so the compiler cannot reject a Timer standing in
    // for a Sound; the mismatch shows as null on request.
    injector->mapSingletonOf(ClassRef::of<Sound>(), ClassRef::of<Timer>());
    EXPECT_EQ(injector->getInstance<Sound>(), nullptr);
}

TEST_F(InjectorTest, ASingletonThatAsksForItselfWhileBuiltGetsItselfNotASecondOne) {
    injector->mapSingleton<Loop>();
    auto loop = injector->getInstance<Loop>();
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->self, loop);
    // The object owns itself through self. Without this reset its reference count would never
    // reach zero and it would leak.
    loop->self.reset();
}

TEST_F(InjectorTest, RuntimeValuesMapWhenTheyCarryTheType) {
    auto sound = std::make_shared<QuietSound>();
    EXPECT_TRUE(injector->mapValueFrom(ClassRef::of<Sound>(), Value::native(sound)));
    EXPECT_EQ(injector->getInstance<Sound>(), sound);
    EXPECT_FALSE(injector->mapValueFrom(ClassRef::of<Timer>(), Value::native(sound)));
    // Asked for Value itself, the mapping accepts a plain text value and keeps it as a Value.
    EXPECT_TRUE(injector->mapValueFrom(ClassRef::of<Value>(), Value("text"), "name"));
    EXPECT_EQ(injector->getInstance<Value>("name")->toString(), "text");
}

TEST(ClassRegistryTest, QualifiedNamesAreTheOnlyNamesFound) {
    auto& registry = ClassRegistry::instance();
    EXPECT_FALSE(registry.find("platform::mvc::(anonymous namespace)::Popup"));
    auto popup = registry.add<Popup>("com.torvik.core.test::Popup");
    ASSERT_TRUE(popup);
    EXPECT_EQ(registry.find("com.torvik.core.test::Popup"), popup);
    EXPECT_EQ(ClassRef::of<Popup>().name(), "com.torvik.core.test::Popup");
    EXPECT_EQ(popup.shortName(), "Popup");
    // A name already taken by one class is refused to another.
    EXPECT_FALSE(registry.add<Timer>("com.torvik.core.test::Popup"));
    // A class that already has a name keeps it: add answers the existing reference, and the second
    // name is not registered.
    EXPECT_EQ(registry.add<Popup>("com.torvik.core.test::Other"), popup);
    EXPECT_FALSE(registry.find("com.torvik.core.test::Other"));
    EXPECT_TRUE(std::dynamic_pointer_cast<Popup>(popup.create()));
}

}  // namespace
}  // namespace platform::mvc
