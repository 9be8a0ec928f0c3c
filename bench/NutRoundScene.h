/*
 * Sets up four cards of the nut room and moves a star and a squirrel over each one. The
 * constructor loads the art, places the cells and nuts once, and stores the two moving objects of
 * each finished card in cards. step() computes their positions afresh from the frame counter, so
 * no motion state is kept besides frames. Cells, nuts and the star's path share one column spacing
 * of 52.75, and a change to it has to be made in all of them.
 */
#pragma once

#include <cmath>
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

// The game screen of the nut room at the device scale: its background and four cards, half their
// cells daubed, a nut below each column at its crack stage, a star flying from a cell to its nut
// and the squirrel running along the branch on each card.
struct NutRoundScene {
    // The moving parts of one card. Entries are stored only when both pointers are set, which is
    // why step() uses them without a check.
    struct Card {
        std::shared_ptr<platform::display::DisplayObject> star, squirrel;
    };

    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<Card> cards;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    NutRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_21.json", "assets/art/bg_room_23.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg23")) stage->addChild(bg->getChildByName("bg"));
        const char* nuts[] = {"SplRm21_Acorn", "SplRm21_Almond", "SplRm21_Hazelnut", "SplRm21_Macademia",
                              "SplRm21_Walnut"};
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm21_Card");
            if (!card) return;
            card->setX(160 + (c % 2) * 700);
            card->setY(140 + (c / 2) * 700);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 20; ++id) {
                // A column holds four cells, an even count, so the parity of id is that of its
                // row: whole rows are daubed, rows 0 and 2 on cards 0 and 2, rows 1 and 3 on the
                // others.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                // Four rows here, so column and row come from id / 4 and id % 4: id 6 is column 1,
                // row 2, at x 132 and y 317.3.
                cell->setX((13.25 + (id / 4) * 52.75) * 2);
                cell->setY((53.15 + (id % 4) * 52.75) * 2);
                if (auto number = make("SplRm21_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm21_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            // The card index rotates the order of the nuts, and the frame goes with the kind of
            // nut, not with the column: on card 2, column 4 gives index 1, an almond on frame 2.
            for (int k = 0; k < 5; ++k)
                if (auto nut = std::dynamic_pointer_cast<platform::display::MovieClip>(make(nuts[(k + c) % 5]))) {
                    nut->gotoAndStop((k + c) % 5 + 1);
                    nut->setX((13.25 + k * 52.75) * 2);
                    nut->setY(272.2 * 2);
                    nut->setScaleX(0.8);
                    nut->setScaleY(0.8);
                    card->addChild(nut);
                }
            // The values follow the field order of Card, star first and squirrel second; swapping
            // the fields would swap the two without a compile error.
            Card entry{make("SplRm21_Star"), make("SplRm21_Squirrel")};
            if (!entry.star || !entry.squirrel) return;
            // The height is set once, since step() changes only the squirrel's x.
            entry.squirrel->setY(296.8 * 2);
            card->addChild(entry.squirrel);
            card->addChild(entry.star);
            if (auto label = make("SplRm21_BingoText")) card->addChild(label);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the star flies from a cell to its nut in 24 frames while the squirrel
    // runs back and forth along the branch.
    void step() {
        const int frame = frames++ % 24;
        const double t = frame / 24.0;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Adding the card index keeps the four cards in four different columns at any moment.
            const int column = static_cast<int>((frames / 24 + i) % 5);
            // Both ends have the same x, so the star drops straight down, from y 158.3 towards
            // 596.4; halfway, at t = 0.5, it is at 377.35.
            const double fromX = (13.25 + column * 52.75 + 26) * 2, fromY = (53.15 + 26) * 2;
            const double toX = (13.25 + column * 52.75 + 26) * 2, toY = (272.2 + 26) * 2;
            cards[i].star->setX(fromX + (toX - fromX) * t);
            cards[i].star->setY(fromY + (toY - fromY) * t);
            // The cosine makes the run start and end slowly. It goes from x 26.5 through 237.5 at
            // t = 0.5 towards 448.5, and starts again from 26.5 when frame wraps to 0.
            cards[i].squirrel->setX((13.25 + 105.5 * (1 - std::cos(M_PI * t))) * 2);
        }
    }
};
