/*
 * Runs the card-buying screen as two states, choosing cards and waiting for the round, shown one
 * after the other over shared art. A slot click travels from the buy state through
 * cardSelectListener out as a BUY_CARD event; the screen changes only when buyCardSuccess is
 * called, and buyCardRefused brings it back. init must run first, since it creates the art and
 * states the other methods look up by name or index. Button clicks become context requests, and
 * the info line and count-down are driven by the setMsg methods. cleanUp detaches listeners, stops
 * the animations and empties the state array.
 */
#include "bingo/view/room/buycard/BuyCardView.h"

#include <exception>

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoGameEvent.h"
#include "bingo/events/BingoRoomEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "bingo/view/room/RoomButtonRequests.h"
#include "bingo/vo/room/VOPlayGameSound.h"
#include "core/GameEnvironment.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/sfs/SmartFoxConnectorEvent.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/DisplayHelpers.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::BuyCardView, "com.torvik.bingo.view.room.buycard::BuyCardView")

namespace bingo {

using namespace platform::display;
using platform::Value;

namespace {

// Does nothing when the parent is null or no container, or when the named child is missing or not
// a text field, so callers need not check the art.
void setText(const DisplayObjectPtr& parent, const char* name, const std::string& text) {
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(parent);
    if (auto field = container ? std::dynamic_pointer_cast<TextField>(container->getChildByName(name)) : nullptr)
        field->setText(text);
}

}  // namespace

DisplayObjectPtr BuyCardView::part(const char* name) const {
    auto art = std::dynamic_pointer_cast<DisplayObjectContainer>(_display);
    return art ? art->getChildByName(name) : nullptr;
}

DisplayObjectPtr BuyCardView::buttonPart(const char* name) const {
    auto buttons = std::dynamic_pointer_cast<DisplayObjectContainer>(part("buttons"));
    return buttons ? buttons->getChildByName(name) : nullptr;
}

// Counts from one: with four slots, 4 gives the slot at index 3, while 0 and 5 give null.
platform::display::DisplayObjectPtr BuyCardView::cardSlot(int cards) const {
    auto state = cardBuyState();
    if (!state || cards < 1 || static_cast<std::size_t>(cards) > state->slots().size()) return nullptr;
    return state->slots()[static_cast<std::size_t>(cards - 1)];
}

// Gives null before createInstances and after cleanUp, when the array holds null pointers; the
// callers test for that.
std::shared_ptr<BuyCardStateCardBuy> BuyCardView::cardBuyState() const {
    return std::dynamic_pointer_cast<BuyCardStateCardBuy>(_states[BuyCardViewState::STATE_BUY_CARD]);
}

std::shared_ptr<BuyCardStateWaitForGameStart> BuyCardView::waitState() const {
    return std::dynamic_pointer_cast<BuyCardStateWaitForGameStart>(
        _states[BuyCardViewState::STATE_WAIT_FOR_GAME_START]);
}

void BuyCardView::createInstances(const std::shared_ptr<core::AssetsClassPool>& pool, int totalCardsAllowed,
                                  int cardCost, const std::shared_ptr<RoomModel>& roomModel) {
    // Art loaded for this particular room takes precedence; the shared pool is asked only when the
    // room has none.
    _display = roomModel ? roomModel->getLoadedAsset(AssetsKeys::ROOM_BUY_CARD) : nullptr;
    if (!_display) {
        auto cls = pool ? pool->getAsset(AssetsKeys::ROOM_BUY_CARD) : nullptr;
        _display = cls ? cls->create() : nullptr;
    }
    auto buy = std::make_shared<BuyCardStateCardBuy>(totalCardsAllowed, cardCost);
    // The listener captures this view, so its id is kept for cleanUp to remove it from the buy
    // state.
    _selectListener = buy->addEventListener(BuyCardStateCardBuy::CARD_SELECT, [this](platform::events::Event& e) {
        auto* event = dynamic_cast<core::GameEvent*>(&e);
        if (event) cardSelectListener(event->eventData()->data().toInt());
    });
    // The order must match STATE_BUY_CARD and STATE_WAIT_FOR_GAME_START, which index this array;
    // swapped entries would make the casts in cardBuyState and waitState yield null.
    _states = {buy, std::make_shared<BuyCardStateWaitForGameStart>()};
}

void BuyCardView::init(const std::shared_ptr<core::AssetsClassPool>& assetsClassPool,
                       const std::shared_ptr<core::LocaleXML>& localeXML, int totalCardsAllowed, int cardCost,
                       const std::shared_ptr<RoomModel>& roomModel) {
    _roomModel = roomModel;
    _roomId = roomModel ? roomModel->id() : std::string();
    // Stored before initButtons runs, because that method reads the button captions through this
    // member.
    _localeXML = localeXML;
    createInstances(assetsClassPool, totalCardsAllowed, cardCost, roomModel);
    const double x0 = UILayout::valueAt(UILayoutKeys::ROOM_BUY_CARD, 0, 65),
                 y0 = UILayout::valueAt(UILayoutKeys::ROOM_BUY_CARD, 1, 105);
    if (_display) {
        addChild(_display);
        setText(_display, "titleTxt", localeXML ? localeXML->msg("176") : "");
        _display->setX(x0);
        _display->setY(y0);
    }
    // Takes a clip out of the art and puts it at the origin of a sprite of its own, which is not
    // added to the screen. Without the clip the sprite stays empty, and animateTimeEndNum checks
    // for that.
    auto holder = [this](const char* name) {
        auto sprite = std::make_shared<core::FlashSprite>();
        if (auto clip = part(name)) {
            clip->parent()->removeChild(clip);
            clip->setX(0);
            clip->setY(0);
            sprite->addChild(clip);
        }
        return sprite;
    };
    _timerEndAnimNum = holder("timerEndAnimNumMc");
    if (auto info = part("infoBtn")) info->setVisible(false);
    _timerEndAnimGo = holder("timerEndAnimNumGoMc");
    // The states become children of this view and not of the art, so they need the same offset to
    // line up with it.
    for (auto& state : _states) {
        state->init(assetsClassPool, localeXML);
        state->setX(x0);
        state->setY(y0);
    }
    // Comes after the loop, since showing a state needs its display to be initialised.
    setState(BuyCardViewState::STATE_BUY_CARD);
    initButtons(roomModel);
    if (auto info = part("infoMc")) core::UIUtils::enableDisplay(info, false, 0, 0, 0, 0);
    // Has to follow initButtons, which finds the button. It stays enabled only when the room's XML
    // gives show_coll_popup as "1"; without a room model it is disabled.
    if (_collectionBtn && !(roomModel && roomModel->xmlData().get("show_coll_popup").toString() == "1"))
        core::UIUtils::enableDisplay(_collectionBtn, false);
    if (roomModel && roomModel->roomType() == RoomModel::TYPE_SPECIAL) {
        // The delayed call may fire after this view is cleaned up or destroyed. The weak flag is
        // then false or expired, and the callback returns before it touches any member.
        std::weak_ptr<bool> alive = _alive;
        platform::tween::TweenEngine::shared().delayedCall(0.25, [this, alive] {
            auto flag = alive.lock();
            if (!flag || !*flag || !_roomModel || !_roomModel->showHowToPlay) return;
            // Cleared in the shared room model before the request goes out, so another view of the
            // same model does not open the popup again.
            _roomModel->showHowToPlay = false;
            if (auto request = RoomButtonRequests::howToPlay(_roomId)) dispatchContextEvent(request);
        });
    }
}

void BuyCardView::initButtons(const std::shared_ptr<RoomModel>& roomModel) {
    const bool howToPlay = roomModel && roomModel->hasHowToPlayPopup();
    // Keeps the button together with its listener id so that cleanUp can detach it. The raw
    // pointer serves only for comparing identity in btnClickListener.
    auto listen = [this](const DisplayObjectPtr& button) {
        const DisplayObject* raw = button.get();
        _clicks.emplace_back(button, button->addEventListener(MouseEvent::CLICK, [this, raw](platform::events::Event&) {
            btnClickListener(raw);
        }));
    };
    if (auto art = buttonPart("patternMc")) {
        auto row = UILayout::getValuesRange(UILayoutKeys::GAME_RIGHT_BUTTONS, 2);
        // From here on the widget, not the art it was made from, carries visibility and clicks.
        _patterns = PatternAnimation::over(art, row ? *row : std::vector<double>{},
                                           roomModel && roomModel->patterns() ? roomModel->patterns()->cellsList()
                                                                              : std::vector<std::vector<int>>{},
                                           PatternAnimation::PERIOD, roomModel ? roomModel->rowCount() : 5, 0x720094);
        _patterns->setButtonMode(true);
        // The pattern and how-to-play buttons are alternatives: a room with a how-to-play popup
        // shows that one and hides this, and the hidden button's caption is blanked as well.
        _patterns->setVisible(!howToPlay);
        listen(_patterns);
        if (auto buttons = std::dynamic_pointer_cast<DisplayObjectContainer>(part("buttons")))
            setText(buttons, "patternTxt", !howToPlay && _localeXML ? _localeXML->msg("326") : "");
    }
    if ((_collectionBtn = buttonPart("collectionMc"))) {
        listen(_collectionBtn);
        setText(part("buttons"), "collectionsTxt", _localeXML ? _localeXML->msg("281") : "");
    }
    if ((_howToPlayBtn = buttonPart("howToPlayMc"))) {
        listen(_howToPlayBtn);
        _howToPlayBtn->setVisible(howToPlay);
        setText(part("buttons"), "howToPlayTxt", howToPlay && _localeXML ? _localeXML->msg("325") : "");
    }
}

// Tells the buttons apart by address. The pattern widget is found under the name of the art it
// replaced, and whatever matches neither test counts as how-to-play. A null request is not
// dispatched.
void BuyCardView::btnClickListener(const DisplayObject* target) {
    std::shared_ptr<core::GameEvent> request;
    if (_collectionBtn && target == _collectionBtn.get())
        request = RoomButtonRequests::collection(_roomId);
    else if (target == buttonPart("patternMc").get())
        request = RoomButtonRequests::patterns();
    else
        request = RoomButtonRequests::howToPlay(_roomId);
    if (request) dispatchContextEvent(request);
}

// Only asks for the purchase. The state and the selected count stay as they are until
// buyCardSuccess is called.
void BuyCardView::cardSelectListener(int cards) {
    Value data = Value::object();
    data.set("cards", cards);
    dispatchEvent(std::make_shared<core::SmartFoxConnectorEvent>(core::SmartFoxConnectorEvent::BUY_CARD, data));
}

void BuyCardView::showArrow(bool show) {
    if (auto state = cardBuyState()) state->showArrow(show);
}

// Slots are locked by level only where the environment sets isAIRBuild; without an environment
// nothing is locked.
void BuyCardView::disableCardsForLevel(int level) {
    auto env = core::GameEnvironment::current();
    if (!env || !env->getBool("isAIRBuild")) return;
    if (auto state = cardBuyState()) state->disableCardsForLevel(level);
}

void BuyCardView::setTip(const std::string& tipId, const std::string& text) {
    // Recorded even when there is no waiting state to show the text.
    _currentTipId = tipId;
    if (auto state = waitState()) state->setTip(text);
}

void BuyCardView::addRoomLogo(const DisplayObjectPtr& logo) {
    // A logo that arrives after cleanUp is dropped instead of being added to a dead view.
    if (!logo || isCleaned()) return;
    auto v = [](std::size_t i, double fallback) { return UILayout::valueAt(UILayoutKeys::ROOM_BUY_CARD, i, fallback); };
    _roomLogo = logo;
    addChild(logo);
    // The centre is the screen's offset plus the box's offset plus half the box: with the
    // defaults, 65 + 39 + 115 = 219 across.
    const double cx = v(0, 65) + v(6, 39) + core::UIUtils::halvedAsInteger(v(8, 230));
    const double cy = v(1, 105) + v(7, 80) + core::UIUtils::halvedAsInteger(v(9, 123));
    // Fitted to the box and centred on it; a logo drawn about its origin has its origin there.
    const Rectangle box = logo->getBounds(logo.get());
    // The smaller ratio wins, so the whole logo fits undistorted: 460 by 123 in the default 230 by
    // 123 box gives min(0.5, 1) = 0.5. A logo with no area keeps scale 1, which avoids dividing by
    // zero.
    const double scale = box.width > 0 && box.height > 0 ? std::min(v(8, 230) / box.width, v(9, 123) / box.height) : 1;
    logo->setScaleX(scale);
    logo->setScaleY(scale);
    // Subtracts the scaled middle of the logo's own bounds. At scale 0.5 a 460 wide logo starting
    // at 0 lands at 219 - 115 = 104, and one starting at -230 lands at 219.
    logo->setX(cx - (box.x + box.width / 2) * scale);
    logo->setY(cy - (box.y + box.height / 2) * scale);
}

void BuyCardView::buyCardSuccess(int cards) {
    // The count goes in first, so the waiting state already has the right picture when it fades
    // in.
    setSelectedCardCount(cards);
    setState(BuyCardViewState::STATE_WAIT_FOR_GAME_START);
}

// setState only moves forward, so the way back is done by hand here. A refusal in any other state
// changes nothing.
void BuyCardView::buyCardRefused() {
    if (_currentState != static_cast<int>(BuyCardViewState::STATE_WAIT_FOR_GAME_START)) return;
    _states[BuyCardViewState::STATE_WAIT_FOR_GAME_START]->hide();
    _currentState = BuyCardViewState::STATE_BUY_CARD;
    auto& state = _states[BuyCardViewState::STATE_BUY_CARD];
    addChild(state);
    state->show();
    _selectedCardCount = 0;
}

void BuyCardView::setState(int state) {
    // Accepts only a step forward from the current state, starting at -1, so a repeated or earlier
    // state is ignored and its fade does not restart.
    if (state <= _currentState || state < 0 || state > 1) return;
    if (_currentState >= 0) _states[static_cast<std::size_t>(_currentState)]->hide();
    _currentState = state;
    auto& next = _states[static_cast<std::size_t>(state)];
    addChild(next);
    next->show();
    if (state == static_cast<int>(BuyCardViewState::STATE_WAIT_FOR_GAME_START)) {
        auto wait = waitState();
        // A player whose xp is exactly 1 gets the pattern tutorial; with any other value, or no
        // player set, the tip is shown.
        if (_player && _player->xp() == 1) {
            wait->showText(false);
            wait->startAnimation(_roomModel);
        } else {
            wait->showText(true);
        }
    }
}

void BuyCardView::setSelectedCardCount(int count) {
    _selectedCardCount = count;
    if (auto wait = waitState()) wait->setCardCount(count);
}

void BuyCardView::updateInfoMsg(int frame, const std::string& text1, const std::string& text2) {
    auto info = std::dynamic_pointer_cast<MovieClip>(part("infoMc"));
    if (!info) return;
    // The frame is chosen before the texts are written, so that the fields are looked up on the
    // frame being shown.
    info->gotoAndStop(frame);
    setText(info, "info1Txt", text1);
    setText(info, "info2Txt", text2);
}

void BuyCardView::setMsgBingosLeft(int n) {
    // Zero and negative numbers leave the previous message standing.
    if (n > 0) updateInfoMsg(1, std::to_string(n), _localeXML ? _localeXML->msg("177") : "");
}

void BuyCardView::setMsgRequiredCardsBuy(int n) {
    if (n > 0) updateInfoMsg(1, std::to_string(n), _localeXML ? _localeXML->msg("178") : "");
}

// Writes the remaining time and, when animating, marks the last steps from 3 down to 0 with a
// picture and a sound. Negative values are ignored.
void BuyCardView::setMsgTimer(int seconds, bool animate) {
    if (seconds <= -1) return;
    // Widened before the multiplication, so that a large number of seconds does not overflow int
    // when turned into milliseconds.
    updateInfoMsg(2, "", core::Formatting::getTimeString(static_cast<std::uint64_t>(seconds) * 1000));
    if (!animate || seconds > 3) return;
    animateTimeEndNum(seconds);
    // Indexed by the seconds left: 0 plays go, 1 plays ready, and 2 and 3 play their own number.
    // The two checks above keep the index within 0 to 3.
    static const char* const sounds[] = {VOPlayGameSound::GAME_WAIT_GO, VOPlayGameSound::GAME_WAIT_READY, "2", "3"};
    dispatchContextEvent(std::make_shared<BingoGameEvent>(BingoGameEvent::PLAY_SOUND,
                                                          std::make_shared<VOPlayGameSound>(sounds[seconds])));
}

void BuyCardView::animateTimeEndNum(int value) {
    core::Guard::reported([&] {
        auto& source = value > 0 ? _timerEndAnimNum : _timerEndAnimGo;
        if (!source || source->numChildren() == 0) return;
        setText(source->getChildAt(0), "txt", value > 0 ? std::to_string(value) : std::string("GO!"));
        const Rectangle bounds = source->getBounds(source.get());
        // Works on a bitmap copy, so the source clip can take the next number while this one is
        // still moving.
        auto picture = std::make_shared<Bitmap>(core::DisplayHelpers::copyImagePart(*source, &bounds), true);
        // Placing the copy at the bounds' corner keeps the clip's origin at the sprite's origin,
        // and the scaling runs about that point.
        picture->setX(bounds.x);
        picture->setY(bounds.y);
        auto sprite = std::make_shared<core::FlashSprite>();
        sprite->addChild(picture);
        sprite->setX(core::UIUtils::halvedAsInteger(UILayout::valueAt(UILayoutKeys::RESOLUTION, 0, 1024)));
        sprite->setY(core::UIUtils::halvedAsInteger(UILayout::valueAt(UILayoutKeys::RESOLUTION, 1, 768)));
        sprite->setAlpha(0);
        sprite->setScale(0.07);
        sprite->setEnabled(false);
        addChild(sprite);
        // Held weakly, so the completion callback does not itself keep the sprite alive.
        std::weak_ptr<core::FlashSprite> weak = sprite;
        auto chain = std::make_shared<core::Tweener>(sprite, platform::Callback([weak] {
                                                         if (auto s = weak.lock()) s->cleanUp();
                                                     }));
        // Without an alpha the step leaves the current transparency alone, as the middle steps of
        // "GO!" need.
        auto step = [](double scale, std::optional<double> alpha) {
            Value vars = Value::object();
            vars.set("scaleX", scale);
            vars.set("scaleY", scale);
            if (alpha) vars.set("alpha", *alpha);
            return vars;
        };
        // A number grows to 1.45 while fading in, then to 1.95 while fading out, 0.42 in all.
        // "GO!" overshoots to 1.65, settles at 1.45, holds there because the next step has the
        // same scale, then shrinks away.
        if (value > 0) {
            chain->push(0.35, step(1.45, 1));
            chain->push(0.07, step(1.95, 0));
        } else {
            chain->push(0.15, step(1.65, 1));
            chain->push(0.0375, step(1.45, std::nullopt));
            chain->push(0.15, step(1.45, std::nullopt));
            chain->push(0.06, step(0.25, 0));
        }
        chain->start();
        // Kept so that cleanUp can stop an animation still under way; finished chains also stay in
        // the list until then.
        _countdownAnims.push_back(chain);
    });
}

// The flag falls first, so a pending how-to-play call does nothing. Listeners are removed while
// their buttons and the buy state are still held, and the base class comes last.
void BuyCardView::cleanUp() {
    *_alive = false;
    for (auto& chain : _countdownAnims)
        chain->cleanUp();
    _countdownAnims.clear();
    for (auto& [button, id] : _clicks)
        button->removeEventListener(id);
    _clicks.clear();
    if (_patterns) _patterns->cleanUp();
    _patterns.reset();
    // The buy state is null if createInstances never ran, and the id is 0 when nothing was
    // registered.
    if (auto buy = _states[0]; buy && _selectListener) buy->removeEventListener(_selectListener);
    _selectListener = 0;
    for (auto& state : _states)
        if (state) state->cleanUp();
    // With the array emptied, later calls such as setTip or showArrow find no state and do nothing
    // to the display.
    _states = {};
    BingoView::cleanUp();
}

}  // namespace bingo
