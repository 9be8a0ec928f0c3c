/*
 * Builds four cards of 5 by 5 cells for a room chosen by the caller, then plays digs on them, 14
 * frames each. The constructor keeps the scripts, the name prefix and the grid, because step()
 * makes a new crack from them for every dig. Walker and crack live in the card's cell container,
 * so they share the cells' coordinates. Construction stops early when a library, the card art or
 * the walker is missing, which ready() reports; the crack is optional.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/pathfinding/SplRoomPFCharacter.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

// The game screen of a walker room at the device scale: the room's background and four of its
// cards, half their cells dug, a walker on each card swinging its dig pose and a crack effect
// over the cell it digs, a new dig every 14 frames; both stand on whole pixels and the pose is
// drawn whole, as the room does.
struct WalkerRoundScene {
    struct Card {
        std::shared_ptr<platform::display::DisplayObjectContainer> cells;
        std::shared_ptr<core::ScriptAnimator> walker;
        std::shared_ptr<core::ScriptAnimator> crack;
    };

    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    platform::Value dig, crack;
    std::string prefix;
    // In base units: x and y of the first cell, then the column and row spacing. The caller must
    // pass all four, as they are read by index.
    std::vector<double> grid;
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

    std::shared_ptr<core::ScriptAnimator> animate(const std::string& art, const platform::Value& script) {
        auto display = make(art);
        // A script that is not an object gives a null animator. That ends the construction for the
        // walker, while a card without a crack goes on.
        if (!display || !script.isObject()) return nullptr;
        return std::make_shared<core::ScriptAnimator>(display, script.get("script"), script.get("totalFrames").toInt(),
                                                      2, core::ScriptAnimator::DATA_FORMAT_2);
    }

    WalkerRoundScene(int w, int h, const std::string& room, const std::string& roomPrefix, const std::string& bgFile,
                     const std::string& bgClass, std::vector<double> cellGrid)
        : stage(std::make_shared<platform::display::Stage>(w, h)),
          prefix(roomPrefix),
          grid(std::move(cellGrid)) {
        for (const auto& file : {"assets/art/" + room + ".json", "assets/art/" + bgFile + ".json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        const auto config = platform::Json::parseOr(read("assets/rooms/" + room + ".json"), platform::Value());
        dig = config.get("otherScripts").get("dig_l");
        crack = config.get("otherScripts").get("crack");
        if (auto bg = make(bgClass)) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make(prefix + "_Card");
            if (!card) return;
            card->setX(120 + (c % 2) * 700);
            card->setY(160 + (c / 2) * 700);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                card->getChildByName("cellsContainer"));
            if (!holder) return;
            for (int id = 0; id < 25; ++id) {
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((grid[0] + (id / 5) * grid[2]) * 2);
                cell->setY((grid[1] + (id % 5) * grid[3]) * 2);
                if (auto number = make(prefix + "_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(id % 2 ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                holder->addChild(cell);
            }
            Card entry{holder, animate(prefix + "_Anim_DL", dig), nullptr};
            if (!entry.walker) return;
            entry.walker->setCacheAsBitmap(true);
            // Added after the cells so that the walker is drawn over them; cracks are added later
            // still and lie over the walker.
            holder->addChild(entry.walker);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // `at` in the card's cell container on the nearest whole pixel.
    static void place(platform::display::DisplayObject& o, const Card& card, platform::display::Point at) {
        // The container is passed along because the card is scaled by 1.05, so a whole number in
        // its coordinates need not be a whole pixel on the stage.
        const auto whole = bingo::SplRoomPFCharacter::onWholePixel(at, *card.cells);
        o.setX(whole.x);
        o.setY(whole.y);
    }

    // One display frame: the dig pose and the crack advance a frame; every 14th frame the walker
    // moves on to the next cell of its column and a new crack starts.
    void step() {
        // Read before the increment, so turn and fresh describe the same frame: frames 0 to 13 are
        // turn 0, and frame 14 is turn 1 and fresh.
        const int turn = frames / 14;
        const bool fresh = frames++ % 14 == 0;
        for (auto& card : cards) {
            if (fresh) {
                // Moves three ids a turn; 3 and 25 share no factor, so 25 turns visit every cell
                // once. Turn 8 gives id 24, turn 9 gives 27 % 25 = 2.
                const int cell = (turn * 3) % 25;
                const platform::display::Point at{(grid[0] + (cell / 5) * grid[2]) * 2,
                                                  (grid[1] + (cell % 5) * grid[3]) * 2};
                place(*card.walker, card, at);
                card.walker->gotoAndStop(1);
                if (card.crack) {
                    // The old crack leaves the container before the new one is made, so a card
                    // shows one at most.
                    if (card.crack->parent()) card.crack->parent()->removeChild(card.crack);
                    card.crack->cleanUp();
                }
                card.crack = animate(prefix + "_Anim_Crack", crack);
                if (card.crack) {
                    // The crack stands one column to the left of the walker's own position.
                    place(*card.crack, card, {at.x - grid[2] * 2, at.y});
                    card.cells->addChild(card.crack);
                }
            }
            // Wraps from the last frame to 1, so the pose loops. On a fresh dig the walker was
            // just set to 1, and this same call already moves it on.
            card.walker->gotoAndStop(
                static_cast<unsigned>(card.walker->currentFrame() % card.walker->totalFrames() + 1));
            // Unlike the pose, the crack stops at its last frame and stays there until the next
            // dig replaces it.
            if (card.crack && card.crack->currentFrame() < card.crack->totalFrames())
                card.crack->gotoAndStop(static_cast<unsigned>(card.crack->currentFrame() + 1));
        }
    }
};
