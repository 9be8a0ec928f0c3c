/*
 * Assembles one of two single-card bingo scenes, picked by the room name, and advances its
 * animation one frame per call. The constructor loads the art and the room's JSON, places the
 * surroundings and the cells, then fills figures with script-driven animators that step() later
 * drives. Both variants share that list, but only the merry-go-round creates strip. A missing
 * library or card art ends construction early, so step() may be called only once ready() holds.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bingo/roomextensions/carnival/rm_12/SplRoom12CardView.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

// A carnival room's game screen at the device scale: the fairground background, the daub
// counter, the rewards table and the top band beside the one card, half its cells daubed; in
// the duck hunt a duck falls over on every frame, on the merry-go-round the horses turn behind
// their window, in whole device pixels as the room turns them.
struct CarnivalRoundScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    platform::Value config;
    std::shared_ptr<platform::display::DisplayObjectContainer> card;
    std::vector<std::shared_ptr<core::ScriptAnimator>> figures;
    std::shared_ptr<platform::display::Sprite> strip;
    bool duckHunt = true;
    int frames = 0;

    static std::string read(const std::string& path) {
        // A file that cannot be opened gives an empty string here; no error is raised at this
        // point.
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        // The result is null both for an undefined class and for one that is not a container, so
        // callers test it.
        auto cls = space.getDefinition(name + "_2x");
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    // Pairs an art symbol with one entry of the room's otherScripts, which carries the keyframes
    // and their frame count. Null means the symbol could not be made.
    std::shared_ptr<core::ScriptAnimator> animate(const std::string& art, const platform::Value& script) {
        auto made = make(art);
        return made ? std::make_shared<core::ScriptAnimator>(made, script.get("script"),
                                                             script.get("totalFrames").toInt(), 2,
                                                             core::ScriptAnimator::DATA_FORMAT_2)
                    : nullptr;
    }

    CarnivalRoundScene(int w, int h, const std::string& room)
        : stage(std::make_shared<platform::display::Stage>(w, h)),
          duckHunt(room == "rm_10") {
        const std::string bg = duckHunt ? "bg_room_10" : "bg_room_12";
        // The explicit std::string keeps all three elements one type; a bare literal would stop
        // the list's type from being deduced.
        for (const std::string& file :
             {"assets/art/" + room + ".json", std::string("assets/art/carnival.json"), "assets/art/" + bg + ".json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        std::string text = read("assets/rooms/" + room + ".json");
        // Drops the first line, leaving the JSON after it. Without a newline, find returns npos,
        // npos + 1 wraps to 0 and the whole text is kept.
        text = text.substr(text.find('\n') + 1);
        config = platform::Json::parseOr(text, platform::Value::object());
        if (auto back = make(duckHunt ? "RoomBg10" : "RoomBg12")) stage->addChild(back->getChildByName("bg"));
        const std::vector<std::pair<const char*, std::pair<double, double>>> parts = {
            {"Cnvl_Game_Desc", {201, 88}}, {"Cnvl_Daubs_info", {833, 235}}, {"Cnvl_Right_Rewards", {827, 374}}};
        for (const auto& [name, at] : parts) {
            // A missing part is skipped and the build goes on, unlike the card below, without
            // which there is nothing to play on.
            if (auto art = make(name)) {
                art->setX(at.first * 2);
                art->setY(at.second * 2);
                stage->addChild(art);
            }
        }
        const std::string prefix = duckHunt ? "SplRm10" : "SplRm12";
        card = make(prefix + "_Card");
        if (!card) return;
        card->setX((210 + 84) * 2);
        card->setY((87.4 + 120) * 2);
        // Everything added to the card afterwards is placed in its unscaled coordinates and
        // enlarged with it.
        card->setScaleX(1.59);
        card->setScaleY(1.59);
        if (auto art = card->getChildByName("staticMc")) art->setCacheAsBitmap(true);
        // Each room's card art has its own cell origin and pitch. Id 7, column 1 and row 2, lands
        // at (126.7, 289.9) in the duck hunt and at (119.2, 283.3) on the merry-go-round.
        const double x0 = duckHunt ? 14.5 : 8.8, y0 = duckHunt ? 45.65 : 48.65;
        const double dx = duckHunt ? 48.85 : 50.8, dy = duckHunt ? 49.65 : 46.5;
        for (int id = 0; id < 25; ++id) {
            const bool daubed = id % 2 == 0;
            auto cell = std::make_shared<platform::display::Sprite>();
            cell->setX((x0 + (id / 5) * dx) * 2);
            cell->setY((y0 + (id % 5) * dy) * 2);
            if (auto number = std::dynamic_pointer_cast<platform::display::MovieClip>(make(prefix + "_NumberCell"))) {
                number->gotoAndStop(daubed ? 2 : 1);
                if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(number->getChildByName("txt")))
                    field->setText(std::to_string((id / 5) * 15 + id % 5 + 1));
                cell->addChild(number);
            }
            // Added after the number, so the dauber is drawn over it.
            if (daubed)
                if (auto dauber = make(prefix + "_Dauber")) cell->addChild(dauber);
            card->addChild(cell);
        }
        const auto scripts = config.get("otherScripts");
        if (duckHunt) {
            for (int i = 0; i < 5; ++i)
                if (auto duck = animate("SplRm10_Duck", scripts.get("duck_vanish"))) {
                    duck->setX((13.35 + 50 * i) * 2);
                    duck->setY(253.2 * 2);
                    duck->gotoAndStop(1);
                    card->addChild(duck);
                    figures.push_back(duck);
                }
        } else {
            strip = std::make_shared<platform::display::Sprite>();
            // Fifteen horses stand 51.35 apart. The five with negative i start left of the card,
            // the first at x -490.4, and slide into view as the strip moves right.
            for (int i = -5; i < 10; ++i)
                if (auto horse = animate(i % 5 == 1 ? "SplRm12_RedHorse" : "SplRm12_WhiteHorse",
                                         scripts.get(i % 5 == 1 ? "red_Horse" : "white_Horse"))) {
                    horse->setX((11.55 + 51.35 * i) * 2);
                    horse->setY(273.5 * 2);
                    horse->play();
                    strip->addChild(horse);
                    figures.push_back(horse);
                }
            // The window is a child of the card, not of the strip, so it stays put while the strip
            // slides beneath it. As a mask, its area decides what shows, not its black fill.
            auto window = std::make_shared<platform::display::Shape>();
            window->graphics().beginFill(0x000000, 1);
            window->graphics().drawRect(8.95 * 2, 289.95 * 2, 257.35 * 2, 54.1 * 2);
            window->graphics().endFill();
            card->addChild(strip);
            card->addChild(window);
            strip->setMask(window);
            // Added last so that it covers the edges of the horses' strip.
            if (auto design = make("SplRm12_Card_Design")) {
                design->setX(-7 * 2);
                design->setY(274.25 * 2);
                card->addChild(design);
            }
        }
        stage->addChild(card);
    }

    // Five matches the full set of ducks; the merry-go-round has up to fifteen horses. A non-empty
    // list also keeps the modulo in step() from dividing by zero.
    bool ready() const { return card && figures.size() >= 5; }

    // One display frame: a duck falls and stands again, or the carousel turns a little.
    void step() {
        ++frames;
        if (duckHunt) {
            // Each duck has a turn of 12 calls: frame 11 shows duck 0 at its frame 12, and frame
            // 12 moves on to duck 1 at its frame 1. Duck 0 holds its last pose until frame 60.
            auto& duck = figures[static_cast<std::size_t>((frames / 12) % figures.size())];
            duck->gotoAndStop(static_cast<unsigned>(frames % 12 + 1));
            return;
        }
        // Five horse spacings, 513.5 units, pass in 48 frames: frame 24 asks for 256.75 before
        // rounding, and frame 48 starts again from 0.
        strip->setX(
            bingo::SplRoom12CardView::wholePixelOffset(static_cast<double>(frames % 48) / 48 * 51.35 * 5 * 2, *card));
        for (auto& horse : figures)
            horse->nextFrame();
    }
};
