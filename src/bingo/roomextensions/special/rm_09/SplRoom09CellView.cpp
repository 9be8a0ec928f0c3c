/*
 * Shows a pulsing axe on a daubed cell whose model carries one. The model is read once in init; a
 * daub then schedules the axe after AXE_DELAY, and the tween's callback takes it off again.
 * Delayed calls and tween callbacks share the _axeAlive flag, which is cleared by both cleanUp and
 * the destructor.
 */
#include "bingo/roomextensions/special/rm_09/SplRoom09CellView.h"

#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/PathRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom09CellView, "com.torvik.bingo.roomextensions.special.rm_09::SplRoom09CellView")

namespace bingo {

using namespace platform::display;
using platform::Value;

SplRoom09CellView::~SplRoom09CellView() {
    *_axeAlive = false;
}

void SplRoom09CellView::init(const LoadedClasses& loadedClasses,
                             const std::shared_ptr<core::AssetsClassPool>& classPool,
                             const std::shared_ptr<CellModel>& cellModel) {
    // Set before the base init, so that a text change made during it would already see the right
    // value. A null model means no axe.
    _hasAxe = cellModel && cellModel->extraData1() == PathRoomRules::AXE;
    SplRoomPFCellView::init(loadedClasses, classPool, cellModel);
}

void SplRoom09CellView::changeTextState(bool toDaub) {
    SplRoomPFCellView::changeTextState(toDaub);
    if (!toDaub || !_hasAxe) return;
    // The call may fire after the cell is gone, so it checks this weak flag before touching any
    // member.
    std::weak_ptr<bool> alive = _axeAlive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(AXE_DELAY, [this, alive] {
        if (auto flag = alive.lock(); flag && *flag && !isCleaned()) showAxe();
    }));
}

void SplRoom09CellView::showAxe() {
    auto it = _loadedClasses.find("axe");
    auto cls = it == _loadedClasses.end() ? nullptr : it->second.native<platform::art::ArtClass>();
    auto axe = cls ? cls->create() : nullptr;
    if (!axe) return;
    if (_axeHolder) core::UIUtils::removeChild(_axeHolder);
    // The holder's origin is the axe's centre, so that it pulses about itself.
    const auto bounds = axe->getBounds(axe.get());
    auto holder = std::make_shared<Sprite>();
    // If the art spans 10 to 50 across, the axe moves to -30 inside the holder and the holder to
    // 30, so the picture stays where it was while scaling about its middle.
    axe->setX(-(bounds.x + bounds.width / 2));
    axe->setY(-(bounds.y + bounds.height / 2));
    holder->addChild(axe);
    holder->setX(bounds.x + bounds.width / 2);
    holder->setY(bounds.y + bounds.height / 2);
    // The axe lies above the cell, so it is kept from taking mouse input.
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    addChild(holder);
    _axeHolder = holder;
    std::weak_ptr<bool> alive = _axeAlive;
    _axeTween = std::make_shared<core::Tweener>(_axeHolder, platform::Callback([this, alive] {
                                                    auto flag = alive.lock();
                                                    if (!flag || !*flag || !_axeHolder) return;
                                                    core::UIUtils::removeChild(_axeHolder);
                                                    _axeHolder.reset();
                                                }));
    // Even steps shrink to 1 and odd ones grow to 1.2; six steps of 0.2 and the closing 0.15 last
    // 1.35 in total.
    for (int step = 0; step < 6; ++step)
        _axeTween->push(0.2, step % 2 == 0 ? core::scaledVars(1, 0.9) : core::scaledVars(1.2, 1));
    _axeTween->push(0.15, core::scaledVars(0.3, 0.2));
    _axeTween->start();
}

// The flag drops first, so a callback run during the teardown does nothing. Pending delays and the
// tween are stopped before the base class cleans up.
void SplRoom09CellView::cleanUp() {
    *_axeAlive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    if (_axeTween) _axeTween->cleanUp();
    _axeTween.reset();
    SplRoomPFCellView::cleanUp();
}

}  // namespace bingo
