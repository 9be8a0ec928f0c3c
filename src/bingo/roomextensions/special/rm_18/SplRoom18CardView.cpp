/*
 * Turns marked cells into figure jumps and claims bingo when the card is won. A mark enters
 * performAfterCellMark, which queues it in _daubFlow; moveChar plays the jump for the front entry
 * and shiftDaubs moves on to the next, so jumps run one after another. The counts in
 * _charactersStepTrack, together with the called cells, decide the win in checkForBingo. On a
 * rejoined card, replay sets the counts and poses directly instead of playing them. Playback
 * callbacks check _viewAlive before touching the view.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomCardData.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/view/room/card/bingowinanims/BingoWinAnimBase.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18CardView, "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = PrinceRoomRules;

namespace {

constexpr double CELL_X = -4.85, CELL_Y = 73.95, CELL_STEP_X = 53.15, CELL_STEP_Y = 52;
// Unscaled positions: init multiplies them by OVERALL_SCALE, so at scale 2 an x of 210.35 becomes
// 420.7.
constexpr double PRINCESS_X = 228.2, PRINCESS_Y = 64.75;
constexpr double PRINCE_X = 210.35, PRINCE_Y = 47.5;

std::string jumpLabel(int n) {
    return "jump_" + std::to_string(n);
}

}  // namespace

SplRoom18CardView::SplRoom18CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

SplRoom18CardView::~SplRoom18CardView() {
    *_viewAlive = false;
}

// Builds a figure from two sources: the art class found under key and the keyframes the room holds
// under scriptKey. If either is missing, or the room is not a SplRoomModel, it logs and returns
// null, so users of _characters must check each entry.
std::shared_ptr<core::ScriptAnimator> SplRoom18CardView::makeFigure(const std::string& key,
                                                                    const std::string& scriptKey) {
    auto room = std::dynamic_pointer_cast<SplRoomModel>(_roomModel.lock());
    const auto it = _loadedClasses.find(key);
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    const Value script = room ? room->script(scriptKey) : Value(nullptr);
    if (!art || script.isNull()) {
        log("ERROR - the room has no figure", key);
        return nullptr;
    }
    auto animator = std::make_shared<core::ScriptAnimator>(art, script.get("script"), script.get("totalFrames").toInt(),
                                                           UILayout::getNum(UILayoutKeys::OVERALL_SCALE),
                                                           core::ScriptAnimator::DATA_FORMAT_2);
    animator->setMouseEnabled(false);
    animator->setMouseChildren(false);
    return animator;
}

void SplRoom18CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    // makeFigure reads both members, so they have to be set before the figures are built.
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _roomModel = roomModel;
    SplRoomCardView::init(roomModel, pool, cardModel);
    core::Guard::reported([&] {
        if (auto love = loveAnim()) love->setVisible(false);
        const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
        _characters[PRINCE] = makeFigure("prince", "princeScript");
        _characters[PRINCESS] = makeFigure("princess", "princessScript");
        if (_active) {
            // The prince stands over the princess.
            for (const auto& [figure, x, y] :
                 {std::tuple{PRINCESS, PRINCESS_X, PRINCESS_Y}, std::tuple{PRINCE, PRINCE_X, PRINCE_Y}}) {
                const auto& animator = _characters[static_cast<std::size_t>(figure)];
                if (!animator) continue;
                animator->setX(x * scale);
                animator->setY(y * scale);
                addChild(animator);
            }
        }
        const auto marks =
            _active && cardModel ? SplRoomCardData::rejoinedMarks(*cardModel, R::CELLS) : std::vector<int>{};
        // The step counts are still zero here, so only the full-card condition can claim in this
        // check; arrived figures are handled in replay.
        if (!marks.empty()) {
            // A full card claims at once (once its mediator listens) and stays as it is.
            checkForBingo();
            if (_autoBingoCallMade) return;
            replay(marks);
        }
        // Set after the replay, because performAfterCellMark ignores marks until then and would
        // otherwise count them a second time.
        _initDone = true;
    });
}

// Restores the state without animation. With counts of 2 for the prince and 5 for the princess, he
// rests on jump_2 and she on jump_4, since the pose is capped at JUMPS while the count is kept
// uncapped. The counts must be stored before checkForBingo, which reads them.
void SplRoom18CardView::replay(const std::vector<int>& marks) {
    const auto counts = R::counts(marks);
    _charactersStepTrack = {counts[PRINCE], counts[PRINCESS]};
    if (counts[PRINCE] >= R::JUMPS && counts[PRINCESS] >= R::JUMPS) {
        removeFigures();
        if (auto love = loveAnim()) love->setVisible(true);
        // A card joined again whose figures have both arrived claims once its mediator listens.
        checkForBingo();
        return;
    }
    for (int figure : {PRINCE, PRINCESS})
        if (const auto& animator = _characters[static_cast<std::size_t>(figure)])
            animator->gotoAndStopToFrame(jumpLabel(std::min(R::JUMPS, counts[static_cast<std::size_t>(figure)])));
}

DisplayObjectPtr SplRoom18CardView::loveAnim() const {
    auto bg = std::dynamic_pointer_cast<DisplayObjectContainer>(_background);
    return bg ? bg->getChildByName("loveAnim") : nullptr;
}

bool SplRoom18CardView::loveShown() const {
    auto love = loveAnim();
    return love && love->visible();
}

// The room is held weakly, so a released room counts as no running game.
bool SplRoom18CardView::inRunningGame() const {
    auto room = _roomModel.lock();
    return room && room->userIsInActiveGame();
}

void SplRoom18CardView::performAfterCellMark(int cellId) {
    // Marks of the build move nothing: the replay stands for them.
    if (!_initDone || isCleaned()) return;
    // The entry being played stays at the front of the queue, so a size of 1 after this push means
    // nothing else is in progress. A second mark made during a jump brings the size to 2 and just
    // waits for shiftDaubs.
    _daubFlow.push_back(cellId);
    checkForBingo();
    if (_daubFlow.size() == 1 && !_autoBingoCallMade && inRunningGame()) moveChar();
    SplRoomCardView::performAfterCellMark(cellId);
}

// Handles the front mark and leaves it queued until its jump has ended. The count goes up before
// playback starts, so a win check made during the jump already includes it.
void SplRoom18CardView::moveChar() {
    if (_daubFlow.empty() || isCleaned()) return;
    const int figure = R::figureOf(_daubFlow.front());
    const int count = ++_charactersStepTrack[static_cast<std::size_t>(figure)];
    const auto& animator = _characters[static_cast<std::size_t>(figure)];
    // A figure's fifth mark, or a mark whose figure is absent or off the display, has no jump to
    // play; it is dropped and the next one is tried at once.
    if (count > R::JUMPS || !animator || !animator->parent()) {
        shiftDaubs();
        return;
    }
    _jumping = true;
    // Playback can end after the view is gone, so the callback tests this flag before it reads any
    // member.
    std::weak_ptr<bool> alive = _viewAlive;
    core::UIUtils::playScriptAnim(animator, 1, platform::Callback([this, alive, animator, count] {
                                      auto flag = alive.lock();
                                      if (!flag || !*flag || isCleaned()) return;
                                      // The playback stops just short of the label: the jump ends on it.
                                      animator->gotoAndStopToFrame(jumpLabel(count));
                                      _jumping = false;
                                      // With both figures arrived the front entry is deliberately
                                      // not shifted: the queue stays non-empty, so later marks
                                      // start no further jump.
                                      if (_charactersStepTrack[PRINCE] >= R::JUMPS &&
                                          _charactersStepTrack[PRINCESS] >= R::JUMPS) {
                                          checkForBingo();
                                          return;
                                      }
                                      shiftDaubs();
                                  }),
                                  false, jumpLabel(count));
}

void SplRoom18CardView::shiftDaubs() {
    if (!_daubFlow.empty()) _daubFlow.pop_front();
    if (!_daubFlow.empty()) moveChar();
}

// Combines the two jump counts with the number of cells in the called daub state; positions
// without a cell are skipped.
bool SplRoom18CardView::checkForAutoBingo() {
    int called = 0;
    for (int pos = 0; pos < R::CELLS; ++pos)
        if (auto cell = getCellByPos(pos); cell && cell->daubState() == CellView::DAUB_TYPE_CALLED) ++called;
    return R::won({_charactersStepTrack[PRINCE], _charactersStepTrack[PRINCESS]}, called);
}

void SplRoom18CardView::checkForBingo() {
    if (_autoBingoCallMade || !_active || !inRunningGame() || !checkForAutoBingo()) return;
    // Raised before the call, so that a check triggered from within callAutoBingo, or by a later
    // mark, does not claim again.
    _autoBingoCallMade = true;
    callAutoBingo();
}

// Empties the slots as well as the display. From then on moveChar finds no animator and works
// through its queue without playing.
void SplRoom18CardView::removeFigures() {
    for (auto& animator : _characters) {
        if (!animator) continue;
        animator->stop();
        core::UIUtils::removeChild(animator);
        animator.reset();
    }
}

// A good bingo first plays the prince to the label after his last jump, jump_5 with four jumps,
// and the base animation is added when that ends. Other win types, skipped animations and a prince
// who is not on the display go straight to the base.
void SplRoom18CardView::addWinAnim(int type, const std::shared_ptr<VOBingoWinAnim>& vo) {
    const auto& prince = _characters[PRINCE];
    if (type != BingoWinAnimBase::TYPE_GOOD_BINGO || !vo || vo->skipAnim || !prince || !prince->parent()) {
        SplRoomCardView::addWinAnim(type, vo);
        return;
    }
    std::weak_ptr<bool> alive = _viewAlive;
    core::UIUtils::playScriptAnim(prince, 1, platform::Callback([this, alive, type, vo] {
                                      auto flag = alive.lock();
                                      if (!flag || !*flag || isCleaned()) return;
                                      removeFigures();
                                      if (auto love = loveAnim()) love->setVisible(true);
                                      SplRoomCardView::addWinAnim(type, vo);
                                  }),
                                  false, jumpLabel(R::JUMPS + 1));
}

void SplRoom18CardView::cleanUp() {
    *_viewAlive = false;
    // The alive flag is already down at this point, so a playback callback fired while the
    // animators are cleaned returns without touching the view.
    for (auto& animator : _characters)
        if (animator) animator->cleanUp();
    _characters = {};
    _daubFlow.clear();
    _charactersStepTrack = {0, 0};
    _roomModel.reset();
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
