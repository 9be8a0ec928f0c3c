/*
 * Shows the balloon collection of the player's current level: balloons already burst are hidden,
 * newly won ones burst after a delay, and the reward can be claimed once the level is complete.
 * The scene is first built as it stood before the new items, then burstBalloons and glowCollected
 * bring it up to date. Each finished blast leads either to a bob of the scene or, when the level
 * is over, to the boy's animation and the congratulations panel. Delays, tweens and blasts are
 * kept in lists that cleanUp stops, and delayed steps and blast callbacks check a shared flag
 * before they touch the popup.
 */
#include "bingo/roomextensions/carnival/rm_10/SplRoom10Collection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/player/collection/RoomCollection.h"
#include "bingo/utils/BingoUtils.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom10Collection, "com.torvik.bingo.roomextensions.carnival.rm_10::SplRoom10Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Entry k - 1 is the clip frame on which balloon k stops, in the scene and in the preview alike.
constexpr std::array<int, SplRoom10Collection::SLOTS> kColourFrames = {5, 2, 2, 2, 5, 4, 2, 5, 1, 1, 3, 1,
                                                                       2, 5, 5, 1, 5, 5, 2, 3, 2, 3, 3, 3};

Value only(const char* property, double value) {
    Value vars = Value::object();
    vars.set(property, value);
    return vars;
}

// The first "what" taken out of text.
std::string without(std::string text, const std::string& what) {
    if (what.empty()) return text;
    if (const auto at = text.find(what); at != std::string::npos) text.erase(at, what.size());
    return text;
}

}  // namespace

int SplRoom10Collection::colourFrame(int k) {
    // Balloon numbers start at 1, so balloon 1 reads entry 0 and gets frame 5. Numbers outside 1
    // to SLOTS get frame 1.
    return k >= 1 && k <= SLOTS ? kColourFrames[static_cast<std::size_t>(k - 1)] : 1;
}

std::string SplRoom10Collection::timeLeftText(double ms) {
    // The test sends zero, negative and not-a-number times to the fixed text, and so keeps them
    // from the cast to an unsigned type.
    return ms > 0 ? core::Formatting::getTimeString(static_cast<std::uint64_t>(ms), true, true) : "00:00:00";
}

std::shared_ptr<DisplayObjectContainer> SplRoom10Collection::child(const std::string& name) const {
    // The bob moves the teddy, its balloons and their threads into one container.
    if (auto found = part<DisplayObjectContainer>(_display, name)) return found;
    return part<DisplayObjectContainer>(_bobber, name);
}

// The same names are used in the scene and in the preview of the next level; the flag only picks
// the container they are looked up in. Gives null when that container or the balloon is missing.
std::shared_ptr<MovieClip> SplRoom10Collection::balloon(int k, bool preview) const {
    auto in = preview ? part<DisplayObjectContainer>(child("nextBalloons"), "balloons") : child("balloons");
    return part<MovieClip>(in, "balloon_" + std::to_string(k));
}

DisplayObjectPtr SplRoom10Collection::thread(int k, bool preview) const {
    auto in = preview ? part<DisplayObjectContainer>(child("nextBalloons"), "threads") : child("threads");
    return part<DisplayObject>(in, "thread_" + std::to_string(k));
}

Value SplRoom10Collection::scriptOf(const char* name) const {
    auto vo = data();
    return vo ? vo->roomConfig.get("otherScripts").get(name) : Value(nullptr);
}

// Runs the step later unless the popup is gone by then. The weak flag fails to lock once the popup
// is destroyed and reads false once it is cleaned up, so this is not used in either case.
void SplRoom10Collection::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(
        platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step = std::move(step)] {
            auto flag = alive.lock();
            if (flag && *flag && !isCleaned()) step();
        }));
}

void SplRoom10Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    // A popup that is already closing is not filled again.
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    // A week that ended while no balloon popup was open was reset by the player model then; the
    // popup data already holds the fresh collection.
    auto player = getInjectedInstance<BingoPlayer>();
    if (player && player->timerCarnivalCompleted()) player->setTimerCarnivalCompleted(nsModelSetterKey(), false);
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no balloon collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    registerShareCheck(share);
    setText(part<TextField>(_display, "titleTxt"), msg("280"));
    setText(part<TextField>(_display, "destxt"), msg("282"));
    setText(part<TextField>(_display, "collTxt"), msg("281"));
    setText(part<TextField>(_display, "rewardtxt"), msg("53"));
    setText(part<TextField>(_display, "resetTxt"), msg("283"));
    setText(part<TextField>(_display, "nextbaloontxt"), msg("284"));
    setText(part<TextField>(_display, "durTxt"), "");

    const auto& rows = vo->levelsMasterData();
    const int level = vo->level();
    // Levels count from 1 and rows from 0: level 3 reads rows[2], and its successor's balloon
    // count is in rows[3]. A level outside the table gets a row of zeros.
    const bool known = level >= 1 && static_cast<std::size_t>(level) <= rows.size();
    const auto row = known ? rows[static_cast<std::size_t>(level - 1)] : PopupVOCollection::LevelRow{0, 0, 0, 0};
    const int total = std::clamp(row[INDEX_REQUIRED_COUNT], 0, SLOTS);
    const int collected = std::max(0, row[INDEX_USER_COUNT]);
    // Items won since the popup was last filled are taken off the collected count at first, so
    // that their bursting can be shown. With 7 of 10 collected and 3 just won, the counter starts
    // at 4/10 and the glow later writes 7/10.
    const int won = std::max(0, vo->recentlyAddedItems.get("1").toInt());
    // Zero stands for no next level, which buildScene shows as the maximum level reached.
    const int next = known && static_cast<std::size_t>(level) < rows.size()
                         ? rows[static_cast<std::size_t>(level)][INDEX_REQUIRED_COUNT]
                         : 0;
    const bool lastFull = !rows.empty() && rows.back()[INDEX_USER_COUNT] >= rows.back()[INDEX_REQUIRED_COUNT];
    const bool allDone = lastFull && vo->claimed();
    auto balloons = player && player->collections() ? player->collections()->getRoomCollection(vo->roomId()) : nullptr;
    // The conditional yields a temporary, and binding it to this reference keeps it alive for the
    // rest of the method.
    const auto& extra = balloons ? balloons->extraUserData() : std::optional<std::string>{};
    const double stored = extra ? std::strtod(extra->c_str(), nullptr) : 0.0;
    // The stored pot is rounded up, so 120.2 shows as 121. It counts as 0 while nothing is
    // collected, or when the stored text is missing, is no number or is not finite, which also
    // keeps infinity from the cast.
    const int pot = collected > 0 && std::isfinite(stored) && stored > 0 ? static_cast<int>(std::ceil(stored)) : 0;

    auto counter = part<DisplayObjectContainer>(_display, "collectedTxt");
    // The count shown never passes the total: 12 of 10 is written as 10/10.
    auto counted = [total](int n) { return std::to_string(std::min(n, total)) + "/" + std::to_string(total); };
    setText(part<TextField>(counter, "collected"), counted(std::max(0, collected - won)));
    const std::string credits = allDone || pot <= 0 ? std::string() : std::to_string(pot);
    setText(part<TextField>(_display, "creditstxt"), credits);
    const double scale = std::round(BingoUtils::artScale());
    // The unit text moves right by 10 scaled units for each digit to make room for the amount: 30
    // for a pot of 250 at scale 1.
    if (auto unit = part<TextField>(_display, "creditsTxt1"))
        unit->setX(unit->x() + 10 * scale * static_cast<double>(credits.size()));
    showCongratulations(allDone, pot);

    // Must come before the boy is posed below, since it is what creates him.
    buildScene(total, std::clamp(collected - won, 0, total), next);
    if (_boy) {
        // He stands on his last frame when everything is done or when a complete level still waits
        // for its claim.
        const bool standsCaught = allDone || (vo->completed() && !vo->claimed());
        _boy->gotoAndStop(standsCaught ? static_cast<unsigned>(_boy->totalFrames()) : 1);
    }
    if (won > 0) {
        // Clicks are blocked until the bursts have begun, so the popup cannot be closed or claimed
        // from during the delay.
        setMouseChildren(false);
        const bool levelOver = vo->completed();
        after(BURST_DELAY, [this, won, levelOver, counted, collected] {
            burstBalloons(won, levelOver);
            setMouseChildren(true);
            // Nested in the first step, so the glow's delay counts from the start of the bursts
            // and not from the opening of the popup.
            after(GLOW_DELAY, [this, counted, collected] { glowCollected(counted(collected)); });
        });
    }

    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (claim) {
        core::ButtonTexts::setBtnText(*claim, msg("50"));
        // On the last level a completed state alone is not enough: its row must also be full, as
        // there is no further level to move to.
        _claimable = vo->completed() && !vo->claimed() && (level < vo->maxLevel() || lastFull);
        core::UIUtils::enableDisplay(claim, _claimable);
        if (_claimable) {
            _claimBtn = claim;
            _claimListener = claim->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
        }
    }
}

// Fills the panel's texts only; whether it shows is decided by buildScene and, after a won level,
// by blastEnded.
void SplRoom10Collection::showCongratulations(bool allDone, int pot) {
    auto panel = part<DisplayObjectContainer>(_display, "cong_popup");
    if (!panel) return;
    std::string title = msg("237");
    // Only the first exclamation mark is taken out of the title.
    if (const auto bang = title.find('!'); bang != std::string::npos) title.erase(bang, 1);
    setText(part<TextField>(panel, "cngtxt"), title);
    setText(part<TextField>(panel, "collCmpTxt"), allDone ? msg("180") : "");
    // The won text has the title's message cut out of it, as the title already shows that above.
    setText(part<TextField>(panel, "wontxt"), allDone ? "" : without(msg("60"), msg("237")));
    const std::string credits = allDone ? std::string() : std::to_string(pot);
    setText(part<TextField>(panel, "creditstxt"), credits);
    if (auto chip = panel->getChildByName("chipIcon")) chip->setVisible(!allDone);
    auto unit = part<TextField>(panel, "congCreditsTxt");
    setText(unit, allDone ? "" : msg("10"));
    if (unit) unit->setX(unit->x() + 27 * std::round(BingoUtils::artScale()) * static_cast<double>(credits.size()));
}

// Sets the balloons as they stand before any new burst. Burst ones are counted from the highest
// number down: with a total of 10 and 4 burst, balloons 1 to 6 float and number 6 is the next to
// go. Needs _display to be set, which init makes sure of.
void SplRoom10Collection::buildScene(int total, int burstSoFar, int next) {
    _total = total;
    _burst = burstSoFar;
    const int floatingNow = total - burstSoFar;
    _nextToBurst = floatingNow;
    auto panel = _display->getChildByName("cong_popup");
    if (panel) panel->setVisible(false);
    for (int k = SLOTS; k > floatingNow; --k) {
        if (auto b = balloon(k)) b->setVisible(false);
        if (auto t = thread(k)) t->setVisible(false);
    }
    if (floatingNow < SLOTS) {
        // The teddy hangs on as long as one balloon floats; with none left he is hidden and the
        // congratulations panel takes over.
        if (auto teddy = child("teddy_1")) teddy->setVisible(floatingNow >= 1);
        if (panel) panel->setVisible(floatingNow <= 0);
    }
    for (int k = 1; k <= floatingNow; ++k)
        if (auto b = balloon(k)) {
            b->setVisible(true);
            b->gotoAndStop(colourFrame(k));
        }

    auto preview = child("nextBalloons");
    if (next > 0) {
        for (int k = SLOTS; k > next; --k) {
            if (auto b = balloon(k, true)) b->setVisible(false);
            if (auto t = thread(k, true)) t->setVisible(false);
        }
        // A next level that asks for more balloons than there are slots shows all of them.
        for (int k = 1; k <= std::min(next, SLOTS); ++k)
            if (auto b = balloon(k, true)) b->gotoAndStop(colourFrame(k));
    } else {
        if (preview) preview->setVisible(false);
        setText(part<TextField>(_display, "nextbaloontxt"), "");
        setText(part<TextField>(_display, "nextBaloonEndtxt"), "Maximum Level Reached");
    }
    // The boy is added last and so lies over the rest of the scene.
    makeBoy();
}

void SplRoom10Collection::makeBoy() {
    const auto script = scriptOf(BOY_SCRIPT);
    auto vo = data();
    const auto cls = vo ? vo->loadedClasses.get("boy").native<platform::art::ArtClass>() : nullptr;
    auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
    // Without his art or script _boy stays null, and the methods that use him test for that.
    if (!art || !script.isObject()) {
        log("ERROR - the room has no boy for the balloon collection");
        return;
    }
    const double s = BingoUtils::artScale();
    _boy = std::make_shared<core::ScriptAnimator>(art, script.get("script"), script.get("totalFrames").toInt(), s,
                                                  core::ScriptAnimator::DATA_FORMAT_2);
    _boy->setX(BOY_X * s);
    _boy->setY(BOY_Y * s);
    _boy->setMouseEnabled(false);
    _boy->gotoAndStop(1);
    _display->addChild(_boy);
}

// Fades the newly won balloons out and plays a blast at each. The numbers go downwards: with
// number 6 next and a count of 3, balloons 6, 5 and 4 burst.
void SplRoom10Collection::burstBalloons(int count, bool levelOver) {
    const auto script = scriptOf(BLAST_SCRIPT);
    auto vo = data();
    const auto cls = vo ? vo->loadedClasses.get("blast").native<platform::art::ArtClass>() : nullptr;
    const double s = BingoUtils::artScale();
    // Held at 1, so a count larger than the balloons left bursts just those.
    const int last = std::max(1, _nextToBurst - count + 1);
    for (int k = _nextToBurst; k >= last; --k) {
        auto b = balloon(k);
        if (!b) continue;
        // The thread goes only when its balloon has faded out, so it does not vanish from under a
        // visible one.
        auto fade = std::make_shared<core::Tweener>(b, platform::Callback([this, k] {
                                                        if (auto t = thread(k)) t->setVisible(false);
                                                    }));
        fade->push(FADE_IN, only("alpha", 1));
        fade->push(FADE_OUT, only("alpha", 0));
        fade->start();
        _tweeners.push_back(fade);
        auto art = cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
        auto in = child("balloons");
        if (!art || !script.isObject() || !in) {
            // Without a blast the burst still ends as one would.
            if (k == last) blastEnded(levelOver);
            continue;
        }
        auto blast = std::make_shared<core::ScriptAnimator>(
            art, script.get("script"), script.get("totalFrames").toInt(), s, core::ScriptAnimator::DATA_FORMAT_2);
        // The blast follows the balloon's tilt, with a rotation of 5 moving it 10 to the right,
        // and sits half the balloon's height above its y.
        blast->setX(b->x() + 2 * b->rotation());
        blast->setY(b->y() - b->height() / 2);
        blast->setMouseEnabled(false);
        in->addChild(blast);
        _blasts.push_back(blast);
        std::weak_ptr<bool> alive = _alive;
        // Worked out here and captured by value, because the callback runs after the loop has
        // moved on.
        const bool ends = k == last;
        core::UIUtils::playScriptAnim(blast, 1, platform::Callback([this, alive, ends, levelOver] {
                                          auto flag = alive.lock();
                                          if (!flag || !*flag) return;
                                          ++_blastsPlayed;
                                          // While the level goes on, each blast sets off a bob.
                                          // When it is over, only the blast of the last balloon
                                          // leads on, so the boy's animation starts once.
                                          if (!levelOver)
                                              bob();
                                          else if (ends)
                                              blastEnded(true);
                                      }),
                                      true);
    }
    // Moved on without waiting for the blasts, whose callbacks use their captured values and not
    // these members.
    _nextToBurst -= count;
    _burst += count;
}

void SplRoom10Collection::blastEnded(bool levelOver) {
    if (!levelOver) {
        bob();
        return;
    }
    if (auto teddy = child("teddy_1")) teddy->setVisible(false);
    if (!_boy) return;
    // He may be standing on his last frame from init, so he is put back to the first before his
    // animation plays.
    if (_boy->currentFrame() >= _boy->totalFrames()) _boy->gotoAndStop(1);
    std::weak_ptr<bool> alive = _alive;
    core::UIUtils::playScriptAnim(_boy, 1, platform::Callback([this, alive] {
                                      auto flag = alive.lock();
                                      if (!flag || !*flag) return;
                                      if (auto panel = _display ? _display->getChildByName("cong_popup") : nullptr)
                                          panel->setVisible(true);
                                  }));
}

void SplRoom10Collection::bob() {
    // Done on the first bob only; later ones reuse the container.
    if (!_bobber) {
        auto threads = child("threads");
        auto balloons = child("balloons");
        auto teddy = child("teddy_1");
        if (!threads || !balloons) return;
        _bobber = std::make_shared<Sprite>();
        // The container takes the threads' place in the display order, so the scene keeps its
        // depth. The index has to be read before the threads are moved, as adding them to the
        // container takes them out of _display.
        _display->addChildAt(_bobber, _display->getChildIndex(threads));
        // The order sets the depth inside: threads at the back, then balloons, then the teddy, who
        // may be missing.
        for (const auto& piece : std::vector<DisplayObjectPtr>{threads, balloons, teddy})
            if (piece) _bobber->addChild(piece);
    }
    auto move = std::make_shared<core::Tweener>(_bobber);
    // The container starts at y 0 and ends there, so the pieces come back to the places the art
    // gave them.
    move->push(BOB_DOWN, only("y", BOB_DISTANCE));
    move->push(BOB_UP, only("y", 0));
    move->start();
    _tweeners.push_back(move);
}

void SplRoom10Collection::glowCollected(const std::string& text) {
    auto counter = part<DisplayObjectContainer>(_display, "collectedTxt");
    if (!counter) return;
    core::Guard::logged([&] {
        const double s = std::round(BingoUtils::artScale());
        counter->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
    });
    // Held weakly, so a running tween's callback does not keep the counter alive by itself.
    std::weak_ptr<DisplayObjectContainer> weak = counter;
    // The counter grows to 1.25 times its size, changes its text at the peak and then shrinks back
    // to 1. The second tween is made in the first one's callback, so the new number never shows
    // before the growth is done.
    auto grow = std::make_shared<core::Tweener>(counter, platform::Callback([this, weak, text] {
                                                    auto target = weak.lock();
                                                    if (!target || isCleaned()) return;
                                                    setText(part<TextField>(target, "collected"), text);
                                                    auto shrink = std::make_shared<core::Tweener>(target);
                                                    shrink->push(SHRINK, core::scaledVars(1));
                                                    shrink->start();
                                                    _tweeners.push_back(shrink);
                                                }));
    // Pushed after the callback is set and before start, so the chain is complete when it begins
    // to run.
    grow->push(GROW, core::scaledVars(1.25));
    grow->start();
    _tweeners.push_back(grow);
}

void SplRoom10Collection::updateTimeLeftForCollectionReset(double ms) {
    // Time updates can come in when the room had no art for the popup; they are then dropped.
    if (!_display) return;
    setText(part<TextField>(_display, "durTxt"), timeLeftText(ms));
}

void SplRoom10Collection::closeCall() {
    auto player = getInjectedInstance<BingoPlayer>();
    // The same flag that init clears: the ended week counts as dealt with once this popup closes.
    if (player) player->setTimerCarnivalCompleted(nsModelSetterKey(), false);
    collectionCompleteAnimCallback();
}

// The shared flag is lowered first, so a callback that fires during the rest of the clean-up finds
// it false and does nothing. Delays are then killed before the tweens, blasts and boy they could
// start or touch are cleaned, and the base clean-up comes last.
void SplRoom10Collection::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& chain : _tweeners)
        if (chain) chain->cleanUp();
    _tweeners.clear();
    for (auto& blast : _blasts)
        if (blast) blast->cleanUp();
    _blasts.clear();
    if (_boy) _boy->cleanUp();
    // The button is held weakly, so its listener is removed only if it still exists.
    if (auto claim = _claimBtn.lock()) claim->removeEventListener(_claimListener);
    PopupCollection::cleanUp();
}

}  // namespace bingo
