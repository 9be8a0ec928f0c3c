#pragma once

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SceneArt.h"
#include "bingo/models/room/card/CellModel.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardMediator.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellView.h"
#include "bingo/root/UILayoutDevices.h"
#include "core/GameEnvironment.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/host/Host.h"
#include "platform/host/VirtualClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/value/Json.h"
#include "rules/special/BombRoomRules.h"

// The bomb room's game screen at the device scale, mid-detonation: its background and four cards
// of the room's own cell views, each card with the five bombs of a deal armed and a third of its
// cells daubed. On every card a detonator goes off and the armed bombs blast one after another
// as the card's mediator sets them off: from the last cell back, the cells of a five-cell blast
// 0.035 s apart, the next bomb 0.025 s plus the stagger of each cell later. When a card's chain
// is over its next detonator goes off, a new one counting meanwhile. The frames run on a virtual
// clock at the stage's 24 a second.
struct BombRoundScene {
    // The device build, as the game runs: its animation speeds.
    struct Environment : core::GameEnvironment, core::nsGameEnvSetter::Open {
        static constexpr const char* KEY = "bench_rm_07";
        static std::shared_ptr<Environment> install() {
            auto env = std::make_shared<Environment>();
            env->setValue(nsGameEnvSetterKey(), KEY_IS_AIR_BUILD, platform::Value(true));
            add(KEY, env);
            setCurrent(KEY);
            return env;
        }
        static void uninstall() { remove(KEY); }
    };

    struct Card {
        std::vector<std::shared_ptr<bingo::SplRoom07CellView>> cells;
        // Armed bombs as (cell id, bomb type), and the plain cells that become detonators in turn.
        std::vector<std::pair<int, int>> bombs;
        std::vector<int> plain;
        std::size_t detonations = 0;
    };

    platform::host::Host host{std::make_unique<platform::host::VirtualClock>()};
    std::shared_ptr<Environment> env = Environment::install();
    std::shared_ptr<platform::display::Stage> stage;
    SceneArt art;
    std::vector<std::shared_ptr<Card>> cards;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    BombRoundScene(int w, int h) : stage(std::make_shared<platform::display::Stage>(w, h)) {
        bingo::UILayoutDevices::init();
        host.setFrameRate(24);
        host.addFrameListener([this] { stage->tickFrame(); });
        if (!art.load({"assets/art/rm_07.json", "assets/art/bg_room_07.json"})) return;
        const auto config = platform::Json::parseOr(SceneArt::read("assets/rooms/rm_07.json"), platform::Value());
        bingo::CellView::LoadedClasses loaded;
        const auto names = config.get("newAssets");
        for (const auto& key : names.keys())
            if (auto cls = art.space.getDefinition(names.get(key).toString() + "_2x"))
                loaded[key] = platform::Value::native(cls);
        // Read once, as the room entry reads them for all its cards.
        const auto scripts = config.get("otherScripts");
        const auto detonation = core::KeyframeScript::readShared(scripts.get("detonation").get("script"),
                                                                 bingo::SplRoom07CellView::SCRIPT_DET_FRM,
                                                                 core::KeyframeScript::DATA_FORMAT_2);
        const auto blast = core::KeyframeScript::readShared(scripts.get("blast").get("script"),
                                                            bingo::SplRoom07CellView::SCRIPT_BLAST_FRM,
                                                            core::KeyframeScript::DATA_FORMAT_2);
        if (loaded.size() != 14 || detonation->empty() || blast->empty()) return;
        if (auto bg = art.make("RoomBg07")) stage->addChild(bg->getChildByName("bg"));
        for (int c = 0; c < 4; ++c) {
            auto cardArt = art.make("SplRm7_Card");
            if (!cardArt) return;
            cardArt->setX(120 + (c % 2) * 700);
            cardArt->setY(160 + (c / 2) * 700);
            cardArt->setScaleX(1.05);
            cardArt->setScaleY(1.05);
            // As the card view keeps them: the static art as a bitmap, the plain card's frame.
            if (auto still = cardArt->getChildByName("staticMc")) still->setCacheAsBitmap(true);
            if (auto frame = std::dynamic_pointer_cast<platform::display::MovieClip>(cardArt->getChildByName("bgMc")))
                frame->gotoAndStop(1);
            auto holder = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                cardArt->getChildByName("cellsContainer"));
            auto card = std::make_shared<Card>();
            std::mt19937 random(static_cast<unsigned>(7 + c));
            const auto types = bingo::BombRoomRules::dealBombs(random);
            for (int id = 0; id < 25; ++id) {
                auto model = std::make_shared<bingo::CellModel>();
                model->init(c, id, (id / 5) * 15 + id % 5 + 1 + c, 0, 0);
                auto cell = std::make_shared<bingo::SplRoom07CellView>();
                cell->init(loaded, nullptr, model);
                cell->setScripts(detonation, blast);
                cell->setX((14.2 + (id / 5) * 49.2) * 2);
                cell->setY((64.4 + (id % 5) * 49) * 2);
                (holder ? holder : cardArt)->addChild(cell);
                const int type = types[static_cast<std::size_t>(id)];
                if (type != bingo::BombRoomRules::REGULAR) {
                    card->bombs.emplace_back(id, type);
                    // The armed bomb's icon where the cell view shows it.
                    if (auto icon = art.make(type == bingo::BombRoomRules::ROW_BOMB      ? "SplRm7_IconBomb_H"
                                             : type == bingo::BombRoomRules::COLUMN_BOMB ? "SplRm7_IconBomb_V"
                                                                                         : "SplRm7_IconBomb_C")) {
                        icon->setX(25 * 2);
                        icon->setY(25 * 2);
                        cell->addChild(icon);
                    }
                    cell->daub(bingo::CellView::DAUB_TYPE_CALLED);
                } else {
                    card->plain.push_back(id);
                    cell->daub(id % 3 == 0 ? bingo::CellView::DAUB_TYPE_CALLED : bingo::CellView::DAUB_TYPE_UNDAUBD);
                }
                card->cells.push_back(cell);
            }
            // The plain cells not daubed yet become detonators first, as the player's daubs make them.
            std::stable_partition(card->plain.begin(), card->plain.end(), [](int id) { return id % 3 != 0; });
            cards.push_back(card);
            stage->addChild(cardArt);
        }
        for (auto& card : cards) {
            arm(*card);
            detonate(card);
        }
    }

    ~BombRoundScene() {
        *alive = false;
        for (auto& card : cards)
            for (auto& cell : card->cells)
                cell->cleanUp();
        Environment::uninstall();
    }

    bool ready() const { return cards.size() == 4; }

    // The player's next plain daub makes the next detonator.
    void arm(Card& card) {
        if (card.plain.empty()) return;
        auto& cell = card.cells[static_cast<std::size_t>(card.plain[card.detonations % card.plain.size()])];
        cell->setToDetonator();
        cell->daub(bingo::CellView::DAUB_TYPE_CALLED);
    }

    // The counting detonator goes off, the next one is made, and the bombs blast from the last.
    void detonate(const std::shared_ptr<Card>& card) {
        if (card->plain.empty()) return;
        card->cells[static_cast<std::size_t>(card->plain[card->detonations % card->plain.size()])]->detonate([] {});
        ++card->detonations;
        arm(*card);
        auto bombs = std::make_shared<std::vector<std::pair<int, int>>>(card->bombs);
        blastStep(card, bombs);
    }

    void blastStep(const std::shared_ptr<Card>& card, const std::shared_ptr<std::vector<std::pair<int, int>>>& bombs) {
        using Mediator = bingo::SplRoom07CardMediator;
        std::weak_ptr<bool> live = alive;
        if (bombs->empty()) {
            detonate(card);
            return;
        }
        const auto [id, type] = bombs->back();
        bombs->pop_back();
        const auto reach = bingo::BombRoomRules::blastCells(type, id);
        const double stagger = reach.size() == 5 ? Mediator::CELL_STAGGER : 0;
        for (std::size_t i = 0; i < reach.size(); ++i)
            card->cells[static_cast<std::size_t>(reach[i])]->blast(static_cast<double>(i) * stagger);
        platform::tween::TweenEngine::shared().delayedCall(
            Mediator::STEP_DELAY + stagger * static_cast<double>(reach.size()), [this, live, card, bombs] {
                if (auto flag = live.lock(); flag && *flag) blastStep(card, bombs);
            });
    }

    // One display frame of the room's clock.
    void step() {
        const auto frames = host.framesRun();
        host.advance(40);
        while (host.framesRun() == frames)
            host.advance(1);
    }
};
