/*
 * Turns the marks of a card into two walking figures and a proposal. The setup takes the position
 * pairs shared with the card model and builds the figures before the base builds the card, because
 * restored marks already count steps during that call. From then on a mark raises its figure's
 * shared position and a tween carries the figure to the matching x, while the check for an
 * automatic bingo compares the same pairs. A good bingo puts the proposal ahead of the base's win
 * animation, and cleaning up stops tweens and callbacks that could outlive the card.
 */
#include "bingo/roomextensions/special/romance_2014/SplRoom2014RomanceCardView.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/romance_2014/AnimScripts.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom2014RomanceCardView,
                     "com.torvik.bingo.roomextensions.special.romance_2014::SplRoom2014RomanceCardView")

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using romance2014::AnimScripts;

namespace {

constexpr std::size_t LAYOUT_Y = 0;
constexpr std::size_t LAYOUT_BOY_START = 1;
constexpr std::size_t LAYOUT_BOY_END = 2;
constexpr std::size_t LAYOUT_GIRL_START = 3;
constexpr std::size_t LAYOUT_GIRL_END = 4;

// A key the room has not loaded gives a null value instead of failing, so callers test the class
// before creating art from it.
Value loadedClass(const RoomModel& room, const std::string& key) {
    const auto& loaded = room.loadedClasses();
    const auto it = loaded.find(key);
    return it == loaded.end() ? Value(nullptr) : it->second;
}

}  // namespace

SplRoom2014RomanceCardView::SplRoom2014RomanceCardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(5.3, 26.6, 52.4, 52.2);
    _cellPositions.assign(list.begin(), list.end());
}

// Reads the art class through _roomModel, so init has to store the room model before calling this.
// Without art it logs and returns null; the card then goes on without that figure, which is why
// its users test the pointer.
std::shared_ptr<core::ScriptAnimator> SplRoom2014RomanceCardView::makeFigure(const std::string& key,
                                                                             const Value& script, int frames) const {
    auto room = _roomModel.lock();
    const auto cls = room ? loadedClass(*room, key).native<platform::art::ArtClass>() : nullptr;
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    if (!art) {
        log("ERROR - the room has no art " + key);
        return nullptr;
    }
    auto animator = std::make_shared<core::ScriptAnimator>(
        art, script, frames, UILayout::getNum(UILayoutKeys::OVERALL_SCALE), core::ScriptAnimator::DATA_FORMAT_2);
    animator->setMouseEnabled(false);
    animator->setMouseChildren(false);
    return animator;
}

void SplRoom2014RomanceCardView::init(const std::shared_ptr<RoomModel>& roomModel,
                                      const std::shared_ptr<core::AssetsClassPool>& pool,
                                      const std::shared_ptr<CardModel>& cardModel) {
    auto model = std::dynamic_pointer_cast<SplRoom2014RomanceCardModel>(cardModel);
    _roomModel = roomModel;
    // A model of another type gets a private pair with target -1: no step fits under that target
    // and the card never calls by itself.
    _charactersPositions = model ? model->charactersPositions()
                                 : std::make_shared<SplRoom2014RomanceCardModel::Positions>(
                                       SplRoom2014RomanceCardModel::Positions{{{0, -1}, {0, -1}}});
    _movingCells = {};
    const auto row = UILayout::getValues(UILayoutKeys::SPL_2014_ROMANCE_CARD);
    if (row) _layout = *row;
    // A short row is replaced as a whole, not filled up, so every index up to LAYOUT_GIRL_END
    // exists.
    if (_layout.size() < 5) _layout = {281, 28, 125, 235, 162};
    _figures[SplRoom2014RomanceCardModel::BOY] =
        makeFigure("animWalkBoy", AnimScripts::boyWalk(), AnimScripts::TOT_FRM_BOY_WALK);
    _figures[SplRoom2014RomanceCardModel::GIRL] =
        makeFigure("animWalkGirl", AnimScripts::girlWalk(), AnimScripts::TOT_FRM_GRL_WALK);
    // The class is kept, not an instance, because addWinAnim creates fresh art for each proposal.
    _proposeClass = loadedClass(*roomModel, "animPropose");
    _goodBingoClass = loadedClass(*roomModel, "goodBingoAnim");
    // Positions, moved cells and layout must be ready by now: marks restored in this call reach
    // advanceCharacter, which counts them but starts no walk while _figuresPlaced is false.
    SplRoomCardView::init(roomModel, pool, cardModel);
    _initDone = true;
    // An inactive card never gets its figures on the display here, and with _figuresPlaced still
    // false a later step changes the position without a walk.
    if (!_active) return;
    for (int index : {SplRoom2014RomanceCardModel::BOY, SplRoom2014RomanceCardModel::GIRL}) {
        auto& figure = _figures[static_cast<std::size_t>(index)];
        if (!figure) continue;
        addChild(figure);
        figure->gotoAndStop(1);
        figure->setX(startX(index));
        figure->setY(_layout[LAYOUT_Y]);
    }
    _figuresPlaced = true;
    // Restored marks have moved the figures already: they walk there from their start.
    for (int index : {SplRoom2014RomanceCardModel::BOY, SplRoom2014RomanceCardModel::GIRL})
        if (position(index)[0] > 0) walk(index);
}

double SplRoom2014RomanceCardView::startX(int index) const {
    return _layout[index == SplRoom2014RomanceCardModel::BOY ? LAYOUT_BOY_START : LAYOUT_GIRL_START];
}

double SplRoom2014RomanceCardView::endX(int index) const {
    return _layout[index == SplRoom2014RomanceCardModel::BOY ? LAYOUT_BOY_END : LAYOUT_GIRL_END];
}

std::array<int, 2> SplRoom2014RomanceCardView::position(int index) const {
    return _charactersPositions ? (*_charactersPositions)[static_cast<std::size_t>(index)] : std::array<int, 2>{0, -1};
}

// Maps steps to a share of the way from start to end. With the fallback layout and a target of 5,
// two steps put the boy at 28 + 0.4 * 97 = 66.8 and the girl, whose distance is negative, at 235 -
// 0.4 * 73 = 205.8.
double SplRoom2014RomanceCardView::targetX(int index) const {
    const auto [steps, target] = position(index);
    // The distance is kept whole, as the figures' art is placed on whole units.
    const double distance = std::trunc(endX(index) - startX(index));
    // Without a usable target the figure stays at its start, which also avoids a division by zero.
    const double fraction = target > 0 ? static_cast<double>(steps) / target : 0;
    return startX(index) + fraction * distance;
}

void SplRoom2014RomanceCardView::performAfterCellMark(int cellId) {
    SplRoomCardView::performAfterCellMark(cellId);
    advanceCharacter(cellId);
}

// Counts a cell once for the figure of its half. The pair is bound by reference, so the new
// position is seen by the card model too.
void SplRoom2014RomanceCardView::advanceCharacter(int cellId, int steps) {
    if (!_charactersPositions) return;
    const int index = SplRoom2014RomanceCardModel::getCharIndex(cellId);
    auto& moved = _movingCells[static_cast<std::size_t>(index)];
    auto& [position, target] = (*_charactersPositions)[static_cast<std::size_t>(index)];
    // A step that would pass the target is dropped whole, not shortened: at 3 of 4, two steps
    // leave the figure at 3. The position therefore never exceeds a usable target, and
    // checkForAutoBingo can test for equality.
    if (std::find(moved.begin(), moved.end(), cellId) != moved.end() || position + steps > target) return;
    moved.push_back(cellId);
    position += steps;
    if (_figuresPlaced) walk(index);
}

// Starts from wherever the figure stands and goes straight to the x of its current position, so
// several restored steps make one walk of STEP_SECONDS.
void SplRoom2014RomanceCardView::walk(int index) {
    const auto& figure = _figures[static_cast<std::size_t>(index)];
    if (!figure || isCleaned()) return;
    auto& tween = _walks[static_cast<std::size_t>(index)];
    // The latest step's walk takes over from one still running.
    if (tween) tween->kill();
    Value vars = Value::object();
    vars.set("x", targetX(index));
    tween =
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(figure), STEP_SECONDS, vars);
    core::UIUtils::playScriptAnim(figure, 1);
}

// Both figures must have arrived: with a target of 5, 5 and 4 steps do not call. A missing target
// is logged once per view, since this check can run many times.
bool SplRoom2014RomanceCardView::checkForAutoBingo() {
    const auto boy = position(SplRoom2014RomanceCardModel::BOY);
    const auto girl = position(SplRoom2014RomanceCardModel::GIRL);
    if (boy[1] < 1 || girl[1] < 1) {
        if (!_configErrorLogged) log("ERROR - no target steps: the card does not call by itself");
        _configErrorLogged = true;
        return false;
    }
    return boy[0] == boy[1] && girl[0] == girl[1];
}

// Other win types go straight to the base. For a good bingo the base's animation is held back
// until the proposal has played, or runs at once when there is no proposal art, so the win is
// shown either way.
void SplRoom2014RomanceCardView::addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) {
    if (type != BingoWinAnimBase::TYPE_GOOD_BINGO || !vo) {
        SplRoomCardView::addWinAnim(type, vo);
        return;
    }
    const auto cls = _proposeClass.native<platform::art::ArtClass>();
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    const auto& boy = _figures[SplRoom2014RomanceCardModel::BOY];
    const auto& girl = _figures[SplRoom2014RomanceCardModel::GIRL];
    if (!art) {
        log("ERROR - the room has no proposal art");
        SplRoomCardView::addWinAnim(type, vo);
        return;
    }
    // A walk still running would go on changing x after the girl is set to her end place below.
    for (auto& walkTween : _walks)
        if (walkTween) walkTween->kill();
    // A proposal left from an earlier call is taken off, so the card shows one at a time.
    if (_proposal) core::UIUtils::removeChild(_proposal, false);
    _proposal = std::make_shared<core::ScriptAnimator>(art, AnimScripts::boyPropose(), AnimScripts::TOT_FRM_BOY_PROPOSE,
                                                       UILayout::getNum(UILayoutKeys::OVERALL_SCALE),
                                                       core::ScriptAnimator::DATA_FORMAT_2);
    _proposal->setMouseEnabled(false);
    _proposal->setMouseChildren(false);
    // The proposal art takes the boy's place. The girl is added again after it, which puts her
    // above it in the display order.
    if (boy) core::UIUtils::removeChild(boy, false);
    addChild(_proposal);
    if (girl) addChild(girl);
    // The end places are set directly because the last walk may have been cut short.
    _proposal->setX(endX(SplRoom2014RomanceCardModel::BOY));
    _proposal->setY(_layout[LAYOUT_Y]);
    if (girl) {
        girl->setX(endX(SplRoom2014RomanceCardModel::GIRL));
        girl->setY(_layout[LAYOUT_Y]);
    }
    // When the animation is skipped, the proposal shows its last frame as if it had played, and
    // the win follows at once.
    if (vo->skipAnim) {
        if (girl) girl->gotoAndStop(1);
        _proposal->gotoAndStop(AnimScripts::TOT_FRM_BOY_PROPOSE);
        SplRoomCardView::addWinAnim(type, vo);
        return;
    }
    // The callback may come after the card is gone, so it checks this flag before it touches the
    // card itself.
    std::weak_ptr<bool> alive = _alive;
    core::UIUtils::playScriptAnim(_proposal, 1, platform::Callback([this, alive, type, vo] {
                                      if (auto flag = alive.lock(); flag && *flag && !isCleaned())
                                          SplRoomCardView::addWinAnim(type, vo);
                                  }));
}

// The flag is cleared first, so a proposal still playing can no longer start the win. The walks
// are killed before the figures they move are cleaned, and the base goes last.
void SplRoom2014RomanceCardView::cleanUp() {
    *_alive = false;
    for (auto& walkTween : _walks)
        if (walkTween) walkTween->kill();
    for (auto& figure : _figures)
        if (figure) figure->cleanUp();
    if (_proposal) _proposal->cleanUp();
    _proposal.reset();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
