/*
 * Shows the parts and total of a chip bonus and decides, on the first click that closes it,
 * whether a claim goes out. init must have built the display before a tip can be set. The click
 * handler asks held about the player: a held player gets a notice in a new popup, while for others
 * CLAIM_CLICK is dispatched on this popup for its listener to act on. Either way the popup then
 * closes.
 */
#include "bingo/view/popups/PopupLoginBonus.h"

#include "bingo/commands/store/CmdAppCheckLoginBonus.h"
#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/core/view/popups/PopupGeneric.h"
#include "bingo/events/BingoViralEvent.h"
#include "bingo/models/player/BingoPlayer.h"
#include "bingo/vo/popups/PopupVOGeneric.h"
#include "core/data/LocalSavedData.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/ButtonTexts.h"
#include "core/utils/Formatting.h"
#include "platform/display/SimpleButton.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupLoginBonus, "com.torvik.bingo.view.popups::PopupLoginBonus")

namespace bingo {

using platform::Value;
using platform::display::SimpleButton;
using platform::display::TextField;

void PopupLoginBonus::init() {
    auto vo = data();
    if (!vo || _status >= STATUS_CLOSING) return;
    addBg(BG_TYPE_3);
    if (_bg) {
        // The background shares the level-up popup's layout row and uses its first two values as x
        // and y; a missing or shorter row leaves it where addBg put it.
        auto row = UILayout::getValues(UILayoutKeys::POPUP_LEVELUP);
        if (row && row->size() >= 2) {
            _bg->setX((*row)[0]);
            _bg->setY((*row)[1]);
        }
    }
    setDisplayAsset(AssetsKeys::POPUP_LOGIN_BONUS);
    if (!_display || _status >= STATUS_CLOSING) return;
    setText(part<TextField>(_display, "titleTxt"), msg("265"));
    setText(part<TextField>(_display, "BaseBonusTxt"), msg("37"));
    setText(part<TextField>(_display, "LevelBonusTxt"), msg("266"));
    setText(part<TextField>(_display, "CollectionBonusTxt"), msg("38"));
    setText(part<TextField>(_display, "TotalTxt"), msg("267"));
    setText(part<TextField>(_display, "info1Txt"), msg("268"));
    setText(part<TextField>(_display, "chipsTxt"), std::to_string(vo->chipsReward));
    // The count fields run level, collection, base, which is not the order of the labels above.
    setText(part<TextField>(_display, "countTxt1"), std::to_string(vo->bonusLevel));
    setText(part<TextField>(_display, "countTxt2"), std::to_string(vo->bonusCollection));
    setText(part<TextField>(_display, "countTxt3"), std::to_string(vo->bonusDefault));
    setText(part<TextField>(_display, "infoTxt"), vo->topInfo);
    auto claim = part<SimpleButton>(_display, "claimBtn");
    if (claim) core::ButtonTexts::setBtnText(*claim, msg("50"));
    registerToClose(claim);
    registerShareCheck(part<platform::display::MovieClip>(_display, "shareCheck"));
    scalePopup(0.85);
    hideCloseBtn();
}

// Before init has built the display the text is dropped, not kept for later.
void PopupLoginBonus::setTip(const std::string& text) {
    if (_display) setText(part<TextField>(_display, "tipTxt"), text);
}

// With a limit of 5000, a non-payer with 5000 chips is held and one with 4999 is not. Without a
// limit nobody is held.
bool PopupLoginBonus::held(const BingoPlayer& player) {
    const Value limit = player.getData("nonPayersChipLimit");
    return player.getData("is_payer").looseEquals(Value(0)) && !limit.isNullish() && player.chips() >= limit.toInt();
}

void PopupLoginBonus::showRefusal() {
    auto player = getInjectedInstance<BingoPlayer>();
    // Said once: the next starts leave a bonus that is still held alone.
    auto store = getInjectedInstance<core::LocalSavedData>();
    if (store && player) {
        // The player's id is stored rather than a plain flag, so the record tells whose bonus was
        // refused.
        store->data().set(CmdAppCheckLoginBonus::KEY_HELD_BONUS_SHOWN, player->id());
        store->flush();
    }
    auto vo = std::make_shared<PopupVOGeneric>();
    vo->title = msg("306");
    // Without a player the notice names a limit of 0.
    vo->body = core::Formatting::replacedOnce(
        msg("307"), "%chipLimit%", std::to_string(player ? player->getData("nonPayersChipLimit").toInt() : 0));
    vo->buttonTexts = {msg("309")};
    vo->bgScale = 0.7;
    vo->textShiftPercent = 0.47;
    vo->callback = platform::Callback([] {});
    dispatchContextEvent(std::make_shared<core::PopupCreateEvent>(
        std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<PopupGeneric>(), vo, true)));
}

// The chips come from the server's answer to the claim (the mediator's), never from here.
void PopupLoginBonus::closeBtnClickListener(platform::events::Event& event) {
    // A second click neither claims nor refuses again, but still reaches the base class's close.
    if (!_claimed) {
        _claimed = true;
        auto player = getInjectedInstance<BingoPlayer>();
        // Checked at the click, so the chips held now count, not those held when the popup opened.
        // With no player at hand the claim is still sent.
        if (player && held(*player)) {
            showRefusal();
        } else {
            dispatchEvent(std::make_shared<platform::events::Event>(CLAIM_CLICK));
            // Shared only along with a claim; a refused bonus is not shared even if the box is
            // ticked.
            if (shareChecked()) dispatchContextEvent(std::make_shared<BingoViralEvent>("17"));
        }
    }
    BingoPopup::closeBtnClickListener(event);
}

}  // namespace bingo
