/*
 * Shows the player's pictures as a long strip behind a window, in the player's own saved order.
 * The init method works out how many pictures were there before the last round, builds the strip
 * with those in full look and the rest faded, and then starts the reveal of the new ones. Reveals
 * and arrow taps both move the strip through scrollTo, which keeps _offset, the number of picture
 * steps the strip is shifted left. Tweens and listeners are gathered in _work, and their callbacks
 * check its alive flag before they touch the popup.
 */
#include "bingo/roomextensions/special/rm_20/SplRoom20Collection.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/mvc/BaseView.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"
#include "rules/special/PhotoRoomRules.h"

BINGO_REGISTER_CLASS(bingo::SplRoom20Collection, "com.torvik.bingo.roomextensions.special.rm_20::SplRoom20Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = PhotoRoomRules;

namespace {

constexpr double STEP = 183;
constexpr double STAND_Y = 403.9;
// Alphas of a stand and a picture not yet collected.
constexpr double FADED_STAND = 0.6, FADED_PICTURE = 0.44;
// Each colour channel becomes 255 minus itself, so 200 turns into 55; alpha is left as it is.
constexpr ColorMatrixFilter::Values NEGATIVE = {-1, 0, 0, 0, 255, 0, -1, 0, 0, 255, 0, 0, -1, 0, 255, 0, 0, 0, 1, 0};

// The scale is rounded to a whole number: 1.5 gives 2, which makes a step 366 wide.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

}  // namespace

double SplRoom20Collection::step() const {
    return STEP * layoutScale();
}

std::string SplRoom20Collection::counterText() const {
    auto field = part<TextField>(_display, "counterTxt");
    return field ? field->text() : std::string();
}

// Read from the strip's real place, so it can be a fraction during a scroll, while _offset already
// holds the goal. At scale 1 an x of -549 gives 3.
double SplRoom20Collection::offset() const {
    return _strip ? -_strip->x() / step() : 0;
}

bool SplRoom20Collection::collectedLook(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _pictures.size() || !_pictures[position]) return false;
    // Full alpha is the mark of a collected picture, as setLook sets it.
    return _pictures[static_cast<std::size_t>(position)]->alpha() == 1;
}

int SplRoom20Collection::pictureFrame(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= _pictures.size()) return 0;
    auto clip = std::dynamic_pointer_cast<MovieClip>(_pictures[static_cast<std::size_t>(position)]);
    return clip ? clip->currentFrame() : 0;
}

DisplayObjectPtr SplRoom20Collection::arrow(bool right) const {
    return _display ? _display->getChildByName(right ? "right" : "left") : nullptr;
}

void SplRoom20Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    // A source that is already set is kept.
    if (!_randomBelow) {
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        _randomBelow = [engine](int n) { return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*engine); };
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    registerShareCheck(share);
    setText(part<TextField>(_display, "titleTxt"), msg("341") + " " + msg("281"));
    setText(part<TextField>(_display, "descTxt"), msg("342"));
    setText(part<TextField>(_display, "infoTxt"), msg("343"));
    // A reset draws its new order before the reset itself goes out.
    _work.onResetSent(shared_from_this(), [this] { setExtraUserData(); });
    std::weak_ptr<bool> alive = _work.alive;

    // Levels count from 1 and rows from 0; a level below 1 is read as 1, and one past the table
    // gets a target and count of 0.
    const int level = std::max(1, vo->level());
    const auto& levels = vo->levelsMasterData();
    const auto row = static_cast<std::size_t>(level - 1);
    _new = vo->recentlyAddedItems.isObject() ? std::max(0, vo->recentlyAddedItems.get(R::PICTURE_ITEM).toInt()) : 0;
    _target = row < levels.size() ? levels[row][INDEX_REQUIRED_COUNT] : 0;
    const int count = row < levels.size() ? levels[row][INDEX_USER_COUNT] : 0;
    // The user count already includes the new pictures, so they are taken off and counted in again
    // one by one: with 12 owned and 2 new, the popup opens on 10 and reveals positions 10 and 11.
    _shown = std::min(std::max(0, count - _new), POSITIONS);

    const Value saved = _collection ? _collection->extraUserDataAsArray() : Value::array();
    // The order has to be in place before the strip is built, since each position takes its
    // picture frame from it.
    if (R::validOrder(saved)) {
        for (const auto& v : saved.elements())
            _order.push_back(v.toInt());
    } else {
        if (saved.isArray() && saved.length() > 0) log("ERROR - the saved picture order is no order: a new one");
        setExtraUserData();
    }
    setText(part<TextField>(_display, "counterTxt"), std::to_string(_shown) + "/" + std::to_string(_target));

    auto holder = part<DisplayObjectContainer>(_display, "container");
    const auto girls = vo->loadedClasses.get("girls").native<platform::art::ArtClass>();
    const auto platform = vo->loadedClasses.get("platform").native<platform::art::ArtClass>();
    if (holder) {
        _strip = std::make_shared<Sprite>();
        _strip->setMouseEnabled(false);
        _strip->setMouseChildren(false);
        holder->addChild(_strip);
        // The mask cuts the strip down to the window, so pictures scrolled out of it are not seen.
        if (auto window = holder->getChildByName("viewport")) _strip->setMask(window);
        const double s = layoutScale();
        for (int i = 0; i < POSITIONS; ++i) {
            auto stand = platform ? platform->create() : nullptr;
            auto picture = girls ? girls->create() : nullptr;
            if (stand) {
                stand->setX(i * step());
                stand->setY(STAND_Y * s);
                _strip->addChild(stand);
            }
            if (auto clip = std::dynamic_pointer_cast<MovieClip>(picture)) {
                clip->gotoAndStop(_order[static_cast<std::size_t>(i)]);
                clip->setX(i * step());
                _strip->addChild(clip);
            }
            // Missing art is stored as null too, so that an index in either list stays the strip
            // position. The look is set after this because setLook finds its objects by that
            // index.
            _stands.push_back(stand);
            _pictures.push_back(picture);
            setLook(i, i < _shown);
        }
    }
    // Opens on the latest collected pictures: with 10 shown the offset is 7, which puts position
    // 9, the last collected, third from the left. Up to 3 shown, the strip stays at its start.
    _offset = _shown > 28 ? LAST_OFFSET : (_shown > 3 ? _shown - 3 : 0);
    if (_strip) _strip->setX(-_offset * step());
    updateArrows();
    for (bool right : {false, true})
        if (auto button = arrow(right)) {
            button->setMouseEnabled(true);
            _work.listeners.emplace_back(
                button, button->addEventListener(MouseEvent::CLICK, [this, right](platform::events::Event& e) {
                    e.stopPropagation();
                    arrowTap(right);
                }));
        }
    // The first reveal goes through the tween engine instead of being called here, as the claim
    // button below is still to be set up.
    if (_new > 0)
        _work.tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(0, [this, alive] {
            if (auto flag = alive.lock(); flag && *flag && !isCleaned()) revealNext();
        }));
    if (auto claim = part<SimpleButton>(_display, "claimBtn")) {
        core::ButtonTexts::setBtnText(*claim, vo->rewardQty());
        // The claim listener is added just for a completed, unclaimed level; otherwise the button
        // is disabled. The same button is handed to registerResetBtn in both cases.
        const bool claimable = vo->completed() && !vo->claimed();
        core::UIUtils::enableDisplay(claim, claimable);
        if (claimable)
            _work.listeners.emplace_back(
                claim, claim->addEventListener(MouseEvent::CLICK,
                                               [this](platform::events::Event& e) { rewardClickListener(e); }));
        registerResetBtn(claim);
    }
}

// Replaces the order here, in the collection and on the server with one and the same list.
// Pictures already on the strip keep their frames, because only init assigns them.
void SplRoom20Collection::setExtraUserData() {
    auto vo = data();
    _order = R::newOrder(_randomBelow);
    Value list = Value::array();
    for (int picture : _order)
        list.push(picture);
    if (_collection) _collection->setExtraUserDataAsArr(nsModelSetterKey(), list);
    Value params = Value::object();
    params.set("room_id", vo ? vo->roomId() : std::string());
    params.set("extra_data", list);
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("Collections.saveExtra", params));
}

void SplRoom20Collection::setLook(int position, bool collected) {
    const auto i = static_cast<std::size_t>(position);
    if (i < _stands.size() && _stands[i]) _stands[i]->setAlpha(collected ? 1 : FADED_STAND);
    if (i < _pictures.size() && _pictures[i]) {
        _pictures[i]->setAlpha(collected ? 1 : FADED_PICTURE);
        // The filter is cleared as well as the alpha raised, or a newly revealed picture would
        // stay a negative.
        if (collected)
            _pictures[i]->setFilters({});
        else
            _pictures[i]->setFilters({std::make_shared<ColorMatrixFilter>(NEGATIVE)});
    }
}

void SplRoom20Collection::scrollTo(int steps, double seconds, std::function<void()> done) {
    // The goal is stored before the tween starts, so later steps count from where the strip will
    // stop. It is held within the strip: 3 steps left from offset 2 ends at 0.
    _offset = std::clamp(steps, 0, LAST_OFFSET);
    // Without a strip the callback still runs, so a reveal goes on counting and the arrows are
    // enabled again.
    if (!_strip) {
        if (done) done();
        return;
    }
    std::weak_ptr<bool> alive = _work.alive;
    Value vars = Value::object();
    vars.set("x", -_offset * step());
    vars.set("onComplete", Value::function([this, alive, done] {
                 auto flag = alive.lock();
                 if (flag && *flag && !isCleaned() && done) done();
             }));
    _work.tweens.push_back(
        platform::tween::TweenEngine::shared().to(platform::tween::DisplayTweenTarget::of(_strip), seconds, vars));
}

// Reveals one new picture and, from the end of its scroll, calls itself for the next. It also
// stops past the last position, so more new pictures than places do no harm to the lists.
void SplRoom20Collection::revealNext() {
    const int position = _shown + _revealed;
    if (position > POSITIONS - 1) {
        updateArrows();
        return;
    }
    // Puts the new picture third from the left: position 10 gives offset 8, with 8, 9 and 10 in a
    // row. For positions 0 to 2 the strip stays where it is.
    const int v = position - 2;
    const int target = v <= 0 ? _offset : std::min(v, LAST_OFFSET);
    scrollTo(target, REVEAL_TIME, [this, position] {
        setLook(position, true);
        // Raised before the counter text and the next call, since both work from it.
        ++_revealed;
        setText(part<TextField>(_display, "counterTxt"),
                std::to_string(_shown + _revealed) + " / " + std::to_string(_target));
        if (_revealed < _new)
            revealNext();
        else
            updateArrows();
    });
}

// Hides the arrow that points past an end of the strip. It goes by the goal offset, so the scroll
// callbacks call it once the strip has arrived.
void SplRoom20Collection::updateArrows() {
    if (auto left = arrow(false)) left->setVisible(_offset != 0);
    if (auto right = arrow(true)) right->setVisible(_offset != LAST_OFFSET);
}

void SplRoom20Collection::arrowTap(bool right) {
    auto left = arrow(false), rightArrow = arrow(true);
    // Both arrows are off until the scroll ends, so a quick second tap cannot start another scroll
    // over the first.
    for (const auto& a : {left, rightArrow})
        if (a) a->setMouseEnabled(false);
    // Moves by IN_VIEW pictures; scrollTo shortens the move at either end.
    scrollTo(_offset + (right ? IN_VIEW : -IN_VIEW), SCROLL_TIME, [this, left, rightArrow] {
        for (const auto& a : {left, rightArrow})
            if (a) a->setMouseEnabled(true);
        updateArrows();
    });
}

void SplRoom20Collection::cleanUp() {
    core::Guard::logged([&] {
        // The work ends before the strip is taken apart, because its tweens move the strip and its
        // callbacks change the pictures.
        _work.end();
        _stands.clear();
        _pictures.clear();
        if (_strip) core::UIUtils::cleanUpDisplay(_strip);
        _strip.reset();
    });
    PopupCollection::cleanUp();
}

}  // namespace bingo
