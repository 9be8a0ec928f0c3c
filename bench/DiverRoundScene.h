/*
 * Lays out four cards with their daubs and uncovered items, then loops a 24-step animation of a
 * diver and up to three coins on each. The constructor records the moving pieces in cards as it
 * adds them to the display tree, and step() derives every position afresh from the frame counter,
 * so no error builds up over a long run. Early returns for missing art leave fewer than four
 * entries, which ready() reveals to the benchmark before it steps the scene.
 */
#pragma once

#include <algorithm>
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

// The game screen of the diver room at the device scale: its background and four cards, half
// their cells daubed, coin bundles and pearls uncovered on some, the diver swimming beside each
// card and three coins flying from a shot bundle into its chest.
struct DiverRoundScene {
    struct Card {
        std::shared_ptr<platform::display::DisplayObjectContainer> diver;
        // Holds only the coins that could be created, so step() goes by its size and not by a
        // fixed three.
        std::vector<std::shared_ptr<platform::display::DisplayObjectContainer>> coins;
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

    DiverRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_19.json", "assets/art/bg_room_19.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg19")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm19_Card");
            if (!card) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 720);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 20; ++id) {
                // Half of the 20 cells on each card: even ids on cards 0 and 2, odd ids on cards 1
                // and 3.
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((12.25 + (id / 5) * 57.2) * 2);
                cell->setY((47.15 + (id % 5) * 49.2) * 2);
                if (auto number = make("SplRm19_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 5) * 15 + id % 5 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm19_Dauber")) cell->addChild(dauber);
                // Since daubed ids are all even or all odd on a card, each card shows one kind of
                // item: coins at 0, 6, 12 and 18 on cards 0 and 2, pearls at 3, 9 and 15 on cards
                // 1 and 3.
                if (daubed && id % 3 == 0)
                    if (auto item = make(id % 2 ? "SplRm19_Pearl" : "SplRm19_Coin")) cell->addChild(item);
                cells->addChild(cell);
            }
            Card entry;
            entry.diver = make("SplRm19_DiverIdle");
            if (!entry.diver) return;
            entry.diver->setX(246.45 * 2);
            // The entry is copied into the list here, so the coins made below must be added to
            // cards.back(); adding them to entry would not reach step().
            cards.push_back(entry);
            // The diver and the coins join the same sprite after all the cells, so they are drawn
            // over the numbers and share the coordinates of the cells.
            cells->addChild(entry.diver);
            for (int k = 0; k < 3; ++k)
                if (auto coin = make("SplRm19_CoinForAnim")) {
                    cells->addChild(coin);
                    cards.back().coins.push_back(coin);
                }
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the diver swims down a row, the coins fly one after another to the chest.
    void step() {
        const int frame = frames++ % 24;
        const double t = frame / 23.0;
        for (auto& card : cards) {
            // Over one loop y goes from (46.35 + 50.05) * 2 = 192.8 to 292.9, one 50.05 unit row,
            // and then jumps back.
            card.diver->setY((46.35 + 50.05 * (1 + t)) * 2);
            for (std::size_t k = 0; k < card.coins.size(); ++k) {
                // Each coin flies for a third of the loop and leaves a sixth after the one before
                // it. Coin 1 waits until t = 1/6 and lands at t = 1/2; coin 2 lands at t = 2/3.
                // The clamp holds a coin at its start before its turn and in the chest afterwards.
                const double u = std::min(1.0, std::max(0.0, t * 3 - static_cast<double>(k) * 0.5));
                // With u = 0 the coin lies on cell 12 (column 2, row 2) at (253.3, 291.1), and
                // with u = 1 at (496, 592). The start repeats the offsets and spacing of the cell
                // grid in the constructor, so the two must change together.
                card.coins[k]->setX((12.25 + 57.2 * 2 + (248 - 12.25 - 57.2 * 2) * u) * 2);
                card.coins[k]->setY((47.15 + 49.2 * 2 + (296 - 47.15 - 49.2 * 2) * u) * 2);
            }
        }
    }
};
