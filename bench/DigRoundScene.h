/*
 * Assembles four cards from two art libraries and a room configuration, which supplies the
 * keyframe script of the miner. Each finished card leaves a Card entry with the pieces that move,
 * and step() works on these entries alone. An entry is stored only once its blocks and miner
 * exist, so ready() vouches for all that step() uses without a test; the nugget may be null and is
 * tested. A single counter, wrapped at 31, keeps swing, digging and nugget in the same cycle.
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

// The game screen of the dig-blocks room at the device scale: its background and four cards,
// half their cells daubed, the four blocks under each, the miner swinging at the current block
// and a nugget flying to the chest; a block's frame moves on with each swing.
struct DigRoundScene {
    // The pointers are shared with the display tree, so a change made through an entry shows in
    // the next rendered frame. blocks is indexed from left to right.
    struct Card {
        std::vector<std::shared_ptr<platform::display::MovieClip>> blocks;
        std::shared_ptr<core::ScriptAnimator> miner;
        std::shared_ptr<platform::display::DisplayObject> nugget;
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

    DigRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_08.json", "assets/art/bg_room_08.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        // A file that does not parse falls back to an empty Value. The missing script is then
        // caught by the isObject() test in the loop, before any card is placed.
        const auto config = platform::Json::parseOr(read("assets/rooms/rm_08.json"), platform::Value());
        const auto swing = config.get("otherScripts").get("miner");
        if (auto bg = make("RoomBg08")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm8_Card");
            if (!card || !swing.isObject()) return;
            card->setX(120 + (c % 2) * 700);
            card->setY(160 + (c / 2) * 700);
            // The scale applies to everything inside the card, so the positions below stay in the
            // card's own units and need no correction for it.
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                card->getChildByName("cellsContainer"));
            if (!holder) return;
            // Cells fill column by column: id 13 is column 2, row 3, at x = (3.5 + 108) * 2 = 223
            // and y = (53.2 + 159) * 2 = 424.4 within the holder.
            for (int id = 0; id < 25; ++id) {
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((3.5 + (id / 5) * 54) * 2);
                cell->setY((53.2 + (id % 5) * 53) * 2);
                if (auto number = make("SplRm8_NumberCell")) {
                    // Odd ids show the second frame, 12 of the 25 cells, and the pattern is the
                    // same on every card.
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(id % 2 ? 2 : 1);
                    // The card index is added, so that the cards differ: id 13 reads 30 + 3 + 1 =
                    // 34 on card 0 and 37 on card 3.
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                holder->addChild(cell);
            }
            Card entry;
            const char* kinds[] = {"SplRm8_Icn_Sand", "SplRm8_Icn_Sand", "SplRm8_Icn_Stone", "SplRm8_Icn_Rock"};
            // Blocks are added from right to left, which puts each one over its right-hand
            // neighbour. Inserting at the front of the list undoes that order, so blocks[b] is
            // still the block at position b.
            for (int b = 3; b >= 0; --b) {
                auto block = std::dynamic_pointer_cast<platform::display::MovieClip>(make(kinds[b]));
                if (!block) return;
                block->setX((43.5 + 44 * b) * 2);
                block->setY(263 * 2);
                // Block 1 alone starts on frame 2: it is the one step() digs.
                block->gotoAndStop(b == 1 ? 2 : 1);
                card->addChild(block);
                entry.blocks.insert(entry.blocks.begin(), block);
            }
            auto minerArt = make("SplRm8_Anim_Miner");
            if (!minerArt) return;
            // The 31 is the number of frames in the swing and must agree with the wrap in step(),
            // which sends the animator to frames 1 to 31.
            entry.miner = std::make_shared<core::ScriptAnimator>(minerArt, swing.get("script"), 31, 2,
                                                                 core::ScriptAnimator::DATA_FORMAT_2);
            entry.miner->setX((21 + 46) * 2);
            entry.miner->setY(290 * 2);
            card->addChild(entry.miner);
            // Unlike the blocks and the miner, a missing nugget does not stop the card: the null
            // stays in the entry and step() passes over it.
            entry.nugget = make("SplRm8_Icn_Gold");
            if (entry.nugget) card->addChild(entry.nugget);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the swing advances; each new swing digs the block once more; the nugget
    // moves a step along its flight to the chest.
    void step() {
        // frame runs from 0 to 30, while the animator counts from 1, hence the + 1 below.
        const int frame = frames++ % 31;
        for (auto& card : cards) {
            card.miner->gotoAndStop(static_cast<unsigned>(frame + 1));
            // True on the very first step and then once in every 31, so the block changes as a
            // swing begins and rests for the remainder of it.
            if (frame == 0) {
                auto& block = card.blocks[1];
                block->gotoAndStop(block->currentFrame() % 4 + 2);
            }
            if (card.nugget) {
                // t goes from 0 to exactly 1, taking the nugget in a straight line from (180, 300)
                // to (500, 590). Halfway, at frame 15, it is at (340, 445). The next step puts it
                // back at the start.
                const double t = frame / 30.0;
                card.nugget->setX((90 + 160 * t) * 2);
                card.nugget->setY((150 + 145 * t) * 2);
            }
        }
    }
};
