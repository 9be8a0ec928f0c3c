/*
 * Connects the game to a host loop. The constructor writes the options into static settings,
 * creates the stage and registers the pollers and the frame listener; start then builds the root,
 * which reads those settings. Since a reload replaces the context, followContext polls for a new
 * one and attaches the watchers to its bus. Watchers and settings therefore have to be in place
 * before start.
 */
#include "bingo/root/DesktopShell.h"

#include "bingo/device/services/DesktopRatingExtension.h"
#include "bingo/device/services/RateAppService.h"
#include "bingo/device/services/ane/chartboost/ANEServiceChartboost.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/root/BingoContext.h"
#include "bingo/root/BingoMirlo.h"
#include "bingo/root/BingoMirloAIR.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopDeviceServices.h"
#include "core/utils/HttpLoads.h"
#include "platform/device/LoopbackAdNetwork.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"
#include "platform/host/Host.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/SharedObject.h"

namespace bingo {

namespace {

// The store's id of the app, which its ratings page is opened for.
constexpr const char* kStoreAppId = "1095427836";

}  // namespace

DesktopShell::DesktopShell(platform::host::Host& host, Options options) : _host(host), _options(std::move(options)) {
    // An empty folder leaves the store's default untouched.
    if (!_options.dataDir.empty()) platform::storage::SharedObject::setStorageFolder(_options.dataDir);
    // Has to precede start, because the first root built fixes the screen size for the whole
    // process.
    BingoMirlo_Android::screenSize = {static_cast<double>(_options.width), static_cast<double>(_options.height)};
    BingoMirloAIR::endpoints.bootupUrl = _options.bootupUrl;
    BingoMirlo::zonePassword = _options.zonePassword;
    // The back end that serves the boot-up also runs the ad network and the store page stand-ins.
    if (const auto scheme = _options.bootupUrl.find("://"); scheme != std::string::npos) {
        // The search begins after "://" so that its own slashes do not count. The origin ends at
        // the next slash; with no path, npos makes substr take the whole address.
        const std::string origin = _options.bootupUrl.substr(0, _options.bootupUrl.find('/', scheme + 3));
        ANEServiceChartboost::extension =
            std::make_shared<platform::device::LoopbackAdNetwork>(core::HttpLoads::httpClient(), origin + "/adnetwork");
        RateAppService::extension = std::make_shared<DesktopRatingExtension>(core::HttpLoads::httpClient(),
                                                                             origin + "/store/ratings", kStoreAppId);
    }
    _stage = std::make_shared<platform::display::Stage>(_options.width, _options.height);
    _stage->setColor(0x2B1055);
    // The second function tells whether any request is still pending.
    _httpPoller = _host.addPoller([] { core::HttpLoads::httpClient().poll(); },
                                  [] { return core::HttpLoads::httpClient().pending() > 0; });
    _contextPoller = _host.addPoller([this] { followContext(); });
    _frameListener = _host.addFrameListener([this] { _stage->tickFrame(); });
    // The host drives the frames at whatever rate the game sets on the stage.
    _host.setFrameRate(_stage->frameRate());
    // The rate is copied once above and then followed, so the 24 frames that initAirApp sets reach
    // the host as well.
    _stage->setFrameRateListener([this](double fps) { _host.setFrameRate(fps); });
    // Made last because its constructor calls back into this shell to register a watcher.
    _deviceServices = std::make_unique<DesktopDeviceServices>(*this);
}

DesktopShell::~DesktopShell() {
    // Services go first, while the shell they were built on is whole. The stage is shared and may
    // outlive the shell, and the host does, so each callback that captured this is taken back.
    _deviceServices.reset();
    _stage->setFrameRateListener(nullptr);
    _host.removePoller(_httpPoller);
    _host.removePoller(_contextPoller);
    _host.removeFrameListener(_frameListener);
    if (_root && _root->parent()) _root->parent()->removeChild(_root);
}

void DesktopShell::start() {
    _root = std::make_shared<BingoMirlo_Android>();
    // Adding the root fires its stage listener and so starts the app; by now the root is fully
    // built and owned by a shared_ptr, which its reload code relies on.
    _stage->addChild(_root);
}

void DesktopShell::minimised(bool minimised) {
    _deviceServices->minimised(minimised);
}

void DesktopShell::openUrl(const std::string& url) {
    // Before start there is no root, and the link is dropped.
    if (_root) _root->onAppInvoke("invoke", {url});
}

void DesktopShell::watch(std::vector<std::string> types, Watcher seen) {
    // Only stored here. followContext attaches watchers once, on finding a context, so one added
    // later waits for the next context.
    _watchers.emplace_back(std::move(types), std::move(seen));
}

platform::gpu::Stage* DesktopShell::gpuStage() const {
    return _root ? _root->gpuStage().get() : nullptr;
}

void DesktopShell::followContext() {
    if (!_root) return;
    const auto& context = _root->context();
    // The remembered pointer is only compared, never followed, so it may outlast its context.
    if (!context || context.get() == _followed) return;
    _followed = context.get();
    ++_contexts;
    auto bus = context->eventDispatcher();
    for (const char* type : {BingoUIEvent::SHOW_LOBBY, BingoUIEvent::ENTER_ROOM})
        bus->addEventListener(type, [this](platform::events::Event&) { _firstScreen = true; });
    for (const auto& [types, seen] : _watchers) {
        for (const auto& type : types) {
            bus->addEventListener(type, seen);
        }
    }
}

}  // namespace bingo
