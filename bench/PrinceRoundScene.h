/*
 * Prepares four cards of the prince room and lets two figures hop on each, one after the other.
 * The constructor loads the art, builds the cells and adds the princess and then the prince above
 * them, keeping both in cards. step() splits a loop of 20 frames into two halves and moves one
 * figure in each, with the same hop from a different base point. All cards move in step, since
 * they share the counter and have no offset.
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

// The game screen of the prince room at the device scale: its background and four cards, half
// their cells daubed, the prince and the princess hopping along the stones of each card.
struct PrinceRoundScene {
    // An entry is stored only after both figures were created, so step() needs no null check.
    struct Card {
        std::shared_ptr<platform::display::DisplayObjectContainer> prince, princess;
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

    PrinceRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_18.json", "assets/art/bg_room_18.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            // Stopping here leaves cards empty and the stage bare, which ready() reports as false.
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg18")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm18_Card");
            if (!card) return;
            card->setX(160 + (c % 2) * 700);
            card->setY(140 + (c / 2) * 700);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            // The card art may carry this child; it is hidden so that it does not show during the
            // round.
            if (auto love = card->getChildByName("loveAnim")) love->setVisible(false);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 20; ++id) {
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                // The first column starts slightly left of the card's origin, at x -9.7; column 3
                // is at (-4.85 + 159.45) * 2 = 309.2.
                cell->setX((-4.85 + (id / 5) * 53.15) * 2);
                cell->setY((73.95 + (id % 5) * 52) * 2);
                if (auto number = make("SplRm18_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm18_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            Card entry{make("SplRm18_Prince"), make("SplRm18_Princess")};
            if (!entry.prince || !entry.princess) return;
            // The prince is added last and so lies in front where the two figures overlap.
            card->addChild(entry.princess);
            card->addChild(entry.prince);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: each figure hops one stone on in ten frames, in turn.
    void step() {
        const int frame = frames++ % 20;
        // Each half of the loop runs t from 0 to 0.9. The waiting figure keeps the place where its
        // own t = 0.9 left it until its turn comes round again.
        const double t = (frame % 10) / 10.0;
        for (auto& card : cards) {
            // A reference to the stored pointer, chosen once per card; the base point on the next
            // line must switch on the same condition.
            auto& moving = frame < 10 ? card.prince : card.princess;
            const double baseX = frame < 10 ? 210.35 : 228.2, baseY = frame < 10 ? 47.5 : 64.75;
            moving->setX((baseX - 40 * t) * 2);
            // The sine is subtracted because y grows downwards, which makes an arc of 20 units.
            // The prince starts at y 95 and peaks at (47.5 - 20) * 2 = 55 when t is 0.5.
            moving->setY((baseY - 20 * std::sin(M_PI * t)) * 2);
        }
    }
};
