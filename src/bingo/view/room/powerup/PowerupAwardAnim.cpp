/*
 * Plays the award of a used booster in two stages and then runs the caller's callback. The factory
 * picks the kind by booster id, apply() shows the glow and the big icon, and 0.35 s later each
 * live card is handed to applyForCard(). Cards report back through cardFinished(); success, a
 * failed stage and the timeout all end in stageTwoEndCallback(), where _ended lets only the first
 * one through. Delayed calls and flights test _alive before they go on with the award.
 */
#include "bingo/view/room/powerup/PowerupAwardAnim.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/view/room/card/PowerupEmbeddedAssets.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeDraw5.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeOne.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeTwo.h"
#include "bingo/view/room/powerup/PowerupAwardAnimTypeWild.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/models/room/powerup/PowerupTypes.h"

namespace bingo {

using namespace platform::display;
using platform::Value;

PowerupAwardAnim::~PowerupAwardAnim() {
    *_alive = false;
    // The timeout's callback captures this, so it must not stay scheduled once the award is gone.
    if (_timeout) {
        if (auto* host = platform::host::Host::current()) host->cancel(_timeout);
    }
}

// A null vo is looked up as id 0. Ids without a kind of their own get the base class, whose
// applyForCard() finishes each card at once, so nothing flies.
std::shared_ptr<PowerupAwardAnim> PowerupAwardAnim::create(const std::shared_ptr<VOPlacePowerupOnCards>& vo) {
    switch (vo ? vo->id() : 0) {
        case PowerupTypes::BSTR_INSTB:
        case PowerupTypes::BSTR_FCLL1:
        case PowerupTypes::BSTR_CHIPS:
        case PowerupTypes::BSTR_COINS:
        case PowerupTypes::BSTR_CHEST:
        case PowerupTypes::BSTR_FCLL2:
            return std::make_shared<PowerupAwardAnimTypeTwo>(vo);
        case PowerupTypes::BSTR_DCINS:
            return std::make_shared<PowerupAwardAnimTypeOne>(vo);
        case PowerupTypes::BSTR_DFIVE:
            return std::make_shared<PowerupAwardAnimTypeDraw5>(vo);
        case PowerupTypes::BSTR_WILDD:
            return std::make_shared<PowerupAwardAnimTypeWild>(vo);
        default:
            return std::make_shared<PowerupAwardAnim>(vo);
    }
}

// The engine may outlive the award, so the call holds only a weak reference to the flag and drops
// fn once the award is destroyed.
void PowerupAwardAnim::later(double seconds, std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    platform::tween::TweenEngine::shared().delayedCall(seconds, [alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag) fn();
    });
}

void PowerupAwardAnim::apply(const std::vector<std::shared_ptr<CardView>>& cards, std::function<void()> callback) {
    _cards = cards;
    _callback = std::move(callback);
    auto row = UILayout::getValues(UILayoutKeys::POW_APPLY);
    _positions = row ? *row : std::vector<double>{};
    setEnabled(false);
    // Armed before stage one starts, so an award whose flights never report still ends after 8
    // seconds.
    if (auto* host = platform::host::Host::current()) {
        std::weak_ptr<bool> alive = _alive;
        _timeout = host->setTimeout(TIMEOUT_MS, [this, alive] {
            auto flag = alive.lock();
            _timeout = 0;
            if (flag && *flag) stageTwoEndCallback();
        });
    }
    const bool ran = core::Guard::logged([&] {
        createStageOneAssets();
        stageOneAnimation();
    });
    if (!ran) stageTwoEndCallback();
}

void PowerupAwardAnim::createStageOneAssets() {
    // Without the glow's art _glowAnim stays null and stage one animates the icon alone.
    if (auto cls = PowerupEmbeddedAssets::getAsset(PowerupEmbeddedAssets::KEY_AWARD_GLOW_1)) {
        _glowAnim = cls->create();
        _glowAnim->setY(pos(2));
        addChild(_glowAnim);
    }
    createMainIcon();
}

void PowerupAwardAnim::createMainIcon() {
    _iconMain = std::make_shared<core::FlashSprite>();
    _iconMain->addChild(iconSprite(1.25));
    addChild(_iconMain);
}

// Without an icon for the id the sprite is empty but not null, so the kinds can still fly it and
// get their arrival.
std::shared_ptr<Sprite> PowerupAwardAnim::iconSprite(double iconScale) const {
    auto sprite = std::make_shared<Sprite>();
    if (auto cls = PowerupEmbeddedAssets::getIcon(_vo ? _vo->id() : 0)) {
        auto icon = cls->create();
        icon->setScaleX(iconScale);
        icon->setScaleY(iconScale);
        sprite->addChild(icon);
    }
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    return sprite;
}

namespace {

Value scaleTo(double s) {
    Value vars = Value::object();
    vars.set("scaleX", s);
    vars.set("scaleY", s);
    return vars;
}

}  // namespace

void PowerupAwardAnim::stageOneAnimation() {
    if (_glowAnim) {
        _glowAnim->setScaleX(0.1);
        _glowAnim->setScaleY(0.1);
        // The local copy lets the closing callback remove the glow even after cleanUp() has reset
        // _glowAnim.
        auto glow = _glowAnim;
        auto steps = std::make_shared<core::Tweener>(glow, platform::Callback([glow] {
                                                         if (glow->parent()) glow->parent()->removeChild(glow);
                                                     }));
        steps->push(0.2, scaleTo(1.2));
        steps->push(0.125, scaleTo(1.08));
        steps->push(0.125, scaleTo(1.2));
        Value last = scaleTo(1);
        last.set("alpha", 0);
        steps->push(0.2, last);
        steps->start();
        _tweeners.push_back(steps);
    }
    _iconMain->setScale(0.4);
    auto grow = std::make_shared<core::Tweener>(std::static_pointer_cast<DisplayObject>(_iconMain));
    grow->push(0.15, scaleTo(2.5));
    grow->start();
    _tweeners.push_back(grow);
    // The icon reaches full size after 0.15 s and so holds it for 0.2 s. The glow's steps add up
    // to 0.65 s and still run when stage two begins.
    later(0.35, [this] {
        const bool ran = core::Guard::logged([&] { stageTwoAnimation(); });
        if (!ran) stageTwoEndCallback();
    });
}

void PowerupAwardAnim::stageTwoAnimation() {
    Value fade = Value::object();
    fade.set("alpha", 0);
    auto out = std::make_shared<core::Tweener>(std::static_pointer_cast<DisplayObject>(_iconMain));
    out->push(0.1, fade);
    out->start();
    _tweeners.push_back(out);
    // A card may finish inside applyForCard() and end the award, which clears _cards. The copy
    // keeps the loop valid, and the _ended test then stops it.
    auto cards = _cards;
    for (const auto& card : cards) {
        if (_ended) return;
        if (!card || card->isCleaned()) continue;
        applyForCard(card);
    }
    // Nothing to fly to: the award is over at once.
    if (!_ended && expectedCards() == 0) stageTwoEndCallback();
}

// Counts afresh on each call, so a card cleaned in mid-flight is no longer waited for. With ids 4,
// 7 and 9 named and only cards 4 and 9 live, the result is 2.
int PowerupAwardAnim::expectedCards() const {
    if (!_vo) return 0;
    int n = 0;
    for (int id : _vo->cardIds()) {
        for (const auto& card : _cards) {
            if (card && !card->isCleaned() && card->id() == id) {
                ++n;
                break;
            }
        }
    }
    return n;
}

void PowerupAwardAnim::cardFinished(const std::shared_ptr<CardView>& card) {
    if (_ended) return;
    // A card that reports twice counts once.
    if (std::find(_finished.begin(), _finished.end(), card.get()) == _finished.end()) _finished.push_back(card.get());
    _cardCount = static_cast<int>(_finished.size());
    // The comparison is >= because the expected number can shrink. With three cards, one finished
    // and one cleaned, the last one's report makes 2 of 2 and ends the award.
    if (_cardCount >= expectedCards()) stageTwoEndCallback();
}

// Turns a point in the display's own space into this view's space, where the flying sprites are
// children.
Point PowerupAwardAnim::getRelativePos(const DisplayObject& display, double x, double y) const {
    return globalToLocal(display.localToGlobal(Point(x, y)));
}

void PowerupAwardAnim::fly(const std::shared_ptr<DisplayObject>& sprite, double seconds, Value vars,
                           std::function<void()> arrive) {
    std::weak_ptr<bool> alive = _alive;
    // Replaces any onComplete in vars. The sprite is captured and removed first, so it leaves the
    // screen even when the award has ended and arrive is skipped.
    vars.set("onComplete", Value::function(platform::Callback([this, alive, sprite, arrive] {
                 if (sprite->parent()) sprite->parent()->removeChild(sprite);
                 auto flag = alive.lock();
                 if (!flag || !*flag || _ended) return;
                 const bool ran = core::Guard::logged([&] { arrive(); });
                 if (!ran) stageTwoEndCallback();
             })));
    platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(sprite), seconds, vars);
}

void PowerupAwardAnim::stageTwoEndCallback() {
    if (_ended) return;
    _ended = true;
    if (_timeout) {
        if (auto* host = platform::host::Host::current()) host->cancel(_timeout);
        _timeout = 0;
    }
    // The callback is moved out before cleanUp() and runs last, so it finds the award ended and
    // its tween chains stopped.
    auto callback = std::move(_callback);
    _callback = nullptr;
    cleanUp();
    if (callback) callback();
}

// Both display parts may be null here, when stage one did not get that far or on a repeated call.
// It does not run the callback; that is left to stageTwoEndCallback().
void PowerupAwardAnim::cleanUp() {
    for (auto& tweener : _tweeners)
        tweener->cleanUp();
    _tweeners.clear();
    _cards.clear();
    if (_glowAnim && _glowAnim->parent()) _glowAnim->parent()->removeChild(_glowAnim);
    _glowAnim.reset();
    if (_iconMain && _iconMain->parent()) _iconMain->parent()->removeChild(_iconMain);
    _iconMain.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
