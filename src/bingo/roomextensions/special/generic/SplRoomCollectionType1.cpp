/*
 * Fills a five-slot collection popup from its data and animates the items won in the round. init()
 * looks up the room's classes and passes them to assetListener(), which creates the art, fills the
 * slots and texts, and wires the buttons. Slots first show the count from before the round; a
 * delayed glow then counts them up to the current one. All delayed calls and tweeners are kept in
 * lists so that cleanUp() can stop them, and a shared alive flag silences callbacks that still
 * arrive.
 */
#include "bingo/roomextensions/special/generic/SplRoomCollectionType1.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoomCollectionType1,
                     "com.torvik.bingo.roomextensions.special.generic::SplRoomCollectionType1")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// The room whose one item fills every slot and glows in all of them.
constexpr const char* ONE_ITEM_ROOM = "13";
constexpr const char* SECOND_MESSAGE_ROOM = "17";

std::string counted(int count, int of) {
    return std::to_string(count) + "/" + std::to_string(of);
}

// The wins are keyed by slot number as text, starting at "1". A missing entry or a negative number
// counts as no win.
int wonOf(const PopupVOCollection& vo, int slot) {
    const Value won = vo.recentlyAddedItems.get(std::to_string(slot));
    return won.isNullish() ? 0 : std::max(0, won.toInt());
}

}  // namespace

void SplRoomCollectionType1::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // A popup that is already closing must not be filled again.
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    log("Picking Assets from RoomModel");
    std::vector<Value> classes;
    // The classes keep the order of the names, because assetListener() builds the screen from the
    // first one.
    for (const auto& name : _linkagesNames)
        classes.push_back(vo->loadedClasses.get(name));
    assetListener(_linkagesNames, classes);
}

void SplRoomCollectionType1::assetListener(const std::vector<std::string>&, const std::vector<Value>& classes) {
    // The loading animation goes before the checks, so that a room without art does not leave it
    // running.
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    auto vo = data();
    auto cls = classes.empty() ? nullptr : classes.front().native<platform::art::ArtClass>();
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    if (!vo || !art) {
        log("ERROR - the room has no collection art");
        return;
    }
    setAsset(nsViewSetterKey(), art);
    if (!_display) return;

    const auto& items = vo->items();
    // Every slot glows only when the one item, held in slot 1, was won in this round.
    const bool allGlow = vo->roomId() == ONE_ITEM_ROOM && wonOf(*vo, 1) > 0;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const auto* item = slot <= static_cast<int>(items.size()) ? items[slot - 1].get() : nullptr;
        // The one-item room's slots are copies of its item: each shows what the first slot shows,
        // the count before the round, and counts up with it.
        showSlot(slot, item, wonOf(*vo, allGlow ? 1 : slot));
        // Slots count from 1 and items from 0: slot 3 glows for item 2, but in the one-item room
        // every slot glows for item 0.
        if (allGlow && !items.empty())
            glow(slot, 0);
        else if (!allGlow && item && wonOf(*vo, slot) > 0)
            glow(slot, slot - 1);
    }

    setText(part<TextField>(_display, "titleTxt"), msg(_msgIdTitle));
    setText(part<TextField>(_display, "msgTxt1"), msg(vo->roomId() == SECOND_MESSAGE_ROOM ? "314" : "252"));
    const std::string first = items.empty() ? "0" : std::to_string(items.front()->displayCount);
    // The inner call puts the first item's display count in place of %n%, and the outer call then
    // puts the reward in place of %r%.
    setText(part<TextField>(_display, "msgTxt2"),
            core::Formatting::replacedOnce(core::Formatting::replacedOnce(msg(_msgIdDesc), "%n%", first), "%r%",
                                           vo->rewardQty()));
    setText(part<TextField>(_display, "levelTxt"), std::to_string(vo->level()));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    _claimBtn = part<SimpleButton>(_display, "claimBtn");
    if (_claimBtn) {
        core::ButtonTexts::setBtnText(*_claimBtn, msg("50"), "", 0, true, false, 0);
        // A reward can be claimed once, when the level is completed or its mandatory part is
        // reached. Otherwise the button is disabled and _claimListener stays 0.
        if ((vo->completed() || vo->mandatoryReached()) && !vo->claimed()) {
            _claimListener = _claimBtn->addEventListener(
                MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); });
        } else {
            core::UIUtils::enableDisplay(_claimBtn, false);
        }
    }
    registerShareCheck(share);
    updateLevelProgressBar(_msgIdDesc);
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    registerResetBtn(_claimBtn);
}

void SplRoomCollectionType1::showSlot(int slot, const PopupVOProfileCollectionItem* item, int won) {
    const std::string n = std::to_string(slot);
    auto countClip = part<DisplayObjectContainer>(_display, "countTxt" + n);
    auto tick = _display->getChildByName("tickMc" + n);
    auto picture = _display->getChildByName("mc" + n);
    if (!item) {
        // An empty slot: no count, no tick, the picture only as a faint outline.
        setText(part<TextField>(countClip, "countTxt"), "");
        if (tick) tick->setVisible(false);
        if (picture) picture->setAlpha(0.3);
        return;
    }
    // The wins are taken off so that the glow can add them back: count 5 with 2 won and a display
    // count of 5 shows "3/5" without a tick, and later "5/5" with one. A count of 0 is left alone,
    // as it would turn negative.
    const int before = item->count - (item->count > 0 ? won : 0);
    setText(part<TextField>(countClip, "countTxt"), counted(before, item->displayCount));
    if (tick) tick->setVisible(before >= item->displayCount);
}

void SplRoomCollectionType1::glow(int slot, int itemIndex) {
    // The slot is recorded at once, before the delay, so glowingSlots() lists it even if the
    // effect never gets to run.
    _glowingSlots.push_back(slot);
    later(0.5, [this, slot, itemIndex] {
        auto vo = data();
        // Data and display are checked again because half a second has passed since the glow was
        // requested.
        if (!vo || !_display || itemIndex >= static_cast<int>(vo->items().size())) return;
        const auto item = vo->items()[static_cast<std::size_t>(itemIndex)];
        const std::string n = std::to_string(slot);
        // The scale is cut to a whole number: 2.5 gives 2, so the 20-wide glow becomes 40 wide.
        const double s = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
        auto countClip = part<DisplayObjectContainer>(_display, "countTxt" + n);
        auto picture = part<DisplayObjectContainer>(_display, "mc" + n);
        // The picture pulses between full and quarter strength and comes to rest at 0.75. At 0.5 a
        // step, the six steps take 3 in all.
        const std::vector<double> steps = {1, 0.25, 1, 0.25, 1, 0.75};
        core::Guard::reported([&] {
            if (countClip) countClip->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
        });
        core::Guard::reported([&] {
            if (auto blurred = picture ? picture->getChildByName("blurredMC") : nullptr) {
                blurred->setFilters({std::make_shared<BlurFilter>(12 * s, 12 * s)});
                chain(blurred, steps);
            }
        });
        // The count clip grows to 1.25, changes its text at the peak, and shrinks back to 1. The
        // tick appears only after that, and only when the count has reached the display count.
        auto countUp = [this, countClip, item, itemIndex] {
            if (!countClip) return;
            auto grow = std::make_shared<core::Tweener>(
                countClip, platform::Callback([this, countClip, item, itemIndex] {
                    setText(part<TextField>(countClip, "countTxt"), counted(item->count, item->displayCount));
                    auto shrink = std::make_shared<core::Tweener>(
                        countClip, platform::Callback([this, item, itemIndex] {
                            auto tick =
                                _display ? _display->getChildByName("tickMc" + std::to_string(itemIndex + 1)) : nullptr;
                            if (tick && item->count >= item->displayCount) tick->setVisible(true);
                        }));
                    shrink->push(0.5, core::scaledVars(1));
                    shrink->start();
                    // Kept in the list so that cleanUp() can stop this second tweener too,
                    // although it starts only when the first has finished.
                    _tweeners.push_back(shrink);
                }));
            grow->push(0.5, core::scaledVars(1.25));
            grow->start();
            _tweeners.push_back(grow);
        };
        core::Guard::reported([&] {
            auto glowing = picture ? picture->getChildByName("glowingMC") : nullptr;
            // Without a glowing part there is no pulse to wait for, so the count goes up at once
            // instead of being left at its old value.
            if (!glowing) {
                countUp();
                return;
            }
            glowing->setFilters({std::make_shared<BlurFilter>(32 * s, 32 * s)});
            // Only this chain carries countUp; the blurred part pulses without it, so the count
            // goes up once per slot.
            chain(glowing, steps, countUp);
        });
    });
}

void SplRoomCollectionType1::chain(const DisplayObjectPtr& target, const std::vector<double>& alphas,
                                   std::function<void()> done) {
    // The callback holds the flag weakly: `done` is skipped both after cleanUp() has set it to
    // false and after the popup is gone.
    std::weak_ptr<bool> alive = _alive;
    auto steps = std::make_shared<core::Tweener>(target, platform::Callback([alive, done = std::move(done)] {
                                                     auto flag = alive.lock();
                                                     if (flag && *flag && done) done();
                                                 }));
    for (double alpha : alphas) {
        Value vars = Value::object();
        vars.set("alpha", alpha);
        steps->push(0.5, vars);
    }
    steps->start();
    _tweeners.push_back(steps);
}

// Runs `step` after the delay unless the popup has been cleaned up or destroyed by then. Steps
// capture a plain `this`, so they must go through this check.
void SplRoomCollectionType1::later(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, step = std::move(step)] {
        if (auto flag = alive.lock(); flag && *flag) step();
    }));
}

// The flag drops first, so a callback set off while the timers and tweeners are being stopped does
// nothing. The base cleans up last, after this class has let go of its button and animations.
void SplRoomCollectionType1::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& tweener : _tweeners)
        tweener->cleanUp();
    _tweeners.clear();
    // An id of 0 means no click listener was added, as for a disabled claim button. The listener
    // captures `this`, so it must not outlive the popup.
    if (_claimBtn && _claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    _claimBtn.reset();
    PopupCollection::cleanUp();
}

}  // namespace bingo
