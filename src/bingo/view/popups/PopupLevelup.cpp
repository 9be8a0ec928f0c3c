/*
 * Builds the level-up popup from data that must be filled in before init runs, and acts on the
 * button that closes it. init picks one of two layouts by level; the ordinary one also starts
 * loading a picture that arrives later. The enter button is remembered while building, so that the
 * close handler can tell it from the claim button. Closing sends the shares, then the room entry,
 * then marks the advert as due and leaves the rest to the base class. The data's own callback runs
 * from cleanUp, once at most.
 */
#include "bingo/view/popups/PopupLevelup.h"

#include <algorithm>
#include <cctype>

#include "bingo/classes/gamesettings/BingoSettingsXML.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "bingo/vo/room/EnterRoomEventVO.h"
#include "core/GameEnvironment.h"
#include "core/events/assets/LoadAssetByIdEventVO.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "core/services/sfs/BingoSFSProConnector.h"
#include "core/utils/Formatting.h"
#include "core/utils/UIUtils.h"
#include "platform/art/DisplayHandle.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupLevelup, "com.torvik.bingo.view.popups::PopupLevelup")

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

constexpr const char* kTutorialRoom = "11";

// A missing reward list or a kind that is not in it reads as "0", so the caller always has text to
// show.
std::string quantity(const std::shared_ptr<RewardData>& rewards, const char* type) {
    auto reward = rewards ? rewards->getReward(type) : nullptr;
    return std::to_string(reward ? reward->qty() : 0);
}

// The unlocked room's four-card game-server room; a room that has none (the special rooms have
// one room of their own) is entered through the first game-server room its settings list.
std::string gameRoomOf(const BingoSettingsXML* settings, const std::string& roomId) {
    // Room "7" gives "room_7_card4". The name is taken unchecked when there are no settings to
    // look it up in.
    std::string fourCards = "room_" + roomId + "_card4";
    if (!settings || settings->getRoomBySFSId(fourCards).isObject()) return fourCards;
    const Value entries = settings->getRoomById(roomId).get("sfs_infs").get("sfs_inf");
    for (const auto& key : entries.isObject() ? entries.keys() : std::vector<std::string>{}) {
        // Entries without an "sfs_id" are passed over; if none has one, the four-card name is
        // returned after all.
        const Value id = entries.get(key).get("sfs_id");
        if (!id.isNullish()) return id.toString();
    }
    return fourCards;
}

}  // namespace

bool PopupLevelup::isSpecialLevel(int level) {
    return std::find(std::begin(SPECIAL_LEVELS), std::end(SPECIAL_LEVELS), level) != std::end(SPECIAL_LEVELS);
}

void PopupLevelup::init() {
    auto vo = data();
    // Art can arrive after the popup has begun to close, and nothing may be built then.
    if (!vo || _status >= STATUS_CLOSING) return;
    addBg(BG_TYPE_3);
    if (_bg) {
        _bg->setX(UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, 0));
        _bg->setY(UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, 1));
    }
    const bool special = isSpecialLevel(vo->level);
    setDisplayAsset(special ? "popupSpecialLevelup" : "popupLevelup");
    if (!_display || _status >= STATUS_CLOSING) return;
    // Level 4 leaves the offline setting as it is; level 5 and up switch it off.
    if (vo->level > OFFLINE_MODE_LEVEL) {
        if (auto env = core::GameEnvironment::current()) {
            env->setValue(nsGameEnvSetterKey(), core::BingoSFSProConnector::KEY_OFFLINE_MODE, Value(false));
        }
    }
    dispatchContextEvent(
        std::make_shared<UserAnalyticsEvent>(UserAnalyticsEvent::EVENT_LEVEL_UP, std::to_string(vo->level)));
    if (special)
        buildSpecial(*vo);
    else
        buildOrdinary(*vo);
    registerShareCheck(part<MovieClip>(_display, "shareCheck"));
    setText(part<TextField>(_display, "levelUpTxt"), core::Formatting::upperCase(msg("48")));
    scalePopup(0.85);
}

// Lists all four reward kinds. The claim button is the way out here, as the close button is
// hidden.
void PopupLevelup::buildSpecial(const PopupVOLevelup& vo) {
    std::string title = msg("237");
    // Only the first "!" is taken out; a title without one stays whole.
    if (auto bang = title.find('!'); bang != std::string::npos) title.erase(bang, 1);
    setText(part<TextField>(_display, "titleTxt"), core::Formatting::upperCase(title));
    setText(part<TextField>(_display, "levelTxt"), msg("252"));
    setText(part<TextField>(_display, "valueTxt"), std::to_string(vo.level));
    setText(part<TextField>(_display, "creditsTxt"), quantity(vo.rewardData, Reward::TYPE_CHIPS) + " " + msg("10"));
    setText(part<TextField>(_display, "coinsTxt"), quantity(vo.rewardData, Reward::TYPE_COINS) + " " + msg("11"));
    setText(part<TextField>(_display, "boosterTxt"),
            quantity(vo.rewardData, Reward::TYPE_BOOSTER) + " " + msg("12") + "s");
    setText(part<TextField>(_display, "keysTxt"), quantity(vo.rewardData, Reward::TYPE_KEYS) + " " + msg("13"));
    registerToClose(part<SimpleButton>(_display, "claimBtn"));
    hideCloseBtn();
}

void PopupLevelup::buildOrdinary(const PopupVOLevelup& vo) {
    const bool unlocked = vo.unlockRoomId.has_value();
    const double scale = UILayout::getNum(UILayoutKeys::OVERALL_SCALE);
    // The frame is chosen before the parts below are looked up, because the children of a timeline
    // can differ from frame to frame: frame 2 for an unlocked room, frame 1 otherwise.
    if (auto clip = std::dynamic_pointer_cast<MovieClip>(_display)) clip->gotoAndStop(unlocked ? 2 : 1);
    auto mc = part<DisplayObjectContainer>(_display, "mc");
    auto enter = part<SimpleButton>(mc, "enterRoomBtn");
    auto claim = part<SimpleButton>(mc, "claimBtn");
    // Kept for isEnterButton, which compares it with the target of the closing click.
    _enterRoomBtn = enter;
    if (unlocked) {
        registerToClose(enter);
        const std::string& room = *vo.unlockRoomId;
        auto roomModel = getInjectedInstance<RoomModel>();
        const bool inThatRoom = roomModel && roomModel->xmlId() == room;
        // For this room entering is the one choice left: the enter button is moved, and both the
        // claim and close buttons are hidden.
        if (room == kTutorialRoom) {
            if (enter) enter->setX(392.35 * scale);
            if (claim) claim->setVisible(false);
            hideCloseBtn();
            // First of two tutorial steps; the second is logged when a button closes the popup.
            logTutorial("Tut.8.2. LevelUp ");
        } else if (room == "2" || room == "3" || room == "4" || room == "10" || inThatRoom) {
            if (enter) enter->setVisible(false);
            if (claim) claim->setX(410 * scale);
        }
    } else if (enter) {
        enter->setVisible(false);
    }
    setText(part<TextField>(_display, "descTxt"), vo.description);
    setText(part<TextField>(mc, "nextLevelTxt"), std::to_string(vo.level));
    setText(part<TextField>(mc, "rewardTxt"), "x" + std::to_string(vo.reward));
    if (auto icon = part<MovieClip>(mc, "rewardIcon")) icon->gotoAndStop(vo.rewardType == Reward::TYPE_CHIPS ? 2 : 1);
    if (vo.logoId) loadPicture(*vo.logoId, unlocked);
    registerToClose(claim);
}

// The layout row holds the background position in values 0 and 1, then two picture boxes of x, y,
// width and height: values 2 to 5 without an unlocked room, 6 to 9 with one. Changing the row's
// order breaks all three uses.
void PopupLevelup::loadPicture(const std::string& assetId, bool roomUnlocked) {
    const unsigned first = roomUnlocked ? 6 : 2;
    const platform::display::Rectangle box(UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, first),
                                           UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, first + 1),
                                           UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, first + 2),
                                           UILayout::valueAt(UILayoutKeys::POPUP_LEVELUP, first + 3));
    // A weak reference lets the popup go while the picture is still loading; a late picture is
    // then ignored.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    platform::Callback arrived([weak, box, roomUnlocked](const Value& content) {
        auto self = std::dynamic_pointer_cast<PopupLevelup>(weak.lock());
        if (!self || self->_status >= STATUS_CLOSING) return;
        auto asset = platform::art::DisplayHandle::unwrap(content);
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(asset);
        // Art for an unlocked room is a container of which only the "logo" child is shown; art
        // that is no container is shown whole.
        auto picture = roomUnlocked && container ? container->getChildByName("logo") : asset;
        if (!picture) return;
        self->_picture = picture;
        self->addChild(picture);
        const double w = picture->width(), h = picture->height();
        // An empty picture has no ratio to work out and would divide by zero.
        if (w > 0 && h > 0) {
            // The smaller ratio fits the whole picture in the box without distorting it: 200 by
            // 100 in a 100 by 100 box gives min(0.5, 1) = 0.5, so 100 by 50. It multiplies the
            // scale the picture already has.
            const double s = std::min(box.width / w, box.height / h);
            picture->setScaleX(picture->scaleX() * s);
            picture->setScaleY(picture->scaleY() * s);
        }
        // Aligned last, since the position depends on the final size.
        core::UIUtils::alignDisplay(picture, box, self.get(), true, true);
    });
    dispatchContextEvent(std::make_shared<core::LoadAssetEvent>(
        core::LoadAssetEvent::LOAD_BY_ASSET_ID, std::make_shared<core::LoadAssetByIdEventVO>(assetId), arrived));
}

void PopupLevelup::logTutorial(const std::string& step) {
    auto record = std::make_shared<LoggerTypeTutorial>();
    record->step = step;
    dispatchContextEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, record));
}

// False when no enter button was found, and again after cleanUp has let go of it.
bool PopupLevelup::isEnterButton(const platform::events::Event& event) const {
    return _enterRoomBtn && event.currentTarget() == _enterRoomBtn.get();
}

void PopupLevelup::closeBtnClickListener(platform::events::Event& event) {
    auto vo = data();
    // Without level data there is nothing to share, enter or log, and no advert becomes due.
    if (!vo) {
        BingoPopup::closeBtnClickListener(event);
        return;
    }
    auto settings = getInjectedInstance<BingoSettingsXML>();
    const bool unlocks = settings && !settings->getUnlockingRooms(vo->level).empty();
    if (shareChecked()) {
        // A level that opens a room sends two shares, "10" for the room and then "9" for the
        // level; other levels send only "9".
        if (unlocks && vo->unlockRoomId) {
            Value room = Value::object();
            room.set("roomId", *vo->unlockRoomId);
            dispatchContextEvent(std::make_shared<BingoViralEvent>("10", room));
        }
        dispatchContextEvent(std::make_shared<BingoViralEvent>("9", Value(vo->level)));
    }
    // The claim button closes the popup without moving the player, so the clicked button is
    // checked as well as the unlocked room.
    if (!isSpecialLevel(vo->level) && vo->unlockRoomId && isEnterButton(event)) {
        dispatchContextEvent(std::make_shared<BingoUIEvent>(
            BingoUIEvent::ENTER_ROOM,
            std::make_shared<EnterRoomEventVO>(gameRoomOf(settings.get(), *vo->unlockRoomId))));
    }
    if (vo->unlockRoomId && *vo->unlockRoomId == kTutorialRoom) logTutorial("Tut.8.3. LevelUpClaimed");
    // Set before the base class closes the popup, because the mediator reads it in its own
    // cleanUp.
    _adTriggerDue = true;
    BingoPopup::closeBtnClickListener(event);
}

void PopupLevelup::cleanUp() {
    if (!_callbackDone) {
        // Marked before the call, so a callback that leads back into cleanUp does not run twice.
        _callbackDone = true;
        if (auto vo = data(); vo && vo->callback) vo->callback();
    }
    _picture = nullptr;
    _enterRoomBtn = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
