/*
 * Binds one friend's record to a ready-made piece of cell art. The constructor fills in the name,
 * ticks the box, finds a picture and attaches the click; without a record it stops early and the
 * cell stays inert. A picture comes from the record's url, or else from a network request whose
 * answer may arrive much later, which is what _alive guards against.
 */
#include "bingo/view/popups/gifts/friendsselector/FriendDisplaySlot.h"

#include "bingo/device/services/ane/FacebookService.h"
#include "bingo/utils/BingoUtils.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/value/Json.h"

namespace bingo {

using platform::Value;

FriendDisplaySlot::FriendDisplaySlot(std::shared_ptr<platform::display::DisplayObjectContainer> art,
                                     std::optional<Record> record, const std::shared_ptr<FacebookService>& network)
    : _art(std::move(art)),
      _record(std::move(record)) {
    if (!_art) return;
    _checkBox = std::dynamic_pointer_cast<platform::display::MovieClip>(_art->getChildByName("checkBox"));
    if (!_record) return;
    if (auto name = std::dynamic_pointer_cast<platform::display::TextField>(_art->getChildByName("nameTxt")))
        name->setText(_record->name);
    // A friend starts out ticked, matching the select-all box, which FriendsSelectorBase also
    // starts on frame 2.
    select(2);
    // A url in the record wins; the network is asked only when there is none and an id is known.
    if (!_record->url.empty()) {
        addPicture(_record->url);
    } else if (!_record->id.empty() && network) {
        Value params = Value::object();
        params.set("redirect", false);
        params.set("type", "large");
        // The answer captures this as a raw pointer. _alive dies with the cell or in cleanUp, so a
        // late answer sees a dead token and returns before touching any member.
        std::weak_ptr<int> alive = _alive;
        network->graphRequest(_record->id + "/picture", "GET", params,
                              [this, alive](bool ok, const std::string& reply) {
                                  if (!alive.lock() || !ok) return;
                                  const Value answer = platform::Json::parseOr(reply, Value::object());
                                  const Value url = answer.get("data").get("url");
                                  if (url.isString() && !url.stringValue().empty()) addPicture(url.stringValue());
                              });
    }
    // Clicks on the name, box or picture now count as clicks on the cell itself.
    _art->setMouseChildren(false);
    if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(_art)) sprite->setButtonMode(true);
    _clickListener = _art->addEventListener(platform::display::MouseEvent::CLICK, [this](platform::events::Event&) {
        // The box flips before toggle is called, because the selector's toggle reads the state of
        // the cells. A ticked cell goes to frame 1 and reports 1.
        select(isSelected() ? 1 : 2);
        if (_record && _record->toggle) _record->toggle(_checkBox ? _checkBox->currentFrame() : 1);
    });
}

void FriendDisplaySlot::addPicture(const std::string& url) {
    auto picture = BingoUtils::loadProfilePic(url, PICTURE_SIZE, PICTURE_SIZE, false);
    picture->setX(PICTURE_X);
    picture->setY(PICTURE_Y);
    _art->addChild(picture);
}

void FriendDisplaySlot::select(int frame) {
    if (_checkBox) _checkBox->gotoAndStop(frame);
}

bool FriendDisplaySlot::isSelected() const {
    // Any frame but 1 counts as ticked; a cell without a check box is never ticked.
    return _checkBox && _checkBox->currentFrame() != 1;
}

void FriendDisplaySlot::cleanUp() {
    if (_art && _clickListener) _art->removeEventListener(_clickListener);
    _clickListener = 0;
    // Dropping the record makes empty() true and releases the toggle callback, which points back
    // at the selector.
    _record.reset();
    _alive.reset();
    core::FlashSprite::cleanUp();
}

}  // namespace bingo
