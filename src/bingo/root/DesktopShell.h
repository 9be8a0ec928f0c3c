#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class Stage;
}
namespace platform::events {
class Event;
}
namespace platform::gpu {
class Stage;
}
namespace platform::host {
class Host;
}
namespace platform::mvc {
class Context;
}

namespace bingo {

class BingoMirlo_Android;
class DesktopDeviceServices;

// The desktop's side of the app: the stage of the screen's size with the document class on it,
// the HTTP client polled from the host loop, the stage's frames at its rate, and a look at the
// notices every context of the run carries (the first screen among them).
class DesktopShell {
public:
    struct Options {
        int width = 1024;
        int height = 768;
        std::string bootupUrl;
        // The folder of the local store and the documents; the default one when empty.
        std::string dataDir;
        std::string zonePassword;
    };

    DesktopShell(platform::host::Host& host, Options options);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Builds the root and puts it on the stage, which starts the app.
    void start();

    // Calls seen with each notice of these types, on the bus of every context the run makes.
    using Watcher = std::function<void(platform::events::Event&)>;
    void watch(std::vector<std::string> types, Watcher seen);
    // The lobby was asked for or a room entered: start-up reached its first screen.
    bool firstScreenShown() const { return _firstScreen; }
    int contextsMade() const { return _contexts; }

    // The window was minimised or restored.
    void minimised(bool minimised);
    // The app was opened through a link (or a running game is handed one).
    void openUrl(const std::string& url);

    const std::shared_ptr<platform::display::Stage>& stage() const { return _stage; }
    const std::shared_ptr<BingoMirlo_Android>& root() const { return _root; }
    platform::gpu::Stage* gpuStage() const;

private:
    void followContext();

    platform::host::Host& _host;
    Options _options;
    std::shared_ptr<platform::display::Stage> _stage;
    std::shared_ptr<BingoMirlo_Android> _root;
    std::uint64_t _httpPoller = 0, _contextPoller = 0, _frameListener = 0;
    const platform::mvc::Context* _followed = nullptr;
    int _contexts = 0;
    bool _firstScreen = false;
    std::vector<std::pair<std::vector<std::string>, Watcher>> _watchers;
    std::unique_ptr<DesktopDeviceServices> _deviceServices;
};

}  // namespace bingo
