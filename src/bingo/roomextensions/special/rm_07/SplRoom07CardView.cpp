/*
 * Shows the bomb room's card: it picks which daubed cell becomes the detonator, tells when the
 * card is full, and places the collection item as a shadow behind the cells. init() gives the
 * cells their scripts, then opens the way for detonators and auto bingo by setting _initDone. The
 * shadow arrives through delayed calls and, on an active card, a short tween, all guarded by
 * _viewAlive. The item frame chosen for the shadow is also passed on to the win animation.
 */
#include "bingo/roomextensions/special/rm_07/SplRoom07CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/rm_07/SplRoom07CellModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MovieClip.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom07CardView, "com.torvik.bingo.roomextensions.special.rm_07::SplRoom07CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Must match the length of itemFrames(), since the slot clamped to it indexes that table.
constexpr int BOARD_SLOTS = 48;

void setPose(DisplayObject& o, double scale, double alpha) {
    o.setScaleX(scale);
    o.setScaleY(scale);
    o.setAlpha(alpha);
}

}  // namespace

// Gives the item clip's frame for each slot of the board, from slot 0 to 47.
const std::vector<int>& SplRoom07CardView::itemFrames() {
    static const std::vector<int> frames = {3, 3, 2, 1, 4, 2, 4, 4, 3, 2, 2, 1, 4, 2, 5, 2, 3, 4, 1, 1, 3, 4, 2, 2,
                                            3, 3, 4, 2, 3, 3, 2, 3, 5, 1, 5, 2, 4, 4, 3, 3, 4, 4, 5, 4, 4, 5, 3, 5};
    return frames;
}

SplRoom07CardView::SplRoom07CardView() {
    const auto list = BingoUtils::getPosList(14.2, 64.4, 49.2, 49);
    _cellPositions.assign(list.begin(), list.end());
}

// Delayed calls and the tween hold this flag weakly, so clearing it stops them even if cleanUp()
// was not called.
SplRoom07CardView::~SplRoom07CardView() {
    *_viewAlive = false;
}

// Returns null when the position holds no cell of this room's type, so callers check before use.
std::shared_ptr<SplRoom07CellView> SplRoom07CardView::bombCell(int cellId) const {
    return std::dynamic_pointer_cast<SplRoom07CellView>(getCellByPos(cellId));
}

void SplRoom07CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        auto special = std::dynamic_pointer_cast<SplRoomModel>(roomModel);
        const auto detonation =
            special ? special->readOtherScript("detonation", SplRoom07CellView::SCRIPT_DET_FRM) : nullptr;
        const auto blast = special ? special->readOtherScript("blast", SplRoom07CellView::SCRIPT_BLAST_FRM) : nullptr;
        // The scripts may be null, as they are when the room model is not a SplRoomModel, and the
        // cells are given them all the same.
        for (int id = 0; id < 25; ++id)
            if (auto cell = bombCell(id)) cell->setScripts(detonation, blast);
        if (_titleAnim) _titleAnim->setScaleX(0.953);
        // Until this is set, daub() makes no detonator and checkForAutoBingo() answers false, so
        // daubs during the base init() start nothing.
        _initDone = true;
        const auto& loaded = roomModel->loadedClasses();
        if (auto it = loaded.find("colItem"); it != loaded.end()) _iconClass = it->second;
        auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
        // Frame 2 is the background for a card with a collection item, frame 1 for one without.
        if (auto bg = art ? std::dynamic_pointer_cast<MovieClip>(art->getChildByName("bgMc")) : nullptr)
            bg->gotoAndStop(_itemId > 0 ? 2 : 1);
        std::weak_ptr<bool> alive = _viewAlive;
        _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(1, [this, alive] {
            if (auto flag = alive.lock(); flag && *flag && !isCleaned()) addShadowCard();
        }));
    });
}

void SplRoom07CardView::daub(int column, int row, int state, bool usedWild) {
    // Only a plain cell newly daubed for a called number becomes a detonator, and only while no
    // other is active. This is decided before the base class daubs, while the cell's old daub
    // state can still be read.
    if (_initDone && _activeDetonator == -1 && state == CellView::DAUB_TYPE_CALLED) {
        auto cell = std::dynamic_pointer_cast<SplRoom07CellView>(getCellByIndex(column, row));
        if (cell && cell->cellType() == SplRoom07CellModel::CELL_REGULAR &&
            cell->daubState() != CellView::DAUB_TYPE_CALLED) {
            _activeDetonator = cell->id();
            cell->setToDetonator();
        }
    }
    SplRoomCardView::daub(column, row, state, usedWild);
}

// True only for a full 5 by 5 grid with every cell daubed as called; one open cell or a grid of
// another shape gives false.
bool SplRoom07CardView::checkForAutoBingo() {
    if (!_initDone || _cells.size() != 5) return false;
    for (const auto& column : _cells) {
        if (column.size() != 5) return false;
        for (const auto& cell : column)
            if (cell->daubState() != CellView::DAUB_TYPE_CALLED) return false;
    }
    return true;
}

Value SplRoom07CardView::setBingoAnimPayload(const Value& payload) {
    Value out = payload;
    // Sends the frame picked in addShadowCard(), not the item's id; 0 makes SplRoom07BingoAnim
    // hide its icon.
    out.set("itemId", _itemId > 0 ? _itemFrame : 0);
    return out;
}

void SplRoom07CardView::addShadowCard() {
    if (_itemId <= 0) return;
    auto cls = _iconClass.native<platform::art::ArtClass>();
    _shadow = cls ? cls->create() : nullptr;
    if (!_shadow) {
        log("ERROR - no collection item art for the card's shadow");
        return;
    }
    const int owned = _roomCollection ? _roomCollection->getItemCount("1") : 0;
    // The slot follows the number of items owned: none gives slot 0 and frame 3, while 60 is held
    // at slot 47 and frame 5. Without a collection the count is taken as 0.
    const int slot = std::clamp(owned, 0, BOARD_SLOTS - 1);
    _itemFrame = itemFrames()[static_cast<std::size_t>(slot)];
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_shadow)) clip->gotoAndStop(_itemFrame);
    const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    _shadow->setX(136 * s);
    _shadow->setY(186 * s);
    _shadow->setMouseEnabled(false);
    // An inactive card gets the resting shadow at once, without the animation.
    if (!_active) {
        shadowEndPose();
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(1, [this, alive] {
        auto flag = alive.lock();
        // Another second has passed by now, so the view may have been cleaned up and is checked
        // again.
        if (!flag || !*flag || isCleaned() || !_shadow) return;
        setPose(*_shadow, 1, 1);
        // During the tween the shadow is a child of the card itself; shadowEndPose() moves it
        // behind the cells when the tween ends.
        addChild(_shadow);
        _shadowTween = std::make_shared<core::Tweener>(_shadow, platform::Callback([this, alive] {
                                                           if (auto f = alive.lock(); f && *f) shadowEndPose();
                                                       }));
        _shadowTween->push(0.2, core::scaledVars(5.5, 0.3));
        _shadowTween->push(0.4, core::scaledVars(3.5, 1));
        _shadowTween->start();
    }));
}

// Puts the shadow at rest, enlarged and half transparent. Both the direct path and the end of the
// tween come here, so it may or may not have a parent yet.
void SplRoom07CardView::shadowEndPose() {
    if (!_shadow || !_cellsContainer) return;
    // Removed before the index is read, because taking out a sibling below the cells would shift
    // that index by one.
    if (_shadow->parent()) _shadow->parent()->removeChild(_shadow);
    setPose(*_shadow, 3.5, 0.5);
    auto parent = _cellsContainer->parent();
    if (!parent) return;
    // Inserting at the cells' own index pushes them up one place: with the cells at 3, the shadow
    // takes 3 and the cells move to 4, directly in front of it.
    parent->addChildAt(_shadow, static_cast<std::size_t>(parent->getChildIndex(_cellsContainer)));
}

// Pending calls and the tween are stopped before the base class cleans up, as they work on display
// objects of this view.
void SplRoom07CardView::cleanUp() {
    *_viewAlive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    if (_shadowTween) _shadowTween->cleanUp();
    _shadowTween.reset();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
