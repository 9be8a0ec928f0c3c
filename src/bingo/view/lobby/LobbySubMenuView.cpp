/*
 * Keeps a lobby tab's record and builds the two arrows that turn its room carousel; the ring
 * itself belongs to the derived class that createInstance makes. The constructor copies and
 * decodes the record, so the id and hyperlinks can be read before init, while the arrows exist
 * only after it. An arrow click goes through the virtual moveRoom, and cleanUp takes away the
 * listeners that init added.
 */
#include "bingo/view/lobby/LobbySubMenuView.h"

#include "bingo/core/assets/AssetsKeys.h"
#include "bingo/core/layout/UILayout.h"
#include "bingo/core/layout/UILayoutKeys.h"
#include "bingo/models/AppMemory.h"
#include "bingo/view/lobby/LobbySubMenuGpuView.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/utils/JsonHelpers.h"
#include "platform/art/ArtClass.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

namespace bingo {

using platform::Value;

std::shared_ptr<LobbySubMenuView> LobbySubMenuView::createInstance(const Value& record) {
    return std::make_shared<LobbySubMenuGpuView>(record);
}

// The record is copied key by key into a new object, so the decoded fields set below do not
// replace those in the caller's record. A record that is no container leaves the data empty.
LobbySubMenuView::LobbySubMenuView(const Value& record) : _menuContainer(std::make_shared<core::FlashSprite>()) {
    _data = Value::object();
    if (record.isContainer()) {
        for (const auto& key : record.keys())
            _data.set(key, record.get(key));
    }
    // Either field may come as JSON text; getHyperLinkForRoom needs a container to look rooms up
    // in. A field that is not a string stays as it is.
    for (const char* field : {"lobby_info", "hyperlink"}) {
        const Value v = _data.get(field);
        if (v.isString()) _data.set(field, core::JsonHelpers::jsonObject(v.toString()));
    }
    _id = _data.get("id").toString();
}

void LobbySubMenuView::init(const LobbyBuildArgs& args) {
    _classPool = args.classPool;
    _memory = args.memory ? args.memory : std::make_shared<AppMemory>();
    addChild(_menuContainer);
    auto makeArrow = [this]() -> platform::display::DisplayObjectPtr {
        auto cls = _classPool ? _classPool->getAsset(AssetsKeys::LOBBY_CAROUSEL_ARROW) : nullptr;
        auto arrow = cls ? cls->create() : nullptr;
        // Without the art an empty sprite stands in, so the position and listener calls below
        // never meet a null arrow.
        if (!arrow) arrow = std::make_shared<platform::display::Sprite>();
        if (auto sprite = std::dynamic_pointer_cast<platform::display::Sprite>(arrow)) sprite->setButtonMode(true);
        return arrow;
    };
    _leftArrow = makeArrow();
    _rightArrow = makeArrow();
    // Both arrows use the same art; the negative scale mirrors this one to point the other way.
    _rightArrow->setScaleX(-1);
    if (auto row = UILayout::getValues(UILayoutKeys::LOBBY_CAROUSEL); row && row->size() >= 7) {
        _leftArrow->setX((*row)[3]);
        _leftArrow->setY((*row)[4]);
        _rightArrow->setX((*row)[5]);
        _rightArrow->setY((*row)[6]);
    }
    addChild(_leftArrow);
    addChild(_rightArrow);
    _leftListener = _leftArrow->addEventListener(platform::display::MouseEvent::CLICK,
                                                 [this](platform::events::Event&) { moveRoom(true); });
    _rightListener = _rightArrow->addEventListener(platform::display::MouseEvent::CLICK,
                                                   [this](platform::events::Event&) { moveRoom(false); });
}

std::optional<std::string> LobbySubMenuView::getHyperLinkForRoom(const std::string& roomId) const {
    const Value links = _data.get("hyperlink");
    if (!links.isContainer()) return std::nullopt;
    const Value target = links.get(roomId);
    // A room missing from the table gives the same empty result as a record without a table.
    if (target.isNullish()) return std::nullopt;
    return target.toString();
}

void LobbySubMenuView::hide() {
    setVisible(false);
}

void LobbySubMenuView::show() {
    setVisible(true);
}

void LobbySubMenuView::cleanUp() {
    // The arrows are null when init never ran. The click handlers hold a bare this, so they must
    // not outlast the view.
    if (_leftArrow) _leftArrow->removeEventListener(_leftListener);
    if (_rightArrow) _rightArrow->removeEventListener(_rightListener);
    _leftListener = _rightListener = 0;
    _classPool.reset();
    BingoView::cleanUp();
}

}  // namespace bingo
