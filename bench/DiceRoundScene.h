/*
 * Sets up four bingo cards from two art libraries, then animates them through two lists gathered
 * while the cards are built: the dice that roll and the counters that pulse. One frame counter
 * drives both, so all cards move in the same phase. The constructor returns early when a library,
 * a card or a die is missing, and the benchmark checks ready() before it starts calling step().
 * Between steps nothing moves by itself, because the clips are placed on their frames with
 * gotoAndStop.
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

// The game screen of the dice-match room at the device scale: its background and four cards, a
// third of their cells daubed, two dice of each card tumbling and the counter pulsing.
struct DiceRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::MovieClip>> rolling;
    // Only the scale of a counter is changed, so a plain display object is enough here, while the
    // dice must be movie clips to be sent to a frame.
    std::vector<platform::display::DisplayObjectPtr> counters;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The cast also accepts a null object, so one null result covers a class that creates nothing
    // and one that creates something other than a container.
    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    DiceRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_06.json", "assets/art/bg_room_06.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg06")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm6_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 720);
            card->setY(140 + (c / 2) * 700);
            if (auto art = card->getChildByName("staticMc")) art->setCacheAsBitmap(true);
            auto cells = std::make_shared<platform::display::Sprite>();
            // The cells go inside the card's own cellsContainer, so their positions count from
            // that container's origin and not from the card's.
            if (auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                    card->getChildByName("cellsContainer")))
                holder->addChild(cells);
            for (int id = 0; id < 25; ++id) {
                // A third of 25 is not whole: card 0 daubs nine cells (0, 3, up to 24), the other
                // cards eight each.
                const bool daubed = (id + c) % 3 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((10 + (id / 5) * 53) * 2);
                cell->setY((44 + (id % 5) * 53) * 2);
                if (auto number = make("SplRm6_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    // Column id / 5 starts at 15 times its index plus 1, so id 7 reads 15 + 2 + 1
                    // = 18. The card index plays no part, and the four cards carry the same
                    // numbers.
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm6_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            for (int r = 0; r < 5; ++r) {
                auto die = std::dynamic_pointer_cast<platform::display::MovieClip>(
                    card->getChildByName("dice_" + std::to_string(r)));
                if (!die) return;
                auto face = std::dynamic_pointer_cast<platform::display::MovieClip>(die->getChildByName("mc"));
                // The remainder keeps the face within frames 1 to 6 and varies it by die and by
                // card: die 4 on card 3 gets 7 % 6 + 1 = 2.
                if (face) face->gotoAndStop((r + c) % 6 + 1);
                // Each die starts on its last frame. Dice 0, 2 and 4 stay there, as step() touches
                // only those put in the rolling list.
                die->gotoAndStop(die->totalFrames());
                if (r == 1 || r == 3) rolling.push_back(die);
            }
            if (auto counter = card->getChildByName("counterMc")) counters.push_back(counter);
            stage->addChild(card);
        }
    }

    // Eight is two rolling dice on each of four cards. The counters are not part of the test, as a
    // card may go without one.
    bool ready() const { return rolling.size() == 8; }

    // One display frame: two dice of each card tumble, the counters pulse.
    void step() {
        const int frame = frames++;
        // The remainder runs from 0 to totalFrames() - 2, so the tumble loops over frames 2 to the
        // last and never shows frame 1. A die of 10 frames goes 2, 3, up to 10, then 2 again.
        for (auto& die : rolling)
            die->gotoAndStop(frame % (die->totalFrames() - 1) + 2);
        // A triangle wave of 12 steps: the scale is 1 at step 0, 1.1 at step 3, peaks at 1.2 at
        // step 6 and is back to 1.1 at step 9. The two halves meet at the peak without a jump.
        const double s = 1 + 0.2 * ((frame % 12) < 6 ? (frame % 6) / 6.0 : 1 - (frame % 6) / 6.0);
        for (auto& counter : counters) {
            counter->setScaleX(s);
            counter->setScaleY(s);
        }
    }
};
