/*
 * Shows experience as a bar that fills over time. setXp starts a tween on a small value object;
 * its updates redraw the bar through showFill, measured against the range that initXPData stored,
 * and its end is announced as an event for the mediator's level check. One tween at most is held
 * at a time: a new value, cleanUp and the destructor each stop it first. The range therefore has
 * to be loaded before setXp for the fill to mean anything.
 */
#include "bingo/view/hud/HUDXPProgress.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/HUDEvent.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/JsonHelpers.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenTarget.h"

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;

HUDXPProgress::HUDXPProgress(const platform::art::ArtClassPtr& artClass) {
    _skipDisplayAlign = true;
    _fill.set("n", 0);
    initDisplay(artClass);
    // The fill slides under a clip of its own trough, so it never shows outside the bar.
    auto bar = part("progressBar");
    auto msk = bar ? bar->getChildByName("msk") : nullptr;
    if (msk) {
        // Measured in the bar's own space, because the clip becomes the bar's child and is drawn
        // in those coordinates.
        const auto r = msk->getBounds(bar.get());
        auto clip = std::make_shared<platform::display::Shape>();
        clip->graphics().beginFill(0xFFFFFF);
        clip->graphics().drawRect(r.x, r.y, r.width, r.height);
        clip->graphics().endFill();
        bar->addChild(clip);
        msk->setMask(clip);
    }
}

HUDXPProgress::~HUDXPProgress() {
    stopFill();
}

std::shared_ptr<DisplayObjectContainer> HUDXPProgress::part(const std::string& name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    return art ? std::dynamic_pointer_cast<DisplayObjectContainer>(art->getChildByName(name)) : nullptr;
}

void HUDXPProgress::loadProfilePic(const std::string& url, bool isGuest) {
    auto holder = part("picMc");
    if (!holder) return;
    auto size = UILayout::getValues(UILayoutKeys::HUD_XP_BAR);
    // The side is the third layout value; a missing entry, or one with fewer than three values,
    // falls back to 60.
    const double side = size && size->size() > 2 ? (*size)[2] : 60;
    platform::display::DisplayObjectPtr picture;
    if (isGuest) {
        auto sprite = std::make_shared<platform::display::Sprite>();
        auto made = UILayout::getAsset(UILayoutKeys::ASSET_KEYS_GUEST_PIC).create();
        // The asset may come out as a finished display object or as an art class that still has to
        // be instantiated, so both are tried.
        if (auto art = std::dynamic_pointer_cast<platform::display::DisplayObject>(made)) {
            sprite->addChild(art);
        } else if (auto handle = std::dynamic_pointer_cast<platform::art::ArtClass>(made)) {
            sprite->addChild(handle->create());
        }
        if (sprite->numChildren() > 0) {
            sprite->setWidth(side);
            sprite->setHeight(side);
        }
        picture = sprite;
    } else {
        picture = BingoUtils::loadProfilePic(url, side, side, false);
    }
    holder->addChild(picture);
}

void HUDXPProgress::setLevel(core::nsViewSetter, int level) {
    _level = level;
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    if (auto text =
            art ? std::dynamic_pointer_cast<platform::display::TextField>(art->getChildByName("levelTxt")) : nullptr) {
        text->setText(std::to_string(level));
    }
}

void HUDXPProgress::initXPData(core::nsViewSetter, const Value& record) {
    _min = record.get("min_range").toInt();
    _max = record.get("max_range").toInt();
    Value reward = record.get("level_rwd");
    // The reward comes as JSON text or as a parsed value; whatever does not end up an object is
    // replaced by an empty one, so reward() can be read as an object.
    _reward = reward.isString() ? core::JsonHelpers::jsonObject(reward.toString()) : reward;
    if (!_reward.isObject()) _reward = Value::object();
}

void HUDXPProgress::showFill(double n) {
    const int range = _max - _min;
    // Experience beyond the level is held at a full bar: with a range of 100 to 300, 250 shows 150
    // of 200 and 350 shows 200 of 200.
    const int m = std::min(_max, static_cast<int>(n)) - _min;
    BingoUtils::setProgressBar(part("progressBar").get(), 0, range, m);
}

void HUDXPProgress::stopFill() {
    if (_tween) _tween->kill();
    _tween = nullptr;
}

void HUDXPProgress::setXp(int value) {
    if (!_display) return;
    // _xp takes the new value at once, so xp() gives the target while the bar still moves. A fill
    // cut short restarts from its old target: going from 100 to 200 and then getting 260 midway,
    // the next fill runs from 200 to 260.
    const int from = _xp;
    _xp = value;
    stopFill();
    _fill.set("n", from);
    Value vars = Value::object();
    vars.set("n", value);
    Value fill = _fill;
    // The callbacks hold the bar weakly, so a running tween does not keep it alive.
    // shared_from_this needs a shared owner, which rules out calling setXp from the constructor.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    vars.set("onUpdate", Value::function([weak, fill] {
                 if (auto self = std::dynamic_pointer_cast<HUDXPProgress>(weak.lock())) {
                     self->showFill(fill.get("n").toNumber());
                 }
             }));
    vars.set("onComplete", Value::function([weak] {
                 auto self = std::dynamic_pointer_cast<HUDXPProgress>(weak.lock());
                 if (self && !self->isCleaned()) self->dispatchEvent(std::make_shared<HUDEvent>(UPDATE));
             }));
    _tween = platform::tween::TweenEngine::shared().to(platform::tween::TweenTarget::of(fill), FILL_SECONDS, vars);
}

void HUDXPProgress::cleanUp() {
    stopFill();
    HUDIconBase::cleanUp();
}

}  // namespace bingo
