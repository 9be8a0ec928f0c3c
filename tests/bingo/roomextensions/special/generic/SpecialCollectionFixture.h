#pragma once

#include <gtest/gtest.h>

#include "bingo/events/BingoUIEvent.h"
#include "bingo/models/player/collection/CollectionModel.h"
#include "bingo/roomextensions/special/generic/SplRoomModel.h"
#include "bingo/support/AssetStandIns.h"
#include "bingo/support/HudTestContext.h"
#include "bingo/view/anim/MediatorsListAnims.h"
#include "bingo/view/popups/profile/PopupCollection.h"
#include "core/events/assets/LoadAssetEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo::testing {

// A special room's collection popup opened as the room opens it: the room's model entered with
// its own configuration and art, the player's stored collection of the room, and the popup class
// with its mediator. Popup and Mediator are the room's collection classes.
template <typename Popup, typename Mediator>
class SpecialCollectionFixture : public bingotest::HudTestContext, protected core::nsModelSetter::Open {
protected:
    void SetUp() override {
        HudTestContext::SetUp();
        for (const auto& pair : MediatorsListAnims().getList())
            context->mediatorMap()->mapView(pair.viewClass, pair.mediatorClass);
        context->mediatorMap()->mapView(platform::mvc::ClassRef::of<Popup>(), platform::mvc::ClassRef::of<Mediator>());
        context->commandMap()->mapEvent(core::LoadAssetEvent::LOAD_CLASSES,
                                        platform::mvc::ClassRef::of<bingotest::TestLoadClassesCommand>());
        makeScreen();
    }

    // The room: its model class, configuration document, settings id and game-server id.
    void enterRoom(platform::mvc::ClassRef modelClass, const std::string& configFile, std::string roomId,
                   std::string sfsId) {
        _roomId = std::move(roomId);
        _sfsId = std::move(sfsId);
        if (room) room->cleanUp();
        platform::mvc::Injector& inj = injector();
        if (inj.hasMapping<RoomModel>()) inj.unmap<RoomModel>();
        inj.mapClass(platform::mvc::ClassRef::of<RoomModel>(), modelClass);
        auto model = inj.getInstance<RoomModel>();
        inj.unmap<RoomModel>();
        inj.mapValue(model);
        room = std::dynamic_pointer_cast<SplRoomModel>(model);
        ASSERT_TRUE(room);
        const auto config = platform::Json::parse(bingotest::readAsset("rooms/" + configFile));
        ASSERT_TRUE(config);
        room->init(_sfsId, settings->getRoomBySFSId(_sfsId), *config);
        host.advance(100);
        ASSERT_FALSE(room->loadedClasses().empty());
    }

    // Signs in with the stored collection record of the room ("" for none) and opens the popup
    // with the items the round just won.
    std::shared_ptr<Popup> open(const std::string& record, platform::Value recentlyAdded = platform::Value::object()) {
        platform::Value data = bingotest::userData(8, 1200, 1000);
        platform::Value list = platform::Value::array();
        if (!record.empty()) list.push(platform::Json::parseOr(record, platform::Value::object()));
        data.set("collections", list);
        signIn(data);
        player->collections()->initFrom(nsModelSetterKey(), {_roomId});
        for (const auto& popup : controller->activePopups())
            popup->close();
        host.advance(600);
        auto vo = std::make_shared<PopupVOCollection>(_sfsId);
        vo->recentlyAddedItems = std::move(recentlyAdded);
        dispatch(std::make_shared<core::PopupCreateEvent>(
            std::make_shared<core::PopupCreateEventVO>(core::PopupCreateEventVO::classOf<Popup>(), vo)));
        host.advance(50);
        for (const auto& popup : controller->activePopups())
            if (auto found = std::dynamic_pointer_cast<Popup>(popup)) return found;
        return nullptr;
    }

    // The room's background behind the screen, for screenshots.
    void background(const std::string& assetId, const std::string& className) {
        bingotest::loadLibrary(*settings, assetId);
        auto cls = bingotest::artClass(className);
        ASSERT_TRUE(cls);
        auto art = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(cls->create());
        ASSERT_TRUE(art);
        viewport->bgContainer()->addChild(art->getChildByName("bg"));
    }

    // The popup's own art: the child that holds the named part.
    static std::shared_ptr<platform::display::DisplayObjectContainer> art(const std::shared_ptr<Popup>& popup,
                                                                          const std::string& part) {
        for (std::size_t i = 0; popup && i < popup->numChildren(); ++i) {
            auto child = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(popup->getChildAt(i));
            if (child && child->getChildByName(part)) return child;
        }
        return nullptr;
    }
    // The text of a slot's count, "(none)" without the part.
    static std::string countOf(const std::shared_ptr<platform::display::DisplayObjectContainer>& art, int slot) {
        auto clip = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
            art->getChildByName("countTxt" + std::to_string(slot)));
        auto field =
            clip ? std::dynamic_pointer_cast<platform::display::TextField>(clip->getChildByName("countTxt")) : nullptr;
        return field ? field->text() : "(none)";
    }
    static bool tickOf(const std::shared_ptr<platform::display::DisplayObjectContainer>& art, int slot) {
        auto tick = art->getChildByName("tickMc" + std::to_string(slot));
        return tick && tick->visible();
    }
    static void click(const std::shared_ptr<platform::display::SimpleButton>& button) {
        ASSERT_TRUE(button);
        button->dispatchEvent(std::make_shared<platform::display::MouseEvent>(platform::display::MouseEvent::CLICK));
    }

    std::shared_ptr<SplRoomModel> room;
    std::string _roomId, _sfsId;
};

}  // namespace bingo::testing
