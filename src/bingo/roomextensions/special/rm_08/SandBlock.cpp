/*
 * Shows one diggable block and plays out each dig on it. DigBlocksRules decides the frame, the art
 * and the digs left, while this code applies the result, plays the crack or break clip and then
 * calls onDone. A block starts with its counter hidden until bringToFront or showCounter reveals
 * it; resume jumps straight to a saved look. _type stays the original kind while _displayType
 * follows the art on show, and the two part once a block turns to sand. Timed steps go through
 * later, so cleanUp can cancel them.
 */
#include "bingo/roomextensions/special/rm_08/SandBlock.h"

#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/TextField.h"
#include "platform/tween/TweenEngine.h"

namespace bingo {

using namespace platform::display;

namespace {

// Any type other than rock and stone gets the sand art.
const char* artKey(int art) {
    if (art == DigBlocksRules::TYPE_ROCK) return "iconRock";
    return art == DigBlocksRules::TYPE_STONE ? "iconStone" : "iconSand";
}

}  // namespace

SandBlock::SandBlock(int kind, int digs, LoadedClasses loadedClasses)
    : _type(kind),
      _numOfDigs(digs),
      _digsLeft(digs),
      _displayType(kind),
      _loadedClasses(std::move(loadedClasses)) {
    showArt(kind);
    if (_display) _display->gotoAndStop(1);
    writeCounter(false);
}

SandBlock::~SandBlock() {
    *_alive = false;
}

void SandBlock::showArt(int art) {
    removeArt();
    // Set even when the art turns out to be missing, so the type on record can have no display
    // behind it.
    _displayType = art;
    auto it = _loadedClasses.find(artKey(art));
    auto cls = it != _loadedClasses.end() ? it->second.native<platform::art::ArtClass>() : nullptr;
    _display = cls ? std::dynamic_pointer_cast<MovieClip>(cls->create()) : nullptr;
    if (!_display) {
        log("ERROR - no block art", artKey(art));
        return;
    }
    _display->stop();
    addChild(_display);
}

void SandBlock::removeArt() {
    if (!_display) return;
    core::UIUtils::removeChild(_display);
    _display.reset();
}

void SandBlock::writeCounter(bool visible) {
    auto counter =
        _display ? std::dynamic_pointer_cast<DisplayObjectContainer>(_display->getChildByName("counterMc")) : nullptr;
    if (!counter) return;
    counter->setVisible(visible);
    if (auto txt = std::dynamic_pointer_cast<TextField>(counter->getChildByName("txt")))
        txt->setText(std::to_string(_digsLeft));
}

void SandBlock::bringToFront() {
    if (!_display) return;
    _display->gotoAndStop(DigBlocksRules::currentFrame(_displayType));
    writeCounter(true);
}

void SandBlock::showCounter() {
    writeCounter(true);
}

std::shared_ptr<MovieClip> SandBlock::frameClip() const {
    // The clip is the third child of the frame now showing, so the display must be on the right
    // frame before this is called.
    if (!_display || _display->numChildren() < 3) return nullptr;
    return std::dynamic_pointer_cast<MovieClip>(_display->getChildAt(2));
}

// After cleanUp fn does not run, and an onDone waiting inside it is dropped too.
void SandBlock::later(double seconds, std::function<void()> fn) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, fn = std::move(fn)] {
        auto flag = alive.lock();
        if (flag && *flag && !isCleaned()) fn();
    }));
}

void SandBlock::playClip(const std::function<void()>& then) {
    auto clip = frameClip();
    if (!clip) {
        // Art without the clip: the dig still counts, without the show.
        log("ERROR - the block's frame has no crack or break clip");
        then();
        return;
    }
    clip->stop();
    clip->gotoAndStop(1);
    core::UIUtils::playAnim(clip, 1);
    // Ends when its frames have played, timed by the clock as the miner's swing is.
    later(clip->totalFrames() / FRAME_RATE, [clip, then] {
        clip->stop();
        then();
    });
}

void SandBlock::dig(const std::function<void()>& onDone) {
    const bool ran = core::Guard::reported([&] {
        // Nothing left to dig, or no art: the caller is answered at once and the count stays as it
        // is.
        if (_digsLeft <= 0 || !_display) {
            onDone();
            return;
        }
        const auto step = DigBlocksRules::dig(_numOfDigs, {_displayType, _display->currentFrame(), _digsLeft});
        // Must come before playClip, which looks for its clip in the frame now showing.
        _display->gotoAndStop(step.frame);
        // On the last dig the count drops to 0 only when the break clip has ended; the art stays
        // for SETTLE_DELAY more, then goes, and onDone follows.
        if (step.after.gone()) {
            playClip([this, onDone] {
                _digsLeft = 0;
                later(SETTLE_DELAY, [this, onDone] {
                    removeArt();
                    onDone();
                });
            });
            return;
        }
        // Stored before the counter is written and before turnToSand, as both read it.
        _digsLeft = step.after.digsLeft;
        writeCounter(true);
        if (step.playsClip) {
            playClip([this, onDone] {
                later(SETTLE_DELAY, [this, onDone] {
                    turnToSand();
                    onDone();
                });
            });
            return;
        }
        // The art can change without a clip, and then the block turns to sand within this call.
        if (step.after.art != _displayType) turnToSand();
        onDone();
    });
    // If the guarded steps fail, the caller is still told, so its sequence does not stall on this
    // block.
    if (!ran) onDone();
}

void SandBlock::turnToSand() {
    showArt(TYPE_SAND);
    bringToFront();
    // Replaces the frame bringToFront chose with the one for the digs already made: with 5 digs in
    // all and 2 left, it asks for the look after 3. The original _type is passed, not sand.
    if (_display) _display->gotoAndStop(DigBlocksRules::blockAfter(_type, _numOfDigs, _numOfDigs - _digsLeft).frame);
}

// count is the number of digs already made, not those left. The block takes its look at once, with
// no clip.
void SandBlock::resume(int count) {
    const auto look = DigBlocksRules::blockAfter(_type, _numOfDigs, count);
    _digsLeft = look.digsLeft;
    if (look.gone()) {
        removeArt();
        return;
    }
    // The art is swapped before the frame is set, because showArt puts a new clip in _display.
    if (look.art != _displayType) showArt(look.art);
    if (_display) _display->gotoAndStop(look.frame);
    writeCounter(true);
}

void SandBlock::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    removeArt();
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
