/*
 * Shows the booster meter: a coloured fill uncovered by a mask animation, an icon, a label and a
 * round tap area. setState() drives it, either moving the fill to a ratio or activating a booster,
 * which enables the meter for a tap. powerupCollect() answers the tap by reporting the collection
 * and starting the cool-down. The fill and the icon's shrinking share the single _tween handle, so
 * stopTween() comes before a new tween. Delayed callbacks check the shared _alive flag, which
 * cleanUp() clears.
 */
#include "bingo/view/room/gamescreen/powerup/PowerupMeter.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/PlayerEvent.h"
#include "bingo/events/PowerupEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/models/room/powerup/PowerupMeterModel.h"
#include "bingo/view/AnimScripts.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "bingo/vo/purcahse/VONotEnoughFunds.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/data/LocalSavedData.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"

BINGO_REGISTER_CLASS(bingo::PowerupMeter, "com.torvik.bingo.view.room.gamescreen.powerup::PowerupMeter")

namespace bingo {

using namespace platform::display;
using platform::Value;

// Gives the locale message id for a booster, not the text itself; setLabel() looks the text up. An
// unknown booster gives an empty id.
std::string PowerupMeter::labelOf(int boosterId) {
    switch (boosterId) {
        case PowerupTypes::BSTR_BUY:
            return LABEL_BUY;
        case PowerupTypes::BSTR_WILDD:
            return "70";
        case PowerupTypes::BSTR_INSTB:
            return "68";
        case PowerupTypes::BSTR_FCLL1:
            return "71";
        case PowerupTypes::BSTR_CHIPS:
            return "73";
        case PowerupTypes::BSTR_COINS:
            return "69";
        case PowerupTypes::BSTR_CHEST:
            return "75";
        case PowerupTypes::BSTR_DFIVE:
            return "74";
        case PowerupTypes::BSTR_FCLL2:
            return "72";
        case PowerupTypes::BSTR_DCINS:
            return "167";
        default:
            return {};
    }
}

// Finds a direct child of the meter art by name. It gives null when the art is missing or is no
// container, so callers test the result instead of the art.
DisplayObjectPtr PowerupMeter::part(const char* name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    return art ? art->getChildByName(name) : nullptr;
}

void PowerupMeter::init(core::nsViewSetter key, const std::shared_ptr<core::AssetsClassPool>& pool,
                        const InitData& extra) {
    GameScreenComponent::init(key, pool, extra);
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    _display = createArt(pool, AssetsKeys::GAME_POWERUP_METER);
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    if (art) {
        const auto at = newPos ? Point{newCarnivalPos.x * s, newCarnivalPos.y * s}
                               : UILayout::getPos(UILayoutKeys::GAME_POWERUP_METER).value_or(Point{100, 69});
        art->setX(at.x);
        art->setY(at.y);
        addChild(art);
    }
    _localeXML = extra.locale;
    setLabel(LABEL_IDLE);
    // The art stays on its first frame, so the animators put into it stay there.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_display)) clip->gotoAndStop(1);

    // Wraps a named part of the art in a script animator. The animator takes over the part's name
    // and position and the part itself goes to 0, 0, so that the offset is not counted twice. A
    // part that is missing or is no container gives null, and the meter runs without that
    // animation.
    auto wrap = [&](const char* name, const char* script, int frames) -> std::shared_ptr<core::ScriptAnimator> {
        auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(part(name));
        if (!clip) return nullptr;
        const double x = clip->x(), y = clip->y();
        auto animator = std::make_shared<core::ScriptAnimator>(clip, Value(script), frames, s);
        animator->setName(name);
        animator->setX(x);
        animator->setY(y);
        clip->setX(0);
        clip->setY(0);
        return animator;
    };
    if ((_iconAnim = wrap("icon", AnimScripts::POW_METER_ICON, AnimScripts::POW_METER_ICON_FRAMES)))
        art->addChild(_iconAnim);
    // A non-null animator implies that art is set, since part() finds nothing without it. The
    // index is capped at the child count, so art with fewer than two children still gets the mask
    // at its end.
    if ((_maskAnim = wrap("maskMc", AnimScripts::POW_METER_MASK, AnimScripts::POW_METER_MASK_FRAMES))) {
        art->addChildAt(_maskAnim, std::min<std::size_t>(2, art->numChildren()));
        if (auto colour = part("colorMc")) colour->setMask(_maskAnim);
    }
    if (_iconAnim) _iconAnim->gotoAndStop(1);
    setColorState(COLOR_STATE_PROGRESS);
    tweenMaskTo(0.8);

    _hitArea = std::make_shared<core::FlashSprite>();
    // The fill is almost transparent, yet it gives the circle a surface to click. At an overall
    // scale of 2 the centre is at 200, 138 and the radius is 100.
    _hitArea->graphics().beginFill(0x0000FF, 0.005);
    _hitArea->graphics().drawCircle(100 * s, 69 * s, 50 * s);
    _hitArea->graphics().endFill();
    _hitArea->setButtonMode(true);
    addChild(_hitArea);
    _tapListener =
        _hitArea->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { powerupCollect(); });

    // The meter starts disabled and without its icon; activate() turns both on. shared_from_this()
    // needs the meter to be owned by a shared_ptr already, so init() cannot run from a
    // constructor.
    core::UIUtils::enableDisplay(shared_from_this(), false, 0, 0, 0, 0);
    if (_iconAnim) _iconAnim->setVisible(false);
}

// Supplies what the arrow hint in activate() needs. Without a store or a room the meter still
// works, but the hint is skipped.
void PowerupMeter::setLocalData(const std::shared_ptr<core::LocalSavedData>& store,
                                const std::shared_ptr<RoomModel>& room, const std::shared_ptr<BingoPlayer>& player) {
    _localData = store;
    _roomModel = room;
    _player = player;
}

// The meaning of value depends on the state: a fill ratio for progress and cooling, a booster id
// for active, and unused for idle. An unknown state is recorded without changing the display.
void PowerupMeter::setState(core::nsViewSetter, int state, double value) {
    switch (state) {
        case PowerupMeterModel::STATE_IDLE:
            setColorState(COLOR_STATE_PROGRESS);
            tweenMaskTo(0);
            break;
        case PowerupMeterModel::STATE_PROGRESS:
            setColorState(COLOR_STATE_PROGRESS);
            tweenMaskTo(value);
            break;
        case PowerupMeterModel::STATE_ACTIVE:
            activate(static_cast<int>(value));
            break;
        case PowerupMeterModel::STATE_COOLING:
            setColorState(COLOR_STATE_COOLING);
            tweenMaskTo(value);
            break;
        default:
            break;
    }
    _state = state;
}

void PowerupMeter::activate(int boosterId) {
    // BSTR_BUY is accepted by name whatever its sign; other ids must be positive, and a refused id
    // leaves the display as it was.
    if (boosterId != PowerupTypes::BSTR_BUY && boosterId <= 0) return;
    _powId = boosterId;
    setColorState(COLOR_STATE_TRANSITION);
    tweenMaskTo(1);
    if (_iconAnim) {
        _iconAnim->gotoAndStop(1);
        _iconAnim->setVisible(true);
        // The shrinking started by a tap may have been stopped midway, so the scale is put back
        // here as well as at its end.
        _iconAnim->setScale(1);
        auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(
            _iconAnim->display() ? _iconAnim->display()->getChildByName("mc") : nullptr);
        if (holder) {
            // Emptied first, so the previous booster's icon does not stay beneath the new one.
            holder->removeChildren();
            PowerupEmbeddedAssets::init();
            if (auto cls = PowerupEmbeddedAssets::getIcon(boosterId)) {
                if (auto icon = cls->create()) {
                    icon->setScaleX(1);
                    icon->setScaleY(1);
                    holder->addChild(icon);
                }
            }
        }
        core::UIUtils::playScriptAnim(_iconAnim, 1);
    }
    setLabel(boosterId == PowerupTypes::BSTR_BUY ? LABEL_BUY : labelOf(boosterId));
    core::UIUtils::enableDisplay(shared_from_this(), true, 0, 0, 0, 0);
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>("17"));

    // The arrow hint belongs to room "1" and to a stored round count of exactly 2. Each activation
    // there raises the saved booster count, but only the one that brings it to 1 plays the arrow:
    // a missing count becomes 1 and plays, the next becomes 2 and does not.
    if (!_localData || !_roomModel || _roomModel->xmlId() != "1") return;
    Value data = _localData->data();
    if (data.get(core::LocalSavedData::KEY_POPUP_ROOM_ROUND_COUNT).toInt() != 2) return;
    const Value count = data.get(core::LocalSavedData::KEY_BOOSTER_COUNT);
    data.set(core::LocalSavedData::KEY_BOOSTER_COUNT, count.isNullish() ? 1 : count.toInt() + 1);
    _localData->flush();
    if (data.get(core::LocalSavedData::KEY_BOOSTER_COUNT).toInt() != 1) return;
    if (auto arrow = std::dynamic_pointer_cast<MovieClip>(part("arrowBtn"))) arrow->gotoAndPlay(2);
}

void PowerupMeter::powerupCollect() {
    if (auto arrow = part("arrowBtn")) arrow->setVisible(false);
    // The buy case only asks for the funds dialog and returns, so the meter stays enabled and can
    // be tapped again.
    if (_powId == PowerupTypes::BSTR_BUY) {
        dispatchContextEvent(std::make_shared<PlayerEvent>(
            PlayerEvent::SHOW_NOT_ENOUGH_FUNDS, std::make_shared<VONotEnoughFunds>(2, Value(nullptr), false, false)));
        return;
    }
    // Disabled before anything else happens, so that one activation is not collected twice.
    core::UIUtils::enableDisplay(shared_from_this(), false, 0, 0, 0, 0);
    stopTween();
    if (_iconAnim) {
        Value vars = Value::object();
        vars.set("scaleX", 0.4);
        vars.set("scaleY", 0.2);
        // The callback ends early in two cases: the flag is gone because the meter was destroyed,
        // or it is false because the meter was cleaned up. Members are touched only after both
        // checks.
        std::weak_ptr<bool> alive = _alive;
        vars.set("onComplete", Value::function(platform::Callback([this, alive] {
                     auto flag = alive.lock();
                     if (!flag || !*flag) return;
                     _iconAnim->setVisible(false);
                     _iconAnim->setScale(1);
                     startCoolDown();
                 })));
        _tween =
            platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_iconAnim), 0.1, vars);
    } else {
        startCoolDown();
    }
    setLabel(LABEL_IDLE);
    // Sent at once, without waiting for the 0.1 second shrink to finish.
    dispatchCollect();
}

void PowerupMeter::dispatchCollect() {
    log("booster collect", _powId);
    dispatchContextEvent(std::make_shared<PowerupEvent>(PowerupEvent::COLLECT_CLICK));
}

void PowerupMeter::startCoolDown() {
    setMaskValue(1);
    stopTween();
    tweenFill(1, 0, _coolDownDelay * 1.15);
}

void PowerupMeter::setColorState(int state) {
    auto clip = std::dynamic_pointer_cast<MovieClip>(part("colorMc"));
    if (!clip) return;
    if (state == COLOR_STATE_PROGRESS) {
        clip->gotoAndStop(1);
    } else if (state == COLOR_STATE_TRANSITION) {
        clip->gotoAndStop(1);
        std::weak_ptr<bool> alive = _alive;
        // The transition plays from frame 1 and then settles in the cooling state, which is the
        // clip's last frame.
        core::UIUtils::playAnim(clip, 1, platform::Callback([this, alive] {
                                    auto flag = alive.lock();
                                    if (flag && *flag) setColorState(COLOR_STATE_COOLING);
                                }));
    } else {
        clip->gotoAndStop(clip->totalFrames());
    }
}

// Reads the state back from the clip instead of storing it. The last frame is tested first, so a
// clip that has reached it counts as cooling even while playing; without a clip the result is -1.
int PowerupMeter::colorState() const {
    auto clip = std::dynamic_pointer_cast<MovieClip>(part("colorMc"));
    if (!clip) return -1;
    if (clip->currentFrame() == clip->totalFrames()) return COLOR_STATE_COOLING;
    return clip->isPlaying() ? COLOR_STATE_TRANSITION : COLOR_STATE_PROGRESS;
}

void PowerupMeter::tweenMaskTo(double ratio) {
    stopTween();
    // Starting from the value now shown keeps the fill from jumping when a new target arrives in
    // mid-tween.
    tweenFill(_maskValue, std::isnan(ratio) ? 0 : ratio, 0.2);
}

// Runs the fill from one ratio to another. The caller stops the current tween first, because the
// handle is simply replaced here.
void PowerupMeter::tweenFill(double from, double to, double seconds) {
    _fill.set("v", from);
    Value vars = Value::object();
    vars.set("v", to);
    Value fill = _fill;
    std::weak_ptr<bool> alive = _alive;
    vars.set("onUpdate", Value::function(platform::Callback([this, alive, fill] {
                 auto flag = alive.lock();
                 if (flag && *flag) setMaskValue(fill.get("v").toNumber());
             })));
    vars.set("onComplete", Value::function(platform::Callback([this, alive, fill, to] {
                 auto flag = alive.lock();
                 if (!flag || !*flag) return;
                 setMaskValue(to);
                 // A fill that ends on the mask's last frame starts the colour transition,
                 // whichever state asked for it.
                 if (_maskAnim && _maskAnim->currentFrame() == _maskAnim->totalFrames())
                     setColorState(COLOR_STATE_TRANSITION);
             })));
    // With no duration the value is set directly and onComplete does not run, so no transition
    // follows.
    if (seconds <= 0) {
        setMaskValue(to);
        return;
    }
    _tween = platform::tween::TweenEngine::shared().to(platform::tween::TweenTarget::of(_fill), seconds, vars);
}

void PowerupMeter::stopTween() {
    if (_tween) _tween->kill();
    _tween.reset();
}

void PowerupMeter::setMaskValue(double value) {
    _maskValue = std::isnan(value) ? 0 : value;
    if (!_maskAnim) return;
    // Rounding up shows a part-filled step as filled: 0.125 gives 12.5 and so frame 13. The clamp
    // turns 0 into frame 1 and 1.2 into frame 100. NaN was replaced above, as converting it to int
    // is undefined.
    const int frame = std::clamp(static_cast<int>(std::ceil(100 * _maskValue)), 1, 100);
    _maskAnim->gotoAndStop(static_cast<unsigned>(frame));
}

unsigned PowerupMeter::maskFrame() const {
    return _maskAnim ? static_cast<unsigned>(_maskAnim->currentFrame()) : 0;
}

void PowerupMeter::setLabel(const std::string& localeId) {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(part("bg"));
    auto field = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName("txt")) : nullptr;
    // Without a locale the message id itself is shown.
    if (field) field->setText(_localeXML ? _localeXML->msg(localeId) : localeId);
}

std::string PowerupMeter::label() const {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(part("bg"));
    auto field = bg ? std::dynamic_pointer_cast<TextField>(bg->getChildByName("txt")) : nullptr;
    return field ? field->text() : std::string();
}

// The flag is cleared before the tween and the clips are stopped, so a callback arriving during or
// after the clean-up does nothing. The tap listener also holds a bare this, and it is removed
// while the hit area still exists.
void PowerupMeter::cleanUp() {
    *_alive = false;
    stopTween();
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(part("colorMc"))) clip->stop();
    if (_iconAnim) _iconAnim->stop();
    if (_hitArea && _tapListener) _hitArea->removeEventListener(_tapListener);
    _tapListener = 0;
    if (_hitArea) _hitArea->cleanUp();
    if (_iconAnim) _iconAnim->cleanUp();
    if (_maskAnim) _maskAnim->cleanUp();
    GameScreenComponent::cleanUp();
}

}  // namespace bingo
