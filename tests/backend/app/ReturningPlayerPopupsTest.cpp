// A returning player's starts in the whole app, headless on the virtual clock against the
// loopback back end: the popups of a start come through the popup queue one at a time, in the
// order their triggers fire, and what a start has already said is not said again at the next;
// an error goes before every popup that waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "StartupRig.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/view/popups/PopupLoginBonus.h"
#include "bingo/view/popups/PopupRetentionBonus.h"
#include "bingo/view/popups/sales/PopupSales.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/events/GameErrorEvent.h"
#include "core/services/popup/PopupController.h"
#include "platform/mvc/Injector.h"
#include "platform/render/FrameRenderer.h"
#include "support/TempFolder.h"

namespace {

class ReturningPlayerPopupsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(stack.started); }

    static std::string label(const std::shared_ptr<core::Popup>& popup) {
        if (std::dynamic_pointer_cast<bingo::PopupRetentionBonus>(popup)) return "come-back";
        if (std::dynamic_pointer_cast<bingo::PopupLoginBonus>(popup)) return "login bonus";
        if (std::dynamic_pointer_cast<bingo::PopupSales>(popup)) return "sale";
        if (std::dynamic_pointer_cast<bingo::PopupGeneric>(popup)) {
            auto vo = std::dynamic_pointer_cast<bingo::PopupVOGeneric>(popup->vo());
            return vo && vo->title ? *vo->title : "generic";
        }
        const core::Popup& held = *popup;
        return typeid(held).name();
    }

    // One start of the app on the same data folder, played as a player does: each popup is
    // answered a moment after it opens (claimed where it has no close button). Gives the popups
    // in the order they opened, and notes every popup that opened while another was open.
    // With a file name, the lobby left in the end is drawn into it. `whileOthersWait` runs once,
    // the first time a popup is open while another waits in the queue.
    std::vector<std::string> start(std::vector<std::string>& openedOver, const std::string& shot = "", int width = 1024,
                                   const std::function<void(testsupport::AppRun&)>& whileOthersWait = nullptr) {
        testsupport::AppRun run(stack.bootupUrl(), data.path(), width);
        run.autoGuest = true;
        run.start();
        EXPECT_TRUE(run.runUntil([&] { return run.shell.firstScreenShown(); }));
        if (!run.shell.firstScreenShown()) return {};
        auto popups = run.injector()->getInstance<core::PopupController>();
        std::vector<std::string> order;
        std::map<const core::Popup*, std::int64_t> openedAt;
        std::set<const core::Popup*> seen;
        const std::int64_t quietFrom = run.host.now() + 12000;
        bool hooked = !whileOthersWait;
        run.runUntil(
            [&] {
                if (!hooked && !popups->activePopups().empty() && !popups->queue().empty()) {
                    hooked = true;
                    whileOthersWait(run);
                }
                const auto open = popups->activePopups();
                for (const auto& popup : open) {
                    if (!seen.insert(popup.get()).second) continue;
                    order.push_back(label(popup));
                    openedAt[popup.get()] = run.host.now();
                    if (open.size() > 1) openedOver.push_back(label(popup));
                }
                for (const auto& popup : open) {
                    if (run.host.now() - openedAt[popup.get()] < 600) continue;
                    auto close = testsupport::AppRun::find(popup, "closeBtn");
                    if (close && close->visible()) {
                        run.click("closeBtn", popup);
                    } else if (!run.click("claimBtn", popup)) {
                        run.click("btn1", popup);
                    }
                }
                if (!open.empty() || !popups->queue().empty()) return false;
                // The sale offer of the lobby comes 2 s after it; past that, nothing more is due.
                return run.host.now() >= quietFrom;
            },
            60000);
        playerId = std::stoll(run.injector()->getInstance<bingo::BingoPlayer>()->id());
        if (!shot.empty()) {
            platform::render::FrameRenderer renderer(width, 768);
            renderer.renderFrame(*run.shell.stage(), run.shell.gpuStage(), true);
            renderer.savePng(std::string(BINGO_BINARY_DIR) + "/" + shot);
            if (std::getenv("BINGO_SCREENS")) renderer.savePng(std::string(BINGO_SOURCE_DIR) + "/docs/screens/" + shot);
        }
        return order;
    }

    testsupport::LoopbackStack stack;
    testsupport::TempFolder data;
    std::int64_t playerId = 0;
};

TEST_F(ReturningPlayerPopupsTest, EachStartShowsItsPopupsOneAtATimeAndAHeldBonusOnce) {
    std::vector<std::string> over;
    EXPECT_EQ(start(over), std::vector<std::string>{}) << "a new player's first lobby is the tutorial's";
    ASSERT_NE(playerId, 0);

    // Back after a first game, richer than the chip limit of a player who never paid.
    backend::PlayerStore::Delta played;
    played.xp = 50;  // still inside level 1: no level-up on the way in
    played.chips = backend::BonusService::NON_PAYER_CHIP_LIMIT;
    ASSERT_TRUE(stack.http->players().addProgress(playerId, played));
    // Made on an earlier day: a come-back bonus is never due on the day a player was made.
    ASSERT_TRUE(stack.http->database().execute("UPDATE players SET created_at = '2000-01-01 00:00:00'"));

    over.clear();
    EXPECT_EQ(start(over), (std::vector<std::string>{"come-back", "login bonus", "Bonus on hold", "sale"}))
        << "queued in the order their triggers fire: the first screen, the login countdown, the lobby";
    // The claim's answer opens at once, as its popup closes: it may be seen over it, nothing else may.
    for (const auto& popup : over)
        EXPECT_EQ(popup, "Bonus on hold") << "opened over another popup";

    over.clear();
    EXPECT_EQ(start(over, "lobby_4x3.png"), std::vector<std::string>{"sale"})
        << "today's come-back day is paid and the held bonus was said: only the lobby's offer is left";
    EXPECT_TRUE(over.empty());
    EXPECT_EQ(start(over, "lobby_wide.png", 1366), std::vector<std::string>{"sale"});
}

// The game server's connection is lost while the come-back bonus is open and the login bonus
// waits: the error is the next popup, and the offers follow once the player has reconnected.
TEST_F(ReturningPlayerPopupsTest, AnErrorGoesBeforeTheOffersThatWait) {
    std::vector<std::string> over;
    start(over);
    ASSERT_NE(playerId, 0);
    // Back after a first game, made on an earlier day: the come-back and login bonuses are due.
    backend::PlayerStore::Delta played;
    played.xp = 50;
    ASSERT_TRUE(stack.http->players().addProgress(playerId, played));
    ASSERT_TRUE(stack.http->database().execute("UPDATE players SET created_at = '2000-01-01 00:00:00'"));

    over.clear();
    std::vector<std::string> waiting;
    const auto order = start(over, "", 1024, [&](testsupport::AppRun& run) {
        auto popups = run.injector()->getInstance<core::PopupController>();
        for (const auto& popup : popups->queue())
            waiting.push_back(label(popup));
        // As the connection's watch reports a loss it could not mend.
        platform::Value data = platform::Value::object();
        data.set("lastIn", static_cast<double>(run.host.now()));
        data.set("lastOut", static_cast<double>(run.host.now()));
        run.shell.root()->context()->dispatchEvent(
            std::make_shared<core::GameErrorEvent>(core::GameErrorEvent::TYPE_SFS_CONNECTION_LOST, data));
    });
    std::string shown;
    for (const auto& name : order)
        shown += name + ", ";
    ASSERT_FALSE(waiting.empty()) << "a popup waited while another was open: " << shown;
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order.at(1), "Connection Lost") << "right after the popup that was open, before " << waiting.front();
    for (const auto& name : waiting)
        EXPECT_NE(std::find(order.begin() + 2, order.end(), name), order.end()) << name << " still follows";
    EXPECT_TRUE(over.empty()) << over.front() << " opened over another popup";
}

}  // namespace
