/*
 * Builds the game from the root display object down. updateEnvironment() picks the layout and
 * publishes the start-up keys; init() makes the GPU stage; and when its root is reported, the
 * containers and then the context are created and the start-up chain runs. dropContext() takes
 * down the environment, context, viewport and containers but leaves the GPU stage, memory and
 * caches for the next context. Errors that nothing caught end up here too and are reported with
 * whatever player and environment still exist.
 */
#include "bingo/root/BingoMirlo.h"

#include <cmath>
#include <typeinfo>

#include "bingo/core/assets/EmbeddedArtClasses.h"
#include "bingo/core/assets/FontsEmbed.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/BingoViewPort.h"
#include "bingo/device/commands/AssetFileCache.h"
#include "bingo/models/AppMemory.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/root/BingoContext.h"
#include "bingo/root/BingoEnvironment.h"
#include "bingo/root/UILayoutDevices.h"
#include "bingo/root/UILayoutPC.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/GameEvent.h"
#include "core/services/assetsloader/AssetCaches.h"
#include "core/utils/Log.h"
#include "core/utils/LogUpload.h"
#include "core/utils/UIUtils.h"
#include "core/view/FlashSprite.h"
#include "core/view/ViewPort.h"
#include "core/view/gpu/GpuRootClass.h"
#include "core/view/gpu/GpuSprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/StageErrorEvent.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistry.h"
#include "platform/mvc/Injector.h"
#include "platform/net/HttpClient.h"

namespace bingo {

using core::GameEnvironment;
namespace Log = core::Log;
namespace LogUpload = core::LogUpload;
using platform::Value;

BingoMirlo::~BingoMirlo() {
    // The current stage is a global raw pointer. It is cleared only if it is still this root's
    // stage, so a stage that another root has since made current stays in place.
    if (_gpuStage && platform::gpu::Stage::current() == _gpuStage.get()) platform::gpu::Stage::setCurrent(nullptr);
}

// Shares ownership with the stage's existing owner, and gives null while this root is not on a
// stage.
std::shared_ptr<platform::display::Stage> BingoMirlo::displayStage() const {
    auto* stage = this->stage();
    return stage ? std::static_pointer_cast<platform::display::Stage>(stage->shared_from_this()) : nullptr;
}

void BingoMirlo::createEnvironment() {
    _environment = std::make_shared<BingoEnvironment>();
    _environment->init();
    _environmentKey = BingoEnvironment::KEY;
}

void BingoMirlo::updateEnvironment() {
    // This has to come first: the resolution it leaves behind chooses the layout below, and the
    // sizes go into the environment.
    readScreenResolution();
    EmbeddedArtClasses::registerAll();
    if (resolution == "2048") {
        UILayoutDevices::init();
        UILayoutDevices::initAssets();
    } else {
        UILayoutPC::init();
        UILayoutPC::initAssets();
    }
    // Set ahead of the environment check because initContext() needs the size for its screen
    // rectangle even when no environment is current.
    screenResolutionToUse = deviceResolution;
    auto env = GameEnvironment::current();
    if (!env) return;
    auto set = [&env, this](const std::string& key, Value value) {
        env->setValue(nsGameEnvSetterKey(), key, std::move(value));
    };
    // A missing, null or empty language falls back to "EN".
    const Value lang = _rootParams.get("lang");
    const std::string language = lang.isNullish() || lang.toString().empty() ? "EN" : lang.toString();
    set(GameEnvironment::KEY_IS_AIR_BUILD, Value(false));
    set(GameEnvironment::KEY_TIMER_DELAY, Value(40));
    set(GameEnvironment::KEY_VERSION, Value(version));
    set(GameEnvironment::KEY_SCREEN_WIDTH, Value(screenResolutionToUse.x));
    set(GameEnvironment::KEY_SCREEN_HEIGHT, Value(screenResolutionToUse.y));
    set(GameEnvironment::KEY_GAME_RESOLUTION_WIDTH, Value(assetsResolution.x));
    set(GameEnvironment::KEY_GAME_RESOLUTION_HEIGHT, Value(assetsResolution.y));
    set(GameEnvironment::KEY_RESOLUTION, Value(resolution));
    set(GameEnvironment::KEY_PLATFORM, Value(platform));
    set("reso", Value(resolution));
    set("device_version", Value("1"));
    set("lang", Value(language));
    set(KEY_ZONE_PASSWORD, Value(zonePassword));
    // The values go into a URL, so each is encoded.
    using platform::net::HttpClient;
    // The query brings its own "?", so bootup_url is taken as an address without one. With base B,
    // platform P, resolution 2048, version 7 and no language, the result is
    // B?device=P&reso=2048&build=7&device_version=1&lang=EN. Without a bootup_url it begins at the
    // "?".
    const Value bootUrl = _rootParams.get("bootup_url");
    const std::string url = (bootUrl.isNullish() ? std::string() : bootUrl.toString()) +
                            "?device=" + HttpClient::urlEncode(platform) +
                            "&reso=" + HttpClient::urlEncode(resolution) + "&build=" + HttpClient::urlEncode(version) +
                            "&device_version=1" + "&lang=" + HttpClient::urlEncode(language);
    set(BingoEnvironment::KEY_APP_PARAMS_PATH, Value(url));
    log("-------------- Environment --------------");
    log("device resolution", deviceResolution.x, deviceResolution.y);
    log("Resolution :", screenResolutionToUse.x, screenResolutionToUse.y);
    log("version :", version);
    log("Platform :", platform);
    log("-----------------------------------------");
}

void BingoMirlo::init() {
    GameClass::init();
    initGpu();
}

void BingoMirlo::initGpu() {
    log("initGpu");
    // The GPU stage outlives a dropped context, so a later call reuses it and builds just new
    // containers and a new context.
    if (_gpuStage) {
        gpuRootCreateListener();
        return;
    }
    // The layout was set up in updateEnvironment(); if it holds no resolution, the size of the
    // assets is used.
    const platform::display::Point size = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(assetsResolution);
    // The stage gets a margin on all four sides. If MAX_EXTENSION were 0.1, a width of 1000 would
    // give a shift of 100, a view 1200 wide and a left edge at -100, which keeps the game's area
    // starting at 0.
    _stageShift = {std::round(size.x * core::ViewPort::MAX_EXTENSION),
                   std::round(size.y * core::ViewPort::MAX_EXTENSION)};
    const double viewW = size.x + 2 * _stageShift.x, viewH = size.y + 2 * _stageShift.y;
    _gpuStage = std::make_shared<platform::gpu::Stage>(static_cast<int>(viewW), static_cast<int>(viewH));
    _gpuStage->setViewPort({-_stageShift.x, -_stageShift.y, viewW, viewH});
    platform::gpu::Stage::setCurrent(_gpuStage.get());
    _gpuRoot = std::make_shared<core::GpuRootClass>();
    _gpuStage->addChild(_gpuRoot);
    // The stage lives as long as this root: the listener goes with both.
    _gpuStage->addEventListener(platform::gpu::Stage::FATAL_ERROR, [this](platform::events::Event& e) {
        if (auto* error = dynamic_cast<platform::gpu::StageErrorEvent*>(&e)) gpuFatalErrorListener(error->text());
    });
    // The scene graph reports its root once the host has turned; without a host at once.
    auto* host = platform::host::Host::current();
    if (!host) {
        gpuRootCreateListener();
        return;
    }
    // The deferred call can come after this root is destroyed. The weak pointer is tested before
    // the raw this is used.
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    host->defer([this, self] {
        if (!self.expired()) gpuRootCreateListener();
    });
}

// The containers come first because the context and the viewport are both constructed with them.
void BingoMirlo::gpuRootCreateListener() {
    createGameContainer();
    initContext();
}

void BingoMirlo::gpuFatalErrorListener(const std::string& text) {
    log("GPU fatal error:", text);
    Log::logError("[BingoMirlo] - GPU layer fatal error: " + text);
    if (text.starts_with(platform::gpu::Stage::NO_CONTEXT)) LogUpload::flushLogTraces();
}

void BingoMirlo::createGameContainer() {
    gameContainer = std::make_shared<core::FlashSprite>();
    addChild(gameContainer);
    // The GPU container is not attached yet; initContext() adds it to the GPU root once start-up
    // has returned.
    gameGpuContainer = std::make_shared<core::GpuSprite>();
}

const std::shared_ptr<AppMemory>& BingoMirlo::memory() {
    if (!_memory) _memory = std::make_shared<AppMemory>();
    return _memory;
}

void BingoMirlo::initContext() {
    // The base class's _context and the typed _bingoContext share one object, so both have to be
    // reset before it can be freed.
    _bingoContext = std::make_shared<BingoContext>(gameContainer, false);
    _context = _bingoContext;
    _bingoContext->getInjector()->mapValue<AppMemory>(memory());
    // Made for the first context and reused by later ones. Like the other mappings here, it has to
    // be in the injector before startup(), which already runs commands that may ask for it.
    if (!_assetCaches) _assetCaches = std::make_shared<core::AssetCaches>();
    _bingoContext->getInjector()->mapValue<core::AssetCaches>(_assetCaches);
    if (!_assetFiles) _assetFiles = std::make_shared<AssetFileCache>();
    _bingoContext->getInjector()->mapValue<AssetFileCache>(_assetFiles);
    const platform::display::Rectangle gameRect(0, 0, assetsResolution.x, assetsResolution.y);
    const platform::display::Rectangle screenRect(0, 0, screenResolutionToUse.x, screenResolutionToUse.y);
    auto stage = displayStage();
    _viewport = BingoViewPort::create(gameContainer, gameGpuContainer, stage, gameRect, screenRect, false);
    _bingoContext->setViewport(_viewport, stage);
    if (auto env = GameEnvironment::current()) {
        // Kept as the framework's viewport: that is the type its readers ask for.
        env->setObject<core::ViewPort>(nsGameEnvSetterKey(), GameEnvironment::KEY_VIEWPORT, _viewport);
        env->setObject(nsGameEnvSetterKey(), GameEnvironment::KEY_STAGE, stage);
    }
    _bingoContext->injectRootParams(_rootParams);
    // From here the start-up chain runs inside the call. The steps below follow its return, so
    // code in the chain cannot count on them: the dispatcher in the environment, the GPU container
    // under its root and the font function.
    _bingoContext->startup();
    if (auto env = GameEnvironment::current())
        env->setObject(nsGameEnvSetterKey(), GameEnvironment::KEY_CONTEXT_DISPATCHER, _bingoContext->eventDispatcher());
    if (_gpuRoot) _gpuRoot->addChild(gameGpuContainer);
    core::UIUtils::setFontFunction([](const std::string& font) { return FontsEmbed::getText(font); });
}

void BingoMirlo::dispatchContextEvent(const std::shared_ptr<platform::events::Event>& event) {
    if (_bingoContext) _bingoContext->dispatchEvent(event);
}

void BingoMirlo::unCaughtExceptionsListener(const std::exception_ptr& error) {
    // "-1" stays as the user when there is no context, no player or a player whose id is still
    // empty.
    std::string userId = "-1";
    if (_bingoContext) {
        auto player = _bingoContext->injector()->getInstance<BingoPlayer>();
        if (player && !player->id().empty()) userId = player->id();
    }
    std::string text;
    // Rethrowing is the way to reach the type and message behind an exception_ptr, which must not
    // be null here. The second handler takes thrown values that do not derive from std::exception,
    // so they cannot escape from the reporter itself.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = platform::mvc::ClassRegistry::demangle(typeid(e)) + " - " + e.what();
    } catch (...) {
        text = "unknown - an error that is not an exception";
    }
    // Failed local-store writes are reported like any other error: they lose the player's data.
    log(text);
    // The environment may already be dropped, in which case the build is recorded as an empty
    // value.
    auto env = GameEnvironment::current();
    Value record = Value::object();
    record.set("type", "ERROR");
    record.set("user_id", userId);
    record.set("build", env ? env->getString(GameEnvironment::KEY_VERSION) : Value());
    record.set("data", "[UNCAUGHT_ERROR] - " + text);
    record.set("errorId", "UNCAUGHT_ERROR");
    record.set("isFatal", false);
    // The analytics record and the log flush do not depend on the context. Only the event between
    // them is lost without one, so an error after dropContext() is still reported.
    BingoUtils::logAnalytics(record);
    dispatchContextEvent(std::make_shared<core::GameEvent>(core::GameEvent::LOG_ERROR, record));
    LogUpload::flushLogTraces();
}

// Each step tolerates null, so a second call has no effect.
void BingoMirlo::dropContext() {
    // Clean-up takes the environment out of the registry while this root still owns it; releasing
    // the pointer alone would not remove the registered entry.
    if (_environment) _environment->cleanUp();
    _environment.reset();
    _bingoContext.reset();
    _context.reset();
    _viewport.reset();
    if (gameContainer) {
        // The container's contents are cleaned up before it leaves its parent and is released.
        core::UIUtils::cleanUpDisplay(gameContainer);
        if (gameContainer->parent()) gameContainer->parent()->removeChild(gameContainer);
    }
    gameContainer.reset();
    // The GPU root survives this call, so the container has to be detached from it; otherwise the
    // old game's sprites would stay on the stage beneath those of the next context.
    if (gameGpuContainer) {
        if (auto* parent = gameGpuContainer->parent()) parent->removeChild(gameGpuContainer);
        gameGpuContainer->removeChildren(true);
    }
    gameGpuContainer.reset();
}

}  // namespace bingo
