/*
 * Shows a collection as it stood before the newest items and then plays those items in. init takes
 * level and counts from the popup data, settles the saved list in _listArr, and draws the levels
 * and the picture from _before, the count without the new items. After REVEAL_DELAY, reveal
 * advances counter and art to the current count in a way that depends on the level. The list has
 * to be settled before anything is drawn, because target and the bridge pieces come from it.
 * Delayed steps and playback callbacks check _alive, which cleanUp lowers.
 */
#include "bingo/roomextensions/special/rm_18/SplRoom18Collection.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/roomextensions/special/generic/SplRoomTargets.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom18Collection, "com.torvik.bingo.roomextensions.special.rm_18::SplRoom18Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;
using R = PrinceRoomRules;

namespace {

std::string fraction(int count, int required) {
    return std::to_string(count) + "/" + std::to_string(required);
}

// The frame of a clip's label, 0 when it has none.
int labelFrame(const MovieClip& clip, const std::string& label) {
    for (const auto& l : clip.currentLabels())
        if (l.name == label) return l.frame;
    return 0;
}

// One element that is not a whole number voids the entire list: 4.0 is read as 4, but a list of 3
// and 4.5 comes back empty. init then finds the wrong size and draws a new list.
std::vector<int> intsOf(const Value& list) {
    std::vector<int> out;
    if (!list.isArray()) return out;
    for (const auto& v : list.elements()) {
        if (!v.isNumber() || v.toNumber() != std::floor(v.toNumber())) return {};
        out.push_back(v.toInt());
    }
    return out;
}

}  // namespace

// Levels count from 1, so level 1 reads the first row, and a level outside the table gives 0. The
// index is used as given and must be one of the INDEX_ columns.
int SplRoom18Collection::row(int level, int index) const {
    const auto& levels = data()->levelsMasterData();
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(index)];
}

// The count at which the current level is finished. On the last level this is the single drawn
// number: with 30 required and a list holding 22, it is 22. Otherwise it is the required count.
int SplRoom18Collection::target() const {
    return _level == _maxLevel && _listArr.size() == 1 ? _listArr[0] : _required;
}

std::shared_ptr<DisplayObjectContainer> SplRoom18Collection::bridge() const {
    return part<DisplayObjectContainer>(_display, "bridge");
}

// Runs a step later unless the popup has been cleaned up by then. The handle is kept in _delays so
// that cleanUp can kill steps still waiting.
void SplRoom18Collection::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(
        platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step = std::move(step)] {
            auto flag = alive.lock();
            if (flag && *flag && !isCleaned()) step();
        }));
}

// Draws a new list, one hidden target on the last level or an order of bridge pieces below it,
// then stores it in the player's collection and sends it to the server. It relies on _level,
// _maxLevel, _required and _start_num, so init sets those first.
void SplRoom18Collection::setExtraUserData(const std::shared_ptr<RoomCollection>& roomCollection,
                                           const PopupVOCollection& vo) {
    if (!_random) {
        // The engine is shared because std::function copies its callable: copies of _random then
        // advance one sequence, where an engine held by value would repeat its draws in each copy.
        auto engine = std::make_shared<std::mt19937>(std::random_device{}());
        _random = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
    }
    _listArr = _level == _maxLevel ? std::vector<int>{R::hiddenTarget(_start_num, _required, _random)}
                                   : R::bridgeOrder(row(2, INDEX_REQUIRED_COUNT), _random);
    Value list = Value::array();
    for (int n : _listArr)
        list.push(n);
    if (roomCollection) roomCollection->setExtraUserDataAsArr(nsModelSetterKey(), list);
    Value params = Value::object();
    params.set("room_id", vo.roomId());
    params.set("extra_data", list);
    dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("Collections.saveExtra", params));
}

void SplRoom18Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    _level = std::max(1, vo->level());
    _maxLevel = std::max(_level, vo->maxLevel());
    _won = vo->recentlyAddedItems.isObject() ? std::max(0, vo->recentlyAddedItems.get("1").toInt()) : 0;
    _count = row(_level, INDEX_USER_COUNT);
    // The popup opens on the count without the new items: a count of 7 with 3 won starts at 4. The
    // floor of 0 covers more items won than counted.
    _before = std::max(0, _count - _won);
    _required = row(_level, INDEX_REQUIRED_COUNT);
    _start_num = R::startNumber(_roomModel ? SplRoomTargets::intTarget(*_roomModel, "start_num", 0) : 0);
    // Level 1 fills in a fixed order and needs no list.
    if (_level >= 2) {
        const auto saved = _roomCollection ? intsOf(_roomCollection->extraUserDataAsArray()) : std::vector<int>{};
        // The last level stores one number, the bridge level one entry per piece; with 8 pieces
        // required, a saved list of 7 is replaced.
        const int needed = _level == _maxLevel ? 1 : row(2, INDEX_REQUIRED_COUNT);
        // A saved list that is not one this level could have drawn is drawn anew.
        if (R::judgeSavedList(_level, _maxLevel, saved, _required, _start_num).empty() &&
            static_cast<int>(saved.size()) == needed)
            _listArr = saved;
        else
            setExtraUserData(_roomCollection, *vo);
    }
    setText(part<TextField>(_display, "titleTxt"), msg("339") + " " + msg("281"));
    const auto cls = vo->loadedClasses.get("collAnimation").native<platform::art::ArtClass>();
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    const Value script = vo->roomConfig.get("collAnimScript");
    // Without usable art, script or frames _collAnim stays null, and the popup works on without
    // the scene.
    if (art && script.get("script").isObject() && script.get("totalFrames").toInt() > 0) {
        _collAnim = std::make_shared<core::ScriptAnimator>(art, script.get("script"), script.get("totalFrames").toInt(),
                                                           UILayout::getNum(UILayoutKeys::OVERALL_SCALE),
                                                           core::ScriptAnimator::DATA_FORMAT_2);
        _display->addChild(_collAnim);
    } else {
        log("ERROR - the room has no collection animation");
    }
    for (int i = 1; i <= _maxLevel; ++i)
        showLevel(i);
    showPicture();
    // On the last level the hidden target opens the claim before the data reports completion: with
    // 30 required and a target of 22, a count of 22 is enough.
    const bool early = _level == _maxLevel && _count >= target();
    _claimable = !vo->claimed() && (vo->completed() || early);
    if (_claimable) {
        const std::string label = "Level_" + std::to_string(_level);
        // With no new items no reveal will run, so the scene is brought to the level's label here,
        // unless it already rests there.
        if (_won == 0 && _collAnim && _collAnim->currentFrameLabel() != label) playCollTo(label);
        auto claim = part<SimpleButton>(_display, "claimBtn_" + std::to_string(_level));
        if (claim) {
            // showLevel enables this button just for a completed level, so the early claim depends
            // on this call.
            core::UIUtils::enableDisplay(claim, true);
            _claimBtn = claim;
            _claimListener = claim->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
        }
    }
    if (_won > 0) after(REVEAL_DELAY, [this] { reveal(); });
    registerResetBtn(part<SimpleButton>(_display, "claimBtn_" + std::to_string(_maxLevel)));
    registerShareCheck(part<MovieClip>(_display, "shareCheck_" + std::to_string(_level)));
}

void SplRoom18Collection::showLevel(int i) {
    const std::string n = std::to_string(i);
    auto share = part<MovieClip>(_display, "shareCheck_" + n);
    if (share) share->setVisible(i == _level);
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    setText(part<TextField>(_display, "levelTxt_" + n), msg("252") + " " + n);
    const int required = row(i, INDEX_REQUIRED_COUNT);
    std::string counter;
    // The current level shows the count before the reveal, capped at its target: on a last level
    // with 30 required and a target of 22, a count of 25 reads 22/30. Lower levels read as full
    // and higher ones as 0.
    if (i == _level)
        counter = fraction(i == _maxLevel ? std::min(target(), _before) : std::min(_before, required), required);
    else
        counter = i > _level ? fraction(0, required) : fraction(required, required);
    setText(part<TextField>(_display, "levelCnt_" + n), counter);
    if (auto claim = part<SimpleButton>(_display, "claimBtn_" + n)) {
        core::ButtonTexts::setBtnText(*claim, "+" + std::to_string(row(i, INDEX_REWARD_COUNT)) + " " +
                                                  core::Formatting::upperCase(msg("10")));
        core::UIUtils::enableDisplay(claim, i == _level && data()->completed() && !data()->claimed());
    }
}

// A piece and its shadow are switched together under the same entry number.
void SplRoom18Collection::showPiece(int entry, bool shown) {
    auto b = bridge();
    for (const char* name : {"item_", "shadow_"})
        if (auto piece = part<DisplayObject>(b, name + std::to_string(entry))) piece->setVisible(shown);
}

void SplRoom18Collection::showPicture() {
    auto item = part<MovieClip>(_display, "levelItem_1");
    auto b = bridge();
    if (_level == 1) {
        // The item's labels advance by two per item: 3 of 10 rests on Frame_6, and 12 of 10 is
        // capped at Frame_20. If the label is missing, the clip stays where it is.
        if (item)
            if (int f = labelFrame(*item, "Frame_" + std::to_string(std::min(2 * _before, 2 * _required))))
                item->gotoAndStop(static_cast<unsigned>(f));
        if (b) b->setVisible(false);
        return;
    }
    if (item) item->gotoAndStop(static_cast<unsigned>(item->totalFrames()));
    if (b) b->setVisible(true);
    if (_level == 2) {
        // The drawn order decides which pieces stand: with the order 4, 1, 3, 2 and a count of 2,
        // pieces 4 and 1 are shown and the others hidden.
        for (std::size_t k = 0; k < _listArr.size(); ++k)
            showPiece(_listArr[k], static_cast<int>(k) < _before);
        if (_collAnim) _collAnim->gotoAndStopToFrame("Level_1");
        return;
    }
    if (_collAnim) _collAnim->gotoAndStopToFrame(data()->claimed() || _before >= target() ? "Level_3" : "Level_2");
}

void SplRoom18Collection::glow(const DisplayObjectPtr& art) const {
    if (!art) return;
    // The rounded scale makes the glow grow in whole steps: 1.4 gives a size of 20 and 1.5 gives
    // 40.
    const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    art->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
}

void SplRoom18Collection::playCollTo(const std::string& label, std::function<void()> done) {
    // Without a scene the follow-up still runs, so counters updated in done do not hang on the
    // animation.
    if (!_collAnim) {
        if (done) done();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    core::UIUtils::playScriptAnim(_collAnim, 1, platform::Callback([this, alive, label, done = std::move(done)] {
                                      auto flag = alive.lock();
                                      if (!flag || !*flag || isCleaned()) return;
                                      // The playback stops just short of the label: the scene rests on it.
                                      if (!label.empty()) _collAnim->gotoAndStopToFrame(label);
                                      if (done) done();
                                  }),
                                  false, label);
}

// Plays the new items into a picture that showPicture left at _before. Level 1 runs the item clip
// forward, the levels between add bridge pieces, and the last level plays the search for the key.
void SplRoom18Collection::reveal() {
    auto counter = part<TextField>(_display, "levelCnt_" + std::to_string(_level));
    if (_level == 1) {
        if (_before > _required) return;
        setText(counter, fraction(std::min(_required, _count), _required));
        auto item = part<MovieClip>(_display, "levelItem_1");
        if (!item) return;
        glow(item);
        const bool complete = data()->completed();
        std::weak_ptr<bool> alive = _alive;
        // Going from 3 to 5 of 10 plays the clip from Frame_6 to Frame_10; the scene moves on to
        // Level_1 afterwards if the level is completed.
        core::UIUtils::playAnim(item, 1, platform::Callback([this, alive, complete] {
                                    auto flag = alive.lock();
                                    if (flag && *flag && !isCleaned() && complete) playCollTo("Level_1");
                                }),
                                false, "Frame_" + std::to_string(std::min(2 * _count, 2 * _required)));
        return;
    }
    if (_level < _maxLevel) {
        // Pieces follow each other at PIECE_STEP and stop at the required count: with 4 before, 3
        // won and 6 required, pieces 5 and 6 appear after 0.25 and 0.5 seconds.
        for (int i = 1; i <= _won && _before + i <= _required; ++i)
            after(PIECE_STEP * i, [this, n = _before + i] { revealPiece(n); });
        return;
    }
    // Items beyond the target make no attempt: with 20 before, 5 won and a target of 22, two are
    // counted. If the target was already reached, nothing plays.
    for (int i = 1; i <= _won && _before + i <= target(); ++i)
        ++_attempts;
    if (_attempts > 0) after(PIECE_STEP, [this] { playCollTo("noKey", [this] { attemptStopped(); }); });
}

// n is the new count, starting at 1, so the piece is entry n - 1 of the drawn order. The piece
// that completes the bridge also moves the scene to Level_2.
void SplRoom18Collection::revealPiece(int n) {
    setText(part<TextField>(_display, "levelCnt_" + std::to_string(_level)),
            fraction(std::min(_required, n), _required));
    if (n >= 1 && static_cast<std::size_t>(n) <= _listArr.size()) {
        const int entry = _listArr[static_cast<std::size_t>(n - 1)];
        showPiece(entry, true);
        glow(part<DisplayObject>(bridge(), "item_" + std::to_string(entry)));
    }
    if (n == _required) playCollTo("Level_2");
}

// The attempts of the new items play as one: each failed one goes back to the level's resting
// frame, and once the count has reached the target the key is found.
void SplRoom18Collection::attemptStopped() {
    // With 20 before and a target of 22, one attempt reaches 21 and the scene returns to Level_2,
    // while two reach 22 and it plays on from where it is.
    _attemptsStopped = _attempts;
    const int reached = _before + _attemptsStopped;
    if (reached != target() && _collAnim) _collAnim->gotoAndStopToFrame("Level_2");
    if (_count >= target()) playCollTo("");
    setText(part<TextField>(_display, "levelCnt_" + std::to_string(_level)),
            fraction(std::min(reached, target()), _required));
}

void SplRoom18Collection::cleanUp() {
    *_alive = false;
    // Delays go before the animation and the list they would use, and the base class is cleaned
    // last, after the claim listener has been taken off its button.
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    if (_collAnim) _collAnim->cleanUp();
    _collAnim.reset();
    _listArr.clear();
    if (auto claim = _claimBtn.lock()) claim->removeEventListener(_claimListener);
    PopupCollection::cleanUp();
}

}  // namespace bingo
