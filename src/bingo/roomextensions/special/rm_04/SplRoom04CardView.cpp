/*
 * Builds a column of two-part blocks with a ball between their back and front halves, and keeps it
 * in step with the card's marks. Marks raise the row counts in _crackCounts, from which block
 * frames, the ball's target row and the auto bingo test are derived. Until _initialized is set a
 * mark is merely counted, so init runs the base first, then builds the art and draws the counts
 * gathered so far. Later marks redraw their block and may start a ball tween. Tween callbacks hold
 * a raw this and rely on the _viewAlive flag, which cleanUp and the destructor turn false.
 */
#include "bingo/roomextensions/special/rm_04/SplRoom04CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom04CardView, "com.torvik.bingo.roomextensions.special.rm_04::SplRoom04CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Base units of the block column: layers' origin, block step, ball's start.
const std::vector<double> BLOCKS_POS = {229, 46, 52.5, 32, 32};

}  // namespace

SplRoom04CardView::SplRoom04CardView() {
    const auto list = BingoUtils::getPosList(21, 47, 52.4, 52.4);
    _cellPositions.assign(list.begin(), list.end());
    _dynamicTitlePresent = false;
}

SplRoom04CardView::~SplRoom04CardView() {
    *_viewAlive = false;
}

void SplRoom04CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _room = roomModel;
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        // Throwing here skips the whole build: _initialized stays false, so later marks are
        // counted without effect and checkForAutoBingo keeps answering false.
        if (!roomModel || !cardModel) throw std::runtime_error("no room or card");
        auto row = UILayout::getValues(UILayoutKeys::SPL_RM_04_CARD);
        // The row must hold five values: layer x, layer y, block step, ball x and ball y. It is
        // used as it stands, without scaling.
        if (row && row->size() >= 5) {
            _blocksPos = *row;
        } else {
            // The fallback is in base units and needs the overall scale: at scale 2 the block step
            // 52.5 becomes 105. A scale of zero or less counts as 1, so the blocks do not collapse
            // onto one point.
            const double s = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
            for (double v : BLOCKS_POS)
                _blocksPos.push_back(v * (s > 0 ? s : 1));
        }
        _blocksBottomLayer = std::make_shared<Sprite>();
        _ballLayer = std::make_shared<Sprite>();
        _blocksTopLayer = std::make_shared<Sprite>();
        // The order of adding is the drawing order: block backs, then the ball, then block fronts,
        // so the ball appears inside the blocks. The layers ignore the mouse and so take no clicks
        // meant for what lies under them.
        for (const auto& layer : {_blocksBottomLayer, _ballLayer, _blocksTopLayer}) {
            layer->setX(_blocksPos[0]);
            layer->setY(_blocksPos[1]);
            layer->setMouseEnabled(false);
            layer->setMouseChildren(false);
            addChild(layer);
        }
        _ball = newClip("ballAsset", _itemId);
        if (_ball) {
            _ball->setX(_blocksPos[3]);
            _ball->setY(_blocksPos[4]);
            _ballLayer->addChild(_ball);
        }
        // Built from the bottom up, each upper block is drawn over the one below it.
        for (int r = CrackRoomRules::ROWS - 1; r >= 0; --r) {
            const auto i = static_cast<std::size_t>(r);
            _blocksBottomMc[i] = newClip("blastAnimBack", CrackRoomRules::FRAME_INTACT);
            _blocksTopMc[i] = newClip("blastAnimFront", CrackRoomRules::FRAME_INTACT);
            for (const auto& [clip, layer] :
                 {std::pair{_blocksBottomMc[i], _blocksBottomLayer}, std::pair{_blocksTopMc[i], _blocksTopLayer}}) {
                if (!clip) continue;
                clip->setY(r * _blocksPos[2]);
                layer->addChild(clip);
            }
        }
        // Set before the calls below because checkForAutoBingo answers false without it.
        _initialized = true;
        // A block broken before the view existed is not shown breaking: it is simply gone.
        for (int r = 0; r < CrackRoomRules::ROWS; ++r) {
            const int count = _crackCounts[static_cast<std::size_t>(r)];
            if (count == 1) showBlock(r, CrackRoomRules::FRAME_CRACKED);
            if (count >= CrackRoomRules::BROKEN) showBlock(r, CrackRoomRules::FRAME_BROKEN, false);
        }
        // Places the ball straight at its row, or hides it, without playing falls that belong to
        // earlier marks.
        checkBallToDrop(true);
        // A card joined again with its blocks all broken but no claim made claims once, as soon
        // as its mediator listens (the restored marks ask for no check of their own).
        if (_active && _autoBingo && !_autoBingoCallMade && checkForAutoBingo()) {
            // Raised before the call, so that a check made during the claim cannot claim a second
            // time.
            _autoBingoCallMade = true;
            callAutoBingo();
        }
        _initDone = true;
    });
}

// Gives a stopped clip of the room's art, or null when the room is gone or the art is not a movie
// clip. The callers go on without the missing piece.
std::shared_ptr<MovieClip> SplRoom04CardView::newClip(const char* key, int frame) const {
    auto room = _room.lock();
    auto clip = room ? std::dynamic_pointer_cast<MovieClip>(room->getLoadedAsset(key)) : nullptr;
    if (!clip) {
        log("ERROR - no art", key);
        return nullptr;
    }
    clip->gotoAndStop(std::max(1, frame));
    clip->setMouseEnabled(false);
    return clip;
}

std::shared_ptr<MovieClip> SplRoom04CardView::blockBack(int row) const {
    return row >= 0 && row < CrackRoomRules::ROWS ? _blocksBottomMc[static_cast<std::size_t>(row)] : nullptr;
}

std::shared_ptr<MovieClip> SplRoom04CardView::blockFront(int row) const {
    return row >= 0 && row < CrackRoomRules::ROWS ? _blocksTopMc[static_cast<std::size_t>(row)] : nullptr;
}

// With the unscaled fallback, row 2 gives 32 + 2 * 52.5 = 137. Before the positions are loaded the
// answer is 0.
double SplRoom04CardView::ballY(int row) const {
    return _blocksPos.size() >= 5 ? _blocksPos[4] + row * _blocksPos[2] : 0;
}

// Sets both halves of a block together, so that they cannot show different states; a row outside
// the column has no clips and changes nothing.
void SplRoom04CardView::showBlock(int row, int frame, bool visible) {
    for (const auto& clip : {blockBack(row), blockFront(row)}) {
        if (!clip) continue;
        clip->gotoAndStop(frame);
        clip->setVisible(visible);
    }
}

void SplRoom04CardView::performAfterCellMark(int cellId) {
    const int row = CrackRoomRules::rowOf(cellId);
    if (row < 0) return;
    // A reference, so the increments below land in _crackCounts itself, which the ball and bingo
    // checks read.
    auto& count = _crackCounts[static_cast<std::size_t>(row)];
    if (!_initialized) {
        // Restored marks are counted silently; the view shows them once it is built.
        ++count;
        return;
    }
    core::Guard::reported([&] {
        // The frame is chosen for the count this mark is about to produce. Marks on a block
        // already broken still raise the count but change no art and play no sound.
        if (count < CrackRoomRules::BROKEN) {
            showBlock(row, CrackRoomRules::frameOf(count + 1));
            dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_CRACK));
        }
        // Raised before the ball check, which would otherwise miss the block this mark has just
        // broken.
        ++count;
        checkBallToDrop(false);
    });
    // Called last, so that a bingo check made from the base already sees the new count.
    SplRoomCardView::performAfterCellMark(cellId);
}

// Moves the ball to the row the counts now allow. A fall inside the column bounces and records its
// target row at once; a fall out of the column records BALL_GONE when its last leg ends.
void SplRoom04CardView::checkBallToDrop(bool skipAnim) {
    const int target = CrackRoomRules::ballTarget(_crackCounts, _ballPos);
    if (target == _ballPos || !_ball) return;
    const int delta = target - _ballPos;
    // A fall still running is stopped first, or two tweens would drive the ball's y together. The
    // new one starts from wherever the ball is.
    if (_ballTween) _ballTween->kill();
    _ballTween.reset();
    if (target < CrackRoomRules::BALL_GONE) {
        _ballPos = target;
        if (skipAnim)
            _ball->setY(ballY(target));
        else
            moveBall(ballY(target), delta * DROP_SECONDS, "Bounce.easeOut", false, {});
        return;
    }
    if (skipAnim) {
        _ball->setVisible(false);
        _ballPos = CrackRoomRules::BALL_GONE;
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    // The last leg, from the bottom row to below the column, fading as it goes. It may run from a
    // tween callback, so it checks that the view and the ball still exist.
    auto dropOut = [this, alive] {
        auto flag = alive.lock();
        if (!flag || !*flag || !_ball) return;
        moveBall(ballY(CrackRoomRules::BALL_GONE), DROP_SECONDS, nullptr, true, [this, alive] {
            auto still = alive.lock();
            if (!still || !*still || !_ball) return;
            _ball->setVisible(false);
            _ballPos = CrackRoomRules::BALL_GONE;
        });
    };
    // The ball stays opaque down to the bottom row and fades on the final step. From row 2 of
    // five, delta is 3: two blocks in 0.8 seconds, then 0.4 seconds of fading. From the bottom
    // row, delta is 1 and the fade starts at once.
    if (delta > 1)
        moveBall(ballY(CrackRoomRules::ROWS - 1), (delta - 1) * DROP_SECONDS, nullptr, false, dropOut);
    else
        dropOut();
}

// Tweens the ball to a y in its layer. A null ease or an empty done is left out of the tween's
// settings.
void SplRoom04CardView::moveBall(double y, double seconds, const char* ease, bool fade, std::function<void()> done) {
    Value vars = Value::object();
    vars.set("y", y);
    if (fade) vars.set("alpha", 0);
    if (ease) vars.set("ease", ease);
    std::weak_ptr<bool> alive = _viewAlive;
    if (done)
        vars.set("onComplete", Value::function([alive, done = std::move(done)] {
                     auto flag = alive.lock();
                     if (flag && *flag) done();
                 }));
    // Kept so that a later fall or cleanUp can stop it, and so that ballMoving can answer.
    _ballTween =
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_ball), seconds, vars);
}

bool SplRoom04CardView::checkForAutoBingo() {
    return _initialized && CrackRoomRules::allBroken(_crackCounts);
}

Value SplRoom04CardView::setBingoAnimPayload(const Value& payload) {
    Value data = SplRoomCardView::setBingoAnimPayload(payload);
    // SplRoom04BingoAnim reads this key as the frame of its ball; it is the same _itemId that
    // picked the ball's frame on the card.
    data.set("ballColor", _itemId);
    return data;
}

void SplRoom04CardView::cleanUp() {
    *_viewAlive = false;
    // Stopped before the ball is released, so that the tween no longer moves a clip that has left
    // the card.
    if (_ballTween) _ballTween->kill();
    _ballTween.reset();
    if (_ball) {
        core::UIUtils::removeChild(_ball);
        _ball.reset();
    }
    // The clips are detached before their layers are cleaned up, and the pointers reset, so
    // blockBack and blockFront return null afterwards.
    for (auto* clips : {&_blocksBottomMc, &_blocksTopMc})
        for (auto& clip : *clips) {
            core::UIUtils::removeChild(clip);
            clip.reset();
        }
    for (auto* layer : {&_blocksBottomLayer, &_ballLayer, &_blocksTopLayer}) {
        if (*layer) core::UIUtils::cleanUpDisplay(*layer);
        layer->reset();
    }
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
