/*
 * Extends the HUD fixture into one where general popups can be queued, found and clicked. After
 * the base set-up it swaps two of the base's commands, points local storage at a temporary folder,
 * and puts the store, stage and game viewport in place before the timer and popup queue start. The
 * replacement cache command keeps its request counts and its answer switch in static state, so
 * SetUp resets both for each test. Tests then fetch a popup from the queue by type and search its
 * children by name.
 */
#pragma once

// The HUD test context with what the general popups need besides: the game's viewport (for the
// screenshot and the tutorial's overlay layer), the class loader over the art documents under
// assets/ (with the 2048 x 1536 linkage suffix), the library of the login bonus background, the
// local store and the sound service.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/support/HudTestContext.h"
#include "core/data/LocalSavedData.h"
#include "core/events/assets/AssetClassesLoaderVO.h"
#include "core/services/sound/SoundManager.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MouseEvent.h"
#include "platform/storage/SharedObject.h"
#include "support/TempFolder.h"

namespace bingotest {

// The shell's library cache for the popup types the general popups ask for.
class TestPopupCacheCommand : public core::BaseCommand {
public:
    // Registers the classes of the requested popup type before calling back, so the requester
    // finds them in the pool. Type 4, for instance, loads the library of asset "75" and stores one
    // class under "popupBgType3"; type 5 has no entry, so nothing is stored, yet the request is
    // counted and answered.
    void execute() override {
        auto request = eventAs<bingo::AssetsCacheEvent>();
        auto settings = getInjectedInstance<bingo::BingoSettingsXML>();
        auto pool = getInjectedInstance<core::AssetsClassPool>();
        if (request && settings && pool) {
            static const std::map<int, std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> kLibs =
                {
                    {0,
                     {"26", {{"RsPC_PopupBgType1_1024", "popupBgType1"}, {"RsPC_PopupBgType2_1024", "popupBgType2"}}}},
                    {2,
                     {"26", {{"RsPC_PopupBgType1_1024", "popupBgType1"}, {"RsPC_PopupBgType2_1024", "popupBgType2"}}}},
                    {3, {"75", {{"RsPC_PopupBgType3_1024", "popupBgType3"}, {"RsPC_PopupLevelup", "popupLevelup"}}}},
                    {4, {"75", {{"RsPC_PopupBgType3_1024", "popupBgType3"}}}},
                };
            auto it = kLibs.find(request->popupType());
            if (it != kLibs.end()) {
                loadLibrary(*settings, it->second.first);
                for (const auto& [linkage, key] : it->second.second)
                    pool->setAsset(key, artClass(linkage));
            }
            ++cacheRequests()[request->popupType()];
            // With the switch off the callback is withheld, which leaves the requester waiting as
            // if the library were still loading.
            if (answer())
                if (auto callback = request->callback()) callback->call();
        }
        BaseCommand::execute();
    }
    // Counts per popup type, kept outside the command object so that a test can read them without
    // having one.
    static std::map<int, int>& cacheRequests() {
        static std::map<int, int> counts;
        return counts;
    }
    // Returned by reference so that a test can assign false to it; SetUp turns it on again.
    static bool& answer() {
        static bool on = true;
        return on;
    }
};

// The tutorial's embedded message box and arrow under the layout's keys, whatever other tests
// registered under their names.
class EmbeddedTutMsgBox : public platform::art::DisplayHandle {
public:
    EmbeddedTutMsgBox() : DisplayHandle(bingo::EmbeddedAssets_Core::getClass("TUT_2x_MSG_BOX")->create()) {}
};
class EmbeddedTutArrow : public platform::art::DisplayHandle {
public:
    EmbeddedTutArrow() : DisplayHandle(bingo::EmbeddedAssets_Core::getClass("TUT_2x_ARROW")->create()) {}
};
class TutorialLayoutAssets : public bingo::UILayout {
public:
    // Has to run after UILayoutDevices::initAssets(), so that these two entries are the last ones
    // written under their keys.
    static void install() {
        assets[bingo::UILayoutKeys::ASSET_KEYS_TUT_MSG_BOX] = platform::mvc::ClassRef::of<EmbeddedTutMsgBox>();
        assets[bingo::UILayoutKeys::ASSET_KEYS_TUT_ARROW] = platform::mvc::ClassRef::of<EmbeddedTutArrow>();
    }
};

class GeneralPopupsContext : public HudTestContext {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        bingo::EmbeddedArtClasses::registerAll();
        // The base set-up has already called this once; it runs again after registerAll(), and
        // both installs follow it so that their entries stand.
        bingo::UILayoutDevices::initAssets();
        LayoutAssets::installGeneric();
        TutorialLayoutAssets::install();
        // Remembered before the switch, because the folder setting is static and would otherwise
        // carry over into later tests.
        savedFolder = platform::storage::SharedObject::storageFolder();
        platform::storage::SharedObject::setStorageFolder(storage.path());
        TestPopupCacheCommand::cacheRequests().clear();
        TestPopupCacheCommand::answer() = true;
        auto& commands = *context->commandMap();
        // The base mapped its own command to this event. Left in place, it would answer too, and
        // switching answer() off could not hold the callback back.
        commands.unmapEvent(bingo::AssetsCacheEvent::CACHE, platform::mvc::ClassRef::of<TestAssetsCacheCommand>());
        // The HUD's variant looks up only the exact class name and stays silent without art. The
        // one mapped below tries the "_2x" name first and calls the fail callback.
        commands.unmapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID,
                            platform::mvc::ClassRef::of<TestLoadAssetByIdCommand>());
        commands.mapEvent(bingo::AssetsCacheEvent::CACHE, platform::mvc::ClassRef::of<TestPopupCacheCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID, platform::mvc::ClassRef::of<TestLoadByIdCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_CLASSES, platform::mvc::ClassRef::of<TestLoadClassesCommand>());
        // Created after the folder switch, so that whatever it keeps through SharedObject lands in
        // the temporary folder.
        store = std::make_shared<core::LocalSavedData>();
        store->initialize("radudarove");
        // As start-up leaves it.
        store->data().set(core::LocalSavedData::KEY_HD_STAGE_QUALITY, "1");
        store->flush();
        injector().mapValue(store);
        injector().mapValue(stage);
        gameViewport =
            bingo::BingoViewPort::create(root, nullptr, stage, platform::display::Rectangle(0, 0, 2048, 1536),
                                         platform::display::Rectangle(0, 0, 2048, 1536), false);
        // Base and subclass fields share one object, so addHud() works here without makeScreen(),
        // which would put a plain ViewPort in its place.
        viewport = gameViewport;
        injector().mapValue(gameViewport);
        // Mapped under the base type as well, so that injection by either type yields the same
        // viewport.
        injector().mapValue<core::ViewPort>(gameViewport);
        env->setNative(core::GameEnvironment::KEY_VIEWPORT, std::static_pointer_cast<core::ViewPort>(gameViewport));
        timer->startTimer();
        controller->initService();
    }
    // The base goes first, so that the HUD and context are taken down while the temporary folder
    // is still in use.
    void TearDown() override {
        HudTestContext::TearDown();
        platform::storage::SharedObject::setStorageFolder(savedFolder);
    }

    // The popup the queue shows now, as T.
    template <typename T>
    std::shared_ptr<T> shown() const {
        // Goes through the active popups in order and returns the first that casts to T, or null
        // when none does.
        for (const auto& popup : controller->activePopups())
            if (auto hit = std::dynamic_pointer_cast<T>(popup)) return hit;
        return nullptr;
    }
    void click(const platform::display::DisplayObjectPtr& target) {
        // A null target fails the test and leaves only this method; the calling test carries on.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    // The first display object of that name under the container, depth first.
    static platform::display::DisplayObjectPtr find(const platform::display::DisplayObjectPtr& from,
                                                    const std::string& name) {
        // A null start or a childless kind of object ends the search here. The start itself is not
        // compared, and a child's whole subtree is searched before its next sibling.
        auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(from);
        if (!container) return nullptr;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            auto child = container->getChildAt(i);
            if (child->name() == name) return child;
            if (auto deeper = find(child, name)) return deeper;
        }
        return nullptr;
    }
    static std::string textOf(const platform::display::DisplayObjectPtr& from, const std::string& name) {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(find(from, name));
        // The marker tells a missing field from an empty one. It is also returned when the first
        // object of that name is not a text field.
        return field ? field->text() : std::string("<none>");
    }

    testsupport::TempFolder storage;
    std::filesystem::path savedFolder;
    std::shared_ptr<core::LocalSavedData> store;
    std::shared_ptr<bingo::BingoViewPort> gameViewport;
};

}  // namespace bingotest
