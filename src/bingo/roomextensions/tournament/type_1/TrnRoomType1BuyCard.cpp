/*
 * Shows the tournament's entry, waiting and reward states on one clip and turns taps on it into
 * TournamentEvents. setBuyState moves the clip to the frame of a state, finds that frame's button
 * and listens for its tap; stateClicked then locks the button and acts on the stored state. The
 * next setBuyState decides whether the button opens again, so whoever handles the events must set
 * a state even when nothing changed. Points, slabs, timer and logo are filled separately and do
 * not touch the state.
 */
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1BuyCard.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/TournamentEvent.h"
#include "bingo/roomextensions/tournament/type_1/TrnRoomType1TipPopup.h"
#include "bingo/view/pattern/PatternAnimation.h"
#include "core/classes/gamesettings/LocaleXML.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Formatting.h"
#include "core/utils/UIUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::TrnRoomType1BuyCard,
                     "com.torvik.bingo.roomextensions.tournament.type_1::TrnRoomType1BuyCard")

namespace bingo {

using namespace platform::display;

namespace {

constexpr const char* kNoPoints = "---";

std::shared_ptr<DisplayObjectContainer> container(const DisplayObjectPtr& display) {
    return std::dynamic_pointer_cast<DisplayObjectContainer>(display);
}

DisplayObjectPtr child(const DisplayObjectPtr& parent, const std::string& name) {
    auto in = container(parent);
    return in ? in->getChildByName(name) : nullptr;
}

void setText(const DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    if (auto field = std::dynamic_pointer_cast<TextField>(child(parent, name))) field->setText(text);
}

// Frames count from 1, so an icon of 0, which is also what atoi gives for text that is no number,
// shows frame 1.
void showFrame(const DisplayObjectPtr& clip, int frame) {
    if (auto mc = std::dynamic_pointer_cast<MovieClip>(clip)) mc->gotoAndStop(std::max(1, frame));
}

int frameOf(const DisplayObjectPtr& clip) {
    auto mc = std::dynamic_pointer_cast<MovieClip>(clip);
    return mc ? mc->currentFrame() : 1;
}

// Sets the SimpleButton's own flag as well as the display's look, because stateClicked reads that
// flag to turn away taps.
void enable(const DisplayObjectPtr& button, bool on) {
    if (!button) return;
    if (auto simple = std::dynamic_pointer_cast<SimpleButton>(button)) simple->setEnabled(on);
    core::UIUtils::enableDisplay(button, on);
}

}  // namespace

void TrnRoomType1BuyCard::init(const std::shared_ptr<core::AssetsClassPool>& assetsClassPool,
                               const std::shared_ptr<core::LocaleXML>& localeXML, int totalCardsAllowed, int cardCost,
                               const std::shared_ptr<RoomModel>& roomModel) {
    BuyCardView::init(assetsClassPool, localeXML, totalCardsAllowed, cardCost, roomModel);
    // Index -1 is the total, so this pass puts "---" in all four point fields until real scores
    // arrive.
    for (int i = -1; i < 3; ++i)
        setRoundPoints(nsViewSetterKey(), i, 0);
    showFrame(statesClip(), 1);
    if (_patterns) _patterns->setScale(1.2);
    setText(part("buttons"), "collectionsTxt", localeXML ? localeXML->msg("325") : "");
    if ((_infoBtn = buttonPart("infoBtn"))) {
        _infoListener = _infoBtn->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) {
            dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
                core::PopupCreateEventVO::classOf<TrnRoomType1TipPopup>(), nullptr, true)));
        });
    }
}

std::shared_ptr<MovieClip> TrnRoomType1BuyCard::statesClip() const {
    return std::dynamic_pointer_cast<MovieClip>(part("statesMc"));
}

DisplayObjectPtr TrnRoomType1BuyCard::stateButton() const {
    return child(statesClip(), "btn");
}

std::string TrnRoomType1BuyCard::stateText() const {
    auto field = std::dynamic_pointer_cast<TextField>(child(statesClip(), "txt"));
    return field ? field->text() : std::string();
}

std::string TrnRoomType1BuyCard::text(const char* name) const {
    auto field = std::dynamic_pointer_cast<TextField>(part(name));
    return field ? field->text() : std::string();
}

std::shared_ptr<DisplayObjectContainer> TrnRoomType1BuyCard::slabRow(int index) const {
    return container(part(("rwMc" + std::to_string(index)).c_str()));
}

// The tap listener sits on the state clip and not on the button, hence the separate clip pointer:
// each id has to be removed from the object it was added to. Calling this with nothing attached
// does no harm.
void TrnRoomType1BuyCard::detachButton() {
    if (_buttonClip && _buttonListener) _buttonClip->removeEventListener(_buttonListener);
    _buttonClip.reset();
    _button.reset();
    _buttonListener = 0;
    if (_share && _shareListener) _share->removeEventListener(_shareListener);
    _share.reset();
    _shareListener = 0;
}

void TrnRoomType1BuyCard::setBuyState(core::nsViewSetter, int state, const std::string& text, int icon, bool enabled) {
    _buyState = state;
    auto clip = statesClip();
    if (!clip) return;
    // The button of the old frame is enabled again before leaving it, so a lock set by
    // stateClicked does not stay on it when the clip comes back to that frame.
    if (auto button = stateButton()) enable(button, true);
    detachButton();
    // Indexed by state: free entry and resume share frame 1, paid entry is frame 4, waiting frame
    // 2 and the reward frame 3. Another state leaves the clip where it is.
    static constexpr int kFrames[] = {1, 4, 1, 2, 3};
    if (state >= 0 && state <= BUY_STATE_COLLECT_REWARD) clip->gotoAndStop(kFrames[state]);
    std::string shown = text;
    if (state == BUY_STATE_ENTER_FREE) {
        shown = _localeXML ? _localeXML->msg("199") : "";
    } else if (state == BUY_STATE_RESUME) {
        // The text holds the number of rounds left: with "2", the first "%n%" of the message
        // becomes "2". A message without the mark is shown unchanged.
        shown = _localeXML ? _localeXML->msg("200") : "";
        if (const auto at = shown.find("%n%"); at != std::string::npos) shown.replace(at, 3, text);
    }
    // An empty text, as the waiting state passes, leaves the frame's own label standing.
    if (!shown.empty()) setText(clip, "txt", shown);
    // Looked up only after the frame change, since the button belongs to the frame now shown.
    if ((_button = stateButton())) {
        // The label and the icon lie over the button: a tap on them counts as the button's, a tap
        // on the share box does not.
        _buttonListener = clip->addEventListener(MouseEvent::CLICK, [this](platform::events::Event& e) {
            // The share box lies inside the same clip, so its taps reach this listener too;
            // without this test, ticking the box would collect the reward. The box is read at tap
            // time, because it is found further down, after the listener is added.
            const auto* target = dynamic_cast<const DisplayObject*>(e.target());
            auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(_share);
            if (box && target && (target == box.get() || box->contains(target))) return;
            stateClicked();
        });
        _buttonClip = clip;
        enable(_button, enabled);
    }
    if (state == BUY_STATE_ENTER_PAID) showFrame(child(clip, "iconMc"), icon);
    if (state != BUY_STATE_COLLECT_REWARD) return;
    if ((_share = child(clip, "shareCheck"))) {
        setText(_share, "shareRewardTxt", _localeXML ? _localeXML->msg("249") : "");
        showFrame(_share, 1);
        _share->setVisible(!_isGuest);
        if (!_isGuest)
            _shareListener =
                _share->addEventListener(MouseEvent::CLICK, [this](platform::events::Event&) { shareClicked(); });
    }
    showFrame(child(clip, "iconMc"), icon);
}

void TrnRoomType1BuyCard::shareClicked() {
    // Frame 1 means "share" and frame 2 "do not share"; stateClicked reads the choice back from
    // the frame. setBuyState starts the box on frame 1.
    showFrame(_share, frameOf(_share) == 1 ? 2 : 1);
}

void TrnRoomType1BuyCard::stateClicked() {
    auto button = _button;
    if (!button) return;
    if (auto simple = std::dynamic_pointer_cast<SimpleButton>(button); simple && !simple->enabled()) return;
    // Locked before any event goes out, so a second tap cannot send the same request twice.
    enable(button, false);
    switch (_buyState) {
        case BUY_STATE_ENTER_FREE:
            dispatchEvent(std::make_shared<TournamentEvent>(TournamentEvent::EVENT_ENTER_FREE));
            break;
        case BUY_STATE_ENTER_PAID:
            dispatchEvent(std::make_shared<TournamentEvent>(TournamentEvent::EVENT_ENTER_PAID));
            break;
        case BUY_STATE_RESUME:
            // The waiting state is set before the purchase is asked for. A refusal that comes back
            // at once can then put the resume state back without being overwritten here.
            setBuyState(nsViewSetterKey(), BUY_STATE_WAITING_FOR_GAME, "", 0, false);
            cardSelectListener(4);
            break;
        case BUY_STATE_COLLECT_REWARD: {
            // A guest's box stays hidden: nothing is shared for a guest.
            const bool share = !_isGuest && frameOf(_share) == 1;
            // Sent ahead of the collect event, while the clip still shows the reward: the icon's
            // frame number is the reward type that the viral event carries.
            if (share)
                dispatchContextEvent(std::make_shared<BingoViralEvent>(
                    VIRAL_TOURNAMENT_WON, platform::Value(frameOf(child(statesClip(), "iconMc")))));
            dispatchEvent(
                std::make_shared<TournamentEvent>(TournamentEvent::EVENT_COLLECT_REWARD, platform::Value(share)));
            break;
        }
        default:
            break;
    }
}

void TrnRoomType1BuyCard::setRoundPoints(core::nsViewSetter, int index, std::int64_t points) {
    if (index < -1 || index > 2) return;
    // Index 1 fills "pointsTxt1", index -1 fills "pointsTotalTxt".
    const std::string name = index == -1 ? "pointsTotalTxt" : "pointsTxt" + std::to_string(index);
    setText(_display, name, points > 0 ? std::to_string(points) : kNoPoints);
}

// Stops at the shorter of the two lists and leaves further rows untouched. Row 0 shows frame 1,
// row 1 frame 2 and so on. Only the first entry of a reward is shown: type "3" with quantity 50
// gives icon frame 3 and the text "50", while an empty or null reward gives frame 1 and "0".
void TrnRoomType1BuyCard::fillSlabRows(const DisplayObjectPtr& panel, const std::vector<std::int64_t>& thresholds,
                                       const std::vector<std::shared_ptr<RewardData>>& rewards) {
    for (std::size_t i = 0; i < thresholds.size() && i < rewards.size(); ++i) {
        auto row = child(panel, "rwMc" + std::to_string(i));
        if (!row) continue;
        showFrame(row, static_cast<int>(i) + 1);
        const auto first = rewards[i] && !rewards[i]->rewards().empty() ? rewards[i]->rewards().front() : nullptr;
        showFrame(child(row, "iconMc"), first ? std::atoi(first->type().c_str()) : 1);
        setText(row, "pointsTxt", std::to_string(thresholds[i]));
        setText(row, "rewardTxt", first ? std::to_string(first->qty()) : "0");
    }
}

void TrnRoomType1BuyCard::setPointsSlabs(core::nsViewSetter, const std::vector<std::int64_t>& thresholds,
                                         const std::vector<std::shared_ptr<RewardData>>& rewards) {
    fillSlabRows(_display, thresholds, rewards);
}

void TrnRoomType1BuyCard::updateFreeEntryTimer(core::nsViewSetter, double ms) {
    // Checked before the cast, because a negative time, such as the -1 passed when there is no
    // player, has no unsigned value.
    const std::string shown =
        ms > 0 ? core::Formatting::getTimeString(static_cast<std::uint64_t>(ms), true) : std::string("00:00:00");
    setText(_display, "tournamentTimerTxt", shown);
}

// Left empty on purpose of the class: this screen's states come through setBuyState.
void TrnRoomType1BuyCard::setState(int) {}

void TrnRoomType1BuyCard::buyCardSuccess(int cards) {
    _selectedCardCount = cards;
}

void TrnRoomType1BuyCard::addRoomLogo(const DisplayObjectPtr& logo) {
    if (!logo || isCleaned()) return;
    _roomLogo = logo;
    addChild(logo);
    const double x =
        UILayout::valueAt(UILayoutKeys::ROOM_BUY_CARD, 0, 65) + UILayout::valueAt(UILayoutKeys::TRN_BUY_CARD, 0, 43);
    const double y =
        UILayout::valueAt(UILayoutKeys::ROOM_BUY_CARD, 1, 105) + UILayout::valueAt(UILayoutKeys::TRN_BUY_CARD, 1, 80);
    const double w = UILayout::valueAt(UILayoutKeys::TRN_BUY_CARD, 2, 148),
                 h = UILayout::valueAt(UILayoutKeys::TRN_BUY_CARD, 3, 97);
    // Measured in the logo's own coordinates, so a scale it already has does not count. The logo
    // is fitted whole into the box and centred there. With the numbers given here the box starts
    // at 108, 185 and is 148 by 97: a 296 by 97 logo with its origin at the top left gets scale
    // 0.5, x 108 and y 209.25. A logo with empty bounds keeps scale 1.
    const Rectangle box = logo->getBounds(logo.get());
    const double scale = box.width > 0 && box.height > 0 ? std::min(w / box.width, h / box.height) : 1;
    logo->setScaleX(scale);
    logo->setScaleY(scale);
    logo->setX(x + w / 2 - (box.x + box.width / 2) * scale);
    logo->setY(y + h / 2 - (box.y + box.height / 2) * scale);
}

void TrnRoomType1BuyCard::cleanUp() {
    // Both listeners' callbacks capture this object, so they are removed while the clips are still
    // held, before the base class cleans up.
    detachButton();
    if (_infoBtn && _infoListener) _infoBtn->removeEventListener(_infoListener);
    _infoBtn.reset();
    _infoListener = 0;
    BuyCardView::cleanUp();
}

}  // namespace bingo
