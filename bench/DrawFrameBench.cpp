// Times the retained frame renderer at 2048 x 1536: a busy full frame (hundreds of shapes, text
// fields and bitmaps) with its rasters kept (its unchanged layer settled into one raster, and
// also composited object by object) and drawn cold, against a plain fill of the same surface,
// and a typical round frame of a game screen (four cards; one ball called, three cells
// daubed, one counter tweening and one chat line arriving). Each figure is the median of several
// runs, with their spread. Beside it, a frame of each special room's game screen mid-animation,
// drawn with the room's own art library and keyframe scripts, with its ratio to the typical frame.
// `--loaded` measures everything twice: as it is, then with a busy thread for every core beside
// it (a machine shared with other work), printed as rows of their own.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "BasketRoundScene.h"
#include "BombRoundScene.h"
#include "CarnivalRoundScene.h"
#include "CrackRoundScene.h"
#include "DiceRoundScene.h"
#include "DigRoundScene.h"
#include "DiverRoundScene.h"
#include "GiftConveyorRoundScene.h"
#include "IceCreamRoundScene.h"
#include "LightsRoundScene.h"
#include "NutRoundScene.h"
#include "PhotoRoundScene.h"
#include "PlaneRoundScene.h"
#include "PrinceRoundScene.h"
#include "ReelsRoundScene.h"
#include "RocketRoundScene.h"
#include "RomanceRoundScene.h"
#include "SceneArt.h"
#include "TournamentScene.h"
#include "WalkerRoundScene.h"
#include "XmasRoundScene.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/FrameRenderer.h"
#include "platform/value/Json.h"

using namespace platform::display;
using platform::render::FrameRenderer;

namespace {

constexpr int W = 2048, H = 1536;
constexpr int RUNS = 7;

std::shared_ptr<Stage> busyStage() {
    auto stage = std::make_shared<Stage>(W, H);
    auto layer = std::make_shared<Sprite>();
    stage->addChild(layer);
    for (int i = 0; i < 400; ++i) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        std::uint32_t colour = (i * 2654435761u) & 0xFFFFFF;
        if (i % 4 == 3) {
            g.beginGradientFill(GradientType::Linear, {colour, 0xFFFFFF}, {1, 0.6}, {0, 255},
                                Matrix::gradientBox(120, 80));
        } else {
            g.beginFill(colour, i % 5 == 0 ? 0.6 : 1.0);
        }
        if (i % 3 == 0) g.lineStyle(2, 0x000000);
        switch (i % 3) {
            case 0:
                g.drawRect(0, 0, 120, 80);
                break;
            case 1:
                g.drawCircle(40, 40, 40);
                break;
            default:
                g.drawRoundRect(0, 0, 120, 80, 24);
                break;
        }
        s->setX((i * 97) % (W - 120));
        s->setY((i * 61) % (H - 80));
        layer->addChild(s);
    }
    auto pixels = std::make_shared<BitmapData>(96, 96, true, 0xFF2266AA);
    pixels->fillRect({24, 24, 48, 48}, 0x80FFFF00);
    for (int i = 0; i < 60; ++i) {
        auto b = std::make_shared<Bitmap>(pixels, true);
        b->setX((i * 331) % (W - 96));
        b->setY((i * 173) % (H - 96));
        if (i % 2) b->setScaleX(1.5), b->setScaleY(1.5);
        layer->addChild(b);
    }
    for (int i = 0; i < 120; ++i) {
        auto t = std::make_shared<TextField>();
        t->setDefaultTextFormat(TextFormat("DejaVu Sans", 18.0 + i % 4 * 6, 0x101010u, i % 2 == 0));
        t->setAutoSize(TextFieldAutoSize::Left);
        t->setText("Player " + std::to_string(i) + " - 12,345 chips");
        t->setX((i * 211) % (W - 300));
        t->setY((i * 127) % (H - 40));
        layer->addChild(t);
    }
    return stage;
}

std::shared_ptr<TextField> label(const std::string& text, double size, std::uint32_t colour, bool bold = true) {
    auto t = std::make_shared<TextField>();
    t->setDefaultTextFormat(TextFormat("DejaVu Sans", size, colour, bold));
    t->setAutoSize(TextFieldAutoSize::Left);
    t->setText(text);
    return t;
}

// A game screen: background, HUD with counters, four cards of 25 numbered cells, the called
// ball with its history, and a chat panel whose lines scroll over its white body under a
// rectangular mask.
struct RoundScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
    std::vector<std::shared_ptr<Sprite>> cells;
    std::shared_ptr<TextField> ball, counter;
    std::shared_ptr<Sprite> chatLines;
    std::vector<std::shared_ptr<Sprite>> history;
    int calls = 0, daubs = 0, chats = 0;
    double chips = 12000;

    RoundScene() {
        auto bgPixels = std::make_shared<BitmapData>(W, H, false, 0xFF1B3A6B);
        for (int y = 0; y < H; y += 64)
            bgPixels->fillRect({0, double(y), double(W), 32}, 0xFF20457E);
        stage->addChild(std::make_shared<Bitmap>(bgPixels));

        auto hud = std::make_shared<Sprite>();
        hud->graphics().beginGradientFill(GradientType::Linear, {0x2B1055, 0x7597DE}, {1, 1}, {0, 255},
                                          Matrix::gradientBox(W, 110, 1.5708));
        hud->graphics().drawRect(0, 0, W, 110);
        stage->addChild(hud);
        counter = label("12,000", 40, 0xFFD700);
        counter->setX(1700);
        counter->setY(30);
        hud->addChild(counter);
        auto level = label("Level 12", 36, 0xFFFFFF);
        level->setX(60);
        level->setY(32);
        hud->addChild(level);

        for (int c = 0; c < 4; ++c) {
            auto card = std::make_shared<Sprite>();
            auto frame = std::make_shared<Shape>();
            frame->graphics().lineStyle(4, 0x8B4513);
            frame->graphics().beginFill(0xFFF8E7);
            frame->graphics().drawRoundRect(0, 0, 600, 640, 40);
            frame->setFilters({std::make_shared<GlowFilter>(0x000000, 0.4, 12, 12, 1, 1)});
            card->addChild(frame);
            card->setX(120 + (c % 2) * 700);
            card->setY(180 + (c / 2) * 680);
            for (int col = 0; col < 5; ++col) {
                auto head = label(std::string(1, "BINGO"[col]), 48, 0xC0392B);
                head->setX(40 + col * 110);
                head->setY(12);
                card->addChild(head);
                for (int row = 0; row < 5; ++row) {
                    auto cell = std::make_shared<Sprite>();
                    cell->graphics().beginFill(0xFFFFFF);
                    cell->graphics().drawRoundRect(0, 0, 100, 100, 16);
                    cell->setX(30 + col * 110);
                    cell->setY(80 + row * 108);
                    auto number = label(std::to_string(col * 15 + row * 3 + c + 1), 40, 0x222222);
                    number->setX(22);
                    number->setY(26);
                    cell->addChild(number);
                    card->addChild(cell);
                    cells.push_back(cell);
                }
            }
            stage->addChild(card);
        }

        auto ballHolder = std::make_shared<Sprite>();
        ballHolder->setX(1560);
        ballHolder->setY(200);
        auto disc = std::make_shared<Shape>();
        disc->graphics().beginGradientFill(GradientType::Radial, {0xFFFFFF, 0xE74C3C}, {1, 1}, {0, 255},
                                           Matrix::gradientBox(260, 260));
        disc->graphics().drawCircle(130, 130, 130);
        ballHolder->addChild(disc);
        ball = label("B 7", 80, 0x111111);
        ball->setX(60);
        ball->setY(80);
        ballHolder->addChild(ball);
        stage->addChild(ballHolder);
        for (int i = 0; i < 5; ++i) {
            auto small = std::make_shared<Sprite>();
            small->graphics().beginFill(0x3498DB);
            small->graphics().drawCircle(40, 40, 40);
            small->addChild(label(std::to_string(i + 1), 30, 0xFFFFFF));
            small->setX(1540 + i * 90);
            small->setY(500);
            stage->addChild(small);
            history.push_back(small);
        }

        // As the game's chat: a cream panel with a white body the lines scroll over.
        auto chat = std::make_shared<Sprite>();
        chat->graphics().beginFill(0xFFF6E0);
        chat->graphics().drawRoundRect(-12, -56, 484, 680, 36);
        chat->graphics().beginFill(0xFFFFFF);
        chat->graphics().drawRoundRect(0, 0, 460, 600, 24);
        chat->setX(1540);
        chat->setY(760);
        chatLines = std::make_shared<Sprite>();
        chat->addChild(chatLines);
        auto clip = std::make_shared<Shape>();
        clip->graphics().beginFill(0);
        clip->graphics().drawRect(1552, 772, 436, 576);
        stage->addChild(clip);
        chatLines->setMask(clip);
        stage->addChild(chat);
        for (int i = 0; i < 12; ++i)
            addChatLine();
    }

    void addChatLine() {
        auto line = label("Player" + std::to_string(chats % 9) + ": good luck everyone " + std::to_string(chats), 24,
                          0x3A2A4D, false);
        line->setX(12);
        line->setY(chats * 40);
        chatLines->addChild(line);
        ++chats;
        // The newest line sits at the bottom of the panel.
        chatLines->setY(std::min(0, 560 - chats * 40));
    }

    // One frame of a round.
    void step() {
        ++calls;
        ball->setText(std::string(1, "BINGO"[calls % 5]) + " " + std::to_string(calls % 75 + 1));
        for (int i = 0; i < 3; ++i) {
            auto& cell = cells[(daubs++ * 37) % cells.size()];
            auto daub = std::make_shared<Shape>();
            daub->graphics().beginFill(0xE91E63, 0.8);
            daub->graphics().drawCircle(50, 50, 42);
            cell->addChild(daub);
            if (cell->numChildren() > 3) cell->removeChildAt(1);
        }
        chips += 37.5;
        counter->setText(std::to_string(static_cast<int>(chips)));
        addChatLine();
        if (chatLines->numChildren() > 30) chatLines->removeChildAt(0);
    }
};

// The gem room's game screen: its background and four of its cards at the device scale, with
// numbers (some over gems) and daubs, and a row blast of the room's script running on each card,
// six script frames a display frame, a new row every few frames.
struct GemRoundScene {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(W, H);
    platform::art::ClassSpace space;
    platform::Value blast;
    std::vector<std::shared_ptr<DisplayObjectContainer>> cards;
    std::vector<std::shared_ptr<core::ScriptAnimator>> running;
    int frames = 0;

    std::shared_ptr<DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    }

    GemRoundScene() {
        for (const auto& file : {"assets/art/rm_03.json", "assets/art/bg_room_03.json"}) {
            auto library = platform::art::ArtLibraryReader::read(SceneArt::read(file));
            if (!library) return;
            space.define(library);
        }
        blast = platform::Json::parseOr(SceneArt::read("assets/rooms/rm_03.json"), platform::Value())
                    .get("blastAnimScript");
        if (!blast.isObject()) return;
        if (auto bg = make("RoomBg03")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm3_Card");
            if (!card) return;
            card->setX(120 + (c % 2) * 700);
            card->setY(160 + (c / 2) * 700);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(card->getChildByName("cellsContainer"));
            for (int id = 0; id < 25; ++id) {
                auto cell = std::make_shared<Sprite>();
                cell->setX((4.35 + (id / 5) * 52.4) * 2);
                cell->setY((28.1 + (id % 5) * 52.2) * 2);
                if (id % 3 == 0) cell->addChild(make("SplRm3_Dauber"));
                auto number = std::dynamic_pointer_cast<MovieClip>(make("SplRm3_NumberCell"));
                if (number) {
                    number->gotoAndStop(id % 4 == 1 ? 2 + id % 5 : 1);
                    if (auto text = std::dynamic_pointer_cast<TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                (holder ? holder : card)->addChild(cell);
            }
            cards.push_back(card);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    void step() {
        if (frames++ % 10 == 0) {
            const int row = (frames / 10) % 5;
            for (auto& card : cards) {
                auto art = make("SplRm3_BlastAnim");
                if (!art) continue;
                auto animator = std::make_shared<core::ScriptAnimator>(
                    art, blast.get("script"), blast.get("totalFrames").toInt(), 2, core::ScriptAnimator::DATA_FORMAT_2);
                animator->setX((4.35 + 7) * 2);
                animator->setY((28.1 + row * 52.2 + 7) * 2);
                card->addChild(animator);
                running.push_back(animator);
            }
        }
        for (auto it = running.begin(); it != running.end();) {
            const int next = (*it)->currentFrame() + 6;
            if (next > (*it)->totalFrames()) {
                if ((*it)->parent()) (*it)->parent()->removeChild(*it);
                (*it)->cleanUp();
                it = running.erase(it);
                continue;
            }
            (*it)->gotoAndStop(static_cast<unsigned>(next));
            ++it;
        }
    }
};

struct Spread {
    double median, low, high;
};

Spread measure(const std::function<double()>& once) {
    std::vector<double> runs;
    for (int i = 0; i < RUNS; ++i)
        runs.push_back(once());
    std::sort(runs.begin(), runs.end());
    return {runs[runs.size() / 2], runs.front(), runs.back()};
}

double millisPer(int frames, const std::function<void()>& frame) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / frames;
}

// What the rows of this pass are headed with: nothing at rest, "loaded " beside the busy threads.
std::string pass;
// Frames a round plays before it is measured: ten seconds at the stage's 24 a second, as long as
// the longest loop of looks a room shows (the merry-go-round's horses come to new poses for about
// as long), so that what is measured is the frame a round draws for most of its minutes.
constexpr int SETTLE_FRAMES = 240;
// Times 40 typical round frames (empty when they are not measured): each room's frame is told
// against them, timed in turn with it so that both see the same load of a shared machine.
std::function<double()> typicalFrames;

void print(const std::string& what, const Spread& s) {
    std::printf("%-40s: %8.3f ms  (runs %.3f .. %.3f)\n", (pass + what).c_str(), s.median, s.low, s.high);
}

// The rooms named on the command line (all when none is): one room measured alone is what a
// profiler is run on.
std::vector<std::string> onlyRooms;

bool wanted(const std::string& room) {
    return onlyRooms.empty() || std::find(onlyRooms.begin(), onlyRooms.end(), room) != onlyRooms.end();
}

// A themed room's round frame: SETTLE_FRAMES frames settle the caches, then each measured frame
// is one step of the scene's animation.
template <typename Scene>
void printRoomFrame(const std::string& room, Scene& scene) {
    if (!wanted(room)) return;
    if (!scene.ready()) {
        std::printf("%sspecial round frame %s: the room's art did not load\n", pass.c_str(), room.c_str());
        return;
    }
    FrameRenderer sceneRenderer(W, H);
    sceneRenderer.renderFrame(*scene.stage, nullptr, true);
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        scene.step();
        sceneRenderer.renderFrame(*scene.stage, nullptr);
    }
    std::vector<double> ratios;
    Spread figure = measure([&] {
        const double roomMs = millisPer(40, [&] {
            scene.step();
            sceneRenderer.renderFrame(*scene.stage, nullptr);
        });
        if (typicalFrames) ratios.push_back(roomMs / typicalFrames());
        return roomMs;
    });
    const std::string what = "special round frame " + room;
    if (ratios.empty()) {
        print(what, figure);
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("%-40s: %8.3f ms  (runs %.3f .. %.3f)  %.2fx the typical (%.2f .. %.2f)\n", (pass + what).c_str(),
                figure.median, figure.low, figure.high, ratios[ratios.size() / 2], ratios.front(), ratios.back());
}

// The same for a scene that needs only the frame's size; it lives while it is measured.
template <typename Scene>
void printRoomFrameOf(const std::string& room) {
    if (!wanted(room)) return;
    Scene scene(W, H);
    printRoomFrame(room, scene);
}

void printRoomFrames();

// Threads that keep every core busy while they live, as other programs on a shared machine do.
class Load {
public:
    explicit Load(unsigned threads) {
        for (unsigned i = 0; i < threads; ++i)
            threads_.emplace_back([this] {
                std::uint64_t x = 88172645463325252ull;
                while (!stop_.load(std::memory_order_relaxed))
                    for (int k = 0; k < 4096; ++k)
                        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                sink_ += x;
            });
    }
    ~Load() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
    }
    Load(const Load&) = delete;
    Load& operator=(const Load&) = delete;

private:
    std::atomic<bool> stop_ = false;
    std::atomic<std::uint64_t> sink_ = 0;
    std::vector<std::thread> threads_;
};

void measureAll();

}  // namespace

int main(int argc, char** argv) {
    bool loaded = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--loaded")
            loaded = true;
        else
            onlyRooms.emplace_back(argv[i]);
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (bool withLoad : {false, true}) {
        if (withLoad && !loaded) break;
        std::unique_ptr<Load> load;
        if (withLoad) {
            pass = "loaded ";
            load = std::make_unique<Load>(cores);
            std::printf("loaded: %u busy threads beside the frames\n", cores);
        }
        if (onlyRooms.empty())
            measureAll();
        else
            printRoomFrames();
    }
    return 0;
}

namespace {

void measureAll() {
    FrameRenderer renderer(W, H);
    auto busy = busyStage();
    renderer.renderFrame(*busy, nullptr, true);
    // One shape moving keeps the layer from settling into one raster: every object is composited
    // from its own.
    auto& layer = static_cast<DisplayObjectContainer&>(*busy->getChildAt(0));
    int nudge = 0;
    Spread perObject = measure([&] {
        return millisPer(20, [&] {
            layer.getChildAt(0)->setX(nudge++ % 2);
            renderer.renderFrame(*busy, nullptr, true);
        });
    });
    for (std::uint64_t i = 0; i <= platform::render::SettledContainers::SETTLE_FRAMES; ++i)
        renderer.renderFrame(*busy, nullptr, true);

    FrameRenderer plainRenderer(W, H);
    auto plain = std::make_shared<Stage>(W, H);
    plainRenderer.renderFrame(*plain, nullptr, true);
    // The busy frame and the fill are timed in turn, so that each ratio compares the two under
    // the same load of a shared machine.
    std::vector<double> ratios;
    Spread warm = measure([&] {
        double busyMs = millisPer(20, [&] { renderer.renderFrame(*busy, nullptr, true); });
        double fillMs = millisPer(50, [&] { plainRenderer.renderFrame(*plain, nullptr, true); });
        ratios.push_back(fillMs > 0 ? busyMs / fillMs : 0);
        return busyMs;
    });
    std::sort(ratios.begin(), ratios.end());
    Spread cold = measure([&] {
        return millisPer(5, [&] {
            renderer.dropCaches();
            renderer.renderFrame(*busy, nullptr, true);
        });
    });

    Spread fill = measure([&] { return millisPer(50, [&] { plainRenderer.renderFrame(*plain, nullptr, true); }); });

    FrameRenderer roundRenderer(W, H);
    RoundScene round;
    roundRenderer.renderFrame(*round.stage, nullptr, true);
    for (int i = 0; i < SETTLE_FRAMES; ++i) {
        round.step();
        roundRenderer.renderFrame(*round.stage, nullptr);
    }
    std::int64_t repainted = 0;
    int rounds = 0;
    Spread typical = measure([&] {
        return millisPer(40, [&] {
            round.step();
            roundRenderer.renderFrame(*round.stage, nullptr);
            for (const auto& r : roundRenderer.repainted())
                repainted += r.area();
            ++rounds;
        });
    });

    const std::uint64_t scrolled = roundRenderer.framesScrolled();
    std::printf("%sbusy frame: 580 objects, full repaint, %u threads at most\n", pass.c_str(), 8u);
    print("busy full frame, caches warm", warm);
    print("  the same, composited object by object", perObject);
    print("busy full frame, cold", cold);
    print("plain fill", fill);
    std::printf("%-40s: %8.1f  (runs %.1f .. %.1f)\n", (pass + "ratio busy (warm) / plain fill").c_str(),
                ratios[ratios.size() / 2], ratios.front(), ratios.back());
    print("typical round frame", typical);
    typicalFrames = [&] {
        return millisPer(40, [&] {
            round.step();
            roundRenderer.renderFrame(*round.stage, nullptr);
        });
    };
    printRoomFrames();
    typicalFrames = nullptr;
    std::printf("%-40s: %8.1f %% of the frame (%lld pixels a frame)\n",
                (pass + "round frame repaint and upload area").c_str(),
                100.0 * double(repainted) / rounds / (double(W) * H), static_cast<long long>(repainted / rounds));
    std::printf("%-40s: %8llu of %d\n", (pass + "round frames whose chat moved its pixels").c_str(),
                static_cast<unsigned long long>(scrolled), SETTLE_FRAMES + rounds);
    std::printf("%-40s: %8.1f MiB of %zu MiB\n", (pass + "raster cache (busy scene)").c_str(),
                renderer.cacheBytes() / 1048576.0, renderer.cacheBudget() >> 20);
}

void printRoomFrames() {
    // The bomb room: a detonation and its chain of blasts on each card.
    printRoomFrameOf<BombRoundScene>("rm_07");
    if (wanted("rm_03")) {
        GemRoundScene gems;
        printRoomFrame("rm_03", gems);
    }
    // The walker rooms: a dig and its crack on each card.
    const std::vector<std::tuple<std::string, std::string, std::string, std::string, std::vector<double>>> walkers = {
        {"rm_09", "SplRm9", "bg_room_09", "RoomBg09", {4, 44, 53.75, 55}},
        {"rm_11", "SplRm11", "bg_room_11", "RoomBg11", {6, 54, 53.2, 51.6}}};
    for (const auto& [room, prefix, bgFile, bgClass, grid] : walkers) {
        WalkerRoundScene walker(W, H, room, prefix, bgFile, bgClass, grid);
        printRoomFrame(room, walker);
    }
    // The romance room: the couple walking toward each other on each card.
    printRoomFrameOf<RomanceRoundScene>("romance_2014");
    // The dig-blocks room: the miner's swing, a block dug and a nugget in flight on each card.
    printRoomFrameOf<DigRoundScene>("rm_08");
    // The rocket room: a rocket in flight and an explosion on each card.
    printRoomFrameOf<RocketRoundScene>("rm_14");
    // The diver room: the diver swimming and coins flying to the chest on each card.
    printRoomFrameOf<DiverRoundScene>("rm_19");
    // The photo room: a shutter running over each card.
    printRoomFrameOf<PhotoRoundScene>("rm_20");
    // The lights room: the strings lighting in turn and the centre's gift pulsing on each card.
    printRoomFrameOf<LightsRoundScene>("rm_22");
    // The gems-and-baskets room: gems flying into their baskets on each card.
    printRoomFrameOf<BasketRoundScene>("rm_16");
    // The carnival rooms: a duck shot on the card, or the carousel turning behind its window.
    for (const char* room : {"rm_10", "rm_12"}) {
        CarnivalRoundScene carnival(W, H, room);
        printRoomFrame(room, carnival);
    }
    // The plane room: a plane in flight and a die tumbling on each card.
    printRoomFrameOf<PlaneRoundScene>("rm_15");
    // The prince room: the two figures hopping on each card.
    printRoomFrameOf<PrinceRoundScene>("rm_18");
    // The nut room: a star flying to its nut and the squirrel running on each card.
    printRoomFrameOf<NutRoundScene>("rm_21");
    // The tournament room: its buy-card screen between rounds, the free entry counting down.
    printRoomFrameOf<TournamentScene>("tournament");
    // The cracking-blocks room: a marble falling through broken blocks on each card.
    printRoomFrameOf<CrackRoundScene>("rm_04");
    // The dice-match room: two dice tumbling and the counter pulsing on each card.
    printRoomFrameOf<DiceRoundScene>("rm_06");
    // The slot-reels room: every reel spinning on each card.
    printRoomFrameOf<ReelsRoundScene>("rm_05");
    // The ice-cream room: cups filling on each card.
    printRoomFrameOf<IceCreamRoundScene>("rm_13");
    // The socks room: the stockings turning, a ball rolling down the chute and a die popping up.
    printRoomFrameOf<XmasRoundScene>("xmas_2014");
    // The gift-conveyor room: gifts sliding and falling, the elf climbing on each card.
    printRoomFrameOf<GiftConveyorRoundScene>("rm_17");
}

}  // namespace
