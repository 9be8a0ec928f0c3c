/*
 * Loads the room's art, lays out four cards of 5 by 4 cells and keeps two walking figures per
 * card, which step() drives from one frame counter. The constructor leaves early when art that a
 * card needs is missing, and ready() is then false. The cells stay as built; after that only the
 * figures change. Positions within a card are in base units, doubled for the _2x art.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/romance_2014/AnimScripts.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The game screen of the romance room at the device scale: its background and four of its cards,
// some cells daubed, the boy and the girl on each card taking a walk step every 17 frames and
// moving toward each other while they do.
struct RomanceRoundScene {
    struct Card {
        std::shared_ptr<core::ScriptAnimator> boy, girl;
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

    // Wraps new art in an animator that takes its poses from the script. The 17 is the cycle
    // length that step() wraps at, so the two have to change together. Missing art gives a null
    // figure, which ends the construction.
    std::shared_ptr<core::ScriptAnimator> figure(const std::string& art, const platform::Value& script) {
        auto display = make(art);
        return display
                   ? std::make_shared<core::ScriptAnimator>(display, script, 17, 2, core::ScriptAnimator::DATA_FORMAT_2)
                   : nullptr;
    }

    RomanceRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        using bingo::romance2014::AnimScripts;
        for (const char* file : {"assets/art/romance_2014.json", "assets/art/bg_room_24.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg24")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("Spl2014Rom_Card");
            if (!card) return;
            card->setX(120 + (c % 2) * 700);
            card->setY(160 + (c / 2) * 700);
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                card->getChildByName("cellsContainer"));
            if (!holder) return;
            for (int id = 0; id < 20; ++id) {
                auto cell = std::make_shared<platform::display::Sprite>();
                // Ids run down columns of four: id 9 is column 2, row 1, at x (5.3 + 104.8) * 2 =
                // 220.2.
                cell->setX((5.3 + (id / 4) * 52.4) * 2);
                cell->setY((26.6 + (id % 4) * 52.2) * 2);
                const bool daubed = (id + c) % 3 == 0;
                if (daubed) {
                    if (auto dauber =
                            std::dynamic_pointer_cast<platform::display::MovieClip>(make("Spl2014Rom_Dauber"))) {
                        // Daubed cells alternate like a chessboard by column plus row. Id 9 gives
                        // 3, which is odd, so the dauber shows frame 1 and the number clip frame
                        // 2; an even sum gives frames 2 and 3.
                        dauber->gotoAndStop((id / 4 + id % 4) % 2 ? 1 : 2);
                        cell->addChild(dauber);
                    }
                }
                if (auto number =
                        std::dynamic_pointer_cast<platform::display::MovieClip>(make("Spl2014Rom_NumberCell"))) {
                    number->gotoAndStop(daubed ? ((id / 4 + id % 4) % 2 ? 2 : 3) : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                holder->addChild(cell);
            }
            Card entry{figure("Spl2014Rom_AnimWalkBoy", AnimScripts::boyWalk()),
                       figure("Spl2014Rom_AnimWalkGirl", AnimScripts::girlWalk())};
            if (!entry.boy || !entry.girl) return;
            for (const auto& f : {entry.boy, entry.girl}) {
                // The figures are children of the card, not of its cell container, and step()
                // moves them along x alone.
                f->setY(281 * 2);
                card->addChild(f);
            }
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: both figures advance a walk frame and a little of their way; after four
    // steps they start over.
    void step() {
        // Runs from 0 to 67, four cycles of 17, so the figures jump back to their start on frame
        // 68.
        const int at = frames++ % (17 * 4);
        for (auto& card : cards) {
            card.boy->gotoAndStop(static_cast<unsigned>(at % 17 + 1));
            card.girl->gotoAndStop(static_cast<unsigned>(at % 17 + 1));
            // The 97.0 keeps the division in floating point. Halfway, at 34, the boy is at (28 +
            // 48.5) * 2 = 153 and the girl at (235 - 36.5) * 2 = 397.
            card.boy->setX((28 + 97.0 * at / 68) * 2);
            card.girl->setX((235 - 73.0 * at / 68) * 2);
        }
    }
};
