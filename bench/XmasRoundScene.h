#pragma once

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The game screen of the socks room at the device scale: its background and four cards, half
// their cells daubed, a die popping up over a cell, the stocking ring turning behind its window
// and a money ball rolling down the chute of each card, built as the card view builds them.
struct XmasRoundScene {
    struct Card {
        std::shared_ptr<platform::display::Sprite> ring;
        std::shared_ptr<platform::display::DisplayObjectContainer> ball;
        std::shared_ptr<platform::display::DisplayObjectContainer> die;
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

    XmasRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/xmas_2014.json", "assets/art/bg_room_25.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg25")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            // As the card view holds them: its art (kept as one raster), the cells with the chute
            // and the dice, then the sock ring behind its window.
            auto art = make("Spl2014Xmas_Card");
            if (!art) return;
            art->setCacheAsBitmap(true);
            auto card = std::make_shared<platform::display::Sprite>();
            card->addChild(art);
            card->setX(140 + (c % 2) * 700);
            card->setY(120 + (c / 2) * 700);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            for (int id = 0; id < 16; ++id) {
                const bool daubed = (id + c) % 2 == 0;
                auto cell = std::make_shared<platform::display::Sprite>();
                cell->setX((15.2 + (id / 4) * 51.7) * 2);
                cell->setY((41 + (id % 4) * 52.3) * 2);
                if (auto number = make("Spl2014Xmas_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("Spl2014Xmas_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            Card entry;
            auto chute = std::make_shared<platform::display::Sprite>();
            cells->addChild(chute);
            auto chuteWindow = window(224, -10, 52, 337);
            cells->addChild(chuteWindow);
            chute->setMask(chuteWindow);
            entry.ball = make("Spl2014Xmas_Ball");
            entry.die = make("Spl2014Xmas_Dice");
            if (!entry.ball || !entry.die) return;
            entry.ball->setCacheAsBitmap(true);
            entry.ball->setX(249 * 2);
            if (auto txt = std::dynamic_pointer_cast<platform::display::TextField>(entry.ball->getChildByName("txt")))
                txt->setText("$500");
            chute->addChild(entry.ball);
            entry.die->setX((15.2 + 51.7 + 24) * 2);
            entry.die->setY((41 + 52.3 + 24) * 2);
            cells->addChild(entry.die);
            entry.ring = std::make_shared<platform::display::Sprite>();
            entry.ring->setY(265 * 2);
            for (int k = 0; k < 7; ++k) {
                auto sock = std::dynamic_pointer_cast<platform::display::MovieClip>(make("Spl2014Xmas_Socks"));
                if (!sock) return;
                sock->gotoAndStop(static_cast<unsigned>(k % 5 + 1));
                sock->setX(-53 * 2 * k);
                sock->setScaleX(0.9);
                sock->setScaleY(0.9);
                sock->setCacheAsBitmap(true);
                entry.ring->addChild(sock);
            }
            card->addChild(entry.ring);
            auto ringWindow = window(35 - 21, 265 - 50, 254, 102);
            card->addChild(ringWindow);
            entry.ring->setMask(ringWindow);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    // A window of the card's layout (its units are half the art's).
    static std::shared_ptr<platform::display::Shape> window(double x, double y, double w, double h) {
        auto shape = std::make_shared<platform::display::Shape>();
        shape->graphics().beginFill(0);
        shape->graphics().drawRect(x * 2, y * 2, w * 2, h * 2);
        shape->graphics().endFill();
        return shape;
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the ring turns a sock's width, the ball falls down the chute, the die pops.
    // The ring and the ball move by whole device pixels from where they start, as the card moves them.
    void step() {
        const int frame = frames++ % 24;
        const double t = frame / 23.0;
        using bingo::SplRoomWholePixels;
        for (auto& card : cards) {
            const double ringY = card.ring->y(), ballX = card.ball->x();
            card.ring->setX(
                SplRoomWholePixels::from({(250 + 53 * t) * 2, ringY}, {250 * 2, ringY}, *card.ring->parent()).x);
            card.ball->setY(
                SplRoomWholePixels::from({ballX, (19 + 181 * t * t) * 2}, {ballX, 19 * 2}, *card.ball->parent()).y);
            const double pop = 0.2 + 0.9 * std::sin(std::min(1.0, t * 2) * M_PI / 2);
            card.die->setScaleX(pop);
            card.die->setScaleY(pop);
        }
    }
};
