/*
 * Loads the popup's art, builds the two tabs over it and switches between them. init keeps the
 * reward data and asks for three classes; build runs when they arrive, with the frame art at index
 * 0, the accept slot at 1 and the send slot at 2. The tab number ties together the entries of
 * _tabs, the title clips and the frames of tabTitleMc, so a change to the tab order must reach all
 * three. cleanUp takes apart what build made before it hands over to BingoPopup.
 */
#include "bingo/view/popups/gifts/PopupGifts.h"

#include "bingo/view/popups/gifts/PopupGiftTabAccepting.h"
#include "bingo/view/popups/gifts/PopupGiftTabSending.h"
#include "bingo/vo/popups/PopupVOGifts.h"
#include "core/utils/UIUtils.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupGifts, "com.torvik.bingo.view.popups.gifts::PopupGifts")

namespace bingo {

using platform::Value;
using platform::display::MovieClip;
using platform::display::TextField;

void PopupGifts::init(std::vector<std::string> rewardIds, std::vector<std::string> rewardNames) {
    _rewardIds = std::move(rewardIds);
    _rewardNames = std::move(rewardNames);
    // Loading may outlast the popup, so the callback holds it weakly and does nothing once it is
    // gone.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    loadClasses(ASSET_ID, {"RsPC_PopupGift", "RsPC_PopupGift_AcceptSlot", "RsPC_PopupGift_SendGiftSlot"},
                platform::Callback([weak](const Value&, const Value& classes) {
                    if (auto self = std::dynamic_pointer_cast<PopupGifts>(weak.lock())) self->build(classes);
                }));
}

void PopupGifts::build(const Value& classes) {
    // The classes can arrive while the popup is already closing; building then would add tabs and
    // listeners to a popup on its way out.
    if (_status >= STATUS_CLOSING) return;
    auto classAt = [&classes](std::size_t i) {
        // A short or non-array result gives null for that class instead of an out-of-range read.
        return classes.isArray() && classes.length() > i ? classes.at(i).native<platform::art::ArtClass>() : nullptr;
    };
    scalePopup(0.9);
    auto art = classAt(0);
    loadCompleteListener(art ? art->create() : nullptr);
    // The state is tested again because loadCompleteListener has run since the first check, and
    // the lines below need _display.
    if (!_display || _status >= STATUS_CLOSING) return;
    _tabsContainer = std::make_shared<core::FlashSprite>();
    addChild(_tabsContainer);
    registerToClose(part<platform::display::SimpleButton>(_display, "closeBtn"));
    setText(part<TextField>(_display, "titleTxt"), msg("262"));

    auto vo = std::dynamic_pointer_cast<PopupVOGifts>(_vo);
    auto groups = vo ? vo->listToAccept() : std::vector<std::shared_ptr<PopupVOGiftsAccept>>{};
    auto accepting = std::make_shared<PopupGiftTabAccepting>(classAt(1), groups);
    accepting->setEmptyText(msg(TXT_NO_GIFTS));
    // The push order must match TAB_ACCEPT (0) and TAB_SEND (1), since acceptTab and sendTab index
    // _tabs by those constants.
    _tabs.push_back(accepting);
    _tabs.push_back(std::make_shared<PopupGiftTabSending>(classAt(2), _rewardIds, _rewardNames, _localeXML));
    for (int i = 0; i < 2; ++i) {
        _tabsContainer->addChild(_tabs[static_cast<std::size_t>(i)]);
        auto title = titleClip(i);
        if (!title) continue;
        if (auto txt = part<TextField>(title, "txt")) {
            // With the text out of the way of the mouse, a click on the label lands on the title
            // clip, which carries the listener.
            txt->setMouseEnabled(false);
            txt->setText(msg(i == 0 ? "260" : "261"));
        }
        title->setButtonMode(true);
        const int tab = i;
        _titleListeners.emplace_back(
            title, title->addEventListener(platform::display::MouseEvent::CLICK,
                                           [this, tab](platform::events::Event&) { selectTab(tab); }));
    }
    // This comes last because selectTab touches both tabs and both titles, and acceptTab gives
    // null until _tabs is filled.
    selectTab(acceptTab()->hasItemsToAccept() ? TAB_ACCEPT : TAB_SEND);
}

std::shared_ptr<MovieClip> PopupGifts::titleClip(int tab) const {
    return part<MovieClip>(part<MovieClip>(_display, "tabTitleMc"), "titleMc" + std::to_string(tab));
}

void PopupGifts::selectTab(int tab) {
    // This also turns away calls made before build or after cleanUp, when _tabs is empty and no
    // index is valid.
    if (tab < 0 || tab >= static_cast<int>(_tabs.size())) return;
    _currentTab = tab;
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
        auto title = titleClip(i);
        if (i == tab) {
            // Takes no clicks but keeps its colours: a filter that changes nothing.
            core::UIUtils::enableDisplay(title, false, 0, 0, 0, 0);
            _tabs[static_cast<std::size_t>(i)]->show();
        } else {
            core::UIUtils::enableDisplay(title, true);
            _tabs[static_cast<std::size_t>(i)]->hide();
        }
    }
    // Frames count from 1 and tabs from 0, so tab 0 shows frame 1 and tab 1 shows frame 2.
    if (auto frames = part<MovieClip>(_display, "tabTitleMc")) frames->gotoAndStop(tab + 1);
}

std::shared_ptr<PopupGiftTabAccepting> PopupGifts::acceptTab() const {
    return _tabs.empty() ? nullptr : std::dynamic_pointer_cast<PopupGiftTabAccepting>(_tabs[TAB_ACCEPT]);
}

std::shared_ptr<PopupGiftTabSending> PopupGifts::sendTab() const {
    return _tabs.size() < 2 ? nullptr : std::dynamic_pointer_cast<PopupGiftTabSending>(_tabs[TAB_SEND]);
}

void PopupGifts::cleanUp() {
    // The listeners capture this, so they come off the title clips before the tabs they would
    // switch are destroyed.
    for (auto& [title, listener] : _titleListeners)
        title->removeEventListener(listener);
    _titleListeners.clear();
    for (auto& tab : _tabs)
        tab->cleanUp();
    _tabs.clear();
    if (_tabsContainer) _tabsContainer->cleanUp();
    _tabsContainer = nullptr;
    BingoPopup::cleanUp();
}

}  // namespace bingo
