/*
 * Builds a display tree of bingo cards once, then moves its gems a little on each call. The
 * constructor loads the art into one class space, assembles the cards through make(), and stores a
 * start and a landing point for every gem; step() only interpolates between those stored points. A
 * missing library, card, basket or gem ends construction early, so ready() has to be checked
 * before the scene is used.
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

// The game screen of the gems-and-baskets room at the device scale: its background and four
// cards, half their cells daubed, a basket on each column and gems flying into them, built as the
// card view builds them.
struct BasketRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> gems;
    // Both run parallel to gems: index i in each belongs to the same gem, so the three must grow
    // together.
    std::vector<std::pair<double, double>> from, to;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    BasketRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_16.json", "assets/art/bg_room_28.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg28")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            // As the card view holds them: its art, the cells over it, then the baskets and the
            // gems on a layer of their own.
            auto art = make("SplRm16_Card");
            if (!art) return;
            auto card = std::make_shared<platform::display::Sprite>();
            card->addChild(art);
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 720);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            auto gemLayer = std::make_shared<platform::display::Sprite>();
            card->addChild(gemLayer);
            for (int id = 0; id < 25; ++id) {
                // Adding c flips the checkerboard from card to card: card 0 daubs 13 cells, card 1
                // daubs 12.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                // Ids run down the columns, and positions are doubled for the device scale: id 7
                // is column 1, row 2, so x is 132.8 and y is 293.1.
                cell->setX((16.8 + (id / 5) * 49.6) * 2);
                cell->setY((45.75 + (id % 5) * 50.4) * 2);
                if (daubed)
                    if (auto dauber = make("SplRm16_Dauber")) cell->addChild(dauber);
                if (auto number = make("SplRm16_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                cells->addChild(cell);
            }
            for (int column = 0; column < 5; ++column) {
                auto basket = make("SplRm16_Basket");
                auto gem = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm16_Gems"));
                if (!basket || !gem) return;
                const double x = (16.8 + column * 49.6) * 2, y = (45.75 + ((column + c) % 5) * 50.4) * 2;
                basket->setX(x);
                basket->setY(y);
                // Index 0 puts each basket beneath what the layer already holds, so no gem is
                // hidden by a later column's basket.
                gemLayer->addChildAt(basket, 0);
                gem->gotoAndStop(column % 4 + 1);
                gemLayer->addChild(gem);
                gems.push_back(gem);
                // The gem starts two rows past its basket in the same column, wrapping at five: on
                // card 0, column 0 rises from row 2 to row 0, while column 3 drops from row 0 to
                // row 3.
                from.emplace_back(x, (45.75 + ((column + c + 2) % 5) * 50.4) * 2);
                to.emplace_back(x, y);
            }
            stage->addChild(card);
        }
    }

    bool ready() const { return gems.size() == 20; }

    // One display frame: every gem flies on toward its basket, starting again once it lands.
    void step() {
        ++frames;
        // Runs from 0 to 23/24, then restarts: at frame 12 a gem going from y 293.1 to 91.5 is at
        // 192.3.
        const double t = (frames % 24) / 24.0;
        for (std::size_t i = 0; i < gems.size(); ++i) {
            gems[i]->setX(from[i].first + (to[i].first - from[i].first) * t);
            gems[i]->setY(from[i].second + (to[i].second - from[i].second) * t);
        }
    }
};
