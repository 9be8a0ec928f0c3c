/*
 * Draws the collection popup from its data object and plays the arrival of an item won in the last
 * round. init() stores the data, has showRow() build the three rows with the won item still at its
 * old count, and then schedules addNewCollItem(), which flies a big copy into the slot and pulses
 * the label. The flight looks up its slot and label in _icons and _labels, which showRow() fills,
 * so the rows must exist first. Waiting calls and tweens test _alive before they act, and
 * cleanUp() clears that flag before it releases anything.
 */
#include "bingo/roomextensions/special/rm_14/SplRoom14Collection.h"

#include <algorithm>
#include <cmath>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Guard.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::SplRoom14Collection, "com.torvik.bingo.roomextensions.special.rm_14::SplRoom14Collection")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Layout units before scaling: item k of row r sits at start + step * (k - 1) across and start +
// step * (r - 1) down, so the icon of item 3 in row 2 is at x 439.85, y 396.
constexpr double ICON_X = 137.35, ICON_STEP_X = 151.25, ICON_Y = 217.25, ICON_STEP_Y = 178.75;
constexpr double ICON_W = 137.1, ICON_H = 136.2;
constexpr double LABEL_X = 129.6, LABEL_STEP_X = 152.75, LABEL_Y = 273.3, LABEL_STEP_Y = 182.5;
constexpr double FLY_X = 472.25, FLY_Y = 389.75, FLY_W = 336.2, FLY_H = 333.9;

Value to(std::initializer_list<std::pair<const char*, double>> values) {
    Value vars = Value::object();
    for (const auto& [key, value] : values)
        vars.set(key, value);
    return vars;
}

// Rounded to a whole factor, so an overall scale of 1.4 places everything at 1 and 1.6 at 2.
double layoutScale() {
    return std::round(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
}

std::shared_ptr<GlowFilter> whiteGlow() {
    const double s = layoutScale();
    return std::make_shared<GlowFilter>(0xFFFFFF, 1, 20 * s, 20 * s, 2.5);
}

std::string fraction(int count, int required) {
    return std::to_string(count) + "/" + std::to_string(required);
}

// The jump comes before the lookup, so the text goes to the field of the frame now shown. A
// missing label or field is skipped.
void writeLabel(const std::shared_ptr<MovieClip>& label, const std::string& text, int frame) {
    if (!label) return;
    label->gotoAndStop(frame);
    if (auto field = std::dynamic_pointer_cast<TextField>(label->getChildByName("mc"))) field->setText(text);
}

}  // namespace

// Rows count from 1. Without data, or for a row outside the table, the answer is 0; column must be
// one of the INDEX_ constants, as it indexes the four numbers directly.
int SplRoom14Collection::level(int row, int column) const {
    auto vo = data();
    const auto& levels = vo ? vo->levelsMasterData() : std::vector<std::array<int, 4>>{};
    if (row < 1 || static_cast<std::size_t>(row) > levels.size()) return 0;
    return levels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)];
}

int SplRoom14Collection::countOf(int item) const {
    auto vo = data();
    if (!vo || item < 1 || static_cast<std::size_t>(item) > vo->items().size()) return 0;
    const auto& entry = vo->items()[static_cast<std::size_t>(item - 1)];
    return entry ? entry->count : 0;
}

std::shared_ptr<MovieClip> SplRoom14Collection::newClip(const char* key) const {
    auto vo = data();
    const Value cls = vo ? vo->loadedClasses.get(key) : Value();
    auto art = cls.native<platform::art::ArtClass>();
    return art ? std::dynamic_pointer_cast<MovieClip>(art->create()) : nullptr;
}

// Runs step later unless the popup has gone by then. The weak flag is tested before this is
// touched, since the object may be destroyed while the call waits; the handle is kept so that
// cleanUp() can kill it.
void SplRoom14Collection::after(double seconds, std::function<void()> step) {
    std::weak_ptr<bool> alive = _alive;
    _delays.push_back(
        platform::tween::TweenEngine::shared().delayedCall(seconds, [this, alive, step = std::move(step)] {
            auto flag = alive.lock();
            if (flag && *flag && !isCleaned()) step();
        }));
}

void SplRoom14Collection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    setCollectionAsset();
    if (!_display) {
        log("ERROR - the room has no collection art");
        return;
    }
    registerToClose(part<SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titleTxt"), msg("310") + " " + msg("281"));
    int won = 0;
    // The keys are item numbers and the values how many were won; with several keys the last one
    // read is the one animated.
    if (vo->recentlyAddedItems.isObject())
        for (const auto& key : vo->recentlyAddedItems.keys()) {
            _newItem = Value(key).toInt();
            won = vo->recentlyAddedItems.get(key).toInt();
        }
    // 0 means no item to animate, which also covers a number outside 1 to 5 and a count below 1.
    if (_newItem < 1 || _newItem > ITEMS || won < 1) _newItem = 0;
    for (int row = 1; row <= LEVELS; ++row)
        showRow(row);
    const int required = level(vo->level(), INDEX_REQUIRED_COUNT);
    // Above the required count nothing visible would change: with 6 of 5 the row already shows
    // "5/5", so there is no flight. With 5 of 5 it shows "4/5" until the pulse.
    if (_newItem > 0 && countOf(_newItem) <= required) {
        const int item = _newItem;
        after(FLY_DELAY, [this, item] { addNewCollItem(item); });
    }
    registerResetBtn(part<SimpleButton>(_display, "claimBtn_" + std::to_string(std::clamp(vo->maxLevel(), 1, LEVELS))));
}

// Builds one row with its texts, buttons, icons and labels. Levels before the current one are
// drawn as finished and later ones in grey; the click listener for a reward and the share box go
// to the current row alone.
void SplRoom14Collection::showRow(int row) {
    auto vo = data();
    const std::string r = std::to_string(row);
    const int current = vo->level();
    auto share = part<MovieClip>(_display, "shareCheck_" + r);
    setText(part<TextField>(share, "shareRewardTxt"), msg("249"));
    auto claim = part<SimpleButton>(_display, "claimBtn_" + r);
    if (claim) core::ButtonTexts::setBtnText(*claim, msg("50"));
    setText(part<TextField>(_display, "reward_" + r), std::to_string(level(row, INDEX_REWARD_COUNT)));
    if (row == current) {
        registerShareCheck(share);
        // A claim needs a complete level not yet claimed; the click listener is added just in that
        // case, and its id is kept for cleanUp().
        const bool claimable = vo->completed() && !vo->claimed();
        if (claim) core::UIUtils::enableDisplay(claim, claimable);
        if (claim && claimable)
            _rewardListeners.emplace_back(
                claim, claim->addEventListener(MouseEvent::CLICK,
                                               [this](platform::events::Event& e) { rewardClickListener(e); }));
    } else {
        if (claim) core::UIUtils::enableDisplay(claim, false);
        if (share) share->setVisible(false);
    }
    const double s = layoutScale();
    const int required = level(row, INDEX_REQUIRED_COUNT);
    for (int k = 1; k <= ITEMS; ++k) {
        auto icon = newClip("collItem");
        auto label = newClip("collText");
        const int count = countOf(k);
        if (icon) {
            // The clip holds the items row after row, five frames to a row: row 2, item 3 is frame
            // 8.
            icon->gotoAndStop((row - 1) * ITEMS + k);
            icon->setX((ICON_X + ICON_STEP_X * (k - 1)) * s);
            icon->setY((ICON_Y + ICON_STEP_Y * (row - 1)) * s);
            icon->setWidth(ICON_W * s);
            icon->setHeight(ICON_H * s);
            // An item not owned is grey. For the one just won, a count of 1 still means grey, as
            // it was 0 before; the landing flight takes the filter off.
            const bool grey = row > current || (row == current && (k == _newItem ? count <= 1 : count == 0));
            if (grey) core::UIUtils::addAdjustColorFilter(icon, true);
            _display->addChild(icon);
        }
        if (label) {
            label->setX((LABEL_X + LABEL_STEP_X * (k - 1)) * s);
            label->setY((LABEL_Y + LABEL_STEP_Y * (row - 1)) * s);
            label->setMouseEnabled(false);
            _display->addChild(label);
        }
        if (row < current) {
            writeLabel(label, fraction(required, required), 2);
        } else if (row > current) {
            writeLabel(label, fraction(level(row, INDEX_USER_COUNT), required), 1);
        } else {
            // The item just won shows as it was before the round until it lands.
            const int shown = k == _newItem ? count - 1 : count;
            // Surplus items are cut off at the required number: 7 of 5 reads "5/5" on frame 2,
            // while 3 of 5 stays on frame 1.
            writeLabel(label, fraction(std::clamp(shown, 0, required), required), shown >= required ? 2 : 1);
        }
        _icons[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)] = icon;
        _labels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)] = label;
    }
}

// Shows the big copy, waits FLY_DELAY, flies it to the slot for FLY_TIME, then pulses the label.
// As init() already waited FLY_DELAY to call this, the landing comes about 3 seconds after the
// popup is filled.
void SplRoom14Collection::addNewCollItem(int item) {
    auto vo = data();
    const int row = vo->level();
    if (row < 1 || row > LEVELS) return;
    const int required = level(row, INDEX_REQUIRED_COUNT);
    const int count = countOf(item);
    auto slot = _icons[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item - 1)];
    auto label = _labels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item - 1)];
    const bool ran = core::Guard::logged([&] {
        const double s = layoutScale();
        _flying = newClip("collItem");
        // Thrown to leave through the guard: without art for the copy or a slot to fly to, ran is
        // false and the label keeps the count from showRow().
        if (!_flying || !slot) throw std::runtime_error("no item art");
        _flying->gotoAndStop((row - 1) * ITEMS + item);
        _flying->setX(FLY_X * s);
        _flying->setY(FLY_Y * s);
        _flying->setWidth(FLY_W * s);
        _flying->setHeight(FLY_H * s);
        _flying->setMouseEnabled(false);
        _flying->setFilters({whiteGlow()});
        _display->addChild(_flying);
    });
    if (!ran) return;
    std::weak_ptr<bool> alive = _alive;
    // The label grows to 1.25 in a quarter second, takes the new text at its largest, and shrinks
    // back in half a second. For 3 of 5, "2/5" turns to "3/5"; at 5 of 5 the label also moves to
    // frame 2 at the end.
    auto pulse = [this, alive, label, count, required] {
        auto flag = alive.lock();
        if (!flag || !*flag || isCleaned() || !label) return;
        auto chain = std::make_shared<core::Tweener>(label, platform::Callback([alive, label, count, required] {
                                                         auto f = alive.lock();
                                                         if (f && *f && count == required) label->gotoAndStop(2);
                                                     }));
        Value grow = to({{"scaleX", 1.25}, {"scaleY", 1.25}});
        grow.set("onComplete", Value::function([alive, label, count, required] {
                     auto f = alive.lock();
                     if (!f || !*f) return;
                     if (auto field = std::dynamic_pointer_cast<TextField>(label->getChildByName("mc")))
                         field->setText(fraction(std::min(count, required), required));
                 }));
        chain->push(0.25, grow);
        chain->push(0.5, to({{"scaleX", 1}, {"scaleY", 1}}));
        chain->start();
        _tweeners.push_back(chain);
    };
    after(FLY_DELAY, [this, alive, slot, label, pulse] {
        core::Guard::logged([&] {
            auto big = _flying;
            auto move = std::make_shared<core::Tweener>(big, platform::Callback([this, alive, slot, label, pulse, big] {
                                                            auto flag = alive.lock();
                                                            if (!flag || !*flag || isCleaned()) return;
                                                            slot->setFilters({});
                                                            core::UIUtils::removeChild(big);
                                                            _flying.reset();
                                                            if (label) label->setFilters({whiteGlow()});
                                                            pulse();
                                                        }));
            // The end values are read when the flight starts, so the copy shrinks to the slot's
            // size while it moves and ends over it.
            move->push(FLY_TIME,
                       to({{"x", slot->x()}, {"y", slot->y()}, {"width", slot->width()}, {"height", slot->height()}}));
            move->start();
            _tweeners.push_back(move);
        });
    });
}

std::string SplRoom14Collection::labelText(int row, int item) const {
    if (row < 1 || row > LEVELS || item < 1 || item > ITEMS) return {};
    const auto& label = _labels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item - 1)];
    auto field = label ? std::dynamic_pointer_cast<TextField>(label->getChildByName("mc")) : nullptr;
    return field ? field->text() : std::string();
}

int SplRoom14Collection::labelFrame(int row, int item) const {
    if (row < 1 || row > LEVELS || item < 1 || item > ITEMS) return 0;
    const auto& label = _labels[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item - 1)];
    return label ? label->currentFrame() : 0;
}

const std::shared_ptr<MovieClip>& SplRoom14Collection::icon(int row, int item) const {
    static const std::shared_ptr<MovieClip> none;
    if (row < 1 || row > LEVELS || item < 1 || item > ITEMS) return none;
    return _icons[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(item - 1)];
}

void SplRoom14Collection::cleanUp() {
    // _alive goes false first, so that a callback set off while the tweens are stopped finds the
    // popup gone.
    core::Guard::logged([&] {
        *_alive = false;
        for (auto& delay : _delays)
            if (delay) delay->kill();
        _delays.clear();
        for (auto& chain : _tweeners)
            if (chain) chain->cleanUp();
        _tweeners.clear();
        for (auto& [button, id] : _rewardListeners)
            if (auto b = button.lock()) b->removeEventListener(id);
        _rewardListeners.clear();
        _icons = {};
        _labels = {};
        _flying.reset();
    });
    // Outside the guard, so the base class cleans up even when a step above threw.
    PopupCollection::cleanUp();
}

}  // namespace bingo
