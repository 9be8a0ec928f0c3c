/*
 * Puts four cards of the reels room on a stage and keeps twenty reel strips running. The
 * constructor loads the art, fills the cells, then takes the reels out of the card art itself,
 * masks each strip and sets its starting height. For each spinning strip it adds one entry to
 * strips, starts and pictures, and these three lists must stay parallel, as step() reads them by
 * one index. Each step first moves a strip and then places its picture.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"
#include "bingo/roomextensions/special/rm_05/SplRoom05StripPicture.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The game screen of the slot-reels room at the device scale: its background and four cards,
// half their cells daubed, the five reels over each card spinning through their strips behind
// their windows (in whole pixels, each strip shown as one picture, as a spinning reel shows it),
// and the card's target on its own reel.
struct ReelsRoundScene {
    // The height of one symbol step, -74.5 at the device scale. It is negative because a strip is
    // shifted up to bring later symbols into the window.
    static constexpr double STEP = -37.25 * 2;

    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> strips;
    // The resting y of each strip, which step() passes along with the new position.
    std::vector<double> starts;
    std::vector<std::unique_ptr<bingo::SplRoom05StripPicture>> pictures;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    ReelsRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_05.json", "assets/art/bg_room_05.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg05")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm5_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 720);
            card->setY(120 + (c / 2) * 720);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            // The cells go into a container that is part of the card art, so a card without it
            // cannot be filled and ends the setup.
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                card->getChildByName("cellsContainer"));
            if (!holder) return;
            for (int id = 0; id < 25; ++id) {
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((3 + (id / 5) * 48.6) * 2);
                cell->setY((45 + (id % 5) * 47.08) * 2);
                if (auto number = make("SplRm5_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(id % 2 ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                holder->addChild(cell);
            }
            // The loop variable is a string, not a bare pointer, so the comparison with cardSymbol
            // below compares text.
            for (const std::string name : {"reel0", "reel1", "reel2", "reel3", "reel4", "cardSymbol"}) {
                auto reel =
                    std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(card->getChildByName(name));
                auto strip = reel ? reel->getChildByName("mc") : nullptr;
                if (!strip) return;
                // The mask confines the strip to its window; without it the whole strip would show
                // above and below the reel.
                if (auto window = reel->getChildByName("maskMc")) strip->setMask(window);
                // As the reel view keeps it: the lock highlight hidden (the target's too).
                if (auto highlight = reel->getChildByName("fillMc")) highlight->setVisible(false);
                // Each card rests one symbol further along: card 0 at 5 * -74.5 = -372.5, card 3
                // at 8 * -74.5 = -596.
                strip->setY((5 + c % 5) * STEP);
                // The target reel is masked and positioned like the others but stays out of the
                // lists, so it does not spin.
                if (name == "cardSymbol") continue;
                strips.push_back(strip);
                // Read only after setY() above, otherwise the art's own position would be
                // recorded.
                starts.push_back(strip->y());
                pictures.push_back(std::make_unique<bingo::SplRoom05StripPicture>(
                    std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(strip)));
            }
            stage->addChild(card);
        }
    }

    // Five spinning reels on each of four cards; the target reels are not counted.
    bool ready() const { return strips.size() == 20; }

    // One display frame: every reel runs its strip down a little, as a spin does.
    void step() {
        const int frame = frames++;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            // Each frame adds 0.07 to the phase, and each strip is 0.13 ahead of the one before,
            // so the reels do not move alike. Frame 10 with strip 2 gives (70 + 26) % 100, a phase
            // of 0.96.
            const double phase = ((frame * 7 + static_cast<int>(i) * 13) % 100) / 100.0;
            strips[i]->setY(
                bingo::SplRoomWholePixels::from({0, (5 + 4 * (1 - phase)) * STEP}, {0, starts[i]}, *strips[i]->parent())
                    .y);
            pictures[i]->place();
        }
    }
};
