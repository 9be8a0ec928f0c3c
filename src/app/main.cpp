// bingo: the desktop game. Opens a window of the screen's size (or none with --headless), starts
// the app against the boot-up address and turns the host loop until the window closes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <SDL.h>

#include "AppOptions.h"
#include "LaunchLinkChannel.h"
#include "SoundOutput.h"
#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopLog.h"
#include "bingo/root/DesktopShell.h"
#include "core/utils/Log.h"
#include "core/view/scrollbar/MouseWheelEvent.h"
#include "platform/display/KeyboardFocus.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/gpu/Stage.h"
#include "platform/host/Browser.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Host.h"
#include "platform/host/RealClock.h"
#include "platform/host/VirtualClock.h"
#include "platform/host/XdgOpen.h"
#include "platform/render/FrameCheck.h"
#include "platform/render/FrameRenderer.h"
#include "platform/storage/FileIO.h"
#include "platform/storage/SharedObject.h"
#include "platform/window/Window.h"
#include "platform/window/WindowFrames.h"

// Sets everything up in an order that matters, then runs one loop until the host is asked to exit
// or the screenshot is taken. Returns 2 for a bad command line, 1 when the window or the
// screenshot fails, and otherwise 0, also when the link went to a game already running.
int main(int argc, char** argv) {
    std::string error;
    auto options = AppOptions::parse(argc, argv, &error);
    if (!options) {
        std::cerr << "bingo: " << error << "\n" << AppOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << AppOptions::usage();
        return 0;
    }

    // The whole log goes to a file of the data folder; the terminal hears only of problems.
    const std::filesystem::path logFile = (options->dataDir.empty() ? platform::storage::SharedObject::storageFolder()
                                                                    : std::filesystem::path(options->dataDir)) /
                                          "bingo.log";
    auto desktopLog = std::make_shared<bingo::DesktopLog>(
        logFile, [](const std::string& line) { std::cerr << "bingo: " << line << "\n"; });
    if (desktopLog->fileOpen())
        std::cout << "bingo: the log is written to " << logFile.string() << "\n";
    else
        std::cerr << "bingo: cannot write the log " << logFile.string() << "\n";
    // The function holds its own shared pointer, so the log object lives as long as the logger may
    // call it.
    core::Log::setDebugOutput([desktopLog](const std::string& line) { desktopLog->write(line); });

    // The local store's files are synced to disk on a thread of their own, not the loop's.
    platform::storage::FileIO::setBackgroundWrites(true);
    const std::string linkSocket = LaunchLinkChannel::socketPath(options->dataDir);
    // Has to come before the channel below is built: its constructor removes the socket file and
    // listens there itself, so a later attempt would no longer reach the running game. When nobody
    // answers, the start goes on and this process opens the link itself.
    if (!options->openUrl.empty() && LaunchLinkChannel::handOver(linkSocket, options->openUrl)) return 0;
    LaunchLinkChannel links(linkSocket);

    std::unique_ptr<platform::host::Clock> clock;
    if (options->virtualClock)
        clock = std::make_unique<platform::host::VirtualClock>();
    else
        clock = std::make_unique<platform::host::RealClock>();
    platform::host::Host host(std::move(clock));
    // Set before the shell is built and started, so a sign-in finds them in place. Headless runs
    // never open a browser for it.
    bingo::FacebookService::networkOptions.account = options->socialAccount;
    bingo::FacebookService::networkOptions.openBrowser = !options->headless;

    // A size given with --size is kept as it is. If the video system or the screen's bounds cannot
    // be had, the default size stays.
    if (!options->headless && !options->sizeGiven && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // The default window fits the screen, keeping the 4:3 of the game.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // One factor for both sides keeps their ratio, and the 1.0 stops the window from
            // growing. For a usable area of 1280x720 the width allows 1.1875 and the height 648 /
            // 768 = 0.84375, so 1024x768 becomes 864x648.
            const double fit = std::min({1.0, usable.w * 0.95 / options->width, usable.h * 0.9 / options->height});
            options->width = static_cast<int>(options->width * fit);
            options->height = static_cast<int>(options->height * fit);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bingo::DesktopShell::Options shellOptions;
    shellOptions.width = options->width;
    shellOptions.height = options->height;
    shellOptions.bootupUrl = options->bootupUrl;
    shellOptions.dataDir = options->dataDir;
    // getenv gives null for an unset variable, and then the option keeps its own default.
    if (const char* password = std::getenv("BINGO_ZONE_PASSWORD")) shellOptions.zonePassword = password;
    // Installed before the shell exists, so the choice between mixer and silence is made before
    // the game can play a sound.
    SoundOutput::install();
    bingo::DesktopShell shell(host, shellOptions);

    std::unique_ptr<platform::window::Window> window;
    if (!options->headless) {
        window = platform::window::Window::open(options->width, options->height, "Bingo Party");
        if (!window) {
            std::cerr << "bingo: no window could be opened; try --headless\n";
            return 1;
        }
        // The game server's traffic ends the wait for window events, as input does.
        host.setWaker([] { platform::window::Window::wake(); });
        // The clipboard and browser handlers are set only with a window; a headless run leaves
        // both as they were.
        platform::host::Clipboard::setHandler(
            [](const std::string& text) { platform::window::Window::setClipboardText(text); });
        platform::host::Browser::setHandler([](const std::string& url) {
            if (!platform::host::XdgOpen::open(url)) std::cerr << "bingo: no browser opened " << url << "\n";
        });
    }
    platform::render::FrameRenderer renderer(options->width, options->height);
    shell.start();
    // Follows start(), so the link reaches a shell that is already started. Links from later
    // starts of the program take the same way through the poller below.
    if (!options->openUrl.empty()) shell.openUrl(options->openUrl);
    host.addPoller([&links, &shell] { links.poll([&shell](const std::string& url) { shell.openUrl(url); }); });
    auto root = shell.root();
    auto& stage = *shell.stage();

    if (window) {
        platform::window::Window::Notices notices;
        notices.key = [&root](int key, bool down, bool repeat) {
            // A held key counts as one press; its repeats are dropped before they reach the root.
            if (repeat) return;
            // Escape stands in for the back key of a device; other keys keep their SDL code.
            const int code = key == SDLK_ESCAPE ? bingo::BingoMirloAIR::KEY_BACK : key;
            // Backspace in a field the player types into edits the text; it is not the back key.
            auto* field = dynamic_cast<platform::display::TextField*>(platform::display::KeyboardFocus::current());
            if (down)
                root->handleKeyPress(code, field && platform::display::KeyboardFocus::isInput(field));
            else
                root->handleKeyUp();
        };
        notices.wheel = [&stage](int delta) {
            // The wheel event goes to whatever lies under the pointer, which may be nothing.
            auto* target = stage.objectUnderPoint(stage.mouseX(), stage.mouseY());
            if (target) target->dispatchEvent(std::make_shared<core::MouseWheelEvent>(delta));
        };
        notices.focus = [&host](bool focused) { focused ? host.activate() : host.deactivate(); };
        notices.minimised = [&host, &shell](bool minimised) {
            shell.minimised(minimised);
            minimised ? host.deactivate() : host.activate();
        };
        notices.drawingLost = [&shell](const std::string& reason) {
            // The GPU stage is looked up when the notice comes, not when it is set, and may be
            // null.
            if (auto* gpu = shell.gpuStage())
                gpu->reportFatalError(std::string(platform::gpu::Stage::NO_CONTEXT) + ": " + reason);
        };
        window->setNotices(std::move(notices));
    }

    std::optional<platform::render::FrameCheck> check;
    // Declared before frames, which keeps a pointer to it, so it is destroyed after frames.
    if (options->checkFrames) check.emplace(options->width, options->height);
    std::optional<platform::window::WindowFrames> frames;
    if (window) {
        frames.emplace(*window, renderer);
        frames->setFullRepaint(options->fullRepaint);
        if (check) frames->setCheck(&*check);
    }
    std::uint64_t differingSeen = 0;
    platform::render::IntRect lastDiffering;
    // Time is read from the host, so under the virtual clock --after counts virtual milliseconds.
    const std::int64_t started = host.now();
    std::int64_t statsDue = started + 1000;
    std::uint64_t drawnFrames = 0;
    while (!host.exitRequested()) {
        try {
            if (options->virtualClock)
                host.advance(10);
            else
                host.turn();
        } catch (...) {
            // An exception thrown in a turn is handed to the root's listener, and the loop carries
            // on with the rest of this pass.
            root->unCaughtExceptionsListener(std::current_exception());
        }
        // Closing the window is the host's exit; a listener may still keep the loop going. The
        // picture changes with the stage's frames: turns between them only take the input.
        const bool frameRan = host.framesRun() != drawnFrames;
        drawnFrames = host.framesRun();
        if (frames && !frames->update(stage, shell.gpuStage(), static_cast<double>(host.now()), frameRan))
            host.requestExit(0);
        // Headless, the frames are drawn only to be checked.
        if (!frames && check && frameRan)
            check->check(renderer, renderer.renderFrame(stage, shell.gpuStage(), options->fullRepaint), stage,
                         shell.gpuStage());
        // The count of differing frames moves only when a new one is found, so passes without one
        // print nothing.
        if (check && check->differing() != differingSeen) {
            // A leftover standing for many frames is told in full once.
            differingSeen = check->differing();
            const auto& d = check->lastDifference();
            // The same rectangle as last time gets one short line; a new one is described and its
            // pictures are saved.
            if (d.rect == lastDiffering)
                std::cerr << "bingo: frame check: frame " << d.frame << " still differs there\n";
            else {
                std::cerr << "bingo: " << platform::render::FrameCheck::describe(d) << "\n";
                // Beside the log, for whoever looks into it.
                check->saveLast((logFile.parent_path() / ("frame-check-" + std::to_string(d.frame))).string());
            }
            lastDiffering = d.rect;
        }
        // Tested after the turn, so even --after 0 lets the app run once before the picture is
        // taken.
        if (!options->screenshot.empty() && host.now() - started >= options->afterMs) {
            // The last argument asks for a whole repaint, so the picture owes nothing to what
            // earlier frames left.
            renderer.renderFrame(stage, shell.gpuStage(), true);
            if (!renderer.savePng(options->screenshot)) {
                std::cerr << "bingo: cannot write " << options->screenshot << "\n";
                return 1;
            }
            // Leaves by the normal way out, so the frame check's summary is still printed.
            break;
        }
        if (frames && options->frameStats && host.now() >= statsDue) {
            // Counted from now and not from the missed due time, so a long stall is followed by
            // one line and not by a burst.
            statsDue = host.now() + 1000;
            const auto s = frames->take();
            // Turns totals into means per frame: 90 ms of drawing over 60 frames prints as 1.50
            // ms. With no frames the factor is 0, which avoids a division by zero.
            const double each = s.frames > 0 ? 1.0 / static_cast<double>(s.frames) : 0;
            std::printf("frames %llu draw %.2f ms present %.2f ms cpu %.1f %%\n",
                        static_cast<unsigned long long>(s.frames), s.drawMs * each, s.presentMs * each, s.cpuPercent);
            std::fflush(stdout);
        }
        if (options->virtualClock) {
            // Virtual time does not wait for the real clock, so this short real pause is all that
            // keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        // Nothing to do before the next timer, frame or network look: sleep till then, or till
        // input comes.
        std::int64_t wake = host.nextWake();
        // Without this a long sleep could overrun the moment of the screenshot. Started at 1000
        // with --after 500, a wake at 2000 is brought forward to 1500; if it is now 1200, the wait
        // is 300 ms.
        if (!options->screenshot.empty()) wake = std::min(wake, started + options->afterMs);
        const std::int64_t wait = wake - host.now();
        // The wait is zero or negative when the wake time has already come. Without a window the
        // sleep is then skipped; with one, waitEvents is still called on each such pass.
        if (window)
            platform::window::Window::waitEvents(wait);
        else if (wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    }
    if (check) std::cout << check->summary() << std::endl;
    return 0;
}
