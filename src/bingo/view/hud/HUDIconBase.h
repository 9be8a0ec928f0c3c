#pragma once

#include <memory>

#include "bingo/core/view/BingoView.h"
#include "core/view/FlashSprite.h"
#include "platform/art/ArtClass.h"

namespace bingo {

// Base of every HUD icon: the art, centred in a container of its own unless the icon says not
// to, so that the container's origin is the art's centre and the icon's corner stays put.
class HUDIconBase : public BingoView {
public:
    int id() const { return _id; }
    void setId(int id) { _id = id; }
    void initDisplay(const platform::art::ArtClassPtr& artClass);
    virtual void addDisplay(const platform::display::DisplayObjectPtr& display);
    const platform::display::DisplayObjectPtr& display() const { return _display; }
    void cleanUp() override;

protected:
    int _id = 0;
    std::shared_ptr<core::FlashSprite> _displayContainer;
    platform::display::DisplayObjectPtr _display;
    bool _skipDisplayAlign = false;
};

}  // namespace bingo
