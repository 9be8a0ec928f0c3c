/*
 * Runs the round's summary as two strands that meet in `openChests`: the counters, chained one
 * after another by `updateText`, and the chest rewards, which the mediator delivers whenever the
 * server answers. Chests open in batches, and each finished batch brings on the next while both
 * chests and rewards remain. `_credited` records how far the stat changes were sent, so counting
 * and closing can both credit without paying twice. The counting holds the popup alive and may
 * outlast its closing, which is why events have a second way out through `_bus`.
 */
#include "bingo/view/popups/PopupGameSummary.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/PlayerStatChangeEvent.h"
#include "bingo/view/popups/RewardFlight.h"
#include "core/GameEnvironment.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTarget.h"

BINGO_REGISTER_CLASS(bingo::PopupGameSummary, "com.torvik.bingo.view.popups::PopupGameSummary")

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

constexpr const char* kSoundCount = "7";
constexpr const char* kSoundChest = "11";
constexpr double kCountSeconds = 0.6;
constexpr double kCountStartSeconds = 1;
constexpr double kAutoOpenSeconds = 0.5;

}  // namespace

PopupGameSummary::PopupGameSummary() {
    scalePopup(popupScale());
    _count.set("n", 0);
}

PopupGameSummary::~PopupGameSummary() {
    if (_autoOpenCall) _autoOpenCall->kill();
}

void PopupGameSummary::initAfterMediator() {
    BingoPopup::initAfterMediator();
    // Kept weakly for `sendToContext`, which needs it once the popup is closed.
    _bus = getInjectedInstance<platform::events::EventDispatcher>();
}

int PopupGameSummary::totalChests() const {
    auto vo = data();
    return vo ? std::max(0, vo->chest()) : 0;
}

void PopupGameSummary::loadCompleteListener(platform::display::DisplayObjectPtr display, const Value& data) {
    BingoPopup::loadCompleteListener(std::move(display), data);
    auto vo = this->data();
    // Returning here leaves `_credited` at its full starting value, so a later `close` sends none
    // of the still zeroed stat changes.
    if (!_display || !vo || _status >= STATUS_CLOSING) return;
    const char* names[] = {"chipsTxt", "xpTxt", "coinsTxt", "collectionsTxt"};
    _targets = {vo->chips(), vo->xp(), vo->coins(), vo->totalCollectionItems()};
    for (std::size_t i = 0; i < _texts.size(); ++i) {
        _texts[i] = part<TextField>(_display, names[i]);
        setText(_texts[i], "0");
    }
    _statChanges = {{{PlayerStatChangeEvent::TYPE_CHIPS, vo->chips()},
                     {PlayerStatChangeEvent::TYPE_XP, vo->xp()},
                     {PlayerStatChangeEvent::TYPE_COINS, vo->coins()}}};
    // From here on the three changes are due; they must be filled in before this reset.
    _credited = 0;
    auto icons = part<DisplayObjectContainer>(_display, "iconsAnimation");
    if (auto xp = part<MovieClip>(icons, "xpMc")) xp->gotoAndStop(1);
    if (auto coin = part<MovieClip>(icons, "coinMc")) coin->gotoAndStop(vo->doubleCoins() ? 2 : 1);
    const int chests = totalChests();
    // Without a key to open any, the round's chests still show, shut; they are never opened.
    const int shut = chests > 0 ? 0 : std::max(0, vo->shutChests());
    core::Guard::reported([&] {
        auto chestClass = _classPool ? _classPool->getAsset("popupGameSummaryChest") : nullptr;
        for (int i = 0; i < chests + shut; ++i)
            _chestsToShow.push_back(std::make_shared<ChestAnim>(chestClass));
    });
    if (auto info = part<TextField>(_display, "infoTxt")) {
        // A tip is a sentence: it wraps inside its box instead of running past both edges.
        info->setMultiline(true);
        info->setWordWrap(true);
        setText(info, chests + shut > 0 ? std::string() : vo->info());
    }
    _continueBtn = part<SimpleButton>(_display, "continueBtn");
    // With chests to open, the button stays off until `openChests` or `chestRewardsFailed` turns
    // it on.
    enableContinue(chests == 0);
    registerToClose(_continueBtn);
    auto share = part<MovieClip>(_display, "shareCheck");
    if (share) share->setVisible(vo->showShare());
    if (vo->showShare()) registerShareCheck(share);
    addChests();
    auto self = std::static_pointer_cast<PopupGameSummary>(shared_from_this());
    // Holds the popup: the counting goes on after an early close.
    platform::tween::TweenEngine::shared().delayedCall(kCountStartSeconds, [self] { self->updateText(); });
}

// One step of the counting. `_counter` starts at -1, so the first four calls count chips,
// experience, coins and collection items, and the fifth ends the counting and tries the chests.
void PopupGameSummary::updateText() {
    ++_counter;
    if (_counter >= static_cast<int>(_targets.size())) {
        _countingFinished = true;
        openChests();
        return;
    }
    const int index = _counter;
    const int target = _targets[index];
    if (target > 0) sendToContext(std::make_shared<core::SoundPlayEvent>(kSoundCount));
    // Credited as the count starts, not when it ends. Index 0 sends the first change, index 2 the
    // third; index 3, the collection items, has no stat change and the minimum keeps it at three.
    creditUpTo(std::min(static_cast<std::size_t>(index) + 1, _statChanges.size()));
    _count.set("n", 0);
    Value counter = _count;
    auto self = std::static_pointer_cast<PopupGameSummary>(shared_from_this());
    Value vars = Value::object();
    vars.set("n", target);
    vars.set("onUpdate", Value::function([self, counter, index] {
                 setText(self->_texts[index],
                         std::to_string(static_cast<int>(std::lround(counter.get("n").toNumber()))));
             }));
    vars.set("onComplete", Value::function([self] { self->updateText(); }));
    // If no tween starts, no `onComplete` will come, so the final number is written and the next
    // step called directly.
    if (!platform::tween::TweenEngine::shared().to(platform::tween::TweenTarget::of(counter), kCountSeconds, vars)) {
        setText(_texts[index], std::to_string(target));
        updateText();
    }
}

// Also used for spent keys: their quantity is negative, so the event is sent but nothing flies.
void PopupGameSummary::addReward(int statType, int qty) {
    sendToContext(std::make_shared<PlayerStatChangeEvent>(statType, qty));
    if (qty <= 0 || _status >= STATUS_CLOSING) return;
    // The credit flies from its counter here to the HUD's, which counts it up.
    for (std::size_t i = 0; i < _statChanges.size() && i < _texts.size(); ++i)
        if (_statChanges[i][0] == statType) RewardFlight::fly(statType, _texts[i]);
}

// Sends each change at most once: after the chips were credited, a call with 3 sends only
// experience and coins, and a repeat sends nothing.
void PopupGameSummary::creditUpTo(std::size_t count) {
    for (; _credited < count; ++_credited)
        addReward(_statChanges[_credited][0], _statChanges[_credited][1]);
}

// Until the popup is closed, events go through its context, which takes only a `GameEvent`;
// afterwards they go straight to the bus, or are dropped if that has gone.
void PopupGameSummary::sendToContext(const std::shared_ptr<platform::events::Event>& event) {
    if (_status < STATUS_CLOSED) {
        if (auto game = std::dynamic_pointer_cast<core::GameEvent>(event)) dispatchContextEvent(game);
    } else if (auto bus = _bus.lock()) {
        bus->dispatchEvent(event);
    }
}

double PopupGameSummary::popupScale() {
    auto env = core::GameEnvironment::current();
    return env && env->getBool("isAIRBuild") ? 0.95 : 0.8;
}

// Measures a throwaway chest set up like the single chest in `addChests`. The factors 0.3, 0.5 and
// 1.7 must match there, or the area will miss the real chest.
platform::display::Rectangle PopupGameSummary::loneChestArea(const std::shared_ptr<core::AssetsClassPool>& pool) {
    auto chest = std::make_shared<ChestAnim>(pool ? pool->getAsset("popupGameSummaryChest") : nullptr);
    const double dx = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 2),
                 dy = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 3);
    chest->setX(UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 0) + 0.3 * dx);
    chest->setY(UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 1) + 0.5 * dy);
    chest->setScale(1.7);
    auto holder = std::make_shared<platform::display::Sprite>();
    holder->addChild(chest);
    const auto area = chest->getBounds(holder.get());
    chest->cleanUp();
    // The popup stands scaled about the screen's centre, as scalePopup leaves it.
    const double scale = popupScale();
    const auto size = UILayout::getPos(UILayoutKeys::RESOLUTION).value_or(platform::display::Point{1024, 768});
    // Maps from popup units to the layer. At scale 0.8 and a width of 1024 the left margin is
    // 102.4, so an area starting at 100 starts at 182.4.
    return {size.x * (1 - scale) * 0.5 + area.x * scale, size.y * (1 - scale) * 0.5 + area.y * scale,
            area.width * scale, area.height * scale};
}

// Replaces the chests on show with the next batch, taken from the back of the queue: seven chests
// come as 3, 3 and 1. With `autoOpen` the batch opens itself after a short delay; the first batch
// waits for the counting and the reply instead.
void PopupGameSummary::addChests(bool autoOpen) {
    for (auto& chest : _chestsOnShow)
        chest->cleanUp();
    _chestsOnShow.clear();
    const int n = std::min<int>(BATCH_SIZE, static_cast<int>(_chestsToShow.size()));
    const double x0 = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 0),
                 y0 = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 1),
                 dx = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 2),
                 dy = UILayout::valueAt(UILayoutKeys::POPUP_GAME_SUMMARY, 3);
    for (int i = 0; i < n; ++i) {
        auto chest = _chestsToShow.back();
        _chestsToShow.pop_back();
        // The starting grid has two columns, and the cases below shift it by batch size. Two
        // chests end at x0 - 0.1 dx and x0 + 0.9 dx, both at y0 + 0.5 dy. Of three, the first two
        // stand at x0 - 0.35 dx and x0 + 1.1 dx, and the third below them at x0 + 0.5 dx, y0 + dy.
        double x = x0 + (i % 2) * dx, y = y0 + (i / 2) * dy, scale = 1.5;
        if (n == 1) {
            scale = 1.7;
            x += 0.3 * dx;
            y += 0.5 * dy;
        } else if (n == 2) {
            x -= 0.1 * dx;
            y += 0.5 * dy;
        } else if (i == 0) {
            x -= 0.35 * dx;
            y += 0.1 * dy;
        } else if (i == 1) {
            x += 0.1 * dx;
            y += 0.1 * dy;
        } else {
            x += 0.5 * dx;
        }
        chest->setX(x);
        chest->setY(y);
        chest->setScale(scale);
        addChild(chest);
        _chestsOnShow.push_back(std::move(chest));
    }
    if (!autoOpen) return;
    // Weak, so that the waiting call does not keep a closed popup alive.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    _autoOpenCall = platform::tween::TweenEngine::shared().delayedCall(kAutoOpenSeconds, [weak] {
        if (auto self = std::dynamic_pointer_cast<PopupGameSummary>(weak.lock())) self->openChests();
    });
}

// The reply may come before or after the counting ends; `openChests` returns early in the first
// case and is called again by `updateText`.
void PopupGameSummary::updateChestReward(std::vector<std::shared_ptr<RewardData>> rewards) {
    _rewards = std::move(rewards);
    _rewardsReceived = true;
    openChests();
}

void PopupGameSummary::chestRewardsFailed() {
    // A failure reported after the rewards, or a second time, changes nothing.
    if (_rewardsReceived) return;
    _rewardsReceived = true;
    _rewards.clear();
    enableContinue(true);
}

void PopupGameSummary::openChests() {
    // Counting and reply must both be done, whichever is last. A running batch blocks a second
    // call from opening chests out of turn.
    if (!_countingFinished || !_rewardsReceived || _batchRunning > 0) return;
    std::vector<std::shared_ptr<ChestAnim>> shut;
    for (auto& chest : _chestsOnShow) {
        if (!chest->opened()) shut.push_back(chest);
    }
    // Each opened chest needs a reward and costs a key. With three chests and two rewards, two
    // open, two keys are spent and the third chest stays shut.
    const int opening = std::min<int>(static_cast<int>(shut.size()), static_cast<int>(_rewards.size()));
    if (opening > 0) addReward(PlayerStatChangeEvent::TYPE_KEYS, -opening);
    // Set in full before any chest opens, so that an early callback cannot bring it to 0 while
    // others are still to be opened.
    _batchRunning = opening;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    for (int i = 0; i < opening; ++i) {
        auto rewards = _rewards.back();
        _rewards.pop_back();
        if (i == 0) sendToContext(std::make_shared<core::SoundPlayEvent>(kSoundChest));
        // A reward without content still opens its chest, with null to show.
        auto first = rewards->rewards().empty() ? nullptr : rewards->rewards().front();
        shut[i]->open(first, [weak] {
            if (auto self = std::dynamic_pointer_cast<PopupGameSummary>(weak.lock())) {
                if (--self->_batchRunning == 0) self->batchDone();
            }
        });
        // The reward is added as its chest starts to open, without waiting for the animation.
        rewards->add();
        rewards->cleanUp();
    }
    // Nothing left to open after this batch: the way on is given back while it still plays.
    if (_chestsToShow.empty() || _rewards.empty()) enableContinue(true);
}

// Runs when the last chest of a batch has reported back. Five chests with three rewards stop here
// after the first batch, the other two never shown.
void PopupGameSummary::batchDone() {
    if (!_chestsToShow.empty() && !_rewards.empty()) addChests(true);
}

void PopupGameSummary::enableContinue(bool enabled) {
    if (!_continueBtn) return;
    _continueBtn->setEnabled(enabled);
    core::UIUtils::enableDisplay(_continueBtn, enabled);
}

bool PopupGameSummary::continueEnabled() const {
    return _continueBtn && _continueBtn->enabled();
}

void PopupGameSummary::closeBtnClickListener(platform::events::Event& event) {
    // A disabled continue button must not close the popup; clicks from other closing controls
    // pass.
    if (_continueBtn && event.currentTarget() == _continueBtn.get() && !_continueBtn->enabled()) return;
    BingoPopup::closeBtnClickListener(event);
}

void PopupGameSummary::afterAnimComplete() {
    BingoPopup::afterAnimComplete();
}

void PopupGameSummary::close() {
    // A repeated call after closing has begun skips the credits and the event. The credits go
    // first, so listeners of the close event find them already sent.
    if (_status <= STATUS_ON_STAGE) {
        // What the counting has not reached yet is credited now: whatever follows the summary
        // (the room's HUD, the level checks) sees the whole round on the player.
        creditUpTo(_statChanges.size());
        sendToContext(std::make_shared<BingoEvent>(GAME_SUMMARY_CLOSE));
    }
    BingoPopup::close();
}

}  // namespace bingo
