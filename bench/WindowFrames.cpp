// Plays the game in a real window on a private X server (Xvfb) against the loopback back end run
// as its own process, and measures what the window costs the game's process: a new player's
// lobby left idle, then the tutorial's round with every called number daubed. Prints "window
// lobby cpu N % round cpu N % present N ms draw N ms" (per cent of one core; milliseconds per
// frame drawn in the round). Then a returning player's lobby, where nothing moves once its
// popups are closed, shows what the loop costs while it only waits: "window idle lobby cpu N %".
// Without Xvfb it says so and skips.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "bingo/core/view/popups/PopupGDPR.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/root/BingoContext.h"
#include "bingo/root/BingoMirlo_Android.h"
#include "bingo/root/DesktopShell.h"
#include "bingo/view/room/buycard/BuyCardView.h"
#include "bingo/view/room/card/CellView.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/services/popup/PopupController.h"
#include "core/utils/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/RealClock.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "platform/storage/FileIO.h"
#include "platform/window/PrivateDisplay.h"
#include "platform/window/Window.h"
#include "platform/window/WindowFrames.h"

namespace {

using platform::display::DisplayObjectContainer;
using platform::display::DisplayObjectPtr;
namespace fs = std::filesystem;

// The back end's program beside this one, on free ports, until the bench ends.
class BackendProcess {
public:
    BackendProcess(const fs::path& data, const std::string& password, int startLevel = 1) {
        const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "bingo-backend";
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string db = (data / "backend.sqlite").string();
        const std::string assets = std::string(BINGO_SOURCE_DIR) + "/assets";
        const std::string level = std::to_string(startLevel);
        const char* argv[] = {program.c_str(), "--http-port", "0",      "--game-port",  "0",
                              "--db",          db.c_str(),    "--data", assets.c_str(), "--start-level",
                              level.c_str(),   nullptr};
        setenv("BINGO_ZONE_PASSWORD", password.c_str(), 1);
        const bool spawned =
            posix_spawn(&pid_, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (!spawned) {
            pid_ = 0;
            close(out[0]);
            return;
        }
        // "ready http=PORT game=PORT" once it listens.
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        if (const auto at = line.find("http="); line.rfind("ready ", 0) == 0 && at != std::string::npos)
            port_ = std::atoi(line.c_str() + at + 5);
    }
    ~BackendProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    int port() const { return port_; }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};

DisplayObjectPtr findNamed(const DisplayObjectPtr& from, const std::string& name) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
    if (!container || !container->visible()) return nullptr;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (child->name() == name && child->visible()) return child;
        if (auto deeper = findNamed(child, name)) return deeper;
    }
    return nullptr;
}

template <typename T>
void collect(const DisplayObjectPtr& from, std::vector<std::shared_ptr<T>>& into) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
    if (!container || !container->visible()) return;
    for (std::size_t i = 0; i < container->numChildren(); ++i) {
        auto child = container->getChildAt(i);
        if (auto hit = std::dynamic_pointer_cast<T>(child)) into.push_back(hit);
        collect(child, into);
    }
}

template <typename T>
std::shared_ptr<T> findOf(const DisplayObjectPtr& from) {
    std::vector<std::shared_ptr<T>> found;
    collect(from, found);
    return found.empty() ? nullptr : found.front();
}

bool click(const DisplayObjectPtr& target) {
    if (!target) return false;
    target->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    return true;
}

// The game as the desktop program runs it: the loop turns, the window shows what changed, and
// the loop sleeps until its next timer, frame or input.
class Game {
public:
    Game(const std::string& bootupUrl, const fs::path& data, const std::string& password)
        : shell(host, {1024, 768, bootupUrl, data.string(), password}) {}

    bool open() {
        window = platform::window::Window::open(1024, 768, "bench");
        if (!window) return false;
        host.setWaker([] { platform::window::Window::wake(); });
        frames.emplace(*window, renderer);
        shell.start();
        return true;
    }
    // Turns until done() holds or the seconds have passed; `each` runs after every turn.
    bool runUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            host.turn();
            ++turns;
            const bool frameRan = host.framesRun() != drawnFrames;
            drawnFrames = host.framesRun();
            frames->update(*shell.stage(), shell.gpuStage(), static_cast<double>(host.now()), frameRan);
            if (each) each();
            platform::window::Window::waitEvents(host.nextWake() - host.now());
        }
        return true;
    }
    void run(double seconds, const std::function<void()>& each = {}) {
        runUntil([] { return false; }, seconds, each);
    }
    // From the start through the login choice and the consent to the lobby, its arrival and its
    // popups settled.
    bool reachLobby() {
        const auto answerStart = [&] {
            click(findNamed(shell.stage(), "guestBtn"));
            if (auto consent = findOf<bingo::PopupGDPR>(shell.stage())) click(findNamed(consent, "btn"));
        };
        if (!runUntil([&] { return shell.firstScreenShown(); }, 60, answerStart)) return false;
        run(3, [&] { popupsClosed(); });
        runUntil([&] { return popupsClosed(); }, 20);
        run(2);
        return true;
    }
    std::shared_ptr<platform::mvc::Injector> injector() const {
        const auto& context = shell.root()->context();
        return context ? context->getInjector() : nullptr;
    }
    bool popupsClosed() {
        auto popups = injector()->getInstance<core::PopupController>();
        if (!popups) return true;
        const auto open = popups->activePopups();
        for (const auto& popup : open)
            if (!click(findNamed(popup, "closeBtn"))) click(findNamed(popup, "claimBtn"));
        return open.empty();
    }
    std::shared_ptr<bingo::RoomModel> room() const {
        auto in = injector();
        return in && in->hasMapping<bingo::RoomModel>() ? in->getInstance<bingo::RoomModel>() : nullptr;
    }
    // A player's taps, five times a second: every called number on the cards, and BINGO! once the
    // first card has one.
    void play() {
        const auto now = std::chrono::steady_clock::now();
        if (now < nextLook) return;
        nextLook = now + std::chrono::milliseconds(200);
        auto model = room();
        if (!model) return;
        std::vector<std::shared_ptr<bingo::CellView>> cells;
        collect(shell.stage(), cells);
        for (const auto& cell : cells)
            if (cell->value() > 0 && cell->daubState() == bingo::CellView::DAUB_TYPE_UNDAUBD &&
                model->hasNumberCalled(cell->value()))
                click(cell);
        if (!model->cards().empty() && model->cards().front() && model->cards().front()->hasABingo())
            click(findNamed(shell.stage(), "bingoBtn"));
    }
    // A press and release at the object's centre, through the stage's hit test.
    void press(const DisplayObjectPtr& target) {
        const auto& stage = shell.stage();
        const auto box = target->getBounds(stage.get());
        stage->handleMouseDown(box.x + box.width / 2, box.y + box.height / 2);
        stage->handleMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    }

    platform::host::Host host{std::make_unique<platform::host::RealClock>()};
    bingo::DesktopShell shell;
    std::unique_ptr<platform::window::Window> window;
    platform::render::FrameRenderer renderer{1024, 768};
    std::optional<platform::window::WindowFrames> frames;
    std::chrono::steady_clock::time_point nextLook;
    std::uint64_t turns = 0;
    std::uint64_t drawnFrames = 0;
};

int fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

}  // namespace

int main() {
    PrivateDisplay display;
    if (!display.ready()) {
        std::printf("window: skipped, no X display and no Xvfb\n");
        return 0;
    }
    core::Log::setDebugOutput([](const std::string&) {});
    platform::storage::FileIO::setBackgroundWrites(true);
    const fs::path data = fs::temp_directory_path() / ("bingo-window-bench-" + std::to_string(getpid()));
    fs::create_directories(data);
    const std::string password = "bench";
    platform::window::WindowFrames::Stats lobby, round, idle;
    std::uint64_t idleTurns = 0;
    {
        BackendProcess backend(data, password);
        if (backend.port() <= 0) return fail("the back end did not start");
        std::filesystem::current_path(BINGO_SOURCE_DIR);
        Game game("http://127.0.0.1:" + std::to_string(backend.port()) + "/bootup", data / "client", password);
        if (!game.open()) {
            std::printf("window: skipped, no window could be opened\n");
            return 0;
        }
        // The lobby's arrival and its popups settle first; then it is left alone.
        if (!game.reachLobby()) return fail("no lobby within 60 s");
        game.frames->take();
        game.run(5);
        lobby = game.frames->take();

        game.shell.root()->context()->dispatchEvent(std::make_shared<bingo::BingoUIEvent>(
            bingo::BingoUIEvent::ENTER_ROOM, std::make_shared<bingo::EnterRoomEventVO>("room_1_card4")));
        std::shared_ptr<bingo::BuyCardView> buy;
        if (!game.runUntil([&] { return (buy = findOf<bingo::BuyCardView>(game.shell.stage())) != nullptr; }, 60))
            return fail("no buy-card screen within 60 s");
        if (!game.runUntil(
                [&] {
                    game.popupsClosed();
                    if (auto slot = buy->cardSlot(1)) game.press(slot);
                    return game.room() && !findOf<bingo::BuyCardView>(game.shell.stage()) &&
                           findOf<bingo::CellView>(game.shell.stage());
                },
                60))
            return fail("no round within 60 s");
        game.run(2, [&] { game.play(); });
        game.frames->take();
        game.run(8, [&] { game.play(); });
        round = game.frames->take();
    }
    {
        // A returning player, past the tutorial: once the popups are closed nothing in the lobby
        // moves.
        const fs::path returning = data / "returning";
        fs::create_directories(returning);
        BackendProcess backend(returning, password, 10);
        if (backend.port() <= 0) return fail("the second back end did not start");
        Game game("http://127.0.0.1:" + std::to_string(backend.port()) + "/bootup", returning / "client", password);
        if (!game.open()) return fail("no second window could be opened");
        if (!game.reachLobby()) return fail("no returning player's lobby within 60 s");
        game.frames->take();
        const auto turnsBefore = game.turns;
        game.run(5);
        idle = game.frames->take();
        idleTurns = game.turns - turnsBefore;
    }
    const double each = round.frames > 0 ? 1.0 / static_cast<double>(round.frames) : 0;
    std::printf("window lobby cpu %.1f %% round cpu %.1f %% present %.2f ms draw %.2f ms\n", lobby.cpuPercent,
                round.cpuPercent, round.presentMs * each, round.drawMs * each);
    std::printf("window idle lobby cpu %.1f %%\n", idle.cpuPercent);
    std::printf("(lobby %llu frames in %.1f s, %lld pixels a frame; round %llu frames in %.1f s, %lld pixels a "
                "frame; idle lobby %llu frames and %llu turns in %.1f s)\n",
                static_cast<unsigned long long>(lobby.frames), lobby.seconds,
                static_cast<long long>(lobby.pixels / std::max<std::uint64_t>(lobby.frames, 1)),
                static_cast<unsigned long long>(round.frames), round.seconds,
                static_cast<long long>(round.pixels / std::max<std::uint64_t>(round.frames, 1)),
                static_cast<unsigned long long>(idle.frames), static_cast<unsigned long long>(idleTurns), idle.seconds);
    platform::storage::FileIO::settle();
    std::error_code ec;
    fs::remove_all(data, ec);
    return 0;
}
