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

// The game screen of the gift-conveyor room at the device scale: its background and four cards,
// half their cells daubed, gifts sliding along each conveyor, one falling from a cell, and the
// elf on his way up with a gift, built as the card view builds them.
struct GiftConveyorRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> sliding, falling;
    std::vector<std::shared_ptr<platform::display::MovieClip>> elves;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    GiftConveyorRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_17.json", "assets/art/bg_room_22.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg22")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            // As the card view holds them: its art (kept as one raster), the cells, then the gifts
            // and the elf, each kept as one raster.
            auto art = make("SplRm17_Card");
            if (!art) return;
            art->setCacheAsBitmap(true);
            auto card = std::make_shared<platform::display::Sprite>();
            card->addChild(art);
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 720);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 16; ++id) {
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((2.55 + (id / 4) * 51.1) * 2);
                cell->setY((60.05 + (id % 4) * 52.15) * 2);
                if (auto number = make("SplRm17_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm17_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            for (int k = 0; k < 3; ++k) {
                auto gift = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm17_Gift"));
                if (!gift) return;
                gift->gotoAndStop(1 + (c + k) % 6);
                gift->setCacheAsBitmap(true);
                gift->setY(265.05 * 2);
                card->addChild(gift);
                sliding.push_back(gift);
            }
            auto drop = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm17_Gift"));
            auto elf = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm17_SantaHelper"));
            if (!drop || !elf) return;
            drop->gotoAndStop(1 + c % 6);
            // A falling gift glows only once it lands on the belt.
            if (auto glow = drop->getChildByName("glowMC")) glow->setVisible(false);
            drop->setCacheAsBitmap(true);
            drop->setX((2.55 + 51.1 * (c % 4)) * 2);
            card->addChild(drop);
            falling.push_back(drop);
            elf->setX(228.9 * 2);
            elf->setScaleX(1.25);
            elf->setScaleY(1.25);
            elf->gotoAndStop(2);
            elf->setCacheAsBitmap(true);
            card->addChild(elf);
            elves.push_back(elf);
            stage->addChild(card);
        }
    }

    bool ready() const { return elves.size() == 4; }

    // One display frame: the gifts slide on (a slot a second), one falls, the elf climbs.
    void step() {
        ++frames;
        const double t = (frames % 24) / 24.0;
        for (std::size_t i = 0; i < sliding.size(); ++i)
            sliding[i]->setX((4.75 + 50 * ((i % 3) + t)) * 2);
        for (auto& gift : falling)
            gift->setY((60.05 + (265.05 - 60.05) * t) * 2);
        for (auto& elf : elves)
            elf->setY((270 - 275.5 * t) * 2);
    }
};
