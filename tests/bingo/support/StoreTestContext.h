/*
 * Runs the store's purchase commands in a test on top of the HUD context, with art served from
 * local files. Setup replaces the base context's asset commands with ones that fill the class pool
 * or load by address, then maps the purchase, funds and sales commands. Listeners added last
 * record chosen events in two parallel lists. A test then clicks display objects, looks up popups
 * and their texts, and checks what was heard.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bingo/commands/store/CmdPlayerShowNotEnoughFunds.h"
#include "bingo/commands/store/CmdStoreMakePurchase.h"
#include "bingo/commands/store/CmdStoreOpenSalesPopup.h"
#include "bingo/commands/store/CmdStorePurchaseCallback.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/AdsEvent.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PurchaseEvent.h"
#include "bingo/events/SalesEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/InAppPurchaseEvent.h"
#include "core/events/assets/AssetLoadEventVO.h"
#include "core/services/assetsloader/AssetsUtils.h"
#include "platform/art/LibraryRoot.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace storetest {

using platform::Value;

// The shell's asset cache for the store: the store library into the class pool under its keys.
class StoreAssetsCacheCommand : public core::BaseCommand {
public:
    // Answers a cache request by filling the class pool and then calling the request's callback.
    // When the request, the settings or the pool is absent, neither branch runs and no callback is
    // made.
    void execute() override {
        auto request = eventAs<bingo::AssetsCacheEvent>();
        auto settings = getInjectedInstance<bingo::BingoSettingsXML>();
        auto pool = getInjectedInstance<core::AssetsClassPool>();
        if (request && request->popupType() == bingo::AssetsCacheEvent::TYPE_STORE && settings && pool) {
            bingotest::loadLibrary(*settings, "25");
            // Each pair is linkage then pool key, so the class exported as RsPC_PopupStore_PPPacks
            // is found in the pool under popupStorePackPPs.
            for (const auto& [linkage, key] :
                 std::vector<std::pair<std::string, std::string>>{{"RsPC_PopupStore", "popupStore"},
                                                                  {"RsPC_PopupStore_Slot", "popupStoreSlot"},
                                                                  {"RsPC_PopupStore_ChipsPacks", "popupStorePackChips"},
                                                                  {"RsPC_PopupStore_CoinsPacks", "popupStorePackCoins"},
                                                                  {"RsPC_PopupStore_PPPacks", "popupStorePackPPs"},
                                                                  {"RsPC_PopupStore_KeysPack", "popupStorePackKeys"}}) {
                pool->setAsset(key, bingotest::artClass(linkage));
            }
            // Called only after all six keys are set, because the code that waits on it may take
            // the classes from the pool at once.
            if (auto callback = request->callback()) callback->call();
        } else if (request && settings && pool) {
            // Every request of another popup type gets the two common popup backgrounds, whatever
            // it asked for.
            bingotest::loadLibrary(*settings, "26");
            pool->setAsset("popupBgType1", bingotest::artClass("RsPC_PopupBgType1_1024"));
            pool->setAsset("popupBgType2", bingotest::artClass("RsPC_PopupBgType2_1024"));
            if (auto callback = request->callback()) callback->call();
        }
        BaseCommand::execute();
    }
};

// Loads an art document by address from the files under assets/, as the shell's loader does.
class StoreLoadByUrlCommand : public core::BaseCommand {
public:
    // Strips the base from the address and reads the rest as a path under assets/: base followed
    // by art/a.json reads art/a.json. The outcome goes to one of the request's two callbacks,
    // before the command finishes.
    void execute() override {
        auto event = eventAs<core::LoadAssetEvent>();
        auto request = event ? event->request() : nullptr;
        auto byUrl = request ? std::dynamic_pointer_cast<core::AssetLoadEventVO>(request->subVO) : nullptr;
        const std::string base = "http://127.0.0.1/assets/";
        // rfind with position 0 can match only at the start, so this is a prefix test; an address
        // that merely contains the base further on is turned down.
        if (byUrl && byUrl->url().rfind(base, 0) == 0) {
            const std::string file = byUrl->url().substr(base.size());
            const std::string bytes = bingotest::readAsset(file);
            std::string error;
            // As the real loader: a JSON file arrives as its parsed document, anything else as display.
            if (core::AssetsUtils::getFileType(file) == core::AssetsUtils::JSON) {
                auto document = platform::Json::parse(bytes, &error);
                if (document)
                    request->loadCallback.call({*document});
                else if (request->failCallback)
                    request->failCallback.call({Value(error)});
                // This branch returns early and so skips the shared call at the end; it has to
                // finish the command itself.
                BaseCommand::execute();
                return;
            }
            auto root =
                platform::art::ArtLoader::loadBytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), "", &error);
            if (root)
                request->loadCallback.call({platform::art::DisplayHandle::wrap(root)});
            else if (request->failCallback)
                request->failCallback.call({Value(error)});
        } else if (request && request->failCallback) {
            // Reached when the request carries no address object or its address lies outside the
            // base.
            request->failCallback.call({Value("not found")});
        }
        BaseCommand::execute();
    }
};

// The HUD test context with the economy's commands mapped, the store's art and heard events.
class StoreTestContext : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        // The base setup comes first: it provides the context and the mappings that the next lines
        // take away.
        HudTestContext::SetUp();
        auto& commands = *context->commandMap();
        using platform::mvc::ClassRef;
        // The base's command is unmapped before the store's is mapped, so that one command answers
        // the event and the request's callback is not called twice.
        commands.unmapEvent(bingo::AssetsCacheEvent::CACHE, ClassRef::of<bingotest::TestAssetsCacheCommand>());
        commands.mapEvent(bingo::AssetsCacheEvent::CACHE, ClassRef::of<StoreAssetsCacheCommand>());
        commands.unmapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID,
                            ClassRef::of<bingotest::TestLoadAssetByIdCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_ASSET_ID, ClassRef::of<bingotest::TestLoadByIdCommand>());
        commands.mapEvent(core::LoadAssetEvent::LOAD_BY_URL, ClassRef::of<StoreLoadByUrlCommand>());
        commands.mapEvent(bingo::PurchaseEvent::PURCHASE, ClassRef::of<bingo::CmdStoreMakePurchase>());
        commands.mapEvent(bingo::BingoGameEvent::PURCHASE_CALLBACK, ClassRef::of<bingo::CmdStorePurchaseCallback>());
        commands.mapEvent(bingo::PlayerEvent::SHOW_NOT_ENOUGH_FUNDS,
                          ClassRef::of<bingo::CmdPlayerShowNotEnoughFunds>());
        commands.mapEvent(bingo::SalesEvent::OPEN_SALES_POPUP, ClassRef::of<bingo::CmdStoreOpenSalesPopup>());
        for (const char* type : {core::InAppPurchaseEvent::PURCHASE, bingo::UserAnalyticsEvent::LOG_EVENT,
                                 bingo::LoggerEvent::LOG_EVENT, bingo::SalesEvent::SALE_BOUGHT,
                                 bingo::PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, bingo::PurchaseEvent::PURCHASE}) {
            // Captures type by value, since the loop variable changes while the listener lives on.
            // The shared pointer taken from the event keeps it readable after dispatch; an event
            // that is not a GameEvent is stored as null.
            context->eventDispatcher()->addEventListener(type, [this, type](platform::events::Event& e) {
                heard.push_back(type);
                events.push_back(std::dynamic_pointer_cast<core::GameEvent>(e.shared_from_this()));
            });
        }
    }

    // The events heard of one type, in order.
    std::vector<std::shared_ptr<core::GameEvent>> heardOf(const std::string& type) const {
        std::vector<std::shared_ptr<core::GameEvent>> found;
        // Relies on both lists growing together: with A, B, A heard, asking for A returns events 0
        // and 2.
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == type) found.push_back(events[i]);
        return found;
    }

    static void click(const platform::display::DisplayObjectPtr& target) {
        // A fatal assertion leaves only this function, so after a null target the calling test
        // goes on with the failure recorded.
        ASSERT_TRUE(target);
        target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }
    // The first descendant of that name.
    static platform::display::DisplayObjectPtr find(const platform::display::DisplayObjectPtr& in,
                                                    const std::string& name) {
        auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(in);
        if (!container) return nullptr;
        // Direct children are tried before going deeper, so a match among them wins over one
        // nested in an earlier sibling. Below that the search is depth first, in child order. The
        // starting object's own name is never compared.
        if (auto direct = container->getChildByName(name)) return direct;
        for (std::size_t i = 0; i < container->numChildren(); ++i) {
            if (auto deeper = find(container->getChildAt(i), name)) return deeper;
        }
        return nullptr;
    }
    static std::string textOf(const platform::display::DisplayObjectPtr& in, const std::string& name) {
        auto field = std::dynamic_pointer_cast<platform::display::TextField>(find(in, name));
        // The marker tells a missing object, or one that is not a text field, from a field whose
        // text is empty.
        return field ? field->text() : "<none>";
    }
    template <typename T>
    std::shared_ptr<T> shown() const {
        // The cast also accepts classes derived from T; with several matches, the first in the
        // controller's order is returned.
        for (const auto& popup : controller->activePopups()) {
            if (auto typed = std::dynamic_pointer_cast<T>(popup)) return typed;
        }
        return nullptr;
    }
    std::shared_ptr<bingo::PopupVOGeneric> genericShown() const {
        auto popup = shown<bingo::PopupGeneric>();
        // Null means either that no generic popup is active or that its data is of another type.
        return popup ? std::dynamic_pointer_cast<bingo::PopupVOGeneric>(popup->vo()) : nullptr;
    }

    // Entry i here is the type of entry i in events; clear or extend both together, or heardOf
    // pairs them wrongly.
    std::vector<std::string> heard;
    std::vector<std::shared_ptr<core::GameEvent>> events;
};

}  // namespace storetest
