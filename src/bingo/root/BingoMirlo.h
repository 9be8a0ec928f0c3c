#pragma once

#include <exception>
#include <memory>
#include <string>

#include "core/GameClass.h"
#include "platform/display/Point.h"
#include "rules/offlinegameplay/sfs/OfflineModes.h"

namespace platform::display {
class Stage;
}
namespace platform::gpu {
class Sprite;
class Stage;
}  // namespace platform::gpu
namespace core {
class AssetCaches;
class GpuSprite;
class FlashSprite;
}  // namespace core

namespace bingo {

class AppMemory;
class AssetFileCache;
class BingoContext;
class BingoEnvironment;
class BingoViewPort;

// The game's root display object: the environment and its start-up keys with the boot-up URL,
// the uncaught-error report, the GPU stage, and once that stage has its root, the game
// containers and the context, whose start-up runs the start-up chain.
class BingoMirlo : public core::GameClass {
public:
    static constexpr int OFFLINE_MODE_LEVEL = OfflineModes::OFFLINE_MODE_LEVEL;
    // The environment key of the game server's zone password, a setting shared with the server.
    static constexpr const char* KEY_ZONE_PASSWORD = "sfsZonePassword";
    // The zone password, set by the host from its setting before the start.
    static inline std::string zonePassword;

    ~BingoMirlo() override;

    // Sends on the context's bus; dropped while there is no context.
    void dispatchContextEvent(const std::shared_ptr<platform::events::Event>& event);
    // An error nothing caught: reported once here, and the app goes on.
    void unCaughtExceptionsListener(const std::exception_ptr& error);

    const std::shared_ptr<BingoContext>& context() const { return _bingoContext; }
    const std::shared_ptr<platform::gpu::Stage>& gpuStage() const { return _gpuStage; }
    const std::shared_ptr<BingoViewPort>& viewport() const { return _viewport; }
    std::shared_ptr<platform::display::Stage> displayStage() const;

    void initContext() override;

protected:
    void createEnvironment() override;
    void updateEnvironment() override;
    void init() override;
    virtual void readScreenResolution() {}
    virtual void createGameContainer();
    void initGpu();
    void gpuRootCreateListener();
    // Reported, with the whole log when no rendering context is left; the app goes on.
    void gpuFatalErrorListener(const std::string& text);
    // The context's cleanly ended life: environment, context and both containers go.
    void dropContext();
    // The root's memory, made on first use.
    const std::shared_ptr<AppMemory>& memory();

    std::string version, platform, resolution;
    platform::display::Point assetsResolution, deviceResolution, screenResolutionToUse;
    std::shared_ptr<core::FlashSprite> gameContainer;
    std::shared_ptr<core::GpuSprite> gameGpuContainer;
    std::shared_ptr<platform::gpu::Stage> _gpuStage;
    std::shared_ptr<platform::gpu::Sprite> _gpuRoot;
    platform::display::Point _stageShift;
    std::shared_ptr<BingoEnvironment> _environment;
    std::shared_ptr<BingoContext> _bingoContext;
    std::shared_ptr<BingoViewPort> _viewport;
    // These live as long as the root: each context it starts, a reload's too, is handed the same.
    std::shared_ptr<AppMemory> _memory;
    std::shared_ptr<core::AssetCaches> _assetCaches;
    std::shared_ptr<AssetFileCache> _assetFiles;
};

}  // namespace bingo
