/*
 * Builds a panel with one button for each price, lets a click on a listed price make it the chosen
 * one, and sends the prices out when Play is clicked. The price list runs parallel to the button
 * list, and slot 0 holds the chosen price. Choosing reorders the prices and rewrites the labels,
 * while the buttons and their listeners stay in their slots. The countdown hides the buttons and
 * schedules ticks, which write the number and ask for its voice. Tweens and listeners are
 * collected as they are made, so that cleanUp can stop them all.
 */
#include "bingo/roomextensions/carnival/generic/EnterToCarnival.h"

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/roomextensions/carnival/generic/CarnivalGameScreenView.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/GameEvent.h"
#include "core/utils/ButtonTexts.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/DisplayTweenTarget.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::EnterToCarnival, "com.torvik.bingo.roomextensions.carnival.generic::EnterToCarnival")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kFirstX = 33.8, kFirstY = 245.75;
constexpr double kOtherX = 57.05, kOtherY = 254.3;
constexpr double kOpenTop = 206.3, kOpenNext = 166.3;
constexpr double kPanelScale = 1.59;

// Gives null when the key is absent, when its value holds no art class, or when the created art is
// no container, so callers need only one null test.
std::shared_ptr<DisplayObjectContainer> make(const std::map<std::string, Value>& classes, const std::string& key) {
    const auto it = classes.find(key);
    const auto cls = it == classes.end() ? nullptr : it->second.native<platform::art::ArtClass>();
    return cls ? std::dynamic_pointer_cast<DisplayObjectContainer>(cls->create()) : nullptr;
}

// The holder may be a text field itself or a container with a field named "txt"; a null holder or
// one without such a field is left alone.
void write(const DisplayObjectPtr& holder, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<TextField>(holder)) {
        field->setText(text);
        return;
    }
    auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(holder);
    if (auto field = box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("txt")) : nullptr)
        field->setText(text);
}

std::string read(const DisplayObjectPtr& holder) {
    if (auto field = std::dynamic_pointer_cast<TextField>(holder)) return field->text();
    auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(holder);
    auto field = box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("txt")) : nullptr;
    return field ? field->text() : std::string();
}

}  // namespace

void EnterToCarnival::init(const std::map<std::string, Value>& artClasses, const std::vector<int>& prices,
                           const std::shared_ptr<core::LocaleXML>& locale) {
    _scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // Written as a negated test so that a scale that is not a number also falls back to 1, not
    // only zero and negative ones.
    if (!(_scale > 0)) _scale = 1;
    _prices = prices;
    _panel = make(artClasses, "flipcard");
    if (!_panel) {
        log("no entry panel art");
        return;
    }
    // Slots are made for all prices first, so a button whose art is missing leaves a null in its
    // own slot and the others keep matching their prices.
    _buttons.assign(prices.size(), nullptr);
    // Runs from the last price down to 0, so that button 0 is added last and lies over the others,
    // which wait behind it while the list is closed. The test before the decrement also ends the
    // loop at once for an empty price list.
    for (std::size_t i = prices.size(); i-- > 0;) {
        auto button = make(artClasses, i == 0 ? "loginbtn" : "loginbtn2");
        if (!button) continue;
        _buttons[i] = button;
        _panel->addChild(button);
        button->setX((i == 0 ? kFirstX : kOtherX) * _scale);
        button->setY((i == 0 ? kFirstY : kOtherY) * _scale);
        // Button 0 gets no listener of its own: its Play and list children are wired separately
        // below.
        if (i == 0) continue;
        button->setMouseChildren(false);
        if (auto sprite = std::dynamic_pointer_cast<Sprite>(button)) {
            sprite->setButtonMode(true);
            sprite->setUseHandCursor(true);
        }
        // The listener keeps the slot and not the price, so it stays right after the prices are
        // reordered.
        _listeners.emplace_back(
            button,
            button->addEventListener(MouseEvent::CLICK, [this, i](platform::events::Event&) { choosePrice(i); }));
    }
    // Layout values are used as they are, while the fallbacks are scaled. With a scale of 1 and no
    // layout row the panel stands at x 84 and y 70 + 50 = 120.
    const auto row = UILayout::getValues(UILayoutKeys::GAME_CARD_POSITION_SINGLE);
    _panel->setX(row && !row->empty() ? (*row)[0] : 84 * _scale);
    _panel->setY((row && row->size() > 1 ? (*row)[1] : 70 * _scale) + 50 * _scale);
    _panel->setScaleX(kPanelScale);
    _panel->setScaleY(kPanelScale);
    write(_panel->getChildByName("txt"), locale ? locale->msg("296") : std::string());
    addChild(_panel);
    writeLabels();
    if (auto drop = listButton())
        _listeners.emplace_back(
            drop, drop->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { toggleList(); }));
    if (auto play = playButton())
        _listeners.emplace_back(play, play->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
            Value data = Value::object();
            // The chosen price goes out alone and also heads the array: after 10 is picked from
            // {5, 10}, the cost is 10 and the array is [10, 5].
            data.set("cost", _prices.empty() ? 0 : _prices.front());
            Value all = Value::array();
            for (int p : _prices)
                all.push(p);
            data.set("costArray", all);
            dispatchEvent(std::make_shared<core::GameEvent>(CarnivalGameScreenView::ENTER_GAME, data));
        }));
}

DisplayObjectPtr EnterToCarnival::playButton() const {
    return !_buttons.empty() && _buttons[0] ? _buttons[0]->getChildByName("Ply") : nullptr;
}

DisplayObjectPtr EnterToCarnival::listButton() const {
    return !_buttons.empty() && _buttons[0] ? _buttons[0]->getChildByName("DropUP") : nullptr;
}

std::string EnterToCarnival::counterText() const {
    return _panel ? read(_panel->getChildByName("timerEndAnimNumMc")) : std::string();
}

// A button past the end or without art reads as empty text. For a Play button with several states,
// the first state that has text decides.
std::string EnterToCarnival::labelOf(std::size_t button) const {
    if (button >= _buttons.size() || !_buttons[button]) return {};
    if (button > 0) return read(_buttons[button]->getChildByName("txtt"));
    auto play = playButton();
    if (auto simple = std::dynamic_pointer_cast<SimpleButton>(play)) {
        std::string text;
        core::ButtonTexts::executeOnBtnStates(*simple, [&](const DisplayObjectPtr& state, const std::string&) {
            if (text.empty()) text = read(state);
        });
        return text;
    }
    return read(play);
}

void EnterToCarnival::writeLabels() {
    for (std::size_t i = 0; i < _buttons.size() && i < _prices.size(); ++i) {
        if (!_buttons[i]) continue;
        const std::string label = LABEL + std::to_string(_prices[i]);
        if (i > 0) {
            write(_buttons[i]->getChildByName("txtt"), label);
            continue;
        }
        auto play = playButton();
        if (auto simple = std::dynamic_pointer_cast<SimpleButton>(play)) {
            // Each state of a simple button is a display object with its own text, so the label
            // has to be written into all of them.
            core::ButtonTexts::executeOnBtnStates(
                *simple, [&](const DisplayObjectPtr& state, const std::string&) { write(state, label); });
        } else {
            write(play, label);
        }
    }
}

// Flips the state first and then sends the price buttons to the places that fit it. Opened, at
// scale 1, button 1 goes to y 206.3, button 2 to 166.3 and button 3 to 126.3; closed, they all
// return to the same spot.
void EnterToCarnival::toggleList() {
    const double step = (kOpenTop - kOpenNext) * _scale;
    const std::size_t count = _buttons.size();
    _listOpen = !_listOpen;
    for (std::size_t i = 1; i < count; ++i) {
        if (!_buttons[i]) continue;
        Value vars = Value::object();
        vars.set("x", kOtherX * _scale);
        double seconds = 0;
        if (_listOpen) {
            vars.set("y", kOpenTop * _scale - static_cast<double>(i - 1) * step);
            // The tweens start together but last longer the higher the button goes: 0.30 seconds
            // for button 1, 0.35 for button 2. Closing turns this round, so of four buttons number
            // 3 takes 0.30 seconds and number 1 takes 0.40.
            seconds = 0.25 + static_cast<double>(i) * 0.05;
        } else {
            vars.set("y", kOtherY * _scale);
            seconds = 0.25 + static_cast<double>(count - i) * 0.05;
        }
        _tweens.push_back(platform::tween::TweenEngine::shared().to(
            platform::tween::DisplayTweenTarget::of(_buttons[i]), seconds, vars));
    }
}

void EnterToCarnival::choosePrice(std::size_t button) {
    // Slot 0 already holds the chosen price, so there is nothing to swap.
    if (button == 0 || button >= _prices.size()) return;
    // The picked price moves to the front and the rest keep their order: picking slot 2 of {5, 10,
    // 20} gives {20, 5, 10}.
    std::vector<int> order = {_prices[button]};
    for (std::size_t i = 0; i < _prices.size(); ++i)
        if (i != button) order.push_back(_prices[i]);
    _prices = order;
    toggleList();
    writeLabels();
    Value data = Value::object();
    data.set("cost", _prices.front());
    dispatchEvent(std::make_shared<core::GameEvent>(CarnivalGameScreenView::UPDATE_REWARDS_COMP, data));
}

void EnterToCarnival::countDown() {
    for (auto& button : _buttons)
        if (button) button->setVisible(false);
    if (_panel) write(_panel->getChildByName("txt"), "");
    std::weak_ptr<bool> alive = _alive;
    // Ticks come at 0.5, 1.5, 2.5 and 3.5 seconds with the counters 3, 2, 1 and 0, where 0 is
    // written as GO.
    for (int step = 0; step < 4; ++step) {
        const int counter = 3 - step;
        _tweens.push_back(platform::tween::TweenEngine::shared().delayedCall(0.5 + step, [this, alive, counter] {
            if (alive.lock()) tick(counter);
        }));
    }
}

void EnterToCarnival::tick(int counter) {
    if (_panel) write(_panel->getChildByName("timerEndAnimNumMc"), counter > 0 ? std::to_string(counter) : "GO");
    // Counters 3 and 2 are voiced by their own number; 1 and 0 have the ready and go voices
    // instead.
    const std::string voice = counter > 1    ? std::to_string(counter)
                              : counter == 1 ? VOPlayGameSound::GAME_WAIT_READY
                                             : VOPlayGameSound::GAME_WAIT_GO;
    dispatchContextEvent(
        std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND, std::make_shared<VOPlayGameSound>(voice)));
}

void EnterToCarnival::cleanUp() {
    *_alive = false;
    // Tweens are stopped while the buttons still exist, so no pending move or tick runs on a panel
    // that has been let go.
    for (auto& tween : _tweens)
        if (tween) tween->kill();
    _tweens.clear();
    for (auto& [target, id] : _listeners)
        if (target) target->removeEventListener(id);
    _listeners.clear();
    _buttons.clear();
    _panel.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
