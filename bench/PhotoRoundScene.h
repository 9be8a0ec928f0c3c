/*
 * Lays out four cards of the photo room and plays a shutter clip over each. The constructor loads
 * the art, fills each card with cells, puts the shutter on top and records it in shutters.
 * Playback has no timer of its own: each call of step() advances the shared counter by one, and
 * every shutter picks its frame from that. The constructor can stop at the first missing card or
 * shutter, leaving fewer than four entries for ready() to notice.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The game screen of the photo room at the device scale: its background and four cards, half
// their cells daubed, and a shutter running over each card on its snapshot.
struct PhotoRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::MovieClip>> shutters;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        // The whole file is read unchanged, byte by byte; if it cannot be opened, the result is an
        // empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    PhotoRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_20.json", "assets/art/bg_room_21.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg21")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm20_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 720);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 20; ++id) {
                // Columns of five make this a checkerboard with ten daubed cells on each card, and
                // neighbouring cards show opposite halves.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                // Twenty cells fill four columns of five. Id 7 is column 1, row 2, at x (68.45 +
                // 49.05) * 2 = 235 and y (84.55 + 96.1) * 2 = 361.3.
                cell->setX((68.45 + (id / 5) * 49.05) * 2);
                cell->setY((84.55 + (id % 5) * 48.05) * 2);
                if (auto number = make("SplRm20_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    // A number cell without a txt child stays in place and simply gets no number.
                    // With one, id 19 on card 3 shows 45 + 4 + 1 + 3 = 53.
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm20_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            auto shutter = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm20_Shutter"));
            // The shutter is required, unlike the number and dauber art. Without it the card is
            // dropped before it reaches the stage.
            if (!shutter) return;
            shutter->setX(55 * 2);
            shutter->setY(15 * 2);
            if (auto girl = std::dynamic_pointer_cast<platform::display::MovieClip>(shutter->getChildByName("girl")))
                girl->gotoAndStop(c + 3);
            if (auto bg = std::dynamic_pointer_cast<platform::display::MovieClip>(shutter->getChildByName("bg")))
                bg->gotoAndStop(2);
            // Added after the cells, so that the shutter lies above them.
            card->addChild(shutter);
            shutters.push_back(shutter);
            stage->addChild(card);
        }
    }

    bool ready() const { return shutters.size() == 4; }

    // One display frame: each shutter steps on through its flash and iris.
    void step() {
        ++frames;
        // Each shutter wraps at its own length and runs three frames ahead of the one before. For
        // a clip of 10 frames, shutter 1 at counter 9 gets (9 + 3) % 10 + 1 = 3.
        for (std::size_t i = 0; i < shutters.size(); ++i)
            shutters[i]->gotoAndStop(static_cast<int>((frames + i * 3) % shutters[i]->totalFrames()) + 1);
    }
};
