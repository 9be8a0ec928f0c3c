/*
 * Assembles four cards of the lights room on a stage and blinks their bulbs from a frame counter.
 * The constructor loads the art, builds each card from the cells up to the gift, and keeps direct
 * pointers to the moving parts in bulbs and gifts. step() then needs no search through the tree:
 * it derives every bulb's state and the gifts' scale from frames alone. The order of bulbs
 * matters, since step() finds a bulb's card and string from its index.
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

// The game screen of the lights room at the device scale: its background and four cards, half
// their cells daubed and the others tinted by their colour, the strings lighting one after
// another and the centre's gift pulsing on each card.
struct LightsRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::MovieClip>> bulbs;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> gifts;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Callers pass the plain class name; the suffix added here selects the device-scale art.
    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    LightsRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_22.json", "assets/art/bg_room_27.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            // Leaving here keeps both lists empty, so ready() reports the failed load.
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg27")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm22_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 720);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 25; ++id) {
                // With five cells to a column this gives a checkerboard, and adding c inverts it
                // on every other card: 13 daubed cells on cards 0 and 2, 12 on cards 1 and 3.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((2.25 + (id / 5) * 53.1) * 2);
                cell->setY((43.6 + (id % 5) * 51.95) * 2);
                if (!daubed)
                    if (auto tint =
                            std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm22_ColorCell"))) {
                        // The colour goes by row, not by column: id 7 lies in row 2 and shows
                        // frame 3.
                        tint->gotoAndStop(id % 5 + 1);
                        cell->addChild(tint);
                    }
                if (daubed)
                    if (auto dauber = make("SplRm22_Dauber")) cell->addChild(dauber);
                if (auto number = make("SplRm22_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                cells->addChild(cell);
            }
            auto lights = make("SplRm22_Lights");
            if (!lights) return;
            // Children that are not movie clips are skipped. The rest are appended in child order,
            // card after card, which the index arithmetic in step() relies on.
            for (std::size_t k = 0; k < lights->numChildren(); ++k)
                if (auto bulb = std::dynamic_pointer_cast<platform::display::MovieClip>(lights->getChildAt(k)))
                    bulbs.push_back(bulb);
            card->addChild(lights);
            auto gift = make("SplRm22_Gift");
            if (!gift) return;
            // This is the cell formula with column 2 and row 2, so the gift shares the position of
            // cell 12, x 216.9 and y 295.
            gift->setX((2.25 + 2 * 53.1) * 2);
            gift->setY((43.6 + 2 * 51.95) * 2);
            card->addChild(gift);
            gifts.push_back(gift->getChildByName("mc"));
            stage->addChild(card);
        }
    }

    // Sixteen bulbs per card make 64. Both counts are needed: if the last card had no gift, there
    // would be 64 bulbs but three gifts.
    bool ready() const { return gifts.size() == 4 && bulbs.size() == 64; }

    // One display frame: the strings light in turn and go dark again, and each gift pulses.
    void step() {
        ++frames;
        // The number of lit strings goes from 0 to 4, changing every six frames, so the cycle
        // takes 30. At frame 13 it is 2, and bulbs 0 to 7 of each sixteen are on.
        const int lit = (frames / 6) % 5;
        for (std::size_t i = 0; i < bulbs.size(); ++i)
            bulbs[i]->gotoAndStop(static_cast<int>(i % 16 / 4) < lit ? 2 : 1);
        // A triangle wave over ten frames: the scale climbs from 1 to 1.1 at frame 5 and falls
        // back, giving 1.06 at frame 3 and 1.04 at frame 8.
        const double pulse = 1 + 0.1 * ((frames % 10) < 5 ? frames % 5 : 5 - frames % 5) / 5.0;
        for (const auto& gift : gifts)
            if (gift) {
                gift->setScaleX(pulse);
                gift->setScaleY(pulse);
            }
    }
};
