/*
 * Builds four cards of the plane room and drives a plane and a die on each in a loop of 24 frames.
 * The constructor loads the art, then stacks cells, badges, die and plane on every card in that
 * order, so the moving parts lie on top. Each finished card leaves one entry in cards. step() sets
 * position, scale and die frame from the loop counter alone, so skipping or repeating the loop
 * leaves nothing to reset.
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

// The game screen of the plane room at the device scale: its background and four cards, half
// their cells daubed, the city badges with some stamped, the die tumbling and the plane flying
// along the bottom of each card.
struct PlaneRoundScene {
    // Both parts must be movie clips: the constructor stops at a card where either cast fails, so
    // step() can use the pointers directly.
    struct Card {
        std::shared_ptr<platform::display::MovieClip> plane;
        std::shared_ptr<platform::display::MovieClip> die;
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

    PlaneRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_15.json", "assets/art/bg_room_15.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg15")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm15_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(140 + (c / 2) * 700);
            // The scale applies to everything placed in the card as well: the die's x of 488.1
            // ends up about 512.5 pixels from the card's left edge.
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 16; ++id) {
                // With four cells to a column, id and row have the same parity, so the daubed
                // cells form two full rows, eight cells per card.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((11.5 + (id / 4) * 51.6) * 2);
                cell->setY((61.2 + (id % 4) * 52.3) * 2);
                if (auto number = make("SplRm15_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm15_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            for (int i = 0; i < 7; ++i) {
                // The seven places form an L: 0 to 3 run along the bottom, and 4 to 6 climb from
                // the corner at 3. Place 5 has x (62.8 + 153) * 2 = 431.6 and y (267.7 - 103.2) *
                // 2 = 329.
                const double x = (62.8 + std::min(i, 3) * 51) * 2, y = (267.7 - std::max(0, i - 3) * 51.6) * 2;
                for (const char* name : {"SplRm15_ContNorth", "SplRm15_Approved"}) {
                    // Places 0, 3 and 6 get a stamp, added after the badge so that it lies over
                    // it. The name is turned into a string because comparing the bare pointers
                    // would not compare the text.
                    if (std::string(name) == "SplRm15_Approved" && i % 3 != 0) continue;
                    auto art = make(name);
                    // A missing badge or stamp gives up the whole scene, while a missing number or
                    // dauber above only leaves its cell emptier.
                    if (!art) return;
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(art))
                        clip->gotoAndStop(static_cast<unsigned>(i + 1));
                    art->setX(x);
                    art->setY(y);
                    card->addChild(art);
                }
            }
            Card entry;
            entry.plane = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm15_Plane"));
            entry.die = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm15_Dice"));
            if (!entry.plane || !entry.die) return;
            entry.die->setX(244.05 * 2);
            entry.die->setY(87.1 * 2);
            card->addChild(entry.die);
            card->addChild(entry.plane);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the plane flies along the bottom of the card, the die tumbles.
    void step() {
        const int frame = frames++ % 24;
        // Dividing by 23 lets t reach exactly 1 on the last frame of the loop, so the plane covers
        // its full path from x 66.4 to 486.4.
        const double t = frame / 23.0;
        for (auto& card : cards) {
            card.plane->setX((33.2 + 210 * t) * 2);
            card.plane->setY(292.65 * 2);
            // The plane starts and ends at its normal size and swells to nearly 1.5 times that in
            // mid-flight, where the sine peaks.
            card.plane->setScaleX(1 + 0.5 * std::sin(t * M_PI));
            card.plane->setScaleY(1 + 0.5 * std::sin(t * M_PI));
            // The die runs through frames 1 to 8 three times per loop. As 24 is a multiple of 8,
            // it goes from 8 to 1 without a jump when the loop restarts.
            card.die->gotoAndStop(static_cast<unsigned>(frame % 8 + 1));
        }
    }
};
