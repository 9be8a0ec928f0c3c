/*
 * Shows a room's collection as a grid of counted cells over a reward footer, and runs the claim
 * and the reset. init lays everything out, highlightWon then sets newly won cells back to their
 * earlier count and animates them up, and registerResetBtn may turn the reward button into a reset
 * button. The claim's animation and the reset both end in collectionCompleteAnimCallback, which
 * asks for a fresh popup and closes this one; _reopened lets that happen once. resetData has to
 * come before init for init to offer the reset.
 */
#include "bingo/view/popups/profile/PopupCollection.h"

#include <algorithm>

#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/models/reward/Reward.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoUIEvent.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/events/LoggerEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/models/room/RoomModel.h"
#include "bingo/utils/BingoUtils.h"
#include "bingo/view/anim/AnimCollectionComplete.h"
#include "bingo/vo/logger/LoggerTypeTutorial.h"
#include "core/data/LocalSavedData.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "core/utils/Guard.h"
#include "core/utils/Log.h"
#include "core/utils/Tweener.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"
#include "platform/tween/TweenEngine.h"

BINGO_REGISTER_CLASS(bingo::PopupCollection, "com.torvik.bingo.view.popups.profile::PopupCollection")

namespace bingo {

using platform::Value;
using platform::display::DisplayObjectContainer;
using platform::display::MouseEvent;
using platform::display::MovieClip;
using platform::display::SimpleButton;
using platform::display::TextField;

namespace {

std::string counted(int count, int of) {
    return std::to_string(count) + "/" + std::to_string(of);
}

// The text field is a child called "txt" inside the "countTxt" container; null comes back if
// either is missing or of another type.
std::shared_ptr<TextField> countText(const std::shared_ptr<MovieClip>& slot) {
    auto box = slot ? std::dynamic_pointer_cast<DisplayObjectContainer>(slot->getChildByName("countTxt")) : nullptr;
    return box ? std::dynamic_pointer_cast<TextField>(box->getChildByName("txt")) : nullptr;
}

Value alphaTo(double alpha) {
    Value vars = Value::object();
    vars.set("alpha", alpha);
    return vars;
}

// The four fading steps, one each half second.
void fade(const platform::display::DisplayObjectPtr& target, platform::Callback done = {}) {
    auto chain = std::make_shared<core::Tweener>(target, std::move(done));
    // The last step leaves the target at 0.75 opacity after two seconds, not fully visible or
    // hidden.
    for (double alpha : {1.0, 0.25, 1.0, 0.75})
        chain->push(0.5, alphaTo(alpha));
    chain->start();
}

}  // namespace

// _isReset allows registerResetBtn to act. _resetLvl is the level the collection goes back to, and
// one more than it is the number shown in the reset text.
void PopupCollection::resetData(int mastLevel, int resetLevel, bool isReset) {
    _mastLvl = mastLevel;
    _resetLvl = resetLevel;
    _isReset = isReset;
}

std::shared_ptr<DisplayObjectContainer> PopupCollection::footer() const {
    return part<DisplayObjectContainer>(_display, "footerMc");
}

void PopupCollection::init(const std::shared_ptr<PopupVOCollection>& vo) {
    if (!vo || _status >= STATUS_CLOSING) return;
    _vo = vo;
    addBg(BG_TYPE_1);
    setDisplayAsset("popupCollection");
    // Setting the art can leave no display, and everything below needs one.
    if (!_display || _status >= STATUS_CLOSING) return;
    for (const auto& piece : {std::static_pointer_cast<platform::display::DisplayObject>(_display),
                              std::static_pointer_cast<platform::display::DisplayObject>(_bg)}) {
        if (!piece) continue;
        piece->setX(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 0));
        piece->setY(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 1));
    }
    const auto foot = footer();
    setText(part<TextField>(_display, "titleTxt"), vo->name());
    setText(part<TextField>(foot, "nameTxt"), vo->name());
    setText(part<TextField>(foot, "descTxt"), vo->desc());
    setText(part<TextField>(foot, "chipsRewardTxt"), vo->rewardQty());
    // Frame 1 is for the collection bonus, and every other reward type shares frame 2.
    if (auto icon = part<MovieClip>(foot, "rewardIcon"))
        icon->gotoAndStop(vo->rewardType() == Reward::TYPE_COLLECTION_BONUS ? 1 : 2);
    setText(part<TextField>(_bg, "descTxt"), vo->topDesc());
    if (auto levels = part<MovieClip>(_display, "levelProgressMc")) {
        // The last frame is kept for the top level once claimed. Otherwise the level picks the
        // frame, held within the frames the clip has.
        const bool allClaimed = vo->level() == vo->maxLevel() && vo->claimed();
        levels->gotoAndStop(allClaimed ? levels->totalFrames() : std::clamp(vo->level(), 1, levels->totalFrames()));
    }

    _grid = std::make_shared<platform::display::Sprite>();
    _grid->setX(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 2));
    _grid->setY(UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 3));
    _display->addChild(_grid);
    // At least one column, since the count divides the items below.
    const int columns = std::max(1, vo->totalColmuns);
    const int count = static_cast<int>(vo->items().size());
    // Rows are rounded up: 10 items in 4 columns give (10 + 3) / 4 = 3 rows, with 10 - 8 = 2 cells
    // in the last. With no items there are no rows and the loop does not run.
    const int rows = (count + columns - 1) / columns;
    const int lastRow = count - (rows - 1) * columns;
    for (int k = 0; k < count; ++k) {
        auto cell = std::make_shared<ProfileCollectionItem>(vo->items()[static_cast<std::size_t>(k)]);
        const int row = k / columns;
        double x = (k % columns) * UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 4);
        // A short last row is centred by half the width of its missing cells, in whole pixels: 2
        // cells of 4 at a pitch of 50 move right by 50.
        if (row == rows - 1 && lastRow < columns)
            x += static_cast<int>((columns - lastRow) * UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 4)) >> 1;
        cell->setX(x);
        cell->setY(row * UILayout::valueAt(UILayoutKeys::POPUP_COLLECTION, 5));
        _items.push_back(cell);
        _grid->addChild(cell);
    }

    auto bar = part<DisplayObjectContainer>(foot, "progressBarMc");
    if (auto fill = bar ? bar->getChildByName("msk") : nullptr) {
        // The fill slides in from the left: only the part over the track shows.
        auto clip = std::make_shared<platform::display::Shape>();
        clip->graphics().beginFill(0);
        clip->graphics().drawRect(fill->x(), fill->y(), fill->width(), fill->height());
        clip->graphics().endFill();
        bar->addChild(clip);
        fill->setMask(clip);
    }
    BingoUtils::setProgressBar(bar.get(), 0, vo->targetCount(), vo->count());
    registerShareCheck(part<MovieClip>(foot, "shareCheck"));
    _rewardBtn = part<SimpleButton>(foot, "rewardBtn");
    if (_rewardBtn) {
        // The claim is open when the collection is complete or its mandatory goal is met, and not
        // yet claimed. In this case alone _rewardListener becomes non-zero, which aimArrow and
        // registerResetBtn read as a live claim.
        if ((vo->completed() || vo->mandatoryReached()) && !vo->claimed()) {
            _rewardListener = _rewardBtn->addEventListener(
                MouseEvent::CLICK, [this](platform::events::Event& e) { rewardClickListener(e); });
        } else {
            core::UIUtils::enableDisplay(_rewardBtn, false);
        }
    }
    highlightWon(*vo);
    // Comes after the claim is wired, because it may take the claim's listener off again and
    // enable a button disabled just above.
    registerResetBtn(_rewardBtn);
}

void PopupCollection::highlightWon(const PopupVOCollection& vo) {
    const auto& items = vo.items();
    for (std::size_t i = 0; i < items.size() && i < _items.size(); ++i) {
        // Wins are keyed by position counted from 1, so the first cell's wins are under "1". A
        // missing entry counts as none.
        const Value won = vo.recentlyAddedItems.get(std::to_string(i + 1));
        const int added = won.isNullish() ? 0 : won.toInt();
        if (added == 0) continue;
        const auto& item = items[i];
        const int before = item->count - added;
        // A cell that already had more than it displays has nothing new to show. With 5 owned, 2
        // of them new, and 4 displayed, before is 3 and the cell plays from 3/4; with 7 owned and
        // 1 new, before is 6 and it is skipped.
        if (before > item->displayCount) continue;
        // The callback is given to the cell itself, so it refers back to the cell weakly.
        std::weak_ptr<ProfileCollectionItem> weak = _items[i];
        _items[i]->whenReady([this, weak, before] {
            auto cell = weak.lock();
            if (!cell) return;
            core::Guard::reported([&] {
                const auto& item = *cell->item();
                cell->display()->gotoAndStop(STATE_STARTED);
                if (auto txt = countText(cell->display())) {
                    txt->setText(counted(std::min(before, item.displayCount), item.displayCount));
                    // The scale is cut to a whole number before sizing the glow: 2.6 counts as 2
                    // and gives a blur of 40.
                    const double scale = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
                    txt->setFilters(
                        {std::make_shared<platform::display::GlowFilter>(0xFFFFFF, 1, 20 * scale, 20 * scale, 2.8)});
                }
            });
            std::weak_ptr<platform::display::DisplayObject> popup = shared_from_this();
            // The old count stays up for half a second before the animation. Popup and cell may
            // both go in that time, so each is tested before the plain this is used.
            platform::tween::TweenEngine::shared().delayedCall(0.5, [this, popup, weak, before] {
                auto cell = weak.lock();
                if (popup.lock() && cell && cell->display()) glowAni(cell, before);
            });
        });
    }
}

// Fades the cell's two glow clips side by side. When the "glowingMC" fade ends, grown swells the
// count text, writes the new count and shrinks it back; a full cell then drops its text and moves
// to STATE_DONE. A cell without that clip goes to grown at once.
void PopupCollection::glowAni(const std::shared_ptr<ProfileCollectionItem>& cell, int before) {
    (void)before;
    const double scale = static_cast<int>(UILayout::getNum(UILayoutKeys::OVERALL_SCALE));
    const auto slot = cell->display();
    core::Guard::reported([&] {
        if (auto blurred = slot->getChildByName("blurredMC")) {
            blurred->setFilters({std::make_shared<platform::display::BlurFilter>(12 * scale, 12 * scale)});
            fade(blurred);
        }
    });
    std::weak_ptr<ProfileCollectionItem> weak = cell;
    // Captures the cell alone, not the popup, so it can run after the popup has gone. The cell and
    // its text are looked up again at each step, since either may have disappeared during the
    // half-second tweens.
    auto grown = [weak] {
        auto cell = weak.lock();
        auto txt = cell && cell->display() ? countText(cell->display()) : nullptr;
        if (!txt) return;
        const auto& item = *cell->item();
        auto chain = std::make_shared<core::Tweener>(
            txt, platform::Callback([weak] {
                auto cell = weak.lock();
                if (!cell || !cell->display()) return;
                const auto& item = *cell->item();
                auto txt = countText(cell->display());
                // The count is capped at what the cell displays, so 6 owned of 4 reads 4/4.
                if (txt) txt->setText(counted(std::min(item.count, item.displayCount), item.displayCount));
                auto shrink = std::make_shared<core::Tweener>(txt, platform::Callback([weak] {
                                                                  auto cell = weak.lock();
                                                                  if (!cell || !cell->display()) return;
                                                                  const auto& item = *cell->item();
                                                                  // A cell still short of its goal keeps its text,
                                                                  // such as 3/4, and stays in the started state.
                                                                  if (item.count < item.displayCount) return;
                                                                  if (auto txt = countText(cell->display()))
                                                                      txt->setText("");
                                                                  cell->display()->gotoAndStop(STATE_DONE);
                                                              }));
                shrink->push(0.5, core::scaledVars(1));
                shrink->start();
            }));
        (void)item;
        chain->push(0.5, core::scaledVars(1.25));
        chain->start();
    };
    core::Guard::reported([&] {
        if (auto glowing = slot->getChildByName("glowingMC")) {
            glowing->setFilters({std::make_shared<platform::display::BlurFilter>(32 * scale, 32 * scale)});
            // The glow may end after the popup has closed and gone.
            std::weak_ptr<platform::display::DisplayObject> popup = shared_from_this();
            fade(glowing, platform::Callback([this, popup, grown, weak] {
                     grown();
                     // The popup is tested before _status, because reading the member through a
                     // dead this would be invalid. grown needs no such test and has already run.
                     if (!popup.lock() || _status >= STATUS_CLOSING) return;
                     // The first collection's arrow plays once for a level-1 player of the first room.
                     auto vo = data();
                     auto player = getInjectedInstance<BingoPlayer>();
                     auto store = getInjectedInstance<core::LocalSavedData>();
                     if (!vo || vo->roomId() != "1" || !player || player->level() != 1 || !store) return;
                     auto saved = store->data();
                     // The saved value goes from absent to 1, meaning still to show, and to 2 once
                     // played. If the art has no arrow it stays at 1, so a later popup can still
                     // play it.
                     if (!saved.has(core::LocalSavedData::KEY_SHOW_ARROW_IN_COLLECTION))
                         saved.set(core::LocalSavedData::KEY_SHOW_ARROW_IN_COLLECTION, 1);
                     if (saved.get(core::LocalSavedData::KEY_SHOW_ARROW_IN_COLLECTION).toInt() == 1) {
                         if (auto arrow = part<MovieClip>(_display, "arrowBtn")) {
                             arrow->gotoAndPlay(2);
                             aimArrow(*arrow);
                             saved.set(core::LocalSavedData::KEY_SHOW_ARROW_IN_COLLECTION, 2);
                         }
                     }
                     store->flush();
                 }));
        } else {
            grown();
        }
    });
}

void PopupCollection::aimArrow(MovieClip& arrow) const {
    // A non-zero listener id means the reward button still takes a claim; otherwise the arrow
    // sends the player to the close button.
    const bool claimPays = _rewardBtn && _rewardListener != 0;
    auto target = claimPays ? std::static_pointer_cast<platform::display::DisplayObject>(_rewardBtn)
                            : part<platform::display::DisplayObject>(_bg, "closeBtn");
    auto* space = arrow.parent();
    if (!target || !space) return;
    const auto t = target->getBounds(space);
    // The art's arrow points down: to the claim it points right from the claim's left, clear of
    // the reward's text above it; to the close button up from below it.
    arrow.setRotation(claimPays ? -90 : 180);
    // Measured at the origin after turning, the bounds give the art's offset from its own
    // registration point, which is then subtracted from the wanted place. If the turned arrow
    // spans -10 to 10 and the button starts at 300 with height 50, the gap is 5 and x becomes 300
    // - 5 - 10 = 285, so the tip ends at 295.
    arrow.setX(0);
    arrow.setY(0);
    const auto a = arrow.getBounds(space);
    const double gap = t.height * 0.1;
    if (claimPays) {
        arrow.setX(t.x - gap - (a.x + a.width));
        arrow.setY(t.y + t.height / 2 - (a.y + a.height / 2));
    } else {
        arrow.setX(t.x + t.width / 2 - (a.x + a.width / 2));
        arrow.setY(t.y + t.height + gap - a.y);
    }
}

// Takes the art from the classes loaded with the data, and changes nothing if the "collection"
// entry is not an art class.
void PopupCollection::setCollectionAsset() {
    auto vo = data();
    if (!vo) return;
    auto art = vo->loadedClasses.get("collection");
    if (auto cls = art.native<platform::art::ArtClass>()) setAsset(nsViewSetterKey(), cls->create());
}

// Writes every level's reward count, then the bar and its text for the current level. An empty
// msgId leaves the message as it is.
void PopupCollection::updateLevelProgressBar(const std::string& msgId) {
    auto vo = data();
    auto bar = part<DisplayObjectContainer>(_display, "levelProgressBar");
    if (!vo || !bar) return;
    const auto& rows = vo->levelsMasterData();
    for (std::size_t i = 0; i < rows.size(); ++i)
        setText(part<TextField>(_display, "lvlRwrdTxt" + std::to_string(i + 1)),
                std::to_string(rows[i][INDEX_REWARD_COUNT]));
    // Levels count from 1 and rows from 0. A level with no row leaves the bar and message
    // untouched, though the reward texts are already written.
    const int r = vo->level() - 1;
    if (r < 0 || r >= static_cast<int>(rows.size())) return;
    const auto& row = rows[static_cast<std::size_t>(r)];
    // Each level takes an equal share of the bar; a level without a goal counts as not started.
    const double levels = std::max(1, vo->maxLevel());
    const double within =
        row[INDEX_MANDATORY_COUNT] > 0
            ? std::clamp(static_cast<double>(row[INDEX_USER_COUNT]) / row[INDEX_MANDATORY_COUNT], 0.0, 1.0)
            : 0.0;
    // Finished levels plus the part done of this one, over all levels: level 2 of 4 with 3 of 6
    // collected gives (1 + 0.5) / 4 = 0.375. The empty text leaves the label to the next line,
    // which shows this level's own 3/6.
    BingoUtils::setProgressBar(bar.get(), 0, 1, std::clamp((r + within) / levels, 0.0, 1.0), "");
    setText(part<TextField>(bar, "txt"), counted(row[INDEX_USER_COUNT], row[INDEX_MANDATORY_COUNT]));
    if (!msgId.empty()) {
        setText(part<TextField>(_display, "msgTxt2"),
                core::Formatting::replacedOnce(
                    core::Formatting::replacedOnce(msg(msgId), "%n%", std::to_string(row[INDEX_MANDATORY_COUNT])),
                    "%r%", vo->rewardQty()));
    }
}

// The button is disabled before the animation starts, so the claim is not started again while it
// plays. Without a display object as the event's target, the stored reward button is used.
void PopupCollection::rewardClickListener(platform::events::Event& event) {
    auto* clicked = dynamic_cast<platform::display::DisplayObject*>(event.currentTarget());
    if (clicked)
        core::UIUtils::enableDisplay(clicked->shared_from_this(), false);
    else if (_rewardBtn)
        core::UIUtils::enableDisplay(_rewardBtn, false);
    showCollectionComplete();
}

void PopupCollection::showCollectionComplete() {
    auto vo = data();
    if (!vo) return;
    // Makes the next registerResetBtn that reads this flag skip the reset dialog; showResetPopUp
    // then sets it back to true.
    if (_roomModel) _roomModel->showResetPopup = false;
    std::weak_ptr<PopupCollection> weak = std::static_pointer_cast<PopupCollection>(shared_from_this());
    auto anim =
        std::make_shared<AnimCollectionComplete>(vo->roomId(), vo->level(), _localeXML, platform::Callback([weak] {
                                                     if (auto self = weak.lock())
                                                         self->collectionCompleteAnimCallback();
                                                 }));
    addChild(anim);
    anim->play();
    // The share goes out while the animation plays, and only with the box ticked and a player who
    // is not a guest.
    if (shareChecked() && !_isGuestUser) sendingActions();
}

void PopupCollection::sendingActions() {
    auto vo = data();
    auto player = getInjectedInstance<BingoPlayer>();
    auto collection =
        player && player->collections() && vo ? player->collections()->getRoomCollection(vo->roomId()) : nullptr;
    if (!collection) return;
    Value postData = Value::object();
    postData.set("roomId", collection->roomId());
    const std::string name = collection->name();
    // The name is copied into the modifier, so filling in the post does not depend on the
    // collection later on. Fields the post lacks are not added, and the first "%rmname%" in each
    // field is replaced.
    platform::Callback modifier([name](const Value& post) {
        for (const char* field : {"name", "caption", "description"})
            if (post.has(field))
                post.set(field, core::Formatting::replacedOnce(post.get(field).toString(), "%rmname%", name));
        return post;
    });
    dispatchContextEvent(std::make_shared<BingoViralEvent>("6", postData, std::nullopt, 1, modifier));
}

// Reached from the end of the claim's animation and from a reset; the first call wins, so one new
// popup is asked for. Without a room id for the request, the popup just closes.
void PopupCollection::collectionCompleteAnimCallback() {
    if (_reopened) return;
    _reopened = true;
    auto vo = data();
    if (vo && vo->roomSfsId())
        dispatchContextEvent(std::make_shared<BingoUIEvent>(BingoUIEvent::SHOW_POPUP_COLLECTION,
                                                            std::make_shared<PopupVOCollection>(*vo->roomSfsId())));
    close();
}

// Offers the reset only when resetData allowed it and the collection is at its top level and
// claimed. force stands in for the claimed mark, not for the other conditions.
void PopupCollection::registerResetBtn(const std::shared_ptr<SimpleButton>& button, bool force) {
    auto vo = data();
    if (!_isReset || !button || !vo || vo->level() != vo->maxLevel() || !(vo->claimed() || force)) return;
    button->setVisible(true);
    core::ButtonTexts::setBtnText(*button, msg("311"));
    core::UIUtils::enableDisplay(button, true);
    // The same button now serves the reset, so the claim's listener must go or one click would run
    // both.
    if (_rewardListener && button == _rewardBtn) {
        _rewardBtn->removeEventListener(_rewardListener);
        _rewardListener = 0;
    }
    _resetListener =
        button->addEventListener(MouseEvent::CLICK, [this](platform::events::Event& e) { resetListener(&e); });
    // With no room model to say otherwise, the dialog is shown.
    showResetPopUp(_roomModel ? _roomModel->showResetPopup : true);
}

void PopupCollection::showResetPopUp(bool show) {
    if (show) {
        auto generic = std::make_shared<PopupVOGeneric>();
        generic->title = msg("312");
        std::string body = msg("313");
        // The first "1" in the text is replaced by the reset level plus one: with _resetLvl at 2
        // it becomes 3. A text without a "1" is left alone.
        if (auto one = body.find('1'); one != std::string::npos) body.replace(one, 1, std::to_string(_resetLvl + 1));
        generic->body = body;
        generic->totalButtons = 1;
        generic->buttonTexts = {msg("311")};
        generic->bgScale = 0.7;
        generic->textShiftPercent = 0.47;
        std::weak_ptr<PopupCollection> weak = std::static_pointer_cast<PopupCollection>(shared_from_this());
        // Button 1 acts as a click on the reset button, and any other answer does nothing. The
        // dialog can outlive this popup, so the popup is held weakly.
        generic->callback = [weak](const Value& button) {
            if (button.toInt() != 1) return;
            if (auto self = weak.lock()) self->resetListener(nullptr);
        };
        dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(std::make_shared<core::PopupCreateEventVO>(
            core::PopupCreateEventVO::classOf<PopupGeneric>(), generic, true)));
    }
    // Armed again on both paths, so a dialog skipped after a claim is skipped that one time.
    if (_roomModel) _roomModel->showResetPopup = true;
}

void PopupCollection::resetListener(platform::events::Event*) {
    auto vo = data();
    auto player = getInjectedInstance<BingoPlayer>();
    if (!vo || !player || _reopened) return;
    // The flag stays up when collCallSent is set, leaving the request pending on the player; when
    // the call goes out below, it is lowered again.
    player->resetBtnClicked = true;
    // The local collection is set back at once, without waiting for the server's answer.
    if (auto collection = player->collections() ? player->collections()->getRoomCollection(vo->roomId()) : nullptr)
        collection->resetToLevel(_resetLvl);
    // A reset held for the claim's answer goes out for its own room, not the claim's. It goes out
    // before this popup closes: a closed popup's events reach no mediator.
    player->currentRoomToReset = vo->roomId();
    if (!player->collCallSent) {
        Value params = Value::object();
        params.set("room_id", vo->roomId());
        dispatchContextEvent(std::make_shared<core::AMFServerCallEvent>("Collections.rstColl", params));
        core::Log::log("Collection Resetted From ResetListener Method - Room ID is " + vo->roomId());
        player->resetBtnClicked = false;
    }
    collectionCompleteAnimCallback();
}

void PopupCollection::closeBtnClickListener(platform::events::Event& event) {
    core::Log::log("Displatching...............");
    auto player = getInjectedInstance<BingoPlayer>();
    auto store = getInjectedInstance<core::LocalSavedData>();
    // The tutorial step is logged for players at level 1 or 2 whose saved mark is 1. Writing 2 and
    // flushing keeps it from being logged again at the next close.
    if (player && player->level() < 3 && store) {
        auto saved = store->data();
        if (saved.get(core::LocalSavedData::KEY_SHOW_ARROW).toInt() == 1) {
            auto step = std::make_shared<LoggerTypeTutorial>();
            step->step = "Tut.7.2. CollectionPopup Closed";
            dispatchContextEvent(std::make_shared<LoggerEvent>(LoggerEvent::TYPE_TUTORIAL, step));
            saved.set(core::LocalSavedData::KEY_SHOW_ARROW, 2);
            store->flush();
        }
    }
    // The base handler comes last, so the log event is dispatched before the popup starts to
    // close.
    BingoPopup::closeBtnClickListener(event);
}

void PopupCollection::cleanUp() {
    // Both click handlers hold a plain this, so they are taken off before the button is released,
    // as the button may outlive the popup.
    if (_rewardBtn) {
        if (_rewardListener) _rewardBtn->removeEventListener(_rewardListener);
        if (_resetListener) _rewardBtn->removeEventListener(_resetListener);
    }
    _rewardListener = _resetListener = 0;
    _rewardBtn = nullptr;
    _items.clear();
    BingoPopup::cleanUp();
}

}  // namespace bingo
