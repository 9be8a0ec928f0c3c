/*
 * Shows the room's collection popup and runs its one-time reveal of newly won souvenirs. The init
 * call stores the data, fills the texts, collects the wins in _won, lays out the suitcases and
 * arms the claim button when the reward can be taken. Suitcase layout reads _won to decide what to
 * hold back, and the delayed reveal later turns those same items visible and pulses them. Delays
 * and tween chains are kept so that clean-up can stop them, and the _alive flag guards the delayed
 * steps.
 */
#include "bingo/roomextensions/special/rm_15/SplRoom15Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom15Collection, "com.torvik.bingo.roomextensions.special.rm_15::SplRoom15Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

// Levels count from 1, so level 2 reads row 1 of the master data. A level outside the table gives
// 0, which lets no win into _won and shows no souvenir.
int SplRoom15Collection::mandatory() const {
    auto vo = data();
    const auto& levels = vo->levelsMasterData();
    const int level = vo->level();
    if (level < 1 || static_cast<std::size_t>(level) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(level - 1)][INDEX_MANDATORY_COUNT];
}

// Items also count from 1; an item outside the list or with a null entry counts as 0.
int SplRoom15Collection::countOf(int item) const {
    auto vo = data();
    if (item < 1 || static_cast<std::size_t>(item) > vo->items().size()) return 0;
    const auto& entry = vo->items()[static_cast<std::size_t>(item - 1)];
    return entry ? entry->count : 0;
}

std::shared_ptr<DisplayObjectContainer> SplRoom15Collection::suitcase(int n) const {
    return part<DisplayObjectContainer>(_display, "suitCase_" + std::to_string(n));
}

DisplayObjectPtr SplRoom15Collection::shadow(int n) const {
    return part<DisplayObject>(_display, "shadow_" + std::to_string(n));
}

DisplayObjectPtr SplRoom15Collection::souvenir(int n, int j) const {
    return part<DisplayObject>(suitcase(n), "item_" + std::to_string(j));
}

// The step runs only while the popup lives and is not cleaned. The flag is tested before
// isCleaned() because that call needs a live object, which the captured pointer alone does not
// ensure.
void SplRoom15Collection::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(
        platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step = std::move(step)] {
            auto flag = alive.lock();
            if (flag && *flag && !isCleaned()) step();
        }));
}

void SplRoom15Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    auto share = part<MovieClip>(_display, "shareCheck");
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    setText(part<TextField>(_display, "titleTxt"), msg("315") + " " + msg("281"));
    setText(part<TextField>(_display, "levelTxt"), msg("252") + " " + std::to_string(vo->level()));
    registerShareCheck(share);
    // The wins must be in _won before showSuitcase runs, as it hides the souvenirs they brought.
    if (vo->recentlyAddedItems.isObject())
        for (const auto& key : vo->recentlyAddedItems.keys()) {
            const int item = Value(key).toInt();
            const int count = vo->recentlyAddedItems.get(key).toInt();
            // Only souvenirs of this level's suitcase can show.
            if (item >= 1 && item <= mandatory() && count > 0) _won[item] = count;
        }
    if (!_won.empty()) after(REVEAL_DELAY, [this] { reveal(); });
    for (int n = 1; n <= std::min(vo->maxLevel(), SUITCASES); ++n)
        showSuitcase(n);
    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (claim) {
        core::ButtonTexts::setBtnText(*claim, vo->rewardQty());
        const bool claimable = vo->completed() && !vo->claimed();
        core::UIUtils::enableDisplay(claim, claimable);
        // The listener exists only for a complete, unclaimed collection; otherwise _claimBtn stays
        // empty and cleanUp has nothing to remove.
        if (claimable) {
            _claimBtn = claim;
            _claimListener = claim->addEventListener(MouseEvent::CLICK,
                                                     [this](platform::events::Event& e) { rewardClickListener(e); });
        }
    }
    registerResetBtn(claim);
}

void SplRoom15Collection::showSuitcase(int n) {
    // Indexed by suitcase, then text field, then message ids joined by spaces: in the third
    // suitcase, txt_2 joins 317 and 322.
    static const std::vector<std::vector<std::vector<const char*>>> TEXTS = {
        {{"316", "322"}}, {{"318"}, {"319"}}, {{"320"}, {"317", "322"}, {"321"}}};
    auto bag = suitcase(n);
    const auto& texts = TEXTS[static_cast<std::size_t>(n - 1)];
    for (std::size_t t = 0; t < texts.size(); ++t) {
        std::string line;
        for (const char* id : texts[t])
            line += (line.empty() ? "" : " ") + msg(id);
        setText(part<TextField>(bag, "txt_" + std::to_string(t + 1)), core::Formatting::upperCase(line));
    }
    const bool current = n == data()->level();
    if (bag) bag->setVisible(current);
    if (auto s = shadow(n)) s->setVisible(current);
    if (!current) return;
    for (int j = 1; j <= mandatory(); ++j) {
        auto item = souvenir(n, j);
        // Owning 2 with 2 just won hides the souvenir for now, owning 3 with 1 won shows it at
        // once, and owning 0 with none won keeps it hidden.
        const auto won = _won.find(j);
        // A souvenir the last game brought for the first time waits for the reveal.
        if (item) item->setVisible(countOf(j) != (won == _won.end() ? 0 : won->second));
    }
}

void SplRoom15Collection::reveal() {
    // The scale is rounded before it sizes the glow, so 1.6 becomes 2 and gives a blur of 40.
    const double s = std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    for (const auto& [item, count] : _won) {
        auto art = souvenir(data()->level(), item);
        if (!art) continue;
        art->setVisible(true);
        art->setFilters({std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5)});
        _revealed.push_back(item);
        pulse(art);
    }
}

void SplRoom15Collection::pulse(const DisplayObjectPtr& item) {
    core::Guard::logged([&] {
        // The resting scale is read before the chain starts, so the pulse returns to it: an item
        // at 1 grows to 1.25 and settles at 1.
        const double scale = item->scaleX();
        auto chain = std::make_shared<core::Tweener>(item);
        chain->push(PULSE_GROW, core::scaledVars(scale + 0.25));
        chain->push(PULSE_SETTLE, core::scaledVars(scale));
        chain->start();
        _tweeners.push_back(chain);
    });
}

// The flag drops first, so no delayed step can run during the teardown; the base class is cleaned
// last.
void SplRoom15Collection::cleanUp() {
    *_alive = false;
    for (auto& delay : _delays)
        if (delay) delay->kill();
    _delays.clear();
    for (auto& chain : _tweeners)
        if (chain) chain->cleanUp();
    _tweeners.clear();
    if (auto claim = _claimBtn.lock()) claim->removeEventListener(_claimListener);
    PopupCollection::cleanUp();
}

}  // namespace bingo
