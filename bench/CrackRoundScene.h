/*
 * Builds a four-card display tree once, in the constructor, and afterwards changes only the height
 * of the marbles, so that a benchmark can render the same scene after each step(). The constructor
 * puts two art libraries into the class space, and make() creates the pieces from there by name.
 * Missing art raises no error: the constructor returns early, so ready() is asked before the scene
 * is stepped and timed. The marbles belong both to the stage's tree and to the balls list, through
 * which step() reaches them.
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

// The game screen of the cracking-blocks room at the device scale: its background and four cards,
// a third of their cells daubed, each card's tower with cracked and broken blocks and its marble
// falling through them.
struct CrackRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::MovieClip>> balls;
    int frames = 0;

    // The path is taken under BINGO_SOURCE_DIR. A file that cannot be opened yields an empty
    // string, since the iterator of a failed stream equals the end iterator at once.
    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Callers pass the name without its _2x suffix. An undefined name and an object that is not a
    // container both come back as null, so each result is tested before use.
    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    CrackRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_04.json", "assets/art/bg_room_04.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg04")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm4_Card");
            if (!card) return;
            // The cards form a two by two grid: c % 2 is the column and c / 2 the row, which puts
            // card 3 at (840, 840).
            card->setX(140 + (c % 2) * 700);
            card->setY(140 + (c / 2) * 700);
            // As the card view keeps it: the static art as a bitmap.
            if (auto art = card->getChildByName("staticMc")) art->setCacheAsBitmap(true);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 20; ++id) {
                // Adding c shifts the pattern from card to card: card 0 daubs cells 0, 3, 6 and so
                // on, card 1 starts at cell 2.
                const bool daubed = (id + c) % 3 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                // Ids run down the columns, five to each, and art units are doubled for the _2x
                // art. Id 7 is column 1, row 2: x = (21 + 52.4) * 2 = 146.8, y = (47 + 104.8) * 2
                // = 303.6.
                cell->setX((21 + (id / 5) * 52.4) * 2);
                cell->setY((47 + (id % 5) * 52.4) * 2);
                if (auto number = make("SplRm4_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm4_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            // The tower's three layers, as the card view stacks them.
            std::vector<std::shared_ptr<platform::display::Sprite>> layers;
            // Layer 0 takes the back halves of the blocks, layer 1 the marble and layer 2 the
            // front halves, so the marble passes between them. The order of addChild makes this
            // depth.
            for (int k = 0; k < 3; ++k) {
                layers.push_back(std::make_shared<platform::display::Sprite>());
                layers.back()->setX(229 * 2);
                layers.back()->setY(46 * 2);
                card->addChild(layers.back());
            }
            auto ball = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm4_BallAst"));
            if (!ball) return;
            ball->gotoAndStop(static_cast<unsigned>(c + 1));
            ball->setX(32 * 2);
            layers[1]->addChild(ball);
            balls.push_back(ball);
            // From the top, rows 0 and 1 show frame 3, row 2 frame 2, and rows 3 and 4 frame 1.
            // Going from the bottom up adds each higher block after the one below it, hence over
            // it.
            for (int r = 4; r >= 0; --r) {
                const int frame = r < 2 ? 3 : (r == 2 ? 2 : 1);
                for (int k : {0, 2}) {
                    auto block = std::dynamic_pointer_cast<platform::display::MovieClip>(
                        make(k == 0 ? "SplRm4_BlockBlastAnimBack" : "SplRm4_BlockBlastAnimFront"));
                    if (!block) return;
                    block->gotoAndStop(static_cast<unsigned>(frame));
                    block->setY(r * 52.5 * 2);
                    layers[static_cast<std::size_t>(k)]->addChild(block);
                }
            }
            stage->addChild(card);
        }
    }

    bool ready() const { return balls.size() == 4; }

    // One display frame: each marble falls through the two broken blocks to the cracked one.
    void step() {
        // Dividing by 23 rather than 24 lets t reach exactly 1 on the last of the 24 steps, before
        // the fall starts again.
        const double t = (frames++ % 24) / 23.0;
        // Squaring t makes the marble speed up as it falls. It goes from y = 64 to (32 + 105) * 2
        // = 274, a drop of exactly two block rows.
        for (auto& ball : balls)
            ball->setY((32 + 2 * 52.5 * t * t) * 2);
    }
};
