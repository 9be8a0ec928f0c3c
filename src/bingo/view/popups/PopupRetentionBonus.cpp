/*
 * Loads its own art, builds one slot per reward day and lets the player claim today's reward once.
 * The flow is init(), classesLoaded(), the claim click, then rewardPaid() or the failure callback,
 * and both of these end in closeLater(). rewardPaid() records and adds what the server reports,
 * then plays the tick before the rising texts appear. Loading, server, animation and timer
 * callbacks hold the popup weakly, so a late one finds nothing to act on once it is gone. Days
 * count from 1, while _slots counts from 0.
 */
#include "bingo/view/popups/PopupRetentionBonus.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/models/reward/Reward.h"
#include "bingo/events/BingoEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/vo/logger/LoggerTypeComeBackReward.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Log.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::PopupRetentionBonus, "com.torvik.bingo.view.popups::PopupRetentionBonus")

namespace bingo {

using platform::Value;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

constexpr double kCloseDelaySeconds = 2;

int overallScale() {
    // The cast drops any fraction, so a layout value of 1.5 counts as 1.
    return static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

}  // namespace

void PopupRetentionBonus::init() {
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_ADD));
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    loadClasses(ASSET_ID, {"RsPC_PopupRetentionBonus", "RsPC_PopupRetentionBonus_Slot"},
                platform::Callback([weak](const Value& names, const Value& classes) {
                    if (auto self = std::dynamic_pointer_cast<PopupRetentionBonus>(weak.lock()))
                        self->classesLoaded(names, classes);
                }));
}

void PopupRetentionBonus::classesLoaded(const Value&, const Value& classes) {
    // Comes before the checks below, so a popup that is already closing still takes off the
    // animation that init() added.
    dispatchContextEvent(std::make_shared<BingoEvent>(BingoEvent::LOADING_ANIMATION_REMOVE));
    auto vo = data();
    if (!vo || _status >= STATUS_CLOSING) return;
    // The positions follow the order of the names passed in init(): 0 is the popup, 1 the slot.
    auto popupClass = classes.at(0).native<platform::art::ArtClass>();
    auto slotClass = classes.at(1).native<platform::art::ArtClass>();
    scalePopup(0.9);
    loadCompleteListener(popupClass ? popupClass->create() : nullptr);
    // Tested again after the art is handed over: without a display there is nothing to build on.
    if (!_display || _status >= STATUS_CLOSING) return;
    for (std::size_t i = 0; i < vo->rewards().size(); ++i) {
        auto slot = std::make_shared<RetentionBonusSlot>(slotClass);
        // The slot gets its day counted from 1, to match rewardIndex(): i = 0 is day 1.
        slot->init(static_cast<int>(i) + 1, vo->rewardIndex(), vo->rewards()[i], _localeXML.get());
        // Start plus step: with 100 as the start and 120 as the step, the third slot stands at 100
        // + 2 * 120 = 340.
        slot->setX(UILayout::valueAt(UILayoutKeys::POPUP_RETENTION_BONUS, 0) +
                   static_cast<double>(i) * UILayout::valueAt(UILayoutKeys::POPUP_RETENTION_BONUS, 2));
        slot->setY(UILayout::valueAt(UILayoutKeys::POPUP_RETENTION_BONUS, 1));
        addChild(slot);
        _slots.push_back(slot);
    }
    _claimBtn = part<SimpleButton>(_display, "claimBtn");
    if (_claimBtn) {
        core::ButtonTexts::setBtnText(*_claimBtn, msg("50"));
        _claimListener = _claimBtn->addEventListener(platform::display::MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { claimBtnListener(e); });
    }
    if (auto close = _display->getChildByName("closeBtn")) close->setVisible(false);
    setText(part<TextField>(_display, "titleTxt"), msg("196"));
}

// The day is claimed once; what it pays is the server's answer.
void PopupRetentionBonus::claimBtnListener(platform::events::Event&) {
    if (_claimed) return;
    // Set before the request and not reset on failure; the failure path closes the popup instead
    // of offering another try.
    _claimed = true;
    core::UIUtils::enableDisplay(_claimBtn, false);
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::Callback paid([weak](const Value& reply) {
        if (auto self = std::dynamic_pointer_cast<PopupRetentionBonus>(weak.lock())) self->rewardPaid(reply);
    });
    platform::Callback failed([weak](const Value&) {
        auto self = std::dynamic_pointer_cast<PopupRetentionBonus>(weak.lock());
        if (!self) return;
        core::Log::log("[PopupRetentionBonus] - the come-back bonus was not paid");
        self->closeLater();
    });
    dispatchContextEvent(
        std::make_shared<core::AMFServerCallEvent>("Progress.fDayRwdBonus", Value::object(), paid, failed));
}

void PopupRetentionBonus::rewardPaid(const Value& reply) {
    auto vo = data();
    // Tests for STATUS_CLOSED, not STATUS_CLOSING as the loading step does, so a reply that comes
    // while the popup is closing is still handled.
    if (!vo || _status >= STATUS_CLOSED) return;
    auto paid = getInjectedInstance<RewardData>();
    if (!paid) paid = std::make_shared<RewardData>();
    // A reply whose reward is absent or not an object is read as an empty object.
    paid->init(nsModelSetterKey(), reply.get("reward").isObject() ? reply.get("reward") : Value::object());
    auto record = std::make_shared<LoggerTypeComeBackReward>();
    record->generateFromReward(*paid);
    // The day from the reply wins; the popup's own day is used when the reply has none.
    record->day = reply.get("day").isNullish() ? vo->rewardIndex() : reply.get("day").toInt();
    dispatchContextEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_COMEBACK_REWARD, record));
    paid->add();

    const int today = vo->rewardIndex();
    // Guards the index today - 1, here and in showRisingTexts(): with five slots, days 1 to 5
    // pass, while 0 or 6 only closes the popup. The reward has been added by then.
    if (today < 1 || today > static_cast<int>(_slots.size())) {
        closeLater();
        return;
    }
    auto slot = _slots[static_cast<std::size_t>(today - 1)];
    auto state = slot->status();
    if (state) state->gotoAndStop(RetentionBonusSlot::STATUS_CLAIMED);
    // Looked up after the move to the claimed frame, since a clip's children can differ from frame
    // to frame.
    auto tick = state ? std::dynamic_pointer_cast<MovieClip>(state->getChildByName("tickAni")) : nullptr;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    // Holds the reward strongly, so it is still there when the animation ends, but the popup only
    // weakly.
    auto ticked = [weak, paid] {
        if (auto self = std::dynamic_pointer_cast<PopupRetentionBonus>(weak.lock())) {
            self->showRisingTexts(paid);
            self->closeLater();
        }
    };
    if (tick)
        core::UIUtils::playAnim(tick, 1, platform::Callback(ticked));
    else
        ticked();
}

void PopupRetentionBonus::showRisingTexts(const std::shared_ptr<RewardData>& paid) {
    auto vo = data();
    if (!vo || !paid || _slots.empty()) return;
    const int today = vo->rewardIndex();
    const int scale = overallScale();
    // The texts are placed by today's own slot, except on day 5, which uses index 3, the slot
    // before it. Day 2 gives index 1. The result is then limited to the last slot present.
    const std::size_t reference = static_cast<std::size_t>(today == 5 ? 3 : today - 1);
    auto refSlot = _slots[std::min(reference, _slots.size() - 1)];
    auto todaySlot = _slots[static_cast<std::size_t>(today - 1)];
    const double width = refSlot->width();
    // At scale 2 the text starts a full slot width further right, at other scales a quarter: a
    // width of 120 adds 30, as 120 >> 2.
    const double x = std::abs(refSlot->x()) + (scale == 2 ? width : static_cast<double>(static_cast<int>(width) >> 2));
    const double baseY = std::abs(todaySlot->y()) + static_cast<double>(static_cast<int>(todaySlot->height()) >> 2);
    for (std::size_t i = 0; i < paid->rewards().size(); ++i) {
        const auto& reward = paid->rewards()[i];
        if (!reward) continue;
        // One line per reward, 20 * scale apart: at scale 1 the first three stand at baseY + 90, +
        // 110 and + 130. A null reward leaves its line empty.
        const double y = baseY + static_cast<double>(i) * 20 * scale + 90;
        core::UIUtils::addFlyingText("+" + reward->desc(), platform::display::Point(x, y), 2, "Changa One", 0x79DD00,
                                     30, std::nullopt, scale);
    }
}

void PopupRetentionBonus::closeLater() {
    auto vo = data();
    if (vo) {
        for (const auto& rewards : vo->rewards())
            if (rewards) rewards->cleanUp();
    }
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    // The timer does not keep the popup alive; if it has gone within the delay, close() is not
    // called.
    platform::tween::TweenEngine::shared().delayedCall(kCloseDelaySeconds, [weak] {
        if (auto self = std::dynamic_pointer_cast<PopupRetentionBonus>(weak.lock())) self->close();
    });
}

void PopupRetentionBonus::cleanUp() {
    for (auto& slot : _slots)
        slot->cleanUp();
    _slots.clear();
    // The button may be missing, as when the popup goes before its art has loaded.
    if (_claimBtn && _claimListener) _claimBtn->removeEventListener(_claimListener);
    _claimListener = 0;
    _claimBtn = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
