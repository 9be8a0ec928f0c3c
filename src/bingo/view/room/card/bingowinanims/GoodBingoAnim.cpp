/*
 * Draws the good-bingo overlay in layers: the panel, three glows, then the main clip with the
 * player's place. The inherited play() calls createUI(), which sets the layers straight to their
 * end state when the data says to skip, and otherwise starts tweens towards it. The tweeners are
 * kept in a list, which cleanUp() empties before the base takes the main clip down.
 */
#include "bingo/view/room/card/bingowinanims/GoodBingoAnim.h"

#include "bingo/core/assets/EmbeddedAssets_Core.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "core/GameEnvironment.h"
#include "core/utils/Formatting.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::GoodBingoAnim, "com.torvik.bingo.view.room.card.bingowinanims::GoodBingoAnim")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

Value to(std::initializer_list<std::pair<const char*, double>> properties) {
    Value vars = Value::object();
    for (const auto& [key, value] : properties)
        vars.set(key, value);
    return vars;
}

void scaleBoth(DisplayObject& o, double s) {
    o.setScaleX(s);
    o.setScaleY(s);
}

}  // namespace

GoodBingoAnim::GoodBingoAnim() {
    auto env = core::GameEnvironment::current();
    // A factor on durations, so less is faster: the panel's 0.6 fade takes 0.24 at 0.4 and 0.48 at
    // 0.8. Having no environment counts as not an AIR build.
    _animSpeed = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD) ? 0.4 : 0.8;
}

void GoodBingoAnim::run(const std::shared_ptr<core::Tweener>& steps) {
    steps->start();
    // Kept so that cleanUp() can reach tweens that are still running.
    _tweeners.push_back(steps);
}

void GoodBingoAnim::cleanUp() {
    // The tweens go before the display objects they drive.
    for (auto& tweener : _tweeners)
        tweener->cleanUp();
    _tweeners.clear();
    BingoWinAnimBase::cleanUp();
}

void GoodBingoAnim::createUI() {
    setEnabled(false);
    auto row = UILayout::getValues(UILayoutKeys::BINGO_ANIM_GOOD);
    // Panel x, y, width, height and corner size, then the x and y the glows share. A layout row
    // replaces the defaults whole, so it must carry all seven figures.
    _positions = row ? *row : std::vector<double>{0, 0, 272, 313, 20, 136, 163};
    const double t = _animSpeed;
    const bool skip = _vo && _vo->skipAnim;
    const auto& p = _positions;

    _bg = std::make_shared<Shape>();
    _bg->graphics().beginFill(0x00CCFF);
    _bg->graphics().drawRoundRect(p[0], p[1], p[2], p[3], p[4]);
    _bg->graphics().endFill();
    addChild(_bg);
    if (skip) {
        _bg->setAlpha(0.45);
    } else {
        _bg->setAlpha(0);
        auto fade = std::make_shared<core::Tweener>(_bg);
        fade->push(0.6 * t, to({{"alpha", 0.45}}));
        run(fade);
    }

    // A missing asset becomes an empty sprite, so the placing, scaling and tweening below need no
    // null checks.
    auto art = [](const char* name) -> DisplayObjectPtr {
        auto cls = EmbeddedAssets_Core::getBingoAnimAsset(name);
        return cls ? cls->create() : std::make_shared<Sprite>();
    };
    _circle = art("GLOW");
    _circle->setX(p[5]);
    _circle->setY(p[6]);
    addChild(_circle);
    if (skip) {
        // The skip scale is where the tween ends: that one grows from 0.054, overshoots to 0.73
        // and settles at 0.66 before the turn.
        scaleBoth(*_circle, 0.66);
    } else {
        scaleBoth(*_circle, 0.054);
        _circle->setAlpha(0.4);
        auto steps = std::make_shared<core::Tweener>(_circle);
        steps->push(0.41 * t, to({{"scaleX", 0.73}, {"scaleY", 0.73}, {"alpha", 1}}));
        steps->push(0.15 * t, to({{"scaleX", 0.66}, {"scaleY", 0.66}}));
        steps->push(4 * t, to({{"rotation", 360}}));
        run(steps);
    }

    _circleGlow = art("CIRCLE_GLOW");
    _circleGlow->setX(p[5]);
    _circleGlow->setY(p[6]);
    _circleGlow->setFilters({std::make_shared<BlurFilter>(73, 73, 1)});
    addChild(_circleGlow);
    if (skip) {
        scaleBoth(*_circleGlow, 1);
    } else {
        scaleBoth(*_circleGlow, 0.74);
        auto steps = std::make_shared<core::Tweener>(_circleGlow);
        steps->push(0.4 * t, to({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 1}}));
        // Two dips to 0.45 and back take 0.5 * t in all, 0.4 when t is 0.8. Unlike the other two
        // glows, this one pulses and doesn't turn.
        for (double alpha : {0.45, 1.0, 0.45, 1.0})
            steps->push(0.125 * t, to({{"alpha", alpha}}));
        steps->push(0.5 * t, to({{"alpha", 1}}));
        run(steps);
    }

    _yellowGlow = art("YELLOW_GLOW");
    _yellowGlow->setX(p[5]);
    _yellowGlow->setY(p[6]);
    addChild(_yellowGlow);
    if (skip) {
        scaleBoth(*_yellowGlow, 1.37);
    } else {
        scaleBoth(*_yellowGlow, 1);
        auto steps = std::make_shared<core::Tweener>(_yellowGlow);
        steps->push(0.4 * t, to({{"scaleX", 1.37}, {"scaleY", 1.37}}));
        steps->push(4 * t, to({{"rotation", 360}}));
        run(steps);
    }

    auto main = art("MAIN");
    // Art that isn't a MovieClip is still added, but leaves _mainMc null, and the frame handling
    // at the end is passed over.
    _mainMc = std::dynamic_pointer_cast<MovieClip>(main);
    addChild(main);
    auto good = std::dynamic_pointer_cast<VOBingoAnimGood>(_vo);
    // Data of another type, or none, gives place 0.
    int place = good ? good->place : 0;
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(main);
    auto rank =
        container ? std::dynamic_pointer_cast<DisplayObjectContainer>(container->getChildByName("rankMc")) : nullptr;
    if (rank) {
        if (auto num = std::dynamic_pointer_cast<TextField>(rank->getChildByName("numTxt")))
            // "1st", not "01st": a padded figure before its ordinal reads wrong.
            num->setText(std::to_string(place));
        if (auto suffix = std::dynamic_pointer_cast<TextField>(rank->getChildByName("suffixTxt")))
            suffix->setText(core::Formatting::getRankSuffix(place, false));
    }
    if (_mainMc) {
        if (skip) {
            // Frames count from 1, so totalFrames() is the last one, the clip's end state.
            _mainMc->gotoAndStop(_mainMc->totalFrames());
        } else {
            auto env = core::GameEnvironment::current();
            // The flag that halves the tween times also picks playAnim's last argument, 8 or 4.
            bool app = env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD);
            _mainMc->gotoAndStop(1);
            core::UIUtils::playAnim(_mainMc, 0, {}, false, "", app ? 8 : 4);
        }
    }
}

}  // namespace bingo
