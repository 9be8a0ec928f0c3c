/*
 * Builds the display tree of one ice-cream round from art and room files and animates it without
 * any game logic. The constructor first loads both art libraries into space, because make() can
 * create only what they define, then hangs four finished cards on stage and collects the cups to
 * animate in filling. step() works on that list alone. A failed load just ends the constructor
 * early, so ready() has to be asked before the scene is used.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

// The game screen of the ice-cream room at the device scale: its background and four cards,
// half their cells daubed, five cups under each card and two of them filling with a scoop.
struct IceCreamRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<core::ScriptAnimator>> filling;
    int frames = 0;
    int totalFrames = 1;

    static std::string read(const std::string& path) {
        // A file that cannot be opened gives an empty string here, so a missing file shows up only
        // in what the parser returns.
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        // Null covers two cases: no library defines the class, or the created object is not a
        // container.
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    IceCreamRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_13.json", "assets/art/bg_room_13.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        const auto config = platform::Json::parseOr(read("assets/rooms/rm_13.json"), platform::Value());
        const auto fill = config.get("otherScripts").get("cupAni_4");
        // Without the cup script the scene stops here, with nothing on the stage and filling
        // empty.
        if (!fill.isObject()) return;
        totalFrames = fill.get("totalFrames").toInt();
        if (auto bg = make("RoomBg13")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm13_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(80 + (c / 2) * 740);
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                card->getChildByName("cellsContainer"));
            if (!holder) return;
            for (int id = 0; id < 25; ++id) {
                auto cell = std::make_shared<platform::display::Sprite>();
                // Ids run down the columns: id 7 is column 1, row 2, at x (14.5 + 49.6) * 2 =
                // 128.2 and y (29.65 + 99.2) * 2 = 257.7.
                cell->setX((14.5 + (id / 5) * 49.6) * 2);
                cell->setY((29.65 + (id % 5) * 49.6) * 2);
                if (auto number = make("SplRm13_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(id % 2 ? 2 : 1);
                    // Each column has its own block of 15 numbers and c sets the cards apart: id 7
                    // on card 2 shows 15 + 2 + 1 + 2 = 20.
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                holder->addChild(cell);
            }
            for (int i = 0; i < 5; ++i) {
                auto art = make("SplRm13_CreamCup");
                if (!art) return;
                auto cup = std::make_shared<core::ScriptAnimator>(art, fill.get("script"), totalFrames, 2,
                                                                  core::ScriptAnimator::DATA_FORMAT_2);
                cup->setX((30.75 + 53.75 * i) * 2);
                cup->setY(341.4 * 2);
                // Frames count from 1, hence the added 1. Cups 1 and 3 keep this frame, while cups
                // 0, 2 and 4 go into filling and are moved by the first step().
                cup->gotoAndStop(static_cast<unsigned>(1 + (i * 15) % totalFrames));
                card->addChild(cup);
                if (i % 2 == 0) filling.push_back(cup);
            }
            if (auto design = make("SplRm13_CardDesign")) {
                design->setX(0.1);
                design->setY(271.3 * 2);
                card->addChild(design);
            }
            stage->addChild(card);
        }
    }

    // Three cups on each of four cards make twelve. No early return follows the last of them, so
    // twelve also means that every card reached the stage.
    bool ready() const { return filling.size() == 12; }

    // One display frame: the filling cups play their scripts on, a scoop dropping in.
    void step() {
        ++frames;
        for (std::size_t i = 0; i < filling.size(); ++i)
            filling[i]->gotoAndStop(static_cast<unsigned>(1 + (frames + static_cast<int>(i) * 5) % totalFrames));
    }
};
