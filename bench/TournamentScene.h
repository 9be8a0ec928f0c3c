/*
 * Puts one buy-card screen on the stage and changes its texts and state clip from a frame counter.
 * The constructor loads the art and fills the reward rows; step() then looks children up by name
 * and writes through setText(), which ignores fields it cannot find. Check ready() before the
 * first step(), because step() uses screen directly to reach the state clip.
 */
#pragma once

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The tournament room's buy-card screen at the device scale over the classic background: the
// free entry's countdown ticking every frame, the state clip turning between its states and the
// round points changing, as the screen does between a tournament's rounds.
struct TournamentScene {
    std::shared_ptr<platform::display::Stage> stage;
    platform::art::ClassSpace space;
    std::shared_ptr<platform::display::DisplayObjectContainer> screen;
    int frames = 0;

    static std::string read(const std::string& path) {
        std::ifstream in(std::string(BINGO_SOURCE_DIR) + "/" + path);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> make(const std::string& name) {
        // The name is used as given, so callers write the _2x suffix themselves.
        auto cls = space.getDefinition(name);
        return cls ? std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create()) : nullptr;
    }

    void setText(const std::shared_ptr<platform::display::DisplayObjectContainer>& in, const std::string& name,
                 const std::string& text) {
        if (auto field =
                std::dynamic_pointer_cast<platform::display::TextField>(in ? in->getChildByName(name) : nullptr))
            field->setText(text);
    }

    TournamentScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        for (const auto* file : {"assets/art/tournament.json", "assets/art/bg_room_classic.json"}) {
            std::string error;
            auto library = platform::art::ArtLibraryReader::read(read(file), &error);
            if (!library) return;
            space.define(library);
        }
        if (auto bg = make("RoomBgClassic_2x")) stage->addChild(bg->getChildByName("bg"));
        screen = make("RsPC_BuyCard_Tournament_2x");
        if (!screen) return;
        screen->setX(130);
        screen->setY(210);
        stage->addChild(screen);
        for (int i = 0; i < 5; ++i) {
            auto row = std::dynamic_pointer_cast<platform::display::MovieClip>(
                screen->getChildByName("rwMc" + std::to_string(i)));
            // Row i shows clip frame i + 1, since frames count from 1; row 2 reads 800 points and
            // a reward of 3500.
            if (row) row->gotoAndStop(i + 1);
            setText(row, "pointsTxt", std::to_string(i * 400));
            setText(row, "rewardTxt", std::to_string(500 + i * 1500));
        }
    }

    bool ready() const { return screen != nullptr; }

    void step() {
        ++frames;
        // One call takes one second off the clock: the first leaves 86398, shown as 23:59:58.
        const int left = 86399 - frames;
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
        setText(screen, "tournamentTimerTxt", clock);
        if (frames % 12 == 0) {
            auto states = std::dynamic_pointer_cast<platform::display::MovieClip>(screen->getChildByName("statesMc"));
            // The state flips every 12 frames: frame 12 gives 1 and waits, frame 24 gives 2 and
            // does not.
            const bool waiting = frames / 12 % 2 == 1;
            if (states) states->gotoAndStop(waiting ? 2 : 1);
            // Turns 2, 4 and 6 give 1, 2 and 3 left, and then the count repeats.
            if (!waiting) setText(states, "txt", "PLAY (" + std::to_string(3 - frames / 12 % 3) + " LEFT)");
            // The points fields take turns: frame 12 writes 84 to pointsTxt1, and the total is
            // three times the value just written, here 252.
            setText(screen, "pointsTxt" + std::to_string(frames / 12 % 3), std::to_string(frames * 7));
            setText(screen, "pointsTotalTxt", std::to_string(frames * 21));
        }
    }
};
