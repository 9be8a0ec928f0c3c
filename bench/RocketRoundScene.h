/*
 * Builds a four-card scene once in its constructor and then animates it through step(), which
 * touches only the rocket and explosion clips kept in cards. Art goes from file to class library
 * to instance: read() gives the text, space holds the classes and make() creates objects from
 * them. When a library, or art a card cannot do without, is missing, construction stops early, so
 * a caller should check ready() first. Positions inside a card are in base units, doubled to match
 * the _2x art.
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

// The game screen of the rocket room at the device scale: its background and four cards, half
// their cells daubed with their flags shown and the other stars lit, a rocket flying across each
// card and an explosion playing where it passed.
struct RocketRoundScene {
    struct Card {
        std::shared_ptr<platform::display::MovieClip> rocket;
        std::shared_ptr<platform::display::MovieClip> blast;
    };

    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    // Takes a card only once it is complete, because ready() counts these entries; step() can
    // therefore use both pointers without a null test.
    std::vector<Card> cards;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Gives null both when the class is not defined and when its instance is not a container, so
    // callers test once for either case.
    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    RocketRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/rm_14.json", "assets/art/bg_room_14.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBg14")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto card = make("SplRm14_Card");
            auto stars = make("SplRm14_StarCard");
            auto flags = make("SplRm14_FlagCard");
            if (!card || !stars || !flags) return;
            card->setX(140 + (c % 2) * 700);
            card->setY(140 + (c / 2) * 700);
            card->setScaleX(1.05);
            card->setScaleY(1.05);
            // As the card view keeps them: the frame and the static art as bitmaps.
            for (const char* part : {"staticMc", "bgMc"})
                if (auto art = card->getChildByName(part)) art->setCacheAsBitmap(true);
            for (const auto& layer : {stars, flags}) {
                layer->setX(58.2 * 2);
                layer->setY(96.8 * 2);
                card->addChild(layer);
            }
            auto cells = std::make_shared<platform::display::Sprite>();
            card->addChild(cells);
            // As the card view keeps them: the rocket and its explosion on a layer over the cells.
            auto flight = std::make_shared<platform::display::Sprite>();
            card->addChild(flight);
            for (int id = 0; id < 16; ++id) {
                // Alternates by id and shifts by card, giving 8 daubed cells of 16: card 0 daubs
                // the even ids, card 1 the odd ones.
                const bool daubed = (id + c) % 2 == 0;
                if (auto star = stars->getChildByName("flag_" + std::to_string(id))) star->setAlpha(daubed ? 0 : 1);
                if (auto flag = flags->getChildByName("D_Flag_" + std::to_string(id))) flag->setVisible(daubed);
                auto cell = std::make_shared<platform::display::Sprite>();
                // Ids run down the columns: id 6 is column 1, row 2, at x (57.2 + 49.2) * 2 =
                // 212.8.
                cell->setX((57.2 + (id / 4) * 49.2) * 2);
                cell->setY((96.7 + (id % 4) * 50.1) * 2);
                if (auto number = make("SplRm14_NumberCell")) {
                    if (auto clip = std::dynamic_pointer_cast<platform::display::MovieClip>(number))
                        clip->gotoAndStop(daubed ? 2 : 1);
                    // Each column starts 15 higher and c shifts the whole card, so id 6 shows 18
                    // on card 0 and 21 on card 3.
                    if (auto text =
                            std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                        text->setText(std::to_string((id / 4) * 15 + id % 4 + 1 + c));
                    cell->addChild(number);
                }
                if (daubed)
                    if (auto dauber = make("SplRm14_Dauber")) cell->addChild(dauber);
                cells->addChild(cell);
            }
            Card entry;
            entry.rocket = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm14_Rocket"));
            entry.blast = std::dynamic_pointer_cast<platform::display::MovieClip>(make("SplRm14_FireBlast"));
            if (!entry.rocket || !entry.blast) return;
            if (auto mc = std::dynamic_pointer_cast<platform::display::MovieClip>(entry.rocket->getChildByName("mc"))) {
                mc->gotoAndStop(2);
                mc->setRotation(154);
            }
            // As the card view keeps it: the rocket as one raster.
            entry.rocket->setCacheAsBitmap(true);
            flight->addChild(entry.rocket);
            // The explosion stays at column 1, row 1, a cell on the diagonal the rocket flies.
            entry.blast->setX((57.2 + 49.2) * 2);
            entry.blast->setY((96.7 + 50.1) * 2);
            flight->addChild(entry.blast);
            cards.push_back(entry);
            stage->addChild(card);
        }
    }

    bool ready() const { return cards.size() == 4; }

    // One display frame: the rocket moves along the card's diagonal, the explosion plays on.
    void step() {
        // A flight lasts 24 frames, numbered 0 to 23, so dividing by 23.0 takes t from exactly 0
        // to exactly 1 and the rocket ends on the last cell, id 15.
        const int frame = frames++ % 24;
        const double t = frame / 23.0;
        for (auto& card : cards) {
            card.rocket->setX((57.2 + 3 * 49.2 * t) * 2);
            card.rocket->setY((96.7 + 3 * 50.1 * t) * 2);
            // Clip frames count from 1, and the explosion plays twice per flight: frame 11 shows
            // clip frame 12, and frame 12 shows clip frame 1 again.
            card.blast->gotoAndStop(static_cast<unsigned>(frame % 12 + 1));
        }
    }
};
