/*
 * Turns marked cells into digs and pounds and plays them out under the card. A mark adds to the
 * count of waiting digs; checkToDig takes one, the miner swings, the block is dug, and blockDug
 * either takes the next dig or moves on to the next block. Icons fly or pulse on their own tweens
 * meanwhile, and an axe adds its extra digs when its pulse ends. For a card joined again, resume
 * rebuilds the same state from its marks without playing the digs. Delayed callbacks check a
 * shared flag first, since the view may be gone by then.
 */
#include "bingo/roomextensions/special/rm_08/SplRoom08CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/models/player/collection/CollectionLevel.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CardModel.h"
#include "bingo/roomextensions/special/rm_08/SplRoom08CellView.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/vo/room/VOBingoAnimGood.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom08CardView, "com.torvik.bingo.roomextensions.special.rm_08::SplRoom08CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Positions are in unscaled layout units and are multiplied by the configured scale where they are
// used: block 2 stands at 43.5 + 44 * 2 = 131.5 before scaling.
constexpr double BLOCK_X = 43.5, BLOCK_STEP = 44, BLOCK_Y = 263;
constexpr double MINER_X = 21, MINER_STEP = 46, MINER_Y = 290;
constexpr double CHEST_X = 250, CHEST_Y = 295;
constexpr double ICON_DX = 24.25, ICON_DY = 24.4;

Value vars(std::initializer_list<std::pair<const char*, double>> values) {
    Value out = Value::object();
    for (const auto& [key, value] : values)
        out.set(key, value);
    return out;
}

}  // namespace

SplRoom08CardView::SplRoom08CardView() {
    const auto list = BingoUtils::getPosList(3.5, 53.2, 54, 53);
    _cellPositions.assign(list.begin(), list.end());
}

// Covers a view destroyed without cleanUp; a callback still waiting then finds the flag down or
// gone.
SplRoom08CardView::~SplRoom08CardView() {
    *_viewAlive = false;
}

void SplRoom08CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // The base sets up first, as the cells read below come from it. A win it tries to show
    // meanwhile is dropped by addWinAnim, because _initialized is still false.
    SplRoomCardView::init(roomModel, pool, cardModel);
    // Anything thrown before _initialized is set leaves it false, and then marks dig nothing,
    // checkToDig does nothing and addWinAnim shows nothing.
    core::Guard::reported([&] {
        auto card = std::dynamic_pointer_cast<SplRoom08CardModel>(cardModel);
        if (!card) throw std::runtime_error("the card is no dig-blocks card");
        // Held weakly, so the view does not keep the card alive; later readers must lock it and
        // handle null.
        _cardModel = card;
        _loadedClasses = roomModel->loadedClasses();
        _configScale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
        for (int id = 0; id < SplRoom08CardModel::CELLS; ++id)
            if (auto cell = std::dynamic_pointer_cast<SplRoom08CellView>(getCellByPos(id)))
                cell->setCellType(card->cellType(id));
        for (int i = 0; i < DigBlocksRules::BLOCKS; ++i) {
            auto block =
                std::make_shared<SandBlock>(DigBlocksRules::BLOCK_KIND[static_cast<std::size_t>(i)],
                                            DigBlocksRules::BLOCK_DIGS[static_cast<std::size_t>(i)], _loadedClasses);
            block->setX((BLOCK_X + BLOCK_STEP * i) * _configScale);
            block->setY(BLOCK_Y * _configScale);
            block->setMouseEnabled(false);
            _blocks[static_cast<std::size_t>(i)] = block;
        }
        // The left block is drawn over its right neighbour.
        for (int i = DigBlocksRules::BLOCKS - 1; i >= 0; --i)
            addChild(_blocks[static_cast<std::size_t>(i)]);
        // Called after the blocks have been added, since adding them settles their order on the
        // display list.
        _blocks[0]->bringToFront();
        auto special = std::dynamic_pointer_cast<SplRoomModel>(roomModel);
        const Value script = special ? special->otherScript("miner") : Value(nullptr);
        auto minerArt = std::dynamic_pointer_cast<DisplayObjectContainer>(roomModel->getLoadedAsset("animMiner"));
        if (minerArt && script.isObject()) {
            _miner = std::make_shared<core::ScriptAnimator>(minerArt, script.get("script"), MINER_FRAMES, _configScale,
                                                            core::ScriptAnimator::DATA_FORMAT_2);
            _miner->setX(MINER_X * _configScale);
            _miner->setY(MINER_Y * _configScale);
            _miner->setMouseEnabled(false);
            addChild(_miner);
            _miner->gotoAndStop(1);
        } else {
            log("ERROR - no miner art or script: the blocks are dug without him");
        }
        writePounds();
        // Must be set before resume: for a finished card resume calls addWinAnim, which returns at
        // once while this is false.
        _initialized = true;
        resume(*card);
    });
}

// Rebuilds the digs, the pounds, the current block and the miner's place from the marks. No swing
// or walk is played and no dig is left waiting.
void SplRoom08CardView::resume(const SplRoom08CardModel& card) {
    const auto marks = SplRoomCardData::rejoinedMarks(card, SplRoom08CardModel::CELLS);
    int digs = DigBlocksRules::digsEarned(card.cellTypes(), marks);
    _nuggetCount = DigBlocksRules::poundsFound(card.cellTypes(), marks);
    // Axes can earn more digs than the blocks hold. The cap keeps the surplus out of the sharing
    // below, and total reaches TOTAL_DIGS exactly when every block is dug out.
    digs = std::min(digs, DigBlocksRules::TOTAL_DIGS);
    const int total = digs;
    // Fills the blocks from the left. If the first two took 3 and 4 digs, 5 earned digs would give
    // 3 to block 0 and 2 to block 1, and leave _currentBlock at 1.
    for (int i = 0; i < DigBlocksRules::BLOCKS && digs > 0; ++i) {
        auto& block = _blocks[static_cast<std::size_t>(i)];
        const int taken = std::min(block->numOfDigs(), digs);
        block->resume(taken);
        digs -= taken;
        _currentBlock = i;
    }
    // The loop stops on the last block it touched, even if that one is used up. With exactly 3
    // digs in the example above it stops at block 0, so the step to block 1 is made here.
    if (_blocks[static_cast<std::size_t>(_currentBlock)]->digsLeft() == 0 && _currentBlock < DigBlocksRules::BLOCKS - 1)
        _blocks[static_cast<std::size_t>(++_currentBlock)]->bringToFront();
    auto& current = _blocks[static_cast<std::size_t>(_currentBlock)];
    // An index equal to BLOCKS means that nothing is left to dig; checkToDig and blockDug rely on
    // it. The reference was taken before the change, so it still points to the last block.
    if (current->digsLeft() == 0) _currentBlock = DigBlocksRules::BLOCKS;
    const int shownAt = std::min(_currentBlock, DigBlocksRules::BLOCKS);
    if (_miner) _miner->setX((MINER_X + MINER_STEP * shownAt) * _configScale);
    if (_currentBlock < DigBlocksRules::BLOCKS) {
        if (current->digsLeft() == current->numOfDigs())
            current->bringToFront();
        else
            current->showCounter();
    }
    if (!_active) {
        // The final nugget it earned; the win the base dropped during its set-up shows now.
        _nuggetCount += DigBlocksRules::FINAL_POUNDS;
        // Marks the claim as made, so addNuggetForBingo cannot send another for this card.
        _claimed = true;
        auto vo = std::make_shared<VOBingoAnimGood>();
        vo->place = _nuggetCount;
        vo->skipAnim = true;
        if (_bingoScript.isObject()) {
            vo->script = _bingoScript.get("script");
            vo->scriptTotalFrames = _bingoScript.get("totalFrames").toInt();
        }
        addWinAnim(BingoWinAnimBase::TYPE_GOOD_BINGO, vo);
    } else if (total >= DigBlocksRules::TOTAL_DIGS) {
        // Joined again with every block gone but no claim made: the final nugget was earned with
        // the last block, as in live play; it claims once, as soon as its mediator listens.
        _nuggetCount += DigBlocksRules::FINAL_POUNDS;
        _claimed = true;
        callAutoBingo();
    }
    writePounds();
}

std::string SplRoom08CardView::poundText() const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    auto txt = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("poundTxt")) : nullptr;
    return txt ? txt->text() : std::string();
}

// Shows the current count, with 3 written as "3Lb"; a background without the field is left alone.
void SplRoom08CardView::writePounds() {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    if (auto txt = art ? std::dynamic_pointer_cast<TextField>(art->getChildByName("poundTxt")) : nullptr)
        txt->setText(std::to_string(_nuggetCount) + "Lb");
}

// Holds a tween so that cleanUp can stop it, and starts it. Tweens already cleaned are dropped
// here, which keeps the list from growing through a long round.
void SplRoom08CardView::keep(const std::shared_ptr<core::Tweener>& tween) {
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const auto& t) { return t->isCleaned(); }),
                  _tweens.end());
    _tweens.push_back(tween);
    tween->start();
}

void SplRoom08CardView::performAfterCellMark(int cellId) {
    SplRoomCardView::performAfterCellMark(cellId);
    // A mark that comes before init has finished adds no dig here; resume works out earlier digs
    // from the card's own marks.
    if (!_initialized) return;
    core::Guard::reported([&] {
        auto card = _cardModel.lock();
        const int type = card ? card->cellType(cellId) : DigBlocksRules::CELL_NORMAL;
        // Each mark is worth one dig at once; an axe adds only its extra digs later. A double axe
        // gives 1 now and 1 after its pulse, a triple 1 now and 2 after.
        addADig();
        std::shared_ptr<MovieClip> icon;
        if (DigBlocksRules::bonusDigs(type) > 0) {
            icon = newIcon("iconAxe", type == DigBlocksRules::CELL_AXE_DOUBLE ? 1 : 2);
        } else if (const int pounds = DigBlocksRules::pounds(type); pounds > 0) {
            // The pounds count at once, but the text changes only when a nugget lands. With
            // nuggets of 1 and 3 in flight on an empty card, the first to land already writes
            // "4Lb".
            _nuggetCount += pounds;
            // The pounds also choose the frame, so a nugget of 3 shows frame 3.
            icon = newIcon(nuggetKey(), pounds);
        }
        if (!icon) return;
        const Point at = cellPoint(cellId);
        icon->setX(at.x + ICON_DX * _configScale);
        icon->setY(at.y + ICON_DY * _configScale);
        icon->setMouseEnabled(false);
        addChild(icon);
        _icons.push_back(icon);
        if (DigBlocksRules::pounds(type) > 0)
            moveToChest(icon);
        else
            pulseAxe(icon, DigBlocksRules::bonusDigs(type));
    });
}

// Goes through global coordinates because the cell may sit in a container of its own, while the
// icon is added to this view.
Point SplRoom08CardView::cellPoint(int cellId) const {
    auto cell = getCellByPos(cellId);
    if (!cell) return {0, 0};
    return globalToLocal(cell->localToGlobal({0, 0}));
}

// Makes an icon from the room's loaded classes and stops it on the frame. The result is null when
// the class is missing or makes no clip, so callers must check it.
std::shared_ptr<MovieClip> SplRoom08CardView::newIcon(const char* key, int frame) const {
    auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto clip = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!clip) {
        log("ERROR - no icon art", key);
        return nullptr;
    }
    clip->gotoAndStop(frame);
    return clip;
}

const char* SplRoom08CardView::nuggetKey() const {
    auto level = _roomCollection ? _roomCollection->currentLevel() : nullptr;
    // With no collection or no current level, 4 is assumed, which gives the diamond, as does any
    // level outside 1 to 3.
    switch (level ? level->level() : 4) {
        case 1:
            return "iconCopper";
        case 2:
            return "iconSilver";
        case 3:
            return "iconGold";
        default:
            return "iconDiamond";
    }
}

void SplRoom08CardView::dropIcon(const DisplayObjectPtr& icon) {
    core::UIUtils::removeChild(icon);
    _icons.erase(std::remove(_icons.begin(), _icons.end(), icon), _icons.end());
}

// Swells the axe three times, shrinks it away and only then adds its extra digs. The steps take 3
// * (0.4 + 0.4) + 0.3 = 2.7 seconds.
void SplRoom08CardView::pulseAxe(const DisplayObjectPtr& icon, int bonus) {
    // The callback holds the flag weakly and tests it before touching the view; a bare this would
    // dangle if the view were destroyed first.
    std::weak_ptr<bool> alive = _viewAlive;
    auto tween = std::make_shared<core::Tweener>(icon, platform::Callback([this, alive, icon, bonus] {
                                                     auto flag = alive.lock();
                                                     if (!flag || !*flag || isCleaned()) return;
                                                     dropIcon(icon);
                                                     // The digs are added one by one: the first may start
                                                     // a swing, and the others wait in the count.
                                                     for (int i = 0; i < bonus; ++i)
                                                         addADig();
                                                 }));
    for (int i = 0; i < 3; ++i) {
        tween->push(AXE_PULSE, vars({{"scaleX", 1}, {"scaleY", 1}, {"alpha", 0.9}}));
        tween->push(AXE_PULSE, vars({{"scaleX", 1.2}, {"scaleY", 1.2}, {"alpha", 1}}));
    }
    tween->push(AXE_SHRINK, vars({{"scaleX", 0.3}, {"scaleY", 0.3}, {"alpha", 0.2}}));
    keep(tween);
}

// Flies a nugget to the chest and shrinks it there, in 1 + 0.8 + 0.3 = 2.1 seconds, or 1.7 when
// fast. The weight is written before onDone runs, so a claim made there finds the card showing its
// full weight.
void SplRoom08CardView::moveToChest(const DisplayObjectPtr& icon, const std::function<void()>& onDone, bool moveFast) {
    std::weak_ptr<bool> alive = _viewAlive;
    auto tween = std::make_shared<core::Tweener>(icon, platform::Callback([this, alive, icon, onDone] {
                                                     auto flag = alive.lock();
                                                     if (!flag || !*flag || isCleaned()) return;
                                                     dropIcon(icon);
                                                     writePounds();
                                                     if (onDone) onDone();
                                                 }));
    // For an icon already at normal width this changes nothing and serves as a one-second rest
    // over the cell.
    tween->push(1, vars({{"scaleX", 1}}));
    tween->push(moveFast ? 0.4 : 0.8, vars({{"x", CHEST_X * _configScale}, {"y", CHEST_Y * _configScale}}));
    tween->push(0.3, vars({{"scaleX", 0.3}, {"scaleY", 0.3}, {"alpha", 0.2}}));
    keep(tween);
}

void SplRoom08CardView::addADig() {
    ++_pendingDigsCount;
    checkToDig();
}

// The one place where a dig starts. It returns quietly when a dig is running or none is waiting,
// so it may be called at any time; whatever ends a dig must call it again, or the waiting digs
// would stand still.
void SplRoom08CardView::checkToDig() {
    if (!_initialized || _digging || _pendingDigsCount <= 0 || _currentBlock >= DigBlocksRules::BLOCKS || isCleaned())
        return;
    auto& block = _blocks[static_cast<std::size_t>(_currentBlock)];
    if (_currentBlock == DigBlocksRules::BLOCKS - 1 && block->digsLeft() == 0) return;
    // Stays set until blockDug clears it, so marks made during the swing or the block's clip only
    // raise the count.
    _digging = true;
    dispatchContextEvent(
        std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND, std::make_shared<VOPlayGameSound>("pickaxe")));
    auto swung = [this] {
        // The dig leaves the count when the swing lands, not when it starts, so pendingDigsCount
        // still includes the one being swung.
        --_pendingDigsCount;
        _blocks[static_cast<std::size_t>(_currentBlock)]->dig([this] { blockDug(); });
    };
    if (!_miner) {
        swung();
        return;
    }
    // Rewound first, so that each swing starts from its first frame.
    _miner->gotoAndStop(1);
    core::UIUtils::playScriptAnim(_miner, 1);
    // The swing lands when its frames have played; timed by the clock, so a screen that skips
    // display frames still digs.
    std::weak_ptr<bool> alive = _viewAlive;
    // SWING_TIME is 31 / 24, about 1.29 seconds. The handle is kept so that cleanUp can cancel a
    // swing that has not landed.
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(SWING_TIME, [this, alive, swung] {
        auto flag = alive.lock();
        if (flag && *flag && !isCleaned()) swung();
    }));
}

// Runs when a block reports its dig complete. A block with digs left takes the next waiting one;
// an empty one sends the miner on, and after the last block the final nugget follows.
void SplRoom08CardView::blockDug() {
    _digging = false;
    auto& block = _blocks[static_cast<std::size_t>(_currentBlock)];
    if (block->digsLeft() > 0) {
        checkToDig();
        return;
    }
    ++_currentBlock;
    walkMiner();
    if (_currentBlock < DigBlocksRules::BLOCKS)
        _blocks[static_cast<std::size_t>(_currentBlock)]->bringToFront();
    else
        addNuggetForBingo();
}

// Moves the miner to the current block and takes the next waiting dig when he arrives. For block 2
// he goes to 21 + 46 * 2 = 113 before scaling; after the last block he stops one step beyond it,
// at 205.
void SplRoom08CardView::walkMiner() {
    const double x = (MINER_X + MINER_STEP * _currentBlock) * _configScale;
    // With no miner there is no walk to wait for, so digging goes on at once.
    if (!_miner) {
        checkToDig();
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    auto tween = std::make_shared<core::Tweener>(_miner, platform::Callback([this, alive] {
                                                     auto flag = alive.lock();
                                                     if (flag && *flag && !isCleaned()) checkToDig();
                                                 }));
    tween->push(WALK_TIME, vars({{"x", x}}));
    keep(tween);
}

// Adds the final pounds at once but claims only when the nugget has landed. Without nugget art the
// weight is written and the claim made straight away, so the win does not depend on the picture.
void SplRoom08CardView::addNuggetForBingo() {
    _nuggetCount += DigBlocksRules::FINAL_POUNDS;
    auto claim = [this] {
        // The card may have been closed or have claimed while the nugget was flying.
        if (_claimed || !_active) return;
        _claimed = true;
        callAutoBingo();
    };
    auto nugget = newIcon(nuggetKey(), 1);
    if (!nugget) {
        writePounds();
        claim();
        return;
    }
    nugget->setX((MINER_X + MINER_STEP * DigBlocksRules::BLOCKS) * _configScale);
    nugget->setY(MINER_Y * _configScale);
    nugget->setMouseEnabled(false);
    addChild(nugget);
    _icons.push_back(nugget);
    moveToChest(nugget, claim, true);
}

void SplRoom08CardView::addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) {
    if (!_initialized) return;
    // The win art prints the place, so the weight is put there in place of the rank; other wins
    // pass through unchanged.
    if (auto good = std::dynamic_pointer_cast<VOBingoAnimGood>(vo); good && type == BingoWinAnimBase::TYPE_GOOD_BINGO)
        good->place = _nuggetCount;
    SplRoomCardView::addWinAnim(type, vo);
}

// Lowers the flag before anything else, so a callback set off while tweens and delays are being
// stopped does nothing. The base is cleaned last, when nothing of this class is left running on
// the view.
void SplRoom08CardView::cleanUp() {
    *_viewAlive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& tween : _tweens)
        tween->cleanUp();
    _tweens.clear();
    if (_miner) {
        _miner->stop();
        _miner->cleanUp();
        _miner.reset();
    }
    // A slot is null if init failed before its block was made.
    for (auto& block : _blocks)
        if (block) block->cleanUp();
    _icons.clear();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
