// The update prompt during start-up: which answers let start-up go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/device/commands/CmdAppUpdatePopup.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/root/UILayoutDevices.h"
#include "core/GameClass.h"
#include "core/TestEnvironment.h"
#include "core/models/AppParams.h"
#include "core/mvc/ContextFixture.h"
#include "core/services/popup/PopupController.h"
#include "platform/display/MouseEvent.h"
#include "support/TestKeys.h"

namespace bingo {
namespace {

using platform::Value;
using platform::mvc::ClassRef;

// Searches depth first below the given object, testing each child before its own children; the
// starting object itself is never matched. Something that is not a container has nothing below it
// and gives null.
platform::display::DisplayObjectPtr findNamed(const platform::display::DisplayObjectPtr& from,
                                              const std::string& name) {
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
    if (!container) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (child->name() == name) return child;
        if (auto deeper = findNamed(child, name)) return deeper;
    }
    return nullptr;
}

// Each test shows a prompt with ask, answers it with press and reads two counters: continued for
// the callback that lets start-up go on, storeOpened for the UPDATE_APP event.
class UpdatePromptTest : public core::testing::ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        env = coretest::TestEnvironment::install();
        env->set(core::GameEnvironment::KEY_SCREEN_WIDTH, Value(1024));
        env->set(core::GameEnvironment::KEY_SCREEN_HEIGHT, Value(768));
        EmbeddedArtClasses::registerAll();
        UILayoutDevices::init();
        UILayoutDevices::initAssets();
        injector().mapSingleton<core::AppParams>();
        injector().mapValue(std::make_shared<Value>(Value::object()), "rootParams");
        injector().mapSingleton<core::PopupController>();
        stage->addChild(shellRoot);
        // The same root is on the stage and mapped by name, so a popup put into it can be found by
        // searching shellRoot.
        injector().mapValue<core::GameClass>(shellRoot, "radudArove");
        context->commandMap()->mapEvent(BingoEvent::SHOW_APP_UPDATE, ClassRef::of<CmdAppUpdatePopup>());
        context->eventDispatcher()->addEventListener(BingoEvent::UPDATE_APP,
                                                     [this](platform::events::Event&) { ++storeOpened; });
    }
    void TearDown() override {
        coretest::TestEnvironment::uninstall();
        ContextFixture::TearDown();
    }
    // The prompt goes into the boot parameters as plain text, not as a parsed object, so reading
    // the JSON is left to the code under test. AppParams is initialised anew on each call, which
    // lets one test ask several times.
    void ask(const std::string& prompt) {
        Value boot = Value::object();
        boot.set("upgrade_popup", prompt);
        injector().getInstance<core::AppParams>()->init(testkeys::Keys::model(), boot);
        Value data = Value::object();
        data.set("callback", Value::function(platform::Callback([this] { ++continued; })));
        dispatch(std::make_shared<BingoEvent>(BingoEvent::SHOW_APP_UPDATE, data));
    }
    // A missing or hidden button counts as not pressed, since a player could not click it either.
    bool press(const std::string& name) {
        auto button = findNamed(shellRoot, name);
        if (!button || !button->visible()) return false;
        button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
        return true;
    }

    std::shared_ptr<coretest::TestEnvironment> env;
    std::shared_ptr<core::GameClass> shellRoot = std::make_shared<core::GameClass>();
    int continued = 0, storeOpened = 0;
};

TEST_F(UpdatePromptTest, OnlyASuggestedUpdateLetsStartUpGoOn) {
    const std::string suggest = R"({"title":"New version","desc":"Try it","button":"Update","poptype":"suggest"})";
    const std::string force = R"({"title":"New version","desc":"Needed","button":"Update","poptype":"force"})";
    struct Case {
        const char* name;
        std::string prompt;
        const char* press;
        bool closable;
        int continued, store;
    };
    // The last two columns are the expected counters. A suggested update goes on after either
    // answer, a forced one only reports the update, and a prompt without poptype behaves like a
    // forced one.
    const Case cases[] = {
        {"suggest, closed", suggest, "closeBtn", true, 1, 0},
        {"suggest, updated", suggest, "btn1", true, 1, 1},
        {"forced, updated", force, "btn1", false, 0, 1},
        {"no poptype", R"({"title":"t","desc":"d","button":"b"})", "btn1", false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the counters start from zero for each.
        continued = storeOpened = 0;
        ask(c.prompt);
        // The close button exists in a forced prompt too but is hidden there, which is why finding
        // it and checking its visibility are separate steps.
        auto close = findNamed(shellRoot, "closeBtn");
        ASSERT_TRUE(close) << "the prompt shows over the splash";
        EXPECT_EQ(close->visible(), c.closable);
        ASSERT_TRUE(press(c.press));
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(storeOpened, c.store);
        host.advance(2000);
        // Empties the root so the next case cannot find this prompt's buttons. Index 0 is removed
        // each time because the remaining children move down.
        while (shellRoot->numChildren() > 0)
            shellRoot->removeChildAt(0);
    }
}

// Text that does not parse must not hold up start-up: the callback has run by the time ask
// returns, and no button was put up.
TEST_F(UpdatePromptTest, APromptThatIsNoJsonObjectIsSkipped) {
    ask("this is not json");
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(findNamed(shellRoot, "btn1"));
}

}  // namespace
}  // namespace bingo
