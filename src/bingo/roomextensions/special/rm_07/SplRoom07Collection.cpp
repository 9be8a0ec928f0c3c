/*
 * Builds the bomb room's collection popup and plays its finale. init lays the won pictures and the
 * claim buttons on one grid, then either opens the current claim, shows the cover, or pulses the
 * newest picture. Slots count along the rows, so slot k sits in column k % 8 and row k / 8.
 * showCollectionComplete sends blasts over that grid and hands over to the base class once the
 * cover has come in. The delays, tweens and _alive flag are shared by these steps, and cleanUp
 * ends them.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07Collection.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CardView.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellView.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07Collection, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr int SLOTS = SplRoom07Collection::BOARD_ROWS * SplRoom07Collection::BOARD_COLUMNS;

double boardScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

// Null when the class is missing; callers test for it, as the button cast does, and leave that
// piece out.
DisplayObjectPtr make(const Value& classes, const char* key) {
    auto cls = classes.get(key).native<platform::art::ArtClass>();
    return cls ? cls->create() : nullptr;
}

}  // namespace

// Relative to the board container and measured from the first slot: at scale 2, column 7 lies at 7
// * 89.7 * 2 = 1255.8.
double SplRoom07Collection::slotX(int column) const {
    return column * 89.7 * boardScale();
}

double SplRoom07Collection::slotY(int row) const {
    return row * 87.15 * boardScale();
}

void SplRoom07Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // Data arriving once the popup has begun to close is ignored, so nothing is built on a board
    // that is going away.
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    const Value& classes = vo->loadedClasses;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    // Despite the name this is the blast art for the final wave; the glow in pulse comes from
    // "colGlow".
    _assetAnimGlow = classes.get("animBlast");
    setText(part<TextField>(_display, "titleTxt"), msg("246"));
    setText(part<TextField>(_display, "infoTxt"), msg("247"));
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto cover = _display->getChildByName("coverMc");
    // Hidden until the collection turns out to be claimed, or until the final wave brings it in.
    if (cover) cover->setVisible(false);

    _container = part<DisplayObjectContainer>(_display, "containerMc");
    if (!_container) {
        log("ERROR - the collection art has no board");
        return;
    }
    const double s = boardScale();
    _container->setX(200 * s);
    _container->setY(196 * s);
    // Only the first entry's count matters. No entries or a negative count leave the board empty,
    // and a count of 60 still fills just the 48 slots.
    const int total = vo->items().empty() ? 0 : std::max(0, vo->items().front()->count);
    for (int k = 0; k < SLOTS && k < total; ++k) {
        auto item = make(classes, "colItem");
        if (!item) break;
        // itemFrames needs an entry for every slot reached here, since the index is not checked; k
        // stays below 48.
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(item))
            clip->gotoAndStop(SplRoom07CardView::itemFrames()[static_cast<std::size_t>(k)]);
        item->setX(slotX(k % BOARD_COLUMNS));
        item->setY(slotY(k / BOARD_COLUMNS));
        _container->addChild(item);
        _itemsList.push_back(item);
    }

    const auto& levels = vo->levelsMasterData();
    for (const auto& level : levels) {
        auto button = std::dynamic_pointer_cast<SimpleButton>(make(classes, "colClaim"));
        // Stops instead of skipping: _claimBtns has to keep the order of the levels, because
        // level() - 1 is used as an index into it.
        if (!button) break;
        core::ButtonTexts::setBtnText(*button, std::to_string(level[INDEX_REWARD_COUNT]), "", 0, true, false, 0);
        // The required count starts at 1 and slots at 0: a level needing 10 items gets slot 9, in
        // column 1 of row 1. The clamp keeps a count of 0 on the first slot and one above 48 on
        // the last.
        const int slot = std::clamp(level[INDEX_REQUIRED_COUNT] - 1, 0, SLOTS - 1);
        button->setX(slotX(slot % BOARD_COLUMNS));
        button->setY(slotY(slot / BOARD_COLUMNS));
        core::UIUtils::enableDisplay(button, false);
        // Added after the pictures, so a button lies over the picture in its slot.
        _container->addChild(button);
        _claimBtns.push_back(button);
    }

    // Levels count from 1, so level 3 uses button 2; level 0 gives -1, which the range check below
    // turns away.
    const int current = vo->level() - 1;
    if (vo->completed() || vo->mandatoryReached()) {
        if (!vo->claimed() && current >= 0 && current < static_cast<int>(_claimBtns.size())) {
            auto button = _claimBtns[static_cast<std::size_t>(current)];
            core::UIUtils::enableDisplay(button, true);
            _claimListeners.push_back(button->addEventListener(
                MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); }));
        } else if (vo->claimed() && cover) {
            cover->setVisible(true);
        }
    } else {
        const Value won = vo->recentlyAddedItems.get("1");
        // The amount may be a number or text; either counts as a win when above zero.
        const bool added = won.isNumber() ? won.toInt() > 0 : (won.isString() && won.toInt() > 0);
        // Pictures were added in slot order, so the last one is the newest. Only that one pulses
        // even if several were won, and a full board of 48 does not pulse.
        if (added && !_itemsList.empty() && static_cast<int>(_itemsList.size()) < SLOTS) pulse(_itemsList.back());
    }
    auto reset = part<SimpleButton>(_display, "resetBtn");
    if (reset) reset->setVisible(false);
    registerResetBtn(reset);
}

void SplRoom07Collection::pulse(const DisplayObjectPtr& item) {
    _glow = make(data()->loadedClasses, "colGlow");
    if (_glow) {
        _glow->setX(item->x());
        _glow->setY(item->y());
        _glow->setScaleX(0.85);
        _glow->setScaleY(0.85);
        // Taking the picture's own index pushes the picture one place up, so the glow lies right
        // behind it.
        _container->addChildAt(_glow, static_cast<std::size_t>(_container->getChildIndex(item)));
        auto glow = std::make_shared<core::Tweener>(_glow);
        // Both tweens take six steps of 0.4 but in opposite phase: the glow swells to 1.05 while
        // the picture shrinks to 0.9. They end together after 2.4.
        for (double scale : {1.05, 0.85, 1.05, 0.85, 1.05, 0.85})
            glow->push(0.4, core::scaledVars(scale));
        glow->start();
        _tweeners.push_back(glow);
    }
    // The picture beats even when there is no glow art.
    auto beat = std::make_shared<core::Tweener>(item);
    for (double scale : {0.9, 1.0, 0.9, 1.0, 0.9, 1.0})
        beat->push(0.4, core::scaledVars(scale));
    beat->start();
    _tweeners.push_back(beat);
}

void SplRoom07Collection::showCollectionComplete() {
    auto vo = data();
    // The wave belongs to the last level alone; an earlier level, missing data or a missing board
    // goes straight to the base.
    if (!vo || vo->level() < vo->maxLevel() || !_container) {
        PopupCollection::showCollectionComplete();
        return;
    }
    // Without a script the slots play nothing, but the cover and the base's completion still
    // follow.
    const Value entry = vo->roomConfig.get("otherScripts").get("blast").get("script");
    // Read once for all the slots.
    const auto script = entry.isObject() ? core::KeyframeScript::readShared(entry, SplRoom07CellView::SCRIPT_BLAST_FRM,
                                                                            core::KeyframeScript::DATA_FORMAT_2)
                                         : nullptr;
    const double s = boardScale();
    auto& engine = platform::tween::TweenEngine::shared();
    std::weak_ptr<bool> alive = _alive;
    for (int r = 0; r < BOARD_ROWS; ++r) {
        for (int c = 0; c < BOARD_COLUMNS; ++c) {
            // The wave spreads from the top left in rings of whole slot distances: row 3, column 4
            // is 5 away and starts at 0.5, and the far corner at row 5, column 7 is about 8.6 away
            // and starts at 0.8.
            const double delay = std::floor(std::sqrt(r * r + c * c)) * 0.1;
            const double x = slotX(c) - 25 * s, y = slotY(r) - 25 * s;
            _delays.push_back(engine.delayedCall(delay, [this, alive, script, x, y, s] {
                auto flag = alive.lock();
                auto cls = _assetAnimGlow.native<platform::art::ArtClass>();
                auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
                if (!flag || !*flag || !art || !script || !_container) return;
                auto animator = std::make_shared<core::ScriptAnimator>(art, script, s);
                animator->setX(x);
                animator->setY(y);
                _container->addChild(animator);
                core::UIUtils::playScriptAnim(animator, 1, platform::Callback([animator] { animator->cleanUp(); }),
                                              true, "", 2);
            }));
        }
    }
    // Comes 0.5 after the last ring has started at 0.8, so the cover drops in over a board already
    // hit everywhere.
    _delays.push_back(engine.delayedCall(1.3, [this, alive] {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        auto cover = _display ? _display->getChildByName("coverMc") : nullptr;
        // With no cover to wait for, the base completes at once.
        if (!cover) {
            PopupCollection::showCollectionComplete();
            return;
        }
        cover->setVisible(true);
        cover->setAlpha(0.2);
        cover->setScaleX(1.3);
        cover->setScaleY(1.3);
        Value vars = core::scaledVars(1);
        vars.set("alpha", 1);
        // The base's completion waits for the cover to shrink from 1.3 to 1 over 0.5. The flag is
        // tested again because the popup may be cleaned up during that time.
        auto in = std::make_shared<core::Tweener>(cover, platform::Callback([this, alive] {
                                                      if (auto f = alive.lock(); f && *f)
                                                          PopupCollection::showCollectionComplete();
                                                  }));
        in->push(0.5, vars);
        in->start();
        _tweeners.push_back(in);
    }));
}

void SplRoom07Collection::cleanUp() {
    *_alive = false;
    // Pending blasts and the cover's entry are stopped before the base takes the popup down, as
    // they would add to the board or move its parts.
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& tweener : _tweeners)
        tweener->cleanUp();
    _tweeners.clear();
    for (std::size_t i = 0; i < _claimListeners.size() && i < _claimBtns.size(); ++i)
        _claimBtns[i]->removeEventListener(_claimListeners[i]);
    _claimListeners.clear();
    PopupCollection::cleanUp();
}

}  // namespace bingo
