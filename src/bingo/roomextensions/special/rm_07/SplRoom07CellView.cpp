/*
 * Drives what one bomb-room cell shows, from the daub that arms it to the animation that uses it
 * up. init has to run before daub, because it fills in the cell type and the icon classes that
 * daub chooses from, and setScripts must supply the keyframes before an animation can play. _state
 * holds a count on a detonator and a bomb state on a bomb, so it only has meaning together with
 * _cellType. A blast can lead back into daub when its animation ends. Delayed and finishing
 * callbacks test the shared _alive flag before they touch the cell.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CellView.h"

#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomWholePixels.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "core/GameEnvironment.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "core/view/animator/ScriptAnimator.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CellView, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CellView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Where an icon or the detonation sits on the cell, in base units.
constexpr double ICON_AT = 25;

// Without a current environment this is false, so the animations run with the smaller step.
bool deviceBuild() {
    auto env = core::GameEnvironment::current();
    return env && env->getBool(core::GameEnvironment::KEY_IS_AIR_BUILD);
}

// A missing key yields a null value instead of stopping init, and the cell goes on without that
// piece of art.
Value loaded(const CellView::LoadedClasses& classes, const char* key) {
    auto it = classes.find(key);
    return it == classes.end() ? Value(nullptr) : it->second;
}

}  // namespace

// Covers a cell destroyed without cleanUp: callbacks hold the flag weakly and find it either false
// or gone.
SplRoom07CellView::~SplRoom07CellView() {
    *_alive = false;
}

// Rounding keeps the layout on whole multiples: an overall scale of 1.4 counts as 1 and puts an
// icon at 25, while 1.5 counts as 2 and puts it at 50.
double SplRoom07CellView::configScale() const {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

void SplRoom07CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    _iconDet = loaded(loadedClasses, "iconDet");
    _iconBombC = loaded(loadedClasses, "iconBombC");
    _iconBombH = loaded(loadedClasses, "iconBombH");
    _iconBombV = loaded(loadedClasses, "iconBombV");
    _animDet = loaded(loadedClasses, "animDet");
    _animBlast = loaded(loadedClasses, "animBlast");
    _state = 0;
    auto model = std::dynamic_pointer_cast<SplRoom07CellModel>(cellModel);
    // A model of another class, or none, gives a plain cell, for which daub shows no icon.
    _cellType = model ? model->cellType() : SplRoom07CellModel::CELL_REGULAR;
    // The base runs last, so whatever it reaches in this class already finds the type and the art
    // classes set.
    CellView::init(loadedClasses, classPool, cellModel);
}

void SplRoom07CellView::setScripts(core::KeyframeScript::Shared detonation, core::KeyframeScript::Shared blast) {
    _scriptDet = std::move(detonation);
    _scriptBlast = std::move(blast);
}

void SplRoom07CellView::daub(int state) {
    // Only a called daub arms a cell; other states go straight to the base, leaving _state and the
    // icon alone.
    if (state == DAUB_TYPE_CALLED) {
        switch (_cellType) {
            case SplRoom07CellModel::CELL_DETONATOR:
                _state = 3;
                // Listeners run with _state already at 3, but before the icon is on the cell.
                dispatchEvent(std::make_shared<platform::events::Event>(REGISTER_DETONATOR));
                showIcon(_iconDet, true);
                // Has to follow showIcon, because the count is written into a text field inside
                // the new icon.
                setDetonatorTimer(3);
                break;
            case SplRoom07CellModel::CELL_BOMB_HORIZONTAL:
                _state = STATE_BOMB_ACTIVE;
                showIcon(_iconBombH, true);
                break;
            case SplRoom07CellModel::CELL_BOMB_VERTICAL:
                _state = STATE_BOMB_ACTIVE;
                showIcon(_iconBombV, true);
                break;
            case SplRoom07CellModel::CELL_BOMB_CROSS:
                _state = STATE_BOMB_ACTIVE;
                showIcon(_iconBombC, true);
                break;
            default:
                break;
        }
    }
    CellView::daub(state);
}

void SplRoom07CellView::showIcon(const Value& cls, bool popIn) {
    // The old icon goes first, so a cell shows one at most, and none when the new class is
    // missing.
    removeIcon();
    auto art = cls.native<platform::art::ArtClass>();
    _stateDisplay = art ? art->create() : nullptr;
    if (!_stateDisplay) return;
    const double s = configScale();
    // As a cell animation: on whole pixels and one picture, every icon popping in at the same
    // step is drawn once for all the cells that show it.
    const auto at = SplRoomWholePixels::on({ICON_AT * s, ICON_AT * s}, *this);
    _stateDisplay->setX(at.x);
    _stateDisplay->setY(at.y);
    _stateDisplay->setCacheAsBitmap(true);
    _stateDisplay->setMouseEnabled(false);
    addChild(_stateDisplay);
    if (!popIn) return;
    // The icon starts at half size, overshoots to 1.15 in 0.07 and settles at 1 in another 0.1.
    _stateDisplay->setScaleX(0.5);
    _stateDisplay->setScaleY(0.5);
    _stateDisplay->setAlpha(0.5);
    auto pop = std::make_shared<core::Tweener>(_stateDisplay);
    pop->push(0.07, core::scaledVars(1.15, 1));
    pop->push(0.1, core::scaledVars(1, 1));
    pop->start();
    _tweeners.push_back(pop);
}

void SplRoom07CellView::removeIcon() {
    if (!_stateDisplay) return;
    core::UIUtils::removeChild(_stateDisplay);
    _stateDisplay.reset();
}

void SplRoom07CellView::setDetonatorTimer(int count) {
    // The count is kept even if there is no icon or text field to show it. On a bomb cell it would
    // be read as a bomb state, where 1 means STATE_BOMB_ACTIVE.
    _state = count;
    auto icon = std::dynamic_pointer_cast<DisplayObjectContainer>(_stateDisplay);
    if (auto field = icon ? std::dynamic_pointer_cast<TextField>(icon->getChildByName("txt")) : nullptr)
        field->setText(std::to_string(count));
}

void SplRoom07CellView::addDetonatorDisplay() {
    // This creates fresh art and leaves _state alone, so a count set earlier has to be written
    // again with setDetonatorTimer.
    showIcon(_iconDet, false);
}

void SplRoom07CellView::clearBomb() {
    removeIcon();
    _state = STATE_BOMB_USED;
    // Needed beside _state: a later called daub sets _state back to STATE_BOMB_ACTIVE, and hasBomb
    // still answers false because of this flag.
    _spent = true;
}

void SplRoom07CellView::playOnCell(const Value& cls, const core::KeyframeScript::Shared& script, double x, double y,
                                   double step, const std::function<void()>& onDone) {
    auto art = _artPool.take(cls.native<platform::art::ArtClass>());
    const auto display = art.display;
    if (!display || !script) {
        log("ERROR - no art or script for a cell animation");
        // The caller's follow-up still runs without the show, so a blast that cannot be drawn
        // still marks its cell.
        onDone();
        return;
    }
    const double s = configScale();
    auto animator = std::make_shared<core::ScriptAnimator>(display, script, s);
    // Every blast and detonation is the same drawing at the same frame: on whole pixels and kept
    // as one picture, each frame of it is drawn once for all the cells that play it.
    const auto at = SplRoomWholePixels::on({x * s, y * s}, *this);
    animator->setX(at.x);
    animator->setY(at.y);
    animator->setCacheAsBitmap(true);
    animator->setMouseEnabled(false);
    addChild(animator);
    std::weak_ptr<bool> alive = _alive;
    // The callback below is not mutable, so art captured by value would be const there; behind a
    // shared pointer it can still be moved back to the pool.
    auto played = std::make_shared<core::ScriptArtPool::Art>(std::move(art));
    core::UIUtils::playScriptAnim(animator, 1, platform::Callback([this, alive, onDone, animator, played] {
                                      auto flag = alive.lock();
                                      // Once the cell is gone only the captured animator may be
                                      // touched, not the pool or onDone.
                                      if (!flag || !*flag) {
                                          animator->cleanUp();
                                          return;
                                      }
                                      // The next blast or detonation here plays on the same art.
                                      animator->releaseDisplay();
                                      // Returned before onDone, so an animation started from there
                                      // can already take this art.
                                      _artPool.giveBack(std::move(*played));
                                      onDone();
                                  }),
                                  true, "", step);
}

void SplRoom07CellView::detonate(const std::function<void()>& onDone) {
    // A repeated call plays nothing but still reports completion, so a caller waiting on several
    // cells is not held up.
    if (_detonated) {
        onDone();
        return;
    }
    _detonated = true;
    _state = STATE_DET_USED;
    removeIcon();
    playOnCell(_animDet, _scriptDet, ICON_AT, ICON_AT, deviceBuild() ? 4 : 2, onDone);
}

void SplRoom07CellView::blast(double delay) {
    // Only an armed bomb is spent by a blast; a detonator keeps its count and its icon, and a
    // bomb not yet daubed is armed by the mark at the blast's end.
    const bool spends = hasBomb();
    // The bomb is marked as spent now, not when the delay ends: a second blast arriving in between
    // finds hasBomb false and leaves the icon to this one. The icon itself stays until the
    // animation starts.
    if (spends) {
        _state = STATE_BOMB_USED;
        _spent = true;
    }
    std::weak_ptr<bool> alive = _alive;
    auto run = [this, alive, spends] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned()) return;
        if (spends) removeIcon();
        playOnCell(_animBlast, _scriptBlast, 0, 0, deviceBuild() ? 5 : 2, [this] {
            // The mark comes when the animation ends, and only on a cell not yet called. It goes
            // through daub, so a hidden bomb gets its icon and STATE_BOMB_ACTIVE while a plain
            // cell just gets the mark.
            if (isCleaned() || _daubState == DAUB_TYPE_CALLED) return;
            daub(DAUB_TYPE_CALLED);
            setEnabled(false);
        });
    };
    // Zero or less runs within this call, leaving no delayed call for cleanUp to kill.
    if (delay <= 0) {
        run();
        return;
    }
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(delay, run));
}

void SplRoom07CellView::cleanUp() {
    *_alive = false;
    // Delays and tweens end before the icon is removed, since a pending blast would start new art
    // and a pop-in still moves the icon.
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& tweener : _tweeners)
        tweener->cleanUp();
    _tweeners.clear();
    removeIcon();
    _artPool.clear();
    CellView::cleanUp();
}

}  // namespace bingo
