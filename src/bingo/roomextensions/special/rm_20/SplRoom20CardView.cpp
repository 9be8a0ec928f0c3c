/*
 * Runs the photo room card from a marked cell to the bingo claim. A mark shuts the input and goes
 * into the queue, which hands it to pushDaubFlow; that puts a new shutter clip over the card,
 * blurred or with a sharp picture, and plays it. When the clip ends, a blurred shot frees the
 * queue for the next mark, while a photo claims bingo and stops the queue. Queue, shot and end
 * callback share the stopped() test, so a claim, a clean-up or the end of the game halts them at
 * whichever step they are.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20CardView.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/roomextensions/special/rm_20/SplRoom20CardModel.h"
#include "bingo/utils/BingoUtils.h"
#include "core/events/sound/SoundPlayEvent.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/BlurFilter.h"
#include "platform/mvc/ClassRegistration.h"
#include "rules/special/PhotoRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20CardView, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20CardView")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = PhotoRoomRules;

namespace {

constexpr double CELL_X = 68.45, CELL_Y = 84.55, CELL_STEP_X = 49.05, CELL_STEP_Y = 48.05;
constexpr double SHUTTER_X = 55, SHUTTER_Y = 15;
constexpr double BLUR = 10;
// Frames of the shutter's "bg" clip.
constexpr int BG_BLURRED = 1, BG_PHOTO = 2, BG_WON = 3;

// Gives null for a null parent, a missing child or a child that is no clip, so callers can pass on
// a shutter that could not be made.
std::shared_ptr<MovieClip> clipOf(const std::shared_ptr<MovieClip>& parent, const char* name) {
    return parent ? std::dynamic_pointer_cast<MovieClip>(parent->getChildByName(name)) : nullptr;
}

}  // namespace

SplRoom20CardView::SplRoom20CardView() {
    _dynamicTitlePresent = false;
    const auto list = BingoUtils::getPosList(CELL_X, CELL_Y, CELL_STEP_X, CELL_STEP_Y);
    _cellPositions.assign(list.begin(), list.end());
}

SplRoom20CardView::~SplRoom20CardView() {
    *_viewAlive = false;
}

void SplRoom20CardView::init(const std::shared_ptr<RoomModel>& roomModel,
                             const std::shared_ptr<core::AssetsClassPool>& pool,
                             const std::shared_ptr<CardModel>& cardModel) {
    _loadedClasses = roomModel ? roomModel->loadedClasses() : std::map<std::string, Value>{};
    _room = roomModel;
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    auto card = std::dynamic_pointer_cast<SplRoom20CardModel>(cardModel);
    _cardModel = card;
    _daubFlow = std::make_unique<SplRoomMarkQueue>(
        [this](int cellId, const SplRoomMarkQueue::Done& done) { pushDaubFlow(cellId, done); },
        [this] { return stopped(); });
    SplRoomCardView::init(roomModel, pool, cardModel);
    const bool ran = core::Guard::reported([&] {
        if (!card) throw std::runtime_error("the card is no photo card");
        // The first card built without a usable order draws and saves one; the others find it.
        if (_roomCollection && !R::validOrder(_roomCollection->extraUserDataAsArray())) {
            if (!_roomCollection->extraUserDataAsArray().isArray() ||
                _roomCollection->extraUserDataAsArray().length() > 0)
                log("ERROR - the saved picture order is no order of the 30 pictures: a new one is drawn");
            card->setExtraUserData(_roomCollection, roomModel ? roomModel->xmlId() : std::string());
        }
        if (!_active) showStoredPhoto();
        // Until this is set stopped() holds, so marks made during the base init fire no shot. It
        // must precede checkForBingo below, which returns while it is false.
        _cardInitialized = true;
        // A card joined again whose daubs reached its threshold without its claim takes the photo
        // now, without a shot, and claims once its mediator listens.
        if (_active && inActiveGame() && card->threshold() >= 1 &&
            static_cast<int>(card->daubSequences().size()) >= card->threshold()) {
            takePhoto(newShutter());
            // The last frame is where a played shutter would have ended.
            if (_shutter) _shutter->gotoAndStop(_shutter->totalFrames());
            checkForBingo();
        }
    });
    // Set after a failure too, or stopped() would hold for good and later marks would be dropped.
    if (!ran) _cardInitialized = true;
}

// Also works without a shutter: the picture is still chosen, stored for the bingo call and
// counted, and just the drawing is left out.
void SplRoom20CardView::takePhoto(const std::shared_ptr<MovieClip>& shutter) {
    auto card = _cardModel.lock();
    if (!card) return;
    _value = 1;
    const int collected = _roomCollection ? _roomCollection->getItemCount(R::PICTURE_ITEM) : 0;
    // The count is read before it is raised below, so this photo does not count itself and the
    // player's next one moves on from it.
    const int picture = pictureAt(R::pictureIndex(collected, card->bingoCount()));
    card->setCardItemId(picture);
    card->addBingoCount(1);
    if (auto bg = clipOf(shutter, "bg")) bg->gotoAndStop(BG_PHOTO);
    if (auto girl = clipOf(shutter, "girl")) {
        girl->gotoAndStop(picture);
        girl->setFilters({});
    }
}

// Keeps at most one shutter on the card. The old one goes only after the new clip exists, so
// missing art leaves it in place and returns null.
std::shared_ptr<MovieClip> SplRoom20CardView::newShutter() {
    auto it = _loadedClasses.find("shutter");
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    auto clip = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!clip) {
        log("ERROR - no art", "shutter");
        return nullptr;
    }
    if (_shutter) core::UIUtils::removeChild(_shutter);
    clip->setX(SHUTTER_X * _scale);
    clip->setY(SHUTTER_Y * _scale);
    // The shutter lies over the cells and must not catch their taps.
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    clip->gotoAndStop(1);
    addChild(clip);
    _shutter = clip;
    return clip;
}

void SplRoom20CardView::showStoredPhoto() {
    auto card = _cardModel.lock();
    auto shutter = newShutter();
    if (!shutter || !card) return;
    shutter->gotoAndStop(shutter->totalFrames());
    if (auto girl = clipOf(shutter, "girl")) {
        // Without a stored picture the clip stays on the frame it has.
        if (card->cardItemId() >= 1) girl->gotoAndStop(card->cardItemId());
        girl->setFilters({});
    }
    if (auto bg = clipOf(shutter, "bg")) bg->gotoAndStop(BG_WON);
}

int SplRoom20CardView::pictureAt(int index) const {
    const Value order = _roomCollection ? _roomCollection->extraUserDataAsArray() : Value::array();
    // Without a usable order the pictures come in plain sequence: index 0 gives picture 1, and an
    // index past the end gives the last picture.
    if (!R::validOrder(order)) return std::clamp(index + 1, 1, R::PICTURES);
    return order.at(static_cast<std::size_t>(index)).toInt();
}

bool SplRoom20CardView::inActiveGame() const {
    auto room = _room.lock();
    return room && room->userIsInActiveGame();
}

bool SplRoom20CardView::stopped() const {
    return !*_viewAlive || isCleaned() || !_cardInitialized || _autoBingoCallMade || !_active || !inActiveGame();
}

void SplRoom20CardView::setInput(bool on) {
    if (_cellsContainer) _cellsContainer->setMouseChildren(on);
}

void SplRoom20CardView::performAfterCellMark(int cellId) {
    // The dauber shows on every marked cell, free-celled ones too.
    if (auto cell = getCellByPos(cellId); cell && cell->daubState() != CellView::DAUB_TYPE_CALLED)
        cell->daub(CellView::DAUB_TYPE_CALLED);
    if (stopped()) return;
    // Input goes off before the push: a shot that ends at once, for want of art, turns it on
    // again, and the reverse order would leave the cells dead.
    setInput(false);
    _daubFlow->push(cellId);
    SplRoomCardView::performAfterCellMark(cellId);
}

void SplRoom20CardView::pushDaubFlow(int cellId, const SplRoomMarkQueue::Done& done) {
    auto card = _cardModel.lock();
    if (stopped() || !card) return;
    dispatchContextEvent(std::make_shared<core::SoundPlayEvent>(SOUND_SHUTTER));
    const auto sequence = card->daubSequences();
    const auto at = std::find(sequence.begin(), sequence.end(), cellId);
    // Places count from 1, and 0 means the cell is not in the sequence: with daubs 7, 3, 12, cell
    // 3 has place 2.
    const int place = at == sequence.end() ? 0 : static_cast<int>(at - sequence.begin()) + 1;
    ++_shots;
    auto shutter = newShutter();
    // Each shot starts blurred on the first girl frame; takePhoto then replaces the background and
    // picture and clears the blur.
    if (auto bg = clipOf(shutter, "bg")) bg->gotoAndStop(BG_BLURRED);
    if (auto girl = clipOf(shutter, "girl")) {
        girl->gotoAndStop(1);
        girl->setFilters({std::make_shared<BlurFilter>(BLUR, BLUR)});
    }
    _value = 0;
    if (R::takesPhoto(place, card->threshold())) takePhoto(shutter);
    std::weak_ptr<bool> alive = _viewAlive;
    // Copied for the callback, which runs when the clip has ended.
    const bool photo = _value == 1;
    auto ended = [this, alive, photo, done] {
        auto flag = alive.lock();
        // The flag is tested first, because stopped() reads members that are gone once the view is
        // destroyed.
        if (!flag || !*flag || stopped()) return;
        // A photo never calls done, so no waiting mark is released after it.
        if (photo) {
            checkForBingo();
            return;
        }
        core::UIUtils::removeChild(_shutter);
        _shutter.reset();
        setInput(true);
        done();
    };
    // With no clip to play, the shot ends here, or the queue would wait for ever.
    if (!shutter) {
        ended();
        return;
    }
    core::UIUtils::playAnim(shutter, 0, platform::Callback(ended));
}

void SplRoom20CardView::checkForBingo() {
    if (!_cardInitialized || !_active || _autoBingoCallMade || !inActiveGame()) return;
    // Set before the call goes out, so that a second entry returns at the test above and the card
    // claims once.
    _autoBingoCallMade = true;
    callAutoBingo();
    setInput(false);
    if (_daubFlow) _daubFlow->stop();
}

void SplRoom20CardView::cleanUp() {
    core::Guard::logged([&] {
        *_viewAlive = false;
        _daubFlow.reset();
        if (_shutter) core::UIUtils::removeChild(_shutter);
        _shutter.reset();
    });
    SplRoomCardView::cleanUp();
}

}  // namespace bingo
